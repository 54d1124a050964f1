#pragma once
// The tasks of the rational-numbers lesson without a widget: the comparisons
// of three levels, additions and subtractions drawn from a bag of nine sign
// cases, products and quotients, and the checks of the answers that need
// more than one comparison. Random numbers come from the program's one
// generator (engine/losowe.h).
#include <optional>
#include <string>
#include <string_view>

namespace narvoA::ujemne_liczby {

// Int(Rnd * k): a whole number 0..k-1; a coin is Los(2).
int Los(double k);
// "<", "=" or ">": a against b.
std::string Relacja(double a, double b);
// The relation read from the right: "<" and ">" swap, "=" stays.
std::string OdwrocRelacje(std::string_view r);
// Tekst(v) with a blank where a negative number has its minus sign.
std::string ZMiejscemNaZnak(double v);

// A comparison task and the values the check and the markers need.
struct Porownanie {
    std::string lewy, prawy;  // the two boxes
    double WartoscLewa = 0, WartoscPrawa = 0, LiczbaGorna = 0, LiczbaDolna = 0;
    std::string ZnakPoprawny;
    // Level 3: the bare numbers and their relation, the shift of sums and
    // differences, the shared factor or divisor.
    double LiczbaA = 0, LiczbaB = 0, Przesuniecie = 0, CzynnikWspolny = 0, DzielnaA = 0;
    std::string ZnakLiczb;
    bool PorownanieIlorazow = false;
    double SkalaOsi = 1;
};
// `grupa` 0 compares sums or differences, 2 products or quotients (level 3).
Porownanie LosujPorownanie(int poziom, int grupa);

// An addition a + b, its middle step and the scale of its markers.
struct Suma {
    double a = 0, b = 0;
    std::string o;  // the operator of the middle step, empty when it has none
    double WartoscLewa = 0, WartoscPrawa = 0, WiekszyModul = 0, Suma = 0;
    std::string ZapisPosredni;
    double SkalaOsi = 1;
};
// The ordering by absolute value and the middle step of a + b with operator o;
// `skalaZLiczb` gives the scale from a and the sum, else it stays 1.
Suma PoliczSume(double a, double b, std::string o, bool skalaZLiczb);
// A task drawn by the sign case taken out of `worek` (refilled with the nine
// cases when it runs empty); `duzy` is level 3 of the exercises: addends up
// to 100 and, on a coin, tenths; `skalaZLiczb` as for PoliczSume.
Suma LosujSume(std::string& worek, bool duzy, bool skalaZLiczb);
// The pupil's own addends: the operator follows their signs.
Suma WlasnaSuma(double x, double y);
// An own addend beyond +-10000 is replaced by "1000" or "-1000".
std::string Ograniczona(std::string_view t);

// A product or a quotient drawn for a level, written into the four boxes of
// the row: the two numbers, the middle step and the result.
struct Dzialanie {
    std::string liczba0, liczba1, posredni, wynik;
    double Iloczyn = 0, Iloraz = 0;  // a quotient's Iloczyn is its dividend
    double m = 0, n = 0;             // the absolute values of the two numbers
};
Dzialanie LosujIloczyn(int poziom, bool cwiczenia);
Dzialanie LosujIloraz(int poziom, bool cwiczenia, std::string_view znakDzielenia);
// The middle step of a product or quotient |m| d |n| = r.
std::string ZapisPosredniDzialania(double m, double n, double r, std::string_view d);

// The level-2 answer of an addition or subtraction: two numbers of different
// signs (a subtraction: the same signs) whose sum (difference) is the target.
// x and y are the typed texts; a leading "(" is skipped.
bool SumaPoziomu2(std::string_view x, std::string_view y, double cel, bool odejmowanie);
// A typed subtrahend's opposite as the text the row shows.
std::string PrzeciwnyOdjemnik(std::string_view y);
// A typed number read after a leading "(".
double WartoscWNawiasie(std::string_view t);
// A product's or a quotient's answer against the expected value: both at 15
// significant digits; a quotient that is not whole also takes the answer
// rounded to as many decimals as the pupil wrote.
bool WynikDzialania(double odpowiedz, std::string_view zapis, double oczekiwany);

// A number or expression the pupil typed, through the formula engine at
// x = 0; none when it is undefined or rejected. A rejection shows the formula
// error box unless `zgloszono` says this request has shown it; the main
// window's formula is left alone.
std::optional<double> WartoscFormuly(const std::string& tekst, bool& zgloszono);

}  // namespace narvoA::ujemne_liczby
