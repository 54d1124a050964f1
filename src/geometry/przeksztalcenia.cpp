/*
 * Builds each transformation as one affine map and works out the texts, connectors and table
 * columns that go with it, with no widget or stored state. WokolPunktu supplies the maps given by
 * a fixed point; ObrazOkregu takes a finished map for the centre of a circle but needs the scale
 * as well, since the map alone does not give it the new radius. LacznikiObrazu and
 * KolumnyWierzcholkow read figure and image together, so the image must be computed before them.
 */
#include "geometry/przeksztalcenia.h"

#include <cmath>

#include "engine/liczby.h"

namespace narvoA {

namespace {

constexpr double kPi = 3.14159265358979323846;

// An orthogonal part about a fixed point: x' = s + A·(x − s).
Mapa WokolPunktu(double sx, double sy, double a11, double a12, double a21, double a22)
{
    // The shift is s − A·s, which sends s to itself.
    return {a11, a12, a21, a22, sx - a11 * sx - a12 * sy, sy - a21 * sx - a22 * sy};
}

// A rounded value that is written "0", never "-0".
std::string Tekst6(double v)
{
    return FormatOgolny(ZaokraglijParzyscie(v, 6) + 0.0);
}

}  // namespace

Mapa MapaPrzesuniecia(double vx, double vy)
{
    return {1, 0, 0, 1, vx, vy};
}

Mapa MapaSymetriiOsiowej(double a, double b, double c)
{
    // tan(fi/2) = a/b gives the reflection matrix directly; b = 0 is taken apart to avoid the
    // division. For x = 2 (a=1, b=0, c=2) the map is x' = 4 − x, y' = y.
    const double fi = b == 0 ? kPi : 2 * std::atan(a / b);
    const double n = a * a + b * b;
    const double c_ = std::cos(fi), s = std::sin(fi);
    return WokolPunktu(c * a / n, c * b / n, c_, -s, -s, -c_);
}

Mapa MapaObrotu(double sx, double sy, double kat)
{
    const double c = std::cos(kat), s = std::sin(kat);
    return WokolPunktu(sx, sy, c, -s, s, c);
}

Mapa MapaJednokladnosci(double sx, double sy, double k)
{
    return WokolPunktu(sx, sy, k, 0, 0, k);
}

Mapa MapaPowinowactwa(double k)
{
    return {1, 0, 0, k, 0, 0};
}

Okrag ObrazOkregu(int t, const Okrag& c, const Mapa& m, double k)
{
    Okrag w = c;
    const Pkt s = m(c.sx, c.sy);
    w.sx = static_cast<float>(s.x);
    w.sy = static_cast<float>(s.y);
    const float modul = static_cast<float>(std::fabs(k));
    if (t == przek::Jednokladnosc) w.r = c.r * modul;
    if (t != przek::Powinowactwo) return w;
    // The aspect is the vertical half-axis over the horizontal one, so r changes its meaning when
    // the aspect crosses 1. With r=2, aspect 2 and k=0.25 the new aspect is 0.5 and r = 2·0.25/0.5
    // = 1, the unchanged horizontal half-axis. Where no branch applies, the horizontal half-axis
    // stays the longer one and r is kept.
    const float A = c.aspekt, A2 = c.aspekt * modul;
    w.aspekt = A2;
    if (A >= 1 && A2 >= 1)
        w.r = c.r * modul;
    else if (A > 1 && A2 < 1)
        w.r = c.r * modul / A2;
    else if (A < 1 && A2 > 1)
        w.r = c.r * modul * A;
    return w;
}

double KatObrotu(double wartosc, bool radiany)
{
    double k = radiany ? wartosc : wartosc * kPi / 180;
    const double pelny = 2 * kPi;
    const double znak = k > 0 ? 1 : (k < 0 ? -1 : 0);
    // Whole turns are dropped from the absolute value, so the sign survives: 450° becomes π/2 and
    // -450° becomes -π/2.
    k -= znak * std::floor(std::fabs(k) / pelny) * pelny;
    return k;
}

std::string TekstPola(const std::string& zapisany)
{
    const std::optional<double> v = LiczbaZapisu(zapisany);
    // A number that rounding to 6 places would change is shown in full, so the box does not hide
    // its extra digits.
    if (!v || ZaokraglijParzyscie(*v, 6) != *v) return zapisany;
    return FormatOgolny(ZaokraglijParzyscie(*v, 2));
}

TekstyKata KatNaRadiany(double w)
{
    // Zero is handled first because the general form divides by |w|. The divisor is rounded to 2
    // places even in the stored text: 70 gives "pi/2.57".
    if (w == 0) return {Tekst6(0), "0"};
    const std::string t = std::string(w < 0 ? "-" : "") + "pi/" +
                          FormatOgolny(ZaokraglijParzyscie(180 / std::fabs(w), 2));
    return {t, t};
}

TekstyKata KatNaStopnie(double w)
{
    const double stopnie = ZaokraglijParzyscie(180 * w / kPi, 6);
    return {FormatOgolny(stopnie), FormatOgolny(ZaokraglijParzyscie(stopnie, 2))};
}

ZlozenieOsi ZlozOsie(const Os& os0, const Os& os1)
{
    // Cramer's rule for the common point; S is the dot product of the normals, so D/S is the
    // tangent of the angle between the axes. For x = 0 followed by x − y = 0, D = -1 and S = 1,
    // and the angle is 1.570796.
    const float D = os0.a * os1.b - os1.a * os0.b;
    const float Dx = os0.c * os1.b - os0.b * os1.c;
    const float Dy = os0.a * os1.c - os0.c * os1.a;
    const float S = os0.a * os1.a + os0.b * os1.b;
    ZlozenieOsi z;
    if (D != 0) z.srodek = Pkt{ZaokraglijParzyscie(Dx / D, 6) + 0.0, ZaokraglijParzyscie(Dy / D, 6) + 0.0};
    // Parallel axes give the angle 0, never written "-0".
    z.kat = S != 0 ? FormatOgolny(-2 * ZaokraglijParzyscie(std::atan(D / S), 6) + 0.0) : "pi";
    return z;
}

TekstyWektora WektorPowrotu(float zX, float zY, float doX, float doY)
{
    return {Tekst6(static_cast<double>(zX) - doX), Tekst6(static_cast<double>(zY) - doY)};
}

std::vector<OdcinekFigury> LacznikiObrazu(int t, const Odcinek& f, const Odcinek& g, Pkt c, double k)
{
    const Pkt F1{f.x1, f.y1}, F2{f.x2, f.y2}, G1{g.x1, g.y1}, G2{g.x2, g.y2};
    const auto doOsi = [](Pkt p) { return OdcinekFigury{p, {p.x, 0}}; };
    switch (t) {
    case przek::SymetriaOsiowa: return {{F2, G2}, {F1, G1}};
    case przek::Obrot:
        if (JedenPunkt(f)) return {{F1, c}, {G1, c}};
        return {{F1, c}, {G1, c}, {F2, c}, {G2, c}};
    case przek::Jednokladnosc: {
        // With k < 0 the centre lies between a point and its image, so one line joins all three.
        // Otherwise the farther of the two is joined to the centre and its line passes through the
        // nearer one.
        if (k < 0) return {{G1, F1}, {F2, G2}};
        const bool obraz = k > 1;
        return {{obraz ? G1 : F1, c}, {obraz ? G2 : F2, c}};
    }
    case przek::Powinowactwo: {
        std::vector<OdcinekFigury> l;
        // The same choice as for the homothety, with the x axis in place of the centre.
        if (k > 0) {
            const bool obraz = k >= 1;
            l = {doOsi(obraz ? G1 : F1), doOsi(obraz ? G2 : F2)};
        } else {
            l = {{G1, F1}, {F2, G2}};
        }
        if (!JedenPunkt(f)) l.push_back(doOsi(G2));
        return l;
    }
    default: return {{F1, G1}, {F2, G2}};
    }
}

std::vector<std::optional<Pkt>> KolumnyWierzcholkow(const Obiekty& o)
{
    std::vector<std::optional<Pkt>> kolumny;
    const auto wierzcholek = [&](double fx, double fy, double gx, double gy) {
        kolumny.push_back(Pkt{fx, fy});
        kolumny.push_back(Pkt{gx, gy});
        kolumny.push_back(std::nullopt);
    };
    const auto dwa = [](double v) { return ZaokraglijParzyscie(v, 2); };
    const Odcinek& pierwszy = o.Odcinki[0];
    for (int i = 0; i < o.LiczbaOdcinkow && i <= kMaksOdcinkow; ++i) {
        const Odcinek& f = o.Odcinki[static_cast<std::size_t>(i)];
        const Odcinek& g = o.OdcinkiObrazu[static_cast<std::size_t>(i)];
        const Odcinek* poprzedni = i > 0 ? &o.Odcinki[static_cast<std::size_t>(i - 1)] : nullptr;
        // A start equal to the previous end is already in the table. A closed triangle thus gives
        // three vertices, nine columns.
        if (!poprzedni || f.x1 != poprzedni->x2 || f.y1 != poprzedni->y2) wierzcholek(f.x1, f.y1, g.x1, g.y1);
        // Rounding to 2 places lets an end that nearly meets the first start count as closing the
        // figure; a segment of no length adds no second vertex.
        const bool jakPoczatek = dwa(f.x2) == dwa(f.x1) && dwa(f.y2) == dwa(f.y1);
        const bool jakPierwszy = dwa(f.x2) == dwa(pierwszy.x1) && dwa(f.y2) == dwa(pierwszy.y1);
        if (!jakPoczatek && !jakPierwszy) wierzcholek(f.x2, f.y2, g.x2, g.y2);
    }
    return kolumny;
}

}  // namespace narvoA
