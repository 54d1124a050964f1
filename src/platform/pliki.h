#pragma once
// Files as the program sees them: paths are program texts (Windows-1250)
// joined with "/", and binary files hold little-endian fields at 1-based
// positions (position p is file offset p - 1).
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QIODevice;

namespace narvoA {

// The folder and the name joined with exactly one "/" between them.
std::string PolaczSciezke(std::string_view folder, std::string_view nazwa);
// True when the path names an existing file (not a folder).
bool PlikIstnieje(const std::string& sciezka);

// Every writer of the program's files goes through here: `tresc` writes the
// new file, which replaces the old one only when every byte of it reached
// the disk, so a full disk leaves the old file as it was. False when the file
// could not be written, also when `tresc` reports a failure.
bool ZapiszCalyPlik(const QString& sciezka, const std::function<bool(QIODevice&)>& tresc);

// A field read from an existing file; the bytes beyond the end of the file
// read as 0. Nothing when the file cannot be opened or the position is < 1.
std::optional<std::int16_t> CzytajInteger(const std::string& plik, int pozycja);
std::optional<std::int32_t> CzytajLong(const std::string& plik, int pozycja);
std::optional<float> CzytajSingle(const std::string& plik, int pozycja);
std::optional<double> CzytajDouble(const std::string& plik, int pozycja);

// A field written into the file, which is created when missing and padded
// with zero bytes up to the position. Every other byte stays as it was, and
// the file is replaced whole or not at all. False when it could not be.
bool ZapiszInteger(const std::string& plik, int pozycja, std::int16_t wartosc);
bool ZapiszLong(const std::string& plik, int pozycja, std::int32_t wartosc);
bool ZapiszSingle(const std::string& plik, int pozycja, float wartosc);
bool ZapiszDouble(const std::string& plik, int pozycja, double wartosc);

}  // namespace narvoA
