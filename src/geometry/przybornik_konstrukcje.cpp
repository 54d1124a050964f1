// The construction buttons of the toolbox: a square or an equilateral
// triangle on the current segment (pressed again, it flips to the other
// side), a segment parallel or perpendicular to the selected one from the
// last press, the perpendicular dropped from a press, the bisectors of the
// grabbed segments' angles and the current segment's perpendicular bisector.
#include <cmath>

#include "common/kolory.h"
#include "common/stan_rysunku.h"
#include "geometry/geometria.h"
#include "geometry/konstrukcje.h"
#include "geometry/litery.h"
#include "geometry/tolerancja.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {

// Ties each button to its method through one table, so a new construction needs only a new row. A
// button that was not created is skipped. The window must be set beforehand. With `kontekst_` as
// the receiver, Qt drops the connections when that object is destroyed.
void Geometria::PolaczKonstrukcje()
{
    Przybornik& p = okno_->narzedzia;
    const std::pair<Przycisk*, void (Geometria::*)()> guziki[] = {
        {p.PrzybornikKwadrat, &Geometria::PrzybornikKwadrat_Click},
        {p.PrzybornikTrojkat, &Geometria::PrzybornikTrojkat_Click},
        {p.Przybornik_rownolegle, &Geometria::Przybornik_rownolegle_Click},
        {p.PrzybornikWystawProstop, &Geometria::PrzybornikWystawProstop_Click},
        {p.Przybornik_prostop, &Geometria::Przybornik_prostop_Click},
        {p.Przybornik_dwus, &Geometria::Przybornik_dwus_Click},
        {p.Przybornik_sym, &Geometria::Przybornik_sym_Click}};
    for (const auto& [b, akcja] : guziki)
        if (b) QObject::connect(b, &Przycisk::Click, &kontekst_, [this, a = akcja] { (this->*a)(); });
}

// The current segment is whatever slot 1 of the grabbed list holds, even when the grabbed count is
// already zero, as it is after a redraw. The index is checked against the list, and -1 means no
// current segment.
int Geometria::OdcinekBiezacy() const
{
    const int s = obiekty.OdcinkiChwycone[1];
    return s >= 0 && s < obiekty.LiczbaOdcinkow ? s : -1;
}

// The figure built last on segment s goes: its k segments are the last of
// the list, whatever made them, but never s itself or one before it.
void Geometria::UsunOstatnieOdcinki(int k, int s)
{
    // The second condition protects s. With s = 4, k = 3 and six segments, index 5 is deleted,
    // then the last index is 4 and the loop stops after one.
    for (int i = 0; i < k && obiekty.LiczbaOdcinkow - 1 > s; ++i) {
        // Set in every round, since `UsunObiekt` may redraw and so clear the grabbed count.
        obiekty.LiczbaChwyconychOdc = 1;
        obiekty.OdcinkiChwycone[1] = obiekty.LiczbaOdcinkow - 1;
        UsunObiekt(2);
    }
    // The base segment becomes the current one again, so the next figure is built on it.
    obiekty.LiczbaChwyconychOdc = 1;
    obiekty.OdcinkiChwycone[1] = s;
}

// New segments take the indices from the present count on, and `kMaksOdcinkow` is the highest
// index allowed. With 10 segments and k = 3 they take 10, 11 and 12, so 12 is the number compared.
bool Geometria::MiejsceNaOdcinki(int k) const
{
    return obiekty.LiczbaOdcinkow + k - 1 <= kMaksOdcinkow;
}

// The two flags remember the figure between presses. The first press builds with `zPrawej` true,
// the second removes the three sides and builds with false, the third with true again.
// `KwadratZLewej` stays set after the second press; without it a square built with `zPrawej` false
// would not be recognised and removed.
void Geometria::PrzybornikKwadrat_Click()
{
    const int s = OdcinekBiezacy();
    if (okno_ && s >= 0) {
        // A flip takes the old square away first, so it needs no more room.
        const bool zamiana = KwadratZPrawej || KwadratZLewej;
        if (zamiana) UsunOstatnieOdcinki(3, s);
        if (MiejsceNaOdcinki(3)) {
            const bool zPrawej = !KwadratZPrawej;
            // A copy, so the corners stay the same while `NowyOdcinek` changes the list.
            const Odcinek ab = obiekty.Odcinki[static_cast<std::size_t>(s)];
            const Kwadrat k = KwadratNaOdcinku(ab, zPrawej);
            // Three sides are enough, because the current segment is the fourth. The 3 in the
            // removal and in the room check must match these calls.
            NowyOdcinek(k.c.x, k.c.y, ab.x2, ab.y2);
            NowyOdcinek(k.d.x, k.d.y, ab.x1, ab.y1);
            NowyOdcinek(k.c.x, k.c.y, k.d.x, k.d.y);
            okno_->plaszczyzna.odswiez();
            KwadratZPrawej = zPrawej;
            KwadratZLewej = KwadratZLewej || !zPrawej;
        }
    }
    Fokus();
}

