/*
 * Tests the calculations behind the rational-numbers lesson without opening its window. Texts go
 * in and numbers, positions or sentences come out: the order chain, the absolute value, the axis
 * scale and the decimal format. Subtraction runs in two steps, where the sum made by the first is
 * split by the second. The speed tests write real files in a temporary folder and compare their
 * bytes. Language and decimal separator are shared globals, so the tests that change them set them
 * explicitly.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "engine/liczby.h"
#include "engine/zmienne.h"
#include "lessons/ujemne/odejmowanie.h"
#include "lessons/ujemne/os_liczbowa.h"
#include "lessons/ujemne/szybkosc.h"
#include "nazwa_wiersza.h"
#include "platform/pliki.h"
#include "platform/strona_kodowa.h"

namespace narvoA {
namespace {

using namespace ujemne_liczby;

// The chain runs upwards, so a negative number leads to zero and a positive one starts from it.
// Negative chains pad each number to three places; positive ones use two places and a space, which
// keeps the signs in even columns. Zero alone still has a width, 570.
TEST(LancuchPorzadku, ProwadziOdLiczbyDoZera)
{
    EXPECT_EQ(LancuchPorzadku(-3), " -3< -2< -1<  0");
    EXPECT_EQ(SzerokoscLancucha(-3), 1160);
    EXPECT_EQ(LancuchPorzadku(1), " 0 < 1 ");
    EXPECT_EQ(LancuchPorzadku(-20),
              "-20<-19<-18<-17<-16<-15<-14<-13<-12<-11<-10< -9< -8< -7< -6< -5< -4< -3< -2< -1<  0");
    EXPECT_EQ(LancuchPorzadku(20),
              " 0 < 1 < 2 < 3 < 4 < 5 < 6 < 7 < 8 < 9 <10 <11 <12 <13 <14 <15 <16 <17 <18 <19 <20 ");
    EXPECT_EQ(SzerokoscLancucha(20), 6175);
    EXPECT_EQ(SzerokoscLancucha(0), 570);
}

struct WierszPola {
    const char* nazwa;
    const char* tekst;
    long long liczba;
};

class LiczbaPola : public ::testing::TestWithParam<WierszPola> {};

TEST_P(LiczbaPola, CzytaCalaLiczbeZPoczatku)
{
    EXPECT_EQ(LiczbaZPola(GetParam().tekst), GetParam().liczba);
}

// Reading stops at the first character that doesn't fit, so "12-3" gives 12, while an opening bar
// without its partner gives 0. A huge number is held at a bound of 1000000000000 in size, far off
// the line, instead of overflowing. The value 25 comes back as it is: the reader doesn't clip to
// the line's range.
INSTANTIATE_TEST_SUITE_P(
    Teksty, LiczbaPola,
    ::testing::Values(WierszPola{"Ujemna", "-7", -7}, WierszPola{"ModulUjemnej", "|-7|", 7},
                      WierszPola{"KreskaBezZamkniecia", "|-7", 0}, WierszPola{"CyfryPrzedInnym", "12-3", 12},
                      WierszPola{"SamMinus", "-", 0}, WierszPola{"Pusty", "", 0}, WierszPola{"SameKreski", "|", 0},
                      WierszPola{"OgromnaZostajePozaZakresem", "-999999999999999999999", -1000000000000},
                      WierszPola{"ModulPozaZakresem", "|-25|", 25}),
    NazwaWiersza{});

TEST(TekstyOdkrywania, ModulIKlawisze)
{
    // The outer spaces go but the typed minus stays, so "-0" is shown as the pupil wrote it.
    EXPECT_EQ(TekstModulu(" -0 ", 0), "|-0| = 0");
    EXPECT_EQ(TekstModulu("-13", -13), "|-13| = 13");
    // The code 08 is Backspace, which the filter must let through for corrections. Enter is not a
    // number key.
    for (char c : std::string("0123456789-|\x08"))
        EXPECT_TRUE(KlawiszLiczby(static_cast<unsigned char>(c))) << c;
    for (char c : std::string("a +,.\r"))
        EXPECT_FALSE(KlawiszLiczby(static_cast<unsigned char>(c))) << c;
}

TEST(TekstyOdkrywania, LiczbaPrzeciwnaWObuJezykach)
{
    Jezyk = 1;
    // The literal is split after BF because the following e is a hexadecimal digit and would
    // become part of the escape.
    EXPECT_EQ(ZdaniePrzeciwnej(5),
              "Je\xBF"
              "eli  x = 5  to  -x = -5");
    EXPECT_EQ(ZdaniePrzeciwnej(0), "x = 0  i  -x = 0");
    Jezyk = 0;
    EXPECT_EQ(ZdaniePrzeciwnej(-5), "If  x = -5  then  -x = 5");
    EXPECT_EQ(ZdaniePrzeciwnej(0), "x = 0  i  -x = 0");
    Jezyk = 1;
    EXPECT_EQ(ModulPrzeciwnej(-5), "|-5|=5");
}

TEST(OsZadan, PozycjaIZakres)
{
    // A position is ten times the number divided by the scale: 45 / 3 x 10 = 150.
    EXPECT_EQ(Pozycja(45, 3), 150);
    EXPECT_EQ(Pozycja(-7, 0), -70);  // a scale not yet set counts as 1
    EXPECT_EQ(Pozycja(0.25, 1), 2);  // halves go to the even neighbour
    EXPECT_EQ(Pozycja(0.35, 1), 4);
    // The largest magnitude decides, whatever its sign. The limit 20 still fits scale 1, 21 needs
    // 2, and 40 already takes 3.
    EXPECT_EQ(SkalaOsi({20, -20, 0}), 1);
    EXPECT_EQ(SkalaOsi({3, -21}), 2);
    EXPECT_EQ(SkalaOsi({40}), 3);
}

TEST(TekstLiczby, PietnascieCyfrSeparatorSystemuIZeroBezZnaku)
{
    SeparatorDziesietny = ",";
    EXPECT_EQ(Tekst(3.4), "3,4");
    // In binary the sum is slightly above 0.3; fifteen significant digits hide the difference.
    EXPECT_EQ(Tekst(0.1 + 0.2), "0,3");
    EXPECT_EQ(Tekst(-0.0), "0");
    EXPECT_EQ(Tekst(-7), "-7");
    EXPECT_EQ(WNawiasie(-2.5), "(-2,5)");
    EXPECT_EQ(WNawiasie(2.5), "2,5");
    EXPECT_DOUBLE_EQ(Wartosc("  -2,5x"), -2.5);
    // A second separator ends the number, just as a letter does; a text with no leading number
    // counts as 0.
    EXPECT_DOUBLE_EQ(Wartosc("1.2.3"), 1.2);
    EXPECT_DOUBLE_EQ(Wartosc("+4"), 4);
    EXPECT_DOUBLE_EQ(Wartosc("abc"), 0);
    SeparatorDziesietny = ".";
    EXPECT_DOUBLE_EQ(Wartosc("-2,5"), -2.5) << "a comma under a point locale";
}

class Szybkosc : public ::testing::Test {
protected:
    std::string Plik() const { return ZUnicode(folder_.path()) + "/parametr.dat"; }
    QByteArray Bajty() const
    {
        QFile f(QString::fromStdString(Plik()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Zapisz(const QByteArray& b) const
    {
        QFile f(QString::fromStdString(Plik()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // The position counts from 1, so field 71 takes the bytes at indexes 70 and 71, low byte
    // first. Going through unsigned char stops a low byte above 7F from spreading its sign over
    // the high byte.
    static int Pole(const QByteArray& b, int pozycja)
    {
        return static_cast<std::int16_t>(static_cast<unsigned char>(b[pozycja - 1]) |
                                         (static_cast<unsigned char>(b[pozycja]) << 8));
    }

private:
    QTemporaryDir folder_;
};

TEST_F(Szybkosc, CzytanieNieTworzyPlikuIOdrzucaWartosciSpozaZakresu)
{
    EXPECT_EQ(CzytajSzybkosc(Plik()), std::nullopt);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Plik())));
    for (int zla : {25, -3}) {
        QByteArray b(92, '\0');
        // The value -3 is stored as FD FF, so the reader has to take the field as signed to see
        // that it is out of range.
        b[70] = static_cast<char>(zla & 0xFF);
        b[71] = static_cast<char>((zla >> 8) & 0xFF);
        Zapisz(b);
        EXPECT_EQ(CzytajSzybkosc(Plik()), std::nullopt) << zla;
    }
    QByteArray b(92, '\0');
    b[70] = 7;
    Zapisz(b);
    EXPECT_EQ(CzytajSzybkosc(Plik()), 7);
}

TEST_F(Szybkosc, ZapisZmieniaTylkoSwojePole)
{
    QByteArray b(92, '\0');
    // Neighbouring bytes all differ, so a write that strays outside the two bytes of the speed
    // shows up in the comparisons below.
    for (int i = 0; i < 92; ++i)
        b[i] = static_cast<char>(i + 1);
    Zapisz(b);
    ASSERT_TRUE(ZapiszSzybkosc(Plik(), 5));
    const QByteArray po = Bajty();
    ASSERT_EQ(po.size(), 92);
    EXPECT_EQ(Pole(po, 71), 5);
    EXPECT_EQ(po.left(70), b.left(70));
    EXPECT_EQ(po.mid(72), b.mid(72));
}

TEST_F(Szybkosc, BrakujacyPlikDostajeJezykPolskiAKrotkiCzytaSieJakPrzedZapisem)
{
    ASSERT_TRUE(ZapiszSzybkosc(Plik(), 9));
    QByteArray po = Bajty();
    ASSERT_EQ(po.size(), 92);
    EXPECT_EQ(Pole(po, 71), 9);
    EXPECT_EQ(Pole(po, 91), 1);
    EXPECT_EQ(Pole(po, 81), 0);

    // A file shorter than the format lacks the language, which then reads
    // as English; the speed written into it changes no other setting.
    QByteArray krotki(64, '\0');
    krotki[60] = 2;  // the school level the file already holds
    Zapisz(krotki);
    // The speed field lies beyond the 64 bytes of this file, so the write has to lengthen it.
    ASSERT_TRUE(ZapiszSzybkosc(Plik(), 3));
    EXPECT_EQ(CzytajSzybkosc(Plik()), 3);
    EXPECT_EQ(CzytajInteger(Plik(), 61), 2);
    EXPECT_EQ(CzytajInteger(Plik(), 81), 0);
    EXPECT_EQ(CzytajInteger(Plik(), 91), 0);
}

struct WierszOdejmowania {
    const char* nazwa;
    const char *odjemna, *odjemnik, *odjemnikPo, *suma;
    const char *pierwszy, *drugi;  // after the associativity step
};

class Odejmowanie : public ::testing::TestWithParam<WierszOdejmowania> {};

// The result of the first step feeds the second. For 7 and 3 the sum becomes 7+(-3) with 3 still
// to add, and regrouping gives 7 and (-3)+3.
TEST_P(Odejmowanie, ZamieniaNaDodawanieILacznosc)
{
    const auto& w = GetParam();
    const auto z = NaDodawanie(w.odjemna, w.odjemnik);
    EXPECT_EQ(z.odjemnik, w.odjemnikPo);
    EXPECT_EQ(z.suma, w.suma);
    const auto k = Lacznosc(z.suma, z.odjemnik);
    EXPECT_EQ(k.pierwszy, w.pierwszy);
    EXPECT_EQ(k.drugi, w.drugi);
}

// A negative subtrahend gets brackets once, and existing brackets are not doubled. The split is
// made at the first plus, so the leading minus of -7 stays with the first part.
INSTANTIATE_TEST_SUITE_P(
    Przyklady, Odejmowanie,
    ::testing::Values(WierszOdejmowania{"Dodatni", "7", "3", "3", "7+(-3)", "7", "(-3)+3"},
                      WierszOdejmowania{"UjemnyDostajeNawias", "7", "-3", "(-3)", "7+3", "7", "3+(-3)"},
                      WierszOdejmowania{"NawiasZostaje", "7", "(-3)", "(-3)", "7+3", "7", "3+(-3)"},
                      WierszOdejmowania{"UjemnaOdjemnaDzieliPierwszyPlus", "-7", "3", "3", "-7+(-3)", "-7", "(-3)+3"}),
    NazwaWiersza{});

TEST(Lacznosc, SumaBezPlusaNicNieZmienia)
{
    const auto k = Lacznosc("7", "3");
    EXPECT_TRUE(k.pierwszy.empty() && k.drugi.empty());
}

}  // namespace
}  // namespace narvoA
