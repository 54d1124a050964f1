// The drill's reading of the typed vertex count and answer, and the lines of
// the drawings.
#include <gtest/gtest.h>

#include "lessons/wielokaty/przekatne.h"

namespace narvoA::przekatne {
namespace {

TEST(Przekatne, LiczbaWierzcholkowZTekstu)
{
    const struct {
        const char* nazwa;
        const char* tekst;
        std::optional<std::int64_t> n;
    } przypadki[] = {
        {"whole", "12", 12},
        {"comma rounds", "7,6", 8},
        {"sign dropped", "-7", 7},
        {"at least four", "3", 4},
        {"empty", "", std::nullopt},
        {"not a number", "12a", std::nullopt},
        {"too large", "2e9", std::nullopt},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(LiczbaWierzcholkow(p.tekst), p.n) << p.nazwa;
}

TEST(Przekatne, OdpowiedzCzytaWiodacaLiczbeZKazdymZnakiemDziesietnym)
{
    EXPECT_EQ(Odpowiedz("54"), 54);
    EXPECT_EQ(Odpowiedz("54,5"), 54.5);
    EXPECT_EQ(Odpowiedz("54 diagonals"), 54);
    EXPECT_EQ(Odpowiedz("abc"), 0);
    EXPECT_EQ(Odpowiedz("1.5"), 1.5);
}

TEST(Przekatne, KazdaLiniaRysunkuToBokAlboPrzekatna)
{
    const int n = 7;
    EXPECT_EQ(WszystkieLinie(n).size(), static_cast<size_t>(n * (n - 1) / 2));
    EXPECT_EQ(Obwod(n).size(), static_cast<size_t>(n));
    EXPECT_EQ(PrzekatneZJednego(n).size(), static_cast<size_t>(n - 3));
    EXPECT_EQ(LiczbaPrzekatnych(n) + n, static_cast<std::int64_t>(WszystkieLinie(n).size()));
    // The added vertex 1 brings n−3 diagonals of its own and turns side 2→n
    // into one: the diagonals grow by n−2.
    EXPECT_EQ(NowePrzekatne(n).size(), static_cast<size_t>(n - 2));
    EXPECT_EQ(LiczbaPrzekatnych(n) - LiczbaPrzekatnych(n - 1), n - 2);
}

}  // namespace
}  // namespace narvoA::przekatne
