// The program's faces: each design face is drawn by the program's own fonts,
// whatever else the machine has installed and whatever its desktop aliases
// say, and the code page still knows which face a font was made for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QRawFont>
#include <algorithm>

#include "nazwa_wiersza.h"
#include "platform/czcionki.h"
#include "platform/strona_kodowa.h"

namespace narvoA {
namespace {

struct TwarzProjektu {
    const char* nazwa;
    const char* twarz;
    const char* rodzina;
    Kroj kroj;
};

const TwarzProjektu kTwarze[] = {
    {"MsSansSerif", "MS Sans Serif", "Liberation Sans", Kroj::Zwykly},
    {"MicrosoftSansSerif", "Microsoft Sans Serif", "Liberation Sans", Kroj::Zwykly},
    {"Arial", "Arial", "Liberation Sans", Kroj::Zwykly},
    {"Tahoma", "Tahoma", "Liberation Sans", Kroj::Zwykly},
    {"Verdana", "Verdana", "Liberation Sans", Kroj::Zwykly},
    {"CalibriLowerCase", "calibri", "Liberation Sans", Kroj::Zwykly},
    {"TimesNewRoman", "Times New Roman", "Liberation Serif", Kroj::Zwykly},
    {"CourierNew", "Courier New", "Liberation Mono", Kroj::Zwykly},
    {"Symbol", "Symbol", "DejaVu Sans", Kroj::Zwykly},
    {"Symbolb", "Symbolb", "DejaVu Sans", Kroj::Symbolb},
    {"Gothic", "Gothic", "DejaVu Sans", Kroj::Gothic},
};

class TwarzeTest : public ::testing::TestWithParam<TwarzProjektu> {};

TEST_P(TwarzeTest, TheDesignFaceIsDrawnByItsOwnFontAndKeepsItsCodePage)
{
    const TwarzProjektu& t = GetParam();
    for (const bool gruba : {false, true}) {
        const QFont f = CzcionkaTwarzy(QString::fromLatin1(t.twarz), 10, gruba);
        const QFontInfo info(f);
        EXPECT_EQ(info.family(), QString::fromLatin1(t.rodzina)) << (gruba ? "bold" : "regular");
        EXPECT_EQ(info.bold(), gruba);
        EXPECT_EQ(TwarzCzcionki(f), QString::fromLatin1(t.twarz));
        EXPECT_EQ(KrojCzcionki(f), t.kroj);
    }
    // A face changed on a control's font keeps the size and the weight.
    QFont zmieniona = CzcionkaTwarzy(QStringLiteral("Courier New"), 13, true);
    UstawTwarz(zmieniona, QString::fromLatin1(t.twarz));
    EXPECT_EQ(QFontInfo(zmieniona).family(), QString::fromLatin1(t.rodzina));
    EXPECT_DOUBLE_EQ(zmieniona.pointSizeF(), 13);
    EXPECT_TRUE(zmieniona.bold());
}

// Every character the face can be asked to show, in its code page, is in one
// of the face's own fonts: no font of the machine fills a gap.
TEST_P(TwarzeTest, TheFacesOwnFontsHaveEveryCharacterOfItsCodePage)
{
    const TwarzProjektu& t = GetParam();
    QList<QRawFont> wlasne;
    for (const QString& rodzina : RodzinyTwarzy(QString::fromLatin1(t.twarz))) {
        QFont f(rodzina, 12);
        f.setStyleStrategy(QFont::NoFontMerging);
        ASSERT_EQ(QFontInfo(f).family(), rodzina) << "not installed";
        wlasne.append(QRawFont::fromFont(f));
    }
    for (int b = 32; b < 256; ++b) {
        const char32_t z = ZnakKroju(static_cast<unsigned char>(b), t.kroj);
        if (b == 127 || (z >= 0x80 && z < 0xA0)) continue;  // control codes, drawn as nothing in every face
        const bool jest =
            std::any_of(wlasne.begin(), wlasne.end(), [z](const QRawFont& r) { return r.supportsCharacter(z); });
        EXPECT_TRUE(jest) << "byte " << b << " U+" << std::hex << unsigned(z);
    }
}

INSTANTIATE_TEST_SUITE_P(Twarze, TwarzeTest, ::testing::ValuesIn(kTwarze), NazwaWiersza());

TEST(CzcionkiTest, ControlsWithoutAFaceOfTheirOwnUseTheProgramsSansSerifFace)
{
    const QFont f = QApplication::font();
    EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans");
    EXPECT_EQ(TwarzCzcionki(f), kCzcionkaSansSerif);
    EXPECT_DOUBLE_EQ(f.pointSizeF(), kRozmiarCzcionkiProgramu);
}

}  // namespace
}  // namespace narvoA
