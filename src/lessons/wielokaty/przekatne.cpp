/*
 * Supplies the data for a lesson on counting a polygon's diagonals: a fixed dialogue read step by
 * step, the points and lines to draw, and the reading of typed numbers. Vertices are numbered from
 * 1 to n around the polygon, and each line is a pair of such numbers, which serve directly as
 * indexes into the list of points. The line builders therefore need no coordinates, and the same n
 * must be given to them and to the point builder. Nothing is kept between calls.
 */
#include "lessons/wielokaty/przekatne.h"

#include <cmath>
#include <numbers>

#include "engine/liczby.h"

namespace narvoA::przekatne {

namespace {

// The dialogue; texts are Polish, then English; "\r\n" breaks a line.
const KrokDialogu kKroki[] = {
    {Dymek::Lewy, "Mam problem.\r\nIle przek\xB9tnych ma ten wielok\xB9t?",
     "I have a problem.\r\nHow many diagonals has the polygon?", Rysowanie::Wielokat, 4, Wzor::Bez, "", ""},  // 0
    {Dymek::Prawy,
     "\r\nPhi... Oczywi\x9C"
     "cie \xBF"
     "e dwie.",
     "\r\nPhi... Of course the two.", Rysowanie::Bez, 0, Wzor::Pokaz, "", ""},  // 1
    {Dymek::Lewy, "No, a ten \r\no 15 wierzcho\xB3kach?", "Well, this\r\n15 vertices?", Rysowanie::Wielokat, 15,
     Wzor::Ukryj, "", ""},  // 2
    {Dymek::Prawy, "O...?\r\nNiech pomy\x9Cl\xEA.", "O...?\r\nLet me think.", Rysowanie::Bez, 0, Wzor::Bez, "",
     ""},  // 3
    {Dymek::Bez,
     "Je\xBF"
     "eli czworok\xB9t ma dwie przek\xB9tne,to pi\xEA"
     "ciok\xB9t\r\n b\xEA"
     "dzie ich mia\xB3 o 3 wi\xEA"
     "cej.",
     "If a quadrilateral has two diagonals, this pentagon\r\n will have them for 3 more.", Rysowanie::WielokatINowe, 5,
     Wzor::Dopisz, "+3", "+3"},  // 4
    {Dymek::Bez,
     "Sze\x9C"
     "ciok\xB9t b\xEA"
     "dzie mia\xB3 o 4\r\nwi\xEA"
     "cej ni\xBF pi\xEA"
     "ciok\xB9t.",
     "hexagon will have 4\r\nmore than a pentagon.", Rysowanie::WielokatINowe, 6, Wzor::Dopisz, "+4", "+4"},  // 5
    {Dymek::Bez,
     "Siedmiok\xB9t o 5 wi\xEA"
     "cej ni\xBF\r\nsze\x9C"
     "ciok\xB9t itd.",
     "Heptagon 5 more\r\nthan a hexagon etc.", Rysowanie::WielokatINowe, 7, Wzor::Dopisz, "+5", "+5"},  // 6
    {Dymek::Lewy, "Czyli, ostatnia z dodawanych liczb jest o\r\n2 mniejsza ni\xBF liczba wierzcho\xB3k\xF3w.",
     "So, the last of the added number is two\r\nless than the number of vertices.", Rysowanie::Bez, 0, Wzor::Bez, "",
     ""},  // 7
    {Dymek::Prawy,
     "No w\xB3"
     "a\x9Cnie.\r\n Wielok\xB9t o 15 wierzcho\xB3kach b\xEA"
     "dzie wi\xEA"
     "c mia\xB3 przek\xB9tnych...",
     "Exactly.\r\n Polygon with 15 vertices will thus have a diagonal ...", Rysowanie::Wielokat, 15, Wzor::Ustaw,
     "liczba_przek\xB9tnych = 2+3+4+5+6+7+8+9+10+11+12+13",
     "the number of diagonals = 2+3+4+5+6+7+8+9+10+11+12+13"},                           // 8
    {Dymek::Bez, "Wszystko jasne?", "All sure?", Rysowanie::Bez, 0, Wzor::Bez, "", ""},  // 9
    {Dymek::Lewy, "Jasne, ale nie podoba mi si\xEA.", "Sure, but I do not like.", Rysowanie::Bez, 0, Wzor::Bez, "",
     ""},                                                                                               // 10
    {Dymek::Prawy, "Dlaczego?", "Why?", Rysowanie::Bez, 0, Wzor::Bez, "", ""},                          // 11
    {Dymek::Lewy, "Za du\xBFo liczenia.", "Too much counting.", Rysowanie::Bez, 0, Wzor::Bez, "", ""},  // 12
    {Dymek::Prawy,
     "Zastosuj wi\xEA"
     "c metod\xEA pana Gaussa.",
     "Apply method so Mr. Gauss.", Rysowanie::Bez, 0, Wzor::Bez, "", ""},  // 13
    {Dymek::Lewy,
     "Chyba, \xBF"
     "e tak.",
     "I think so.", Rysowanie::Bez, 0, Wzor::Ustaw,
     "liczba przek\xB9tnych=2+3+4+5+6+7+8+9+10+11+12+13 = 12(2+13)/2=15\x95"
     "6 = 90",
     "the number of diagonals=2+3+4+5+6+7+8+9+10+11+12+13 = 12(2+13)/2=15\x95"
     "6 = 90"},  // 14
    {Dymek::Bez, "Troch\xEA to jednak skomplikowane.", "It's a bit complicated, however.", Rysowanie::Bez, 0, Wzor::Bez,
     "", ""},  // 15
    {Dymek::Prawy, "To zabierzmy si\xEA do problemu inaczej.", "It takes the problem differently.", Rysowanie::Bez, 0,
     Wzor::Oproznij, "", ""},                                                   // 16
    {Dymek::Lewy, "? ? ? ?", "? ? ? ?", Rysowanie::Bez, 0, Wzor::Bez, "", ""},  // 17
    {Dymek::Prawy,
     "Z ka\xBF"
     "dego wierzcho\xB3ka wychodzi 12 przek\xB9tnych.",
     "With each vertex out 12 diagonals.", Rysowanie::ZJednego, 15, Wzor::Bez, "", ""},  // 18
    {Dymek::Lewy,
     "A wierzcho\xB3k\xF3w jest 15, wi\xEA"
     "c...",
     "A vertex is 15, so ...", Rysowanie::Bez, 0, Wzor::Ustaw,
     "liczba przek\xB9tnych = 15\x95"
     "12",
     "the number of diagonals = 15\x95"
     "12"},  // 19
    {Dymek::Prawy,
     "No, nie ca\xB3kiem.\r\nW ten spos\xF3"
     "b ka\xBF"
     "d\xB9 przek\xB9tn\xB9 liczysz 2 razy.",
     "Well, not quite.\r\nIn this way, each diagonal count 2 times.", Rysowanie::Bez, 0, Wzor::Bez, "", ""},  // 20
    {Dymek::Lewy,
     "To prawda. Podzielmy wi\xEA"
     "c wynik przez 2.",
     "It is true. So divide the result by 2.", Rysowanie::Bez, 0, Wzor::Ustaw,
     "liczba przek\xB9tnych = 15\x95"
     "12/2 =15\x95"
     "6=90",
     "the number of diagonals = 15\x95"
     "12/2 =15\x95"
     "6=90"},  // 21
    {Dymek::Prawy, "Otrzymali\x9Cmy ten sam wynik.", "We received the same result.", Rysowanie::Bez, 0, Wzor::Bez, "",
     ""},  // 22
    {Dymek::Lewy,
     "Ten drugi spos\xF3"
     "b wydaje mi si\xEA jednak \xB3"
     "atwiejszy.",
     "The latter seems to me, however, easier.", Rysowanie::Bez, 0, Wzor::Bez, "", ""},                      // 23
    {Dymek::Prawy, "Mam problem.", "I have a problem.", Rysowanie::Czysc, 0, Wzor::OproznijIUkryj, "", ""},  // 24
    {Dymek::Lewy, "Ty te\xBF?", "You too?", Rysowanie::Bez, 0, Wzor::Bez, "", ""},                           // 25
    {Dymek::Prawy,
     "W ilu punktach mo\xBF"
     "e przecina\xE6 si\xEA 100 prostych?",
     "How many points can cross the 100 simple?", Rysowanie::Bez, 0, Wzor::Bez, "", ""},  // 26
    {Dymek::Lewy, "??????", "??????", Rysowanie::Bez, 0, Wzor::Bez, "", ""},              // 27
    {Dymek::Prawy,
     "To nie takie trudne.\r\nRozpocznij od analizy jak to jest z\r\ndwiema prostymi, nast\xEApnie z trzema itd.",
     "It 's not hard.\r\nStart by analyzing how it is\r\nwith two lines, then three and so on.", Rysowanie::Bez, 0,
     Wzor::Bez, "", ""},  // 28
};

}  // namespace

// A step outside the dialogue is pulled to its nearer end, so -1 gives the first row. The
// reference points into a constant table and stays valid for the whole run.
const KrokDialogu& Krok(int k)
{
    // kOstatniKrok has to stay the index of the table's last row, 28 here, and must move with it
    // when rows are added or removed.
    return kKroki[k < 0 ? 0 : (k > kOstatniKrok ? kOstatniKrok : k)];
}

// Places n vertices at equal angle steps on an ellipse half as wide again as it is high, with n
// positive. For n = 4 they are 1 at (cx, cy + r), 2 at (cx - 1.5r, cy), 3 at (cx, cy - r) and 4 at
// (cx + 1.5r, cy).
std::vector<Punkt> Wierzcholki(int n, double cx, double cy, double r)
{
    // One slot more than there are vertices: slot 0 stays unused so that a vertex number is its
    // own index.
    std::vector<Punkt> w(static_cast<size_t>(n) + 1);
    const double krok = 2 * std::numbers::pi / n;
    for (int k = 1; k < n; ++k)
        w[static_cast<size_t>(k)] = {cx + 1.5 * r * std::cos(k * krok), cy + r * std::sin(k * krok)};
    // Vertex n closes the full turn, where the cosine is 1 and the sine 0, so it is written
    // directly and carries no rounding error from the angle.
    w[static_cast<size_t>(n)] = {cx + 1.5 * r, cy};
    return w;
}

// Joins every pair of vertices once, sides and diagonals together, which makes n(n-1)/2 lines: 105
// for n = 15, of which 15 are sides and 90 diagonals.
std::vector<Linia> WszystkieLinie(int n)
{
    std::vector<Linia> l;
    // The second number stays below the first, so no line comes back reversed. For n = 4 the order
    // is 4-1, 4-2, 4-3, 3-1, 3-2, 2-1.
    for (int a = n; a >= 2; --a)
        for (int b = 1; b < a; ++b)
            l.push_back({a, b});
    return l;
}

// The diagonals leaving vertex n, n - 3 of them: 12 for n = 15, the number the dialogue gives. A
// triangle yields an empty list.
std::vector<Linia> PrzekatneZJednego(int n)
{
    std::vector<Linia> l;
    // Vertices 1 and n - 1 are left out because they are the neighbours of n, and lines to them
    // are sides.
    for (int b = 2; b <= n - 2; ++b)
        l.push_back({n, b});
    return l;
}

std::vector<Linia> Obwod(int n)
{
    // The closing side from n to 1 comes first, so the sides then run on around the polygon
    // without a gap: 4-1, 1-2, 2-3, 3-4 for n = 4.
    std::vector<Linia> l{{n, 1}};
    for (int k = 1; k < n; ++k)
        l.push_back({k, k + 1});
    return l;
}

// The diagonals gained when a polygon of n - 1 vertices gets one more, with vertex 1 taken as the
// newcomer between n and 2. There are n - 2 of them, which agrees with the dialogue's +3, +4 and
// +5 for n = 5, 6 and 7. It needs n of at least 4.
std::vector<Linia> NowePrzekatne(int n)
{
    std::vector<Linia> l;
    // The newcomer's own diagonals skip its neighbours 2 and n. For n = 5 they are 1-3 and 1-4.
    for (int b = 3; b <= n - 1; ++b)
        l.push_back({1, b});
    // Before vertex 1 came between them, 2 and n were neighbours, so their former side is now a
    // diagonal.
    l.push_back({2, n});
    return l;
}

// Reads a vertex count, dropping the sign and rounding to a whole number: -6.5 gives 7. An empty
// result means that no usable number was read.
std::optional<std::int64_t> LiczbaWierzcholkow(std::string_view tekst)
{
    const auto v = LiczbaZapisu(tekst);
    // The finite test is needed for NaN, which would pass the size comparison. Both tests come
    // before the rounding, so the value surely fits the integer type.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e9) return std::nullopt;
    const auto n = static_cast<std::int64_t>(std::llround(std::fabs(*v)));
    // Four is the smallest polygon with a diagonal, so lower counts, zero included, are raised to
    // it.
    return n < 4 ? 4 : n;
}

// Gives the typed answer as a plain number, without the rounding, limits or empty result used for
// the vertex count.
double Odpowiedz(std::string_view tekst)
{
    return LiczbaWpisana(tekst);
}

}  // namespace narvoA::przekatne
