#pragma once
// The fractions lesson's arithmetic on texts: monomials such as "3ab" or
// "x" as the pupil types them into the fraction boxes, and the steps of a
// sum of two such fractions. Letters are the characters above code 64.
#include <optional>
#include <string>

namespace narvoA {

constexpr bool Litera(unsigned char z)
{
    return z > 64;
}

// The characters in the order the lesson compares answers in: "-" before
// "+", other signs, then digits, then letters alphabetically.
bool ZnakPrzed(unsigned char a, unsigned char b);
std::string PosortujZnaki(std::string tekst);
// An answer text made comparable: blanks removed, characters sorted, and a
// "+" that follows a leading "-" dropped.
std::string PostacPorownania(const std::string& tekst);

// A monomial's coefficient (its leading number, 0 when it has none) and its
// letter part (what follows the coefficient's digits).
struct Jednomian {
    double wspolczynnik = 0;
    std::string litery;
};
Jednomian RozbierzJednomian(const std::string& tekst);

// Reduces a fraction of two monomials in place: common letters cancel once
// per pair, coefficients above 1 reduce by their divisor; an emptied side
// becomes "1".
void skrot_tekst(std::string& licznik, std::string& mianownik);

// The common denominator of two monomial denominators: the least common
// multiple of their coefficients and every letter as often as the larger of
// its two counts, sorted.
struct WspolnyMianownik {
    double wspolczynnik = 0;  // 0: none
    std::string litery;
    std::string tekst;
};
WspolnyMianownik WspolnyMianownikTekstow(const std::string& d1, const std::string& d2);
// A numerator expanded to the common denominator of its fraction.
std::string RozszerzonyLicznik(const std::string& licznik, const std::string& mianownik,
                               const WspolnyMianownik& wspolny);

// The sum of two expanded numerators when they are plain numbers or like
// terms; nothing otherwise. `minusPierwszy`: the first fraction is negative;
// `odejmowanie`: the operation is "-". The text carries no sign.
struct SumaLicznikow {
    bool ujemna = false;
    std::string tekst;
};
std::optional<SumaLicznikow> ZsumujLiczniki(const std::string& l1, const std::string& l2, bool minusPierwszy,
                                            bool odejmowanie);

// The number written without a leading blank and without decimals when whole.
std::string TekstLiczby(double x);

}  // namespace narvoA