// Works as the square does, with the same play of flags, but adds two sides that meet at the
// computed corner; the current segment is the third side.
void Geometria::PrzybornikTrojkat_Click()
{
    const int s = OdcinekBiezacy();
    if (okno_ && s >= 0) {
        if (TrojkatZPrawej || TrojkatZLewej) UsunOstatnieOdcinki(2, s);
        if (MiejsceNaOdcinki(2)) {
            const bool zPrawej = !TrojkatZPrawej;
            const Odcinek ab = obiekty.Odcinki[static_cast<std::size_t>(s)];
            const Punkt2 p = WierzcholekTrojkata(ab, zPrawej);
            NowyOdcinek(p.x, p.y, ab.x2, ab.y2);
            NowyOdcinek(ab.x1, ab.y1, p.x, p.y);
            okno_->plaszczyzna.odswiez();
            TrojkatZPrawej = zPrawej;
            TrojkatZLewej = TrojkatZLewej || !zPrawej;
        }
    }
    Fokus();
}

// From the last press, a segment along the selected one or turned a right
// angle counter-clockwise; it becomes the current segment. Its letters stay
// out of the name box.
void Geometria::OdcinekOdPunktu(bool prostopadly)
{
    const int w = obiekty.OdcinekWybrany;
    if (!okno_ || !okno_->pic1 || w < 0 || w >= obiekty.LiczbaOdcinkow) return;
    const Odcinek& d = obiekty.Odcinki[static_cast<std::size_t>(w)];
    // The new segment repeats this vector, so it has the length of the selected one.
    const float dx = d.x2 - d.x1, dy = d.y2 - d.y1;
    const float px = obiekty.PoczatekX, py = obiekty.PoczatekY;
    // The right angle turns (dx, dy) into (-dy, dx). From a press at (0, 0) with the vector (3,
    // 1), the parallel ends at (3, 1) and the perpendicular at (-1, 3).
    const float qx = prostopadly ? px - dy : px + dx, qy = prostopadly ? py + dx : py + dy;
    const int n = narvoA::NowyOdcinek(obiekty, px, py, qx, qy, static_cast<int>(okno_->pic1->Styl()), KolorRysowania,
                                      Tolerancja(kStykLiter));
    if (n < 0) return;
    obiekty.OdcinkiChwycone[1] = n;
    obiekty.LiczbaChwyconychOdc = 1;
    okno_->plaszczyzna.odswiez();
}

void Geometria::Przybornik_rownolegle_Click()
{
    OdcinekOdPunktu(false);
}

void Geometria::PrzybornikWystawProstop_Click()
{
    OdcinekOdPunktu(true);
    Fokus();
}

// Finds the foot of the perpendicular from p on the line through the two given points, draws the
// segment from the foot to p and stores it. The plane is refreshed only when the segment was
// stored. The caller checks the window and the canvas.
void Geometria::Prostopadla(double x1, double y1, double x2, double y2, Punkt2 p)
{
    Plotno& c = *okno_->pic1;
    const Punkt2 f = SpodekProstopadlej(x1, y1, x2, y2, p);
    c.Linia(f.x, f.y, p.x, p.y, static_cast<long>(KolorRysowania));
    if (narvoA::NowyOdcinek(obiekty, static_cast<float>(f.x), static_cast<float>(f.y), static_cast<float>(p.x),
                            static_cast<float>(p.y), static_cast<int>(c.Styl()), KolorRysowania,
                            Tolerancja(kStykLiter)) >= 0)
        okno_->plaszczyzna.odswiez();
}

void Geometria::Przybornik_prostop_Click()
{
    if (okno_ && okno_->pic1) {
        const int w = obiekty.OdcinekWybrany;
        if (w >= 0 && w < obiekty.LiczbaOdcinkow) {
            // Copied, because `Prostopadla` adds to the list of segments.
            const Odcinek d = obiekty.Odcinki[static_cast<std::size_t>(w)];
            Prostopadla(d.x1, d.y1, d.x2, d.y2, {obiekty.PunktNaciskuX, obiekty.PunktNaciskuY});
        }
        // The line is handled apart from the segment: with both selected, one press gives two
        // perpendiculars. Each takes its own stored point, the segment `PunktNacisku`, the line
        // `Poczatek`.
        const int l = obiekty.ProstaWybrana;
        if (l >= 0 && l < obiekty.LiczbaProstych) {
            const Prosta p = obiekty.Proste[static_cast<std::size_t>(l)];
            Prostopadla(p.x1, p.y1, p.x2, p.y2, {obiekty.PoczatekX, obiekty.PoczatekY});
        }
    }
    Fokus();
}

