// The solids window's calculator: lines typed into its boxes, computed by
// the button or Enter, in degrees or radians.
#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "engine/zmienne.h"
#include "okno_bryl.h"
#include "platform/napisy.h"

namespace narvoA {
namespace {

// Stands where = would when the printed value is not exact at its two decimals: 1/7 shows 0,14
// after this byte, while sin30 shows = 0,5.
const std::string kOkolo = "\x86";

// CzcionkaWzorow is a global, so the fixture borrows it: SetUp saves the value and sets Gothic,
// and TearDown puts the saved value back so that tests run later in the same process do not
// inherit it.
class KalkulatorBrylTest : public BrylyTest {
protected:
    void SetUp() override
    {
        // The base comes first here and last in TearDown, so the font is swapped and restored
        // while the base's set-up is in force.
        BrylyTest::SetUp();
        czcionka_ = CzcionkaWzorow;
        CzcionkaWzorow = "Gothic";
    }
    void TearDown() override
    {
        CzcionkaWzorow = czcionka_;
        BrylyTest::TearDown();
    }
    // The lines typed from the top, every other line emptied, and the
    // button pressed, which takes the focus from the line last typed.
    void Oblicz(const std::vector<const char*>& linie)
    {
        // Writing every box, not just those given, keeps lines of an earlier call on the same
        // window from feeding their names into this one. Lines beyond the number of boxes would be
        // dropped silently.
        for (size_t i = 0; i < okno->info_tekst2.size(); ++i)
            UstawNapis(okno->info_tekst2[i], i < linie.size() ? linie[i] : "");
        // The button's handler is called directly, not clicked, so the lost-focus handler has to
        // be called by hand, and before it, as a real click would order them.
        okno->info_tekst2_LostFocus();
        okno->Oblicz_Click();
    }
    std::string Linia(int i) const { return Napis(okno->info_tekst2[i]); }

private:
    std::string czcionka_;
};

struct Przypadek {
    const char* nazwa;
    std::vector<const char*> linie;
    std::vector<std::string> wynik;
};

TEST_F(KalkulatorBrylTest, LinieJakPiszeCzesc)
{
    // The volume row traces as h = 2+3 = 5 and v = pi*4*5 = 62,83. In the row with e, f is
    // 1.000001, which prints as 1 and so gets the byte for an inexact value. In the last row #
    // stands for the value, and b=2+3 without spaces shows that the second line was not reached.
    const Przypadek przypadki[] = {
        {"names and a digit before a name", {"a=2", "b=a+3", "c=2a"}, {"a = 2", "b = a+3 = 5", "c = 2a = 4"}},
        {"the solid's volume",
         {"r=2", "h=r+3", "v=pi*r^2*h"},
         {"r = 2", "h = r+3 = 5", "v = \x87*r^2*h " + kOkolo + " 62,83"}},
        {"a value without a name is rounded after the sign", {"1/7"}, {"1/7 " + kOkolo + " 0,14"}},
        {"degrees without brackets, pi going in with its 15 digits",
         {"x=sin30", "y=cos60"},
         {"x = sin30 = 0,5", "y = cos60 " + kOkolo + " 0,5"}},
        {"degrees in brackets", {"x=sin(30)"}, {"x = sin(30) = 0,5"}},
        {"a digit before a function multiplies", {"2sin30"}, {"2sin30 = 1"}},
        {"an exponent value is read back", {"e=0.000001", "f=e+1"}, {"e = 0.000001", "f = e+1 " + kOkolo + " 1"}},
        {"undefined stops the press", {"a=sqr(-1)", "b=2+3"}, {"a = sqr(-1) = #", "b=2+3"}},
    };
    for (const Przypadek& p : przypadki) {
        Oblicz(p.linie);
        for (size_t k = 0; k < p.wynik.size(); ++k)
            EXPECT_EQ(Linia(static_cast<int>(k)), p.wynik[k]) << p.nazwa << ", line " << k;
        // The second press starts from lines that already carry results, such as b = a+3 = 5. They
        // must come out unchanged, so an old result may not be read as part of the formula.
        okno->Oblicz_Click();
        for (size_t k = 0; k < p.wynik.size(); ++k)
            EXPECT_EQ(Linia(static_cast<int>(k)), p.wynik[k]) << p.nazwa << ", line " << k << " after a second press";
    }
}

TEST_F(KalkulatorBrylTest, NazwaZawierajacaWczesniejszaJestWzorem)
{
    // The second name contains a, which is already defined, so ab=3 does not define ab: the line
    // keeps ab and loses the 3.
    Oblicz({"a=2", "ab=3"});
    EXPECT_EQ(Linia(1).substr(0, 3), "ab ");
    EXPECT_EQ(Linia(1).find('3'), std::string::npos) << "cut to its name, no definition of ab";
}

TEST_F(KalkulatorBrylTest, PelnaWartoscWKopiiLinii)
{
    Oblicz({"1/3"});
    EXPECT_EQ(Linia(0), "1/3 " + kOkolo + " 0,33");
    // The box shows two decimals, while the copy at the same index keeps 15 digits and a plain =
    // sign.
    EXPECT_EQ(okno->LinieKalkulatora[0], "1/3 = 0,333333333333333");
}

TEST_F(KalkulatorBrylTest, KatyWRadianachPoKliknieciuTakzePoAngielsku)
{
    // Each pass starts and ends in degrees: the caption is set by hand to suit Jezyk, one click
    // goes to radians and the last click goes back.
    for (int jezyk : {1, 2}) {
        Jezyk = jezyk;
        UstawNapis(okno->katyw, jezyk == 1 ? "K\xB9ty w stopniach" : "Angles in degrees");
        EXPECT_TRUE(okno->KatyWStopniach());
        okno->katyw_Click();
        EXPECT_EQ(Napis(okno->katyw), jezyk == 1 ? "K\xB9ty w radianach" : "Angles in radians");
        Oblicz({"x=sin30"});
        EXPECT_EQ(Linia(0), "x = sin30 " + kOkolo + " -0,99") << jezyk;
        // The sine of 30 radians is about -0,988, so doubled it gives -1,98.
        Oblicz({"2sin30", "b=2"});
        EXPECT_EQ(Linia(0), "2sin30 " + kOkolo + " -1,98") << "a negative value goes in bracketed";
        EXPECT_EQ(Linia(1), "b = 2") << "and the lines below it are computed";
        okno->katyw_Click();
        EXPECT_TRUE(okno->KatyWStopniach());
    }
    // Jezyk is global; the checks above are EXPECT, which do not leave the test, so a failed one
    // still lets this line put it back.
    Jezyk = 1;
}

TEST_F(KalkulatorBrylTest, EnterWLiniiLiczyIDajeJedenOdstep)
{
    QLineEdit* pole = okno->info_tekst2[3];
    pole->setFocus();
    QTest::keyClicks(pole, "R=2 + 3'");
    EXPECT_EQ(ZUnicode(pole->text(), Kroj::Gothic), "R=2+3\x87") << "no space, the pi sign, the case as typed";
    QTest::keyClick(pole, Qt::Key_Return);
    EXPECT_EQ(Linia(3), "R = 2+3\x87 " + kOkolo + " 11,42");
    // The copy spells pi in letters where the box holds a single byte; 2 + 3*3,14159 gives
    // 11,42478.
    EXPECT_EQ(okno->LinieKalkulatora[3], "R = 2+3pi = 11,4247779607694");
    QLineEdit* druga = okno->info_tekst2[4];
    druga->setFocus();
    QTest::keyClicks(druga, "R*2=");
    QTest::keyClick(druga, Qt::Key_Return);
    // R comes from the line above, and 11,42478*2 rounds to 22,85. The literal is split because
    // \x95 followed directly by 2 would be read as one longer hex escape.
    EXPECT_EQ(Linia(4),
              "R\x95"
              "2 " +
                  kOkolo + " 22,85")
        << "the dot, and the name of the line above";
}

TEST_F(KalkulatorBrylTest, StrzalkaWLiniiObracaNarysowanaBryle)
{
    QLineEdit* pole = okno->info_tekst2[0];
    pole->setFocus();
    // These characters have the codes 39, 40, 38 and 37, which on Windows are also the key codes
    // of the right, down, up and left arrows. Handling that mixes characters with key codes would
    // turn the solid here.
    QTest::keyClicks(pole, "'(&%");
    EXPECT_EQ(okno->bryla.KatBryly, 0) << "the pi key and brackets are no arrows";
    EXPECT_EQ(okno->bryla.Skrocenie, 0);
    QTest::keyClick(pole, Qt::Key_Right);
    EXPECT_GT(okno->bryla.KatBryly, 0);
    okno->cmdczysc_Click(0);
    // The angle is read after clearing, so the comparison holds whatever clearing itself does to
    // it.
    const double kat = okno->bryla.KatBryly;
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_Right);
    EXPECT_EQ(okno->bryla.KatBryly, kat) << "no solid on the screen";
}

}  // namespace
}  // namespace narvoA
