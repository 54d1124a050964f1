// The rules of the properties lesson that need no window: plain numbers, the
// law pictures, the premise cycle, the dots, the arrows and the zero question.
#include "lessons/wlasnosci/reguly.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/liczby.h"
#include "engine/zmienne.h"
#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

using namespace wlasnosci_reguly;

// Calls the lesson's rules as plain functions on numbers, strings and small structs, without a
// window. Input and expected result stand side by side in tables where one call is enough. The
// bar, premise, dot and arrow tests instead carry one state through several calls, so each
// expectation rests on the steps before it and their order matters. The decimal separator is a
// global that number reading depends on, so the tests that rely on it set it first.
struct WierszLiczby {
    const char* nazwa;
    const char* separator;
    const char* tekst;
    bool zwykla;
};

// Adds nothing to the gtest base; it ties the test to its rows.
class LiczbaZwyklaTest : public ::testing::TestWithParam<WierszLiczby> {};

TEST_P(LiczbaZwyklaTest, TekstWracaTakiSam)
{
    // Set from the row before the call, because the same text can be plain under one separator and
    // not under another.
    SeparatorDziesietny = GetParam().separator;
    EXPECT_EQ(LiczbaZwykla(GetParam().tekst), GetParam().zwykla);
}

// The rows follow one rule: a text is plain when the number read from it writes back identically.
// 012 comes back as 12, and 2,5 is read up to the comma as 2, so both fail. 2.5 passes with a
// point as separator but would come back as 2,5 with a comma. Row names become test names, so they
// must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Przypadki, LiczbaZwyklaTest,
                         ::testing::Values(WierszLiczby{"calkowita", ",", "12", true},
                                           WierszLiczby{"ujemna", ",", "-3", true},
                                           WierszLiczby{"pusty_tekst", ",", "", false},
                                           WierszLiczby{"zero_z_przodu", ",", "012", false},
                                           WierszLiczby{"litera", ",", "b", false},
                                           WierszLiczby{"przecinek_czytany_do_przecinka", ",", "2,5", false},
                                           WierszLiczby{"kropka_przy_separatorze_kropka", ".", "2.5", true},
                                           WierszLiczby{"kropka_przy_separatorze_przecinek", ",", "2.5", false}),
                         NazwaWiersza{});

// The arguments are the whole length, a's width and b's previous width. 4375 − 4375 = 0 is still a
// valid width, while 4375 − 9100 is negative and gives back the previous 123.
TEST(PaskiPrawa0, UjemnaSzerokoscZostawiaPoprzednia)
{
    EXPECT_EQ(SzerokoscB(4375, 0, 100), 4375);
    EXPECT_EQ(SzerokoscB(4375, 4375, 100), 0);
    EXPECT_EQ(SzerokoscB(4375, 9100, 123), 123);
}

// Places 0 to 2 are the upper row and 3 to 5 the lower. Each bar ends 300 before the next begins:
// 200 + 1100 = 1300, and the second starts at 1600.
Paski2 ProjektPrawa2()
{
    Paski2 p;
    p.lewy = {200, 1600, 2800, 200, 1600, 2800};
    p.szerokosc = {1100, 900, 2200, 1100, 900, 2200};
    return p;
}

TEST(PaskiPrawa2, ZamykaPierwszePrzerwyPotemDrugie)
{
    Paski2 p = ProjektPrawa2();
    // The return value is the stage that moved. In stage 1 the gap is the value less 300, so 600
    // gives the design gap of 300 and 300 closes it.
    EXPECT_EQ(PrzesunPaski2(p, 600), 1);
    EXPECT_EQ(p.lewy[1], 1600) << "the design value keeps the design places";
    EXPECT_EQ(p.lewy[5], 2800);
    EXPECT_EQ(PrzesunPaski2(p, 300), 1);
    EXPECT_EQ(p.lewy[1], p.Koniec(0)) << "upper a and b touch";
    EXPECT_EQ(p.lewy[5], p.Koniec(4)) << "lower b and c touch";
    // The first gaps are closed, so this call works on the second ones. The upper c moves to 1300
    // + 900 = 2200; in the lower row b moves to 1300 and c follows it to 2200.
    EXPECT_EQ(PrzesunPaski2(p, 0), 2);
    EXPECT_EQ(p.lewy[2], p.Koniec(1)) << "upper row reads abc";
    EXPECT_EQ(p.lewy[4], p.Koniec(3)) << "lower row reads abc";
    EXPECT_EQ(p.lewy[5], p.Koniec(4));
}