void Geometria::Przybornik_dwus_Click()
{
    if (!okno_ || !okno_->pic1 || obiekty.LiczbaChwyconychOdc < 2) return;
    Plotno& c = *okno_->pic1;
    const double lewo = okno_->plaszczyzna.lg.x, prawo = okno_->plaszczyzna.pd.x;
    // The grabbed list counts from 1 and neighbours are paired: three grabbed segments give the
    // pairs 1-2 and 2-3, so two bisectors. The second bound keeps i + 1 within the list.
    for (int i = 1; i < obiekty.LiczbaChwyconychOdc && i < kMaksChwyconych; ++i) {
        const int s1 = obiekty.OdcinkiChwycone[static_cast<std::size_t>(i)];
        const int s2 = obiekty.OdcinkiChwycone[static_cast<std::size_t>(i + 1)];
        if (s1 < 0 || s2 < 0 || s1 >= obiekty.LiczbaOdcinkow || s2 >= obiekty.LiczbaOdcinkow) continue;
        Polprosta d;
        // A pair for which no bisector is found is passed over, and the rest still get theirs.
        if (!DwusiecznaKata(obiekty.Odcinki[static_cast<std::size_t>(s1)],
                            obiekty.Odcinki[static_cast<std::size_t>(s2)], d))
            continue;
        // Each pair overwrites this record, so the bisector of the last successful pair remains.
        obiekty.Dwusieczna.x1 = static_cast<float>(d.v.x);
        obiekty.Dwusieczna.y1 = static_cast<float>(d.v.y);
        obiekty.Dwusieczna.x2 = static_cast<float>(d.e.x);
        obiekty.Dwusieczna.y2 = static_cast<float>(d.e.y);
        c.UstawGruboscPiora(1);
        c.UstawStylLinii(StylLinii::Kreskowana);
        const KonceProstej k = OdcinekDwusiecznej(d, lewo, prawo);
        c.Linia(k.x1, k.y1, k.x2, k.y2, static_cast<long>(KolorDrugi));
        // The style is read from the canvas while the dashed pen is set, so the stored segment is
        // dashed too. Restoring the pen inside the loop before this call would change that.
        narvoA::NowyOdcinek(obiekty, static_cast<float>(k.x1), static_cast<float>(k.y1), static_cast<float>(k.x2),
                            static_cast<float>(k.y2), static_cast<int>(c.Styl()), KolorDrugi, Tolerancja(kStykLiter));
    }
    c.UstawGruboscPiora(static_cast<int>(std::lround(GruboscPiora)));
    c.UstawStylLinii(StylLinii::Ciagla);
    UstawLitery();
    Fokus();
}

void Geometria::Przybornik_sym_Click()
{
    const int s = OdcinekBiezacy();
    if (okno_ && okno_->pic1 && s >= 0) {
        Plotno& c = *okno_->pic1;
        const Plaszczyzna& pl = okno_->plaszczyzna;
        const Odcinek& ab = obiekty.Odcinki[static_cast<std::size_t>(s)];
        // The midpoint is kept as the base point, also when no line is stored below.
        obiekty.PunktBazowyX = (ab.x1 + ab.x2) / 2;
        obiekty.PunktBazowyY = (ab.y1 + ab.y2) / 2;
        const KonceProstej k = Symetralna(ab, pl.lg.x, pl.pd.x, pl.lg.y, pl.pd.y);
        c.UstawGruboscPiora(1);
        c.UstawStylLinii(StylLinii::Kropkowana);
        c.Linia(k.x1, k.y1, k.x2, k.y2, static_cast<long>(KolorDrugi));
        // While the axial symmetry is being set up the line only shows the
        // axis; it is no object of the figure.
        const bool osSymetrii = kontrolki::Wcisniety(okno_->boczny.przeksztalcenie[1]);
        if (!osSymetrii) {
            // `NowaProsta` may give no place; the line is then drawn but not stored.
            if (Prosta* l = obiekty.NowaProsta())
                *l = Prosta{static_cast<float>(k.x1),
                            static_cast<float>(k.y1),
                            static_cast<float>(k.x2),
                            static_cast<float>(k.y2),
                            static_cast<float>(k.a),
                            2,
                            KolorDrugi};
            obiekty.JestObraz = false;
            c.UstawGruboscPiora(static_cast<int>(std::lround(GruboscPiora)));
            c.UstawStylLinii(StylLinii::Ciagla);
        }
    }
    Fokus();
}

}  // namespace narvoA
