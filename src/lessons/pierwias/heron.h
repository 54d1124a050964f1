#pragma once
// Heron's sequence for the square root of a: x1 = (1 + a) / 2, then
// x(n+1) = (x(n) + a / x(n)) / 2, until two terms differ by less than eps,
// with the lines of the window's term list.
#include <string>
#include <vector>

namespace narvoA {

class Heron {
public:
    explicit Heron(double a);

    // The next term: x0 := x, x := (x0 + a / x0) / 2. True when the terms
    // end: they differ by less than eps, or rounding has stopped them from
    // decreasing (from x1 on they only fall towards sqr(a), so a term that
    // does not fall is as close as doubles get), or there were too many.
    bool Nastepny(double eps);

    double a, x0 = 0, x;
    int wyraz = 1;  // the index of x
    static constexpr int kMaksWyrazow = 1000;
};

// The formats of the list: a term with d decimals, a step with one more
// (as many from 14 on), each with the locale's separator.
std::string FormatWyrazu(double x, int miejsca);
std::string FormatKroku(double x, int miejsca);

// A whole run at once, as the window shows it without animation: the list
// holds the first term, every term that does not end the run, the last term
// and "sqr(a)"; x is the last term (for the box "X1="). `tekstA` is a as
// typed.
struct PrzebiegHerona {
    std::vector<std::string> wiersze;
    double x;
};
PrzebiegHerona WyrazyHerona(double a, double eps, int miejsca, const std::string& tekstA);
std::string PierwszyWyraz(double x);
std::string WyrazKroku(int i, double x, int miejsca);
std::vector<std::string> Zakonczenie(int i, double x, int miejsca, const std::string& tekstA);

}  // namespace narvoA
