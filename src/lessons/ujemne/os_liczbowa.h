#pragma once
// What the rational-numbers lesson computes without a widget: the explorer's
// order chains and texts, the placing of values on the task markers, the
// scale of the line, and the number texts the lesson writes and reads.
#include <initializer_list>
#include <string>
#include <string_view>

namespace narvoA::ujemne_liczby {

// The explorer's range.
constexpr int kZakres = 20;

// The chain of inequalities from x to 0 for x in -20..20, x != 0; its box is
// SzerokoscLancucha(x) twips wide. At 0 the box reads the typed text instead.
std::string LancuchPorzadku(int x);
double SzerokoscLancucha(int x);

// The explored number read from the box's text: the whole number at its
// start (a minus sign and digits), or the absolute value of the number after
// the first character of a text between two "|". Very long numbers saturate,
// so anything beyond the range stays beyond it.
long long LiczbaZPola(std::string_view tekst);
// "|" + the trimmed text + "| = " + |x|.
std::string TekstModulu(std::string_view tekstPola, int x);
// The keys the number boxes take: digits, Backspace, "-" and "|".
bool KlawiszLiczby(int KeyAscii);

// The opposite number of v (u = -v): the red line and the mirrored
// absolute value "|v|=|u|".
std::string ZdaniePrzeciwnej(int v);
std::string ModulPrzeciwnej(int v);

// The marker position of v on the task line: 10 v / skala rounded halves to
// even; a scale of 0 counts as 1.
int Pozycja(double v, double skala);
// 1 while every value lies within -20..20, else Int(m / 20) + 1 for the
// largest absolute value m.
int SkalaOsi(std::initializer_list<double> wartosci);

// v in at most 15 significant digits, trailing zeros dropped, the system's
// decimal separator, "-" for negatives and "0" for -0.
std::string Tekst(double v);
// Tekst(v) in brackets when v is negative.
std::string WNawiasie(double v);
// The decimal number at the start of a typed text (blanks skipped, a sign,
// digits, one "." or "," whatever the system's separator); 0 when there is
// none.
double Wartosc(std::string_view t);

}  // namespace narvoA::ujemne_liczby
