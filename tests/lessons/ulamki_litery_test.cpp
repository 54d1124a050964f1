/*
 * Checks the arithmetic that works on fraction texts such as "6ab", and the filter that judges a
 * key before it enters a fraction box; no window is opened. Numerators and denominators go in as
 * plain strings and the results are compared as strings, so letter order and dropped ones matter
 * as much as the values. RozszerzonyLicznik needs the common denominator that
 * WspolnyMianownikTekstow built from the same pair of denominators. The larger groups are tables
 * whose first field names the case.
 */
#include "lessons/ulamki/litery.h"

#include <gtest/gtest.h>

#include "lessons/ulamki/wpisywanie.h"
#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

struct WierszSkrotu {
    const char* nazwa;
    const char *licznik, *mianownik, *wynikL, *wynikM;
};

class SkrotTekstu : public ::testing::TestWithParam<WierszSkrotu> {};

TEST_P(SkrotTekstu, SkracaJednomiany)
{
    // The parameters are copied because skrot_tekst changes both strings in place.
    std::string l = GetParam().licznik, m = GetParam().mianownik;
    skrot_tekst(l, m);
    EXPECT_EQ(l, GetParam().wynikL);
    EXPECT_EQ(m, GetParam().wynikM);
}

// Letters cancel as often as both sides hold them: xxy over xz share one x, which leaves xy over
// z. In 6ab over 4b the 2 and the b go, leaving 3a over 2. A side with nothing left becomes "1",
// while a 1 before letters is dropped.
INSTANTIATE_TEST_SUITE_P(Przypadki, SkrotTekstu,
                         ::testing::Values(WierszSkrotu{"litery_raz_na_pare", "xxy", "xz", "xy", "z"},
                                           WierszSkrotu{"wspolczynniki_przez_dzielnik", "2x", "4", "x", "2"},
                                           WierszSkrotu{"oba_wspolczynniki_i_litery", "6ab", "4b", "3a", "2"},
                                           WierszSkrotu{"pusta_strona_jedynka", "x", "2x", "1", "2"},
                                           WierszSkrotu{"bez_wspolnych_bez_zmian", "2a", "x", "2a", "x"},
                                           WierszSkrotu{"cyfry_dziesiatki_zostaja", "10x", "1", "10x", "1"}),
                         NazwaWiersza{});

TEST(WspolnyMianownik, NajmniejszaWspolnaWielokrotnoscILiteryZKrotnoscia)
{
    // The numbers give their least common multiple and each letter its higher count: 4a and 6ab
    // give 12, a and b; xx and xy give x twice and y once.
    EXPECT_EQ(WspolnyMianownikTekstow("x", "2").tekst, "2x");
    EXPECT_EQ(WspolnyMianownikTekstow("4a", "6ab").tekst, "12ab");
    EXPECT_EQ(WspolnyMianownikTekstow("xx", "xy").tekst, "xxy");
    EXPECT_EQ(WspolnyMianownikTekstow("b", "a").tekst, "ab") << "letters sorted";
}

TEST(RozszerzonyLicznik, PrzykladZLekcji)
{
    // a/x + 3/2: over 2x the numerators are 2a and 3x.
    const WspolnyMianownik w = WspolnyMianownikTekstow("x", "2");
    EXPECT_EQ(RozszerzonyLicznik("a", "x", w), "2a");
    EXPECT_EQ(RozszerzonyLicznik("3", "2", w), "3x");
    // 2x/4 + y/2 reduced to x/2 + y/2: over 2 the numerators stay.
    const WspolnyMianownik d = WspolnyMianownikTekstow("2", "2");
    EXPECT_EQ(RozszerzonyLicznik("x", "2", d), "x") << "a leading 1 is dropped";
    // The factor here is 1, yet the letters still come out sorted.
    EXPECT_EQ(RozszerzonyLicznik("ba", "2", d), "ab");
}

TEST(PorownanieOdpowiedzi, KolejnoscZnakowLekcji)
{
    // Plain ASCII order would put + (43) before - (45), so the lesson's order is not that of the
    // character codes. Capitals do not go first either, as "Ba" shows below.
    EXPECT_EQ(PosortujZnaki("b+a-2"), "-+2ab") << "- before +, signs, digits, letters";
    EXPECT_EQ(PostacPorownania(" b + a "), PostacPorownania("a+b"));
    EXPECT_EQ(PostacPorownania("-a+b"), "-ab") << "the + after a leading - is dropped";
    EXPECT_NE(PostacPorownania("a-b"), PostacPorownania("a+b"));
    EXPECT_EQ(PosortujZnaki("Ba"), "aB");
}

struct WierszSumy {
    const char* nazwa;
    const char *l1, *l2;
    // These two act on the signs before the sum: with both set, 3 and 5 give -3 - 5 = -8.
    bool minusPierwszy, odejmowanie;
    // When jest is false, the two expectations after it are not read.
    bool jest, ujemna;
    const char* tekst;
};

