/*
 * Checks what InicjujTablice writes for a given decimal separator and language: trigonometric
 * texts, lists of constants, default coefficients, interface texts and view defaults. Most results
 * land in globals, the rest in the window state held by the fixture. Each fixture test calls
 * Inicjuj before it reads a table, and a second call in the same test must rebuild the texts for
 * the new separator or language. The fixture puts back only the language and the separator, so a
 * test must not count on the other globals being untouched. The vertical captions are tested
 * without the fixture and restore the language themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/liczby.h"

using namespace narvoA;

namespace {

class Tablice : public ::testing::Test {
protected:
    void SetUp() override
    {
        jezyk_ = Jezyk;
        separator_ = SeparatorDziesietny;
        // The folder test leaves a path behind in this global, so each test starts from an empty
        // one.
        Sciezka.clear();
    }
    void TearDown() override
    {
        Jezyk = jezyk_;
        SeparatorDziesietny = separator_;
    }
    // The language has to be set before InicjujTablice runs, because the texts it writes depend on
    // it: 1 gives the Polish grades, 2 the English ones.
    void Inicjuj(const std::string& separator, int jezyk = 1)
    {
        Jezyk = jezyk;
        InicjujTablice(stan_, separator);
    }
    StanOknaGlownego stan_;
    int jezyk_ = 1;
    std::string separator_;
};

// The first index picks sin, cos, tg or ctg, the second counts steps of 15 degrees. So [0][1] is
// sin 15 = 0,258819 and [2][8] is tg 120 = -sqr(3). Angles without an exact short text get six
// decimals.
TEST_F(Tablice, TrygonometriaWartosciDokladneIZaokraglone)
{
    Inicjuj(",");
    EXPECT_EQ(TablicaTryg[0][1], "0,258819");
    EXPECT_EQ(TablicaTryg[1][13], "-0,965926");
    EXPECT_EQ(TablicaTryg[0][2], "0,5");
    EXPECT_EQ(TablicaTryg[1][2], "sqr(3)/2");
    EXPECT_EQ(TablicaTryg[2][8], "-sqr(3)");
    EXPECT_EQ(TablicaTryg[3][1], "3,732051");
    // The mark # stands where the function has no value: tg at 90 and 270 degrees, ctg at 0, 180
    // and 360.
    for (auto [f, k] : {std::pair{2, 6}, {2, 18}, {3, 0}, {3, 12}, {3, 24}})
        EXPECT_EQ(TablicaTryg[f][k], "#") << f << "," << k;
    Inicjuj(".");
    EXPECT_EQ(TablicaTryg[0][1], "0.258819");
}

// Past a half turn sin and cos keep their exact texts with the other sign.
TEST_F(Tablice, TrygonometriaDokladnaPoPolObrotu)
{
    Inicjuj(",");
    // Function, column and text. Column 14 is 210 degrees, where sin is -0,5 and tg is sqr(3)/3;
    // column 24 closes the full turn with the values of column 0.
    const std::tuple<int, int, const char*> przypadki[] = {
        {0, 18, "-1"},        {1, 18, "0"},        {3, 18, "0"},        {0, 14, "-0,5"},
        {1, 14, "-sqr(3)/2"}, {2, 14, "sqr(3)/3"}, {3, 14, "sqr(3)"},   {0, 21, "-sqr(2)/2"},
        {1, 21, "sqr(2)/2"},  {2, 21, "-1"},       {0, 24, "0"},        {1, 24, "1"},
        {0, 20, "-sqr(3)/2"}, {1, 16, "-0,5"},     {1, 22, "sqr(3)/2"}, {2, 20, "-sqr(3)"},
    };
    for (auto [f, k, tekst] : przypadki)
        EXPECT_EQ(TablicaTryg[f][k], tekst) << f << "," << k;
}

TEST_F(Tablice, ListyStalychZSeparatoremINazwami)
{
    Inicjuj(".");
    // Every entry has an exclamation mark on both sides, so a search for !20.09! finds a whole
    // entry and not a part of a longer number. The list opens with e, 2e and 3e to two decimals.
    EXPECT_EQ(ListaStalychE.substr(0, 16), "!2.72!5.44!8.15!");
    EXPECT_EQ(ListaStalychE.substr(ListaStalychE.size() - 5), "!5.2!");
    EXPECT_NE(ListaStalychE.find("!20.09!"), std::string::npos);
    // The entries named sqr(2)/3 and sqr(3)/3 hold those values.
    EXPECT_NE(ListaStalychE.find("!1.73!0.71!0.87!0.47!0.58!2.83!"), std::string::npos) << ListaStalychE;
    EXPECT_EQ(NazwyStalychE[15], "(sqr(2)/3)");
    EXPECT_EQ(NazwyStalychE[20], "3sqr(3)");
    // The names end at index 20; the place after them stays empty.
    EXPECT_EQ(NazwyStalychE[21], "");
    EXPECT_EQ(ListaStalychPi.substr(0, 16), "!3.14!6.28!9.42!");
    EXPECT_EQ(NazwyStalychPi[19], "4pi");
    Inicjuj(",");
    EXPECT_EQ(ListaStalychE.substr(0, 11), "!2,72!5,44!");
}

TEST_F(Tablice, DomyslneWspolczynnikiIPrzeksztalcenia)
{
    Inicjuj(",");
    // Family number and its five default texts. Families 0 and 15 lie outside the filled ones and
    // must stay empty.
    const std::pair<int, std::array<const char*, 5>> oczekiwane[] = {
        {1, {"1", "0", "0", "0", "0"}},  {2, {"1", "0", "0", "0", "0"}},  {3, {"0", "1", "1", "0", "0"}},
        {4, {"1", "1", "0", "0", "0"}},  {5, {"e", "1", "0", "0", "0"}},  {10, {"1", "1", "0", "0", "0"}},
        {11, {"0", "0", "0", "0", "1"}}, {12, {"2", "1", "0", "0", "0"}}, {14, {"1", "1", "0", "0", "0"}},
        {0, {"", "", "", "", ""}},       {15, {"", "", "", "", ""}},
    };
    for (const auto& [rodzina, teksty] : oczekiwane)
        for (int s = 0; s < 5; ++s)
            EXPECT_EQ(TekstyWspolczynnikow[rodzina][s], teksty[s]) << rodzina << "," << s;
    EXPECT_EQ(TekstyWspOgolnych[1][0], "-1");
    EXPECT_EQ(TekstyWspOgolnych[1][1], "1");
    EXPECT_EQ(TekstyWspOgolnych[2][0], "1");
    EXPECT_EQ(TekstyWspOgolnych[0][0], "");
    EXPECT_EQ(ParametryPrzek[3][1], "pi/4");
    EXPECT_EQ(ParametryPrzek[2][1], "0");
    EXPECT_EQ(ParametryPrzek[5][3], "0");
    EXPECT_EQ(ParametryPrzek[5][4], "");
    EXPECT_EQ(TekstyXY[1][1], "1");
}

TEST_F(Tablice, TekstyWspolneWObuJezykach)
{
    Inicjuj(",", 1);
    EXPECT_EQ(OcenaDobrze, "Bardzo dobrze");
    // The literal is split because a hex escape takes every hex digit that follows, and the letter
    // d would be read as part of \xB9.
    EXPECT_EQ(OcenaBlad,
              "B\xB3\xB9"
              "d. Popraw.");
    EXPECT_EQ(ZnakDzielenia, ":");
    EXPECT_EQ(SlowoNie, "no");
    EXPECT_EQ(NapisDalej, "Next > >");
    Inicjuj(",", 2);
    EXPECT_EQ(OcenaDobrze, "Very well");
    EXPECT_EQ(OcenaPopraw, "Correct");
    EXPECT_EQ(OcenaBlad, "Error. Correct.");
    EXPECT_EQ(ZnakDzielenia, "\xF7");
}

TEST_F(Tablice, DomyslneWidokuIStanuOkna)
{
    // Both values are moved off their defaults first, so the checks show that they are overwritten
    // and not merely left alone.
    stan_.LiczbaKrokow = 7;
    DziedzinaRysowania = {1, 2};
    Inicjuj(",");
    EXPECT_EQ(stan_.LiczbaKrokow, 200);
    EXPECT_EQ(DziedzinaRysowania.Lewy, -4);
    EXPECT_EQ(DziedzinaRysowania.Prawy, 4);
    EXPECT_EQ(stan_.KrokKata.Jednostki(), 5236);
    EXPECT_EQ(stan_.OdstepKreskowaniaTekst, "0,1");
    EXPECT_EQ(KrokiNaJednostke, 25);
    EXPECT_EQ(ZmiennaY, "y");
}

TEST_F(Tablice, FolderProgramuDostajeJedenUkosnik)
{
    const auto folder = std::filesystem::temp_directory_path().string();
    // The path is given once without and once with the closing slash; both must end with exactly
    // one.
    for (const auto& s : {folder, folder + "/"}) {
        Sciezka = s;
        Inicjuj(",");
        EXPECT_EQ(Sciezka, folder + "/");
    }
}

TEST(NapisyPionowe, ZnakNaWierszu)
{
    // A space takes a row of its own like a letter, and with 1 as the second argument one line
    // break comes before the first character.
    EXPECT_EQ(NapisPionowy("Ab c", 1), "\r\nA\r\nb\r\n \r\nc");
    StanOknaGlownego stan;
    const int jezyk = Jezyk;
    // This test has no fixture, so the language is saved above and put back at the end by hand.
    // Language 0 gives the English caption here.
    Jezyk = 0;
    UstawNapisyPionowe(stan);
    EXPECT_EQ(stan.NapisDziedzina, "\r\n\r\n\r\n\r\n\r\nF\r\ni\r\ne\r\nl\r\nd\r\n");
    Jezyk = 1;
    UstawNapisyPionowe(stan);
    EXPECT_EQ(stan.NapisPrzeciwdziedzina.substr(0, 4), "P\r\nr");
    Jezyk = jezyk;
}

}  // namespace
