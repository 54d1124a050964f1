/*
 * Builds a chain of sides from presses, drags and clicks, completes it into a closed figure and
 * computes its hatch lines. Obrys fills Przekroj::Boki; the first PrzyciskPrzekroju orders the
 * sides, stores their slopes and intercepts under the same indices and sets PrzekrojGotowy, so
 * that later calls go straight to hatching. Two sides become a triangle or a quadrilateral, and
 * longer chains other than a closed triangle are treated as polygons. Since the hatching reads the
 * stored slopes, a later change to the order of the sides must be repeated in them.
 */
#include "lessons/bryly/przekroj.h"

#include <algorithm>
#include <cmath>

namespace narvoA::bryly {

namespace {

constexpr float kPionowy = 9999;  // the slope that marks a vertical side
// No hatching draws more lines than this, whatever its steps.
constexpr int kMaksKresek = 10000;

Odcinek Odwrotny(const Odcinek& o)
{
    return {o.x2, o.y2, o.x1, o.y1};
}

float Odleglosc(Punkt a, Punkt b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Rounds down to a multiple of 10: 37 gives 30 and −3 gives −10.
float Siatka(float v)
{
    return std::floor(v / 10) * 10;
}

// Compares grid cells, not distance: x = 30 and 39 match, while 39 and 40 do not.
bool TenSamWezel(Punkt a, Punkt b)
{
    return Siatka(a.x) == Siatka(b.x) && Siatka(a.y) == Siatka(b.y);
}

// Drops a line with an infinite or NaN end, which a division by a zero slope or step count can
// produce.
void DodajKreske(std::vector<Odcinek>& kreski, double x1, double y1, double x2, double y2)
{
    if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))
        kreski.push_back({float(x1), float(y1), float(x2), float(y2)});
}

// The slopes and intercepts of the sides; with `odsun`, a vertical or a
// horizontal side first has its second point moved by 2 so that no slope
// is vertical or flat.
void Nachylenia(std::vector<Odcinek>& boki, std::vector<float>& m, std::vector<float>& b, bool odsun)
{
    // The sides themselves are changed by `odsun`: (10,20)–(10,60) becomes (10,20)–(12,60), with m
    // = 20 and b = −180. Without it the side gets m = 9999 and its b is not computed, so callers
    // must test for kPionowy before using b.
    m.resize(boki.size());
    b.resize(boki.size());
    for (std::size_t k = 0; k < boki.size(); ++k) {
        Odcinek& o = boki[k];
        if (odsun) {
            if (o.x2 == o.x1) o.x2 += 2;
            if (o.y2 == o.y1) o.y2 += 2;
        }
        if (o.x1 == o.x2) {
            m[k] = kPionowy;
        } else {
            m[k] = (o.y2 - o.y1) / (o.x2 - o.x1);
            b[k] = o.y1 - m[k] * o.x1;
        }
    }
}

// A walk along one side from `od` towards `cel` by `krok` per line.
struct Chod {
    // Positions come from k by multiplication, so rounding does not pile up. From 10 to 0 by 4 the
    // walk gives 10, 6, 2 and has passed the end at −2; the 1e-4 allowance keeps a last line that
    // rounding puts just beyond it. A zero step would never pass the end, hence Idzie().
    double od, cel, krok;
    double Kierunek() const { return cel >= od ? 1 : -1; }
    double W(int k) const { return od + Kierunek() * k * krok; }
    bool Minal(int k) const { return (W(k) - cel) * Kierunek() > 1e-4; }
    bool Idzie() const { return std::isfinite(krok) && krok > 0; }
};

// Distance of p from the line y = m·x + b, measured at right angles to it.
double OdLinii(Punkt p, float m, float b)
{
    return std::fabs(p.y - m * p.x - b) / std::sqrt(1 + double(m) * m);
}

// Draws lines parallel to side 1, starting at the opposite corner C. Sides 2 and 3 are cut into
// the same number N of steps, so equal k on both gives a parallel line. For A(0,0), B(10,0),
// C(5,20) and d = 5, N is 4 and both x steps are 1.25; k = 1 joins (3.75,15) to (6.25,15).
void KreskujTrojkat(const Przekroj& p, float d, std::vector<Odcinek>& kreski)
{
    const Punkt A = p.Boki[0].p1(), B = p.Boki[0].p2(), C = p.Boki[1].p2();
    const float m1 = p.m[0], b1 = p.b[0], m2 = p.m[1], b2 = p.b[1], m3 = p.m[2], b3 = p.b[2];
    if (m3 != kPionowy) {
        const double N = OdLinii(C, m1, b1) / d;
        const Chod trzeci{C.x, A.x, m1 == kPionowy ? d : std::fabs(C.x - A.x) / N};
        // Stops when C lies on the line of side 1 (N = 0, no finite step) or when d is not
        // positive.
        if (!trzeci.Idzie()) return;
        const Chod drugi = m2 != kPionowy ? Chod{C.x, B.x, m1 == kPionowy ? d : std::fabs(B.x - C.x) / N}
                                          : Chod{C.y, B.y, std::fabs(C.y - B.y) / N};
        for (int k = 0; k < kMaksKresek && !trzeci.Minal(k); ++k) {
            const double x3 = trzeci.W(k), w2 = drugi.W(k);
            if (m2 != kPionowy)
                DodajKreske(kreski, x3, m3 * x3 + b3, w2, m2 * w2 + b2);
            else
                DodajKreske(kreski, x3, m3 * x3 + b3, B.x, w2);
        }
    } else {
        // Side 3 has no usable slope here, so it is walked by height, and d is the step along it.
        const double N = std::fabs(C.y - A.y) / d;
        const Chod drugi{C.x, B.x, std::fabs(B.x - C.x) / N};
        if (m2 == kPionowy || !drugi.Idzie()) return;
        const Chod trzeci{C.y, A.y, d};
        for (int k = 0; k < kMaksKresek && !drugi.Minal(k); ++k) {
            const double x2 = drugi.W(k);
            DodajKreske(kreski, C.x, trzeci.W(k), x2, m2 * x2 + b2);
        }
    }
}

// Expects the order made by UporzadkujOdcinki: side 1 from left to right, side 3 starting near the
// end of side 2. The lines lead from side 1 to side 3, with sides 2 and 4 cut into N steps each.
// For A(0,0), B(100,0), C(80,50), D(20,50) and d = 10, N is 5 and k = 1 gives (4,10)–(96,10).
void KreskujCzworokat(const Przekroj& p, float d, std::vector<Odcinek>& kreski)
{
    const Odcinek &s1 = p.Boki[0], &s3 = p.Boki[2];
    const Punkt A = s1.p1(), B = s1.p2(), C = s3.p1(), D = s3.p2();
    const float m1 = p.m[0], m2 = p.m[1], b2 = p.b[1], m3 = p.m[2], b3 = p.b[2], m4 = p.m[3], b4 = p.b[3];
    const double xa = std::min(s1.x1, s1.x2), xb = std::max(s1.x1, s1.x2);
    const double xc = std::min(s3.x1, s3.x2), xd = std::max(s3.x1, s3.x2);
    const double N = m3 != kPionowy ? std::max(OdLinii(A, m3, b3), OdLinii(B, m3, b3)) / d : std::fabs(xc - xa) / d;
    const bool krzyz = (std::fabs(m3) > 1 && std::fabs(m1) > 1 && (m3 > 0) != (m1 > 0) && m1 != kPionowy) ||
                       (m1 == kPionowy && m3 > 1);
    // Side 2 normally heads for the right end of side 3 and side 4 for the left one; `krzyz` swaps
    // these targets.
    const double e2 = krzyz ? xc : xd, e4 = krzyz ? xd : xc;
    const Chod drugi = m2 != kPionowy ? Chod{xb, e2, std::fabs(xb - e2) / N} : Chod{B.y, C.y, std::fabs(B.y - C.y) / N};
    const Chod czwarty = m4 != kPionowy ? Chod{xa, e4, std::fabs(e4 - xa) / N}
                                        : Chod{A.y, D.y, std::fabs(D.y - A.y) / N};
    for (int k = 0; k < kMaksKresek && !czwarty.Minal(k); ++k) {
        const double w4 = czwarty.W(k), w2 = drugi.W(k);
        const double x4 = m4 != kPionowy ? w4 : xa, y4 = m4 != kPionowy ? m4 * w4 + b4 : w4;
        const double x2 = m2 != kPionowy ? w2 : xb, y2 = m2 != kPionowy ? m2 * w2 + b2 : w2;
        DodajKreske(kreski, x4, y4, x2, y2);
        // With a zero step, as for d = 0, the walk never passes its end; this leaves one line
        // instead of kMaksKresek copies.
        if (!czwarty.Idzie()) break;
    }
}

// Horizontal hatching (poziomo) walks the heights up from the lowest side;
// vertical hatching walks the x values right from the leftmost side. Two
// indices close in from both ends of the list, one pass per corner.
void KreskujWielokat(const std::vector<Odcinek>& boki, const std::vector<float>& m, const std::vector<float>& b,
                     bool poziomo, double start, float d, std::vector<Odcinek>& kreski)
{
    const int n = static_cast<int>(boki.size());
    if (!(d > 0) || !std::isfinite(d) || n < 2) return;
    int a = 0, r = n - 1, kresek = 0;
    double v = start;
    for (int przejscie = 1; przejscie < n && a < n && r >= 0; ++przejscie) {
        // The pass draws between the sides held before the step below, so their indices are kept.
        const int pa = a, pr = r;
        double e;
        // Picks the nearer of the next two corners: the lower one (greater y) when walking up, the
        // more left one when walking right.
        if (poziomo ? boki[a].y2 > boki[r].y1 : boki[a].x2 <= boki[r].x1) {
            e = poziomo ? boki[a].y2 : boki[a].x2;
            ++a;
        } else {
            e = poziomo ? boki[r].y1 : boki[r].x1;
            --r;
        }
        // v and kresek carry over between passes, so the spacing continues across corners and the
        // limit covers the whole figure. From 100 with d = 10 and a corner at 70, the pass draws
        // 100, 90, 80 and 70, and the next starts at 60. Dividing by m relies on the shift made by
        // `odsun`.
        for (; (poziomo ? v >= e : v <= e) && kresek < kMaksKresek; v += poziomo ? -d : d, ++kresek) {
            if (poziomo)
                DodajKreske(kreski, (v - b[pa]) / m[pa], v, (v - b[pr]) / m[pr], v);
            else
                DodajKreske(kreski, v, m[pa] * v + b[pa], v, m[pr] * v + b[pr]);
        }
    }
}

// The list turned so that it starts at the first side equal to `bok`;
// empty when there is none.
std::vector<Odcinek> OdBoku(const std::vector<Odcinek>& boki, const Odcinek& bok)
{
    // The match is exact in all four coordinates. Looking for the third of four sides gives the
    // order 3, 4, 1, 2.
    const auto it = std::find(boki.begin(), boki.end(), bok);
    if (it == boki.end()) return {};
    std::vector<Odcinek> w(it, boki.end());
    w.insert(w.end(), boki.begin(), it);
    return w;
}

// Closes and orders a chain of three or more sides; false when the outline
// had to be dropped.
bool PrzygotujWielokat(Przekroj& p, Kreskowanie& w)
{
    p.CzworokatZDwoch = false;
    // A chain already at kPojemnoscBokow sides gets no closing side and stays open.
    if (p.Boki.back().p2() != p.Boki.front().p1() && p.n() < kPojemnoscBokow) {
        const Odcinek zamkniecie = Od(p.Boki.back().p2(), p.Boki.front().p1());
        p.Boki.push_back(zamkniecie);
        w.domkniecie.push_back(zamkniecie);
        // The closing side may itself be the lowest or leftmost one, so this comes before the
        // lists are turned.
        if (zamkniecie.y1 > p.BokNajnizszy.y1) p.BokNajnizszy = zamkniecie;
        if (zamkniecie.x1 < p.BokSkrajnyLewy.x1) p.BokSkrajnyLewy = zamkniecie;
    }
    // Must run before Nachylenia, whose shifts could stop the stored copies of the lowest and
    // leftmost sides from matching.
    std::vector<Odcinek> odNajnizszego = OdBoku(p.Boki, p.BokNajnizszy);
    std::vector<Odcinek> odLewego = p.n() > 3 ? OdBoku(p.Boki, p.BokSkrajnyLewy) : std::vector<Odcinek>{};
    if (odNajnizszego.empty() || (p.n() > 3 && odLewego.empty())) {
        p.Wyczysc();
        return false;
    }
    p.Boki = std::move(odNajnizszego);
    if (p.n() > 3) p.BokiOdLewej = std::move(odLewego);
    return true;
}

}  // namespace

