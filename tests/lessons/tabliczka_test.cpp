// The multiplication-table drill: the pool, the draw, the four checks, the
// score; and its files: the table file's path, the twenty results, the links.
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "lessons/tabliczkaM/pliki_tabliczki.h"
#include "lessons/tabliczkaM/tabliczka.h"
#include "nazwa_wiersza.h"
#include "platform/pliki.h"

namespace narvoA {
namespace {

// A pool is one string of five-character entries: two digits for each factor, then x. Index 8
// gives the table of 10, so its tenth entry starts at 9 x 5 = 45.
TEST(Tabliczka, PoolsOfATableAndOfTheMixedRange)
{
    const std::string dziesiec = TworzZbior(8);
    EXPECT_EQ(dziesiec.substr(0, 10), "1001x1002x");
    EXPECT_EQ(dziesiec.substr(45), "1010x");
    EXPECT_EQ(LiczbaZadan(dziesiec), 10);
    const std::string mieszany = TworzZbior(kZakresMieszany);
    // The count 81 is 9 x 9: it fits factors from 2 to 10 taken in order, with 3 x 4 and 4 x 3 as
    // separate tasks.
    EXPECT_EQ(LiczbaZadan(mieszany), 81);
    EXPECT_EQ(mieszany.substr(0, 5), "0202x");
    // The step is the entry length; the first factor sits at i and the second at i + 2. A change
    // to the entry format must change these offsets too.
    for (size_t i = 0; i < mieszany.size(); i += 5) {
        EXPECT_NE(mieszany.substr(i, 2), "01") << "the mixed range never holds the factor 1";
        EXPECT_NE(mieszany.substr(i + 2, 2), "01") << "the mixed range never holds the factor 1";
    }
}

// The random number is passed in, so each draw here is predictable. The three draws share one pool
// and their order matters: the first removes 2 x 1, which leaves 2 x 2 to 2 x 10 for the next two.
TEST(Tabliczka, DrawLeavesThePoolUnlessHelpWasUsed)
{
    std::string zbior = TworzZbior(0);
    const Czynniki pierwszy = Losuj(zbior, 0.0f, false);
    EXPECT_EQ(pierwszy.a, 2);
    EXPECT_EQ(pierwszy.b, 1);
    EXPECT_EQ(LiczbaZadan(zbior), 9);
    // With nine entries left, 0.99 has to reach the last one, 2 x 10. The flag true keeps that
    // entry in the pool, so the count stays at 9.
    const Czynniki ostatni = Losuj(zbior, 0.99f, true);
    EXPECT_EQ(ostatni.b, 10);
    EXPECT_EQ(LiczbaZadan(zbior), 9) << "after a helped task the next one stays";
    const Czynniki polowa = Losuj(zbior, 0.5f, false);  // 0.5 x 8 = 4: the fifth item
    EXPECT_EQ(polowa.b, 6);
}

// One row of the answer table. The check is held as a function pointer, so the product, factor and
// quotient checks can share a single test body as long as they keep this signature.
struct WierszOdpowiedzi {
    const char* nazwa;
    Odpowiedz (*sprawdz)(std::string_view, Czynniki);
    const char* tekst;
    Odpowiedz oczekiwana;
};

class OdpowiedziTest : public ::testing::TestWithParam<WierszOdpowiedzi> {};

TEST_P(OdpowiedziTest, AnswerToThreeTimesFour)
{
    // With the factors 3 and 4 the right product is 12, the right factor is the second one, 4, and
    // the right quotient is 4 as well.
    EXPECT_EQ(GetParam().sprawdz(GetParam().tekst, {3, 4}), GetParam().oczekiwana);
}

// The product check keeps no answer apart from a wrong one: an empty text and "0" give Brak, while
// "13" gives Zla. The text "04" fails as a factor but passes as a quotient, so those two checks
// can't be merged. GoogleTest needs the row names to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Tabliczka, OdpowiedziTest,
    ::testing::Values(WierszOdpowiedzi{"ProductRight", SprawdzIloczyn, "12", Odpowiedz::Dobra},
                      WierszOdpowiedzi{"ProductWrong", SprawdzIloczyn, "13", Odpowiedz::Zla},
                      WierszOdpowiedzi{"ProductEmptyIsNoAnswer", SprawdzIloczyn, "", Odpowiedz::Brak},
                      WierszOdpowiedzi{"ProductZeroIsNoAnswer", SprawdzIloczyn, "0", Odpowiedz::Brak},
                      WierszOdpowiedzi{"FactorRight", SprawdzCzynnik, "4", Odpowiedz::Dobra},
                      WierszOdpowiedzi{"FactorWithALeadingZeroIsWrong", SprawdzCzynnik, "04", Odpowiedz::Zla},
                      WierszOdpowiedzi{"QuotientWithALeadingZeroIsRight", SprawdzIloraz, "04", Odpowiedz::Dobra},
                      WierszOdpowiedzi{"QuotientWrong", SprawdzIloraz, "3", Odpowiedz::Zla}),
    NazwaWiersza());

TEST(Tabliczka, ErrorsStopAtTenAndTheRatio)
{
    WynikTestu w;
    EXPECT_FALSE(w.Stosunek()) << "no answer, no ratio";
    for (int i = 0; i < 12; ++i)
        w.Blad();
    EXPECT_EQ(w.bledy, 10);
    // The right answers come first and the errors second. The ratio is right answers over all
    // answers: 7 / (7 + 3) = 0.7.
    w = {7, 3};
    EXPECT_EQ(w.Tekst(), "7/3");
    EXPECT_FLOAT_EQ(*w.Stosunek(), 0.7f);
    // Errors alone give a real ratio of zero, which differs from the empty result before the first
    // answer.
    EXPECT_FLOAT_EQ(*(WynikTestu{0, 3}.Stosunek()), 0.0f);
}

class PlikiTabliczki : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The trailing slash is part of the folder's form: the tests append relative paths such as
        // image/kot.png straight to it.
        folder = dir.path().toStdString() + "/";
        QDir(dir.path()).mkdir("img");
    }
    QTemporaryDir dir;
    std::string folder;
};

