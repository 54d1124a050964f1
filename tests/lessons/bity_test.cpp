// Colours as 24-bit rows: the value of a row, the four rules, the codes.
#include <gtest/gtest.h>

#include "lessons/kolor_dz/bity.h"

namespace narvoA {
namespace {

// Columns are counted from 1 with both ends included, so Bloki(1, 8) sets elements 0 to 7.
WierszBitow Bloki(int od, int doKolumny)
{
    WierszBitow w;
    for (int j = 0; j < 24; ++j)
        w[j] = j + 1 >= od && j + 1 <= doKolumny ? "1" : "0";
    return w;
}

TEST(Bity, BlueAndRedMakeMagenta)
{
    const WierszBitow niebieski = Bloki(1, 8), czerwony = Bloki(17, 24);
    // The first column is the highest bit, so blue fills the top byte and red, in columns 17 to
    // 24, the lowest: 0xFF0000 + 0xFF = 16711935.
    EXPECT_EQ(Wartosc(niebieski), 0xFF0000);
    const WierszBitow suma = WynikDzialania(Dzialanie::Suma, niebieski, czerwony);
    EXPECT_EQ(Wartosc(suma), 16711935);
    EXPECT_EQ(OpisKoloru("wynik=", *Wartosc(suma)), "wynik=16711935 = FF00FF  (szestnastkowo)");
    EXPECT_EQ(Wartosc(WynikDzialania(Dzialanie::Iloczyn, niebieski, czerwony)), 0);
    EXPECT_EQ(OpisKoloru("wynik=", 0), "wynik=0 = 0  (szestnastkowo)");
    EXPECT_EQ(Wartosc(WynikDzialania(Dzialanie::Roznica, niebieski, niebieski)), 0);
    // The inversion takes the first row alone, so an empty second row does no harm.
    EXPECT_EQ(Wartosc(WynikDzialania(Dzialanie::Inwersja, niebieski, {})), 0x00FFFF);
}

TEST(Bity, AnEmptyBitLeavesTheRowWithoutAValueAndOneWrongBitFails)
{
    WierszBitow w = Bloki(1, 8);
    // A single cleared cell is neither 0 nor 1, so the whole row has no value. Switching an empty
    // cell gives "1".
    w[3].clear();
    EXPECT_FALSE(Wartosc(w));
    const WierszBitow a = Bloki(1, 8), b = Bloki(5, 12);
    WierszBitow wynik = WynikDzialania(Dzialanie::Roznica, a, b);
    EXPECT_TRUE(WynikPoprawny(Dzialanie::Roznica, a, b, wynik));
    wynik[0] = Przelaczony(wynik[0]);
    EXPECT_FALSE(WynikPoprawny(Dzialanie::Roznica, a, b, wynik));
    EXPECT_EQ(Przelaczony(""), "1");
    EXPECT_EQ(Przelaczony("1"), "0");
}

}  // namespace
}  // namespace narvoA
