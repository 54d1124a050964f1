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
// True when the path names an existing regular file (not a folder, FIFO or device).
bool PlikIstnieje(const std::string& sciezka);

// Every writer of the program's files goes through here: `tresc` writes the
// new file, which replaces the old one only when every byte of it reached
// the disk, so a full disk leaves the old file as it was. Only a missing or a
// regular file is replaced. False when the file could not be written, also
// when `tresc` reports a failure.
bool ZapiszCalyPlik(const QString& sciezka, const std::function<bool(QIODevice&)>& tresc);

// A field read from an existing regular file, which gives only the bytes of
// the field; the bytes beyond the end of the file read as 0. Nothing when
// the file cannot be opened, is no regular file (a FIFO, a device) or the
// position is < 1.
std::optional<std::int16_t> CzytajInteger(const std::string& plik, int pozycja);
std::optional<std::int32_t> CzytajLong(const std::string& plik, int pozycja);
std::optional<float> CzytajSingle(const std::string& plik, int pozycja);
std::optional<double> CzytajDouble(const std::string& plik, int pozycja);

// A file of fields at fixed positions whose format ends at byte `dlugosc`:
// bytes after that are no part of it. A missing file begins as `nowy`.
struct PlikPol {
    std::string sciezka;
    int dlugosc;
    std::string nowy = {};
};

// A field written into the file, which is created from `nowy` when missing
// and padded with zero bytes up to the position. Every other byte of the format stays
// as it was; bytes after the format are dropped, so that a file grown far
// beyond it is never read or written whole for one field. The file is
// replaced whole or not at all. False when it could not be.
bool ZapiszInteger(const PlikPol& plik, int pozycja, std::int16_t wartosc);
bool ZapiszLong(const PlikPol& plik, int pozycja, std::int32_t wartosc);
bool ZapiszSingle(const PlikPol& plik, int pozycja, float wartosc);
bool ZapiszDouble(const PlikPol& plik, int pozycja, double wartosc);

// Whole files, the bytes as they are. A save replaces the file whole or
// leaves the old one as it was; the result tells a target the program may not
// write (a read-only file or folder) from any other failure.
enum class WynikZapisu { Zapisany, TylkoDoOdczytu, Blad };
WynikZapisu ZapiszPlik(const std::string& plik, std::string_view tresc);
// Why a save to `plik` failed: a file or folder the program may not write
// is read-only, anything else a plain failure.
WynikZapisu PrzyczynaBleduZapisu(const std::string& plik);
// Every byte of the file; nothing when it cannot be read.
std::optional<std::string> CzytajPlik(const std::string& plik);

}  // namespace narvoA