TEST_F(PlikiTabliczki, TableFileKeepsThePlaceAndAPathRelativeToTheProgram)
{
    // The picture doesn't have to exist for the save to succeed, as the fixture creates no image
    // folder. The fraction of 1234.4 is dropped on the way through the file, and the negative
    // coordinate keeps its sign.
    ASSERT_TRUE(ZapiszTabliczke(folder, 1234.4, -50, folder + "image/kot.png"));
    const auto bajty = CzytajPlik(PlikTabliczki(folder).sciezka);
    ASSERT_TRUE(bajty);
    EXPECT_EQ(bajty->size(), 699u);
    const auto miejsce = CzytajMiejsce(PlikTabliczki(folder));
    ASSERT_TRUE(miejsce);
    EXPECT_EQ(miejsce->x(), 1234);
    EXPECT_EQ(miejsce->y(), -50);
    const auto pole = CzytajSciezke(PlikTabliczki(folder).sciezka);
    ASSERT_TRUE(pole);
    // The path field has a fixed length of 400, so a short path fills just its start. A field of
    // blanks reads back as no path, and a path of 500 characters is cut to 400.
    EXPECT_EQ(pole->substr(0, 13), "image/kot.png");
    EXPECT_EQ(pole->size(), 400u);
    EXPECT_EQ(SciezkaZPola(*pole, folder), folder + "image/kot.png") << "never the current folder";
    EXPECT_EQ(SciezkaZPola(std::string(400, ' '), folder), "");
    EXPECT_EQ(PoleSciezki(std::string(500, 'a'), folder).size(), 400u);
    // This path lies in a sibling folder whose name starts with the program folder's name: beside
    // /tmp/ab/ it would be /tmp/abX/a.png. It isn't inside the folder, so its start has to stay.
    EXPECT_EQ(PoleSciezki(folder.substr(0, folder.size() - 1) + "X/a.png", folder).substr(0, 3), folder.substr(0, 3))
        << "the folder is removed with exact case only";
}