TEST(PaskiPrawa2, SkokDoZeraNakladaBNaA)
{
    Paski2 p = ProjektPrawa2();
    // Coming straight from the design places, the first gap is still open, so this is stage 1: b
    // lands at 1000 while a ends at 1300.
    EXPECT_EQ(PrzesunPaski2(p, 0), 1);
    EXPECT_EQ(p.Koniec(0) - p.lewy[1], 300) << "upper b overlaps a";
    const double c = p.lewy[2];
    // The stage depends on where the last call left the bars, so even a larger value now moves c.
    EXPECT_EQ(PrzesunPaski2(p, 100), 2) << "the next value moves c";
    EXPECT_NE(p.lewy[2], c);
}

TEST(ProstokatyPraw, PolaStaleIPodzialWGranicach)
{
    // The area stays constant: 600 × 2400 = 2400 × 600 = 1440000.
    EXPECT_EQ(WysokoscProstokata(600), 2400);
    EXPECT_EQ(WysokoscProstokata(2400), 600);
    // The second argument is a share from 0 up to, but not including, 1. Share 0 gives the least
    // width, 200, and a share just below 1 leaves 201 of the 3030 for the other part.
    EXPECT_EQ(SzerokoscA4(3030, 0), 200);
    EXPECT_EQ(SzerokoscA4(3030, 0.99999f), 2829);
}

TEST(PrzeslankaPrawa9, CyklOdProjektu)
{
    // The starting premise has spaces around it and must still be recognised. The initial b of
    // 1995 does not come back: when the cycle returns to a>b the shorter bar is 1728, which is 0.6
    // × 2880.
    Przeslanka9 p{" a>b ", ">", 2880, 1995};
    const struct {
        const char *przeslanka, *znak;
        double a, b;
    } cykl[] = {{"a=b", "=", 2880, 2880}, {"a<b", "<", 1728, 2880}, {"a>b", ">", 2880, 1728}, {"a=b", "=", 2880, 2880}};
    for (const auto& krok : cykl) {
        // The same struct goes through all four steps, so a failed one would make the rest
        // meaningless.
        ASSERT_TRUE(NastepnaPrzeslanka(p));
        EXPECT_EQ(p.przeslanka, krok.przeslanka);
        EXPECT_EQ(p.znak, krok.znak);
        EXPECT_EQ(p.a, krok.a) << krok.przeslanka;
        EXPECT_EQ(p.b, krok.b) << krok.przeslanka;
    }
    // An unknown premise is refused and left as it was.
    Przeslanka9 obca{"a<>b", ">", 1, 2};
    EXPECT_FALSE(NastepnaPrzeslanka(obca));
    EXPECT_EQ(obca.przeslanka, "a<>b");
    EXPECT_EQ(MaksimumScrol6(6030, 210, 2880), 1940);
}

