#pragma once
// Written (column) arithmetic without its digit boxes: the column texts and
// the carry and borrow marks of addition and subtraction, the long
// multiplication laid out in advance (every expected digit and carry), the
// long division as a table of rows that its quotient digits reveal, and the
// generators of the drawn tasks. The window copies what these give into its
// boxes and checks each key against them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace narvoA::pisemne {

// A number right-aligned in `szerokosc` characters (a longer text stays as
// it is); in hundredths the units and the tenths are written as "0" below
// 100 and 10, so 5 hundredths read as 0.05.
std::string TekstKolumn(double wartosc, int szerokosc, bool setne);

// The marks over the five columns of the addition frame (column 0 units).
struct Znaki {
    std::array<std::string, 5> tekst;
    std::array<bool, 5> widoczny{};
    void Ustaw(int kolumna, std::string t)
    {
        tekst[kolumna] = std::move(t);
        widoczny[kolumna] = true;
    }
};

// Digits of the four operand columns, column 0 the units.
using Cyfry4 = std::array<int, 4>;

// The borrow marks when the subtrahend's units digit is the greater: the
// units mark "1" and the minuend digit, then the first non-zero column to
// the left lends one and the zeros on the way become 9.
void ZnakiPozyczkiJednosci(const Cyfry4& odjemna, const Cyfry4& odjemnik, Znaki& z);
// After the digit of column i is accepted in a subtraction at level 1:
// column i + 1 borrows when it must, and the columns to its left lend.
void PrzygotujKolumneOdejmowania(int i, const Cyfry4& odjemna, const Cyfry4& odjemnik, Znaki& z);

// Long multiplication. Rows 0..3 of digit boxes (cyfram3..cyfram6) as the
// window numbers them; cell "" expects no digit.
constexpr int kWierszeMnozenia = 6;
constexpr int kMiejscaWiersza = 11;
using TabelaMnozenia = std::array<std::array<std::string, kMiejscaWiersza>, kWierszeMnozenia>;

struct UkladMnozenia {
    bool krotkie = false;  // no written layout: the product is shown at once
    std::string iloczynKrotki;
    std::string LiczbaA, LiczbaB;  // swapped as laid out, trailing zeros removed
    bool zamienione = false;
    int ZeraA = 0, ZeraB = 0;
    bool ZeroWMnozniku = false;
    int wierszeCzastkowe = 0;  // partial products written
    int WierszWyniku = 0;
    std::string IloczynOczekiwany;
    std::array<std::string, 5> czynnik1, czynnik2;  // cyfram1(0..4), cyfram2(0..4)
    TabelaMnozenia CyfryWierszy;
    // Przeniesienia[j][d]: carry of multiplicand digit j times multiplier
    // digit d; [c][4]: carry out of column c of the sum.
    std::array<std::array<std::string, kWierszeMnozenia>, kMiejscaWiersza> Przeniesienia;
    // Hundredths: the boxes whose decimal marks the factors show (-1 none).
    int kropka1 = -1, kropka2 = -1;
};

// Hundredths mode gives the decimal texts of both factors, their places and
// the digits of their product padded to MiejscaA + MiejscaB decimals.
struct SetneMnozenia {
    std::string dziesietnieA, dziesietnieB;
    int MiejscaA = 1, MiejscaB = 1;
    std::string IloczynCyfry;
};

UkladMnozenia iloczyny(std::string LiczbaA, std::string LiczbaB, const std::optional<SetneMnozenia>& setne);

// The boxes of a row in the order the pupil writes them.
std::string KolejnoscWiersza(const UkladMnozenia& u, int wiersz, bool setne);

// Long division: CyfryDzielenia[r][c], column 0 the rightmost; rows 3, 5, 7,
// 9 products, 4, 6, 8, 10 differences; each written cell also keeps the
// quotient column whose step wrote it, so a correct digit reveals its rows.
constexpr int kWierszeDzielenia = 11;
struct UkladDzielenia {
    std::array<std::array<std::string, 4>, kWierszeDzielenia> CyfryDzielenia;
    std::array<std::array<int, 4>, kWierszeDzielenia> krok;  // -1: never written
    int LiczbaOdejmowan = 3;
    std::string IlorazOczekiwany;
    std::string CyfryIlorazu;
    double Reszta = 0;
};

// The layout of value(dzielna) : value(dzielnik) for a divisor above 0;
// `cyfryIlorazu`, when given, replaces the quotient row (hundredths).
UkladDzielenia ilorazy(std::string_view dzielna, std::string_view dzielnik,
                       const std::optional<std::string>& cyfryIlorazu = std::nullopt);

// A fresh uniform number in [0, 1) for the generators.
using Losowanie = double (*)();

// The pair of multiplication pattern `wzor` (0..14); z1 and z2 are the
// zeros appended to a factor ("0" and "00", empty in hundredths).
std::pair<std::string, std::string> WzorMnozenia(int wzor, bool setne, Losowanie los);
// Whole division: level 1 pattern 0..6, level 2 pattern 0..1.
std::pair<std::string, std::string> WzorDzielenia(int poziom, int wzor, Losowanie los);

// Division in hundredths: the digit strings, places and values of a task.
struct ZadanieSetnych {
    std::string LiczbaA, LiczbaB;
    int MiejscaDzielnej = 0, MiejscaDzielnika = 0, MiejscaIlorazu = 0;
    double Dzielna = 0, Dzielnik = 0;
    std::string IlorazTekst;
};
ZadanieSetnych WzorDzieleniaSetnych(int wzor, Losowanie los);

}  // namespace narvoA::pisemne