TEST_F(PlikiTabliczki, TwentyResultsKeptOldestFirst)
{
    const std::string plik = PlikPostepow(folder);
    EXPECT_TRUE(CzytajPostepy(plik).empty());
    // The 21 appended ratios run from 0/20 to 20/20. One more than the file holds pushes out 0/20,
    // so the list then starts at 1/20 = 0.05.
    for (int i = 0; i < 21; ++i)
        ASSERT_TRUE(DopiszPostep(plik, static_cast<float>(i) / 20));
    const std::vector<float> w = CzytajPostepy(plik);
    ASSERT_EQ(w.size(), 20u);
    EXPECT_FLOAT_EQ(w.front(), 0.05f) << "the oldest was dropped";
    EXPECT_FLOAT_EQ(w.back(), 1.0f);
    EXPECT_EQ(CzytajPlik(plik)->size(), 213u);
}

TEST_F(PlikiTabliczki, DamagedProgressFileCountsAsMissing)
{
    const std::string plik = PlikPostepow(folder);
    std::string bajty(213, '\0');
    // The count is a 16-bit number at offsets 9 and 10, low byte first: 0xF4 and 0x01 make 0x01F4.
    bajty[9] = static_cast<char>(0xF4);  // 500
    bajty[10] = 0x01;
    ASSERT_EQ(ZapiszPlik(plik, bajty), WynikZapisu::Zapisany);
    EXPECT_EQ(CzytajPostepy(plik).size(), 20u) << "a count of 500 reads as at most 20";
    ASSERT_EQ(ZapiszPlik(plik, bajty.substr(0, 50)), WynikZapisu::Zapisany);
    EXPECT_TRUE(CzytajPostepy(plik).empty()) << "too short for the ratios it claims";
    // The explicit length 11 is needed, because a string built from the literal alone would end at
    // its first zero byte. The data stops right after the count, whose bytes FF FF read as -1.
    ASSERT_EQ(ZapiszPlik(plik, std::string("\0\0\0\0\0\0\0\0\0\xFF\xFF", 11)), WynikZapisu::Zapisany);
    EXPECT_TRUE(CzytajPostepy(plik).empty()) << "a negative count is none";
}

TEST(AdresNagrody, OnlyAbsoluteWebAddressesAreLinks)
{
    const auto adres = AdresNagrody("https://example.org/nagroda\r\n", 0.3f);
    ASSERT_TRUE(adres);
    EXPECT_EQ(adres->toString(), "https://example.org/nagroda");
    EXPECT_FALSE(AdresNagrody("file:///etc/passwd\r\n", 0.0f));
    // A drive letter followed by a colon looks like a URL scheme, so the presence of a scheme
    // can't be the whole test for a link.
    EXPECT_FALSE(AdresNagrody("C:\\gry\\gra.exe\r\n", 0.0f));
    EXPECT_FALSE(AdresNagrody("/usr/bin/xterm\r\n", 0.0f));
    EXPECT_FALSE(AdresNagrody("", 0.0f));
}

TEST(AdresNagrody, TheLastPieceIsNeverTaken)
{
    // Addresses end with a carriage return and line feed. The second one here has no such ending,
    // so even 0.99 gives the first.
    const char* lista = "http://a.example\r\nhttp://b.example";
    for (float r : {0.0f, 0.4f, 0.99f})
        EXPECT_EQ(AdresNagrody(lista, r)->host(), "a.example") << r;
    const char* zPustymi = "http://a.example\r\n\r\nhttp://b.example\r\n";
    EXPECT_EQ(AdresNagrody(zPustymi, 0.99f)->host(), "b.example") << "an empty line between two is dropped";
}

}  // namespace
}  // namespace narvoA
