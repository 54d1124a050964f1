/*
 * Runs lists of calculator lines through ObliczLinieKalkulatora and compares the text left in the
 * boxes with the expected lines. The tests fill two parallel arrays, pola for the boxes and linie
 * for their shadow copies, compute, and read the results back from the same arrays. A finished
 * line such as "2+3 = 5" is also the input of the next run, so several tests compute twice and
 * expect the same text. The fixtures set the decimal comma and the language through globals and
 * collect message boxes in komunikaty. The final test calls LiniaOdpowiedziGotowa directly,
 * without a fixture.
 */
#include "engine/kalkulator.h"

#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/zmienne.h"

#include <gtest/gtest.h>

#include <vector>

namespace narvoA {
namespace {

const std::string kOkolo = "\x86";  // the approximately-equal code 134
// The literal is split after \xEA and \xBF because a hex escape swallows every hex digit that
// follows it, and the next letters, d and e, are hex digits.
const std::string kBladPl =
    "B\xB3\xEA"
    "dne wyra\xBF"
    "enie. Popraw.";

class Kalkulator : public ::testing::Test {
protected:
    void SetUp() override
    {
        SeparatorDziesietny = ",";
        Jezyk = 1;
        // The recorder captures this, so it must not outlive the fixture: the handler returned
        // here is kept and put back in TearDown.
        poprzedni_ = UstawPokazywanieKomunikatu([this](const std::string& tekst, IkonaKomunikatu, const std::string&) {
            komunikaty.push_back(tekst);
        });
    }
    void TearDown() override { UstawPokazywanieKomunikatu(poprzedni_); }

    // The lines as typed: the panel has copied each box into its shadow copy.
    void Wpisz(std::initializer_list<const char*> teksty)
    {
        // Only as many boxes as there are texts are overwritten. A second call in the same test
        // leaves the later lines of the first call in place.
        size_t i = 0;
        for (const char* t : teksty) {
            pola[i] = t;
            linie[i] = t;
            ++i;
        }
    }
    // The result is true when the run reached the end of the lines, and false when a line stopped
    // it.
    bool Oblicz() { return ObliczLinieKalkulatora(pola, linie, u); }

