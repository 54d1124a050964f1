// The diagonals of polygons without a window: the lines each drawing makes,
// the dialogue's table, and the drill's reading.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "lessons/wielokaty/przekatne.h"

namespace narvoA::przekatne {
namespace {

// The list is indexed by vertex number, so w[4] is the last of four. Around the centre (100, 50) a
// size of 20 gives a half-width of 30 and a half-height of 20.
TEST(Przekatne, WierzcholekNNaPrawymKoncuElipsy)
{
    const auto w = Wierzcholki(4, 100, 50, 20);
    EXPECT_DOUBLE_EQ(w[4].x, 130);
    EXPECT_DOUBLE_EQ(w[4].y, 50);
    EXPECT_NEAR(w[1].x, 100, 1e-9);
    EXPECT_NEAR(w[1].y, 70, 1e-9) << "vertex 1 follows downwards";
}

// Four vertices give 6 lines, 4 sides and 2 diagonals; one vertex of 15 has 15 - 3 = 12 diagonals.
// A fifth vertex adds 5 - 2 = 3, among them 1-4, which was a side of the quadrilateral.
TEST(Przekatne, LinieRysunkow)
{
    EXPECT_EQ(WszystkieLinie(4), (std::vector<Linia>{{4, 1}, {4, 2}, {4, 3}, {3, 1}, {3, 2}, {2, 1}}));
    EXPECT_EQ(PrzekatneZJednego(15).size(), 12u);
    EXPECT_EQ(Obwod(5), (std::vector<Linia>{{5, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}));
    EXPECT_EQ(NowePrzekatne(5), (std::vector<Linia>{{1, 3}, {1, 4}, {2, 5}}));
    for (int n = 4; n <= 12; ++n) {
        // The sides and the diagonals of every pair, each once.
        std::set<std::pair<int, int>> pary;
        // minmax puts the smaller number first, so 3-1 and 1-3 count as one pair. It returns
        // references into l, which insert copies while l still exists.
        for (const Linia& l : WszystkieLinie(n))
            pary.insert(std::minmax(l.a, l.b));
        EXPECT_EQ(static_cast<std::int64_t>(pary.size()), LiczbaPrzekatnych(n) + n) << n;
        EXPECT_EQ(static_cast<std::int64_t>(NowePrzekatne(n).size()), LiczbaPrzekatnych(n) - LiczbaPrzekatnych(n - 1))
            << "the dialogue's +3, +4, +5 for " << n;
    }
}

// A step number past the end gives the last step, as 99 shows.
TEST(Przekatne, DialogDwadziesciaDziewiecKrokow)
{
    EXPECT_EQ(Krok(0).rysowanie, Rysowanie::Wielokat);
    EXPECT_EQ(Krok(0).n, 4);
    EXPECT_EQ(Krok(18).rysowanie, Rysowanie::ZJednego);
    EXPECT_EQ(Krok(24).wzor, Wzor::OproznijIUkryj);
    EXPECT_STREQ(Krok(17).pl, "? ? ? ?");
    EXPECT_STREQ(Krok(99).pl, Krok(kOstatniKrok).pl);
    for (int k = 0; k <= kOstatniKrok; ++k)
        EXPECT_TRUE(*Krok(k).pl && *Krok(k).en) << k;
}

TEST(Przekatne, LiczbaWierzcholkowWCwiczeniu)
{
    // Fewer than 4 vertices become 4, a minus sign is dropped and a fraction is rounded, while
    // text with letters gives no number. Odpowiedz is more lenient: it takes the number at the
    // start of "2,5x" and reads an empty box as 0.
    const struct {
        const char* tekst;
        std::optional<std::int64_t> n;
    } przypadki[] = {
        {"12", 12},
        {"3", 4},
        {"-7", 7},
        {"7,6", 8},
        {"150", 150},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(LiczbaWierzcholkow(p.tekst), p.n) << p.tekst;
    EXPECT_EQ(Odpowiedz("54"), 54);
    EXPECT_EQ(Odpowiedz(""), 0);
    EXPECT_EQ(Odpowiedz("2,5x"), 2.5);
}

}  // namespace
}  // namespace narvoA::przekatne