// Without sides the press counts as a click, and the third click makes a triangle. With sides of
// an unfinished outline it drops the clicks, leaving the release to decide between a drag and a
// plain click.
void Obrys::WcisniecieLewe(Punkt q)
{
    PunktStartu = q;
    if (p.PrzekrojGotowy) p.Wyczysc();
    if (p.n() != 0) {
        LiczbaKlikniec = 0;
        return;
    }
    // Reached after a hatched triangle made of clicks was cleared: the first and third corners
    // stay and the new point becomes the third, so K0, K1, K2 and then q give the triangle K0, K2,
    // q.
    if (LiczbaKlikniec == 3) {
        PunktyKlikniec[1] = PunktyKlikniec[2];
        LiczbaKlikniec = 2;
    }
    PunktyKlikniec[LiczbaKlikniec++] = q;
    if (LiczbaKlikniec == 3) {
        const Punkt* k = PunktyKlikniec;
        p.Boki = {Od(k[0], k[1]), Od(k[1], k[2]), Od(k[2], k[0])};
    }
}

void Obrys::WcisnieciePrawe()
{
    p.PrzekrojGotowy = false;
    p.Boki.clear();
    LiczbaKlikniec = 0;
}

void Obrys::WcisniecieInne()
{
    LiczbaKlikniec = 0;
}

