// The statistics file and the text file formats, without a window.
#include "mainwindow/plik_statystyki.h"

#include <gtest/gtest.h>

namespace narvoA {
namespace {

// Needs at least four columns, since the first four are filled by index. The flags are set so that
// true and false alternate in the file, which exposes two neighbours written in the wrong order.
DaneTabeli Przyklad(int kolumny)
{
    DaneTabeli d;
    d.kolumny.assign(static_cast<std::size_t>(kolumny), {"", ""});
    d.kolumny[0] = {"x", "=2x"};
    d.kolumny[1] = {"a", "4"};
    d.kolumny[2] = {"b", "7"};
    d.kolumny[3] = {"c", "1"};
    d.opcje.szerokosc = "0,5";
    d.opcje.grubosc = 2.5F;
    d.opcje.kolor = d.opcje.wypelnienie2 = d.opcje.cienka = true;
    d.opcje.kolorWykresu = 0xFF0000;
    return d;
}

TEST(PlikStatystyki, FieldsAreCutAndPaddedToTwentyBytes)
{
    // Three letters get 17 spaces, and of 25 digits the first 20 are kept.
    EXPECT_EQ(PoleTabeli("abc"), "abc" + std::string(17, ' '));
    EXPECT_EQ(PoleTabeli("1234567890123456789012345"), "12345678901234567890");
    EXPECT_EQ(PoleTabeli(""), std::string(20, ' '));
}

TEST(PlikStatystyki, FiftyOneColumnsMakeTheFileOf2240BytesInTheOrderOfItsFields)
{
    // Each column takes two fields of 20 bytes, so 51 columns fill 2040 bytes and ten options add
    // 200. Column 1 therefore begins at 40 with its second field at 60. True is written as -1, and
    // the colour in decimal, 0xFF0000 being 16711680.
    const std::string plik = ZapisTabeli(Przyklad(51), ",");
    ASSERT_EQ(plik.size(), 2240U);
    EXPECT_EQ(plik.substr(40, 20), PoleTabeli("a"));
    EXPECT_EQ(plik.substr(60, 20), PoleTabeli("4"));
    const std::string opcje = plik.substr(40 * 51);
    const char* oczekiwane[] = {"0,5", "0", "2,5", "-1", "0", "-1", "0", "-1", "16711680", "0"};
    for (int n = 0; n < kOpcjeTabeli; ++n)
        EXPECT_EQ(opcje.substr(20 * n, 20), PoleTabeli(oczekiwane[n])) << n;
}

TEST(PlikStatystyki, AWrittenTableReadsBackWithoutItsPadding)
{
    const DaneTabeli d = Przyklad(51);
    // The reader is told the number of columns because it decides where the options begin: 40 * 51
    // = 2040.
    const auto odczyt = OdczytTabeli(ZapisTabeli(d, ","), 51);
    ASSERT_TRUE(odczyt);
    EXPECT_EQ(odczyt->kolumny, d.kolumny);
    const OpcjeTabeli& o = odczyt->opcje;
    EXPECT_EQ(o.szerokosc, "0,5");
    EXPECT_FLOAT_EQ(o.grubosc, 2.5F);
    EXPECT_TRUE(o.kolor && o.wypelnienie2 && o.cienka);
    EXPECT_FALSE(o.wypelnienie1 || o.styl || o.demo);
    EXPECT_EQ(o.kolorWykresu, 0xFF0000);
}

TEST(PlikStatystyki, ADamagedFileIsRefusedWhole)
{
    // Every damaged copy keeps the full length and changes one option, so only the content can
    // cause the refusal. Option n lies 20 * n bytes into the options: the pen width at 40, a flag
    // at 60, the colour at 160. 16777216 is one more than 0xFFFFFF.
    const std::string dobry = ZapisTabeli(Przyklad(51), ".");
    const std::size_t opcje = 40 * 51;
    struct Przypadek {
        const char* nazwa;
        std::string plik;
    } przypadki[] = {
        {"a flag that is no number", std::string(dobry).replace(opcje + 60, 20, PoleTabeli("tak"))},
        {"a pen width that is no number", std::string(dobry).replace(opcje + 40, 20, PoleTabeli(""))},
        {"a colour above 0xFFFFFF", std::string(dobry).replace(opcje + 160, 20, PoleTabeli("16777216"))},
        {"a negative colour", std::string(dobry).replace(opcje + 160, 20, PoleTabeli("-1"))},
    };
    for (const auto& p : przypadki)
        EXPECT_FALSE(OdczytTabeli(p.plik, 51)) << p.nazwa;
}

TEST(PlikStatystyki, AShortFileReadsItsMissingCellsEmptyAndItsMissingOptionsZero)
{
    const std::string plik = ZapisTabeli(Przyklad(51), ",");
    // 100 bytes hold columns 0 and 1 and the first field of column 2, so "b" survives without its
    // "7".
    const auto krotki = OdczytTabeli(plik.substr(0, 100), 51);
    ASSERT_TRUE(krotki);
    EXPECT_EQ(krotki->kolumny[2], (std::pair<std::string, std::string>{"b", ""}));
    EXPECT_EQ(krotki->kolumny[50], (std::pair<std::string, std::string>{"", ""}));
    EXPECT_EQ(krotki->opcje.szerokosc, "");
    EXPECT_FALSE(krotki->opcje.kolor || krotki->opcje.cienka);
    EXPECT_EQ(krotki->opcje.kolorWykresu, 0);
    // Dropping the last 20 bytes removes only demo; the colour just before it is still read. Even
    // an empty file is accepted as a table.
    const auto bezOpcji = OdczytTabeli(plik.substr(0, plik.size() - 20), 51);
    ASSERT_TRUE(bezOpcji);
    EXPECT_FALSE(bezOpcji->opcje.demo);
    EXPECT_EQ(bezOpcji->opcje.kolorWykresu, 0xFF0000);
    EXPECT_TRUE(OdczytTabeli("", 51));
}

TEST(PlikStatystyki, NumbersReadWithEitherDecimalSign)
{
    // The separator goes only to the writer, so the reader has to accept either sign by itself.
    for (const char* separator : {",", "."})
        EXPECT_FLOAT_EQ(OdczytTabeli(ZapisTabeli(Przyklad(51), separator), 51)->opcje.grubosc, 2.5F) << separator;
}

TEST(PlikStatystyki, APenWidthIsClampedAndALongerFileIsRead)
{
    std::string plik = ZapisTabeli(Przyklad(51), ".");
    // A number outside the range is pulled to the nearest limit, unlike text that is no number,
    // which refuses the file. The bytes after 2240 are ignored.
    plik.replace(40 * 51 + 40, 20, PoleTabeli("500"));
    plik += "stale tail";
    const auto odczyt = OdczytTabeli(plik, 51);
    ASSERT_TRUE(odczyt);
    EXPECT_EQ(odczyt->opcje.grubosc, kNajwiekszaGrubosc);
    plik.replace(40 * 51 + 40, 20, PoleTabeli("0"));
    EXPECT_EQ(OdczytTabeli(plik, 51)->opcje.grubosc, kNajmniejszaGrubosc);
}

TEST(PlikTekstowy, LinesEndInCrLfAndOneMoreFollowsTheText)
{
    EXPECT_EQ(ZapisTekstu("abc"), "abc\r\n");
    EXPECT_EQ(ZapisTekstu("a\nb\nc"), "a\r\nb\r\nc\r\n");
    // Reading keeps the line end that writing added, so "a\nb\nc" comes back with one more
    // newline.
    EXPECT_EQ(OdczytTekstu("a\r\nb\r\nc\r\n"), "a\nb\nc\n");
}

}  // namespace
}  // namespace narvoA
