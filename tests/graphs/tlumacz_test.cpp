// The translator's text passes and the key maps of the formula boxes.
#include <gtest/gtest.h>

#include "engine/tekst.h"
#include "engine/znaki.h"
#include "graphs/klawisze_wzoru.h"
#include "graphs/tlumacz.h"

namespace narvoA {
namespace {

std::string Z(unsigned char c)
{
    return std::string(1, static_cast<char>(c));
}
// The one-byte code of y as a variable, which keeps it apart from the letter y.
const std::string kY = Z(Znak::ZmiennaY);

TEST(Tlumacz, PrzebiegiWyswietlaniaZamieniajaZnakiNaSlowa)
{
    std::string w = "x" + Z(Znak::MniejszeRowne) + "2" + Z(Znak::Implikacja) + "x" + Z(Znak::Rozne) + Z(Znak::Pi);
    PrzebiegWyswietlania1(w);
    EXPECT_EQ(w, "x<=2 tox<>pi");
    // The word imp becomes "to" without a space, while the sign gets one in front. The two signs
    // ending in 2 pass through the first pass unchanged, and the second pass spells them out.
    std::string v = "ximp" + Z(Znak::WiekszeRowne2) + Z(Znak::MniejszeRowne2) + Z(Znak::Implikacja);
    PrzebiegWyswietlania1(v);
    EXPECT_EQ(v, "xto" + Z(Znak::WiekszeRowne2) + Z(Znak::MniejszeRowne2) + " to");
    PrzebiegWyswietlania2(v);
    EXPECT_EQ(v, "xto>=<= to");
}

TEST(Tlumacz, OdstepyIPodwojnyPrzedrostek)
{
    // Besides dropping the spaces, the pass turns the separate word i into "and" and reduces a
    // repeated "y=" to one.
    std::string w = "y=y=x > 1 i x < 3";
    UsunOdstepy(w, "y");
    EXPECT_EQ(w, "y=x>1andx<3");
    std::string t = "y=y=y=x";
    UsunOdstepy(t, "y");
    EXPECT_EQ(t, "y=x");
}

// Braces make a set, and any of the words dla, gdy and for makes a formula in pieces. The inputs
// have no spaces, as after UsunOdstepy.
TEST(Tlumacz, KsztaltyWzoru)
{
    EXPECT_EQ(RozpoznajKsztalt("{x:x>1}"), KsztaltWzoru::Zbior);
    EXPECT_EQ(RozpoznajKsztalt("y=xdlax<0"), KsztaltWzoru::Czesci);
    EXPECT_EQ(RozpoznajKsztalt("xgdyx>0"), KsztaltWzoru::Czesci);
    EXPECT_EQ(RozpoznajKsztalt("y=xforx>0"), KsztaltWzoru::Czesci);
    EXPECT_EQ(RozpoznajKsztalt("sin(x)"), KsztaltWzoru::Zwykly);
}

// The condition is what follows the colon, or the whole content when there is no colon. In the
// (x,y) form the y turns into its code, and empty braces give an empty condition.
TEST(Tlumacz, WarunekZbioruZKodemY)
{
    EXPECT_EQ(WarunekZbioru("{x:x>1}", "y"), "x>1");
    EXPECT_EQ(WarunekZbioru("{(x,y):y>x^2}", "y"), kY + ">x^2");
    EXPECT_EQ(WarunekZbioru("{x>1}", "y"), "x>1");
    EXPECT_EQ(WarunekZbioru("{}", "y"), "");
}

TEST(Tlumacz, RelacjaWPoluYDostajeKodY)
{
    std::string w = "y>x^2";
    ZmiennaYNaKod(w, "y");
    EXPECT_EQ(w, kY + ">x^2");
}

TEST(Tlumacz, CzesciStajaSieSumaIloczynow)
{
    struct Przypadek {
        const char* wejscie;
        const char* wynik;
    } przypadki[] = {
        {"y=x^2dlax<0luby=xdlax>=0", "(x^2)*(x<0)+(x)*(x>=0)"},
        {"y=1dlax<1luby=2dlax>=1luby=3dlax>5", "(1)*(x<1)+(2)*(x>=1)+(3)*(x>5)"},
        {"y=xdlax>0", "(x)*(x>0)"},
    };
    for (const auto& p : przypadki) {
        std::string w = p.wejscie;
        ZlozCzesci(w, "y");
        EXPECT_EQ(w, p.wynik) << p.wejscie;
    }
    // The words for and gdy both become dla, the word that the inputs of ZlozCzesci above are
    // written with.
    std::string u = "y=xforx<0luby=1gdyx>=0";
    UjednolicDla(u);
    EXPECT_EQ(u, "y=xdlax<0luby=1dlax>=0");
}

// The word if is dropped and then becomes "to". Both no and false turn into nie, true turns into
// tak, and capital forms are accepted. A dropped opening word leaves the space after it, hence the
// leading space in the last result.
TEST(Tlumacz, SlowaLogiczne)
{
    std::string w = "ifx>0thenx<2";
    SlowaLogiczne(w);
    EXPECT_EQ(w, "x>0tox<2");
    std::string v = "no(x>1) or true(x<2) AND false(x=0)";
    SlowaLogiczne(v);
    EXPECT_EQ(v, "nie(x>1) or tak(x<2) and nie(x=0)");
    std::string u =
        "Je\xBF"
        "eli x>0 TO x<1";
    SlowaLogiczne(u);
    EXPECT_EQ(u, " x>0 to x<1");
}

TEST(Tlumacz, NormujSlowaKluczowe)
{
    std::string w = "sin(x)lubnie(x>1)";
    NormujSlowaKluczowe(w, "x");
    EXPECT_EQ(w, "SIN(x)LUBNIE(x>1)");
    std::string v = "x^2";
    NormujSlowaKluczowe(v, "x");
    EXPECT_EQ(v, "x^2");
    // The variable t is capitalised along with the function name. In "fort" the letters "or" are
    // matched as a keyword, so only the f stays small. A formula with the composition sign is left
    // as it is.
    std::string t = "t*sqr(t)fort>0";
    NormujSlowaKluczowe(t, "t");
    EXPECT_EQ(t, "T*SQR(T)fORT>0");
    std::string z = "f" + Z(Znak::Zlozenie) + "g(t)";
    NormujSlowaKluczowe(z, "t");
    EXPECT_EQ(z, "f" + Z(Znak::Zlozenie) + "g(t)");
}

// The in-place capitals find the words Replace finds: overlaps, a word met
// again right after itself, Polish letters, an empty word.
TEST(Tlumacz, SlowoWielkimiJakReplace)
{
    const struct {
        const char* nazwa;
        std::string wzor, slowo;
    } przypadki[] = {
        {"nakladanie", "aaaaa", "aa"},
        {"slowo_po_slowie", "sinsin(x)sin", "sin"},
        {"polskie_litery",
         "je\xBF"
         "eli x>0 to je\xBF"
         "eli",
         "je\xBF"
         "eli"},
        {"brak_slowa", "x^2", "log"},
        {"puste_slowo", "x", ""},
    };
    for (const auto& p : przypadki) {
        std::string w = p.wzor;
        SlowoWielkimi(w, p.slowo);
        // The expected text is computed by Replace rather than written out, so the two functions
        // are held to the same result, the empty word included.
        EXPECT_EQ(w, Replace(p.wzor, p.slowo, WielkieLitery(p.slowo))) << p.nazwa;
    }
}

TEST(KlawiszeWzoru, PoleY)
{
    struct Przypadek {
        int klawisz;
        bool gothic;
        int wynik;
    } przypadki[] = {
        {'#', true, Znak::MniejszeRowne},
        {'$', false, Znak::WiekszeRowne},
        {'\'', true, Znak::Pi},
        {'\'', false, '\''},
        {'&', true, Znak::Rozne},
        {'!', false, '!'},
        {'*', false, Znak::Kropka},
        {'\\', false, Znak::Negacja},
        {'@', false, Znak::Zlozenie},
        {'`', false, Znak::Rownowaznosc},
        {'X', false, 'x'},
        {'7', true, '7'},
    };
    for (const auto& p : przypadki) {
        // The key is changed through a reference, so a copy is passed and the row stays intact for
        // the failure text.
        int k = p.klawisz;
        KlawiszPolaY(k, p.gothic);
        EXPECT_EQ(k, p.wynik) << p.klawisz;
    }
}

// Letters are changed to set names, not just capitalised: x gives X, but c gives Z. A digit passes
// through.
TEST(KlawiszeWzoru, PoleWPiszeZbioryWielkimi)
{
    int x = 'x', c = 'c', cyfra = '5';
    KlawiszPolaW(x);
    KlawiszPolaW(c);
    KlawiszPolaW(cyfra);
    EXPECT_EQ(x, 'X');
    EXPECT_EQ(c, 'Z');
    EXPECT_EQ(cyfra, '5');
}

TEST(KlawiszeWzoru, PodwojneZnakiZbiorow)
{
    const std::string i = Z(Znak::Iloczyn), lub = Z(Znak::Suma), klamra = Z(196);
    struct Przypadek {
        std::string wejscie, wynik;
    } przypadki[] = {
        {"A" + i + i + "B", "A" + i + "B"},
        {"A" + i + lub + "B", "A" + i + "B"},
        {"A" + lub + lub + "B" + i + "C", "AB" + i + "C"},
        {"A" + klamra, "A" + klamra},
        {"A" + i + "B", "A" + i + "B"},
    };
    for (auto p : przypadki) {
        UsunPodwojneZnakiZbiorow(p.wejscie);
        EXPECT_EQ(p.wejscie, p.wynik);
    }
}

TEST(KrojGotycki, ZnakiZajmujaMiejsceDwochLiter)
{
    // A two-character sign becomes one character and a space, so the text keeps its length. After
    // "2pi" the original space follows the added one, which gives two.
    EXPECT_EQ(ZnakiKrojuGotyckiego("x>=2pi or x<=-1 and x<>0"), "x\x8E 2\x87  or x\x8A -1 and x\x80 0");
    EXPECT_EQ(ZnakiKrojuGotyckiego("sin(x)"), "sin(x)");
}

}  // namespace
}  // namespace narvoA