    // The braces start both arrays as empty lines; a test that types nothing relies on that.
    LinieKalkulatoraTablica pola{}, linie{};
    UstawieniaKalkulatora u;
    std::vector<std::string> komunikaty;

private:
    PokazywanieKomunikatu poprzedni_;
};

TEST_F(Kalkulator, DefinicjeIWynikiZostajaPoPonownymObliczeniu)
{
    // A plain value is shown once ("a = 5"), while an expression keeps its text before the result
    // ("b = a+1 = 6"). The second run reads these finished lines and must not append another "=
    // 6".
    Wpisz({"a=5", "b=a+1"});
    EXPECT_TRUE(Oblicz());
    EXPECT_EQ(pola[0], "a = 5");
    EXPECT_EQ(pola[1], "b = a+1 = 6");
    EXPECT_EQ(linie[1], "b = a+1 = 6");
    EXPECT_TRUE(Oblicz());
    EXPECT_EQ(pola[0], "a = 5");
    EXPECT_EQ(pola[1], "b = a+1 = 6");
    EXPECT_TRUE(komunikaty.empty());
}

TEST_F(Kalkulator, ZaokraglonyWynikPoZnakuOkolo)
{
    Wpisz({"1/3"});
    Oblicz();
    // The box rounds to two decimals and marks that with the approximately-equal sign, while the
    // shadow keeps 15 digits after a plain equals sign.
    EXPECT_EQ(pola[0], "1/3 " + kOkolo + " 0,33");
    EXPECT_EQ(linie[0], "1/3 = 0,333333333333333");
    Oblicz();
    EXPECT_EQ(pola[0], "1/3 " + kOkolo + " 0,33");

    // Without this setting the plain equals sign is used even for a rounded value: 0,666... shows
    // as "= 0,67".
    u.CzcionkaGotycka = false;
    Wpisz({"2/3"});
    Oblicz();
    EXPECT_EQ(pola[0], "2/3 = 0,67");
}

TEST_F(Kalkulator, WynikZmienionegoWyrazeniaLiczySieOdNowa)
{
    Wpisz({"a=2", "a+1"});
    Oblicz();
    EXPECT_EQ(pola[1], "a+1 = 3");
    pola[0] = linie[0] = "a = 7";
    Oblicz();
    EXPECT_EQ(pola[1], "a+1 = 8");
}

TEST_F(Kalkulator, StaryWynikWyrazeniaNieJestDefinicja)
{
    // Each pair begins with the same text. If the finished "2+3 = 5" counted as a definition,
    // 2+3*4 would turn into 5*4 = 20 instead of 14, and 1/3*3 could pick up the rounded 0,33 and
    // give 0,99 instead of 1.
    Wpisz({"2+3", "2+3*4", "1/3", "1/3*3"});
    for (int raz = 0; raz < 2; ++raz) {
        Oblicz();
        EXPECT_EQ(pola[0], "2+3 = 5");
        EXPECT_EQ(pola[1], "2+3*4 = 14");
        EXPECT_EQ(pola[2], "1/3 " + kOkolo + " 0,33");
        EXPECT_EQ(linie[2], "1/3 = 0,333333333333333");
        EXPECT_EQ(pola[3], "1/3*3 = 1");
    }
}

struct Przypadek {
    std::vector<const char*> linie;
    std::string wynik;  // the box of the last line
};

// Runs a table of independent cases. Both arrays are emptied before each one, so a name defined in
// one case cannot reach the next.
class KalkulatorPrzypadki : public Kalkulator {
protected:
    void Sprawdz(const std::vector<Przypadek>& przypadki)
    {
        // A case needs at least one line, since the box compared is the one at size() - 1.
        for (const auto& p : przypadki) {
            pola = {};
            linie = {};
            for (size_t i = 0; i < p.linie.size(); ++i)
                pola[i] = linie[i] = p.linie[i];
            Oblicz();
            EXPECT_EQ(pola[p.linie.size() - 1], p.wynik) << p.linie.back();
        }
        EXPECT_TRUE(komunikaty.empty());
    }
};

TEST_F(KalkulatorPrzypadki, ZmienneINazwy)
{
    // Undefined ab is the product 2*3 = 6, but once a line defines ab it is a single name, so ab+a
    // is 2+3 = 5. A definition of e likewise replaces the constant: 5+1 = 6. Input takes a decimal
    // point (6.25) although results use the comma, and sqr is the square root.
    Sprawdz({
        {{"a=5", "2a"}, "2a = 10"},
        {{"a=-3", "2a"}, "2a = -6"},
        {{"a=2", "b=3", "ab"}, "ab = 6"},
        {{"a=2", "b=3", "ba"}, "ba = 6"},
        {{"a=2", "b=3", "b+a"}, "b+a = 5"},
        {{"ab=2", "a=3", "ab+a"}, "ab+a = 5"},
        {{"a=1", "a", "a=2", "a"}, "a = 2"},
        {{"a=1", "a", "a=2"}, "a = 2"},
        {{"2+3="}, "2+3 = 5"},
        {{"a=5", "a="}, "a = 5"},
        {{"a=2*3"}, "a = 2*3 = 6"},
        {{"pi"}, "pi " + kOkolo + " 3,14"},
        {{"e"}, "e " + kOkolo + " 2,72"},
        {{"ln(e)"}, "ln(e) = 1"},
        {{"2e"}, "2e " + kOkolo + " 5,44"},
        {{"e=5", "e+1"}, "e+1 = 6"},
        {{"a=10^25", "a+1"}, "a+1 = 1E+25"},
        {{"c^2=6.25", "c=sqr(c^2)"}, "c = sqr(c^2) = 2,5"},
    });
}

// The logic words compute as the engine computes them, bit by bit; the same
// letters inside a name are the name's.
TEST_F(KalkulatorPrzypadki, SpojnikiLogiczne)
{
    // In binary, 2and3 is 10 and 11, giving 10 = 2; 6 and 3 is 110 and 011, giving 010 = 2. A true
    // relation counts as 1. The names hand and kor contain "and" and "or" and must stay whole.
    Sprawdz({
        {{"2and3"}, "2and3 = 2"},
        {{"2 AND 3"}, "2 AND 3 = 2"},
        {{"2or1"}, "2or1 = 3"},
        {{"2 lub 1"}, "2 lub 1 = 3"},
        {{"a=6", "b=3", "a and b"}, "a and b = 2"},
        {{"hand=5", "hand+1"}, "hand+1 = 6"},
        {{"kor=2", "b=kor and 3"}, "b = kor and 3 = 2"},
        {{"not(2>3)"}, "not(2>3) = 1"},
        {{"(2>1)and(3>1)"}, "(2>1)and(3>1) = 1"},
    });
}

// The Pythagoras figure's areas variant: the squares' areas are definitions
// of their own, read by the sides below them.
TEST_F(Kalkulator, ANameWithAPowerIsADefinition)
{
    // The sum 9+16 = 25 reaches c as the root 5. The empty fourth line is passed over without
    // stopping the run.
    Wpisz({"a^2= 9", "b^2= 16", "c^2= a^2+b^2", "", "a= sqr(a^2)", "b= sqr(b^2)", "c= sqr(c^2)"});
    for (int raz = 0; raz < 2; ++raz) {
        Oblicz();
        EXPECT_EQ(pola[0], "a^2 = 9");
        EXPECT_EQ(pola[2], "c^2 = a^2+b^2 = 25");
        EXPECT_EQ(pola[4], "a = sqr(a^2) = 3");
        EXPECT_EQ(pola[6], "c = sqr(c^2) = 5");
    }
    EXPECT_TRUE(komunikaty.empty());
}

// A box emptied by the program keeps nothing of its old line: the "b^2 = 16"
// of an earlier figure would otherwise define b^2 out of sight.
TEST_F(Kalkulator, AnEmptiedBoxDefinesNothingItsShadowHeld)
{
    // With the typed b the root is that of 6,25-2,25 = 4, so a is 2. Reading 16 for b^2 would put
    // a negative number under the root.
    Wpisz({"c= 2,5", "b= 1,5", "", "a= sqr(c^2-b^2)"});
    linie[2] = "b^2 = 16";
    EXPECT_TRUE(Oblicz());
    EXPECT_EQ(pola[2], "");
    EXPECT_EQ(pola[3], "a = sqr(c^2-b^2) = 2");
}

// The value a line shows, after its equals or approximately-equal sign.
std::string PokazanaWartosc(const std::string& pole)
{
    // When there is no space, rfind gives npos, and adding 1 wraps to 0, so the whole text is
    // returned.
    return pole.substr(pole.rfind(' ') + 1);
}

// Compares only the start of the line and its value, so a table row need not say which of the two
// equality signs is shown.
class KalkulatorKaty : public Kalkulator {
protected:
    void Sprawdz(std::initializer_list<std::pair<const char*, const char*>> przypadki)
    {
        for (const auto& [linia, wartosc] : przypadki) {
            Wpisz({linia});
            Oblicz();
            // Searching backwards from position 0 is a starts-with test: the box must still begin
            // with the text as typed, not with a converted angle.
            EXPECT_EQ(pola[0].rfind(linia, 0), 0u) << pola[0];
            EXPECT_EQ(PokazanaWartosc(pola[0]), wartosc) << linia;
        }
        EXPECT_TRUE(komunikaty.empty());
    }
};

TEST_F(KalkulatorKaty, Stopnie)
{
    // A plus ends a bare argument, so cos60+sin30 is 0,5+0,5, while a division or multiplication
    // sign stays inside it. A minus right after the name belongs to the argument: 2arctg-1 is
    // 2*(-45).
    Sprawdz({
        {"sin30", "0,5"},
        {"arctg1", "45"},
        {"arctg(1)", "45"},
        {"cos60+sin30", "1"},
        {"sin30/2", "0,26"},  // the sine of 15
        {"sin30*2", "0,87"},  // the sine of 60
        {"2sin30", "1"},
        {"sin-30", "-0,5"},
        {"sin(30)", "0,5"},
        {"tg45", "1"},
        {"ctg(45)", "1"},
        {"SIN30", "0,5"},
        {"arcctg1", "45"},
        {"cos(60)", "0,5"},
        // A negative value goes in bracketed, so that the engine reads it.
        {"2sin210", "-1"},
        {"1-sin210", "1,5"},
        {"2arctg-1", "-90"},
    });
    Wpisz({"sin30"});
    Oblicz();
    EXPECT_EQ(pola[0], "sin30 = 0,5");
    EXPECT_EQ(linie[0], "sin30 = 0,5");
}

TEST_F(KalkulatorKaty, ZmiennaPrzedPrzeliczeniem)
{
    // The value of a has to be in place when the angle is converted: 30 degrees give 0,5, while 30
    // radians would give -0,99.
    Wpisz({"a=30", "sin(a)"});
    Oblicz();
    EXPECT_EQ(PokazanaWartosc(pola[1]), "0,5");
}

TEST_F(KalkulatorKaty, ZmianaTrybuLiczyLinieOdNowa)
{
    Wpisz({"sin30"});
    Oblicz();
    // The line still reads "sin30 = 0,5" when the mode changes, so the old result must not be
    // reused. The sine of 30 radians is about -0,988.
    u.Stopnie = false;
    Oblicz();
    EXPECT_EQ(pola[0], "sin30 " + kOkolo + " -0,99");
    u.Stopnie = true;
    Oblicz();
    EXPECT_EQ(pola[0], "sin30 = 0,5");
}

TEST_F(KalkulatorKaty, Radiany)
{
    u.Stopnie = false;
    Sprawdz({{"sin30", "-0,99"}, {"sin(30)", "-0,99"}, {"arctg1", "0,79"}, {"2sin30", "-1,98"}, {"1-sin30", "1,99"}});
}

TEST_F(Kalkulator, BrakNawiasuKonczyObliczenie)
{
    // The second line lacks its closing bracket. The line before it keeps its result, and those
    // after it stay untouched, including one that already carries an old result.
    Wpisz({"1+1", "sin(30", "2+2", "c = 2*2 = 4"});
    EXPECT_FALSE(Oblicz());
    EXPECT_EQ(komunikaty, std::vector<std::string>{kBladPl});
    EXPECT_EQ(pola[0], "1+1 = 2");
    EXPECT_EQ(pola[1], "sin(30");
    EXPECT_EQ(pola[2], "2+2");
    EXPECT_EQ(pola[3], "c = 2*2 = 4");
    EXPECT_EQ(linie[3], "c = 2*2 = 4");

    Jezyk = 2;
    Oblicz();
    EXPECT_EQ(komunikaty.back(), "Wrong expression. Correct.");
}

TEST_F(Kalkulator, NieokreslonyWynikKonczyObliczenie)
{
    // An undefined result also ends the run with false, but it is written as "#" and shows no
    // message, unlike a missing bracket.
    Wpisz({"a=1", "a+1", "2", "sqr(-1)", "3+3", "4+4", "5+5", "6+6", "7+7", "c = 8*2 = 16"});
    const LinieKalkulatoraTablica przed = pola;
    EXPECT_FALSE(Oblicz());
    EXPECT_EQ(pola[1], "a+1 = 2");
    EXPECT_EQ(pola[3], "sqr(-1) = #");
    for (size_t i = 4; i < 10; ++i)
        EXPECT_EQ(pola[i], przed[i]) << i;
    // The "#" is an old result next time, not a definition that gets a second one.
    EXPECT_FALSE(Oblicz());
    EXPECT_EQ(pola[3], "sqr(-1) = #");
    EXPECT_TRUE(komunikaty.empty());
}

TEST_F(Kalkulator, WywolanieBezWartosciToNieokreslonaLinia)
{
    // The cotangent of 0 has no value, and that makes the whole line undefined, not just the call.
    Wpisz({"1+ctg0", "2+2"});
    EXPECT_FALSE(Oblicz());
    EXPECT_EQ(pola[0], "1+ctg0 = #");
    EXPECT_EQ(pola[1], "2+2");
    EXPECT_TRUE(komunikaty.empty());
}

TEST_F(Kalkulator, OdrzuconaLiniaPokazujeBladIKonczy)
{
    // The mark must not silence the calculation: the first run still shows one message, and the
    // run after it a second.
    BladPokazany = true;  // left set by an earlier drawing
    Wpisz({"1+1", "2+", "3+3"});
    EXPECT_FALSE(Oblicz());
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(pola[0], "1+1 = 2");
    EXPECT_EQ(pola[1], "2+");
    EXPECT_EQ(pola[2], "3+3");
    Oblicz();
    EXPECT_EQ(komunikaty.size(), 2u);
}

TEST_F(Kalkulator, PytanieZostajeINicNieDefiniuje)
{
    // If the question defined a, the last line would be 6; it is 3 because a stays 2.
    Wpisz({"a=2", "a=5?", "a+1"});
    Oblicz();
    EXPECT_EQ(pola[1], "a=5?");
    EXPECT_EQ(pola[2], "a+1 = 3");
}

TEST_F(Kalkulator, DuzaWartoscZawszeZapisana)
{
    Wpisz({"a=10^25"});
    Oblicz();
    EXPECT_EQ(pola[0], "a = 10^25 = 1E+25");
    // The setting changes only the box, which now spells out every digit after the
    // approximately-equal sign. The shadow keeps the exponent form.
    u.ZapisWykladniczy = false;
    Wpisz({"a=10^25"});
    Oblicz();
    EXPECT_EQ(pola[0], "a = 10^25 " + kOkolo + " 10000000000000000000000000");
    EXPECT_EQ(linie[0], "a = 10^25 = 1E+25");
}

TEST_F(Kalkulator, ZNarzedziemOdcinekABJestNazwa)
{
    Wpisz({"a=2", "ab=5", "ab+a"});
    u.NarzedzieAktywne = true;
    Oblicz();
    EXPECT_EQ(pola[1], "ab = 5");
    EXPECT_EQ(pola[2], "ab+a = 7");
}

TEST_F(Kalkulator, PustaLiniaPoUsunieciuNicNieDefiniuje)
{
    EXPECT_TRUE(Oblicz());
    for (const auto& p : pola)
        EXPECT_EQ(p, "");
}

TEST(LiniaOdpowiedzi, GotowaGdyPoKYXStoiWartosc)
{
    // Ready means k=y/x, in that order, followed by an equality sign and a value. The spaces are
    // removed from both arrays even when the answer is false.
    const struct {
        const char* linia;
        bool gotowa;
        const char* bezSpacji;
    } przypadki[] = {
        {"k = y/x = 2", true, "k=y/x=2"},
        {"k = y/x \x86 0,33", true,
         "k=y/x\x86"
         "0,33"},
        {"k = y/x", false, "k=y/x"},
        {"k = y/x =", false, "k=y/x="},
        {"k = x/y = 2", false, "k=x/y=2"},
    };
    for (const auto& p : przypadki) {
        LinieKalkulatoraTablica pola{}, linie{};
        pola[kLiniaOdpowiedzi] = linie[kLiniaOdpowiedzi] = p.linia;
        EXPECT_EQ(LiniaOdpowiedziGotowa(pola, linie, "x", "y"), p.gotowa) << p.linia;
        EXPECT_EQ(pola[kLiniaOdpowiedzi], p.bezSpacji);
        EXPECT_EQ(linie[kLiniaOdpowiedzi], p.bezSpacji);
    }
}

}  // namespace
}  // namespace narvoA
