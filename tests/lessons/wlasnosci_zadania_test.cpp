// The exercises of the properties lesson without a window: every law's
// tasks are worked out by the formula engine (the task, each worked line
// and each accepted answer have one value; an equation's answer solves it),
// the check accepts the worked result and refuses what differs, and the
// Part's examples come out of fixed draws.
#include "lessons/wlasnosci/zadania.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cmath>
#include <deque>
#include <set>

#include "common/tablice.h"
#include "engine/losowe.h"
#include "engine/wzor.h"
#include "engine/zmienne.h"
#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

using namespace wlasnosci_zadania;

// Fixed draws: each is the Int(n · Rnd) the generator asks for next.
class Rzuty : public Los {
public:
    explicit Rzuty(const std::vector<int>& r) : r_(r.begin(), r.end()) {}
    int operator()(int n) override
    {
        if (r_.empty()) return 0;
        const int x = r_.front();
        r_.pop_front();
        EXPECT_LT(x, n) << "a draw out of its range";
        return x;
    }

private:
    std::deque<int> r_;
};

double WartoscLitery(char c)
{
    switch (c) {
    // Not whole numbers, so that no drawn root makes a denominator 0.
    case 'a': return 2.25;
    case 'b': return 3.5;
    case 'c': return 5.75;
    case 'x': return 7.25;
    case 'y': return 1.5;
    default: return 13.5;
    }
}

// The value of a task's text in the engine's notation, with each letter
// given a value (or the value in `podstaw` for one letter).
std::optional<double> Wartosc(const std::string& tekst, char litera = 0, double podstaw = 0)
{
    std::string s;
    auto iloczyn = [&s] {
        if (!s.empty() && (std::isdigit(static_cast<unsigned char>(s.back())) || s.back() == ')')) s += "*";
    };
    for (char c : tekst) {
        if (c >= 'a' && c <= 'z') {
            iloczyn();
            char liczba[40];
            std::snprintf(liczba, sizeof liczba, "(%.10f)", c == litera ? podstaw : WartoscLitery(c));
            s += liczba;
        } else if (c == '(') {
            iloczyn();
            s += c;
        } else if (c == '\x95') {
            s += "*";
        } else if (c == ':' || c == '/' || c == '\xF7') {
            s += "/";
        } else {
            s += c;
        }
    }
    Wzor w(s);
    return w.Wartosc(0.0);
}

struct Rodzaj {
    const char* nazwa;
    int prawo;
    bool liczby;
    int poziom;
};

std::vector<Rodzaj> WszystkieRodzaje()
{
    std::vector<Rodzaj> r;
    static std::vector<std::string> nazwy;
    nazwy.clear();
    nazwy.reserve(60);
    for (int prawo = 0; prawo <= 8; ++prawo)
        for (int liczby = 0; liczby < 2; ++liczby) {
            if (liczby && prawo >= 5) continue;
            for (int poziom = 1; poziom <= 3; ++poziom) {
                nazwy.push_back("prawo" + std::to_string(prawo) + (liczby ? "_liczby" : "_litery") + "_poziom" +
                                std::to_string(poziom));
                r.push_back({nazwy.back().c_str(), prawo, liczby == 1, poziom});
            }
        }
    return r;
}

class KazdeZadanie : public ::testing::TestWithParam<Rodzaj> {
protected:
    void SetUp() override
    {
        UstawTekstyWspolne();
        UstawZiarnoLosowe(1234);
    }
};

// The worked result as the computer writes it into the judged box.
std::string WynikRozwiazania(const Zadanie& z, const Rodzaj& r)
{
    if (r.prawo <= 4) return z.rozwiazanie[r.liczby ? 2 : 1];
    return z.rozwiazanie.back();
}

