/*
 * Converts WierszWykresu records to and from rows of text in the shared TabelaWykresow.
 * ZapiszWiersz marks its row with "jest", and the functions that choose a row look at nothing but
 * that mark. The small cell helpers come in pairs, one writing a form that the other reads, so a
 * change to one side needs the same change in its partner. PrzesunSlotWykresu stands apart from
 * the table and moves the shared IndeksWykresu and DrugiWykres.
 */
#include "graphs/tabela_wykresow.h"

#include "common/stan_rysunku.h"
#include "engine/liczby.h"
#include "engine/tekst.h"

namespace narvoA {

// Only the exact text "jest" counts. A cell with some other text is not in use here, yet not free
// for the tests that ask for an empty cell.
bool WierszWUzyciu(int wiersz)
{
    return TabelaWykresow[wiersz][kolumna::Jest] == "jest";
}

int WierszNowegoWykresu()
{
    if (TabelaWykresow[0][kolumna::Jest].empty()) return 0;
    if (!WierszWUzyciu(1)) return 1;
    return 2;
}

int WierszUniwersalny(bool relacjaLubZbior)
{
    if (TabelaWykresow[0][kolumna::Jest].empty()) return 0;
    if (WierszWUzyciu(0) && TabelaWykresow[1][kolumna::Jest].empty()) return 1;
    // With rows 0 and 1 both in use, a relation or set is sent to row 2 and another graph to row 1
    // again.
    return WierszWUzyciu(1) && relacjaLubZbior ? 2 : 1;
}

int OstatniWierszWykresow()
{
    if (WierszWUzyciu(2)) return 2;
    if (WierszWUzyciu(1)) return 1;
    // An empty table gives 0 as well, so this result does not prove that row 0 holds a graph.
    return 0;
}

std::string LiczbaKomorki(double x, int cyfry)
{
    return FormatOgolny(ZaokraglijParzyscie(x, cyfry));
}

double WartoscKomorki(const std::string& komorka)
{
    return LiczbaWpisana(komorka);
}

std::string TekstLogiczny(bool b)
{
    return b ? "True" : "False";
}

bool LogicznyZTekstu(const std::string& t, bool domyslny)
{
    if (t == "True") return true;
    if (t == "False") return false;
    // A cell that is empty or holds other text, "true" in small letters included, takes the
    // caller's default.
    return domyslny;
}

// The comparison is exact. Storing the name lets a replay follow the view: with the edge at 5, x =
// 5 is written as "pd.x" and reads back as 8 once the edge is 8, while 4.5 stays 4.5.
std::string KomorkaKonca(double x, double krawedz, const char* nazwaKrawedzi)
{
    return x == krawedz ? std::string(nazwaKrawedzi) : LiczbaKomorki(x, 7);
}

double KoniecZKomorki(const std::string& komorka, double krawedz, const char* nazwaKrawedzi)
{
    return komorka == nazwaKrawedzi ? krawedz : ZaokraglijParzyscie(WartoscKomorki(komorka), 7);
}

// The row must lie from 0 to 2. The columns Promien, Wiersz, Warunek and Wpisany are not written
// here and keep their former text.
void ZapiszWiersz(int wiersz, const WierszWykresu& d)
{
    std::string* k = TabelaWykresow[wiersz];
    k[kolumna::Jest] = "jest";
    k[kolumna::Rodzaj] = std::to_string(d.Rodzaj);
    k[kolumna::Wzorzec] = std::to_string(d.NrWzorca);
    k[kolumna::Wypel0] = TekstLogiczny(d.Wypel0);
    k[kolumna::Wypel1] = TekstLogiczny(d.Wypel1);
    k[kolumna::Abs] = std::to_string(d.Abs);
    k[kolumna::Int] = std::to_string(d.Int);
    k[kolumna::Odwrotna] = std::to_string(d.Odwrotna);
    k[kolumna::Calkowite] = std::to_string(d.Calkowite);
    k[kolumna::KolorK] = std::to_string(d.KolorK);
    k[kolumna::Cienka] = d.Cienka;
    k[kolumna::Kropki] = std::to_string(d.Kropki);
    // Written as a number, not as True/False; CzytajWiersz takes a nonzero value as true.
    k[kolumna::TrybZbiorow] = d.TrybZbiorow ? "-1" : "0";
    for (int i = 0; i < 4; ++i)
        k[kolumna::ParA + i] = LiczbaKomorki(d.Par[i], 7);
    k[kolumna::Wzor] = d.Wzor;
    k[kolumna::Od] = d.Od;
    k[kolumna::Do] = d.Do;
}

// Does not look at the "jest" mark; whether the row holds a graph is for the caller to ask through
// WierszWUzyciu.
WierszWykresu CzytajWiersz(int wiersz)
{
    const std::string* k = TabelaWykresow[wiersz];
    WierszWykresu d;
    d.Rodzaj = static_cast<int>(WartoscKomorki(k[kolumna::Rodzaj]));
    d.NrWzorca = static_cast<int>(WartoscKomorki(k[kolumna::Wzorzec]));
    d.Wypel0 = LogicznyZTekstu(k[kolumna::Wypel0], true);
    d.Wypel1 = LogicznyZTekstu(k[kolumna::Wypel1], true);
    d.Abs = static_cast<int>(WartoscKomorki(k[kolumna::Abs]));
    d.Int = static_cast<int>(WartoscKomorki(k[kolumna::Int]));
    d.Odwrotna = static_cast<int>(WartoscKomorki(k[kolumna::Odwrotna]));
    d.Calkowite = static_cast<int>(WartoscKomorki(k[kolumna::Calkowite]));
    d.KolorK = static_cast<int>(WartoscKomorki(k[kolumna::KolorK]));
    d.Cienka = k[kolumna::Cienka];
    d.Kropki = static_cast<int>(WartoscKomorki(k[kolumna::Kropki]));
    d.TrybZbiorow = WartoscKomorki(k[kolumna::TrybZbiorow]) != 0;
    d.Par[0] = ZaokraglijParzyscie(WartoscKomorki(k[kolumna::ParA]), 8);
    for (int i = 1; i < 4; ++i)
        d.Par[i] = ZaokraglijParzyscie(WartoscKomorki(k[kolumna::ParA + i]), 7);
    d.Wzor = k[kolumna::Wzor];
    d.Od = k[kolumna::Od];
    d.Do = k[kolumna::Do];
    return d;
}

void PrzesunSlotWykresu()
{
    DrugiWykres = IndeksWykresu == 0;
    // Slot 1 passes through -1 so that the shared increment below lands on 0. DrugiWykres has to
    // be set again because the comparison above made it false for slot 1.
    if (IndeksWykresu == 1) {
        IndeksWykresu = -1;
        DrugiWykres = true;
    }
    if (IndeksWykresu < 1) ++IndeksWykresu;
}

}  // namespace narvoA
