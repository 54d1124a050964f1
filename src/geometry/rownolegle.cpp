// The parallel and perpendicular tools: from the current direction they
// draw a line through a point, or a vector at the current point that
// becomes the next side of the series; the vector buttons do the same with
// vectors. The press only records which family of buttons was pressed.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/obetnij_prosta.h"
#include "engine/wzor.h"
#include "geometry/geometria.h"
#include "geometry/wektory.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/napisy.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/plotno.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// pic1_Click in punkty.cpp puts the mode back to lines by writing 1 directly, so kLinie has to
// keep that value.
constexpr int kLinie = 1, kWektory = 2;
// The slope stored for a vertical line.
constexpr float kPionowa = 9999999;

std::string Miejsca(double v, int n)
{
    return FormatOgolny(ZaokraglijParzyscie(v, n));
}

}  // namespace

void Geometria::rownolegle_MouseDown()
{
    obiekty.TrybRownoleglosci = kLinie;
}

void Geometria::wektory_MouseDown()
{
    obiekty.TrybRownoleglosci = kWektory;
}

void Geometria::Strzalka(double x1, double y1, double x2, double y2)
{
    if (Plotno* p = okno_->pic1) p->Linia(x1, y1, x2, y2, static_cast<long>(KolorRysowania));
    RysujWektor(x1, y1, x2, y2);
}

// The pen width from the thick-line option and, while the entry boxes
// stand for a vector and lines are wanted, the direction from the vector
// texts the boxes remember.
void Geometria::PoczatekKierunku()
{
    OknoGeometrii& o = *okno_;
    GruboscPiora = Zaznaczony(o.kolumnaPrawa.check_gruba) ? o.stan.GruboscLinii : 1;
    if (Zaznaczony(o.narzedzia.check_wektor) && Widoczny(o.pasek.t_row[0]) && obiekty.TrybRownoleglosci == kLinie) {
        // The two components are read separately: a text that gives no value leaves its own
        // component as it was and does not disturb the other.
        if (const auto vx = Wzor(TekstSkladowej(TekstyXY[1][0])).Wartosc(0.0))
            o.stan.WektorVx = static_cast<float>(*vx);
        if (const auto vy = Wzor(TekstSkladowej(TekstyXY[1][1])).Wartosc(0.0))
            o.stan.WektorVy = static_cast<float>(*vy);
    }
    // The vector paths, WektorRowny and the end of prostopadle_MouseUp, put this back to 0; the
    // line paths here leave it at -1.
    obiekty.ZmianaObiektow = -1;
}

// The thick-line option is read again because PioroKierunku may have thinned the canvas pen. Only
// the width is restored here, not the line style.
void Geometria::KoniecKierunku()
{
    OknoGeometrii& o = *okno_;
    GruboscPiora = Zaznaczony(o.kolumnaPrawa.check_gruba) ? o.stan.GruboscLinii : 1;
    if (o.pic1) o.pic1->UstawGruboscPiora(static_cast<int>(GruboscPiora));
}

// Dashed and thin for the option "sl" or for lines beside a transformation
// being edited; thin for vectors beside it.
void Geometria::PioroKierunku()
{
    OknoGeometrii& o = *okno_;
    Plotno* p = o.pic1;
    if (!p) return;
    const bool edycja = obiekty.WybranePrzek >= 0;
    const bool kreski = (edycja && obiekty.TrybRownoleglosci == kLinie) || Zaznaczony(o.kolumnaPrawa.styl);
    p->UstawStylLinii(kreski ? StylLinii::Kreskowana : StylLinii::Ciagla);
    const bool cienko = kreski || (edycja && obiekty.TrybRownoleglosci == kWektory);
    p->UstawGruboscPiora(cienko ? 1 : static_cast<int>(GruboscPiora));
}

// The entry boxes give the direction unless a line of the keypad is drawn
// (its direction is the line's) or the transformations panel is open.
bool Geometria::KierunekZPol() const
{
    const OknoGeometrii& o = *okno_;
    return !Widoczny(o.boczny.Panel_przek) && (!JestWykres || o.stan.RodzajWykresu != wykres::Liniowa);
}

// The style is taken from the canvas, so PioroKierunku must have run before. The side count is
// rewritten only when WektorDoSerii accepts the vector.
void Geometria::WektorDoSeriiNaPlotnie(double x1, double y1, double x2, double y2)
{
    const auto f = [](double d) { return static_cast<float>(d); };
    const int styl = okno_->pic1 ? static_cast<int>(okno_->pic1->Styl()) : 0;
    if (WektorDoSerii(obiekty, Wektor{f(x1), f(y1), f(x2), f(y2), KolorRysowania, styl})) PiszLiczbeBokow();
}

