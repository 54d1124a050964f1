/*
 * Completes half-drawn triangles and quadrilaterals and works out hatching as lists of line
 * segments, without drawing anything itself. DomknijWielokat fills the missing sides in
 * BokiFigury, WielokatFigury copies those sides into a Wielokat and Kreskowanie turns that into
 * lines. Kreskowanie has its own rules for rectangles, triangles and closed quadrilaterals and
 * leaves other shapes to an even-odd scan. KreskowanieWykresu stands apart and hatches from
 * sampled graphs. Sides and samples are counted from 1.
 */
#include "geometry/wielokaty.h"

#include <algorithm>
#include <cmath>

#include "geometry/tolerancja.h"

namespace narvoA {

namespace {

// Hatching never draws more lines than this, however fine the step.
constexpr int kMaksLinii = 20000;

void Odwroc(Odcinek& s)
{
    std::swap(s.x1, s.x2);
    std::swap(s.y1, s.y2);
}

void Ustaw(Odcinek& s, float x1, float y1, float x2, float y2)
{
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
}

double Odleglosc(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

// The distance of p from the line through a and b (from a when they meet).
double OdProstej(Pkt p, Pkt a, Pkt b)
{
    const double d = Odleglosc(a.x, a.y, b.x, b.y);
    if (d == 0) return Odleglosc(p.x, p.y, a.x, a.y);
    return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / d;
}

Pkt Poczatek(const BokWielokata& b)
{
    return {b.x1, b.y1};
}
Pkt Koniec(const BokWielokata& b)
{
    return {b.x2, b.y2};
}
Pkt Miedzy(Pkt a, Pkt b, double t)
{
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

// The steps of size h from 0 while they stay within `dlugosc` (its end
// included); none for a step that is not positive.
int LiczbaKrokow(double dlugosc, double h)
{
    // A result of -1 keeps a loop from 0 to n from running at all; the negated tests send NaN here
    // too.
    if (!(h > 0) || !(dlugosc >= 0)) return -1;
    // The small addend keeps a line at the end when division falls just short: 0.3 / 0.1 gives
    // slightly less than 3. The limit is applied before the cast so that a huge quotient still
    // fits an int.
    return static_cast<int>(std::min<double>(kMaksLinii, std::floor(dlugosc / h + 1e-9)));
}

// Lines joining a point moving from a0 to a1 with one moving from b0 to b1,
// at equal fractions, `dlugosc` / h of them after the first.
void Drabina(std::vector<LiniaKreskowania>& l, Pkt a0, Pkt a1, Pkt b0, Pkt b1, double dlugosc, double h)
{
    // The count runs from 0, so n steps give n + 1 lines. With a length of 0 there is one line,
    // and t is set to 0 to avoid 0 / 0.
    const int n = LiczbaKrokow(dlugosc, h);
    for (int i = 0; i <= n; ++i) {
        const double t = dlugosc == 0 ? 0 : i * h / dlugosc;
        const Pkt a = Miedzy(a0, a1, t), b = Miedzy(b0, b1, t);
        l.push_back({a.x, a.y, b.x, b.y});
    }
}

// The even-odd scan of the polygon's sides across one axis (poziomo: lines
// y = const from the top vertex down; else x = const from the leftmost
// vertex right).
void Skanuj(std::vector<LiniaKreskowania>& l, const Wielokat& w, bool poziomo, double h)
{
    const auto wzdluz = [poziomo](Pkt p) { return poziomo ? p.y : p.x; };
    const auto wpoprzek = [poziomo](Pkt p) { return poziomo ? p.x : p.y; };
    double lo = 0, hi = 0;
    for (int i = 1; i <= w.liczbaBokow; ++i) {
        const double v = wzdluz(Poczatek(w.boki[static_cast<std::size_t>(i)]));
        lo = i == 1 ? v : std::min(lo, v);
        hi = i == 1 ? v : std::max(hi, v);
    }
    const int n = LiczbaKrokow(hi - lo, h);
    std::vector<double> ciecia;
    for (int k = 0; k <= n; ++k) {
        const double v = poziomo ? hi - k * h : lo + k * h;
        ciecia.clear();
        for (int i = 1; i <= w.liczbaBokow; ++i) {
            const BokWielokata& b = w.boki[static_cast<std::size_t>(i)];
            const Pkt p = Poczatek(b), q = Koniec(b);
            const double u1 = wzdluz(p), u2 = wzdluz(q);
            // Half-open, so that a vertex between two sides counts once.
            if (u1 == u2 || v < std::min(u1, u2) || v >= std::max(u1, u2)) continue;
            ciecia.push_back(wpoprzek(p) + (v - u1) / (u2 - u1) * (wpoprzek(q) - wpoprzek(p)));
        }
        std::sort(ciecia.begin(), ciecia.end());
        // Sorted crossings pair up as entry and exit, so the even-odd rule leaves holes where
        // sides cross; a lone last crossing is dropped.
        for (std::size_t j = 0; j + 1 < ciecia.size(); j += 2) {
            if (poziomo)
                l.push_back({ciecia[j], v, ciecia[j + 1], v});
            else
                l.push_back({v, ciecia[j], v, ciecia[j + 1]});
        }
    }
}

}  // namespace

void UstawKonce(Odcinek& d, Pkt a, Pkt b)
{
    Ustaw(d, static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x), static_cast<float>(b.y));
}

void DomknijWielokat(Obiekty& o)
{
    Odcinek& s1 = o.BokiFigury[1];
    Odcinek& s2 = o.BokiFigury[2];
    if (o.LiczbaBokow == 2) {
        o.CzworokatDomkniety = false;
        o.FiguraDomknieta = 0;
        Ustaw(s2, o.DrugiBok[1], o.DrugiBok[2], o.DrugiBok[3], o.DrugiBok[4]);
        // Turn the sides until the first ends where the second begins. If the second ends at the
        // start of the first, both are turned; if the right ends already meet, none is.
        if (JednoMiejsce(s2.x2, s2.y2, s1.x2, s1.y2)) {
            Odwroc(s2);
        } else if (JednoMiejsce(s2.x1, s2.y1, s1.x1, s1.y1)) {
            Odwroc(s1);
        } else if (JednoMiejsce(s2.x2, s2.y2, s1.x1, s1.y1)) {
            Odwroc(s1);
            Odwroc(s2);
        }
        if (JednoMiejsce(s1.x2, s1.y2, s2.x1, s2.y1)) {
            Ustaw(o.BokiFigury[3], s2.x2, s2.y2, s1.x1, s1.y1);
            o.LiczbaBokow = 3;
            return;
        }
        if (s1.x1 > s1.x2) Odwroc(s1);
        Odcinek s3 = s2;
        // The two sides share no end and become opposite sides. If equal ends lie nearer, the
        // second runs the same way and is turned, so that the joining sides do not cross. For (0,
        // 0)-(4, 0) and (0, 3)-(4, 3) the sums are 6 and 10, so the third side runs from (4, 3) to
        // (0, 3).
        const double rowne = Odleglosc(s1.x1, s1.y1, s3.x1, s3.y1) + Odleglosc(s1.x2, s1.y2, s3.x2, s3.y2);
        const double skrzyzowane = Odleglosc(s1.x1, s1.y1, s3.x2, s3.y2) + Odleglosc(s1.x2, s1.y2, s3.x1, s3.y1);
        if (rowne < skrzyzowane) Odwroc(s3);
        Ustaw(o.BokiFigury[3], s3.x1, s3.y1, s3.x2, s3.y2);
        Ustaw(s2, s1.x2, s1.y2, s3.x1, s3.y1);
        Ustaw(o.BokiFigury[4], s3.x2, s3.y2, s1.x1, s1.y1);
        o.LiczbaBokow = 4;
        o.CzworokatDomkniety = true;
        return;
    }
    // One side and the point PoczatekX, PoczatekY make a triangle, unless that point is the side's
    // own start.
    if (o.LiczbaBokow != 1 || JednoMiejsce(o.PoczatekX, o.PoczatekY, s1.x1, s1.y1)) return;
    o.TrojkatOdc[0] = s1.x1;
    o.TrojkatOdc[1] = s1.y1;
    o.TrojkatOdc[2] = s1.x2;
    o.TrojkatOdc[3] = s1.y2;
    Ustaw(s2, s1.x2, s1.y2, o.PoczatekX, o.PoczatekY);
    Ustaw(o.BokiFigury[3], o.PoczatekX, o.PoczatekY, s1.x1, s1.y1);
    o.LiczbaBokow = 3;
    o.FiguraDomknieta = -1;
    const double ab = Odleglosc(s1.x1, s1.y1, s1.x2, s1.y2), bc = Odleglosc(s1.x2, s1.y2, o.PoczatekX, o.PoczatekY);
    o.Dwusieczna.x1 = s1.x2;
    o.Dwusieczna.y1 = s1.y2;
    if (bc == 0) return;
    // Adding the two unit directions at the vertex, both scaled by ab, gives a point on the
    // bisector. With the vertex (0, 0) and neighbours (3, 0) and (0, 4), ab is 3 and bc is 4, so
    // the point is (3, 3).
    o.Dwusieczna.x2 = static_cast<float>(s1.x1 + (o.PoczatekX - s1.x2) * ab / bc);
    o.Dwusieczna.y2 = static_cast<float>(s1.y1 + (o.PoczatekY - s1.y2) * ab / bc);
}

Wielokat WielokatFigury(const Obiekty& o, int n, bool wypel0, bool wypel1, int styl, Kolor kolor)
{
    Wielokat w;
    w.wypel0Podniesiony = !wypel0;
    w.wypel1Podniesiony = !wypel1;
    w.liczbaBokow = std::clamp(n, 0, kMaksBokowWielokata);
    w.styl = styl;
    w.kolor = kolor;
    w.czworokat = n == 4 && o.CzworokatDomkniety;
    for (int i = 1; i <= w.liczbaBokow; ++i) {
        const Odcinek& s = o.BokiFigury[static_cast<std::size_t>(i)];
        w.boki[static_cast<std::size_t>(i)] = {s.x1, s.y1, s.x2, s.y2};
    }
    return w;
}

std::vector<LiniaKreskowania> Kreskowanie(const Wielokat& w, double h)
{
    std::vector<LiniaKreskowania> l;
    const bool w0 = !w.wypel0Podniesiony, w1 = !w.wypel1Podniesiony;
    const auto& s = w.boki;
    if (w.prostokat && w.liczbaBokow == 4) {
        // The box is taken from the start points alone, so it fits only a rectangle with sides
        // along the axes. When both fills are on, the horizontal one wins.
        double x0 = s[1].x1, x1 = x0, y0 = s[1].y1, y1 = y0;
        for (int i = 1; i <= 4; ++i) {
            x0 = std::min<double>(x0, s[static_cast<std::size_t>(i)].x1);
            x1 = std::max<double>(x1, s[static_cast<std::size_t>(i)].x1);
            y0 = std::min<double>(y0, s[static_cast<std::size_t>(i)].y1);
            y1 = std::max<double>(y1, s[static_cast<std::size_t>(i)].y1);
        }
        if (w0) {
            for (int k = 0, n = LiczbaKrokow(y1 - y0, h); k <= n; ++k)
                l.push_back({x0, y0 + k * h, x1, y0 + k * h});
        } else if (w1) {
            for (int k = 0, n = LiczbaKrokow(x1 - x0, h); k <= n; ++k)
                l.push_back({x0 + k * h, y0, x0 + k * h, y1});
        }
        return l;
    }
    if (w.liczbaBokow == 3) {
        if (!w0 && !w1) return l;
        const Pkt p1 = Poczatek(s[1]), p2 = Koniec(s[1]), p3 = Koniec(s[2]);
        // Lines parallel to the first side sweep from the opposite vertex, where the first line
        // has no length, towards that side. Either fill gives the same lines.
        Drabina(l, p3, p1, p3, p2, OdProstej(p3, p1, p2), h);
    } else if (w.liczbaBokow == 4 && w.czworokat) {
        if (!w0 && !w1) return l;
        const Pkt p1 = Poczatek(s[1]), p2 = Koniec(s[1]), p3 = Poczatek(s[3]), p4 = Koniec(s[3]);
        const double d = std::max(OdProstej(p1, p3, p4), OdProstej(p2, p3, p4));
        Drabina(l, p1, p4, p2, p3, d, h);
    } else if (w.liczbaBokow >= 4 && w0 != w1) {
        // Reached with exactly one fill on; with both, a polygon of this kind gets no lines.
        Skanuj(l, w, w0, h);
    }
    return l;
}

KreskowanieObszaru KreskowanieWykresu(const ObszarWykresu& o, const double (*X)[2], const double (*Y)[2])
{
    KreskowanieObszaru wynik;
    const int g = std::clamp(o.indeks, 0, 1);
    int j = 0;
    for (int i = 1; i <= o.liczba && j == 0; ++i)
        if (X[i][g] >= o.x1) j = i;
    if (j == 0) return wynik;
    // The stride in samples that sets lines about 0.08 of skala apart: skala 1 and krokX 0.01 give
    // 8. It is at least 1, or the loops below would not advance.
    const int s = std::max(1, static_cast<int>(ZaokraglijParzyscie(2 * o.skala / (25 * o.krokX))));
    const bool pionowy = o.liczba >= 2 && X[o.liczba - 1][g] == X[j][g];
    const int poziomych = LiczbaKrokow(o.gora - o.dol, 0.8 * o.h);
    const auto poziome = [&](double xa, double xb) {
        for (int i = 0; i <= poziomych; ++i)
            wynik.linie.push_back({xa, o.dol + i * 0.8 * o.h, xb, o.dol + i * 0.8 * o.h});
    };
    const auto ma = [](double v) { return !std::isnan(v); };
    if (o.drugi && !o.doGory && !o.doDolu) {
        if (!o.ponizej && !o.powyzej) return wynik;
        if (pionowy) {
            poziome(X[j][0], X[j][1]);
            return wynik;
        }
        const double znak = o.powyzej ? -1 : 1;
        for (int k = j; k <= o.liczba && X[k][0] <= o.x2; k += s) {
            const double y0 = Y[k][0], y1 = Y[k][1];
            if (!ma(y0) || !ma(y1) || !(o.powyzej ? y1 > y0 : y1 < y0)) continue;
            wynik.linie.push_back({X[k][0], y0, X[k][0], y1});
            if (o.kropkiRozwiazan) wynik.kropki.push_back({X[k][0], znak * 0.1 * o.skala});
        }
        return wynik;
    }
    if (o.drugi && j > 1) --j;
    if (pionowy) {
        if (o.doDolu)
            poziome(X[j][g], o.prawo);
        else if (o.doGory)
            poziome(X[j][g], o.lewo);
        return wynik;
    }
    // Written as a negation so that a NaN x does not end the loop; that sample is skipped below.
    for (int k = j; k <= o.liczba && !(X[k][g] > o.x2); k += s) {
        const double x = X[k][g], y = Y[k][g];
        if (!ma(x) || !ma(y)) continue;
        // The graph is joined to the top, to the bottom or to the line y = ax + b: with a 2, b 1
        // and x 3 the hatch line starts at 7.
        const double podstawa = o.doGory ? o.gora : o.doDolu ? o.dol : o.a * x + o.b;
        wynik.linie.push_back({x, podstawa, x, y});
    }
    return wynik;
}

}  // namespace narvoA
