/*
 * Checks the settings file as raw bytes and through its static readers and writers, then the main
 * window's load that depends on it. The file has 92 bytes, with the school level in two bytes at
 * offset 60 and the language in two at offset 90, low byte first. Tests place bytes in the
 * temporary program folder, call PlikParametrow and compare what is left on disk. The last two
 * construct the main window itself, to see which level it takes and that a second copy ends the
 * process.
 */
#include "mainwindow/plik_parametrow.h"

#include <QLockFile>

#include "nazwa_wiersza.h"
#include "okno_startowe.h"

namespace narvoA {
namespace {

using PlikParametrowTest = FolderProgramuTest;

TEST_F(PlikParametrowTest, ANewFileHoldsPolishAndTheNormalHeightIn92Bytes)
{
    ASSERT_TRUE(PlikParametrow::Utworz());
    EXPECT_EQ(Parametry(), NowyPlik());
    EXPECT_EQ(PlikParametrow::CzytajJezyk(), 1);
    EXPECT_EQ(PlikParametrow::CzytajWysokoscOkna(), 0);
    EXPECT_EQ(PlikParametrow::CzytajPoziomSzkoly(), 0);
}

TEST_F(PlikParametrowTest, EachWriterChangesOnlyItsOwnField)
{
    // A filler other than zero exposes any byte written outside the two fields. Both bytes of a
    // field must be written: changing only the first would make the level 0x3302 instead of 2.
    QByteArray tresc(92, '\x33');
    ZapiszParametry(tresc);
    ASSERT_TRUE(PlikParametrow::ZapiszPoziomSzkoly(2));
    ASSERT_TRUE(PlikParametrow::ZapiszJezyk(0));
    tresc.replace(60, 2, QByteArray("\x02\x00", 2));
    tresc.replace(90, 2, QByteArray("\x00\x00", 2));
    EXPECT_EQ(Parametry(), tresc);
    EXPECT_EQ(PlikParametrow::CzytajPoziomSzkoly(), 2);
    EXPECT_EQ(PlikParametrow::CzytajJezyk(), 0);
    EXPECT_TRUE(komunikaty.empty());
}

// The level is written into a short file without giving it the fields it
// lacks, and a file gone since the start is begun as the start window
// makes it, so the next start keeps its language.
TEST_F(PlikParametrowTest, ALevelWriteLeavesEveryOtherSettingAsTheFileReadIt)
{
    // 70 bytes hold the level at 60 and 61 but end before the language at 90. Filling the file up
    // like a new one would make the language read 1 instead of 0.
    ZapiszParametry(QByteArray(70, '\0'));
    ASSERT_TRUE(PlikParametrow::ZapiszPoziomSzkoly(2));
    EXPECT_EQ(PlikParametrow::CzytajPoziomSzkoly(), 2);
    EXPECT_EQ(PlikParametrow::CzytajJezyk(), 0);

    ASSERT_TRUE(QFile::remove(SciezkaParametrow()));
    ASSERT_TRUE(PlikParametrow::ZapiszPoziomSzkoly(1));
    EXPECT_EQ(Parametry(), NowyPlik(60, 1));
}

TEST_F(PlikParametrowTest, AShortFileReadsItsMissingPositionsAsZero)
{
    // 62 bytes end right after the level, which reads 0x0101 from its two bytes, while the
    // language lies wholly past the end.
    ZapiszParametry(QByteArray(62, '\x01'));
    EXPECT_EQ(PlikParametrow::CzytajPoziomSzkoly(), 0x0101);
    EXPECT_EQ(PlikParametrow::CzytajJezyk(), 0);
}

TEST_F(PlikParametrowTest, AMissingFileReadsNothing)
{
    EXPECT_FALSE(PlikParametrow::Istnieje());
    EXPECT_FALSE(PlikParametrow::CzytajJezyk());
    EXPECT_FALSE(PlikParametrow::CzytajPoziomSzkoly());
}

TEST_F(PlikParametrowTest, AFailedLevelWriteSaysSoInTheLanguageButTheLanguageFailsSilently)
{
    // With the folder gone a write fails even for a user whose rights ignore a read-only folder.
    ASSERT_TRUE(QDir(Img()).removeRecursively());
    Jezyk = 1;
    EXPECT_FALSE(PlikParametrow::ZapiszPoziomSzkoly(1));
    Jezyk = 0;
    EXPECT_FALSE(PlikParametrow::ZapiszPoziomSzkoly(1));
    EXPECT_FALSE(PlikParametrow::ZapiszJezyk(1));
    // Two messages for three failed writes: the language write adds none. The first literal is
    // split because the d would otherwise be read as part of the hex escape.
    EXPECT_EQ(komunikaty, (std::vector<std::string>{"B\xB3\xB9"
                                                    "d zapisu.",
                                                    "Mistake of record."}));
}

struct Poziom {
    const char* nazwa;
    int wartosc;  // at position 61; -1: no settings file
    const char* prefiks;
};

class PoziomSzkolyTest : public FolderProgramuTest, public ::testing::WithParamInterface<Poziom> {};

TEST_P(PoziomSzkolyTest, TheMainWindowsLoadReadsTheSchoolLevel)
{
    // Position 61 counted from one is offset 60. A value of -1 writes no file, and both that and
    // the unknown level 5 leave the prefix empty.
    if (GetParam().wartosc >= 0) ZapiszParametry(NowyPlik(60, char(GetParam().wartosc)));
    EXPECT_EQ(GlowneOkno().PoziomSzkoly, GetParam().prefiks);
}

INSTANTIATE_TEST_SUITE_P(Poziomy, PoziomSzkolyTest,
                         ::testing::Values(Poziom{"Liceum", 0, "liceum"}, Poziom{"Gimnazjum", 1, "gimnaz"},
                                           Poziom{"Podstawowa", 2, "podsta"}, Poziom{"UnknownLevel", 5, ""},
                                           Poziom{"NoSettingsFile", -1, ""}),
                         NazwaWiersza());

TEST_F(FolderProgramuTest, ASecondCopyOfTheProgramEndsInTheMainWindowsLoad)
{
    // This style runs the test again in a fresh child process, so the exit ends the child and not
    // the whole run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto drugaKopia = [this] {
        QLockFile pierwsza(Img() + "/narvo.lock");
        // If the lock cannot be taken the lambda returns, which fails the test, because
        // EXPECT_EXIT demands that the process end.
        if (!pierwsza.tryLock(0)) return;
        UstawFolderBlokady(Img());
        GlowneOkno();
    };
    EXPECT_EXIT(drugaKopia(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace narvoA
