/*
 * Turns the statistics table and its chart options into the bytes of a .tab file and back, and
 * converts the text window's line ends. The layout carries no header or column count: a field is
 * found by its number times 20, so the reader must be given the same number of columns as the
 * writer used. Writing and reading must therefore keep the same order of options.
 */
#include "mainwindow/plik_statystyki.h"

#include <algorithm>

#include "engine/liczby.h"
#include "engine/tekst.h"

namespace narvoA {

namespace {

std::string Flaga(bool ustawiona)
{
    return ustawiona ? "-1" : "0";
}

}  // namespace

std::string PoleTabeli(std::string_view tekst)
{
    std::string pole(tekst.substr(0, kPoleTabeli));
    pole.resize(kPoleTabeli, ' ');
    return pole;
}

std::string ZapisTabeli(const DaneTabeli& dane, std::string_view separator)
{
    std::string plik;
    for (const auto& [wiersz0, wiersz1] : dane.kolumny)
        plik += PoleTabeli(wiersz0) + PoleTabeli(wiersz1);
    const OpcjeTabeli& o = dane.opcje;
    for (const std::string& opcja :
         {o.szerokosc, o.odstepy, FormatOgolny(o.grubosc, separator), Flaga(o.kolor), Flaga(o.wypelnienie1),
          Flaga(o.wypelnienie2), Flaga(o.styl), Flaga(o.cienka), std::to_string(o.kolorWykresu), Flaga(o.demo)})
        plik += PoleTabeli(opcja);
    return plik;
}

std::optional<DaneTabeli> OdczytTabeli(std::string_view plik, int kolumny)
{
    // The bound is tested first because substr throws when its start lies past the end; a cut last
    // field comes back shorter than 20.
    const auto pole = [&](std::size_t n) {
        return n * kPoleTabeli < plik.size() ? plik.substr(n * kPoleTabeli, kPoleTabeli) : std::string_view();
    };
    const std::size_t pola = 2 * static_cast<std::size_t>(kolumny);
    if (kolumny < 0) return std::nullopt;
    DaneTabeli dane;
    for (std::size_t c = 0; c < static_cast<std::size_t>(kolumny); ++c)
        dane.kolumny.emplace_back(Trim(pole(2 * c)), Trim(pole(2 * c + 1)));
    std::vector<double> liczby;
    // Options 0 and 1 are texts, so option n lands in liczby[n - 2]: the colour, option 8, is
    // liczby[6].
    for (std::size_t n = 2; n < kOpcjeTabeli; ++n) {
        const std::string_view tekst = pole(pola + n);
        const auto liczba = tekst.empty() ? 0.0 : LiczbaZapisu(tekst);
        if (!liczba) return std::nullopt;
        liczby.push_back(*liczba);
    }
    OpcjeTabeli& o = dane.opcje;
    o.szerokosc = Trim(pole(pola));
    o.odstepy = Trim(pole(pola + 1));
    o.grubosc = std::clamp(static_cast<float>(liczby[0]), kNajmniejszaGrubosc, kNajwiekszaGrubosc);
    o.kolor = liczby[1] != 0;
    o.wypelnienie1 = liczby[2] != 0;
    o.wypelnienie2 = liczby[3] != 0;
    o.styl = liczby[4] != 0;
    o.cienka = liczby[5] != 0;
    // The cast drops a fraction, so 255.5 differs from 255 and the file is refused.
    if (liczby[6] < 0 || liczby[6] > 0xFFFFFF || liczby[6] != static_cast<long>(liczby[6])) return std::nullopt;
    o.kolorWykresu = static_cast<long>(liczby[6]);
    o.demo = liczby[7] != 0;
    return dane;
}

std::string ZapisTekstu(std::string_view tekst)
{
    return Replace(tekst, "\n", "\r\n") + "\r\n";
}

std::string OdczytTekstu(std::string_view plik)
{
    return Replace(plik, "\r\n", "\n");
}

}  // namespace narvoA
