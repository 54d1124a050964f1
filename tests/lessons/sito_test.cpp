// The primes window's sieve: the list of primes and the board the space bar
// steps through.
#include "lessons/liczby1/sito.h"

#include <gtest/gtest.h>

namespace narvoA::sito {
namespace {

// Compares the lists from Sito with known primes and drives Plansza one Krok at a time, reading
// its cells, stage and position after chosen numbers of presses. The finished board is checked
// against Sito(100), so the two must agree.
TEST(Sito, PierwszeDoN)
{
    EXPECT_EQ(Sito(50)->size(), 15u);
    EXPECT_EQ(Sito(100)->size(), 25u);
    EXPECT_EQ(Sito(100)->back(), 97);
    EXPECT_EQ(*Sito(2), (std::vector<long>{2}));
    EXPECT_EQ(*Sito(4), (std::vector<long>{2, 3}));
    EXPECT_EQ(*Sito(-30), *Sito(30));
    EXPECT_TRUE(Sito(0)->empty());
    EXPECT_TRUE(Sito(1)->empty());
    EXPECT_EQ(Sito(kNajwiekszeN)->back(), 99991);
}

TEST(Sito, ZaDuzaLiczbaNieMaTablicy)
{
    // A bound that is too large gives no list at all, which differs from the empty list returned
    // for 0 and 1.
    EXPECT_FALSE(Sito(1e99));
    EXPECT_FALSE(Sito(kNajwiekszeN + 1));
}

TEST(Plansza, PierwszeNaciskiIKoniecEtapu)
{
    Plansza p;
    p.Krok();
    EXPECT_EQ(p.Pole(0, 0).liczba, 0);
    EXPECT_EQ(p.Pole(0, 0).kolor, kJasnozolty);
    EXPECT_EQ(p.Pole(0, 1).liczba, 2);
    EXPECT_EQ(p.Kolumna(), 1);
    p.Krok();
    p.Krok();  // visits 4
    EXPECT_EQ(p.Pole(0, 3).liczba, 0);
    EXPECT_EQ(p.Pole(0, 3).kolor, kKoloryEtapow[0]);
    // With the three presses above this makes 99, still in stage 0; the hundredth starts stage 1
    // at the first cell.
    for (int i = 3; i < 99; ++i)
        p.Krok();
    EXPECT_EQ(p.Etap(), 0);
    p.Krok();
    EXPECT_EQ(p.Etap(), 1);
    EXPECT_EQ(p.Wiersz(), 0);
    EXPECT_EQ(p.Kolumna(), 0);
}

TEST(Plansza, PoCzterystuNaciskachZostajaPierwsze)
{
    Plansza p;
    // Four stages of a hundred presses are enough, since each composite up to 100 has 2, 3, 5 or 7
    // as a factor.
    for (int i = 0; i < 400; ++i)
        p.Krok();
    EXPECT_TRUE(p.Skonczona());
    const auto pierwsze = *Sito(100);
    std::vector<long> biale;
    for (int w = 0; w < 10; ++w)
        for (int k = 0; k < 10; ++k)
            if (p.Pole(w, k).liczba != 0) {
                EXPECT_EQ(p.Pole(w, k).kolor, kBialy);
                biale.push_back(p.Pole(w, k).liczba);
            }
    EXPECT_EQ(biale, pierwsze);
    EXPECT_EQ(p.Pole(1, 1).kolor, kKoloryEtapow[0]) << "12 keeps the colour of 2, the first to strike it";
    EXPECT_EQ(p.Pole(1, 4).kolor, kKoloryEtapow[1]) << "15";
    EXPECT_EQ(p.Pole(0, 8).kolor, kKoloryEtapow[1]);
    EXPECT_EQ(p.Pole(4, 8).kolor, kKoloryEtapow[3]) << "49";
    // A press on a finished board leaves it finished.
    p.Krok();
    EXPECT_TRUE(p.Skonczona());
}

}  // namespace
}  // namespace narvoA::sito