class SumaLicznikowTest : public ::testing::TestWithParam<WierszSumy> {};

TEST_P(SumaLicznikowTest, LiczbyIWyrazyPodobne)
{
    const WierszSumy& w = GetParam();
    const auto s = ZsumujLiczniki(w.l1, w.l2, w.minusPierwszy, w.odejmowanie);
    ASSERT_EQ(s.has_value(), w.jest);
    if (!s) return;
    EXPECT_EQ(s->ujemna, w.ujemna);
    EXPECT_EQ(s->tekst, w.tekst);
}

// The sign is returned apart from the text: x - 2x gives "x" with ujemna set. A zero is "0",
// without a letter or a minus, and unlike terms such as 2a and 3x give no result.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, SumaLicznikowTest,
    ::testing::Values(WierszSumy{"liczby", "3", "5", false, true, true, true, "2"},
                      WierszSumy{"minus_minus", "3", "5", true, true, true, true, "8"},
                      WierszSumy{"podobne_a_plus_a", "a", "a", false, false, true, false, "2a"},
                      WierszSumy{"podobne_z_wspolczynnikiem", "5x", "5x", false, false, true, false, "10x"},
                      WierszSumy{"podobne_do_zera", "x", "x", false, true, true, false, "0"},
                      WierszSumy{"minus_jeden_bez_wspolczynnika", "x", "2x", false, true, true, true, "x"},
                      WierszSumy{"rozne_litery_brak", "2a", "3x", false, false, false, false, ""}),
    NazwaWiersza{});

struct WierszKlawisza {
    const char* nazwa;
    RodzajPola pole;
    char klawisz;
    const char* tekst;  // the box's text before the key, selected or not
    bool zablokowane;
    // The code of the character to enter, which may differ from the key, or 0 for a refused key.
    int oczekiwany;
};

class Filtr : public ::testing::TestWithParam<WierszKlawisza> {};

TEST_P(Filtr, KlawiszWPoluUlamka)
{
    const WierszKlawisza& w = GetParam();
    EXPECT_EQ(FiltrKlawisza(w.pole, static_cast<unsigned char>(w.klawisz), w.tekst, w.zablokowane), w.oczekiwany);
}

constexpr auto LD = RodzajPola::LicznikDany, MD = RodzajPola::MianownikDany, LO = RodzajPola::LicznikOdpowiedzi,
               MO = RodzajPola::MianownikOdpowiedzi, C = RodzajPola::Calosc;

// A given numerator takes a minus only while empty, and no digit after "0" or "-0"; the answer
// numerator takes both signs after a letter and a digit after 0. The capital A comes back as a,
// and a locked box refuses even a digit.
INSTANTIATE_TEST_SUITE_P(Przypadki, Filtr,
                         ::testing::Values(WierszKlawisza{"minus_w_pustym_liczniku", LD, '-', "", false, '-'},
                                           WierszKlawisza{"drugi_minus", LD, '-', "-", false, 0},
                                           WierszKlawisza{"minus_przed_cyfra", LD, '-', "7", false, 0},
                                           WierszKlawisza{"minus_w_mianowniku_odpowiedzi", MO, '-', "3", false, 0},
                                           WierszKlawisza{"plus_w_danym", LD, '+', "", false, 0},
                                           WierszKlawisza{"plus_w_odpowiedzi", LO, '+', "a", false, '+'},
                                           WierszKlawisza{"minus_w_odpowiedzi_za_litera", LO, '-', "a", false, '-'},
                                           WierszKlawisza{"plus_w_mianowniku", MD, '+', "", false, 0},
                                           WierszKlawisza{"cyfra_przy_zerze", LD, '5', "0", false, 0},
                                           WierszKlawisza{"cyfra_przy_minusie_i_zerze", LD, '5', "-0", false, 0},
                                           WierszKlawisza{"cyfra_po_minusie", LD, '5', "-", false, '5'},
                                           WierszKlawisza{"cyfra_przy_liczbie", LD, '0', "5", false, '0'},
                                           WierszKlawisza{"cyfra_przy_zerze_odpowiedzi", LO, '5', "0", false, '5'},
                                           WierszKlawisza{"cyfra_po_literze", MD, '3', "a", false, 0},
                                           WierszKlawisza{"wielka_litera_mala", LD, 'A', "", false, 'a'},
                                           WierszKlawisza{"dwukropek", LD, ':', "", false, 0},
                                           WierszKlawisza{"daszek", MD, '^', "", false, 0},
                                           WierszKlawisza{"daszek_w_calosci", C, '^', "", false, '^'},
                                           WierszKlawisza{"po_dobrej_odpowiedzi", LO, '3', "", true, 0}),
                         NazwaWiersza{});

}  // namespace
}  // namespace narvoA