TEST(KropkiStrzalek, DwieKropkiBiegnaIWracajaPo27Krokach)
{
    // The dots on show, built up from the hide and show lists alone, as a picture would keep them.
    std::set<int> widoczne;
    int k = 0;
    for (int tik = 1; tik <= 27; ++tik) {
        const KrokKropek krok = Krok(k);
        // Hiding comes before showing, so a dot named in both lists stays visible. Erasing one
        // that is not there does nothing, which suits the first tick, when the set is empty.
        for (int i : krok.ukryj)
            widoczne.erase(i);
        for (int i : krok.pokaz)
            widoczne.insert(i);
        k = krok.nastepny;
        ASSERT_EQ(widoczne.size(), 2u) << "tick " << tik;
        // The counter alone must give the same pair as the accumulated steps.
        const auto na = KropkiNaWidoku(k);
        EXPECT_EQ(widoczne, (std::set<int>{na[0], na[1]})) << "tick " << tik;
        if (tik == 1) {
            EXPECT_EQ(widoczne, (std::set<int>{0, 27}));
        }
        // The first dot is at tick − 1. The second has 26 places, 27 to 52, for 27 ticks, so by
        // now it is one behind: 38 rather than 39.
        if (tik == 13) {
            EXPECT_EQ(widoczne, (std::set<int>{12, 38})) << "one dot on each arc";
        }
    }
    // The counter has wrapped, but the last pair is still on show until the next tick hides it.
    EXPECT_EQ(k, 0) << "back at the start";
    EXPECT_EQ(widoczne, (std::set<int>{26, 52}));
}

// Key code in and key code out; 0 means the key is dropped.
struct WierszKlawisza {
    const char* nazwa;
    int kod, wynik;
};

class KlawiszStrzalkiTest : public ::testing::TestWithParam<WierszKlawisza> {};

TEST_P(KlawiszStrzalkiTest, Przepuszcza)
{
    EXPECT_EQ(KlawiszStrzalki(GetParam().kod), GetParam().wynik);
}

// Enter and backspace pass unchanged so that the box can still be confirmed and corrected. The
// plus and star are dropped.
INSTANTIATE_TEST_SUITE_P(Przypadki, KlawiszStrzalkiTest,
                         ::testing::Values(WierszKlawisza{"cyfra", '7', '7'}, WierszKlawisza{"wielka_litera", 'B', 'b'},
                                           WierszKlawisza{"mala_litera", 'x', 'x'}, WierszKlawisza{"minus", '-', '-'},
                                           WierszKlawisza{"kropka", '.', '.'}, WierszKlawisza{"enter", 13, 13},
                                           WierszKlawisza{"cofanie", 8, 8}, WierszKlawisza{"plus", '+', 0},
                                           WierszKlawisza{"gwiazdka", '*', 0}),
                         NazwaWiersza{});

class StrzalkiTest : public ::testing::Test {
protected:
    // The number tests leave the separator at their last row's value, so it is set anew whatever
    // ran before.
    void SetUp() override { SeparatorDziesietny = ","; }
};

TEST_F(StrzalkiTest, Prawo5MinusPrzyBOdwracaDzialania)
{
    // The fields are a, upper b, c, lower b, upper operator, lower operator.
    Strzalki s{"7", "-3", "c", "b", "+", "-"};
    // The second argument is the box Enter was pressed in: 0 for a, 1 for the upper b, 3 for the
    // lower b. The minus goes into the operator, 7 − 3 = 4, and the lower arrow takes the opposite
    // one.
    EnterDodawania(s, 1);
    EXPECT_EQ(s.bGora, "3");
    EXPECT_EQ(s.bDol, "3");
    EXPECT_EQ(s.opGora, "-");
    EXPECT_EQ(s.opDol, "+");
    EXPECT_EQ(s.c, "4");

    // A minus in the lower b turns the lower operator from + to −, so the upper one becomes + and
    // c is 7 + 2 = 9.
    s.bDol = "-2";
    EnterDodawania(s, 3);
    EXPECT_EQ(s.bGora, "2");
    EXPECT_EQ(s.opDol, "-") << "the lower operator showed +";
    EXPECT_EQ(s.opGora, "+");
    EXPECT_EQ(s.c, "9");

    // A click swaps both operators and recomputes: 7 − 2 = 5.
    KlikOperatoraDodawania(s, 0);
    EXPECT_EQ(s.opGora, "-");
    EXPECT_EQ(s.opDol, "+");
    EXPECT_EQ(s.c, "5");
}

