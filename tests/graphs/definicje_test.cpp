// The definitions of the panel's lines as the translator substitutes them:
// functions, sentences, composition, sets and curve parameters.
#include <gtest/gtest.h>

#include "engine/okno_wzoru.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/znaki.h"
#include "engine/zmienne.h"
#include "graphs/definicje.h"

namespace narvoA {
namespace {

// Checks on plain strings, with no window, how the three definition lines are put into a formula.
// The substituting functions rewrite the formula in place and may rewrite the lines too, so the
// tests compare both. KontekstDefinicji carries the lines, the number of the active line and the
// text of the y= box; PrzelozZDefinicjami first decides from the lines whether to substitute, and
// can reuse a remembered result. Expected texts are exact, so brackets, spaces and letter case
// count as part of the result.
const std::string kZl(1, static_cast<char>(Znak::Zlozenie));

struct PrzypadekDefinicji {
    // Also becomes the name of the generated test, so it must be unique and hold just letters,
    // digits and underscores.
    const char* nazwa;
    LinieDefinicji linie;
    std::string wpis;  // the y= box, as the translator hands it over
    // Set when the lines hold sentences with a verdict: a true one is replaced by (1=1), a false
    // one by (1<>1).
    bool prawdy;
    int nrLinii;
    std::string wzor;
};

class Definicje : public ::testing::TestWithParam<PrzypadekDefinicji> {};

// The formula and the box text start equal, but the formula alone is compared. The context gets
// its own copy of the lines, so a rewrite there does not reach the table row.
TEST_P(Definicje, PodstawiaNazwy)
{
    const PrzypadekDefinicji& p = GetParam();
    KontekstDefinicji k;
    k.linie = p.linie;
    k.prawdy = p.prawdy;
    k.nrLinii = p.nrLinii;
    k.tekstPolaY = p.wpis;
    std::string w = p.wpis;
    PodstawDefinicje(w, k);
    EXPECT_EQ(w, p.wzor);
}

// A body goes in within brackets, and names inside it are replaced in turn: g(x) becomes (f(x)*2),
// then ((x+1)*2). A composition puts the inner body in place of x in the outer one, so x^2 with
// x+1 gives (x+1)^2 without outer brackets. Letters inside sin, pi, tg, tan and dla stay, even
// when p, t, s or a is defined. The space after the equals sign is kept, hence ( 2)*x.
INSTANTIATE_TEST_SUITE_P(
    Tablica, Definicje,
    ::testing::Values(
        PrzypadekDefinicji{"funkcja", {"f(x)=x^2", "", ""}, "f(x)", false, 0, "(x^2)"},
        PrzypadekDefinicji{
            "zdania", {"p=2+2=4 (prawda)", "q=2+2=5 (fa\xB3sz)", ""}, "pandq", true, 0, "(1=1)and(1<>1)"},
        PrzypadekDefinicji{"jedna_definicja_w_drugiej", {"f(x)=x+1", "g(x)=f(x)*2", ""}, "g(x)", false, 1, "((x+1)*2)"},
        PrzypadekDefinicji{"zlozenie_nazw", {"f=x^2", "g=x+1", ""}, "f" + kZl + "g", false, 0, "(x+1)^2"},
        PrzypadekDefinicji{
            "zlozenie_wywolan", {"f(x)=x^2-1", "g(x)=2x", ""}, "f(x)" + kZl + "g(x)", false, 0, "(2x)^2-1"},
        PrzypadekDefinicji{
            "zlozenie_liter_funkcji", {"f(x)=x^2-1", "g(x)=2x", ""}, "f" + kZl + "g", false, 0, "(2x)^2-1"},
        PrzypadekDefinicji{"nazwa_x_zostaje", {"x=5", "", ""}, "x+1", false, 0, "x+1"},
        PrzypadekDefinicji{
            "slowa_kluczowe_nietkniete", {"p=2", "t=3", "s=4"}, "sin(x)+pi+tg(x)", false, 0, "sin(x)+pi+tg(x)"},
        PrzypadekDefinicji{
            "domyslne_nie_psuja_tan_i_dla", {"a = 1", "b = 0", "c = 0"}, "tan(x)dlax>0", false, 0, "tan(x)dlax>0"},
        PrzypadekDefinicji{"parametr_a", {"a = 2", "b = 0", "c = 0"}, "a*x", false, 0, "( 2)*x"},
        PrzypadekDefinicji{"parametr_wielka_litera", {"a = 2", "b = 0", "c = 0"}, "A*x", false, 0, "( 2)*x"},
        PrzypadekDefinicji{
            "bez_nazw_male_litery_bez_dwukropka", {"a = 2", "b = 0", "c = 0"}, "SIN(X)+1:", false, 0, "sin(x)+1"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// The names are searched for in small letters and the keywords in capitals
// are kept from them; a formula without a name skips the capitals, which is
// sound only while a capital goes back to the small letter it came from and
// is never a small letter itself.
TEST(DefinicjeLitery, WielkaWracaDoMalej)
{
    // The counter is an int, because an unsigned char could not reach 256 and the loop would not
    // end.
    for (int c = 0; c < 256; ++c) {
        const auto z = static_cast<unsigned char>(c);
        const unsigned char wielka = WielkaLitera(z);
        EXPECT_EQ(MalaLitera(wielka), MalaLitera(z)) << c;
        // Digits, signs and letters that are already capitals map to themselves, so the second
        // check would be wrong for them.
        if (wielka != z) {
            EXPECT_NE(MalaLitera(wielka), wielka) << c;
        }
    }
}

TEST(DefinicjeZlozenia, LiniaPokazujeRozwiniecie)
{
    KontekstDefinicji k;
    k.linie = {"f(x)=x^2-1", "g(x)=2x", ""};
    // Counted from 0, this is the line that receives the expansion. Calls with an argument are
    // shown as f(g(x)), bare names as f(g).
    k.nrLinii = 2;
    k.tekstPolaY = "f(x)" + kZl + "g(x)";
    std::string w = k.tekstPolaY;
    PodstawDefinicje(w, k);
    EXPECT_EQ(k.linie[2], "f(x)" + kZl + "g(x) = f(g(x)) = (2x)^2-1");

    k.linie = {"f=x^2", "g=x+1", ""};
    k.tekstPolaY = "f" + kZl + "g";
    w = k.tekstPolaY;
    PodstawDefinicje(w, k);
    EXPECT_EQ(k.linie[2], "f" + kZl + "g = f(g) = (x+1)^2");
}

// A definition that names itself cannot be resolved fully. The call must return, with the name
// still in the text.
TEST(DefinicjeZlozenia, SamoOdwolanieKonczySie)
{
    KontekstDefinicji k;
    k.linie = {"f(x)=f(x)+1", "", ""};
    k.tekstPolaY = "f(x)";
    std::string w = "f(x)";
    PodstawDefinicje(w, k);
    EXPECT_NE(w.find("f(x)"), std::string::npos);
}

// The passes after the domain analysis: which lines call for the
// substitution at all.
TEST(DefinicjePrzeklad, LinieDecydujaOPodstawieniu)
{
    // A set in one line holds back the function in another, and a line without an equals sign
    // defines nothing. Sentences with verdicts are substituted even when one contains braces, and
    // are recognised here without the test setting prawdy.
    struct {
        const char* nazwa;
        LinieDefinicji linie;
        std::string wpis, wzor;
    } przypadki[] = {
        {"definicja", {"f(x)=x^2", "", ""}, "f(x)+1", "(x^2)+1"},
        {"zbior_wstrzymuje", {"f(x)=x^2", "A={x: x>1}", ""}, "f(x)+1", "f(x)+1"},
        {"bez_rownego", {"f(x)", "", ""}, "f(x)+1", "f(x)+1"},
        {"prawdy_mimo_zbioru", {"p=2+2=4 (prawda)", "q={x} (fa\xB3sz)", ""}, "pandq", "(1=1)and(1<>1)"},
    };
    for (const auto& p : przypadki) {
        KontekstDefinicji k;
        k.linie = p.linie;
        k.tekstPolaY = p.wpis;
        std::string w = p.wpis;
        PrzelozZDefinicjami(w, k);
        EXPECT_EQ(w, p.wzor) << p.nazwa;
    }
}

// The memory gives what the passes give, for every change of the formula or
// of its context, also where the passes rewrote a line.
TEST(DefinicjePrzeklad, PamiecJakPrzeliczenie)
{
    KontekstDefinicji zlozenie;
    zlozenie.linie = {"f(x)=x^2-1", "g(x)=2x", ""};
    zlozenie.nrLinii = 2;
    zlozenie.tekstPolaY = "f(x)" + kZl + "g(x)";
    // Copies the base context and changes one field, so that a stale result can be traced to the
    // field that was not compared.
    auto zmieniony = [&](auto zmiana) {
        KontekstDefinicji k = zlozenie;
        zmiana(k);
        return k;
    };
    const struct {
        const char* nazwa;
        std::string wzor;
        KontekstDefinicji k;
    } kroki[] = {
        {"pierwszy", zlozenie.tekstPolaY, zlozenie},
        {"ten_sam", zlozenie.tekstPolaY, zlozenie},
        {"inny_wzor", "f(x)+g(x)", zlozenie},
        {"inna_linia", "f(x)+g(x)", zmieniony([](KontekstDefinicji& k) { k.linie[0] = "f(x)=x+5"; })},
        {"inny_nr_linii", zlozenie.tekstPolaY, zmieniony([](KontekstDefinicji& k) { k.nrLinii = 1; })},
        {"inne_pole_y", zlozenie.tekstPolaY, zmieniony([](KontekstDefinicji& k) { k.tekstPolaY = "g(x)"; })},
        {"pole_y_ukryte", "f(x)+1", zmieniony([](KontekstDefinicji& k) { k.poleY = false; })},
        {"inna_nazwa_x", "f(t)+1", zmieniony([](KontekstDefinicji& k) { k.x = "t"; })},
        {"znow_pierwszy", zlozenie.tekstPolaY, zlozenie},
    };
    // Starts empty and is carried from step to step, so the order of the steps matters: the second
    // repeats the first and may reuse it, the following ones must not get the earlier answer, and
    // the last returns to the first input.
    std::optional<PrzekladDefinicji> pamiec;
    for (const auto& krok : kroki) {
        // Two separate copies, because both calls may rewrite the lines. Comparing the whole
        // contexts catches a reused formula whose rewritten line was not restored with it.
        KontekstDefinicji oczekiwany = krok.k, zPamieci = krok.k;
        std::string w = krok.wzor, zPamieciW = krok.wzor;
        PrzelozZDefinicjami(w, oczekiwany);
        PrzelozZDefinicjami(zPamieciW, zPamieci, pamiec);
        EXPECT_EQ(zPamieciW, w) << krok.nazwa;
        EXPECT_EQ(zPamieci, oczekiwany) << krok.nazwa;
    }
}

TEST(DefinicjeZbiorow, LacinskieNazwyWielkimiLiterami)
{
    LinieDefinicji l = {"a={x:x>1}", "C=z", "B=(-1;2)"};
    std::string w = "A";
    PodstawZbiory(w, l, false);
    EXPECT_EQ(w, "(x>1)");
    EXPECT_EQ(l[0], "A={x:x>1}");
    w = "C";
    PodstawZbiory(w, l, false);
    EXPECT_EQ(w, "((x=[x]))");
    w = "B=A";
    PodstawZbiory(w, l, false);
    EXPECT_EQ(w, "((-1;2))");
    // R defined as itself does not loop but becomes x=x, which holds for each real x. The last
    // line has no name before its equals sign.
    LinieDefinicji r = {"R=R", "N=N", "=5"};
    w = "R";
    PodstawZbiory(w, r, false);
    EXPECT_EQ(w, "((x=x))");
}

TEST(DefinicjeZbiorow, GotyckieJakWpisane)
{
    // In this mode the interval is copied as typed, only bracketed. B has an empty body, so its
    // name stays in the formula.
    LinieDefinicji l = {"A=<-2;1)", "B=", "=C"};
    std::string w = "A" + std::string(1, static_cast<char>(Znak::Iloczyn)) + "B";
    PodstawZbiory(w, l, true);
    EXPECT_EQ(w, "(<-2;1))" + std::string(1, static_cast<char>(Znak::Iloczyn)) + "B");
}

TEST(DefinicjeZbiorow, ZbiorPrzezSiebieKonczySie)
{
    LinieDefinicji l = {"A=A+B", "", ""};
    std::string w = "A";
    PodstawZbiory(w, l, true);
    // The exact text is left open; the bound shows that the self-reference stops growing after a
    // limited number of substitutions.
    EXPECT_LT(w.size(), 200u);
}

TEST(DefinicjeZbiorow, IloczynRysujeCzescWspolna)
{
    LinieDefinicji l = {"A={x:x>-1}", "B=(-3;1)", ""};
    const std::string iloczyn(1, static_cast<char>(Znak::Iloczyn));
    std::string w = "A" + iloczyn + "B";
    PodstawZbiory(w, l, false);
    // Set mode, as the formula interface of the window gives it.
    OknoWzoruProste zbiory;
    zbiory.Zbiory = true;
    // The engine is handed the address of a local object, so it must be detached before the test
    // ends or the pointer would dangle.
    UstawOknoWzoru(&zbiory);
    auto wartosc = [&](double x) {
        // Clearing the flag makes the engine take the formula anew, and the copy leaves w
        // unchanged for the next x. The answer is left in WynikTekst.
        WzorGotowy = false;
        std::string kopia = w;
        WartoscFunkcji(kopia, x);
        return WynikTekst;
    };
    // 0 lies in both sets, -2 only in the interval (-3;1), and 1.5 only in x>-1.
    EXPECT_EQ(wartosc(0), "1");
    EXPECT_EQ(wartosc(-2), "0");
    EXPECT_EQ(wartosc(1.5), "0");
    UstawOknoWzoru(nullptr);
}

TEST(ParametryKrzywej, PodstawiaICapujeLinie0)
{
    LinieDefinicji l = {"a=25", "b = 3 [1;2]", "c"};
    std::string w = "a*cos t+b";
    PodstawParametry(w, l, true, "x");
    EXPECT_EQ(w, "(20)*COS t+(3)");
    EXPECT_EQ(l[0], "a=20");
    // With false, 25 is kept. The a in tan is not taken for the parameter, and the function name
    // comes out in capitals.
    LinieDefinicji biegun = {"a=25", "", ""};
    std::string r = "a+tan(t)";
    PodstawParametry(r, biegun, false, "x");
    EXPECT_EQ(r, "(25)+TAN(t)");
    // A typed decimal above 20 is capped with either decimal sign.
    for (const char* linia : {"a=20,5", "a=20.5"}) {
        LinieDefinicji d = {linia, "", ""};
        std::string x = "a*cos t";
        PodstawParametry(x, d, true, "x");
        EXPECT_EQ(d[0], "a=20") << linia;
    }
}

TEST(ParametryKrzywej, WartoscLiniiBezJednostkiIOpisu)
{
    const std::string pi(1, static_cast<char>(Znak::Pi));
    const struct {
        const char* nazwa;
        std::string linia, wartosc;
    } przypadki[] = {
        {"jednostka w nawiasie kwadratowym", "v = 12   [m/s]", "12"},
        {"opis w klamrze", "alfa=PI/3 {kat}", "pi/3"},
        {"nawias kwadratowy przed klamra", "a=2{b}[c]", "2{b}"},
        {"znak pi jako slowo", "k=" + pi + "/4", "PI/4"},
        {"tylko pierwszy znak rownosci", "a=b=3", "b=3"},
        {"bez znaku rownosci", "v 12", ""},
        {"rownosc na poczatku", "=12", ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(WartoscParametru(p.linia), p.wartosc) << p.nazwa;
}

}  // namespace
}  // namespace narvoA

namespace narvoA {
namespace {

TEST(LinieDefinicji, NormowanaMalymiBezOdstepow)
{
    EXPECT_EQ(NormujLinie(" F(X) = X ^ 2 "), "f(x)=x^2");
}

TEST(WektoryLinii, WlasneIKombinacje)
{
    // 2*[1;3]+[2;-1] = [4;5], with u and v taken from the other lines.
    const LinieDefinicji l = {"u=[1;3]", "v=[2;-1]", "w=2u+v"};
    const WektorLinii w = PoliczWektor(l, 2, "y");
    ASSERT_TRUE(w.poprawny);
    EXPECT_DOUBLE_EQ(w.X, 4);
    EXPECT_DOUBLE_EQ(w.Y, 5);
    const WektorLinii u = PoliczWektor({"u=2[1;3]+[0;1]", "", ""}, 0, "y");
    EXPECT_DOUBLE_EQ(u.X, 2);
    EXPECT_DOUBLE_EQ(u.Y, 7);
    // The unclosed bracket makes the result invalid, and zlaLinia gives the index of the line at
    // fault.
    const WektorLinii zly = PoliczWektor({"u=[1;3", "", "y=x"}, 0, "y");
    EXPECT_FALSE(zly.poprawny);
    EXPECT_EQ(zly.zlaLinia, 0);
}

}  // namespace
}  // namespace narvoA
