// The domain analysis run twice on a formula, as the translator runs it,
// with the expressions of the first run kept for the second; and its sweep,
// which reads the expressions ahead, against the plain order of the
// step-by-step mode.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analiza_dziedziny.h"
#include "analysis/miejsca_zerowe.h"
#include "analysis/widok_domyslny.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/kompilator.h"
#include "engine/obliczanie.h"
#include "engine/silnik.h"
#include "engine/zmienne.h"
#include "graphs/dziedzina.h"

namespace narvoA {
namespace {

// What an analysis leaves, its first expression and the bracket tables
// included.
struct Slad {
    std::string wykluczone, graniczne, kody, wzor, pierwszeWyrazenie;
    int wykluczonych, pierwiastkow, logarytmow, granicznych, pionowych;
    std::vector<std::string> grupy;
    std::vector<int> otwarcia, zamkniecia;
    bool operator==(const Slad&) const = default;
};

void PrintTo(const Slad& s, std::ostream* o)
{
    *o << s.wykluczone << " | " << s.graniczne << " | " << s.kody << " | " << s.wzor << " | " << s.pierwszeWyrazenie
       << " | " << s.wykluczonych << "," << s.pierwiastkow << "," << s.logarytmow << "," << s.granicznych << ","
       << s.pionowych << " | " << s.grupy.size() << " groups";
}

Slad Analizuj(const std::string& wzor, std::optional<ZebraneWyrazenia>* pamiec)
{
    WzorBiezacy = wzor;
    WzorGotowy = WzorGotowyN = false;
    std::string kopia = wzor;
    AnalizaDziedziny(nullptr, kopia, pamiec);
    Slad s{PunktyWykluczone,
           PunktyGraniczne,
           KodyRelacji,
           WzorBiezacy,
           WyrazeniaGraniczne[1],
           LiczbaWykluczonych,
           LiczbaPierwiastkow,
           LiczbaLogarytmow,
           LiczbaGranicznych,
           LiczbaAsymptotPionowych,
           {},
           {},
           {}};
    for (int k = 1; k <= LiczbaNawiasow && k <= kNajwiecejNawiasow; ++k) {
        s.grupy.push_back(GrupyNawiasow[static_cast<size_t>(k)]);
        s.otwarcia.push_back(NawiasOtw[static_cast<size_t>(k)]);
        s.zamkniecia.push_back(NawiasZam[static_cast<size_t>(k)]);
    }
    return s;
}

struct PrzypadekDziedziny {
    const char* nazwa;
    std::string wzor;
    std::string zmiennaPotem;  // the x name of the second run
};

class DziedzinaDwaRazy : public ::testing::TestWithParam<PrzypadekDziedziny> {};

// The second run leaves what it leaves without the memory, also when the
// bracket tables were filled by another text in between.
TEST_P(DziedzinaDwaRazy, DrugaJakBezPamieci)
{
    const PrzypadekDziedziny& p = GetParam();
    // Once before, so that both runs find the expressions compiled in the
    // engine's store, which otherwise fills the tables in the first.
    for (const std::string& x : {std::string("x"), p.zmiennaPotem}) {
        WidokDomyslny();
        Zmienna = x;
        Analizuj(p.wzor, nullptr);
    }
    std::vector<Slad> slady;
    for (bool zPamiecia : {false, true}) {
        WidokDomyslny();
        LiczbaAsymptotPionowych = 0;
        WyrazeniaGraniczne.fill("");
        Zmienna = "x";
        std::optional<ZebraneWyrazenia> pamiec;
        Analizuj(p.wzor, zPamiecia ? &pamiec : nullptr);
        std::string inny = "((1)+(2))";
        TablicaNawiasow(inny);
        Zmienna = p.zmiennaPotem;
        slady.push_back(Analizuj(p.wzor, zPamiecia ? &pamiec : nullptr));
    }
    Zmienna = "x";
    EXPECT_EQ(slady[0], slady[1]);
}

INSTANTIATE_TEST_SUITE_P(Tablica, DziedzinaDwaRazy,
                         ::testing::Values(PrzypadekDziedziny{"bez_wyrazen", "sin(x)*x", "x"},
                                           PrzypadekDziedziny{"biegun", "1/x", "x"},
                                           PrzypadekDziedziny{"pierwiastek_i_logarytm", "sqr(x)+log(x+1)", "x"},
                                           PrzypadekDziedziny{"potega_z_nawiasem", "(x+1)^(1/x)", "x"},
                                           PrzypadekDziedziny{"relacja", "1/x>1", "x"},
                                           PrzypadekDziedziny{"czesci", "(x^2)*(x<0)+(x)*(x>=0)", "x"},
                                           PrzypadekDziedziny{"relacja_bez_pary_nawiasu", "(x>1))", "x"},
                                           PrzypadekDziedziny{"potega_i_relacja", "(x+1)^(1/x)<2", "x"},
                                           PrzypadekDziedziny{"inna_nazwa_x", "1/t", "t"}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// What the engines are left with after an analysis.
struct StanSilnikow {
    double wynikN, posredni, ostatni;
    std::string tekstN;
    bool nieokresloneN;
    bool operator==(const StanSilnikow&) const = default;
};

struct PrzypadekPrzegladu {
    const char* nazwa;
    std::string wzor;
};

class PrzegladNaprzod : public ::testing::TestWithParam<PrzypadekPrzegladu> {};

// The readings taken ahead find what the plain order finds, and the engines
// end as it leaves them: also where an expression is undefined over part of
// the interval (its reading is then the one before it) or has many zeros.
TEST_P(PrzegladNaprzod, JakKolejnoscZwykla)
{
    const std::string& wzor = GetParam().wzor;
    std::vector<Slad> slady;
    std::vector<StanSilnikow> stany;
    for (bool krokowo : {true, false}) {
        WidokDomyslny();
        Zmienna = "x";
        ObliczanieKrokowe = krokowo;
        Slad s = Analizuj(wzor, nullptr);
        // The bracket tables are the compiler's, which the step-by-step mode
        // runs afresh for every handle.
        s.grupy.clear();
        s.otwarcia.clear();
        s.zamkniecia.clear();
        slady.push_back(s);
        ObliczanieKrokowe = false;
        stany.push_back({WynikN, WynikPosredni, WynikOstatni, WynikTekstN.str(), NieokresloneN});
    }
    EXPECT_EQ(slady[0], slady[1]);
    EXPECT_EQ(stany[0], stany[1]);
}

INSTANTIATE_TEST_SUITE_P(Tablica, PrzegladNaprzod,
                         ::testing::Values(PrzypadekPrzegladu{"czesci", "(x^2)*(x<0)+(x)*(x>=0)"},
                                           PrzypadekPrzegladu{"pierwiastek_w_mianowniku", "1/sqr(x)"},
                                           PrzypadekPrzegladu{"nieokreslone_po_ujemnym", "1/(x-5)+1/(sqr(x)-1)"},
                                           PrzypadekPrzegladu{"logarytm_i_bieguny", "log(x+3)/(x^2-1)"},
                                           PrzypadekPrzegladu{"pierwiastek_i_biegun", "sqr(x+2)/(x-1)"},
                                           PrzypadekPrzegladu{"wiele_zer", "1/sin(3*x)"},
                                           PrzypadekPrzegladu{"relacja", "1/x>1"}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// The grid key of an excluded point reads as the two-decimal text of the
// key, negative keys and either decimal separator included.
TEST(KluczWykluczonego, JakTekstDwochMiejsc)
{
    const std::string separator = SeparatorDziesietny;
    for (const char* sep : {",", "."}) {
        SeparatorDziesietny = sep;
        for (const auto& [biegun, wzor] : {std::pair{-1.5, "1/(x+1.5)"}, std::pair{2.04, "1/(x-2.04)"},
                                           std::pair{0.3, "1/(x-0.3)"}, std::pair{-0.07, "1/(x+0.07)"}}) {
            WidokDomyslny();
            Zmienna = "x";
            Analizuj(wzor, nullptr);
            const std::string klucz = "+" + FormatDwaMiejsca(KluczSiatki(biegun, KrokiNaJednostke)) + "*";
            EXPECT_NE(PunktyWykluczone.find(klucz), std::string::npos) << wzor << " " << PunktyWykluczone;
        }
    }
    SeparatorDziesietny = separator;
}

}  // namespace
}  // namespace narvoA
