#pragma once
// The rules of the properties lesson that need no widget: what a box's text
// must be to count as a number, the geometry of the law pictures, law 9's
// premise cycle, the steps of the dots, the arrows of the inverse laws and
// the answer to the zero question.
#include <array>
#include <string>

namespace narvoA::wlasnosci_reguly {

// A text that reads as a number and is written back as that same text in
// the locale's separator: "12" and "-3", never "", "012", "b" or "2,5" under
// a point separator.
bool LiczbaZwykla(const std::string& tekst);

// The left of a letter of width `litera` centred under a bar.
double PodSrodkiem(double lewy, double szerokosc, double litera);

// Law 0: the lower bar b takes what a leaves of the row; a width that would
// be negative keeps the one it had.
double SzerokoscB(double dlugoscPaskow, double v, double dotychczasowa);

// Law 1: a rectangle v wide of the fixed area 1 440 000 square twips.
double WysokoscProstokata(double v);

// Law 2: the bars a, b, c of the upper row (0..2) and of the lower row (3..5).
struct Paski2 {
    std::array<double, 6> lewy{};
    std::array<double, 6> szerokosc{};
    double Koniec(int i) const { return lewy[i] + szerokosc[i]; }
};
// Moves the bars for the scroll value v; the rule applied (1 the first gaps,
// 2 the second gaps, 0 none).
int PrzesunPaski2(Paski2& p, double v);

// Law 4: the width of a in a new random split of the joined rectangle of
// total width s, for r in [0, 1).
double SzerokoscA4(double s, double r);

// Law 9: the premise "a>b", "a=b", "a<b", the sign that follows it and the
// widths of the bars a and b.
struct Przeslanka9 {
    std::string przeslanka, znak;
    double a = 0, b = 0;
};
// One step of the premise cycle; false for a premise the cycle does not know.
bool NastepnaPrzeslanka(Przeslanka9& p);

// Law 9: the greatest scroll value, from the frame's width and bar a.
double MaksimumScrol6(double szerokoscRamki, double lewyA, double szerokoscA);

// The dots: the two dots a tick shows and the two it hides at counter k, and
// the counter after it; the dots on show after the tick that left counter k.
struct KrokKropek {
    std::array<int, 2> pokaz{}, ukryj{};
    int nastepny = 0;
};
KrokKropek Krok(int k);
std::array<int, 2> KropkiNaWidoku(int k);

// The arrows of law 5 (a → + b → c, c → − b → a) and of law 6 (a → • b → c,
// c → : b → a), box texts and the two operators.
struct Strzalki {
    std::string a, bGora, c, bDol, opGora, opDol;
};
// A key typed into an arrow box: "*" as the dot, then upper case; digits,
// letters (in lower case), ".", Backspace and "-" pass, 13 stays 13 for the
// Enter rule, any other key becomes 0.
int KlawiszStrzalki(int kod);
// The Enter rule of law 5's boxes 0 (a), 1 (upper b), 3 (lower b); box 2 is
// computed and does nothing.
void EnterDodawania(Strzalki& s, int pole);
// A click on law 5's operator 0 (upper) or 1 (lower) once the question is answered.
void KlikOperatoraDodawania(Strzalki& s, int op);
// The Enter rule of law 6's boxes 4 (a), 5 (upper b), 7 (lower b), numbered
// 0, 1, 3 here as for law 5.
void EnterMnozenia(Strzalki& s, int pole);
// A click on either operator of law 6 once answered: the operators exchange
// the dot and `znakDzielenia`; with numbers in the boxes a and c swap.
void KlikOperatoraMnozenia(Strzalki& s, const std::string& znakDzielenia);

// The zero question 5 → (: 0) → ?: the verdict for the dividend and the
// answer, empty when there is none; `pytajnik` when the answer box shows "?"
// again. The dividend is judged by its value, so "00" is zero.
std::string WerdyktZera(const std::string& dzielna, const std::string& odpowiedz, bool& pytajnik);

}  // namespace narvoA::wlasnosci_reguly
