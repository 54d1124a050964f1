/*
 * Exercises reading and writing of numeric fields at byte positions, and of whole files, in a
 * temporary folder made for each test. A PlikPol joins a path with the byte at which its format
 * ends, which bounds what a field write keeps. Files are prepared and inspected through QFile,
 * apart from the functions under test. Many of the tests make a write fail and check that the old
 * file is intact and no temporary file stays behind.
 */
#include "platform/pliki.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/czekanie_na_fifo.h"
#include "platform/maly_dysk.h"

namespace narvoA {
namespace {

class PlikiTest : public ::testing::Test {
protected:
    std::string Sciezka(const char* nazwa) const { return PolaczSciezke(folder.path().toStdString(), nazwa); }
    // A file of fields whose format ends at byte 100.
    PlikPol Pola(const char* nazwa) const { return {Sciezka(nazwa), 100}; }
    // The marker keeps a file that cannot be opened apart from an empty one.
    QByteArray Tresc(const char* nazwa) const
    {
        QFile f(QString::fromStdString(Sciezka(nazwa)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    void Zapisz(const char* nazwa, const QByteArray& tresc) const
    {
        QFile f(QString::fromStdString(Sciezka(nazwa)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }

    QTemporaryDir folder;
};

TEST_F(PlikiTest, AFieldWrittenIntoAMissingFileIsPaddedWithZeros)
{
    // Positions count from 1: the two-byte field at 91 fills offsets 90 and 91, so the new file is
    // 92 bytes long, with the low byte first.
    ASSERT_TRUE(ZapiszInteger(Pola("p.dat"), 91, 1));
    QByteArray oczekiwana(92, '\0');
    oczekiwana[90] = 1;
    EXPECT_EQ(Tresc("p.dat"), oczekiwana);
}

TEST_F(PlikiTest, FieldsAreLittleEndianAndEveryOtherByteStays)
{
    // The filler 0x55 shows any byte touched by mistake. At position 2, -2 is stored as fe ff; at
    // position 5 the long is stored as 04 03 02 01, and the byte between them stays 55.
    Zapisz("p.dat", QByteArray(20, '\x55'));
    ASSERT_TRUE(ZapiszInteger(Pola("p.dat"), 2, -2));
    ASSERT_TRUE(ZapiszLong(Pola("p.dat"), 5, 0x01020304));
    EXPECT_EQ(Tresc("p.dat").toHex(), QByteArray("55feff5504030201555555555555555555555555"));
    EXPECT_EQ(CzytajInteger(Sciezka("p.dat"), 2), -2);
    EXPECT_EQ(CzytajLong(Sciezka("p.dat"), 5), 0x01020304);
}

TEST_F(PlikiTest, SingleAndDoubleReadBackExactly)
{
    ASSERT_TRUE(ZapiszSingle(Pola("p.dat"), 1, 1.5f));
    ASSERT_TRUE(ZapiszDouble(Pola("p.dat"), 5, -0.1));
    EXPECT_EQ(Tresc("p.dat").left(4).toHex(), QByteArray("0000c03f"));
    EXPECT_EQ(CzytajSingle(Sciezka("p.dat"), 1), 1.5f);
    EXPECT_EQ(CzytajDouble(Sciezka("p.dat"), 5), -0.1);
}

TEST_F(PlikiTest, PositionsBeyondTheEndReadZero)
{
    // The only byte is the low half of the field, and the absent high half counts as zero, which
    // gives 7.
    Zapisz("krotki.dat", QByteArray("\x07", 1));
    EXPECT_EQ(CzytajInteger(Sciezka("krotki.dat"), 1), 7);
    EXPECT_EQ(CzytajInteger(Sciezka("krotki.dat"), 61), 0);
    EXPECT_EQ(CzytajDouble(Sciezka("krotki.dat"), 1000), 0.0);
}

TEST_F(PlikiTest, AMissingFileOrABadPositionReadsNothing)
{
    // Here the result holds no value at all, unlike the zero read beyond the end of an existing
    // file. Position 0 is refused because counting starts at 1.
    EXPECT_FALSE(CzytajInteger(Sciezka("brak.dat"), 1));
    Zapisz("p.dat", QByteArray(4, '\0'));
    EXPECT_FALSE(CzytajInteger(Sciezka("p.dat"), 0));
    EXPECT_FALSE(ZapiszInteger(Pola("p.dat"), 0, 1));
}

TEST_F(PlikiTest, AFailedWriteLeavesNoFileAndNoTemporaryFile)
{
    // A folder where the file should be cannot be replaced, whatever the rights.
    ASSERT_TRUE(QDir(folder.path()).mkpath("img/p.dat"));
    EXPECT_FALSE(ZapiszInteger(Pola("img/p.dat"), 1, 2));
    // Hidden entries are listed as well, since a temporary file might have a name starting with a
    // dot.
    EXPECT_EQ(QDir(folder.path() + "/img").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"p.dat"});
    // Writing does not create a missing parent folder.
    EXPECT_FALSE(ZapiszInteger(Pola("brak/p.dat"), 1, 2));
    EXPECT_FALSE(QDir(folder.path() + "/brak").exists());
}

TEST_F(PlikiTest, AWriteIntoAReadOnlyFolderLeavesTheOldFile)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("ro"));
    Zapisz("ro/p.dat", QByteArray(4, '\x11'));
    // The file itself stays writable; what is taken away is the right to create or replace entries
    // in its folder.
    QFile::setPermissions(folder.path() + "/ro", QFile::ReadOwner | QFile::ExeOwner);
    // Root can create files here regardless, so the probe tries it instead of relying on the
    // permission bits.
    if (QFile(folder.path() + "/ro/x").open(QIODevice::WriteOnly))
        GTEST_SKIP() << "running with rights that ignore a read-only folder";
    EXPECT_FALSE(ZapiszInteger(Pola("ro/p.dat"), 1, 2));
    EXPECT_EQ(Tresc("ro/p.dat"), QByteArray(4, '\x11'));
    EXPECT_EQ(QDir(folder.path() + "/ro").entryList(QDir::Files | QDir::Hidden), QStringList{"p.dat"});
    // Write permission is given back so that the temporary folder can be removed afterwards.
    QFile::setPermissions(folder.path() + "/ro", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(PlikiTest, AWriteOntoAFullDiskFailsAndLeavesTheOldFile)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("pelny"));
    // Mounting hides what the folder held before, so the old file is written only after this. The
    // object unmounts at the end of the test, before the fixture removes the folder.
    MalyDysk dysk(folder.path() + "/pelny");
    if (!dysk.Blad().empty()) GTEST_SKIP() << dysk.Blad();
    const QByteArray stara(92, '\x11');
    Zapisz("pelny/p.dat", stara);
    // The old file already has its space; filling the disk now leaves none for a new copy.
    dysk.Zapelnij();
    EXPECT_FALSE(ZapiszInteger(Pola("pelny/p.dat"), 91, 0));
    EXPECT_EQ(Tresc("pelny/p.dat"), stara);
    EXPECT_EQ(QDir(folder.path() + "/pelny").entryList(QDir::Files | QDir::Hidden),
              (QStringList{"p.dat", "zapelnienie"}));
}

TEST_F(PlikiTest, AFifoIsNeitherReadNorReplacedAndNothingWaitsOnIt)
{
    ASSERT_EQ(::mkfifo(Sciezka("p.dat").c_str(), 0600), 0);
    // Both start with the opposite of the expected results, so the test also fails if the lambda
    // never runs.
    std::optional<std::int16_t> odczyt = 1;
    bool zapis = true;
    // Opening a FIFO normally blocks until the other end is opened, so a plain open would hang the
    // program here.
    EXPECT_FALSE(CzekaloNaFifo(QString::fromStdString(Sciezka("p.dat")), [&] {
        odczyt = CzytajInteger(Sciezka("p.dat"), 91);
        zapis = ZapiszInteger(Pola("p.dat"), 91, 1);
    }));
    EXPECT_FALSE(odczyt);
    EXPECT_FALSE(zapis);
    struct stat st {};
    ASSERT_EQ(::stat(Sciezka("p.dat").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO stays";
}

TEST_F(PlikiTest, ALinkToADeviceIsNeitherReadNorWritten)
{
    ASSERT_TRUE(QFile::link("/dev/zero", QString::fromStdString(Sciezka("p.dat"))));
    EXPECT_FALSE(CzytajInteger(Sciezka("p.dat"), 1));
    EXPECT_FALSE(ZapiszInteger(Pola("p.dat"), 1, 1));
    // Checks the target and the link separately: the device must still be a device, and the link
    // must not have been replaced by an ordinary file.
    struct stat st {};
    ASSERT_EQ(::stat("/dev/zero", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(QFileInfo(QString::fromStdString(Sciezka("p.dat"))).symLinkTarget(), "/dev/zero");
}

TEST_F(PlikiTest, AFileFarLongerThanItsFormatKeepsOnlyTheFormatWhenAFieldIsWritten)
{
    QByteArray poczatek(92, '\x11');
    Zapisz("p.dat", poczatek);
    {
        QFile f(QString::fromStdString(Sciezka("p.dat")));
        // Stretches the file to 64 MiB; the added part reads as zeros.
        ASSERT_TRUE(f.resize(64 << 20));
    }
    EXPECT_EQ(CzytajInteger(Sciezka("p.dat"), 61), 0x1111);
    // The format ends at byte 92, so the write keeps 92 bytes and drops the long tail. Position 61
    // covers offsets 60 and 61, which become 2 and 0.
    ASSERT_TRUE(ZapiszInteger(PlikPol{Sciezka("p.dat"), 92}, 61, 2));
    poczatek[60] = 2;
    poczatek[61] = 0;
    EXPECT_EQ(Tresc("p.dat"), poczatek);
}

TEST_F(PlikiTest, PathsJoinWithOneSlashAndFoldersAreNotFiles)
{
    EXPECT_EQ(PolaczSciezke("/a/", "img/p.dat"), "/a/img/p.dat");
    EXPECT_EQ(PolaczSciezke("/a", "/img"), "/a/img");
    Zapisz("p.dat", "x");
    EXPECT_TRUE(PlikIstnieje(Sciezka("p.dat")));
    EXPECT_FALSE(PlikIstnieje(Sciezka("brak.dat")));
    EXPECT_FALSE(PlikIstnieje(folder.path().toStdString()));
}

TEST_F(PlikiTest, PolishLettersInPathsNameTheRealFile)
{
    // The literal is split because a hexadecimal escape takes in all hex digits that follow, and
    // the letter "d" would be read as part of "\xF3".
    const std::string nazwa = PolaczSciezke(folder.path().toStdString(),
                                            "\xB3\xF3"
                                            "d\x9F.dat");
    ASSERT_TRUE(ZapiszInteger(PlikPol{nazwa, 100}, 1, 3));
    EXPECT_TRUE(QFile::exists(folder.path() + QString::fromUtf8("/łódź.dat")));
}

TEST_F(PlikiTest, AWholeFileReplacesALongerOneAndReadsBackByteForByte)
{
    Zapisz("t.txt", QByteArray(50, 'x'));
    // The length is given explicitly, because the text has a zero byte inside and would otherwise
    // end after "ab".
    const std::string tresc("ab\0\r\n\xB9", 6);
    EXPECT_EQ(ZapiszPlik(Sciezka("t.txt"), tresc), WynikZapisu::Zapisany);
    EXPECT_EQ(CzytajPlik(Sciezka("t.txt")), tresc);
    // A missing folder is a plain error, distinct from the read-only result that the next test
    // expects.
    EXPECT_EQ(ZapiszPlik(Sciezka("brak/t.txt"), tresc), WynikZapisu::Blad);
    EXPECT_EQ(CzytajPlik(Sciezka("brak/t.txt")), std::nullopt);
    EXPECT_EQ(CzytajPlik(folder.path().toStdString()), std::nullopt);
}

TEST_F(PlikiTest, AWholeFileIntoAReadOnlyFolderIsRefusedAsReadOnly)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("ro"));
    QFile::setPermissions(folder.path() + "/ro", QFile::ReadOwner | QFile::ExeOwner);
    if (QFile(folder.path() + "/ro/x").open(QIODevice::WriteOnly))
        GTEST_SKIP() << "running with rights that ignore a read-only folder";
    EXPECT_EQ(ZapiszPlik(Sciezka("ro/t.txt"), "abc"), WynikZapisu::TylkoDoOdczytu);
    QFile::setPermissions(folder.path() + "/ro", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
}  // namespace narvoA
