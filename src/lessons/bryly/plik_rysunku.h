#pragma once
// The data file beside a saved drawing of the solids window: the drawing
// colours, the layout scale at saving, the solid's kind, its marked
// segments, the calculator's lines, the letter tags, the vertex count and
// the panel's text, as little-endian fields from fixed positions on and
// then one tagged value after another (a 2-byte type code and the value).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kalkulator.h"
#include "lessons/bryly/bryla.h"

namespace narvoA::bryly {

// The letter tags of the window: 22 Latin letters, then 6 Greek ones.
constexpr int kLiczbaLiterek = 28;

struct LiterkaRysunku {
    float Lewy = 0, Gora = 0;  // twips
    std::string Litera;
    bool operator==(const LiterkaRysunku&) const = default;
};

struct DaneRysunku {
    std::int32_t KolorRysowania = 0, KolorDrugi = 0;
    float SkalaX = 1, SkalaY = 1;
    // How many lines the solid's list held (the records written); the first
    // of them are the marked segments, the rest are written empty.
    int LiczbaKrawedzi = 0;
    bool Ostroslup = false;
    std::vector<OdcinekNaBryle> Odcinki;
    // Per calculator line: the box's text and the line as the calculator keeps it.
    std::array<std::array<std::string, 2>, kLiczbaLiniiKalkulatora> Linie;
    std::array<LiterkaRysunku, kLiczbaLiterek> Literki;
    int LiczbaWierzcholkow = 0;
    std::string Tekst;
};

// The data file of the bitmap `rysunek`: the same path ending in ".dat"
// in place of the bitmap's extension.
std::string DaneRysunkuBryly(const std::string& rysunek);

// The file's bytes; nothing when the data cannot be written whole: more
// records than the solid's list holds, fewer lines than marked segments, or
// a text longer than its 2-byte length.
std::optional<std::string> ZapiszDaneRysunku(const DaneRysunku& d);
// The data of a file; nothing when it is damaged: cut short, a count or a
// length beyond what the file or the lists can hold, a type code that is not
// the one of its place, or a scale that is not a positive number. Bytes
// after the end of the data are no part of it.
std::optional<DaneRysunku> CzytajDaneRysunku(std::string_view bajty);

}  // namespace narvoA::bryly
