#pragma once
// Number primitives every part of the program uses: the standard reading of a
// number from text, the general number format, rounding to the even neighbour
// and the fixed-point number with four decimals.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace narvoA {

// The locale's decimal separator; set once at start-up from the desktop's
// locale. Typed numbers have it replaced by "." before they are evaluated.
extern std::string SeparatorDziesietny;

// The standard reading of a number: a sign, digits, a point, digits and an
// exponent (E or D) up to the first other character, blanks (spaces, tabs,
// line feeds) skipped wherever they stand. A text that does not start with a
// number reads 0. Only "." is a decimal point here.
double Val(std::string_view s);
// A text, trimmed of blanks, that is a number and nothing else, with
// `separator` or "." as its decimal sign; nothing for any other text.
std::optional<double> LiczbaCala(std::string_view s, std::string_view separator);
// The same with either decimal sign, whatever the locale's: how a number
// is read from a program file, from a cell the file may have filled, or
// from a box the pupil typed it into.
std::optional<double> LiczbaZapisu(std::string_view s);
// A number the pupil typed, read the same with either decimal sign whatever
// the locale's: the text with its first "," (or the locale's separator) as
// ".", and its standard reading (Val), so "-0,1" and "-0.1" are both -0.1.
std::string TekstZKropka(std::string_view s);
double LiczbaWpisana(std::string_view s);
// A character the pupil may type as the decimal sign: "," or ".", or the
// locale's own separator.
bool ZnakDziesietny(int znak);

// The general number format: up to 15 significant digits, no leading blank,
// the decimal separator `SeparatorDziesietny`, exponents written as "1E+20"
// or "1,5E-07" when the number needs 15 or more digits before the point or
// has its first significant digit beyond the fourth decimal.
std::string FormatOgolny(double x);
// The same with a chosen separator ("." gives the engine's canonical form).
std::string FormatOgolny(double x, std::string_view separator);

// A number with exactly `miejsca` decimals and the separator `SeparatorDziesietny`
// (none when `miejsca` is 0), as the lesson boxes show a result: "0.00". As
// the program's format did, it rounds the 15 significant digits of x, a half
// away from zero, so 0.125 gives 0,13 and 1.005 gives 1,01.
std::string FormatStaly(double x, int miejsca);
// A decimal text (a sign, digits, "." or "," as its point) rounded on its
// digits to `miejsca` decimals, or to tens, hundreds... when `miejsca` is
// negative, a half away from zero; the result has "." as its point, exactly
// `miejsca` decimals, and no sign when it is 0.
std::string ZaokraglijZapis(std::string_view zapis, int miejsca);

// Rounding to `cyfry` decimals, a half going to the even neighbour.
double ZaokraglijParzyscie(double x, int cyfry = 0);
// 10^n as std::pow gives it; the exact powers 0..22 from a table.
double PotegaDziesieciu(int n);

// A fixed-point number with four decimals: a 64-bit count of ten-thousandths.
// Converting from a double rounds to the nearest ten-thousandth, a half to
// the even neighbour; a value outside the range is a run-time failure.
class Waluta {
public:
    static constexpr std::int64_t kSkala = 10000;

    constexpr Waluta() = default;
    Waluta(double x);  // NOLINT(google-explicit-constructor): used as a number
    static constexpr Waluta ZJednostek(std::int64_t dziesiecioTysieczne)
    {
        Waluta w;
        w.jednostki_ = dziesiecioTysieczne;
        return w;
    }

    constexpr std::int64_t Jednostki() const { return jednostki_; }
    constexpr double Wartosc() const { return static_cast<double>(jednostki_) / kSkala; }
    constexpr operator double() const { return Wartosc(); }  // NOLINT

    friend constexpr bool operator==(Waluta a, Waluta b) { return a.jednostki_ == b.jednostki_; }
    friend constexpr auto operator<=>(Waluta a, Waluta b) { return a.jednostki_ <=> b.jednostki_; }
    friend constexpr Waluta operator+(Waluta a, Waluta b) { return ZJednostek(a.jednostki_ + b.jednostki_); }
    friend constexpr Waluta operator-(Waluta a, Waluta b) { return ZJednostek(a.jednostki_ - b.jednostki_); }
    constexpr Waluta operator-() const { return ZJednostek(-jednostki_); }
    Waluta& operator+=(Waluta b)
    {
        jednostki_ += b.jednostki_;
        return *this;
    }
    Waluta& operator-=(Waluta b)
    {
        jednostki_ -= b.jednostki_;
        return *this;
    }

private:
    std::int64_t jednostki_ = 0;
};

}  // namespace narvoA
