#pragma once
// The statistics file (.tab): rows 0 and 1 of the data table column by
// column, then ten chart options, every item a 20-byte text field padded
// with blanks. The text file of the text window is here too: the box's lines
// with CR LF ends, one more CR LF after the last.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace narvoA {

inline constexpr int kPoleTabeli = 20;
inline constexpr int kOpcjeTabeli = 10;
// A pen width read from a file stays inside what the options can set.
inline constexpr float kNajmniejszaGrubosc = 1, kNajwiekszaGrubosc = 20;

// The chart options kept beside the table.
struct OpcjeTabeli {
    std::string szerokosc = "1", odstepy = "0";  // the texts of the bar-width and spacing boxes
    float grubosc = 1;
    bool kolor = false, wypelnienie1 = false, wypelnienie2 = false, styl = false, cienka = false;
    long kolorWykresu = 0;
    bool demo = false;
};

struct DaneTabeli {
    // Row 0 (the label or x) and row 1 (the value) of each column.
    std::vector<std::pair<std::string, std::string>> kolumny;
    OpcjeTabeli opcje;
};

// A text cut to its first 20 bytes and padded with blanks to 20.
std::string PoleTabeli(std::string_view tekst);
// The bytes of the file; numbers use `separator` as their decimal sign.
std::string ZapisTabeli(const DaneTabeli& dane, std::string_view separator);
// The table of `kolumny` columns and its options read from the whole file;
// the fields past the end of a shorter file are empty texts and 0 options.
// Nothing when an option that holds a number does not (either decimal sign
// reads, whatever the locale's), or when the colour lies outside
// 0..0xFFFFFF. Every text loses its padding, so that the boxes show their
// values; the pen width is clamped.
std::optional<DaneTabeli> OdczytTabeli(std::string_view plik, int kolumny);

// The text window's content as the file holds it, and back.
std::string ZapisTekstu(std::string_view tekst);
std::string OdczytTekstu(std::string_view plik);

}  // namespace narvoA