void Obrys::Puszczenie(Punkt q)
{
    // A lone side survives a plain click, because UporzadkujOdcinki can use that point as the
    // third corner. The click test keeps the triangle that the third click has just made.
    if (p.n() > 1 && LiczbaKlikniec == 0 && q == PunktStartu) {
        p.Boki.clear();
        p.PrzekrojGotowy = false;
    }
}

void Obrys::Przeciagniecie(Punkt q)
{
    // The press of this drag was counted as a click, so the clicks and a triangle made from them
    // are withdrawn.
    if (LiczbaKlikniec > 0) {
        p.Boki.clear();
        LiczbaKlikniec = 0;
        p.PrzekrojGotowy = false;
    }
    const Odcinek ostatni = Od(PunktStartu, q);
    if (p.n() == 0) {
        p.Boki.push_back(ostatni);
        p.BokNajnizszy = p.BokSkrajnyLewy = ostatni;
        return;
    }
    if (p.n() >= kPojemnoscBokow) return;
    // The side starts where the chain ends, not where the drag began, which keeps the chain
    // joined.
    const Odcinek bok = Od(p.Boki.back().p2(), q);
    p.Boki.push_back(bok);
    // Vertical and flat sides are passed over here, and on equal heights the later side wins.
    if (bok.y1 >= p.BokNajnizszy.y1 && bok.x1 != bok.x2 && bok.y1 != bok.y2) p.BokNajnizszy = bok;
    if (bok.x1 < p.BokSkrajnyLewy.x1) p.BokSkrajnyLewy = bok;
    // The second drag is also kept as it was made, since UporzadkujOdcinki needs two separate
    // segments to form a quadrilateral.
    if (p.n() == 2) p.DrugiOdcinek = ostatni;
}

