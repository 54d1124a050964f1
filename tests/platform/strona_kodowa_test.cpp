#include "platform/strona_kodowa.h"

#include <gtest/gtest.h>

#include <QList>
#include <set>

#include "engine/znaki.h"

namespace narvoA {
namespace {

class KrojTest : public ::testing::TestWithParam<Kroj> {};

TEST_P(KrojTest, EveryByteConvertsToOneCharacterAndBackUnchanged)
{
    std::string wszystkie;
    for (int b = 1; b < 256; ++b)
        wszystkie += static_cast<char>(b);
    const QString unicode = NaUnicode(wszystkie, GetParam());
    EXPECT_EQ(unicode.toUcs4().size(), 255);
    EXPECT_EQ(ZUnicode(unicode, GetParam()), wszystkie);

    std::set<char32_t> znaki;
    for (int b = 0; b < 256; ++b)
        znaki.insert(ZnakKroju(static_cast<unsigned char>(b), GetParam()));
    EXPECT_EQ(znaki.size(), 256u) << "two bytes share a glyph";
}

TEST_P(KrojTest, TypedPolishLettersAndPlainAsciiMapToWindows1250)
{
    // Typing in a symbol face still stores the letter's Windows-1250 byte.
    EXPECT_EQ(ZUnicode(QString::fromUtf8("x+1=0;\xC5\x82\xC3\xB3"), GetParam()), "x+1=0;\xB3\xF3");
    EXPECT_EQ(ZUnicode(QString::fromUtf8("\xE2\x82\xAC\xE4\xB8\xAD"), GetParam()), "\x80?");
}

std::string NazwaKroju(const ::testing::TestParamInfo<Kroj>& info)
{
    const char* nazwy[] = {"Zwykly", "Gothic", "Symbolb"};
    return nazwy[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Kroje, KrojTest, ::testing::Values(Kroj::Zwykly, Kroj::Gothic, Kroj::Symbolb), NazwaKroju);

TEST(StronaKodowaTest, OrdinaryFacesShowWindows1250)
{
    EXPECT_EQ(NaUnicode("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF \xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \x8A\x9A\x8E\x9E"),
              QString::fromUtf8("ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż ŠšŽž"));
    EXPECT_EQ(NaUnicode("\x80\x84\x96\xA0\xFF"), QString::fromUtf8("€„–\u00A0˙"));
}

TEST(StronaKodowaTest, GothicShowsTheFormulaCodesAsTheirSigns)
{
    const std::pair<unsigned char, const char*> znaki[] = {
        {Znak::Negacja, "¬"},        {Znak::Rozne, "≠"},          {Znak::Pi, "π"},
        {Znak::MniejszeRowne, "≤"},  {Znak::WiekszeRowne, "≥"},   {Znak::Kropka, "·"},
        {Znak::Implikacja, "⇒"},     {Znak::Zlozenie, "∘"},       {Znak::Suma, "∪"},
        {Znak::Nieskonczonosc, "∞"}, {Znak::DomknietyPrawy, "⟩"}, {Znak::Rownowaznosc, "⇔"},
        {Znak::ZbiorPusty, "∅"},     {Znak::Rzeczywiste, "ℝ"},    {Znak::Iloczyn, "∩"},
        {Znak::Zawieranie, "⊂"},     {Znak::DomknietyLewy, "⟨"},  {134, "≈"},
    };
    for (const auto& [bajt, znak] : znaki) {
        const std::string tekst(1, static_cast<char>(bajt));
        EXPECT_EQ(NaUnicode(tekst, Kroj::Gothic), QString::fromUtf8(znak)) << int(bajt);
        EXPECT_EQ(ZUnicode(QString::fromUtf8(znak), Kroj::Gothic), tekst) << int(bajt);
    }
    // The second less/greater-or-equal codes and y look like their signs but stay apart.
    for (const unsigned char b : {Znak::MniejszeRowne2, Znak::WiekszeRowne2, Znak::ZmiennaY})
        EXPECT_NE(ZnakKroju(b, Kroj::Gothic), ZnakKroju(b, Kroj::Zwykly)) << int(b);
    EXPECT_EQ(NaUnicode("x\xB3y", Kroj::Gothic), QString::fromUtf8("xły"));
}

TEST(StronaKodowaTest, SymbolbShowsGreekLettersAndSetSigns)
{
    EXPECT_EQ(NaUnicode("abpqwAZ", Kroj::Symbolb), QString::fromUtf8("αβπθωΑΖ"));
    EXPECT_EQ(NaUnicode("\xC2\xC7\xA7\xC1\xCD\xCE\xCF", Kroj::Symbolb), QString::fromUtf8("ℝ∩∪∅⊂∈∉"));
    EXPECT_EQ(ZUnicode(QString::fromUtf8("α∪β"), Kroj::Symbolb),
              "a\xA7"
              "b");
    EXPECT_EQ(ZUnicode(QString::fromUtf8("α∪β"), Kroj::Zwykly), "???");
}

TEST(StronaKodowaTest, FaceNamesChooseTheirMaps)
{
    EXPECT_EQ(KrojCzcionki("Gothic"), Kroj::Gothic);
    EXPECT_EQ(KrojCzcionki("gothic"), Kroj::Gothic);
    EXPECT_EQ(KrojCzcionki("Symbolb"), Kroj::Symbolb);
    EXPECT_EQ(KrojCzcionki("MS Sans Serif"), Kroj::Zwykly);
    EXPECT_EQ(KrojCzcionki(""), Kroj::Zwykly);
}

}  // namespace
}  // namespace narvoA