// Draws the line and then stores it with its slope a and the canvas's current style. A vertical
// line comes with kPionowa as its slope, while its equal x values are what RysujProste tests when
// it draws the line again.
void Geometria::ProstaDoProste(double x1, double y1, double x2, double y2, double a)
{
    if (Plotno* p = okno_->pic1) p->Linia(x1, y1, x2, y2, static_cast<long>(KolorRysowania));
    // With transformation button 1 down the line only shows the axis being chosen: it is drawn but
    // not stored, and JestObraz keeps its value.
    if (KlawiszPrzekWcisniety(1)) return;
    const int styl = okno_->pic1 ? static_cast<int>(okno_->pic1->Styl()) : 0;
    if (Prosta* l = obiekty.NowaProsta()) {
        const auto f = [](double d) { return static_cast<float>(d); };
        *l = Prosta{f(x1), f(y1), f(x2), f(y2), f(a), styl, KolorRysowania};
    }
    obiekty.JestObraz = false;
}

bool Geometria::KlawiszPrzekWcisniety(int i) const
{
    return Wcisniety(okno_->boczny.przeksztalcenie[static_cast<std::size_t>(i)]);
}

// For button 1 the arguments are the coefficients of the line ax + by = c. For button 0 they are
// ignored and the window's stored vector is used. With neither button down nothing changes.
void Geometria::KierunekDoPrzeksztalcenia(double a, double b, double c)
{
    OknoGeometrii& o = *okno_;
    const auto pole = [&o](int i) { return o.boczny.text_przek[static_cast<std::size_t>(i)]; };
    const auto wpisz = [&](int przek, std::initializer_list<double> wartosci) {
        // Parameters and boxes are filled from index 1. The parameter text keeps 6 places and the
        // box shows 2, so 0.1234567 is remembered as 0.123457 and shown as 0.12; later
        // calculations should read the parameter text.
        int i = 1;
        for (double v : wartosci) {
            ParametryPrzek[przek][i] = Miejsca(v, 6);
            UstawNapis(pole(i), Miejsca(v, 2));
            ++i;
        }
    };
    if (KlawiszPrzekWcisniety(1)) {
        obiekty.ParamPrzekA = a;
        obiekty.ParamPrzekB = b;
        obiekty.ParamPrzekC = c;
        wpisz(1, {a, b, c});
    } else if (KlawiszPrzekWcisniety(0)) {
        obiekty.ParamPrzekA = o.stan.WektorVx;
        obiekty.ParamPrzekB = o.stan.WektorVy;
        wpisz(0, {o.stan.WektorVx, o.stan.WektorVy});
    }
}

// The bisector of the last three-click triangle, cut to the heights of its
// ends unless it is vertical or horizontal; it ends the figure.
void Geometria::Dwusieczna()
{
    OknoGeometrii& o = *okno_;
    obiekty.LiczbaBokow = 0;
    UstawNapis(o.kolumnaPrawa.Check[3], PoJezyku("rys(0)", "dra(0)"));
    UstawNapis(o.boczny.rys_przek, PoJezyku("rys (0)", "dra (0)"));
    obiekty.LiczbaPunktowTrojkata = 0;
    const Odcinek d = obiekty.Dwusieczna;
    double x1 = d.x1, y1 = d.y1, x2 = d.x2, y2 = d.y2;
    // The test keeps the slope's divisor from being zero, and a horizontal bisector has no height
    // range to cut to. Otherwise the line is taken across the width of the view and limited to the
    // heights between its two ends.
    if (x1 != x2 && y1 != y2) {
        const double m = (y2 - y1) / (x2 - x1);
        double lx = o.plaszczyzna.lg.x, px = o.plaszczyzna.pd.x, ly = 0, py = 0;
        ObetnijProsta(m, lx, px, ly, py, std::min(y1, y2), std::max(y1, y2), x1, y1);
        x1 = lx, y1 = ly, x2 = px, y2 = py;
    }
    if (Plotno* p = o.pic1) p->Linia(x1, y1, x2, y2, static_cast<long>(KolorRysowania));
    NowyOdcinek(x1, y1, x2, y2);
    UstawLitery();
    // The end with the smaller x is kept for rownolegle_MouseUp, which may take it as the point of
    // the line passed to a transformation. When both x are equal the first end is taken.
    LewyKoniecX_ = std::min(x1, x2) == x1 ? x1 : x2;
    LewyKoniecY_ = LewyKoniecX_ == x1 ? y1 : y2;
    obiekty.OdcinekX1 = obiekty.ZaznaczonyX = x1;
    obiekty.OdcinekY1 = obiekty.ZaznaczonyY = y1;
    obiekty.OdcinekX2 = obiekty.KoniecX = x2;
    obiekty.OdcinekY2 = obiekty.KoniecY = y2;
    // The vector runs from the click point to the second end, not from the first end of the
    // segment just stored.
    o.stan.WektorVx = static_cast<float>(x2 - obiekty.KlikX);
    o.stan.WektorVy = static_cast<float>(y2 - obiekty.KlikY);
}