TEST_P(KazdeZadanie, RozwiazanieJestDobreIZgodneZZadaniem)
{
    const Rodzaj r = GetParam();
    Pule pule;
    LosProgramu los;
    const Warunki w{r.liczby, r.poziom, true, ":"};
    for (int proba = 0; proba < 150; ++proba) {
        const Zadanie z = ZadaniePrawa(r.prawo, w, pule, los);
        SCOPED_TRACE(z.tresc);
        ASSERT_FALSE(z.tresc.empty());
        const std::string wynik = WynikRozwiazania(z, r);
        EXPECT_TRUE(OdpowiedzDobra(z, r.prawo, r.poziom, wynik)) << wynik;
        EXPECT_FALSE(OdpowiedzDobra(z, r.prawo, r.poziom, "")) << "an empty answer";
        EXPECT_FALSE(OdpowiedzDobra(z, r.prawo, r.poziom, wynik + "1")) << wynik << "1";
        for (int i = 0; i < Porownywane(r.prawo, r.poziom); ++i)
            if (!z.Odpowiedz[i].empty()) {
                EXPECT_TRUE(OdpowiedzDobra(z, r.prawo, r.poziom, z.Odpowiedz[i]));
            }

        if (r.prawo <= 4 || r.prawo == 7) {
            // One value for the task, its lines and its answers.
            const auto v = Wartosc(z.tresc);
            ASSERT_TRUE(v) << "the engine reads the task";
            if (r.liczby) {
                EXPECT_NEAR(*v, z.OdpowiedzLiczbowa, 1e-9);
            }
            for (const std::string& linia : z.rozwiazanie)
                EXPECT_NEAR(Wartosc(linia).value_or(1e300), *v, 1e-6) << linia;
            for (const std::string& o : z.Odpowiedz)
                if (!o.empty()) {
                    EXPECT_NEAR(Wartosc(o).value_or(1e300), *v, 1e-6) << o;
                }
        } else if (z.Odpowiedz[0] != "brak rozwi\xB9zania") {
            // Each root "L=v" of the answer makes the equation true.
            std::string o = z.Odpowiedz[0];
            for (const std::string& czesc : {std::string(" or "), std::string(" and ")})
                for (std::size_t i = o.find(czesc); i != std::string::npos; i = o.find(czesc))
                    o.replace(i, czesc.size(), ";");
            o += ";";
            const std::string lewa = z.tresc.substr(0, z.tresc.find('=')),
                              prawa = z.tresc.substr(z.tresc.find('=') + 1);
            for (std::size_t od = 0, d; (d = o.find(';', od)) != std::string::npos; od = d + 1) {
                const std::string pierwiastek = o.substr(od, d - od);
                if (pierwiastek.find("<>") != std::string::npos) continue;
                const char L = pierwiastek[0];
                const auto x = Wartosc(pierwiastek.substr(2));
                ASSERT_TRUE(x) << pierwiastek;
                EXPECT_NEAR(Wartosc(lewa, L, *x).value_or(1e300), Wartosc(prawa, L, *x).value_or(-1e300), 1e-6)
                    << pierwiastek;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Prawa, KazdeZadanie, ::testing::ValuesIn(WszystkieRodzaje()), NazwaWiersza{});

TEST(PulaTypow, KazdyTypRazWCyklu)
{
    LosProgramu los;
    UstawZiarnoLosowe(7);
    std::string pula;
    for (int cykl = 0; cykl < 20; ++cykl) {
        std::set<int> typy;
        for (int i = 0; i < 4; ++i)
            typy.insert(TypZPuli(pula, "0123", los));
        EXPECT_EQ(typy, (std::set<int>{0, 1, 2, 3}));
    }
}

TEST(PulaTypow, Prawa5I6CiagnaZJednejPuli)
{
    UstawTekstyWspolne();
    LosProgramu los;
    Pule pule;
    const Warunki w{false, 1, true, ":"};
    Prawo5(w, pule, los);
    Prawo6(w, pule, los);
    Prawo5(w, pule, los);
    EXPECT_EQ(pule.PulaTypow.size(), 1u) << "three types of four dealt across both laws";
}

TEST(LosowanieZadan, Prawo8Poziom2NigdyMRownaN)
{
    UstawTekstyWspolne();
    LosProgramu los;
    Pule pule;
    const Warunki w{false, 2, true, ":"};
    for (int i = 0; i < 500; ++i) {
        const Zadanie z = Prawo8(w, pule, los);
        // (x+3)(x+3)=0 and (x+3)/(x+3)=0 both show the bracket twice.
        const std::string pierwszy = z.tresc.substr(0, z.tresc.find(')') + 1);
        EXPECT_EQ(z.tresc.find(pierwszy, 1), std::string::npos) << z.tresc;
    }
}

// Tasks from fixed draws, with what the check accepts and refuses.
struct Przyklad {
    const char* nazwa;
    int prawo;
    bool liczby;
    int poziom;
    std::vector<int> rzuty;
    const char* tresc;
    std::vector<std::string> dobre, zle;
    std::vector<std::string> rozwiazanie = {};  // the worked lines, when they matter
};

class PrzykladyZadan : public ::testing::TestWithParam<Przyklad> {};

TEST_P(PrzykladyZadan, TrescIOcena)
{
    UstawTekstyWspolne();
    const Przyklad& p = GetParam();
    Rzuty lista(p.rzuty);
    Pule pule;
    const Zadanie z = ZadaniePrawa(p.prawo, {p.liczby, p.poziom, true, ":"}, pule, lista);
    EXPECT_EQ(z.tresc, p.tresc);
    for (const std::string& o : p.dobre)
        EXPECT_TRUE(OdpowiedzDobra(z, p.prawo, p.poziom, o)) << o;
    for (const std::string& o : p.zle)
        EXPECT_FALSE(OdpowiedzDobra(z, p.prawo, p.poziom, o)) << o;
    if (!p.rozwiazanie.empty()) {
        EXPECT_EQ(z.rozwiazanie, p.rozwiazanie);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Przyklady, PrzykladyZadan,
    ::testing::Values(
        // a = 5, b = 5 becomes 6, s = 10, c = 5.
        Przyklad{"prawo0_b_rowne_a_poprawione", 0, true, 1, {4, 4, 0, 0}, "5+6+5", {"16", " 16", "16abc", "1 6"}, {"15", ""}},
        // p = q = 4, B = 1: the letter cancels, only n = 5 stays.
        // a = 15 of type 1 with E = 1 becomes -16, d = -8, F = 0.
        Przyklad{"prawo1_ujemny_dzielnik",
                 1,
                 true,
                 2,
                 {1, 1, 1, 1, 0},
                 "(-16\x95"
                 "9):(-8)",
                 {"18"},
                 {"-18"},
                 {"(9\x95"
                  "16):8",
                  "9\x95(16:8)", "18"}},
        // Everything cancels: only the second answer, 0, is shown.
        Przyklad{"prawo2_wszystko_sie_znosi",
                 2,
                 false,
                 3,
                 {0, 0, 1, 1, 0, 1, 0, 1, 0, 0},
                 "(2+a)-a-2",
                 {"0"},
                 {"", "a"},
                 {"2+(a-a)-2", "0"}},
        // c = -5, a = 3: the letter is written straight before c.
        Przyklad{"prawo5_ujemne_c",
                 5,
                 false,
                 3,
                 {3, 0, 2, 2, 4, 1},
                 "3-x=-5",
                 {"x=8", "8=x", "X = 8"},
                 {"x=-2"},
                 {"-5+x=3", "x-5=3", "x=3+5", "x=8"}},
        // (a+5)b with both coefficients 1.
        Przyklad{"prawo7_jedynka_zbedna",
                 7,
                 false,
                 2,
                 {0, 0, 4, 3, 0, 1, 0, 0, 0},
                 "(a+5)b",
                 {"1ab+5b", "5b+1ab", "ab+5b", "5b+ab"},
                 {"ab+5"},
                 {"ab+5b", "1ab+5b"}},
        Przyklad{
            "prawo0_litera_znika", 0, false, 1, {0, 0, 4, 0, 0, 1, 0, 0, 3, 3}, "4a+5-4a", {"5", " 5 "}, {"0a+5", ""}},
        // sum = 1: the eight forms of a+5.
        Przyklad{"prawo0_suma_jeden",
                 0,
                 false,
                 1,
                 {0, 0, 4, 0, 0, 1, 0, 0, 3, 2},
                 "4a+5-3a",
                 {"a+5", "1a+5",
                  "1\x95"
                  "a+5",
                  "a\x95"
                  "1+5",
                  "5+a", "5+1a", "A + 5"},
                 {"a", "5"}},
        // (a+5)b: the coefficient 1 may be written or left out.
        Przyklad{"prawo4_jedynka_zbedna",
                 4,
                 false,
                 1,
                 {0, 0, 4, 3, 0, 0, 0, 1, 0, 0, 0},
                 "(a+5)b",
                 {"ab+5b", "5b+ab", "1ab+5b", "5b+1ab"},
                 {"ab+5", "a+5b"}},
        // Type 4 from p = 4, d1 = 2, d2 = 4: 8a-16ab.
        Przyklad{"prawo4_najwiekszy_czynnik",
                 4,
                 false,
                 3,
                 {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 4, 1, 3},
                 "8a-16ab",
                 {"8a(1-2b)",
                  "(1-2b)\x95"
                  "8a"},
                 {"4a(2-4b)", "8a(1-2)"}},
        // x=12:y and y<>0 with the Polish and the English word.
        Przyklad{"prawo6_i_lub_and",
                 6,
                 false,
                 2,
                 {3, 3, 0, 0, 5},
                 "xy=12",
                 {"x=12:y and y<>0", "x=12:y i y<>0", "x = 12/y AND y<>0", "12:y=x and y<>0"},
                 {"x=12:y", "x=12:y or y<>0"}},
        // The answer in words, with any blanks and case.
        Przyklad{"prawo8_brak_rozwiazania",
                 8,
                 false,
                 1,
                 {0, 0, 2, 0, 2, 0, 2, 0},
                 "3/b=0",
                 {"brak rozwi\xB9zania", "Brak  rozwi\xA5zania"},
                 {"", "b=0"}},
        Przyklad{"prawo8_lub_or",
                 8,
                 false,
                 1,
                 {0, 0, 2, 0, 2, 0, 0, 0},
                 "3ab=0",
                 {"a=0 or b=0", "a=0 lub b=0", "A=0 LUB B=0", "b=0 or a=0"},
                 {"a=0", "a=0 and b=0"}}),
    NazwaWiersza{});

TEST(Formy, Wyrazy)
{
    using namespace formy;
    EXPECT_EQ(Pierwszy(1, "a") + Nastepny(-1, "b") + Nastepny(3, "c") + NastepnaLiczba(-5), "a-b+3c-5");
    EXPECT_EQ(Pierwszy(-4, "a") + Nastepny(1, "b") + NastepnaLiczba(0), "-4a+b");
    EXPECT_EQ(Wspolczynnik(1) + "ab" + Wspolczynnik(-1) + "c" + Nawias(-3) + Nawias(3), "ab-c(-3)3");
}

}  // namespace
}  // namespace narvoA
