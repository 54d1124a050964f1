#pragma once
// The formulas of the mapping exercises without a widget: the linear,
// quadratic, root, hyperbola and homographic templates with their inverses
// and bounds, and the exchange of the two variables that the explanations
// show. x and y stand for the names the caller passes (Zmienna, ZmiennaY).
#include <string>

namespace narvoA::odwzorowania {

// L(a, b): ax+b written plainly (x, -x, 2x-2, 3, "0" for a = b = 0).
std::string Liniowa(int a, int b, const std::string& x);
// I(a, b), the inverse of L(a, b); empty for a = 0, a constant function,
// which has no inverse.
std::string LiniowaOdwrotna(int a, int b, const std::string& x);
// Q(a, b): ax^2+b.
std::string Kwadratowa(int a, int b, const std::string& x);
// R(a, b), the inverse of Q(a, b) on x >= 0, and its bound C(a, b).
std::string Pierwiastek(int a, int b, const std::string& x);
std::string WarunekPierwiastka(int a, int b, const std::string& x);
// H1(a, b) = a/(x+b) and H2(a, b) = a/x-b with their excluded points.
std::string Hiperbola1(int a, int b, const std::string& x);
std::string WarunekHiperboli1(int b, const std::string& x);
std::string Hiperbola2(int a, int b, const std::string& x);
std::string WarunekHiperboli2(const std::string& x);

// The homographic task ax/(cx+d): its formula, its excluded point reduced,
// its inverse -dx/(cx-a) and the inverse's excluded point a/c reduced.
struct Homograficzna {
    std::string wzor, warunek, odwrotna, warunekOdwrotnej;
};
Homograficzna ZadanieHomograficzne(int a, int c, int d, const std::string& x);

// The formula with the names x and y exchanged wherever they stand as
// names of their own (not inside a longer word such as "sqr" or "exp").
std::string ZamienZmienne(const std::string& wzor, const std::string& x, const std::string& y);

}  // namespace narvoA::odwzorowania
