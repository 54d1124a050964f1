// The tasks of the rational-numbers lesson without its window: what each
// generator draws must be the task it writes, and the answers it accepts
// must solve it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/tekst.h"
#include "engine/wzor.h"
#include "engine/zmienne.h"
#include "lessons/ujemne/os_liczbowa.h"
#include "lessons/ujemne/rownania.h"
#include "lessons/ujemne/zadania.h"
#include "nazwa_wiersza.h"

namespace narvoA::ujemne_liczby {
namespace {

// The decimal separator is a global that the engine reads and writes numbers with, so it is kept
// in SetUp and put back in TearDown. Tests below compare texts such as "4,7" and depend on the
// comma.
class ZadaniaUjemnych : public ::testing::Test {
protected:
    void SetUp() override
    {
        Jezyk = 1;
        UstawTekstyWspolne();
        stary_ = SeparatorDziesietny;
        SeparatorDziesietny = ",";
        // A fixed seed repeats the same draws in every run, so a failure inside one of the long
        // loops can be reproduced.
        UstawZiarnoLosowe(7);
    }
    void TearDown() override { SeparatorDziesietny = stary_; }
    std::string stary_;

    // An expression the lesson writes, evaluated by the formula engine.
    static double Policz(std::string t)
    {
        // The lesson writes the byte \x95 for times, ":" for divided by and a comma in decimals,
        // while the formula engine gets "*", "/" and ".". So "-(3\x954,5)" is evaluated as
        // "-(3*4.5)".
        t = Replace(Replace(Replace(t, "\x95", "*"), ":", "/"), ",", ".");
        WzorGotowy = false;
        // An expression without a value becomes NAN, which equals nothing, so EXPECT_DOUBLE_EQ
        // fails on it. EXPECT_NE would pass, so an inequality on Policz needs an equality check
        // beside it.
        return Wzor(t).Wartosc(0.0).value_or(NAN);
    }
};

TEST_F(ZadaniaUjemnych, PorownanieNaPoziomie1NigdyRowneISkala1)
{
    for (int i = 0; i < 300; ++i) {
        const Porownanie p = LosujPorownanie(1, 0);
        const double a = std::abs(p.WartoscLewa), b = std::abs(p.WartoscPrawa);
        // One modulus is at most 10 and the other from 11 to 20, on either side. The ranges do not
        // meet, so the two numbers differ whatever their signs are and "=" cannot be the right
        // answer.
        EXPECT_TRUE((a <= 10 && b >= 11 && b <= 20) || (a >= 11 && a <= 20 && b <= 10)) << a << " " << b;
        EXPECT_NE(p.ZnakPoprawny, "=");
        EXPECT_EQ(p.SkalaOsi, 1);
        EXPECT_EQ(p.lewy, Tekst(p.LiczbaGorna));
    }
}

TEST_F(ZadaniaUjemnych, PorownanieNaPoziomie2PorownujeModuly)
{
    for (int i = 0; i < 100; ++i) {
        const Porownanie p = LosujPorownanie(2, 0);
        EXPECT_EQ(p.lewy, "|" + Tekst(p.LiczbaGorna) + "|");
        // The sign is judged on the moduli, not on the numbers: for -7 and 5 it must be ">",
        // although -7 is the smaller number.
        EXPECT_EQ(p.ZnakPoprawny, Relacja(std::abs(p.LiczbaGorna), std::abs(p.LiczbaDolna)));
    }
}

// Every level-3 expression is worth what the task says, its markers stand at
// its bare number (a quotient's at its dividend) and the line holds them.
TEST_F(ZadaniaUjemnych, WyrazeniaPoziomu3SaWarteTegoCoZadanie)
{
    // Gathers the kinds of expression met in the 400 draws. The last check wants all four, so a
    // kind that is no longer drawn fails the test even when each single task is right.
    std::set<std::string> rodzaje;
    for (int grupa : {0, 2})
        for (int i = 0; i < 200; ++i) {
            const Porownanie p = LosujPorownanie(3, grupa);
            EXPECT_DOUBLE_EQ(Policz(p.lewy), p.WartoscLewa) << p.lewy;
            EXPECT_DOUBLE_EQ(Policz(p.prawy), p.WartoscPrawa) << p.prawy;
            // Two relations are kept apart: ZnakPoprawny compares the values of the whole
            // expressions, ZnakLiczb compares LiczbaA with LiczbaB.
            EXPECT_EQ(p.ZnakPoprawny, Relacja(p.WartoscLewa, p.WartoscPrawa));
            EXPECT_EQ(p.ZnakLiczb, Relacja(p.LiczbaA, p.LiczbaB));
            // Pozycja is signed, with zero in the middle, so its modulus is tested: a marker may
            // stand at most 200 to either side under the scale the task has chosen.
            EXPECT_LE(std::abs(Pozycja(p.LiczbaGorna, p.SkalaOsi)), 200);
            EXPECT_LE(std::abs(Pozycja(p.LiczbaDolna, p.SkalaOsi)), 200);
            if (p.PorownanieIlorazow) {
                // A quotient's marker stands at the dividend, which is the common factor times the
                // value: factor 4 and value -3 give -12. That is why the scale is computed from
                // the marked numbers here and from the values in the other branch.
                EXPECT_DOUBLE_EQ(p.LiczbaGorna, p.CzynnikWspolny * p.WartoscLewa);
                EXPECT_EQ(p.SkalaOsi, SkalaOsi({p.LiczbaGorna, p.LiczbaDolna}));
                rodzaje.insert(":");
            } else {
                EXPECT_EQ(p.SkalaOsi, SkalaOsi({p.WartoscLewa, p.WartoscPrawa}));
                // The order of the tests matters: a non-zero common factor means a product,
                // whatever the shift. Without a factor, a negative shift counts as an addition and
                // a shift of zero or more as a subtraction.
                rodzaje.insert(p.CzynnikWspolny != 0 ? "*" : p.Przesuniecie < 0 ? "+" : "-");
            }
        }
    EXPECT_EQ(rodzaje.size(), 4u);
}

TEST_F(ZadaniaUjemnych, WorekDziewieciuPrzypadkowZnakow)
{
    // The same string goes into each of the nine draws, so the cases come without repeats in a
    // random order. The test therefore counts sign patterns and does not look at their order.
    std::string worek = "012345678";
    std::multiset<std::string> znaki;
    for (int i = 0; i < 9; ++i) {
        const Suma s = LosujSume(worek, false, false);
        // The key is the sign of a, the sign of b and the operator of the middle step: -7 and 3
        // with "-" give "-+-". The operator is empty for two positive numbers and for a zero a,
        // hence the two-character keys "++" and "0-". A zero b would count as "+".
        znaki.insert(std::string(s.a < 0 ? "-" : s.a > 0 ? "+" : "0") + (s.b < 0 ? "-" : "+") + s.o);
    }
    EXPECT_EQ(worek, "012345678");  // all nine used, the bag refilled
    // Cases 0, 6, 8: -a + b; 1: +a - b; 2, 4: -a - b; 3: +a + b; 5: 0 - b; 7: -a + a.
    EXPECT_EQ(znaki.count("-+-"), 4u);
    // The five counts 4, 1, 2, 1 and 1 add up to nine, so no draw can have a pattern outside this
    // list.
    EXPECT_EQ(znaki.count("+--"), 1u);
    EXPECT_EQ(znaki.count("--+"), 2u);
    EXPECT_EQ(znaki.count("++"), 1u);
    EXPECT_EQ(znaki.count("0-"), 1u);
}

// One sum with what PoliczSume must make of it: a, b, o and skala are the arguments, while
// posredni, suma and skalaOsi are expected results.
struct PrzypadekSumy {
    const char* nazwa;
    double a, b;
    const char* o;
    bool skala;
    const char* posredni;
    double suma, skalaOsi;
};

// Sets nothing but the separator, since PoliczSume is given its numbers and no draw takes place.
// Without the comma the row expecting "4,7-1,3" would not match.
class SrodkowyKrok : public ::testing::TestWithParam<PrzypadekSumy> {
protected:
    void SetUp() override
    {
        stary_ = SeparatorDziesietny;
        SeparatorDziesietny = ",";
    }
    void TearDown() override { SeparatorDziesietny = stary_; }
    std::string stary_;
};

// The middle step puts the larger modulus first and takes a negative result's minus out of the
// brackets: -7 + 3 is "-(7-3)" = -4, but 5 + (-3) is "5-3" = 2. Equal moduli, -6 and 6, leave
// "6-6" without a leading minus.
TEST_P(SrodkowyKrok, PorzadekModulowIZapisPosredni)
{
    const PrzypadekSumy& c = GetParam();
    const Suma s = PoliczSume(c.a, c.b, c.o, c.skala);
    EXPECT_EQ(s.ZapisPosredni, c.posredni);
    EXPECT_DOUBLE_EQ(s.Suma, c.suma);
    EXPECT_EQ(s.SkalaOsi, c.skalaOsi);
    EXPECT_EQ(s.WiekszyModul, std::max(std::abs(c.a), std::abs(c.b)));
}

// With a zero addend there is no middle step and the text is empty. In the last row the larger
// addend is 100 and the expected scale 5; the other rows stay at 1.
INSTANTIATE_TEST_SUITE_P(Sumy, SrodkowyKrok,
                         ::testing::Values(PrzypadekSumy{"UjemnaWieksza", -7, 3, "-", false, "-(7-3)", -4, 1},
                                           PrzypadekSumy{"DodatniaWieksza", 5, -3, "-", false, "5-3", 2, 1},
                                           PrzypadekSumy{"DwieUjemne", -4, -6, "+", false, "-(6+4)", -10, 1},
                                           PrzypadekSumy{"Przeciwne", -6, 6, "-", false, "6-6", 0, 1},
                                           PrzypadekSumy{"ZeroBezKroku", 0, -5, "-", false, "", -5, 1},
                                           PrzypadekSumy{"Dziesietne", -1.3, 4.7, "-", true, "4,7-1,3", 3.4, 1},
                                           PrzypadekSumy{"SumaWymagaSkali", -20, 100, "-", true, "100-20", 80, 5}),
                         NazwaWiersza());

TEST_F(ZadaniaUjemnych, WlasneSkladnikiOgraniczoneISkalowane)
{
    // This is not a plain clamp: "12000" turns into "1000", yet "9999" passes unchanged although
    // it is larger than 1000. The sign of a replaced number is kept.
    EXPECT_EQ(Ograniczona("12000"), "1000");
    EXPECT_EQ(Ograniczona("-20000"), "-1000");
    EXPECT_EQ(Ograniczona("9999"), "9999");
    const Suma s = WlasnaSuma(1000, 5);
    // Two positive numbers need no middle step, so the operator is empty, as in the "++" pattern
    // of the bag test. Two negative ones get "+", because their moduli are added before the minus.
    EXPECT_EQ(s.o, "");
    EXPECT_EQ(s.SkalaOsi, 51);
    EXPECT_EQ(WlasnaSuma(-7, 3).ZapisPosredni, "-(7-3)");
    EXPECT_EQ(WlasnaSuma(-2, -3).o, "+");
}

// x and y are the texts a pupil would type and cel is the result they must give. The last two
// fields are the operation and the expected verdict.
struct Poziom2 {
    const char* nazwa;
    const char* x;
    const char* y;
    double cel;
    bool odejmowanie, dobrze;
};

class OdpowiedzPoziomu2 : public ::testing::TestWithParam<Poziom2> {};

// A right result is not enough. In an addition the two numbers must differ in sign, in a
// subtraction they must share it: 7 + (-2) = 5 is accepted, 3 + 2 = 5 is not.
TEST_P(OdpowiedzPoziomu2, RozneZnakiDodawaniaTakieSameOdejmowania)
{
    const Poziom2& c = GetParam();
    EXPECT_EQ(SumaPoziomu2(c.x, c.y, c.cel, c.odejmowanie), c.dobrze);
}

// Zero differs in sign from 5 but not from another zero, so 0 + 5 passes and 0 + 0 fails. In the
// last row -7 - 3 = -10 is correct arithmetic and is refused for its signs, while 9 + (-2) = 7 is
// refused for its value.
INSTANTIATE_TEST_SUITE_P(Odpowiedzi, OdpowiedzPoziomu2,
                         ::testing::Values(Poziom2{"RozneZnaki", "7", "-2", 5, false, true},
                                           Poziom2{"WNawiasie", "7", "(-2)", 5, false, true},
                                           Poziom2{"TeSameZnaki", "3", "2", 5, false, false},
                                           Poziom2{"ZeroMaInnyZnak", "0", "5", 5, false, true},
                                           Poziom2{"DwaZera", "0", "0", 0, false, false},
                                           Poziom2{"ZlaSuma", "9", "-2", 5, false, false},
                                           Poziom2{"OdejmowanieUjemnych", "-7", "-3", -4, true, true},
                                           Poziom2{"OdejmowanieDodatnich", "2", "6", -4, true, true},
                                           Poziom2{"OdejmowanieRoznych", "-7", "3", -10, true, false}),
                         NazwaWiersza());

// The typed text counts beside its value, because its decimals set the accuracy: for 1/3 both
// "0,3" and "0,33" are right, while "0,4" is wrong at one decimal.
TEST_F(ZadaniaUjemnych, WynikDzialaniaZDokladnosciaUcznia)
{
    EXPECT_TRUE(WynikDzialania(0.02, "0,02", 0.1 * 0.2));  // 0.020000000000000004
    EXPECT_TRUE(WynikDzialania(12, "12,0", 12));
    EXPECT_TRUE(WynikDzialania(0.125, "0,125", 1.0 / 8));
    EXPECT_TRUE(WynikDzialania(0.13, "0,13", 1.0 / 8));
    EXPECT_TRUE(WynikDzialania(0.3, "0,3", 1.0 / 3));
    EXPECT_TRUE(WynikDzialania(0.33, "0,33", 1.0 / 3));
    EXPECT_FALSE(WynikDzialania(0.4, "0,4", 1.0 / 3));
    // A whole-number answer gets no rounding: for 3.5 both 3 and 4 are refused, although each is
    // only a half away.
    EXPECT_FALSE(WynikDzialania(3, "3", 3.5));
    EXPECT_FALSE(WynikDzialania(4, "4", 3.5));
    EXPECT_FALSE(WynikDzialania(12.5, "12,5", 12));
}

// The drawn product or quotient is the one the boxes show: never a divisor
// 0, never both factors positive, the answer in the middle box when it is 0.
TEST_F(ZadaniaUjemnych, IloczynyIIlorazyZgodneZPolami)
{
    for (int poziom : {1, 3})
        for (int i = 0; i < 200; ++i) {
            const Dzialanie m = LosujIloczyn(poziom, false);
            // The brackets keep a negative second factor from following the "*" directly. A factor
            // that already has its own brackets just gets a second pair, which does not change the
            // value.
            EXPECT_DOUBLE_EQ(Policz("(" + m.liczba0 + ")*(" + m.liczba1 + ")"), m.Iloczyn);
            if (poziom == 1) {
                EXPECT_FALSE(Wartosc(m.liczba0) > 0 && WartoscWNawiasie(m.liczba1) > 0);
            }
            // With a product of 0 there is no sign to work out, so the answer goes into the middle
            // box and the result box stays empty. For other products the result box is filled.
            EXPECT_EQ(m.wynik.empty(), m.Iloczyn == 0);
            if (m.Iloczyn == 0) {
                EXPECT_EQ(m.posredni, "0");
            }
            const Dzialanie d = LosujIloraz(poziom, false, ":");
            // Checked before the division below, because both expectations evaluate the divisor's
            // text. The last check of the loop wants a whole quotient at both levels.
            EXPECT_NE(Policz(d.liczba1), 0);
            EXPECT_DOUBLE_EQ(Policz("(" + d.liczba0 + ")/(" + d.liczba1 + ")"), d.Iloraz);
            EXPECT_EQ(d.Iloraz, std::floor(d.Iloraz));
        }
    // At level 2 with the second argument true the task is turned round: the product is given and
    // both factor boxes are left empty for the pupil.
    const Dzialanie cel = LosujIloczyn(2, true);
    EXPECT_TRUE(cel.liczba0.empty() && cel.liczba1.empty());
    EXPECT_EQ(cel.wynik, Tekst(cel.Iloczyn));
    // The literal is split because a \x escape takes in every hexadecimal digit that follows, so
    // "\x954" would be read as one character code. The negative result puts the minus before the
    // brackets, while 8:2 = 4 needs neither.
    EXPECT_EQ(ZapisPosredniDzialania(3, 4, -12, "\x95"),
              "-(3\x95"
              "4)");
    EXPECT_EQ(ZapisPosredniDzialania(8, 2, 4, ":"), "8:2");
}

// The accepted answers of a drawn |x+a| R c are its true solutions.
TEST_F(ZadaniaUjemnych, RozwiazaniaRownanZPrzesunieciem)
{
    for (int poziom : {1, 2, 3})
        for (int i = 0; i < 100; ++i) {
            const Rownanie r = LosujRownanie(poziom);
            // The solutions of |x+a| = c are -c-a and c-a. With a = 2 and c = 5 they are -7 and 3,
            // and the expected texts below are built from these two numbers.
            const double c = Wartosc(r.OdpowiedzDruga), a = r.Przesuniecie;
            // A c of at least 3 gives two different solutions. Together with |a| + c <= 19 the
            // limits keep both between -19 and 19, where the expected scale is 1.
            ASSERT_GE(c, 3);
            ASSERT_LE(c, 14);
            EXPECT_LE(std::abs(a) + c, 19);
            EXPECT_EQ(r.SkalaOsi, 1);
            const std::string z = r.ZnakZadania;
            const std::string l = Tekst(-c - a), p = Tekst(c - a);
            // For a = 2 and c = 5 the three relations give "x=-7orx=3", "x<-7orx>3" and
            // "x>-7andx<3": outside the two points for ">", between them for "<".
            const std::string oczekiwane = z == "="   ? "x=" + l + "orx=" + p
                                           : z == ">" ? "x<" + l + "orx>" + p
                                                      : "x>" + l + "andx<" + p;
            // The final solution is in Rozwiazanie1 at level 1 and in Rozwiazanie2 at levels 2 and
            // 3. FormyRozwiazania joins the accepted orders with "!", and the part before it is
            // the order in which the solution is written.
            const std::string forma = FormyRozwiazania(poziom == 1 ? r.Rozwiazanie1 : r.Rozwiazanie2);
            EXPECT_EQ(forma.substr(0, forma.find('!')), oczekiwane) << r.WyrazenieZadania << z << c;
            if (z == "=") {
                // The text after "or" is the task without its bars. Mid counts from 1, so "|x+2|"
                // gives "+2" and the line reads "  x+2= 5". A bare "|x|" gives an empty middle and
                // "  x= 5".
                EXPECT_EQ(Mid(r.Rozwiazanie1, InStr(r.Rozwiazanie1, "or") + 2),
                          "  x" + Mid(r.WyrazenieZadania, 3, r.WyrazenieZadania.size() - 3) + "= " + Tekst(c));
            }
            if (poziom == 3) {
                // The marker stands at the zero of x + a, the point from which both solutions are
                // c away.
                EXPECT_EQ(r.LiczbaGorna, -a);
            }
        }
}

// Accepted forms and typed answers are brought to one spelling: no spaces, small letters, "or" and
// "and" for the Polish words. Only then are they compared as texts, so "-5<x<5" is refused
// although it means the same as the accepted pair of inequalities.
TEST_F(ZadaniaUjemnych, FormyIOdpowiedzi)
{
    EXPECT_EQ(FormyRozwiazania("x = -5  or  x= 5"), "x=-5orx=5!x=5orx=-5");
    EXPECT_EQ(FormyRozwiazania("x > -5    and    x < 5"), "x>-5andx<5!x<5andx>-5");
    EXPECT_EQ(FormyRozwiazania("x = 0"), "x=0");
    EXPECT_EQ(NormalizujOdpowiedz("  X = -5 LUB X = 5 "), "x=-5orx=5");
    EXPECT_EQ(NormalizujOdpowiedz("x > -4 i x < 4"), "x>-4andx<4");
    EXPECT_TRUE(JednaZForm("x=5orx=-5", "x=-5orx=5!x=5orx=-5"));
    EXPECT_TRUE(JednaZForm("x=0", "x=0"));
    EXPECT_FALSE(JednaZForm("-5<x<5", "x>-5andx<5!x<5andx>-5"));
}

// rozwiazanie holds either a solution or a message, and komunikat tells which. The two flags are
// separate: "> -2" has a message with zeruj false, "< 0" has one with zeruj true.
struct Wlasne {
    const char* nazwa;
    const char* relacja;
    double c;
    const char* rozwiazanie;
    bool komunikat, zeruj;
};

class WlasneRownania : public ::testing::TestWithParam<Wlasne> {};

TEST_P(WlasneRownania, RozwiazanieLubKomunikat)
{
    // This class has no SetUp, so the shared texts are set in the test itself.
    UstawTekstyWspolne();
    const Wlasne& c = GetParam();
    const WlasneRownanie w = RozwiazWlasne(c.relacja, c.c);
    EXPECT_EQ(w.Rozwiazanie1, c.rozwiazanie);
    EXPECT_EQ(w.komunikat, c.komunikat);
    EXPECT_EQ(w.zeruj, c.zeruj);
}

// The Polish messages are split after \xEA and \xBF because the next letters, "d" and "e", are
// hexadecimal digits and would be drawn into the escape.
INSTANTIATE_TEST_SUITE_P(Relacje, WlasneRownania,
                         ::testing::Values(Wlasne{"Rowne", "=", 4, "x = -4  or  x = 4", false, false},
                                           Wlasne{"RowneZero", "=", 0, "x = 0", false, false},
                                           Wlasne{"WiekszeOdZera", ">", 0, "x < 0 or x > 0", false, false},
                                           Wlasne{"MniejszeOdZera", "<", 0,
                                                  "Warto\x9C\xE6 bezwzgl\xEA"
                                                  "dna liczby jest zawsze nieujemna.",
                                                  true, true},
                                           Wlasne{"RowneUjemnej", "=", -2,
                                                  "Warto\x9C\xE6 bezwzgl\xEA"
                                                  "dna liczby jest zawsze nieujemna.",
                                                  true, true},
                                           Wlasne{"WiekszeOdUjemnej", ">", -2,
                                                  "x mo\xBF"
                                                  "e by\xE6 dowoln\xB9 liczb\xB9.",
                                                  true, false},
                                           Wlasne{"BezRelacji", "?", 3, "", false, false}),
                         NazwaWiersza());

// A relation between two numbers, as the letter tasks write it.
bool Spelnia(double l, const std::string& r, double p)
{
    // Equality has a tolerance, since an answer such as v / c may not be exact in binary. A
    // relation other than "=" and "<" is taken as ">".
    return r == "=" ? std::abs(l - p) < 1e-9 : r == "<" ? l < p : l > p;
}

// The first accepted answer "L R k" holds for a value of the letter exactly
// when the task does, and the second is the first read from the right.
TEST_F(ZadaniaUjemnych, ZadaniaLiteroweMajaSwojeRozwiazania)
{
    // An accepted answer has the letter at position 0, the relation at position 1 and the number
    // from position 2 on: "x<-5" is split into "<" and -5.
    const auto Odpowiedz = [](const ZadanieLiterowe& z, double v) {
        const std::string& f = z.FormyRozwiazania2;
        return Spelnia(v, f.substr(1, 1), Wartosc(f.substr(2)));
    };
    std::set<std::string> widziane;
    for (int i = 0; i < 300; ++i) {
        const ZadanieLiterowe d = LosujZadanieDodawania();
        const double znak = d.Litera[0] == '-' ? -1 : 1;
        // Steps of 0.5 are exact in binary, so v hits whole and half limits precisely. The task
        // and its answer are compared at the limit as well as on both sides, which tells "<" from
        // ">" and from "=".
        for (double v = -40; v <= 40; v += 0.5)
            ASSERT_EQ(Spelnia(znak * v + d.Przesuniecie, d.ZnakZadania, d.PrawaStrona), Odpowiedz(d, v))
                << d.WyrazenieZadania << d.ZnakZadania << d.PrawaStrona << " " << d.FormyRozwiazania2;
        const std::string& f = d.FormyRozwiazania2;
        // Read from the right, the number comes first and the relation is turned: "x<5" becomes
        // "5>x".
        EXPECT_EQ(d.FormaOdwrocona, f.substr(2) + OdwrocRelacje(f.substr(1, 1)) + f.substr(0, 1));
        // The drawn task may be shown with its sides exchanged. The relation must then turn with
        // them, so that x+3 < 7 is shown as 7 > x+3.
        EXPECT_TRUE((d.lewy == d.WyrazenieZadania && d.znak == d.ZnakZadania) ||
                    (d.prawy == d.WyrazenieZadania && d.znak == OdwrocRelacje(d.ZnakZadania)));
        widziane.insert(d.Litera.substr(0, 1) == "-" ? "ujemna" : "dodatnia");

        const ZadanieLiterowe m = LosujZadanieMnozenia(":");
        const double c = m.LiczbaGorna, k = Wartosc(m.WyrazenieZadania);
        // Only the ":" in the written expression tells a quotient from a product; the loop then
        // tests v / c or c * v. A negative c turns the relation, as -2x < 6 means x > -3, and an
        // answer that missed this would fail at many values of v.
        const bool iloraz = m.Rozwiazanie2.find(':') != std::string::npos;
        for (double v = -100; v <= 100; v += 0.5)
            ASSERT_EQ(Spelnia(iloraz ? v / c : c * v, m.ZnakZadania, k), Odpowiedz(m, v))
                << m.Rozwiazanie2 << m.ZnakZadania << k << " " << m.FormyRozwiazania2;
        EXPECT_EQ(m.ZadanieWprost.empty(), m.lewy == m.Rozwiazanie2);
        widziane.insert(iloraz ? "iloraz" : "iloczyn");
    }
    EXPECT_EQ(widziane.size(), 4u);
}

}  // namespace
}  // namespace narvoA::ujemne_liczby