void UporzadkujOdcinki(Przekroj& p, Punkt PunktStartu)
{
    if (p.n() == 2) {
        p.CzworokatZDwoch = false;
        Odcinek s1 = p.Boki[0], s2 = p.DrugiOdcinek;
        // Reverses the segments as needed so that a shared corner ends s1 and starts s2.
        if (TenSamWezel(s1.p2(), s2.p2())) {
            s2 = Odwrotny(s2);
        } else if (TenSamWezel(s1.p1(), s2.p1())) {
            s1 = Odwrotny(s1);
        } else if (TenSamWezel(s1.p1(), s2.p2())) {
            s1 = Odwrotny(s1);
            s2 = Odwrotny(s2);
        }
        // Ends less than 7 apart in both x and y count as one corner and give a triangle;
        // otherwise the two segments become opposite sides.
        if (s2.x1 - 7 < s1.x2 && s1.x2 < s2.x1 + 7 && s2.y1 - 7 < s1.y2 && s1.y2 < s2.y1 + 7) {
            p.Boki = {s1, s2, Od(s2.p2(), s1.p1())};
            return;
        }
        if (s1.x1 > s1.x2) s1 = Odwrotny(s1);
        Odcinek s3 = s2;
        // Reverses s3 when its first end pairs better with the start of s1, so the joining sides
        // take the shorter pairing.
        if (Odleglosc(s3.p1(), s1.p1()) + Odleglosc(s3.p2(), s1.p2()) <
            Odleglosc(s3.p2(), s1.p1()) + Odleglosc(s3.p1(), s1.p2()))
            s3 = Odwrotny(s3);
        p.Boki = {s1, Od(s1.p2(), s3.p1()), s3, Od(s3.p2(), s1.p1())};
        p.CzworokatZDwoch = true;
    } else if (p.n() == 1) {
        const Odcinek s1 = p.Boki[0];
        // Without a later click PunktStartu is still the side's own first point, and the side
        // stays alone. Sharing just x or y with that point also prevents the triangle.
        if (s1.x1 != PunktStartu.x && s1.y1 != PunktStartu.y)
            p.Boki = {s1, Od(s1.p2(), PunktStartu), Od(PunktStartu, s1.p1())};
    }
}