TEST_F(StrzalkiTest, Prawo5BezLiczbCZostaje)
{
    Strzalki s{"a", "2", "c", "2", "+", "-"};
    // With a letter in a there is nothing to compute, whichever box is confirmed.
    EnterDodawania(s, 0);
    EnterDodawania(s, 1);
    EXPECT_EQ(s.c, "c");
    s.a = "1,5";
    EnterDodawania(s, 0);
    EXPECT_EQ(s.c, "c") << "a decimal reads up to the comma only, so it is no plain number";
}

TEST_F(StrzalkiTest, Prawo6PustyDzielnikToJedenIZamianaPoKliknieciu)
{
    Strzalki s{"5", "", "c", "b", "\x95", ":"};
    // An empty b is replaced by 1 in both places, giving 5 × 1 = 5.
    EnterMnozenia(s, 1);
    EXPECT_EQ(s.bGora, "1");
    EXPECT_EQ(s.bDol, "1");
    EXPECT_EQ(s.c, "5");

    s = {"4", "3", "12", "3", "\x95", ":"};
    // Exchanges a with c and the two operators: 4 × 3 = 12 turns into 12 : 3 = 4.
    KlikOperatoraMnozenia(s, ":");
    EXPECT_EQ(s.a, "12");
    EXPECT_EQ(s.c, "4");
    EXPECT_EQ(s.opGora, ":");
    EXPECT_EQ(s.opDol, "\x95");
    // Multiplying here would give 12 × 3 = 36 and spoil the division on show.
    EnterMnozenia(s, 0);
    EXPECT_EQ(s.c, "4") << "no product while the upper arrow divides";
    // The colon is on the upper arrow this time; the click exchanges the ends back.
    KlikOperatoraMnozenia(s, ":");
    EXPECT_EQ(s.a, "4");
    EXPECT_EQ(s.opGora, "\x95");
}

// The last field is the expected flag that the answer box goes back to a question mark.
struct WierszZera {
    const char* nazwa;
    const char *dzielna, *odpowiedz, *werdykt;
    bool pytajnik;
};

class PytanieZeraTest : public ::testing::TestWithParam<WierszZera> {};

TEST_P(PytanieZeraTest, Werdykt)
{
    // Starts false, so the rows expecting true prove that the call sets it and the others that it
    // is left alone.
    bool pytajnik = false;
    EXPECT_EQ(WerdyktZera(GetParam().dzielna, GetParam().odpowiedz, pytajnik), GetParam().werdykt);
    EXPECT_EQ(pytajnik, GetParam().pytajnik);
}

// A zero dividend is settled before the answer is looked at, so even an open question mark gets a
// verdict there. For 5 the same question mark gives none. An empty dividend is not taken as zero.
INSTANTIATE_TEST_SUITE_P(Przypadki, PytanieZeraTest,
                         ::testing::Values(WierszZera{"liczba_razy_zero", "5", "7", "Niestety, ale 7 \x95 0 <> 5",
                                                      true},
                                           WierszZera{"zero_przez_zero", "0", "3",
                                                      "Dzia\xB3"
                                                      "anie nieoznaczone.",
                                                      true},
                                           WierszZera{"dwa_zera_to_zero", "00", "7",
                                                      "Dzia\xB3"
                                                      "anie nieoznaczone.",
                                                      true},
                                           WierszZera{"zero_bez_odpowiedzi", "0", "?",
                                                      "Dzia\xB3"
                                                      "anie nieoznaczone.",
                                                      true},
                                           WierszZera{"pytajnik_bez_werdyktu", "5", "?", "", false},
                                           WierszZera{"pusta_odpowiedz", "5", "", "", false},
                                           WierszZera{"pusta_dzielna", "", "7", "", false}),
                         NazwaWiersza{});

}  // namespace
}  // namespace narvoA
