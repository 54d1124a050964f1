// Written arithmetic without its boxes: column texts and marks, the long
// multiplication laid out in advance, the long division table with the
// step that reveals each cell, and the drawn patterns.
#include <gtest/gtest.h>

#include <deque>

#include "engine/liczby.h"
#include "lessons/uklady/pisemne.h"

namespace narvoA::pisemne {
namespace {

// A generator that gives the numbers a test queues, then 0.
std::deque<double> kolejka;
// Passed to the pattern functions in place of a random source, so a test decides each draw. The
// queue is shared by the tests, and assigning to it before a call throws away whatever an earlier
// call left.
double ZKolejki()
{
    if (kolejka.empty()) return 0;
    const double x = kolejka.front();
    kolejka.pop_front();
    return x;
}

// Units come first: 152 becomes {2, 5, 1, 0}. Digits above the thousands are dropped.
Cyfry4 CyfryLiczby(int n)
{
    return {n % 10, n / 10 % 10, n / 100 % 10, n / 1000 % 10};
}

// The expected digits of a row as text, highest box first ("." for none).
std::string Wiersz(const UkladMnozenia& u, int wiersz, int pola)
{
    // Built from the highest box down, so that the text reads as the row does on paper. A box
    // without a digit must leave a dot, or the shift of a partial product would not show.
    std::string s;
    for (int b = pola - 1; b >= 0; --b)
        s += u.CyfryWierszy[wiersz][b].empty() ? "." : u.CyfryWierszy[wiersz][b];
    return s;
}

// The same for the four columns of a division row. An "=" in the text is an entry of the table and
// marks a difference of zero.
std::string WierszDzielenia(const UkladDzielenia& u, int r)
{
    std::string s;
    for (int c = 3; c >= 0; --c)
        s += u.CyfryDzielenia[r][c].empty() ? "." : u.CyfryDzielenia[r][c];
    return s;
}

// The width is a minimum: 12345 is not cut to four columns. With hundredths the number is filled
// up to three digits first, so 5 becomes 005, that is 0,05.
TEST(KolumnyDodawania, RightAlignedWithHundredthsZeros)
{
    EXPECT_EQ(TekstKolumn(182, 5, false), "  182");
    EXPECT_EQ(TekstKolumn(12345, 4, false), "12345");
    EXPECT_EQ(TekstKolumn(75, 5, true), "  075");
    EXPECT_EQ(TekstKolumn(5, 5, true), "  005");
    EXPECT_EQ(TekstKolumn(45, 4, true), " 045");
}

TEST(KolumnyDodawania, BorrowMarksOfTheUnitsAndWhileTyping)
{
    Znaki z;
    ZnakiPozyczkiJednosci(CyfryLiczby(402), CyfryLiczby(7), z);
    // 402 - 7: the 2 becomes 12, the 0 lends and stays as 9, and the 4 drops to 3.
    EXPECT_EQ(z.tekst, (std::array<std::string, 5>{"12", "9", "3", "", ""}));

    Znaki s;
    ZnakiPozyczkiJednosci(CyfryLiczby(152), CyfryLiczby(78), s);
    EXPECT_EQ(s.tekst, (std::array<std::string, 5>{"12", "4", "", "", ""}));
    // Goes on from the marks already in s. After the units of 152 - 78 the tens hold 4, too little
    // for 7, so they borrow in turn: 14 in the tens and 0 in the hundreds.
    PrzygotujKolumneOdejmowania(0, CyfryLiczby(152), CyfryLiczby(78), s);
    EXPECT_EQ(s.tekst, (std::array<std::string, 5>{"12", "14", "0", "", ""}));

    Znaki bez;
    // 5 - 4 needs no borrow. The tens will need one, 4 being less than 5, but that is not marked
    // at the units.
    ZnakiPozyczkiJednosci(CyfryLiczby(145), CyfryLiczby(54), bez);
    EXPECT_EQ(bez.widoczny, (std::array<bool, 5>{}));
}

TEST(Mnozenie, TrailingZerosStandOutAndAreWrittenLast)
{
    const UkladMnozenia u = iloczyny("47", "300", std::nullopt);
    EXPECT_EQ(u.czynnik1, (std::array<std::string, 5>{"", "", "7", "4", ""}));
    EXPECT_EQ(u.czynnik2, (std::array<std::string, 5>{"0", "0", "3", "", ""}));
    EXPECT_EQ(u.WierszWyniku, 0);
    // 47 x 3 = 141 fills boxes 2 to 0, and the two zeros of 300 have boxes of their own, 4 and 5.
    // Box numbers are therefore not place values, and box 3 stays empty.
    EXPECT_EQ(Wiersz(u, 0, 8), "..00.141");
    EXPECT_EQ(KolejnoscWiersza(u, 0, false), "01245");
    EXPECT_EQ(u.IloczynOczekiwany, "14100");
}

TEST(Mnozenie, LongerSignificantPartGoesOnTop)
{
    const UkladMnozenia u = iloczyny("23", "405", std::nullopt);
    // 23 has two digits and 405 three, so they are exchanged and 23 multiplies: 1215 + 8100 =
    // 9315.
    EXPECT_TRUE(u.zamienione);
    EXPECT_EQ(u.LiczbaA, "405");
    EXPECT_EQ(u.wierszeCzastkowe, 2);
    EXPECT_EQ(u.WierszWyniku, 2);
    EXPECT_EQ(Wiersz(u, 2, 6), "..9315");
}

TEST(Mnozenie, AZeroInTheMultiplierWritesNoRow)
{
    const UkladMnozenia u = iloczyny("905", "123", std::nullopt);
    // Both have three digits, but 905 has a zero inside and becomes the multiplier, which saves a
    // row: 123 x 5 = 615, then 123 x 9 = 1107 moved two boxes to the left.
    EXPECT_EQ(u.LiczbaA, "123");
    EXPECT_TRUE(u.ZeroWMnozniku);
    EXPECT_EQ(Wiersz(u, 0, 4), ".615");
    EXPECT_EQ(Wiersz(u, 1, 6), "1107..");
    EXPECT_EQ(Wiersz(u, 2, 6), "111315");
    EXPECT_EQ(KolejnoscWiersza(u, 1, false), "2345");
    EXPECT_EQ(u.Przeniesienia[0][2], "2") << "9 x 3 carries 2";
}

TEST(Mnozenie, SumOfTwoIsEnteredZerosFirst)
{
    const UkladMnozenia u = iloczyny("230", "410", std::nullopt);
    // 23 x 41 = 943 goes into boxes 0 to 2. The zeros in boxes 7 and 6 come before it, the reverse
    // of a product with a single row.
    EXPECT_EQ(KolejnoscWiersza(u, 2, false), "76012");
    EXPECT_EQ(u.IloczynOczekiwany, "94300");
    EXPECT_EQ(u.Przeniesienia[0][4], "0");
}

TEST(Mnozenie, ThreePartialProductsAndTheirSum)
{
    const UkladMnozenia u = iloczyny("456", "789", std::nullopt);
    EXPECT_EQ(u.WierszWyniku, 3);
    EXPECT_EQ(Wiersz(u, 0, 4), "4104");
    EXPECT_EQ(Wiersz(u, 1, 6), ".3648.");
    EXPECT_EQ(Wiersz(u, 2, 6), "3192..");
    EXPECT_EQ(Wiersz(u, 3, 6), "359784");
}

TEST(Mnozenie, OneDigitFactorsAndZeroGiveTheProductAtOnce)
{
    EXPECT_EQ(iloczyny("7", "8", std::nullopt).iloczynKrotki, "56");
    EXPECT_TRUE(iloczyny("0", "47", std::nullopt).krotkie);
    // In hundredths even one-digit factors are written out, as the pupil has to place the zero and
    // the point of 0,56.
    EXPECT_FALSE(iloczyny("7", "8", SetneMnozenia{"0,7", "0,8", 1, 1, "056"}).krotkie);
}

TEST(Mnozenie, HundredthsWriteTheDigitsOfTheDecimalProduct)
{
    // The separator is a global, set to a comma for this test and put back at its end. The checks
    // between are EXPECT, which do not leave the function; a failing ASSERT would skip the
    // restoring line.
    const std::string zapamietany = SeparatorDziesietny;
    SeparatorDziesietny = ",";
    const UkladMnozenia u = iloczyny("47", "3", SetneMnozenia{"0,47", "0,3", 2, 1, "0141"});
    EXPECT_EQ(u.czynnik1, (std::array<std::string, 5>{"", "", "7", "4", "0"}));
    EXPECT_EQ(u.czynnik2, (std::array<std::string, 5>{"", "", "3", "0", ""}));
    EXPECT_EQ(u.kropka1, 1);
    EXPECT_EQ(u.kropka2, 0);
    // 0,47 x 0,3 has 2 + 1 = 3 decimal places, so 141 gets a leading zero, which is typed like the
    // other digits.
    EXPECT_EQ(Wiersz(u, 0, 4), "0141");
    EXPECT_EQ(KolejnoscWiersza(u, 0, true), "0123");
    SeparatorDziesietny = zapamietany;
}

TEST(Dzielenie, TableOfTheMethod)
{
    const UkladDzielenia u = ilorazy("1236", "12");
    EXPECT_EQ(u.IlorazOczekiwany, "103");
    EXPECT_EQ(WierszDzielenia(u, 0), ".103");
    EXPECT_EQ(WierszDzielenia(u, 3), "12..");
    // 12 - 12 leaves "=". The 3 brought down is less than 12 and gives the 0 of 103, so the 6
    // joins it in the same row.
    EXPECT_EQ(WierszDzielenia(u, 4), ".=36");
    EXPECT_EQ(WierszDzielenia(u, 5), "..36");
    EXPECT_EQ(WierszDzielenia(u, 6), "...=");
    // Only 12 and 36 are subtracted here, so this field is not a plain count of the subtractions.
    EXPECT_EQ(u.LiczbaOdejmowan, 5);

    const UkladDzielenia v = ilorazy("1575", "15");
    EXPECT_EQ(v.IlorazOczekiwany, "105");
    EXPECT_EQ(WierszDzielenia(v, 4), ".=75");
}

TEST(Dzielenie, EachQuotientDigitRevealsItsStep)
{
    const UkladDzielenia u = ilorazy("156", "12");
    // Column 1 (the digit 1) writes 12, the difference 3 and brings down 6.
    EXPECT_EQ(u.krok[3][2], 1);
    EXPECT_EQ(u.krok[4][1], 1);
    EXPECT_EQ(u.krok[4][0], 1);
    // This cell belongs to 3 x 12 = 36 and waits for the units digit.
    EXPECT_EQ(u.krok[5][0], 0);
    EXPECT_EQ(WierszDzielenia(u, 4), "..36");
}

TEST(Dzielenie, ZerosBroughtDownAfterAnEqualSignAreLeftOut)
{
    const UkladDzielenia u = ilorazy("1200", "12");
    EXPECT_EQ(WierszDzielenia(u, 4), ".=..");
    EXPECT_EQ(u.LiczbaOdejmowan, 4);

    const UkladDzielenia r = ilorazy("9005", "9");
    EXPECT_EQ(r.Reszta, 5);
    // After 9 - 9 the two zeros are left out, and only the remainder 5 appears under its own
    // digit.
    EXPECT_EQ(WierszDzielenia(r, 4), "=..5");
    // A dividend smaller than the divisor gives no quotient digits at all, not a 0.
    EXPECT_EQ(ilorazy("5", "12").CyfryIlorazu, "");
}

TEST(Wzory, MultiplicationPatternsDrawTheirRanges)
{
    // Draws near 1 and draws of 0 reach the two ends of the pattern's range, 96 and 11.
    kolejka = {0.999, 0.999};
    EXPECT_EQ(WzorMnozenia(1, false, ZKolejki).first, "96");
    kolejka = {0, 0};
    EXPECT_EQ(WzorMnozenia(1, false, ZKolejki).first, "11");
    kolejka = {0.5, 0};
    const auto [a, b] = WzorMnozenia(14, false, ZKolejki);
    EXPECT_EQ(a, "491");
    EXPECT_EQ(b, "101");
    kolejka = {0, 0};
    EXPECT_EQ(WzorMnozenia(4, false, ZKolejki).first, "200") << "D: 1 becomes 2";
    kolejka = {0, 0};
    EXPECT_EQ(WzorMnozenia(4, true, ZKolejki).first, "2");
}

TEST(Wzory, DivisionPatternsFitTheirDivisor)
{
    kolejka = {0.99, 0, 0, 0};  // d = 9, a = b = c = 1
    // The dividend is built from the quotient, 111 x 9 = 999, so the division leaves no remainder.
    EXPECT_EQ(WzorDzielenia(1, 0, ZKolejki), (std::pair<std::string, std::string>{"999", "9"}));

    const std::string zapamietany = SeparatorDziesietny;
    SeparatorDziesietny = ",";
    kolejka = {0.5, 0};  // q = 5, d = 2: 10 ends in 0 and becomes 12
    const ZadanieSetnych z = WzorDzieleniaSetnych(4, ZKolejki);
    // 1,2 with three decimal places is 1,200, whose digits are 1200. Divided by 2 thousandths it
    // gives the whole number 600, hence no decimal places in the quotient.
    EXPECT_EQ(z.LiczbaA, "1200");
    EXPECT_EQ(z.MiejscaIlorazu, 0);
    EXPECT_EQ(z.MiejscaDzielnej, 3);
    EXPECT_DOUBLE_EQ(z.Dzielna, 1.2);
    EXPECT_DOUBLE_EQ(z.Dzielnik, 0.002);
    EXPECT_EQ(z.IlorazTekst, "600");
    SeparatorDziesietny = zapamietany;
}

}  // namespace
}  // namespace narvoA::pisemne
