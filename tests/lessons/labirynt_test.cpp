// The labyrinth's maze: every level is a perfect maze with a closed top
// border and one exit in the right border.
#include "lessons/labi/labirynt.h"

#include <gtest/gtest.h>

#include <queue>

#include "engine/losowe.h"

namespace narvoA::labirynt {
namespace {

// Twenty seeds at each of five levels, repeatable because the generator is seeded before each
// maze.
TEST(Labirynt, KazdyPoziomDoskonalyZJednymWyjsciem)
{
    for (int poziom = 1; poziom <= 5; ++poziom) {
        for (unsigned ziarno = 1; ziarno <= 20; ++ziarno) {
            UstawZiarnoLosowe(ziarno);
            const Komorki k = GenerujLabirynt(poziom);
            const int n = k.bok;
            // The side doubles with the level, from 2 cells at level 1 to 32 at level 5.
            ASSERT_EQ(n, 1 << poziom);
            int wyjscia = 0, przejscia = 0;
            for (int i = 0; i < n; ++i) {
                EXPECT_TRUE(k.Gorna(i, 0)) << "top border, level " << poziom;
                // A missing right wall in the last column is a way out.
                wyjscia += !k.Prawa(n - 1, i);
            }
            EXPECT_EQ(wyjscia, 1) << "level " << poziom << " seed " << ziarno;

            // Walking the open walls from one cell reaches every cell, and a
            // tree of n² cells has n² − 1 passages: no cycles.
            std::vector<char> odwiedzona(n * n, 0);
            std::queue<std::pair<int, int>> kolejka;
            kolejka.push({0, 0});
            odwiedzona[0] = 1;
            int osiagniete = 1;
            // A cell is marked when it is put in the queue, not when taken out, so two neighbours
            // cannot queue or count it twice.
            auto idz = [&](int x, int y) {
                if (!odwiedzona[y * n + x]) {
                    odwiedzona[y * n + x] = 1;
                    ++osiagniete;
                    kolejka.push({x, y});
                }
            };
            while (!kolejka.empty()) {
                const auto [x, y] = kolejka.front();
                kolejka.pop();
                // A cell is asked for its top and right walls; the way down is therefore the top
                // wall of the cell below, and the way left the right wall of the cell before. The
                // border test comes first, which also keeps the walk from leaving through the
                // exit.
                if (y > 0 && !k.Gorna(x, y)) idz(x, y - 1);
                if (y < n - 1 && !k.Gorna(x, y + 1)) idz(x, y + 1);
                if (x < n - 1 && !k.Prawa(x, y)) idz(x + 1, y);
                if (x > 0 && !k.Prawa(x - 1, y)) idz(x - 1, y);
            }
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) {
                    // Each inner wall belongs to one cell and is counted once; the borders are
                    // left out, so the exit is no passage. Level 5 must give 1024 - 1 = 1023.
                    przejscia += y > 0 && !k.Gorna(x, y);
                    przejscia += x < n - 1 && !k.Prawa(x, y);
                }
            EXPECT_EQ(osiagniete, n * n) << "level " << poziom << " seed " << ziarno;
            EXPECT_EQ(przejscia, n * n - 1) << "level " << poziom << " seed " << ziarno;
        }
    }
}

TEST(Labirynt, PoziomZPolaIUklad)
{
    EXPECT_EQ(CzytajPoziom(0), 1);
    EXPECT_EQ(CzytajPoziom(9), 5);
    // The sign is dropped, so -3 reads as level 3 and is not raised to 1 as 0 is.
    EXPECT_EQ(CzytajPoziom(-3), 3);
    const Uklad u = UkladPoziomu(5);
    // With 32 cells a side this makes cells of 8 by 7; the two cells of level 1 share 32 by 28, or
    // 16 by 14 each.
    EXPECT_EQ(u.Prawa(), 44 + 256);
    EXPECT_EQ(u.Dol(), 7 + 224);
    EXPECT_EQ(UkladPoziomu(1).Prawa() - UkladPoziomu(1).x0, 32);
    EXPECT_EQ(UkladPoziomu(1).Dol() - UkladPoziomu(1).y0, 28);
}

TEST(Labirynt, WejscieWKazdymWierszu)
{
    UstawZiarnoLosowe(2);
    // Rows count from 1, so index 0 stays unused and level 3 fills 1 to 8.
    std::vector<int> ile(9, 0);
    for (int i = 0; i < 400; ++i) {
        const int k = LosujWejscie(3);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 8);
        ++ile[k];
    }
    // 400 draws over 8 rows average 50 a row, so an empty one would mean a row the draw cannot
    // reach.
    for (int k = 1; k <= 8; ++k)
        EXPECT_GT(ile[k], 0) << k;
}

}  // namespace
}  // namespace narvoA::labirynt
