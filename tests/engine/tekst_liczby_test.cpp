// The text and number primitives every window relies on.
#include "engine/liczby.h"
#include "engine/tekst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace narvoA {
namespace {

// Positions start at 1. Inserting is allowed up to one past the end, which appends: place 4 in
// abc. The six characters of -abcXY therefore allow places 1 to 7, and both 0 and 8 throw.
// Removing past the end is tolerated, but position 0 throws there too.
TEST(TekstTest, UsuwanieIWstawianieLiczaOdJedynki)
{
    std::string t = "abcdef";
    UsunZnaki(t, 2, 3);
    EXPECT_EQ(t, "abef");
    UsunZnaki(t, 1, 7);  // past the end: nothing happens
    EXPECT_EQ(t, "abef");
    UsunZnaki(t, 10, 3);  // more than is left: the rest goes
    EXPECT_EQ(t, "ab");

    std::string u = "abc";
    WstawZnaki(u, "XY", 4);
    EXPECT_EQ(u, "abcXY");
    WstawZnaki(u, "-", 1);
    EXPECT_EQ(u, "-abcXY");

    EXPECT_THROW(UsunZnaki(u, 1, 0), BladWykonania);
    EXPECT_THROW(WstawZnaki(u, "z", 0), BladWykonania);
    EXPECT_THROW(WstawZnaki(u, "z", 8), BladWykonania);
}

// Requests beyond the text are cut short instead of failing: Mid from place 9 of sin is empty.
// InStr and InStrRev return places counted from the front of the whole text, even with a start of
// 3 or a search from the back, and 0 means not found.
TEST(TekstTest, FragmentyIPozycje)
{
    EXPECT_EQ(Mid("sin(x)", 5), "x)");
    EXPECT_EQ(Mid("sin(x)", 1, 3), "sin");
    EXPECT_EQ(Mid("sin", 9), "");
    EXPECT_EQ(Left("abc", 5), "abc");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(InStr("x+x+x", "+"), 2);
    EXPECT_EQ(InStr("x+x+x", "+", 3), 4);
    EXPECT_EQ(InStr("x+x+x", "*"), 0);
    EXPECT_EQ(InStrRev("x+x+x", "+"), 4);
    EXPECT_EQ(Trim("  a b  "), "a b");
}

// Only a full line counts: y=x is the beginning of the first line and -2 the end of the second,
// and neither is found.
TEST(TekstTest, AWholeLineOfACrLfText)
{
    const std::string lista = "y=x^2-4\r\nx1=-2\r\n";
    EXPECT_TRUE(MaWiersz(lista, "y=x^2-4"));
    EXPECT_TRUE(MaWiersz(lista, "x1=-2"));
    EXPECT_FALSE(MaWiersz(lista, "y=x"));
    EXPECT_FALSE(MaWiersz(lista, "-2"));
    EXPECT_FALSE(MaWiersz("", "y=x"));
    EXPECT_TRUE(MaWiersz("a\r\nb", "b")) << "a last line without its CR LF";
}

// Replace makes one pass, while ZamienDoSkutku repeats: x****2 becomes x**2 and then x*2. An empty
// search text leaves the input as it is.
TEST(TekstTest, ZamianaDoSkutkuKonczySieZawsze)
{
    EXPECT_EQ(Replace("--x--", "--", "+"), "+x+");
    EXPECT_EQ(ZamienDoSkutku("x****2", "**", "*"), "x*2");
    // A replacement that does not shrink the text cannot loop for ever.
    EXPECT_EQ(ZamienDoSkutku("ab", "a", "aa"), "aab");
    EXPECT_EQ(ZamienDoSkutku("ab", "", "x"), "ab");
}

// No single offset fits these pairs: CA and EA are 20 hex apart, 8A and 9A only 10. D7 and F7 are
// also 20 apart without being a pair of letters, so a plain shift by 20 would turn one sign into
// the other.
TEST(TekstTest, WielkoscLiterWedlugStronyKodowej1250)
{
    // Polish letters and the Windows-1250 pairs Š/š, Ž/ž, Ł/ł, Ą/ą, Ź/ź, Ż/ż.
    EXPECT_EQ(MaleLitery("ABC\x8A\x8E\xA3\xA5\x8F\xAF\xCA\xD3"), "abc\x9A\x9E\xB3\xB9\x9F\xBF\xEA\xF3");
    EXPECT_EQ(WielkieLitery("abc\x9A\x9E\xB3\xB9\x9F\xBF\xEA\xF3"), "ABC\x8A\x8E\xA3\xA5\x8F\xAF\xCA\xD3");
    // Signs that are not letters keep their codes: multiplication and division signs.
    EXPECT_EQ(MaleLitery("\xD7"), "\xD7");
    EXPECT_EQ(WielkieLitery("\xF7\xFF"), "\xF7\xFF");
}

// Reading stops at the first character that cannot continue the number and keeps what came before
// it: 1E gives 1, since no exponent digits follow. Only the point is a decimal sign, so 3,5 gives
// 3. Text without a number gives 0 and no error.
TEST(LiczbyTest, OdczytLiczbyZTekstu)
{
    struct Przypadek {
        const char* tekst;
        double wartosc;
    };
    const Przypadek przypadki[] = {
        {"12.5abc", 12.5}, {"  -3", -3}, {"+.5", 0.5}, {"abc", 0}, {"", 0},    {"1E+3", 1000},
        {"2e-2x", 0.02},   {"1E", 1},    {"7.", 7},    {"-", 0},   {"3,5", 3},
        // Blanks, tabs and line feeds are skipped wherever they stand.
        {"- 83", -83},     {"2 4", 24},  {"1 . 5", 1.5}, {"\t7\n1", 71}, {"1 E 3", 1000}, {"2 x4", 2},
    };
    for (const auto& p : przypadki)
        EXPECT_DOUBLE_EQ(Val(p.tekst), p.wartosc) << p.tekst;
}

// The notation changes with the size: 15 whole digits are written out, while 1e15 would need 16
// and takes an exponent. On the small side 0.00001 is still written out and 0.000001 is not.
// Rounding to 15 digits also hides the last-bit error of the computed sine of 30 degrees.
TEST(LiczbyTest, FormatOgolnyMaPietnascieCyfrISeparatorLokalny)
{
    struct Przypadek {
        double x;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {0, "0"},
        {0.5, "0,5"},
        {-2.25, "-2,25"},
        {1.0 / 3, "0,333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {0.0001, "0,0001"},
        {0.00001, "0,00001"},
        {0.000001, "1E-06"},
        {1.5e-7, "1,5E-07"},
        {std::sin(30 * std::atan(1.0) / 45), "0,5"},
        {-1e300, "-1E+300"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatOgolny(p.x, ","), p.tekst) << p.x;
    EXPECT_EQ(FormatOgolny(2.5, "."), "2.5");
}

// The halves 2.5 and 3.5 go to 2 and 4. With two places, 2.675 counts as 267.5 hundredths and goes
// to 268, while 2.665 counts as 266.5 and goes to 266. Infinity passes through unchanged.
TEST(LiczbyTest, PolowaIdzieDoParzystej)
{
    EXPECT_EQ(ZaokraglijParzyscie(2.5), 2);
    EXPECT_EQ(ZaokraglijParzyscie(3.5), 4);
    EXPECT_EQ(ZaokraglijParzyscie(-2.5), -2);
    EXPECT_EQ(ZaokraglijParzyscie(2.51), 3);
    EXPECT_DOUBLE_EQ(ZaokraglijParzyscie(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(ZaokraglijParzyscie(2.665, 2), 2.66);
    EXPECT_TRUE(std::isinf(ZaokraglijParzyscie(std::numeric_limits<double>::infinity())));
}

// One unit is 0.0001, so 1.23456 is 12345.6 units and is stored as 12346. 0.00005 and 0.00015 are
// 0.5 and 1.5 units and go to 0 and 2. A value too large for the units throws.
TEST(LiczbyTest, StaloprzecinkowaMaCzteryMiejsca)
{
    EXPECT_EQ(Waluta(1.23456).Jednostki(), 12346);
    EXPECT_EQ(Waluta(0.00005).Jednostki(), 0);  // a half goes to the even neighbour
    EXPECT_EQ(Waluta(0.00015).Jednostki(), 2);
    // Eight steps of 0.25 and back give exactly the start: no drift.
    Waluta w(-4);
    for (int i = 0; i < 8; ++i)
        w += Waluta(0.25);
    for (int i = 0; i < 8; ++i)
        w -= Waluta(0.25);
    EXPECT_EQ(w, Waluta(-4));
    EXPECT_THROW(Waluta(1e300), BladWykonania);
}

// Unlike Val, LiczbaCala wants the whole text to be a number apart from outer blanks, so 2,5x
// gives no value. Empty text gives no value either, which keeps an empty entry apart from a typed
// 0.
TEST(LiczbyTest, AWholeNumberTextTakesEitherDecimalSign)
{
    struct {
        const char* tekst;
        std::optional<double> wynik;
    } przypadki[] = {{" 2,5 ", 2.5},     {"2.5", 2.5},           {"-7", -7},          {"1E3", 1000},
                     {"", std::nullopt}, {"2,5x", std::nullopt}, {"#", std::nullopt}, {"=2x", std::nullopt}};
    for (const auto& p : przypadki)
        EXPECT_EQ(LiczbaCala(p.tekst, ","), p.wynik) << p.tekst;
}

// A typed number reads the same with either decimal sign under a comma
// locale and under a point locale.
TEST(LiczbyTest, ATypedNumberTakesEitherDecimalSignUnderEveryLocale)
{
    // A plain TEST has no fixture to restore the global separator, so it is saved here and put
    // back at the end.
    const std::string separator = SeparatorDziesietny;
    struct {
        const char* tekst;
        double wynik;
    } przypadki[] = {{"-0,1", -0.1}, {"-0.1", -0.1}, {"2,5 cm", 2.5}, {",5", 0.5}, {"7", 7}, {"", 0}, {"x", 0}};
    for (const char* locale : {",", "."}) {
        // LiczbaWpisana tolerates a tail such as cm and reads text without a number as 0, where
        // LiczbaCala would give no value.
        SeparatorDziesietny = locale;
        for (const auto& p : przypadki)
            EXPECT_EQ(LiczbaWpisana(p.tekst), p.wynik) << locale << " " << p.tekst;
        EXPECT_EQ(TekstZKropka("3,14"), "3.14") << locale;
    }
    SeparatorDziesietny = separator;
}

}  // namespace
}  // namespace narvoA

namespace narvoA {
namespace {

// 1.005 is stored slightly below that value, but its first fifteen digits read 1.00500000000000,
// so it rounds up to 1,01. 0.125 gives 0,13, where rounding halves to even would give 0,12. The
// separator comes from the global and not from an argument as in FormatOgolny.
TEST(FormatStaly, RoundsItsFifteenDigitsAHalfAwayFromZero)
{
    SeparatorDziesietny = ",";
    EXPECT_EQ(FormatStaly(0.125, 2), "0,13");
    EXPECT_EQ(FormatStaly(1.005, 2), "1,01");
    EXPECT_EQ(FormatStaly(1.41421356, 3), "1,414");
    EXPECT_EQ(FormatStaly(2, 0), "2");
    EXPECT_EQ(FormatStaly(1E-20, 2), "0,00");
    EXPECT_EQ(FormatStaly(123456789012.5, 0), "123456789013");
    EXPECT_EQ(FormatStaly(-0.0001, 2), "-0,00") << "the sign of a negative number stays";
    EXPECT_EQ(FormatStaly(-0.0, 2), "0,00");
}

// Working on the written digits avoids the error of a double, so 2,675 is an exact half and
// becomes 2.68. Either decimal sign is read and a point is written. Missing places are filled with
// zeros, a carry may lengthen the number, as from 9,96 to 10.0, and negative places round to tens
// or hundreds. Unlike FormatStaly, a result of zero loses its minus.
TEST(ZaokraglijZapis, RoundsTheDigitsOfTheText)
{
    EXPECT_EQ(ZaokraglijZapis("2,675", 2), "2.68");
    EXPECT_EQ(ZaokraglijZapis("17.536", 1), "17.5");
    EXPECT_EQ(ZaokraglijZapis("9,96", 1), "10.0");
    EXPECT_EQ(ZaokraglijZapis("17,5", 2), "17.50");
    EXPECT_EQ(ZaokraglijZapis("175,36", -1), "180");
    EXPECT_EQ(ZaokraglijZapis("25", -1), "30");
    EXPECT_EQ(ZaokraglijZapis("49", -2), "0");
    EXPECT_EQ(ZaokraglijZapis("25", -4), "0");
    EXPECT_EQ(ZaokraglijZapis("-0,004", 2), "0.00");
    EXPECT_EQ(ZaokraglijZapis("-1,25", 1), "-1.3");
}

}  // namespace
}  // namespace narvoA