Kreskowanie PrzyciskPrzekroju(Przekroj& p, Punkt PunktStartu, bool poziome, bool pionowe, float d)
{
    Kreskowanie w;
    if (p.n() == 0) return w;
    // Preparation runs once, because it reorders the sides and may shift their ends.
    if (!p.PrzekrojGotowy) {
        const Odcinek &s1 = p.Boki.front(), &sn = p.Boki.back();
        const bool zamkniety = p.n() == 3 && std::fabs(s1.x1 - sn.x2) <= 1 && std::fabs(s1.y1 - sn.y2) <= 1;
        if (p.n() >= 3 && !zamkniety) {
            if (!PrzygotujWielokat(p, w)) return w;
            Nachylenia(p.Boki, p.m, p.b, true);
            Nachylenia(p.BokiOdLewej, p.mL, p.bL, true);
        } else {
            UporzadkujOdcinki(p, PunktStartu);
            // Triangles and quadrilaterals of two segments keep their exact sides, as their
            // hatching handles vertical ones itself.
            Nachylenia(p.Boki, p.m, p.b, !(p.n() == 3 || (p.n() == 4 && p.CzworokatZDwoch)));
        }
        p.PrzekrojGotowy = true;
    }
    const int n = p.n();
    const std::vector<Odcinek>& B = p.Boki;
    if (n >= 5 || (n == 4 && !p.CzworokatZDwoch)) {
        // A polygon is hatched in one direction: both keys together, or neither, give no lines.
        if (poziome != pionowe)
            poziome ? KreskujWielokat(B, p.m, p.b, true, std::max(B[0].y1, B[0].y2), d, w.kreski)
                    : KreskujWielokat(p.BokiOdLewej, p.mL, p.bL, false, p.BokSkrajnyLewy.x1, d, w.kreski);
    } else if (n == 4) {
        if (poziome || pionowe) KreskujCzworokat(p, d, w.kreski);
        w.kontur = {Od(B[0].p1(), B[2].p2()), Od(B[0].p2(), B[2].p1()), Od(B[0].p2(), B[0].p1()), B[2]};
    } else if (n == 3) {
        if (poziome || pionowe) KreskujTrojkat(p, d, w.kreski);
        // B refers to p.Boki, so the outline is copied before the rotation below.
        w.kontur = {B[1], B[2], B[0]};
        // Sides 1, 2, 3 become 2, 3, 1, and the slopes and intercepts turn with them because they
        // are not computed again. This happens even when no hatching was asked for.
        std::rotate(p.Boki.begin(), p.Boki.begin() + 1, p.Boki.end());
        std::rotate(p.m.begin(), p.m.begin() + 1, p.m.begin() + 3);
        std::rotate(p.b.begin(), p.b.begin() + 1, p.b.begin() + 3);
    }
    return w;
}

}  // namespace narvoA::bryly
