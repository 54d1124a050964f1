// The letter pool and the one segment creator: new ends take the first free
// letters, ends that meet share the earliest one, a full list refuses.
#include <gtest/gtest.h>

#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "geometry/litery.h"
#include "geometry/tolerancja.h"

namespace narvoA {
namespace {

// Checks how segment ends get their letters from a pool of 26 characters, where a capital is a
// taken letter and a small one is free. NowyOdcinek appends a segment to an Obiekty, names its
// ends from the pool, merges ends that lie within the tolerance and extends the lookup string.
// WstawLitere, UsunLitere and ZamienLitery are also tried directly on bare strings.
constexpr double kT = 0.03;

std::string Nazwa(const Obiekty& o, int i)
{
    const Odcinek& d = o.Odcinki[static_cast<std::size_t>(i)];
    return d.litera1 + d.litera2;
}

TEST(Litery, ASegmentFromAnEndIsNamedFromItAndTheFreedLetterComesNext)
{
    Obiekty o;
    EXPECT_EQ(NowyOdcinek(o, 0, 0, 2, 0, 0, 0, kT), 0);
    EXPECT_EQ(Nazwa(o, 0), "AB");
    EXPECT_EQ(NowyOdcinek(o, 2.01f, 0, 2, 2, 0, 0, kT), 1);
    EXPECT_EQ(Nazwa(o, 1), "BD");
    // C is free again: the start at 2.01 lies within 0.03 of B, so it became B, while the far end
    // already had D. The next segment therefore gets C and E.
    EXPECT_EQ(o.PulaLiter.substr(0, 5), "ABcDe");
    NowyOdcinek(o, 5, 5, 6, 6, 0, 0, kT);
    EXPECT_EQ(Nazwa(o, 2), "CE");
    // Each record is two letters and the segment's index as one byte. The length 9 is given
    // because index 0 would otherwise end the string.
    EXPECT_EQ(o.SpisOdcinkow, std::string("AB\0BD\1CE\2", 9));
}

TEST(Litery, ARunOutPoolNamesBothEndsWithTheLastLetterThenNone)
{
    Obiekty o;
    o.PulaLiter = "ABCDEFGHIJKLMNOPQRSTUVWXYz";
    // Only z is free, so both ends share it.
    NowyOdcinek(o, 0, 0, 1, 0, 0, 0, kT);
    EXPECT_EQ(Nazwa(o, 0), "ZZ");
    NowyOdcinek(o, 3, 3, 4, 3, 0, 0, kT);
    EXPECT_EQ(Nazwa(o, 1), "");
    // An unnamed end stands as a blank, so the lookup keeps three characters.
    EXPECT_EQ(o.SpisOdcinkow, std::string("ZZ\0  \1", 6));
}

TEST(Litery, MergingFreesTheLaterLetterWhicheverWayRound)
{
    for (const bool odwrotnie : {false, true}) {
        std::string pula = "aBCdefghijklmnopqrstuvwxyz";
        std::string c = "C", b = "B";
        // The order of the arguments must not matter: B comes before C in the pool, so C is freed.
        odwrotnie ? ZamienLitery(pula, b, c) : ZamienLitery(pula, c, b);
        EXPECT_EQ(c, "B");
        EXPECT_EQ(b, "B");
        EXPECT_EQ(pula.substr(0, 3), "aBc");
    }
}

TEST(Litery, AnUnnamedEndTakesTheLetterOfTheEndItMeets)
{
    std::string pula = "aBcdefghijklmnopqrstuvwxyz";
    std::string pusta, b = "B";
    ZamienLitery(pula, pusta, b);
    EXPECT_EQ(pusta, "B");
    EXPECT_EQ(b, "B");
    EXPECT_EQ(pula.substr(0, 2), "aB");
}

TEST(Litery, TakingAndFreeingOneLetter)
{
    std::string pula = "Abcdefghijklmnopqrstuvwxyz", litera;
    WstawLitere(pula, litera);
    EXPECT_EQ(litera, "B");
    UsunLitere(pula, litera);
    EXPECT_EQ(pula.substr(0, 2), "Ab");
    // A free or empty letter frees nothing.
    std::string wolna = "C", pusta;
    UsunLitere(pula, wolna);
    UsunLitere(pula, pusta);
    EXPECT_EQ(pula.substr(0, 3), "Abc");
    std::string pelna(26, 'X'), nazwa = "QR";
    WstawLitere(pelna, nazwa);
    EXPECT_EQ(nazwa, "Q");
}

TEST(Litery, TheToleranceGrowsWithTheZoom)
{
    const double skala = SkalaUkladu, okno = SkalaOknaX, mnoznik = MnoznikZakresu;
    // With the other two factors at 1, only the zoom decides whether the gap of 0.05 is bridged.
    SkalaOknaX = MnoznikZakresu = 1;
    for (const auto& [zoom, wspolna] : {std::pair{2.0, true}, std::pair{1.0, false}}) {
        SkalaUkladu = zoom;
        Obiekty o;
        NowyOdcinek(o, 0, 0, 1, 0, 0, 0, Tolerancja(kT));
        NowyOdcinek(o, 1.05f, 0, 1, 1, 0, 0, Tolerancja(kT));
        EXPECT_EQ(o.Odcinki[1].litera1 == "B", wspolna) << zoom;
    }
    SkalaUkladu = skala;
    SkalaOknaX = okno;
    MnoznikZakresu = mnoznik;
}

TEST(Litery, AFullListRefusesTheNextSegmentAndKeepsEveryRecord)
{
    Obiekty o;
    // The last valid index is kMaksOdcinkow itself, so the list holds kMaksOdcinkow + 1 segments,
    // many of them made after the letters ran out.
    for (int i = 0; i <= kMaksOdcinkow; ++i)
        ASSERT_EQ(NowyOdcinek(o, static_cast<float>(i), 0, static_cast<float>(i), 1, 0, 0, kT), i);
    const Odcinek ostatni = o.Odcinki[kMaksOdcinkow];
    const std::string pula = o.PulaLiter;
    EXPECT_EQ(NowyOdcinek(o, 50, 50, 60, 60, 1, 0xFF, kT), -1);
    EXPECT_EQ(o.LiczbaOdcinkow, kMaksOdcinkow + 1);
    EXPECT_EQ(o.Odcinki[kMaksOdcinkow].x1, ostatni.x1);
    EXPECT_EQ(o.PulaLiter, pula);
}

TEST(Litery, ASegmentOfATableTakesNoLetterAndLetteredEndsKeepTheirs)
{
    Obiekty o;
    NowyOdcinek(o, 0, 0, 2, 0, 0, 0, kT);
    const std::string pula = o.PulaLiter;
    EXPECT_EQ(NowyOdcinek(o, 2, 0, 2, 0, 0, 0, kT, false), 1);
    EXPECT_EQ(Nazwa(o, 0), "AB");
    EXPECT_EQ(o.PulaLiter, pula);
    // The segment without letters still takes its three characters in the lookup.
    EXPECT_EQ(o.SpisOdcinkow.size(), 6u);
}

TEST(Litery, ANewSegmentHasNoAttachments)
{
    Obiekty o;
    // The record is dirtied first, since 0 is a valid index and only -1 means no attachment.
    o.Odcinki[0].przyw_odc[0] = 3;
    o.Odcinki[0].okrag1[1] = 0;
    NowyOdcinek(o, 0, 0, 1, 1, 2, 0x123, kT);
    const Odcinek& d = o.Odcinki[0];
    EXPECT_EQ(d.przyw_odc[0], -1);
    EXPECT_EQ(d.okrag1[1], -1);
    EXPECT_EQ(d.okrag2[0], -1);
    EXPECT_EQ(d.styl, 2);
    EXPECT_EQ(d.kolor, 0x123u);
}

}  // namespace
}  // namespace narvoA
