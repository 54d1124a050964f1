/*
 * Checks the conversion between one-byte texts and Unicode for three faces, in which the same byte
 * may show a different character. The parameterised tests run once for each face and look at
 * properties of the whole map: every byte survives the round trip, and the results equal those of
 * a slow reference converter built from ZnakKroju. The plain tests pin down chosen characters of
 * each map and the choice of a map by a font's name.
 */
#include "platform/strona_kodowa.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QList>
#include <set>

#include "engine/znaki.h"

namespace narvoA {
namespace {

class KrojTest : public ::testing::TestWithParam<Kroj> {};

TEST_P(KrojTest, EveryByteConvertsToOneCharacterAndBackUnchanged)
{
    std::string wszystkie;
    // Byte 0 is left out here, which gives the 255 characters expected below; the comparison with
    // the hash covers it.
    for (int b = 1; b < 256; ++b)
        wszystkie += static_cast<char>(b);
    const QString unicode = NaUnicode(wszystkie, GetParam());
    EXPECT_EQ(unicode.toUcs4().size(), 255);
    EXPECT_EQ(ZUnicode(unicode, GetParam()), wszystkie);

    std::set<char32_t> znaki;
    // The way back from a character to its byte is unambiguous only if all 256 characters of a
    // face differ.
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

// The conversions as they were first written, a character at a time through
// a hash, kept to prove the tables give the same texts.
struct WzorcowaStrona {
    explicit WzorcowaStrona(Kroj k) : kroj(k)
    {
        for (int b = 0; b < 256; ++b)
            bajt.insert(ZnakKroju(static_cast<unsigned char>(b), Kroj::Zwykly), static_cast<unsigned char>(b));
        // The face's own characters go in second because insert replaces an existing entry: where
        // both maps hold a character, the face's byte wins. Characters only the ordinary map has
        // remain, so in Symbolb both "a" and "α" lead to the byte of "a".
        for (int b = 0; b < 256; ++b)
            bajt.insert(ZnakKroju(static_cast<unsigned char>(b), kroj), static_cast<unsigned char>(b));
    }
    QString NaUnicode(std::string_view tekst) const
    {
        QString wynik;
        wynik.reserve(static_cast<qsizetype>(tekst.size()));
        for (const char c : tekst)
            wynik += QChar(static_cast<char16_t>(ZnakKroju(static_cast<unsigned char>(c), kroj)));
        return wynik;
    }
    std::string ZUnicode(const QString& tekst) const
    {
        std::string wynik;
        // Going through UCS-4 joins a surrogate pair into one character, so a sign outside the
        // basic plane gives a single "?" and not two.
        for (const char32_t z : tekst.toUcs4()) {
            const auto it = bajt.constFind(z);
            wynik += it == bajt.constEnd() ? '?' : static_cast<char>(it.value());
        }
        return wynik;
    }
    Kroj kroj;
    QHash<char32_t, unsigned char> bajt;
};

TEST_P(KrojTest, EveryByteAndEveryUnitOfTheBasicPlaneConvertAsThroughTheHash)
{
    const WzorcowaStrona wzor(GetParam());
    for (int b = 0; b < 256; ++b) {
        const std::string bajt(1, static_cast<char>(b));
        EXPECT_EQ(NaUnicode(bajt, GetParam()), wzor.NaUnicode(bajt)) << b;
    }
    // QString compares a null and an empty string as equal, so nullness needs a check of its own.
    EXPECT_EQ(NaUnicode("", GetParam()).isNull(), wzor.NaUnicode("").isNull());

    QString bezZastepczych;
    // The counter is an int because a char16_t would wrap from 0xFFFF to 0 and the loop would
    // never end.
    for (int u = 0; u < 0x10000; ++u) {
        const QString jednostka(QChar(static_cast<char16_t>(u)));
        ASSERT_EQ(ZUnicode(jednostka, GetParam()), wzor.ZUnicode(jednostka)) << std::hex << u;
        // Surrogates stay out of the long text, since 0xDBFF followed by 0xDC00 would join into
        // one character. The 63488 units left test one long conversion besides the single ones.
        if (!jednostka[0].isSurrogate()) bezZastepczych += jednostka;
    }
    EXPECT_EQ(ZUnicode(bezZastepczych, GetParam()), wzor.ZUnicode(bezZastepczych));
}

TEST_P(KrojTest, SurrogatesConvertAsThroughTheHash)
{
    const WzorcowaStrona wzor(GetParam());
    const char16_t wysoki = 0xD835, niski = 0xDC00;  // together the mathematical bold A
    // Whole pairs, alone and among signs of the faces, are mixed with halves that have no partner
    // or stand in the wrong order. In high, high, low the first half is alone and the other two
    // make one character.
    const std::u16string teksty[] = {
        {wysoki, niski},
        {u'x', wysoki, niski, u'+', 0x0142, 0x2260, 0x03B1},
        {wysoki},
        {niski},
        {u'a', wysoki, u'b'},
        {u'a', niski, u'b'},
        {niski, wysoki},
        {wysoki, wysoki, niski},
        {u'x', 0x2264, wysoki},
        {wysoki, niski, niski, u'?'},
    };
    for (const std::u16string& t : teksty) {
        const QString tekst = QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size()));
        EXPECT_EQ(ZUnicode(tekst, GetParam()), wzor.ZUnicode(tekst)) << tekst.toStdString();
    }
}

std::string NazwaKroju(const ::testing::TestParamInfo<Kroj>& info)
{
    // The face's numeric value is the index, so the names must keep the order of the enumeration,
    // and a new face needs its name here before it joins the suite below.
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
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape before it.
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

TEST(StronaKodowaTest, FaceNamesCompareAsFoldedWhole)
{
    // Folds case over the whole name, as the lookup must. The names below differ from a match by
    // one character more or less, or by an invisible one inside. The long s takes two bytes in
    // UTF-8, so its form without the final "b" has as many bytes as "Symbolb" but one character
    // fewer, and must not match.
    const auto wzor = [](const QString& nazwa) {
        if (nazwa.compare(QStringLiteral("Gothic"), Qt::CaseInsensitive) == 0) return Kroj::Gothic;
        if (nazwa.compare(QStringLiteral("Symbolb"), Qt::CaseInsensitive) == 0) return Kroj::Symbolb;
        return Kroj::Zwykly;
    };
    // The long s folds to an s.
    for (const char* nazwa : {"GOTHIC", "Gothi", "Gothic ", "Gothicc", "SYMBOLB", "Symbol", "Symbolbb",
                              "\xC5\xBFymbolb", "\xC5\xBFYMBOL", "Go\xE2\x80\x8Bthic"})
        EXPECT_EQ(KrojCzcionki(QString::fromUtf8(nazwa)), wzor(QString::fromUtf8(nazwa))) << nazwa;
}

}  // namespace
}  // namespace narvoA