// The current vector as the second side of a figure being completed.
void Geometria::DrugiBokFigury()
{
    OknoGeometrii& o = *okno_;
    Obiekty& f = obiekty;
    if (Plotno* p = o.pic1) {
        p->Linia(f.KlikX, f.KlikY, f.KoniecX, f.KoniecY, static_cast<long>(KolorRysowania));
        // The end is marked with a dot 2 wide, after which the pen goes back to the width used for
        // lines.
        p->UstawGruboscPiora(2);
        p->PunktRysuj(f.KoniecX, f.KoniecY, static_cast<long>(KolorRysowania));
        p->UstawGruboscPiora(static_cast<int>(GruboscPiora));
    }
    // Sides are numbered from 1, so the second one is BokiFigury[2]; its coordinates are copied to
    // DrugiBok[1] to [4] as well. The count is set before PiszLiczbeBokow shows it.
    f.LiczbaBokow = 2;
    Odcinek& b = f.BokiFigury[2];
    b.x1 = f.DrugiBok[1] = static_cast<float>(f.KlikX);
    b.y1 = f.DrugiBok[2] = static_cast<float>(f.KlikY);
    b.x2 = f.DrugiBok[3] = static_cast<float>(f.KoniecX);
    b.y2 = f.DrugiBok[4] = static_cast<float>(f.KoniecY);
    PiszLiczbeBokow();
}

// The current direction drawn at the current point as the next side; with
// a line of the keypad drawn, the vector texts become its direction.
void Geometria::WektorRowny()
{
    OknoGeometrii& o = *okno_;
    Obiekty& f = obiekty;
    // These are references into the window's state, so a change of sign below is seen by whatever
    // reads the vector next, not just by this drawing.
    float& vx = o.stan.WektorVx;
    float& vy = o.stan.WektorVy;
    const bool ogolna = TrybProstej == 2;
    if (ogolna) vx = -vx, vy = -vy;
    const double x2 = f.KlikX + vx, y2 = f.KlikY + vy;
    Strzalka(f.KlikX, f.KlikY, x2, y2);
    // The vector joins the series only outside the RzutUkosny lesson and with the transformations
    // panel closed; otherwise it is just drawn.
    if (NrLekcji != demo::RzutUkosny && !Widoczny(o.boczny.Panel_przek))
        WektorDoSeriiNaPlotnie(f.KlikX, f.KlikY, x2, y2);
    if (NrLekcji != demo::RzutUkosny && o.pic1)
        o.pic1->window()->setWindowTitle(NaUnicode(OpisWektora(f.KlikX, f.KlikY, x2, y2, 2, 1, 2)));
    if (o.stan.RodzajWykresu == wykres::Liniowa && f.TrybRownoleglosci == kWektory && JestWykres) {
        if (TrybProstej == 1) {
            // The direction of a line with slope a is (1, a). With the coefficient text 3 the
            // texts are 1 and 3; Check[1] swaps them to 3 and 1.
            TekstyWektora t{"1", TekstyWspolczynnikow[1][0]};
            if (Zaznaczony(o.kolumnaPrawa.Check[1])) std::swap(t.x, t.y);
            // The boxes show the texts only while they stand for a vector, but TekstyXY gets them
            // either way, so PoczatekKierunku can read them back later.
            if (Zaznaczony(o.narzedzia.check_wektor)) {
                UstawNapis(o.pasek.t_row[0], t.x);
                UstawNapis(o.pasek.t_row[1], t.y);
            }
            TekstyXY[1][0] = t.x;
            TekstyXY[1][1] = t.y;
        } else if (ogolna) {
            TekstyXY[1][0] = TekstyWspOgolnych[1][0];
            TekstyXY[1][1] = TekstyWspOgolnych[1][1];
            // The graph kind is changed only while WzorProstejRownPros runs. Both assignments must
            // stay around the call: KierunekZPol and the release handlers test for Liniowa, and an
            // exit in between would leave them the wrong kind.
            o.stan.RodzajWykresu = wykres::Homograficzna;
            WzorProstejRownPros();
            o.stan.RodzajWykresu = wykres::Liniowa;
            // Turns back the sign changed at the start, so the stored direction is again the one
            // the caller had.
            vx = -vx, vy = -vy;
        }
    }
    f.ZmianaObiektow = 0;
    Fokus();
}

