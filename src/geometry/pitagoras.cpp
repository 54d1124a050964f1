/*
 * Works out the numbers and texts of a right triangle with a square on each side and draws nothing
 * itself. KwadratyPitagorasa builds the three squares, and SiatkaKwadratu turns one of them into
 * the segments of its inner grid. WartosciPitagorasa makes the value texts, which LiniePitagorasa
 * then sets into the calculator lines. Squares, texts and the number of the hidden value share one
 * order, c, a, b, so a change of order must be made in all of them.
 */
#include "geometry/pitagoras.h"

#include <cmath>

namespace narvoA {

namespace {

// The side of the line through a and b on which p lies (its sign).
double Strona(Pkt a, Pkt b, Pkt p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Turns the side a quarter both ways about a and keeps the end lying away from naprzeciw. For a =
// (-1, 0), b = (1.5, 0) and the vertex (0.6, 1.2), lewy is (-1, 2.5), on the vertex's side, so P
// becomes prawy, (-1, -2.5).
KwadratBoku NaBoku(Pkt a, Pkt b, Pkt naprzeciw)
{
    const double vx = b.x - a.x, vy = b.y - a.y;
    const Pkt lewy{a.x - vy, a.y + vx}, prawy{a.x + vy, a.y - vx};
    const bool tamSamo = (Strona(a, b, lewy) > 0) == (Strona(a, b, naprzeciw) > 0);
    return {a, b, tamSamo ? prawy : lewy};
}

Pkt Miedzy(Pkt a, Pkt b, double t)
{
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

}  // namespace

std::array<KwadratBoku, 3> KwadratyPitagorasa(Pkt A, Pkt B, Pkt C)
{
    return {NaBoku(A, B, C), NaBoku(A, C, B), NaBoku(B, C, A)};
}

std::vector<LiniaKreskowania> SiatkaKwadratu(const KwadratBoku& k, int n)
{
    std::vector<LiniaKreskowania> l;
    const Pkt d = k.Czwarty();
    // Starts at 1 and stops before n, so the square's own sides are left out: n = 3 gives two
    // lines each way, n = 1 none.
    for (int i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        const Pkt p1 = Miedzy(k.a, k.P, t), p2 = Miedzy(k.b, d, t);
        const Pkt q1 = Miedzy(k.a, k.b, t), q2 = Miedzy(k.P, d, t);
        l.push_back({p1.x, p1.y, p2.x, p2.y});
        l.push_back({q1.x, q1.y, q2.x, q2.y});
    }
    return l;
}

std::array<std::string, 3> WartosciPitagorasa(double a, double b, int wariant)
{
    // The sides come from single-precision ends: their squares are exact to
    // six decimals, so that 2.25 stays 2.25 and rounds to 2.2.
    const double alfa = ZaokraglijParzyscie(a * a, 6), beta = ZaokraglijParzyscie(b * b, 6);
    const double suma = ZaokraglijParzyscie(alfa + beta, 6);
    if (wariant == 2) return {Zaokraglony(suma, 1), Zaokraglony(alfa, 1), Zaokraglony(beta, 1)};
    // The roots come from the six-decimal squares, not from the one-decimal texts, so rounding is
    // not carried into them.
    return {Zaokraglony(std::sqrt(suma), 1), Zaokraglony(std::sqrt(alfa), 1), Zaokraglony(std::sqrt(beta), 1)};
}

LinieKalkulatoraPitagorasa LiniePitagorasa(int ukryty, const std::array<std::string, 3>& w, int wariant)
{
    LinieKalkulatoraPitagorasa l;
    const auto pisz = [&l](int i, std::string t) {
        l.tekst[static_cast<std::size_t>(i)] = std::move(t);
        l.pisana[static_cast<std::size_t>(i)] = true;
    };
    // The names of c, a, b and the two shown, in the order the lines give them.
    static constexpr const char* nazwy[] = {"c", "a", "b"};
    // p and q are the two indices other than ukryty, in rising order: 0 gives 1 and 2, 1 gives 0
    // and 2, 2 gives 0 and 1. With a leg hidden, p is therefore c and n2 the other leg, which
    // makes wzor "c^2-b^2" for a hidden a.
    const int p = ukryty == 0 ? 1 : 0, q = ukryty == 2 ? 1 : 2;
    const std::string u = nazwy[ukryty], n1 = nazwy[p], n2 = nazwy[q];
    const std::string wzor = ukryty == 0 ? "a^2+b^2" : "c^2-" + n2 + "^2";
    if (wariant == 2) {
        pisz(0, n1 + "^2= " + w[static_cast<std::size_t>(p)]);
        pisz(1, n2 + "^2= " + w[static_cast<std::size_t>(q)]);
        pisz(2, u + "^2= " + wzor);
        pisz(3, "");
        pisz(4, n1 + "= sqr(" + n1 + "^2)");
        pisz(5, n2 + "= sqr(" + n2 + "^2)");
        pisz(6, u + "= sqr(" + u + "^2)");
    } else {
        pisz(0, n1 + "= " + w[static_cast<std::size_t>(p)]);
        pisz(2, n2 + "= " + w[static_cast<std::size_t>(q)]);
        pisz(3, "");
        pisz(4, u + "^2= " + wzor);
        pisz(5, "");
        pisz(6, u + "= sqr(" + wzor + ")");
    }
    return l;
}

}  // namespace narvoA
