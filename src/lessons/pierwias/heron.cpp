/*
 * Steps through the sequence with an object that keeps the last two terms, and turns terms into
 * list lines. WyrazyHerona loops on Nastepny, and the term that ends the loop is printed by
 * Zakonczenie instead of WyrazKroku, so it appears once.
 */
#include "lessons/pierwias/heron.h"

#include <cmath>

#include "engine/liczby.h"

namespace narvoA {

Heron::Heron(double a_) : a(a_), x((1 + a_) / 2) {}

bool Heron::Nastepny(double eps)
{
    x0 = x;
    x = (x0 + a / x0) / 2;
    ++wyraz;
    // The negated comparison also ends the run when the difference is not a number. For a = 2 and
    // eps = 0.01 the terms are 1.5, 1.4167 and 1.4142, so it ends at index 3.
    return !(std::abs(x0 - x) >= eps) || x >= x0 || wyraz >= kMaksWyrazow;
}

std::string FormatWyrazu(double x, int miejsca)
{
    return FormatStaly(x, miejsca);
}

std::string FormatKroku(double x, int miejsca)
{
    return FormatStaly(x, miejsca < 14 ? miejsca + 1 : miejsca);
}

std::string PierwszyWyraz(double x)
{
    return "a1=" + FormatOgolny(x);
}

std::string WyrazKroku(int i, double x, int miejsca)
{
    return "a" + std::to_string(i) + "=" + FormatKroku(x, miejsca);
}

std::vector<std::string> Zakonczenie(int i, double x, int miejsca, const std::string& tekstA)
{
    return {"a" + std::to_string(i) + "=" + FormatWyrazu(x, miejsca), "sqr(" + tekstA + ")"};
}

PrzebiegHerona WyrazyHerona(double a, double eps, int miejsca, const std::string& tekstA)
{
    Heron h(a);
    std::vector<std::string> lista{PierwszyWyraz(h.x)};
    while (!h.Nastepny(eps))
        lista.push_back(WyrazKroku(h.wyraz, h.x, miejsca));
    for (auto& w : Zakonczenie(h.wyraz, h.x, miejsca, tekstA))
        lista.push_back(std::move(w));
    return {lista, h.x};
}

}  // namespace narvoA
