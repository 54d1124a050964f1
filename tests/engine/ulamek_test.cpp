/*
 * Checks the greatest common divisor and the reduction of fractions, both on doubles, with tables
 * of named rows. Each row becomes a test of its own, and NazwaWiersza supplies the test names.
 */
#include "engine/ulamek.h"

#include <gtest/gtest.h>

#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

struct WierszNwd {
    const char* nazwa;
    double a, b, wynik;
};

class Nwd : public ::testing::TestWithParam<WierszNwd> {};

// Both argument orders must agree. 12.5 is first rounded to the even 12, hence 6 with 18; 13 would
// give 1. Two zeros give 1, so dividing by the result stays possible.
TEST_P(Nwd, JestNajwiekszymWspolnymDzielnikiem)
{
    const WierszNwd& w = GetParam();
    EXPECT_EQ(nwd(w.a, w.b), w.wynik);
    EXPECT_EQ(nwd(w.b, w.a), w.wynik);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, Nwd,
    ::testing::Values(WierszNwd{"wspolny_dzielnik", 12, 18, 6}, WierszNwd{"wzglednie_pierwsze", 9, 28, 1},
                      WierszNwd{"jedna_dzieli_druga", 7, 21, 7}, WierszNwd{"znaki_pomijane", -12, 18, 6},
                      WierszNwd{"oba_ujemne", -8, -12, 4}, WierszNwd{"polowki_do_parzystej", 12.5, 18, 6},
                      WierszNwd{"zero_daje_druga", 0, -5, 5}, WierszNwd{"dwa_zera_daja_jeden", 0, 0, 1}),
    NazwaWiersza{});

struct WierszSkracania {
    const char* nazwa;
    double a, b, licznik, mianownik;
};

class Skracanie : public ::testing::TestWithParam<WierszSkracania> {};

// skroc_ulamek changes its arguments in place, so the row is copied first.
TEST_P(Skracanie, DajeUlamekNieskracalnyZeZnakiemWLiczniku)
{
    const WierszSkracania& w = GetParam();
    double a = w.a, b = w.b;
    skroc_ulamek(a, b);
    EXPECT_EQ(a, w.licznik);
    EXPECT_EQ(b, w.mianownik);
}

// A zero denominator survives: 6/0 is divided by 6 and becomes 1/0. For 4/-6 the minus moves up,
// giving -2/3.
INSTANTIATE_TEST_SUITE_P(Przypadki, Skracanie,
                         ::testing::Values(WierszSkracania{"skraca", 6, 8, 3, 4},
                                           WierszSkracania{"nieskracalny_zostaje", 5, 6, 5, 6},
                                           WierszSkracania{"minus_z_mianownika_do_licznika", 4, -6, -2, 3},
                                           WierszSkracania{"dwa_minusy_znikaja", -4, -6, 2, 3},
                                           WierszSkracania{"minus_w_liczniku_zostaje", -4, 6, -2, 3},
                                           WierszSkracania{"zero_ma_mianownik_jeden", 0, -7, 0, 1},
                                           WierszSkracania{"calkowity", 12, 4, 3, 1},
                                           WierszSkracania{"zerowy_mianownik_bez_dzielenia_przez_zero", 6, 0, 1, 0}),
                         NazwaWiersza{});

}  // namespace
}  // namespace narvoA
