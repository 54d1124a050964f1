// The factorisation tests: the pool the tasks come from and the pupil's
// typing of factors, with what each answer counts.
#include "lessons/rozklad/zadania.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/losowe.h"

namespace narvoA::czynniki {
namespace {

using R = Typowanie::Reakcja;

// Types the digits of `liczba` and Enter; the reaction to the Enter.
R Wpisz(Typowanie& t, const std::string& liczba)
{
    for (char c : liczba)
        t.Klawisz(c);
    return t.Klawisz(13);
}

// Starts a task on a fresh Typowanie, so both counts begin at zero. Only the factors of a are
// prepared; b stays 0 when the task has a single number.
Typowanie Rozpocznij(Tryb tryb, Liczba a, Liczba b = 0)
{
    Typowanie t;
    t.Rozpocznij(tryb, a, b, RozlozNaCzynniki(a));
    return t;
}

TEST(PulaZadan, ZakresBezPowtorzenAzDoWyczerpania)
{
    // A fixed seed makes the draws repeat from run to run.
    UstawZiarnoLosowe(7);
    PulaZadan pula;
    std::set<Liczba> wylosowane;
    // The range 2 to 25 holds 24 numbers. A set of 24 after 24 draws proves that none came twice
    // and that both ends can be drawn.
    for (int i = 0; i < 24; ++i)
        wylosowane.insert(LosujZadanie(pula, Zakres::Od2Do25, Tryb::JednaLiczba).a);
    EXPECT_EQ(wylosowane.size(), 24u);
    EXPECT_EQ(*wylosowane.begin(), 2);
    EXPECT_EQ(*wylosowane.rbegin(), 25);
    EXPECT_EQ(pula.Pozostalo(), 0);
    // The pool is empty here, so this draw refills it and takes one number, leaving 23.
    LosujZadanie(pula, Zakres::Od2Do25, Tryb::JednaLiczba);
    EXPECT_EQ(pula.Pozostalo(), 23);
}

// The range 26-100 holds an odd count, so one number is left over once in
// every 37 tasks of two numbers: the pool is filled again instead of
// refusing the task.
TEST(PulaZadan, PiecdziesiatZadanDwochLiczbBezOdmowy)
{
    UstawZiarnoLosowe(11);
    PulaZadan pula;
    for (int i = 0; i < 50; ++i) {
        const Zadanie z = LosujZadanie(pula, Zakres::Od26Do100, Tryb::Nwd);
        // The limits leave room for a multiplier from 2 to 6 on the drawn numbers, and each of
        // those multipliers is divisible by 2, 3 or 5, which the last check asks of a.
        EXPECT_GE(z.a, 26 * 2);
        EXPECT_LE(z.b, 100 * 6);
        EXPECT_TRUE(z.a % 2 == 0 || z.a % 3 == 0 || z.a % 5 == 0) << z.a;
    }
}

TEST(TypowanieJednejLiczby, JednaUsterkaNaZadanieIKoniecBezPunktu)
{
    Typowanie t = Rozpocznij(Tryb::JednaLiczba, 12);
    // 4 divides 12 but is not prime, so it is turned down. The rejected text stays in place and
    // must be erased, here by Backspace with code 8, before the next attempt.
    EXPECT_EQ(Wpisz(t, "4"), R::Upusc);
    EXPECT_EQ(t.Usterki(), 1);
    EXPECT_EQ(t.Wpisywane(), "4");
    t.Klawisz(8);
    EXPECT_EQ(Wpisz(t, "5"), R::Upusc);
    // A second mistake in the same task adds no further fault, and finishing afterwards earns no
    // point.
    EXPECT_EQ(t.Usterki(), 1);
    t.UsunWpisywane();
    EXPECT_EQ(Wpisz(t, "2"), R::Przyjmij);
    EXPECT_EQ(t.WierszReszty(), "6");
    EXPECT_EQ(Wpisz(t, "2"), R::Przyjmij);
    EXPECT_EQ(Wpisz(t, "3"), R::Zakoncz);
    EXPECT_FALSE(t.Trwa());
    EXPECT_EQ(t.Dobrze(), 0);
}

TEST(TypowanieJednejLiczby, CzynnikiWDowolnejKolejnosci)
{
    // Any prime factor of what is left is accepted, so 11 may come before 2.
    Typowanie t = Rozpocznij(Tryb::JednaLiczba, 22);
    EXPECT_EQ(Wpisz(t, "11"), R::Przyjmij);
    EXPECT_EQ(Wpisz(t, "2"), R::Zakoncz);
    EXPECT_EQ(t.Dobrze(), 1);
    EXPECT_EQ(t.Usterki(), 0);
}

// Once the task has ended, digits, Enter and help are all turned down and both counts stay as they
// were.
TEST(TypowanieJednejLiczby, PoKoncuNicSieNieLiczy)
{
    Typowanie t = Rozpocznij(Tryb::JednaLiczba, 7);
    EXPECT_EQ(Wpisz(t, "7"), R::Zakoncz);
    EXPECT_EQ(Wpisz(t, "1"), R::Upusc);
    EXPECT_EQ(t.Klawisz('3'), R::Upusc);
    EXPECT_FALSE(t.CzynnikPomocy());
    EXPECT_EQ(t.WpiszPomoc(), R::Upusc);
    EXPECT_EQ(t.Dobrze(), 1);
    EXPECT_EQ(t.Usterki(), 0);
}

// Each common factor divides both numbers, from 12 and 18 to 6 and 9 and then to 2 and 3. A 1 is
// accepted only when nothing common remains, and it ends the task.
TEST(TypowanieNwd, WspolneCzynnikiIJedynka)
{
    Typowanie t = Rozpocznij(Tryb::Nwd, 12, 18);
    EXPECT_EQ(Wpisz(t, "2"), R::Przyjmij);
    EXPECT_EQ(t.WierszReszty(), "6 ; 9");
    EXPECT_EQ(Wpisz(t, "3"), R::Przyjmij);
    EXPECT_EQ(t.WierszReszty(), "2 ; 3");
    EXPECT_EQ(Wpisz(t, "1"), R::Zakoncz);
    EXPECT_EQ(t.Dobrze(), 1);
}

TEST(TypowanieNwd, ZlaOdpowiedzToUsterka)
{
    const struct {
        Liczba a, b;
        const char* wpisane;
    } zle[] = {
        {12, 18, "1"},  // 2 and 3 are still common
        {12, 9, "2"},   // 2 divides 12 but not 9
        {12, 18, "0"},
    };
    for (const auto& z : zle) {
        Typowanie t = Rozpocznij(Tryb::Nwd, z.a, z.b);
        EXPECT_EQ(Wpisz(t, z.wpisane), R::Upusc) << z.a << " " << z.b << " " << z.wpisane;
        EXPECT_EQ(t.Usterki(), 1) << z.a << " " << z.b << " " << z.wpisane;
    }
}

TEST(TypowanieNwd, WzgledniePierwszeKonczyPierwszaJedynka)
{
    Typowanie t = Rozpocznij(Tryb::Nwd, 9, 20);
    EXPECT_EQ(Wpisz(t, "1"), R::Zakoncz);
    EXPECT_EQ(t.Dobrze(), 1);
}

// The gcd can also be given whole in the result line, checked against the value passed in. A
// missing or wrong number leaves the task open, and repeating the right line after the end adds no
// second point.
TEST(TypowanieNwd, NwdWpisaneWLinieWyniku)
{
    Typowanie t = Rozpocznij(Tryb::Nwd, 12, 18);
    EXPECT_EQ(t.WynikWLinii("NWD(12 ; 18)=", 6), R::Upusc);
    EXPECT_EQ(t.WynikWLinii("NWD(12 ; 18)=4", 6), R::Upusc);
    EXPECT_TRUE(t.Trwa());
    EXPECT_EQ(t.WynikWLinii("NWD(12 ; 18)=6", 6), R::Zakoncz);
    EXPECT_EQ(t.Dobrze(), 1);
    EXPECT_EQ(t.WynikWLinii("NWD(12 ; 18)=6", 6), R::Upusc);
    EXPECT_EQ(t.Dobrze(), 1);
}

TEST(Pomoc, NajmniejszyCzynnikLubWspolnyLubJedynka)
{
    Typowanie jedna = Rozpocznij(Tryb::JednaLiczba, 45);
    EXPECT_EQ(jedna.CzynnikPomocy(), 3);
    EXPECT_EQ(jedna.WpiszPomoc(), R::Przyjmij);
    EXPECT_EQ(jedna.WierszReszty(), "15");

    // 2 divides 12 but not 9, so help offers 3. That leaves 4 and 3, for which help offers the
    // closing 1.
    Typowanie nwd = Rozpocznij(Tryb::Nwd, 12, 9);
    EXPECT_EQ(nwd.CzynnikPomocy(), 3);
    EXPECT_EQ(nwd.WpiszPomoc(), R::Przyjmij);
    EXPECT_EQ(nwd.CzynnikPomocy(), 1);
    EXPECT_EQ(nwd.WpiszPomoc(), R::Zakoncz);
    // A task finished through help alone still counts as right.
    EXPECT_EQ(nwd.Dobrze(), 1);
    EXPECT_EQ(nwd.Usterki(), 0);
}

TEST(Przerwanie, ZmianaTrybuNicNieLiczy)
{
    // Breaking off ends the task without adding to either count, and a factor typed afterwards is
    // ignored.
    Typowanie t = Rozpocznij(Tryb::JednaLiczba, 12);
    t.Przerwij();
    EXPECT_FALSE(t.Trwa());
    EXPECT_EQ(Wpisz(t, "2"), R::Upusc);
    EXPECT_EQ(t.Dobrze() + t.Usterki(), 0);
}

}  // namespace
}  // namespace narvoA::czynniki
