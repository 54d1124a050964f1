// The domain analysis run twice on a formula, as the translator runs it,
// with the expressions of the first run kept for the second.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/analiza_dziedziny.h"
#include "analysis/widok_domyslny.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/kompilator.h"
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

}  // namespace
}  // namespace narvoA
