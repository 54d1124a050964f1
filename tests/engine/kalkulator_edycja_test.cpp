/*
 * Checks the editing of calculator lines: a typed key becomes a character code, lines are trimmed
 * and their words turned into signs, and a blank is set before a closing equals sign. The last two
 * steps change a pair of line tables together, the box text and its copy.
 */
#include "engine/kalkulator_edycja.h"

#include <gtest/gtest.h>

namespace narvoA {
namespace {

TEST(KlawiszeKalkulatora, MapaKlawiszy)
{
    // The flag gotycka decides some keys: '#' becomes 154 with it and stays '#' without, and a
    // blank gives 0 only with it. '*' gives 149 either way.
    const struct {
        int klawisz;
        bool gotycka;
        int kod;
    } przypadki[] = {
        {'*', false, 149}, {'*', true, 149},    {'#', true, 154}, {'$', true, 158},  // <= and >= in their lower-case codes
        {'\'', true, 135}, {'&', true, 128},    {' ', true, 0},   {'#', false, '#'}, {' ', false, ' '},
        {'A', true, 'a'},  {0xA3, false, 0xB3},  // Ł typed with Shift gives ł
        {13, true, 13},    {'5', true, '5'},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ZnakKlawiszaKalkulatora(p.klawisz, p.gotycka), p.kod) << p.klawisz << " " << p.gotycka;
}

TEST(KlawiszeKalkulatora, PorzadkowanieZamieniaSlowaNaZnakiTylkoWPolu)
{
    // With the flag true "  pi<=4 " is trimmed in both tables, but only the box gets the one-byte
    // signs; the copy keeps the words.
    LinieKalkulatoraTablica pola{"  pi<=4 ", "a<>b>=2", "", " x "}, linie{};
    UporzadkujLinieKalkulatora(pola, linie, true);
    EXPECT_EQ(pola[0],
              "\x87\x8A"
              "4");
    EXPECT_EQ(linie[0], "pi<=4");
    EXPECT_EQ(pola[1],
              "a\x80"
              "b\x8E"
              "2");
    EXPECT_EQ(linie[1], "a<>b>=2");
    EXPECT_EQ(pola[3], "x");

    LinieKalkulatoraTablica zwykle{" pi<=4 "}, kopie{};
    UporzadkujLinieKalkulatora(zwykle, kopie, false);
    EXPECT_EQ(zwykle[0], "pi<=4");
    EXPECT_EQ(kopie[0], "pi<=4");
}

TEST(KlawiszeKalkulatora, OdstepPrzedKoncowymRownaSie)
{
    // An existing blank is not doubled, and a lone "=" has nothing before it to separate.
    LinieKalkulatoraTablica pola{"2+3=", "2+3 =", "=", "\x87="}, linie = pola;
    for (int i = 0; i < 4; ++i)
        OdstepPrzedKoncowymZnakiem(pola, linie, i);
    EXPECT_EQ(linie[0], "2+3 =");
    EXPECT_EQ(pola[0], "2+3 =");
    EXPECT_EQ(linie[1], "2+3 =");
    EXPECT_EQ(linie[2], "=");
    EXPECT_EQ(pola[3], "\x87 =");
}

}  // namespace
}  // namespace narvoA
