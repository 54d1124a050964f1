/*
 * Turns the state of a solid into lines for a box and ties segments drawn with the mouse to its
 * edges. Rysuj walks round the base and returns both the strokes to draw and a list of edges.
 * Przypnij looks up the ends of a segment in that list and keeps each as an edge index and a
 * fraction along it; handed back to Rysuj, these place the segment on the solid after it has been
 * turned. The order in which edges are recorded must therefore stay the same from one drawing to
 * the next. The key functions change only the state and return whether to draw again.
 */
#include "lessons/bryly/bryla.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace narvoA::bryly {

namespace {

constexpr double kPi = std::numbers::pi;

float Odleglosc(Punkt a, Punkt b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Records a line in the list while it has room; it is drawn either way.
void Zapisz(RysunekBryly& r, const Odcinek& o)
{
    if (static_cast<int>(r.krawedzie.size()) < kPojemnoscKrawedzi) r.krawedzie.push_back(o);
}

// The fraction runs from the first end at 0 to the second at 1: from x 10 to x 30, 0.25 gives 15.
Punkt NaOdcinku(const Odcinek& o, float t)
{
    return {o.x1 - (o.x1 - o.x2) * t, o.y1 - (o.y1 - o.y2) * t};
}

}  // namespace

// The index is the vertex count, with 0 for the round solid; counts outside the table give 0.
float ProgUkrycia(int n)
{
    static constexpr float progi[17] = {0.085f, 0,      0,      10.525f, 11.845f, 11.225f, 10.359f, 9.219f, 8.385f,
                                        7.67f,  6.865f, 6.485f, 5.915f,  5.515f,  5.145f,  4.775f,  0};
    return n >= 0 && n <= 16 ? progi[n] : 0;
}

// Rounds down before dropping the sign, so 5.9 gives 5 and -4.5 gives 5, while 2.9 and 16 give 0.
// Infinite and NaN values are turned away before the conversion to int.
int LiczbaWierzcholkowZ(double v)
{
    if (!std::isfinite(v)) return 0;
    const double n = std::fabs(std::floor(v));
    return n >= 3 && n <= 15 ? static_cast<int>(n) : 0;
}

RysunekBryly Rysuj(const StanBryly& s, bool graniastoslup, int n, double W, double H,
                   const std::vector<OdcinekNaBryle>& znaczone)
{
    RysunekBryly r;
    r.LiczbaWierzcholkow = n;
    const bool okragla = n == 0;
    const double R = H / 1.6, h = s.Skrocenie, tau = s.Nachylenie;
    // The round solid is drawn as a polygon with 50 sides.
    const double krok = 2 * kPi / (okragla ? 50 : n);
    const auto kreska = [&](Punkt a, Punkt b, bool ukryta, bool zapisz) {
        r.kreski.push_back({Od(a, b), ukryta});
        if (zapisz) Zapisz(r, Od(a, b));
    };
    const float dol = static_cast<float>(R - h);
    const Punkt apex{static_cast<float>(W / 2), static_cast<float>(H / 10)};
    float xmax = 0, yR = 0, xmin = 100000;
    Punkt pg, pd;  // the previous vertex's upper and lower points
    // Step 0 only supplies the previous vertex, and the last step returns to it: with n = 4, five
    // vertices make four sides. The slack of 0.1 keeps rounding from losing the last side and is
    // below the smallest step, about 0.126, so no extra side appears.
    for (int k = 0; k * krok <= 2 * kPi + 0.1; ++k) {
        const double theta = s.KatBryly + (k - 1) * krok - kPi / 17;
        const Punkt cg{static_cast<float>(W / 2 + 0.5 * R * std::cos(theta)),
                       static_cast<float>(H / 8 + tau * (W / 15) * std::sin(theta))};
        const Punkt cd{cg.x, cg.y + dol};
        if (cg.x > xmax) {
            xmax = cg.x;
            yR = cg.y;
        }
        xmin = std::min(xmin, cg.x);
        if (k >= 1) {
            if (!graniastoslup) {
                const double T = ProgUkrycia(okragla ? 0 : n);
                // A base line counts as hidden when it runs to the right by more than a margin
                // that depends on tilt and height. The tiny term keeps the divisor from being zero
                // when h equals R.
                const bool ukryta = cd.x > pd.x + R * tau * T / (R - h - 0.000001);
                if (!okragla) {
                    kreska(apex, cd, ukryta, true);
                    r.kropki.push_back(cd);
                }
                kreska(cd, pd, ukryta, true);
                // Each side edge is met twice, once from each neighbouring base line. It is
                // recorded only the first time, yet drawn both times, so it shows as solid if
                // either base line is visible.
                if (!okragla) kreska(apex, pd, ukryta, false);
            } else {
                r.kropki.push_back(pg);
                kreska(pg, cg, false, true);
                // As theta grows, the near half of the base runs to the left, so a step to the
                // right lies at the back and is dotted. From x 200 the next vertex must be beyond
                // 204.
                const bool wznosi = cg.x > 1.02f * pg.x;
                if (!okragla) {
                    // The rightmost edge found so far is part of the outline, so it is drawn solid
                    // over any dotted stroke, without being recorded again.
                    if (!wznosi) kreska({xmax, yR}, {xmax, yR + dol}, false, false);
                    kreska(cg, cd, wznosi, true);
                }
                kreska(cd, pd, wznosi, true);
            }
        }
        pg = cg;
        pd = cd;
    }
    if (okragla && graniastoslup) {
        kreska({xmax, yR}, {xmax, yR + dol}, false, true);
        kreska({xmin, yR}, {xmin, yR + dol}, false, true);
    } else if (okragla) {
        const Punkt wierzcholek{static_cast<float>(W / 2), static_cast<float>(0.07 * H)};
        kreska(wierzcholek, {1.001f * xmax, yR + dol}, false, true);
        kreska(wierzcholek, {xmin, yR + dol}, false, true);
    }
    for (const OdcinekNaBryle& z : znaczone) {
        const int ile = static_cast<int>(r.krawedzie.size());
        // After a change to a solid with fewer edges, an index may point past the list; such a
        // segment is left out.
        if (z.KrawedzPoczatku < 0 || z.KrawedzPoczatku >= ile || z.KrawedzKonca < 0 || z.KrawedzKonca >= ile) continue;
        const Odcinek o = Od(NaOdcinku(r.krawedzie[z.KrawedzPoczatku], z.UlamekPoczatku),
                             NaOdcinku(r.krawedzie[z.KrawedzKonca], z.UlamekKonca));
        r.kreski.push_back({o, false, true});
        // Recording the segment lets later ones end on it, so a segment must come after those it
        // refers to.
        Zapisz(r, o);
    }
    return r;
}

// A point lies on an edge when its distances to the two ends add up to hardly more than the edge's
// length. On an edge of 100 with delta 0, a point 30 from the first end gives 30 + 70 - 100 = 0
// and the fraction 0.3. Where several edges fit, the first in the list wins.
std::optional<Naczepienie> NaKrawedzi(Punkt q, float przesuniecie, const std::vector<Odcinek>& krawedzie, float delta,
                                      float tol)
{
    const Punkt p{q.x, q.y - przesuniecie};
    for (int i = 0; i < static_cast<int>(krawedzie.size()); ++i) {
        const Odcinek& k = krawedzie[i];
        const float d1 = Odleglosc(p, k.p1()) + delta, d2 = Odleglosc(p, k.p2());
        if (d1 + d2 - Odleglosc(k.p1(), k.p2()) <= tol) return Naczepienie{i, d1 / (d1 + d2)};
    }
    return std::nullopt;
}

std::optional<OdcinekNaBryle> Przypnij(const Odcinek& o, float przesuniecie, const std::vector<Odcinek>& krawedzie,
                                       float delta, float tol)
{
    const auto poczatek = NaKrawedzi(o.p1(), przesuniecie, krawedzie, delta, tol);
    if (!poczatek) return std::nullopt;
    const auto koniec = NaKrawedzi(o.p2(), przesuniecie, krawedzie, delta, tol);
    if (!koniec) return std::nullopt;
    return OdcinekNaBryle{o, poczatek->krawedz, koniec->krawedz, poczatek->ulamek, koniec->ulamek};
}

namespace {

// The keys both boxes share; `maksNachylenia` is the tilt's cap.
bool WspolnyKlawisz(StanBryly& s, int KeyCode, double H, double maksNachylenia)
{
    switch (KeyCode) {
    case kPrawo: s.KatBryly += kPi / 30; return true;
    case kLewo: s.KatBryly -= kPi / 30; return true;
    case kGora:
        // The limit is tested before the step, so the value can pass it by less than 10: with H =
        // 440 the limit is 200, and 195 still becomes 205.
        if (s.Skrocenie < H / 2.2) s.Skrocenie += 10;
        return true;
    case kDol:
        if (s.Skrocenie > -H / 20) s.Skrocenie -= 10;
        return true;
    case kPageDown: s.Nachylenie = std::max(0.0, s.Nachylenie - 0.1); return true;
    case kPageUp:
        s.Nachylenie += 0.1;
        if (s.Nachylenie > maksNachylenia) s.Nachylenie = maksNachylenia;
        return true;
    case kHome: s.Przesuniecie = std::max(-70.0f, s.Przesuniecie - 5); return true;
    case kEnd: s.Przesuniecie = std::min(340.0f, s.Przesuniecie + 5); return true;
    default: return false;
    }
}

}  // namespace

bool KlawiszPola(StanBryly& s, int KeyCode, double H)
{
    // Enter belongs to the text typed in the box, so no drawing is asked for, which would wipe
    // that text; the changed Skrocenie shows at the next one.
    if (KeyCode == kEnter) {
        s.Skrocenie -= 10;
        return false;
    }
    return WspolnyKlawisz(s, KeyCode, H, 3);
}

// Differs from the boxes' keys in a tilt cap of 4 instead of 3 and in Enter, which resets turn,
// tilt and shift and asks for a drawing. Skrocenie is not touched here.
bool KlawiszLiczby(StanBryly& s, int KeyCode, double H)
{
    if (KeyCode == kEnter) {
        s.KatBryly = 0;
        s.Nachylenie = 1;
        s.Przesuniecie = 0;
        return true;
    }
    return WspolnyKlawisz(s, KeyCode, H, 4);
}

}  // namespace narvoA::bryly
