#pragma once
// The diagonals of polygons without a widget: the vertices of a polygon
// inscribed in the drawing ellipse, which lines each drawing makes, the 29
// steps of the dialogue, and the drill's reading and verdict.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace narvoA::przekatne {

struct Punkt {
    double x = 0, y = 0;
};

// Vertices 1..n (index 0 unused) of the polygon in the ellipse of centre
// (cx, cy), 1.5·r wide and r high: vertex n at its right end, the others
// following it with y growing downwards.
std::vector<Punkt> Wierzcholki(int n, double cx, double cy, double r);

// A line between vertices a and b.
struct Linia {
    int a = 0, b = 0;
    bool operator==(const Linia&) const = default;
};
// Every pair of vertices, from vertex n to 1..n−1, then n−1 to 1..n−2, …,
// down to 2 to 1.
std::vector<Linia> WszystkieLinie(int n);
// The diagonals from vertex n (to 2..n−2), and the outline n→1, 1→2, …, n−1→n.
std::vector<Linia> PrzekatneZJednego(int n);
std::vector<Linia> Obwod(int n);
// What the added vertex 1 brings: its diagonals to 3..n−1 and the old side
// 2→n, which became a diagonal.
std::vector<Linia> NowePrzekatne(int n);

constexpr std::int64_t LiczbaPrzekatnych(std::int64_t n)
{
    return (n - 3) * n / 2;
}

// The largest polygon the drill draws.
constexpr int kNajwiekszyRysowany = 100;

// The vertex count typed in the drill: rounded, without its sign, at least
// 4; nothing when the text is not a number. Either decimal sign.
std::optional<std::int64_t> LiczbaWierzcholkow(std::string_view tekst);
// A typed answer: its leading number with either decimal sign, 0 when none.
double Odpowiedz(std::string_view tekst);

// What one step of the dialogue does.
enum class Dymek { Bez, Lewy, Prawy };  // unchanged, Image3, Image4
enum class Rysowanie { Bez, Wielokat, WielokatINowe, ZJednego, Czysc };
enum class Wzor { Bez, Pokaz, Ukryj, Dopisz, Ustaw, Oproznij, OproznijIUkryj };

struct KrokDialogu {
    Dymek dymek;
    const char *pl, *en;
    Rysowanie rysowanie;
    int n;  // the polygon drawn
    Wzor wzor;
    const char *wzorPl, *wzorEn;  // text appended or set
};

constexpr int kOstatniKrok = 28;
const KrokDialogu& Krok(int k);

}  // namespace narvoA::przekatne
