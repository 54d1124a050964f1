// A text normalised again gives what normalising it the first time gave,
// text and marks alike, and a change of anything the stages read gives the
// text as normalised in the new state.
#include <functional>

#include "normalizator_fixture.h"

namespace narvoA {
namespace {

// What one normalisation leaves.
struct Slad {
    std::string wynik, opis, maska;
    bool rozwin, relacja, rownosc, spojnik;
    bool operator==(const Slad&) const = default;
};

Slad Normalizuj(const std::string& tekst)
{
    std::string w = tekst;
    NormalizujWzor(w);
    return {w, WzorOpis, WzorMaska, RozwinImplikacje, WynikRelacja, WynikRownosc, WynikSpojnik};
}

void Zaszum()
{
    WzorOpis = WzorMaska = "?";
    WynikRelacja = WynikRownosc = WynikSpojnik = true;
}

TEST_F(NormalizatorTest, TextNormalisedAgainLeavesTheSameMarks)
{
    // The text, its display copy, its relation mask, the implication form a
    // negation selects, and the one-character path's cleared flags.
    for (const char* tekst : {"not(x>7)impx<3", "sin(7x)/(x-7)", "|x|+[7x]", "q"}) {
        SCOPED_TRACE(tekst);
        RozwinImplikacje = false;
        Zaszum();
        const Slad pierwszy = Normalizuj(tekst);
        RozwinImplikacje = false;
        Zaszum();
        const Slad drugi = Normalizuj(tekst);
        // Flags that the text's own path never writes stay as they were.
        EXPECT_EQ(drugi, pierwszy);
    }
}

TEST_F(NormalizatorTest, ChangeOfWhatTheStagesReadGivesTheTextAnew)
{
    struct Zmiana {
        const char* nazwa;
        const char* tekst;
        std::function<void(OknoWzoruProste&)> ustaw;
    };
    const Zmiana zmiany[] = {
        {"the y= box hidden", "\x7e(x>1)", [](OknoWzoruProste& o) { o.Text3Widoczne = false; }},
        {"implications expanded", "x>1impx<3", [](OknoWzoruProste&) { RozwinImplikacje = true; }},
        {"decimal comma", "2e+x", [](OknoWzoruProste&) { SeparatorDziesietny = ","; }},
        {"set mode", "x>0andZ", [](OknoWzoruProste& o) { o.Zbiory = true; }},
    };
    for (const Zmiana& z : zmiany) {
        SCOPED_TRACE(z.nazwa);
        TearDown();
        SetUp();
        okno.Text3Widoczne = true;
        const std::string przed = N(z.tekst);
        z.ustaw(okno);
        const std::string po = N(z.tekst);
        EXPECT_NE(po, przed);
        TearDown();
        SetUp();
        okno.Text3Widoczne = true;
        EXPECT_EQ(N(z.tekst), przed);
    }
}

TEST_F(NormalizatorTest, RandomCoefficientsAreDrawnAtEveryNormalising)
{
    const std::string pierwszy = N("2m+x");
    const std::string uzyte = UzyteLosowe;
    N("2m+x");
    EXPECT_GT(UzyteLosowe.size(), uzyte.size());
    EXPECT_TRUE(pierwszy.starts_with("2*"));
}

TEST_F(NormalizatorTest, RejectedTextShowsItsMessageInEveryRequest)
{
    EXPECT_EQ(N("notx>1"), "!");
    BladPokazany = false;
    EXPECT_EQ(N("notx>1"), "!");
    EXPECT_EQ(komunikaty.size(), 2u);
}

TEST_F(NormalizatorTest, SetModeReadsTheBoxAtEveryNormalising)
{
    TrybZbiorowWPoluW();
    okno.Text3_bisTekst = "x>1=y";
    EXPECT_EQ(N("cokolwiek"), "((x)>(1))");
    okno.Text3_bisTekst = "x>2=y";
    EXPECT_EQ(N("cokolwiek"), "((x)>(2))");
}

}  // namespace
}  // namespace narvoA
