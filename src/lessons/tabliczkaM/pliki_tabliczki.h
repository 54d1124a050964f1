#pragma once
// The multiplication table's files: "img/table.dat" (the window's place
// and the reward picture's path, 699 bytes), "img/prog.dat" (the ratios of
// the last twenty tests) and "Adres.txt" (the reward links). Each is
// written whole or not at all.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/kit/miejsce_okna.h"

class QUrl;

namespace narvoA {

constexpr int kDlugoscTabliczki = 699;
constexpr int kPozycjaSciezki = 300, kDlugoscSciezki = 400;
constexpr int kMaksWynikow = 20;

// The two files in the program folder `folder` (with its trailing "/").
PlikMiejsca PlikTabliczki(const std::string& folder);
std::string PlikPostepow(const std::string& folder);
std::string ListaAdresow(const std::string& folder);

// The stored path of the reward picture: the program folder and its "/"
// removed wherever they occur (exact case), cut to 400 and padded with
// spaces; and back, trimmed, a relative path joined to the program folder
// (never the current one). Empty: no picture.
std::string PoleSciezki(std::string sciezka, const std::string& folder);
std::string SciezkaZPola(std::string_view pole, const std::string& folder);
// The path field of the table file; nothing when the file is missing or
// shorter than its format.
std::optional<std::string> CzytajSciezke(const std::string& plik);
// The whole table file: place and path. False when it could not be written.
bool ZapiszTabliczke(const std::string& folder, double lewy, double gora, const std::string& sciezka);

// The stored ratios, oldest first. The count read is brought to 0..20 and
// a file too short for the ratios it claims counts as missing.
std::vector<float> CzytajPostepy(const std::string& plik);
// The ratio appended, the oldest dropped beyond twenty; the results that
// are now stored, or nothing when the file could not be written.
std::optional<std::vector<float>> DopiszPostep(const std::string& plik, float stosunek);

// The reward link of Adres.txt for r uniform in [0, 1): the text with
// CR LF CR LF made CR LF, split at CR LF, the piece round(r (U - 1)) of the
// pieces 0..U (the last one never). Only an absolute http or https URL is
// a link: a file path or any other scheme gives nothing.
std::optional<QUrl> AdresNagrody(std::string_view tekst, float r);

}  // namespace narvoA
