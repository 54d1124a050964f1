#pragma once
// The formula evaluators and the results they publish. An evaluation reduces
// the compiled token string one operation at a time, always the leftmost
// operator token, each result going into a new slot; the results are left in
// the program-wide variables below, never returned.
#include <iosfwd>
#include <string>
#include <string_view>

namespace narvoA {

// The value an undefined result leaves in the main and in the twin engine.
constexpr double kNieokresloneGlowny = 1E10;
constexpr double kNieokresloneN = 99999999;
// Evaluation steps of one run; the last one makes the formula bad ("!").
constexpr int kNajwiecejKrokow = 255;

// A result text: "#" for an undefined result, or the value in the general
// number format. The value is turned into text only when someone reads it,
// so that a plot that never looks at the text does not pay for it; the plot
// loops keep their sample texts the same way.
class TekstWyniku {
public:
    TekstWyniku& operator=(std::string tekst)
    {
        tekst_ = std::move(tekst);
        liczba_ = false;
        return *this;
    }
    void UstawLiczbe(double v)
    {
        wartosc_ = v;
        liczba_ = true;
    }
    void clear()
    {
        tekst_.clear();
        liczba_ = false;
    }
    const std::string& str() const;
    // The text is "#", told without formatting a value.
    bool Nieokreslony() const { return !liczba_ && tekst_ == "#"; }
    operator const std::string&() const { return str(); }  // NOLINT(google-explicit-constructor)
    friend bool operator==(const TekstWyniku& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const TekstWyniku& a, const TekstWyniku& b) { return a.str() == b.str(); }
    friend std::string operator+(std::string_view a, const TekstWyniku& b) { return std::string(a) + b.str(); }
    friend std::ostream& operator<<(std::ostream& o, const TekstWyniku& t);

private:
    mutable std::string tekst_;
    mutable double wartosc_ = 0;
    mutable bool liczba_ = false;
};

// Main engine: value, text and undefined flag of the last evaluation. The
// flag is set by the engine and cleared only by its callers.
extern double Wynik;
extern TekstWyniku WynikTekst;
extern bool Nieokreslone;
// Twin engine.
extern double WynikN;
extern TekstWyniku WynikTekstN;
extern bool NieokresloneN;
// The value of the last evaluation by either engine, and its signed reading:
// for a formula with an absolute value whose last operation is an absolute
// value, a product or a quotient, the signed argument of the last absolute
// value (the zero finder follows it where a graph only touches the axis).
extern double WynikOstatni;
extern double WynikPosredni;
// The number rnd gave last; rnd(0) repeats it.
extern float OstatniaLosowa;

// The step-by-step reduction of a working copy of a compiled token string
// whose slots are filled: the main engine over Komorki, the twin engine over
// row `wiersz` of KomorkiN. Afterwards the text holds the remaining token, a
// partly reduced string after an undefined result, or "!" after the step
// limit.
void ObliczWzor(std::string& wzor);
void ObliczWzorN(std::string& wzor, int& wiersz);

}  // namespace narvoA
