#pragma once
// The abacus of the numeral-systems window without its controls: a number
// shown in seven columns of one of seven bases, whole or with 1..6 digits
// after the point, its digit notation and its two expanded forms. The window
// copies what these routines leave into its beads, headers and boxes, so the
// rules of the lesson can be checked here without a widget.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace narvoA::uklady_liczenia {

constexpr int kKolumny = 7;
// The bases of the option buttons Option1(0..6), top to bottom.
constexpr std::array<int, kKolumny> kPodstawy = {2, 3, 4, 5, 8, 10, 16};
// A column has 16 places; at most b - 1 of them ever show a bead.
constexpr int kMiejscaKolumny = 16;
// The multiplication dot of the expanded forms (the program's code 149).
constexpr char kKropka = '\x95';

// The text of a number: the general format with the locale's separator.
std::string TekstLiczby(double x);
// The number of a text: its first separator read as ".", then the longest
// leading decimal numeral (0 when there is none).
double LiczbaTekstu(std::string_view s);
// b^e, exact for the whole powers the abacus uses.
double Potega(double b, int e);
// The numeral of a whole value in base b: hexadecimal capitals in base 16,
// else repeated division; 0 gives "0".
std::string zmiana_ukladu(double wartosc, int podstawa);
// A numeral read in base b, e counted from the right from 0: a letter (code
// above 64) is code - 55 in base 16, every other character its own number.
double WartoscZapisu(std::string_view zapis, int podstawa);

// What the number boxes text_liczba(0..3) show after a value is shown; none
// where the box keeps its text (exercise mode leaves every box alone).
struct PolaLiczby {
    std::array<std::optional<std::string>, 4> pole;
};

// The headers of column k: the place value, or the base with its exponent.
struct Naglowek {
    std::string podstawa;
    std::string wykladnik;
    bool wykladnikWidoczny = false;
};

struct Liczydlo {
    double Liczba = 1;
    int PodstawaUkladu = 10;
    double Maksimum = 9999999;
    int NajwyzszaPotega = 6;
    double SkalaUlamka = 1;
    int CyfrPoPrzecinku = 0;
    std::string ZapisCyfrowy;
    std::string ZapisPotegowy = std::string("1") + kKropka + "10^0";
    std::string ZapisWartosci = std::string("1") + kKropka + "1";
    bool PostacWartosci = true;
    // Beads shown in column k (column 0 is the rightmost).
    std::array<int, kKolumny> Koraliki = {1, 0, 0, 0, 0, 0, 0};

    bool TrybUlamkow() const { return SkalaUlamka != 1; }
    // Maksimum and NajwyzszaPotega for the base and the mode.
    void UstawGranice();
    // The step of the arrow keys: 1, or b^-k with fractions.
    double Krok() const;
    void ObetnijDoMaksimum()
    {
        if (Liczba > Maksimum) Liczba = Maksimum;
    }
    // The expanded form box 3 shows for the header form.
    const std::string& ZapisRozwiniety() const { return PostacWartosci ? ZapisWartosci : ZapisPotegowy; }

    // pokaz_liczbe: the beads and the three notations of v; outside exercise
    // mode also the boxes. Fractions in bases other than 10 read the shown
    // digits back, so Liczba becomes exactly the value on the abacus.
    PolaLiczby pokaz_liczbe(double v, bool cwiczenia);
    // zamien: Liczba from ZapisCyfrowy in base b, or with fractions from the
    // text of box 0, whose digits also give the expanded forms.
    void zamien(std::string_view pole0);
    // Enter in box `pole` outside the exercises: box 0 is read as a numeral
    // of the base, the other boxes give the decimal value of box 1.
    PolaLiczby Zatwierdz(int pole, std::string_view pole0, std::string_view pole1);

    // The headers of the seven columns for the mode and the header form.
    std::array<Naglowek, kKolumny> Naglowki() const;

    // Up (38) and Down (40) with the value typed in box 1; false for any
    // other key, which shows nothing.
    bool Strzalka(int klawisz, std::string_view pole1);

private:
    void DopiszWyraz(char cyfra, std::string_view wartoscCyfry, int wykladnik);
};

// The key a number box text_liczba(pole) takes outside the exercises: made
// upper-case, "*" turned into the dot; 0 for a key it swallows.
int FiltrPolaLiczby(int pole, int klawisz, int podstawa, bool ulamki);
// The digits 0 .. b - 1 (0-9 and A-F in base 16), Backspace, and the
// separator when it is allowed; the key rule of most numeral boxes.
bool CyfraUkladu(int klawisz, int podstawa, bool separator);

}  // namespace narvoA::uklady_liczenia
