/*
 * Approximates a definite integral by the trapezoid rule and decides how many of its decimals are
 * worth printing. The entered count is first turned into a usable number of parts; PoliczTrapezy
 * then samples the function, and its points go with the same n to MiejscaCalki, whose answer sets
 * the places for ZapiszCalke. An undefined point ends either step without a value. No state is
 * kept between calls, and the lesson text stands apart from the computation.
 */
#include "analysis/calka.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/liczby.h"
#include "engine/tekst.h"

namespace narvoA {

namespace {

// A literal is split after a hexadecimal escape where the next letter is itself a hex digit: \xBF
// followed directly by e would be read as one longer escape.
const char* const kLekcja[] = {
    "Je\xBF"
    "eli funkcja f(x) dana jest za pomoc\xB9  wzoru to ca\xB3k\xEA oznaczon\xB9",
    "mo\xBF"
    "emy obliczy\xE6 w spos\xF3"
    "b przybli\xBFony nast\xEApuj\xB9"
    "co:",
    "1) dzielimy przedzia\xB3 ca\xB3kowania [a,b] na n r\xF3wnych cz\xEA\x9C"
    "ci",
    "h=(b-a)/n",
    "2) obliczamy  warto\x9C"
    "ci funkcji y=f(x) w punktach podzia\xB3u, czyli",
    "obliczamy  y0=f(a),  y1=f(x1),  y2=f(x2), . . . . , yn=f(b)",
    "3) pos\xB3ugujemy si\xEA kt\xF3rymkolwiek ze wzor\xF3w ca\xB3kowania przybli\xBFonego.",
    "Najcz\xEA\x9C"
    "ciej stosowane wzory to:",
    "-------------",
    "1) Wz\xF3r prostok\xB9t\xF3w",
    "P=h*(y0+y1+y2*. . . . .yn)",
    "b\xB3\xB9"
    "d przybl.<y'(b-a)^2/2n",
    "gdzie y' oznacza najwi\xEAksz\xB9 z warto\x9C"
    "ci |y'| w przedziale [a,b]",
    "---------------",
    "2)Wz\xF3r trapez\xF3w",
    "P= h*(y0/2+y1+y2+. . .+yn/2)",
    "b\xB3\xB9"
    "d przybl.<y''(b-a)^3/12n^2",
    "gdzie y'' oznacza najwi\xEAksz\xB9 z warto\x9C"
    "ci |y''| w przedziale [a,b]",
    "-----------------",
    "3)Wz\xF3r Simpsona",
    "P=[y0+yn+4*(y1+y2. . . . +yn-1)+2*(y2+y4+. . .yn-2)]*h/3",
    "---------------------------",
    "Przy jednakowej liczbie podzia\xB3\xF3w n drugi wz\xF3r jest na og\xF3\xB3",
    "dok\xB3"
    "adniejszy od pierwszego, a trzeci bardziej dok\xB3"
    "adny ni\xBF",
    "drugi.",
    "Przy dostatecznie du\xBF"
    "ej warto\x9C"
    "ci n za pomoc\xB9 ka\xBF"
    "dego",
    "z tych wzor\xF3w mo\xBFna obliczy\xE6 warto\x9C\xE6 przybli\xBFon\xB9 ca\xB3ki",
    "oznaczonej z dowoln\xB9 dok\xB3"
    "adno\x9C"
    "ci\xB9.",
    "-------------------------------------------",
};

}  // namespace

int CzesciCalki(double n)
{
    const double m = std::floor(std::fabs(n));
    // The negated test also catches NaN, and the upper limit is checked before the cast, so
    // infinity gives 20000. An input of -7.9 gives 7.
    if (!(m >= kMinCzesciCalki)) return kMinCzesciCalki;
    return m > kMaksCzesciCalki ? kMaksCzesciCalki : static_cast<int>(m);
}

std::optional<Trapezy> PoliczTrapezy(const FunkcjaCalki& f, double a, double b, int n)
{
    n = std::clamp(n, kMinCzesciCalki, kMaksCzesciCalki);
    Trapezy t;
    const double h = (b - a) / n;
    double suma = 0;
    for (int k = 0; k <= n; ++k) {
        // The last point is b itself, not a sum of steps.
        const double x = k == n ? b : a + k * h;
        const std::optional<double> y = f(x);
        if (!y) return std::nullopt;
        t.x.push_back(x);
        t.y.push_back(*y);
        // The end values count half. For f(x) = x on [0, 2] with n = 2 the sum is 0 + 1 + 1 = 2,
        // and h = 1 makes the area 2.
        suma += k == 0 || k == n ? *y / 2 : *y;
    }
    t.pole = suma * h;
    return t;
}

std::optional<int> MiejscaCalki(const FunkcjaCalki& f, const Trapezy& t, int n)
{
    if (n > kCzesciBezPorownania) return kMaksMiejscCalki;
    const double a = t.x.front(), b = t.x.back(), w = b - a;
    double suma = t.y.front() / 2 + t.y.back() / 2;
    // The stored end values are reused, so only the n - 2 inner points are evaluated; for n = 2
    // there are none and a single chord remains.
    for (int k = 1; k <= n - 2; ++k) {
        const std::optional<double> y = f(a + k * w / (n - 1));
        if (!y) return std::nullopt;
        suma += *y;
    }
    const std::string roznica = ZapiszCalke(t.pole - suma * w / (n - 1), 10);
    const std::size_t separator = roznica.find(SeparatorDziesietny);
    // A difference of 0.0012345678 has two zeros and gives 1 place; equal sums have ten zeros, and
    // the 8 is cut to 3.
    int zera = 0;
    for (std::size_t i = separator + SeparatorDziesietny.size(); separator != std::string::npos && i < roznica.size();
         ++i) {
        if (roznica[i] != '0') break;
        ++zera;
    }
    if (zera <= 1) return 0;
    if (zera <= 3) return 1;
    return std::min(zera - 2, kMaksMiejscCalki);
}

std::string ZapiszCalke(double x, int miejsca)
{
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%.*f", miejsca, x);
    std::string t = bufor;
    // A rounded negative zero is written as zero.
    if (t.find_first_not_of("-0.") == std::string::npos && t[0] == '-') t.erase(0, 1);
    return Replace(t, ".", SeparatorDziesietny);
}

std::string LekcjaCalki()
{
    return Wiersze(kLekcja) + "\r\n";
}

}  // namespace narvoA
