#pragma once
// The arithmetic of the factorisation window without a widget: trial division,
// the factor line, the two columns schools write, the gcd and lcm lines, the
// gcd table and the crossing-out of the lcm columns. Numbers are 64-bit, so
// a product of two five-million numbers is shown whole.
#include <cstdint>
#include <string>
#include <vector>

namespace narvoA::czynniki {

using Liczba = std::int64_t;

inline constexpr const char* kNowaLinia = "\r\n";
inline constexpr char kKropka = '\x95';  // the multiplication dot of the formula faces

// A number with one blank (or its minus sign) before its digits: " 360".
std::string ZeZnakiem(Liczba n);
std::string Zwykla(Liczba n);

// Trial division: the factors found by the trial, each with the quotient it
// divided, and the last factor that remains (n itself for 0 and 1).
struct Czynniki {
    std::vector<Liczba> dzielniki;
    std::vector<Liczba> ilorazy;
    Liczba ostatni = 0;

    // Every factor, the last one included, in ascending order.
    std::vector<Liczba> Wszystkie() const;
};
Czynniki RozlozNaCzynniki(Liczba n);

// « 360= 2• 2• 2• 3• 3• 5»
std::string LiniaRozkladu(Liczba n, const Czynniki& c);

// The two columns: the quotients down to 1 on the left, the divisors on the
// right, each line closed by a line break except the left column's "1".
struct Kolumny {
    std::string lewa, prawa;
    std::vector<Liczba> czynniki;  // as the right column lists them
};
Kolumny KolumnyRozkladu(const Czynniki& c);

// The gcd line «NWD(12 ; 18)= 2• 3= 6», the lcm line
// «NWW(12 ; 18)=( 12• 18/ 6)= 36» and the gcd they show.
struct LinieNwdNww {
    std::string nwd, nww;
    Liczba g = 1;
};
// a is not 0 (the caller refuses it); b may be.
LinieNwdNww LiniePary(Liczba a, Liczba b, const Czynniki& czynnikiA);

// The gcd table: rows « 12 ;  18» against the divisors 2, 3 and 1.
Kolumny TabelaNwd(Liczba a, Liczba b, const Czynniki& czynnikiA);

// The number after the last "=" of a line (0 when there is none).
Liczba LiczbaPoOstatnimRownasie(const std::string& linia);
// A line up to and including its first "=".
std::string DoPierwszegoRownasie(const std::string& linia);

// The factors as the lcm columns keep them: «2•2•3•».
std::string TekstCzynnikow(const std::vector<Liczba>& czynniki);

// The crossing-out of the lcm columns: the factors of b that a already has
// are struck out of b's right column ("#"), and the product of a's factors
// with b's remaining ones is written in brackets.
struct Skreslenie {
    std::string kolumnaB;  // b's right column with the struck lines
    std::string iloczyn;   // «(2•2•3)•3»
};
Skreslenie SkreslWspolne(const std::vector<Liczba>& czynnikiA, const std::vector<Liczba>& czynnikiB,
                         const std::string& kolumnaB);

// The pupil's crossing-out of the test: `skreslone` are b's factors on the
// struck lines; the product text of a's factors with the rest of b's.
std::string IloczynPoSkresleniu(const std::vector<Liczba>& czynnikiA, std::vector<Liczba> czynnikiB,
                                const std::vector<Liczba>& skreslone);

// The lines of a column text, without their line breaks.
std::vector<std::string> Linie(const std::string& kolumna);
std::string ZLinii(const std::vector<std::string>& linie);

}  // namespace narvoA::czynniki
