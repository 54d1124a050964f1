/*
 * Checks the text functions of the calculator: finding equality signs, writing and recognising
 * numbers and names, removing stars, and putting the values of variables into a formula. Positions
 * in the texts count from 1, and a search that finds nothing returns 0. Every test runs with the
 * decimal comma, and the substitution tests add a small helper that builds the table of variables.
 */
#include "engine/kalkulator_tekst.h"

#include "engine/liczby.h"

#include <gtest/gtest.h>

namespace narvoA {
namespace {

const std::string kOkolo = "\x86";  // the approximately-equal code 134

class KalkulatorTekst : public ::testing::Test {
protected:
    void SetUp() override { SeparatorDziesietny = ","; }
};

TEST_F(KalkulatorTekst, ZnakRownosciToRownaLubOkolo)
{
    EXPECT_EQ(SzukajZnakuRownosci(1, "a = 5"), 3);
    EXPECT_EQ(SzukajZnakuRownosci(1, "1/3 " + kOkolo + " 0,33"), 5);
    EXPECT_EQ(SzukajZnakuRownosci(1, "b " + kOkolo + " 2 = 3"), 3);
    // Starting at 4 passes over the sign at 3, so the search returns the second one at 7.
    EXPECT_EQ(SzukajZnakuRownosci(4, "b " + kOkolo + " 2 = 3"), 7);
    EXPECT_EQ(SzukajZnakuRownosci(1, "2+3"), 0);
    EXPECT_EQ(LiczbaZnakowRownosci("b = a+1 " + kOkolo + " 6"), 2);
    EXPECT_EQ(LiczbaZnakowRownosci("a+1"), 0);
    EXPECT_EQ(OstatniZnakRownosci("b = a+1 " + kOkolo + " 6"), 9);
    EXPECT_EQ(OstatniZnakRownosci("a+1"), 0);
}

TEST_F(KalkulatorTekst, FormatujLiczbeDwaMiejscaBezZbednychZer)
{
    // Halves round away from zero, so 0.125 gives 0,13 and -0.125 gives -0,13. A value that rounds
    // to nothing loses its sign: -0.004 is "0", not "-0". 1e25 is written out in full without an
    // exponent.
    const struct {
        double x;
        const char* tekst;
    } przypadki[] = {
        {5, "5"},
        {0.333333333333333, "0,33"},
        {2.5, "2,5"},
        {-2.5, "-2,5"},
        {4.999, "5"},
        {0.125, "0,13"},
        {-0.125, "-0,13"},
        {0.004, "0"},
        {-0.004, "0"},
        {0.005, "0,01"},
        {99.996, "100"},
        {1e25, "10000000000000000000000000"},
        {0.49999999999999994, "0,5"},
        {1234567.891, "1234567,89"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatujLiczbe(p.x), p.tekst) << p.x;
    EXPECT_EQ(FormatujLiczbe("0,333333333333333"), "0,33");
}

TEST_F(KalkulatorTekst, JestLiczbaTylkoDlaCalejLiczby)
{
    // Both the dot and the comma are accepted here, although the separator is set to the comma.
    for (const char* t : {"5", "-5", "0,5", "1,5E-07", "1E+20", ".5", "2.5"})
        EXPECT_TRUE(JestLiczba(t)) << t;
    for (const char* t : {"", "A+1", "5A", "1/3", "#", ","})
        EXPECT_FALSE(JestLiczba(t)) << t;
}

TEST_F(KalkulatorTekst, NazwaToLiteraZLiteramiICyframi)
{
    for (const char* t : {"A", "AB", "R1", "SINUS",
                          "\xA3\xD3"
                          "D\xAF"})  // ŁÓDŻ
        EXPECT_TRUE(JestNazwa(t)) << t;
    // Digits may follow a name, as in R1, but a function name followed by digits, such as SIN30,
    // is not a name. SINUS above is one, since it only begins like a function.
    for (const char* t : {"", "2+3", "1/3", "SQR(-1)", "1A", "A B", "A+B", "SIN30", "ARCTG1"})
        EXPECT_FALSE(JestNazwa(t)) << t;
}

TEST_F(KalkulatorTekst, GwiazdkaZostajeTylkoPrzedCyfra)
{
    const struct {
        const char* przed;
        const char* po;
    } przypadki[] = {
        {"2*5", "2*5"}, {"2*(-3)", "2(-3)"}, {"3*", "3"}, {"2**3", "2*3"}, {"*A*B", "AB"}, {"5*pi", "5pi"},
    };
    for (const auto& p : przypadki) {
        // The function edits its argument in place, so it gets a copy. In "2**3" the first star
        // goes because a star follows it, and the second stays before the 3.
        std::string w = p.przed;
        UsunZbedneGwiazdki(w);
        EXPECT_EQ(w, p.po) << p.przed;
    }
}

TEST_F(KalkulatorTekst, WystapienieObokZnakuPonizejA)
{
    // The arguments are the text, the position of the name and its length. One neighbouring sign
    // is enough at the edge of the text, while a letter on either side makes the name part of a
    // longer segment.
    EXPECT_TRUE(WystapienieSieLiczy("2+A", 3, 1));
    EXPECT_TRUE(WystapienieSieLiczy("A+2", 1, 1));
    EXPECT_TRUE(WystapienieSieLiczy("A^2", 1, 1));
    EXPECT_TRUE(
        WystapienieSieLiczy("A\x95"
                            "B",
                            1, 1));
    EXPECT_FALSE(WystapienieSieLiczy("AB", 1, 1));  // the segment AB
    EXPECT_FALSE(WystapienieSieLiczy("BA", 2, 1));
    EXPECT_FALSE(WystapienieSieLiczy("BAC", 2, 1));
}

TEST_F(KalkulatorTekst, StalaEWracaDoMalychLiter)
{
    // A capital E is left alone when it belongs to a name, as in BE, or to an exponent with
    // digits, as in 2E5; otherwise it is the constant e. The middle number is where the work
    // starts: from 3, the defined name in "E=E+1" is untouched.
    const struct {
        const char* przed;
        int od;
        const char* po;
    } przypadki[] = {
        {"E", 1, "e"},         {"LN(E)", 1, "LN(e)"},     {"2E", 1, "2e"},           {"E^2", 1, "e^2"},
        {"(-3)E", 1, "(-3)e"}, {"1E+25+1", 1, "1E+25+1"}, {"1,5E-07", 1, "1,5E-07"}, {"2E5", 1, "2E5"},
        {"BE+1", 1, "BE+1"},   {"EB", 1, "EB"},           {"E=E+1", 3, "E=e+1"},
    };
    for (const auto& p : przypadki) {
        std::string w = p.przed;
        StalaEWMalych(w, p.od);
        EXPECT_EQ(w, p.po) << p.przed;
    }
}

class Podstawianie : public KalkulatorTekst {
protected:
    // Copies the entries into the fixed-size table in the order given and passes their count, so
    // unused places are not taken for variables.
    std::string Podstaw(std::string w, std::initializer_list<ZmiennaKalkulatora> wpisy, int s = 0,
                        bool narzedzie = false)
    {
        ZmienneKalkulatoraTablica tablica{};
        int n = 0;
        for (const auto& z : wpisy)
            tablica[static_cast<size_t>(n++)] = z;
        PodstawZmienne(w, s, tablica, n, narzedzie);
        return w;
    }
};

TEST_F(Podstawianie, WartosciZGwiazdkamiGdzieTrzeba)
{
    // Letters side by side are a product, so a star is put between the values. It is dropped again
    // before a bracket: 2A with A = -3 gives "2(-3)".
    const ZmiennaKalkulatora a2{2, "A"}, b3{3, "B"};
    EXPECT_EQ(Podstaw("AB", {a2, b3}), "2*3");
    EXPECT_EQ(Podstaw("BA", {a2, b3}), "3*2");
    EXPECT_EQ(Podstaw("A+B", {a2, b3}), "2+3");
    EXPECT_EQ(Podstaw("2A", {{5, "A"}}), "2*5");
    EXPECT_EQ(Podstaw("2A", {{-3, "A"}}), "2(-3)");
    EXPECT_EQ(Podstaw("Api", {{5, "A"}}), "5pi");  // the star before pi goes; the engine multiplies
    EXPECT_EQ(Podstaw("2pi", {{3.5, "pi"}}), "2*3,5");
}

TEST_F(Podstawianie, NazwaDefinicjiZostaje)
{
    // The 2 is the position of the equals sign; the name before it is being defined and must stay.
    EXPECT_EQ(Podstaw("A=A+1", {{5, "A"}}, 2), "A=5+1");
}

TEST_F(Podstawianie, DluzszaNazwaPierwsza)
{
    // If A were replaced first, AB would fall apart into 3 and a loose B.
    EXPECT_EQ(Podstaw("AB+A", {{2, "AB"}, {3, "A"}}), "2+3");
}

TEST_F(Podstawianie, ZNarzedziemOdcinekNieJestPunktem)
{
    // With the last flag set, a known A inside AB is not replaced, and neither is an A standing
    // alone without a sign beside it; pi is still replaced directly after a digit.
    EXPECT_EQ(Podstaw("AB+2", {{3, "A"}}, 0, true), "AB+2");
    EXPECT_EQ(Podstaw("A+2", {{3, "A"}}, 0, true), "3+2");
    EXPECT_EQ(Podstaw("A", {{3, "A"}}, 0, true), "A");
    EXPECT_EQ(Podstaw("2pi", {{3.5, "pi"}}, 0, true), "2*3,5");
}

TEST_F(Podstawianie, WartoscZawierajacaNazweNieZapetla)
{
    // The value is inserted as "1E+25", which contains the name E itself. Searching the inserted
    // text again would replace that E without end.
    EXPECT_EQ(Podstaw("E+1", {{1e25, "E"}}), "1E+25+1");
}

}  // namespace
}  // namespace narvoA