// Shift draws the bisector, Ctrl the second side of a figure, and no key a parallel line or vector
// according to the button family. Other key combinations draw nothing but still go through the
// transformation step and the pen reset.
void Geometria::rownolegle_MouseUp(int Button, int Shift, double, double)
{
    if (!okno_) return;
    OknoGeometrii& o = *okno_;
    Obiekty& f = obiekty;
    Plotno* p = o.pic1;
    PoczatekKierunku();
    KolorRysowania = Zaznaczony(o.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorWykresu2;
    if (p) {
        p->UstawKolorPiora(static_cast<long>(KolorRysowania));
        p->UstawGruboscPiora(static_cast<int>(GruboscPiora));
        p->UstawStylLinii(Zaznaczony(o.kolumnaPrawa.styl) ? StylLinii::Kropkowana : StylLinii::Ciagla);
    }
    f.KrokWektoraEsc = 0;
    const double vx = o.stan.WektorVx, vy = o.stan.WektorVy;
    // The slope for the line branch: (2, 3) gives 1.5. A vertical direction gets the large value
    // 1000000 in place of a division by zero. The test of vy comes first, so a zero vector counts
    // as horizontal.
    const double m = vy == 0 ? 0 : vx == 0 ? 1000000 : vy / vx;
    if (Shift == kShift) {
        Dwusieczna();
    } else if (Shift == 0 || Shift == kCtrl) {
        PioroKierunku();
        if (f.TrybRownoleglosci == kWektory || Shift == kCtrl) {
            // The boxes are read before the end point is worked out, and the sums below use the
            // window's vector rather than the copies vx and vy taken earlier, so a direction just
            // read takes effect.
            if (KierunekZPol()) CzytajPunktWektora();
            f.KoniecX = f.KlikX + o.stan.WektorVx;
            f.KoniecY = f.KlikY + o.stan.WektorVy;
            if (Shift == kCtrl)
                DrugiBokFigury();
            else
                WektorRowny();
        } else {
            double x1 = o.plaszczyzna.lg.x, x2 = o.plaszczyzna.pd.x, y1 = 0, y2 = 0;
            // The line passes through (KoniecX, KoniecY) and is cut to the visible rectangle.
            ObetnijProsta(m, x1, x2, y1, y2, o.plaszczyzna.pd.y, o.plaszczyzna.lg.y, f.KoniecX, f.KoniecY);
            // The count before storing is the index of the new line. If ProstaDoProste stored
            // nothing, the count has not grown and RysujProstaPrzezPunkt is skipped.
            const int n = f.LiczbaProstych;
            ProstaDoProste(x1, y1, x2, y2, m);
            LewyKoniecX_ = x1;
            LewyKoniecY_ = y1;
            if (o.stan.RodzajWykresu == wykres::Liniowa && f.LiczbaProstych > n) o.uslugi.RysujProstaPrzezPunkt(n);
        }
        // Set before the panel step below, which reads it as the line's point when
        // SrodekZKlikniecia is on.
        f.PoczatekX = static_cast<float>(f.KlikX);
        f.PoczatekY = static_cast<float>(f.KlikY);
    }
    if (p) {
        p->UstawStylLinii(StylLinii::Ciagla);
        p->UstawGruboscPiora(static_cast<int>(GruboscPiora));
    }
    if (Widoczny(o.boczny.Panel_przek) && Button == kPrzyciskLewy) {
        const double px = f.SrodekZKlikniecia ? f.PoczatekX : LewyKoniecX_;
        const double py = f.SrodekZKlikniecia ? f.PoczatekY : LewyKoniecY_;
        const double wx = o.stan.WektorVx, wy = o.stan.WektorVy;
        // Coefficients of the line through (px, py) along (wx, wy): the normal is (-wy, wx), and
        // the third term reduces to wx * py - wy * px. Point (1, 2) and vector (3, 4) give -4, 3
        // and 2, and indeed -4 * 1 + 3 * 2 = 2.
        KierunekDoPrzeksztalcenia(-wy, wx, (px + wx) * py - (py + wy) * px);
    }
    KoniecKierunku();
}

void Geometria::prostopadle_MouseUp(int Button, int Shift, double, double)
{
    if (!okno_) return;
    OknoGeometrii& o = *okno_;
    Obiekty& f = obiekty;
    Plotno* p = o.pic1;
    PoczatekKierunku();
    f.LiczbaPunktowTrojkata = 0;
    if (p) p->UstawGruboscPiora(static_cast<int>(GruboscPiora));
    double px = 0, py = 0;
    // The base point is the click's start or the two typed parameters of transformation 2. Without
    // a transformation being edited PunktBazowy keeps its earlier value, and the line branch below
    // still draws through it.
    if (Widoczny(o.boczny.Panel_przek) && f.WybranePrzek >= 0) {
        if (f.SrodekZKlikniecia) {
            f.PunktBazowyX = f.PoczatekX;
            f.PunktBazowyY = f.PoczatekY;
        } else {
            f.PunktBazowyX = static_cast<float>(ZaokraglijParzyscie(LiczbaWpisana(ParametryPrzek[2][1]), 6));
            f.PunktBazowyY = static_cast<float>(ZaokraglijParzyscie(LiczbaWpisana(ParametryPrzek[2][2]), 6));
        }
        px = f.PunktBazowyX;
        py = f.PunktBazowyY;
    }
    PioroKierunku();
    float& vx = o.stan.WektorVx;
    float& vy = o.stan.WektorVy;
    if (Shift == 0 && f.TrybRownoleglosci == kWektory) {
        if (KierunekZPol()) CzytajPunktWektora();
        // A quarter turn counterclockwise takes (vx, vy) to (-vy, vx), for example (3, 1) to (-1,
        // 3).
        const double x2 = f.KlikX - vy, y2 = f.KlikY + vx;
        Strzalka(f.KlikX, f.KlikY, x2, y2);
        if (!Widoczny(o.boczny.Panel_przek) && !PrzybornikWlaczony()) WektorDoSeriiNaPlotnie(f.KlikX, f.KlikY, x2, y2);
        f.KoniecX = x2;
        f.KoniecY = y2;
        if (p) p->window()->setWindowTitle(NaUnicode(OpisWektora(f.KlikX, f.KlikY, x2, y2, 1, 2, 2)));
        WzorProstejRownPros();
        // Unless a keypad line gives the direction, the turned vector becomes the current one, so
        // another press turns it further: (3, 1), (-1, 3), (-3, -1), as long as the boxes do not
        // supply it again. The new vx is worked out first because vy is overwritten.
        if (!JestWykres || o.stan.RodzajWykresu != wykres::Liniowa) {
            const float obrocony = -vy;
            vy = vx;
            vx = obrocony;
        }
    } else if (Shift == 0) {
        const double bx = f.PunktBazowyX, by = f.PunktBazowyY;
        const PunktCy& lg = o.plaszczyzna.lg;
        const PunktCy& pd = o.plaszczyzna.pd;
        // Split off because the slope below divides by vy.
        if (vy == 0) {
            // The stroke's own direction decides; without one, the direction's.
            const bool poziomy = f.KlikY == f.KoniecY, pionowy = f.KlikX == f.KoniecX;
            if (poziomy || (!pionowy && vx != 0))
                ProstaDoProste(bx, lg.y, bx, pd.y, kPionowa);
            else if (pionowy)
                ProstaDoProste(lg.x, by, pd.x, by, 0);
        } else {
            // The slopes of perpendicular lines multiply to -1: direction (3, 4) has slope 4/3,
            // and the line gets -0.75.
            const double m = -vx / vy;
            double x1 = lg.x, x2 = pd.x, y1 = 0, y2 = 0;
            ObetnijProsta(m, x1, x2, y1, y2, pd.y, lg.y, bx, by);
            ProstaDoProste(x1, y1, x2, y2, m);
        }
    }
    if (p) p->UstawGruboscPiora(static_cast<int>(GruboscPiora));
    if (f.TrybRownoleglosci == kWektory) {
        f.ZmianaObiektow = 0;
        Fokus();
    }
    if (Widoczny(o.boczny.Panel_przek) && Button == kPrzyciskLewy)
        KierunekDoPrzeksztalcenia(vx, vy, (px + vy) * py - (py - vx) * px);
    KoniecKierunku();
}

}  // namespace narvoA
