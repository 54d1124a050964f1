// The function keys of the main window: regular polygons in or around the
// last circle, the circles through and inside a triangle, the circle inside
// a regular polygon, the Pythagoras figure, pen widths and point sizes, the
// grid style and the calculator and definitions panels.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

#include "common/narvoA.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/zmienne.h"
#include "engine/znaki.h"
#include "geometry/geometria.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/nazwy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/siatka.h"

namespace narvoA {

using namespace kontrolki;

namespace {

constexpr double kPi = std::numbers::pi;
// Both codes are negative and share the nr argument with the ordinary keys, so they cannot collide
// with 1 to 12 or with the internal value 60.
constexpr int kKlawiszShift = -95;  // the Shift key itself
constexpr int kKlawiszZ = -21;

}  // namespace

// Text for the calculator lines goes through a callback. While none is installed the call does
// nothing, so the drawing methods need no check of their own.
void Geometria::PiszLinie(int i, const std::string& tekst)
{
    if (UstawLinieKalkulatora) UstawLinieKalkulatora(i, tekst);
}

// True while the segment or the circle tool is active. The key methods then still draw, but leave
// out their formula text.
bool Geometria::NarzedzieFigury() const
{
    return obiekty.NarzedzieOdcinek || obiekty.NarzedzieOkrag;
}

// Dispatches one key press. Three combinations return early; for the rest, colour and pen are set
// first, then nr and Shift may be rewritten, then one branch runs. ZakonczKlawisz closes the call
// and receives the rewritten values, so a Shift key turned into a plain one also counts as plain
// there.
void Geometria::KlawiszFunkcyjny(int nr, int Shift)
{
    if (!okno_ || !okno_->pic1) return;
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    Pokaz(o.pasek.Text5, false);
    if (nr == 11 && Shift == 0) {
        Zaznacz(o.kolumnaPrawa.Check[4], true);
        SiatkaLiniami = !SiatkaLiniami;
        o.plaszczyzna.NowyUklad();
        if (Widoczny(o.boczny.Panel_przek)) {
            RysujFigurePrzek();
        } else {
            o.uslugi.RysujWykresy();
            PrzerysujWszystko();
        }
        return;
    }
    if (nr == kKlawiszShift && Shift == (kShift | kCtrl)) {
        o.uslugi.PrzelaczPanelInfo();
        return;
    }
    if (nr == kKlawiszZ && Shift == kAlt) {
        PanelKalkulatoraAltZ();
        return;
    }

    // Taken before the radius may be enlarged below. KlawiszFigury writes this value back, so
    // repeated presses start from the same circle instead of growing it each time.
    const float promien = obiekty.PromienWielokata;
    o.okno.setWindowTitle(QStringLiteral("Narvo 4.0"));
    KolorRysowania = Zaznaczony(o.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorWykresu2;
    p.UstawKolorPiora(static_cast<long>(KolorRysowania));
    PioroKreski();
    const bool wykres = o.plaszczyzna.WykresStatystyczny();
    // On a statistical plot key 9 asks for a 60-sided polygon. WielokatForemnyKlawisza draws its
    // sides without storing them, and ZakonczKlawisz ignores it because 60 is above 11.
    if (nr == 9 && (Shift == 0 || Shift == kShift) && wykres && obiekty.OkragWielokata == -1) nr = 60;
    // sin(pi/2 - pi/n) equals cos(pi/n), so the division turns an inscribed radius into the radius
    // through the vertices: 2 becomes 4 for a triangle and about 2.83 for a square. Clearing Shift
    // then sends the key down the ordinary polygon branch. A radius of 0 stays 0 and leads to the
    // default size.
    if (((nr >= 3 && nr <= 10) || nr == 60) && Shift == kShift && obiekty.OkragWielokata == -1) {
        // The circle becomes the inscribed circle of the polygon.
        obiekty.PromienWielokata = static_cast<float>(obiekty.PromienWielokata / std::sin(kPi / 2 - kPi / nr));
        Shift = 0;
    }
    // Holds for a three-sided figure not made by a polygon key, since WielokatForemnyKlawisza sets
    // WielokatForemny to -1. With such a triangle, Shift keys reach KlawiszFigury, and this test
    // comes before the one for OkragWielokataForemnego.
    const bool trojkat = obiekty.LiczbaBokow == 3 && obiekty.WielokatForemny == 0;
    if (nr == 12 && Shift == 0) {
        o.uslugi.ZamienPoleWzoru();
    } else if (Shift == 0 || (Shift == kShift && trojkat)) {
        KlawiszFigury(nr, Shift, promien);
    } else if (Shift == kCtrl && nr >= 1 && nr <= 8) {
        o.stan.GruboscLinii = nr == 1 ? 2 : static_cast<float>(nr);
        if (QRadioButton* r = nr == 1 ? o.kolumnaPrawa.check_cienka : o.kolumnaPrawa.check_gruba) r->click();
        if (nr > 1) Zaznacz(o.kolumnaPrawa.styl, false);
        // Assigned after the radio button's click, so nr stands whatever the click's handlers
        // wrote here. The drawing methods restore the pen from this field.
        gest.SzerokoscLinii = static_cast<float>(nr);
        o.plaszczyzna.odswiez();
        Fokus();
    } else if (Shift == kCtrl && nr == 9) {
        int& r = o.stan.RozmiarKropki;
        // Switches between the normal size and twice that less 2, for example 5 and 8. A size that
        // is neither of the two returns to normal.
        r = r == o.stan.RozmiarKropkiNorm ? 2 * o.stan.RozmiarKropkiNorm - 2 : o.stan.RozmiarKropkiNorm;
    } else if (nr == 11 && (Shift == kCtrl || Shift == kAlt || Shift == (kCtrl | kAlt))) {
        KlawiszPitagorasa(Shift);
    } else if (Shift == kShift && nr >= 3 && nr <= 11) {
        OkragWielokataForemnego(nr);
    }
    ZakonczKlawisz(nr, Shift);
}

// Toggles the panel and moves the focus with it. The view change for a statistical plot without
// automatic redraw happens on closing as well as on opening.
void Geometria::PanelKalkulatoraAltZ()
{
    OknoGeometrii& o = *okno_;
    const bool pokaz = !Widoczny(o.kalk.Frame2);
    Pokaz(o.kalk.Frame2, pokaz);
    if (!o.plaszczyzna.AutoredrawWlaczony() && o.plaszczyzna.WykresStatystyczny()) {
        o.plaszczyzna.lg.x = -4;
        o.plaszczyzna.pd.x = 4;
        o.plaszczyzna.PrzesunUklad(2, -3.4, 0);
    }
    if (pokaz)
        kontrolki::Fokus(o.kalk.info_tekst2[0]);
    else
        Fokus();
}

// Picks centre and radius, then hands over to the triangle circle for key 2 or to the polygon for
// higher numbers. Key 1 only resets the side search and the centre or radius. The promien argument
// is the radius from before any enlargement.
void Geometria::KlawiszFigury(int nr, int Shift, float promien)
{
    OknoGeometrii& o = *okno_;
    // Starting values for the search for the top and left sides in WielokatForemnyKlawisza. They
    // must be reset for each figure, or a side of the previous polygon could win; they suit
    // vertices with y of at least -1000 and x below 1000.
    obiekty.GornyBokY1 = -1000;
    obiekty.LewyBokX1 = 1000;
    double r = obiekty.PromienWielokata;
    Pkt c{obiekty.OkragX, obiekty.OkragY};
    if (r != 0) {
        // The perimeter is n sides of 2r sin(pi/n): for n = 4 and r = 2 that is 16 * 0.70711,
        // about 11.3137. Numbers up to 2 give 0, which also keeps nr = 0 out of the division.
        const double obwod = ZaokraglijParzyscie(nr > 2 ? 2 * nr * r * std::sin(kPi / nr) : 0, 5);
        const bool wykres = o.plaszczyzna.WykresStatystyczny();
        // The demonstration table's own polygons leave its data as loaded.
        if (!DemoTabeli && nr > 2 && wykres) {
            TablicaObwodow(nr, obwod, Shift == 0 ? promien : r);
            Wcisnij(o.boczny.statyk_demo, true);
            o.uslugi.cmdrysujf_Click();
        }
        // Puts back the radius of the circle itself. The polygon still gets the enlarged one,
        // because r and c are local copies made before the table redraw.
        obiekty.PromienWielokata = promien;
    } else {
        // Without a circle the figure gets a default size around the start point. With
        // MnoznikZakresu = 1 the radius is about 2.83, which gives a square with sides of 4.
        // PromienWielokata is not set here, unlike in OkragWielokataForemnego.
        r = 2 * std::sqrt(2.0) * MnoznikZakresu;
        if (nr == 11) obiekty.PoczatekX = obiekty.PoczatekY = 0;
        c = {obiekty.PoczatekX, obiekty.PoczatekY};
        if (nr == 4 || nr == 11) o.stan.OdstepKreskowania = 0.5;
        obiekty.OkragX = static_cast<float>(c.x);
        obiekty.OkragY = static_cast<float>(c.y);
    }
    if (nr == 2)
        OkragTrojkata(Shift);
    else if (nr > 2)
        WielokatForemnyKlawisza(nr, c, r);
}

// Draws the polygon, stores its sides as segments and leaves centre, radius and last vertex in the
// shared state. Key 2 can later use these: the sides if there are three, otherwise the circle
// texts.
void Geometria::WielokatForemnyKlawisza(int n, Pkt c, double r)
{
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    obiekty.WielokatForemny = -1;
    if (obiekty.OkragWielokata == 0) obiekty.OkragWielokata = 2;
    // Side k runs from w[k-1] to w[k], so the list must hold n + 1 points, the last one closing
    // the figure.
    const std::vector<Pkt> w = WierzcholkiForemnego(n, c, r);
    const long kolor = static_cast<long>(KolorRysowania);
    for (int k = 1; k <= n; ++k) {
        const Pkt a = w[static_cast<std::size_t>(k - 1)], b = w[static_cast<std::size_t>(k)];
        p.Linia(a.x, a.y, b.x, b.y, kolor);
        // These sides are drawn but not recorded, so the side table is never written past
        // kMaksBokow. They also take no part in the search for the top and left sides.
        if (n == 60 || k > kMaksBokow) continue;
        UstawBok(k, a, b);
        NowyOdcinek(a.x, a.y, b.x, b.y);
        // A side is judged by its starting vertex only. On equal heights the later side wins
        // because of >=, while the left side below keeps the first one found because of the strict
        // <.
        if (a.y >= obiekty.GornyBokY1) {
            obiekty.GornyBokX1 = static_cast<float>(a.x);
            obiekty.GornyBokY1 = static_cast<float>(a.y);
            obiekty.GornyBokX2 = static_cast<float>(b.x);
            obiekty.GornyBokY2 = static_cast<float>(b.y);
        }
        if (a.x < obiekty.LewyBokX1) {
            obiekty.LewyBokX1 = static_cast<float>(a.x);
            obiekty.LewyBokY1 = static_cast<float>(a.y);
            obiekty.LewyBokX2 = static_cast<float>(b.x);
            obiekty.LewyBokY2 = static_cast<float>(b.y);
        }
    }
    obiekty.JestObraz = false;
    o.plaszczyzna.odswiez();
    if (!NarzedzieFigury() && Widoczny(o.kalk.Frame2)) WzoryWielokata(n, std::hypot(w[1].x - w[0].x, w[1].y - w[0].y));
    DanieOkregu(4, r);
    // Row 11 holds a circle as text: centre in columns 0 and 1, radius in column 4. OkragTrojkata
    // reads these back when it draws, so they must be set together.
    TekstyWspolczynnikow[11][0] = Zaokraglony(c.x, 7);
    TekstyWspolczynnikow[11][1] = Zaokraglony(c.y, 6);
    TekstyWspolczynnikow[11][4] = Zaokraglony(r, 6);
    obiekty.LiczbaBokow = n;
    PiszLiczbeBokow();
    obiekty.FiguraZamknieta = 0;
    obiekty.OkragX = obiekty.PoczatekX = obiekty.PunktBazowyX = static_cast<float>(c.x);
    obiekty.OkragY = obiekty.PoczatekY = obiekty.PunktBazowyY = static_cast<float>(c.y);
    obiekty.KlikX = c.x;
    obiekty.KlikY = c.y;
    const Pkt v = w.back();
    obiekty.KoniecX = v.x;
    obiekty.KoniecY = v.y;
    o.stan.WektorVx = static_cast<float>(v.x - c.x);
    o.stan.WektorVy = static_cast<float>(v.y - c.y);
    TekstyXY[0][0] = Zaokraglony(c.x, 2);
    TekstyXY[0][1] = Zaokraglony(c.y, 2);
    TekstyXY[1][0] = Zaokraglony(o.stan.WektorVx, 2);
    TekstyXY[1][1] = Zaokraglony(o.stan.WektorVy, 2);
    if (Widoczny(o.pasek.t_row[0])) {
        // The label decides what the fields show: if it starts with V, the vector from the centre
        // to the last vertex, otherwise the centre. An empty label counts as the centre.
        const bool wektor = Napis(o.pasek.t0_row[0]).rfind('V', 0) == 0;
        UstawNapis(o.pasek.t_row[0], TekstyXY[wektor ? 1 : 0][0]);
        UstawNapis(o.pasek.t_row[1], TekstyXY[wektor ? 1 : 0][1]);
    }
}

void Geometria::WzoryWielokata(int n, double bok)
{
    PanelKalkulatora& k = okno_->kalk;
    for (int i = 4; i <= 9; ++i)
        PiszLinie(i, "");
    PiszLinie(0, "a= " + Zaokraglony(bok, 2));
    const std::string stopnie = okno_->stan.SkalaUkladuY != 1 ? NapisStopnieKrotki : NapisStopnie;
    const bool wStopniach = k.katyw && k.katyw->Napis() == stopnie;
    const bool gotyk = CzcionkaWzorow == "Gothic";
    const std::string pi = gotyk ? std::string(1, static_cast<char>(135)) : "pi";
    const std::string pole = PoJezyku("pole", "area");
    if (n == 3) {
        PiszLinie(7, "h= sqr(a^2 -(0,5a)^2)");
        PiszLinie(8, wStopniach ? "h= a sin(60)" : "h= a sin(" + pi + "/3)");
        PiszLinie(9, pole + "= 0,5ah");
    } else if (n == 4) {
        PiszLinie(9, pole + "= a^2");
    } else if (n == 5) {
        // The radius comes from half the angle between neighbouring sides, (180 - 72)/2 = 54
        // degrees. For a = 2 this gives r of about 1.70, h of about 1.38 and an area of about
        // 6.88.
        PiszLinie(7, wStopniach ? "r=0,5a/cos((180-360/5)/2)" : "r=0,5a/cos((" + pi + "-2" + pi + "/5)/2)");
        PiszLinie(8, "h=sqr(r^2-(0,5a)^2)");
        PiszLinie(9, "P=5*0,5ah");
    }
}

// Writes one column of the table, side count in row 0 and perimeter in row 1, then moves the
// current cell one column on so that the next polygon lands beside it. KlawiszFigury redraws the
// plot from the table afterwards.
void Geometria::TablicaObwodow(int n, double obwod, double promien)
{
    OknoGeometrii& o = *okno_;
    Siatka* g = o.tabeleStatystyki.Grid1;
    if (!g || g->Cols() < 2) return;
    int k = g->currentColumn();
    // Column 0 holds the labels. With six columns the keys fill 1 to 4; the cell then stands on 5,
    // and the next press starts again at 1.
    if (k <= 0 || k >= g->Cols() - 1) k = 1;
    g->setCurrentCell(1, k);
    g->UstawTextMatrix(1, k, FormatOgolny(obwod));
    // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
    // the d would become part of the character code.
    g->UstawTextMatrix(1, 0,
                       PoJezyku("obw\xF3"
                                "d",
                                "circuit"));
    g->UstawTextMatrix(0, 0, PoJezyku("liczba bok\xF3w", "number sides"));
    g->UstawTextMatrix(0, k, std::to_string(n));
    g->setCurrentCell(1, k + 1);
    Plotno& p = *o.pic1;
    p.UstawCzcionke(CzcionkaLiter);
    p.UstawBiezace(o.plaszczyzna.lg.x.Wartosc() + 0.7, o.plaszczyzna.pd.y.Wartosc() + 0.3);
    p.Pisz(PoJezyku("promie\xF1 okr\xEAgu=", "circle radius=") + Zaokraglony(promien, 3));
}

// Computes the circle through the corners, or with Shift the one inside, and passes it on through
// the texts of row 11. For corners (0,0), (4,0) and (0,3) these are centre (2,1.5) with radius
// 2.5, and centre (1,1) with radius 1.
void Geometria::OkragTrojkata(int Shift)
{
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    if (!Wcisniety(o.kolumnaPrawa.pan)) Wlacz(o.kolumnaPrawa.stycz_ny, true);
    const bool trojkat = obiekty.LiczbaBokow == 3 || obiekty.FiguraDomknieta == -1;
    const Odcinek &s1 = obiekty.BokiFigury[1], &s2 = obiekty.BokiFigury[2];
    // Sides are counted from 1, and side 2 must begin where side 1 ends. Its far end is then the
    // third corner, and side 3 is not needed.
    const Pkt p1{s1.x1, s1.y1}, p2{s1.x2, s1.y2}, p3{s2.x2, s2.y2};
    std::optional<Kolo> k;
    if (Shift == 0 && trojkat && !Zaznaczony(o.narzedzia.check_wektor) && !NarzedzieFigury() &&
        !Wcisniety(o.pasek.row_klawisz[0]))
        k = OkragOpisany(p1, p2, p3);
    else if (Shift == kShift && trojkat)
        k = OkragWpisany(p1, p2, p3);
    if (k) {
        obiekty.RuchMyszy = 0;
        TekstyWspolczynnikow[11][0] = Zaokraglony(k->S.x, 5);
        TekstyWspolczynnikow[11][1] = Zaokraglony(k->S.y, 6);
        TekstyWspolczynnikow[11][4] = Zaokraglony(k->r, 6);
        obiekty.OdcinekX2 = k->S.x;
        obiekty.OdcinekY2 = k->S.y;
        TekstyXY[0][0] = Zaokraglony(k->S.x, 2);
        TekstyXY[0][1] = Zaokraglony(k->S.y, 2);
        if (Widoczny(o.pasek.t0_row[0]) && Widoczny(o.pasek.row_param ? o.pasek.row_param->Podniesiony() : nullptr) &&
            !Zaznaczony(o.narzedzia.check_wektor)) {
            UstawNapis(o.pasek.t_row[0], TekstyXY[0][0]);
            UstawNapis(o.pasek.t_row[1], TekstyXY[0][1]);
        } else {
            DanieOkregu(0, k->S.x);
            DanieOkregu(1, k->S.y);
            DanieOkregu(4, k->r);
        }
    }
    // Without a triangle the key draws the circle the texts hold: a lesson
    // sets them to the circle its figure is compared with.
    for (int i = 0; i < 10; ++i)
        PiszLinie(i, "");
    // Text that cannot be read as a number counts as 0. Even a circle just computed is drawn from
    // its rounded text, so the picture agrees with what the texts say.
    const auto wspolczynnik = [](const std::string& t) { return ZaokraglijParzyscie(LiczbaZapisu(t).value_or(0), 5); };
    const double a = wspolczynnik(TekstyWspolczynnikow[11][0]), b = wspolczynnik(TekstyWspolczynnikow[11][1]),
                 c = wspolczynnik(TekstyWspolczynnikow[11][4]);
    o.uslugi.RysujOkragRodziny(a, b, c);
    if (!NarzedzieFigury()) {
        // Read after the drawing call, so that the number in the formulas takes in a circle which
        // that call adds.
        const std::string n = std::to_string(obiekty.LiczbaOkregow);
        const std::string pi = CzcionkaWzorow == "Gothic" ? std::string(1, static_cast<char>(135)) : "pi";
        PiszLinie(0, "r" + n + " = " + Zaokraglony(c, 2));
        PiszLinie(8, PoJezyku("obw\xF3"
                              "d=2",
                              "circuit=2") +
                         pi + " r" + n);
        PiszLinie(9, PoJezyku("pole=", "area=") + pi + " r" + n + "^2");
    }
    if (LiczbaWzorowPrzeciec == 2) {
        ParametryPrzek[2][1] = Zaokraglony(obiekty.OkragX, 4);
        ParametryPrzek[2][2] = Zaokraglony(obiekty.OkragY, 4);
    }
    // With this panel open neither the centre point nor the circle marks are drawn. The pen needs
    // no restoring here, since its width is changed only further down.
    if (Widoczny(o.boczny.Panel_przek)) return;
    if (!NarzedzieFigury() && !obiekty.NarzedziePunkt) {
        p.UstawGruboscPiora(2);
        p.PunktRysuj(obiekty.OkragX, obiekty.OkragY, static_cast<long>(KolorRysowania));
    } else if (obiekty.NarzedzieOkrag) {
        ZaznaczOkregi();
    }
    p.UstawGruboscPiora(static_cast<int>(std::lround(gest.SzerokoscLinii)));
}

// Draws and records the circle inside the current polygon without drawing the polygon.
// PromienWielokata is taken as the radius through the vertices, the opposite of the Shift case in
// KlawiszFunkcyjny that enlarges it.
void Geometria::OkragWielokataForemnego(int n)
{
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    if (obiekty.OkragWielokata == 0) obiekty.OkragWielokata = 2;
    const bool kropki = Zaznaczony(o.kolumnaPrawa.styl);
    StylWypelnienia wypelnienie = StylWypelnienia::Przezroczyste;
    if (Wcisniety(o.pasek.wypel[0]))
        wypelnienie = kropki ? StylWypelnienia::UkosneWGore : StylWypelnienia::Poziome;
    else if (Wcisniety(o.pasek.wypel[1]))
        wypelnienie = kropki ? StylWypelnienia::UkosneWDol : StylWypelnienia::Pionowe;
    double r = obiekty.PromienWielokata;
    Pkt c{obiekty.OkragX, obiekty.OkragY};
    if (r == 0) {
        r = 2 * std::sqrt(2.0) * MnoznikZakresu;
        c = {obiekty.PoczatekX, obiekty.PoczatekY};
        // Stored so that later keys work with the size used here instead of finding 0 again.
        obiekty.PromienWielokata = static_cast<float>(r);
    }
    // The distance from the centre to a side: for n = 6 and r = 2 it is about 1.73.
    const double rho = r * std::cos(kPi / n);
    const long kolor = static_cast<long>(KolorRysowania);
    p.UstawStylWypelnienia(wypelnienie);
    if (wypelnienie != StylWypelnienia::Przezroczyste) {
        p.UstawKolorWypelnienia(kolor);
        p.UstawGruboscPiora(1);
    }
    p.Okrag(c.x, c.y, rho, kolor);
    // Set back to transparent at once, otherwise the next closed shape on this canvas would be
    // filled too.
    p.UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
    obiekty.OkragX = static_cast<float>(c.x);
    obiekty.OkragY = static_cast<float>(c.y);
    // Read before the new record is requested, so i + 1 is this circle's number: the first is
    // named O1. If no record is given, the circle stays on the canvas but is not listed.
    const int i = obiekty.LiczbaOkregow;
    if (Okrag* k = obiekty.NowyOkrag()) {
        *k = Okrag{static_cast<float>(c.x),
                   static_cast<float>(c.y),
                   static_cast<float>(rho),
                   1,
                   static_cast<int>(wypelnienie),
                   static_cast<int>(p.Styl()),
                   KolorRysowania,
                   "O" + std::to_string(i + 1)};
        // Each entry is the letter r and one character whose code is the number itself, not its
        // digit. The list must be read by character code.
        obiekty.SpisOkregow += std::string("r") + static_cast<char>(i + 1);
        obiekty.JestObraz = false;
    }
    p.UstawGruboscPiora(static_cast<int>(std::lround(gest.SzerokoscLinii)));
    if (Punkt* d = obiekty.NowaKropka()) {
        *d = Punkt{};
        d->x = static_cast<float>(c.x);
        d->y = static_cast<float>(c.y);
        d->kolor = KolorDrugi;
        d->grubosc = o.stan.RozmiarKropki;
    }
    TekstyWspolczynnikow[11][0] = Zaokraglony(c.x, 6);
    TekstyWspolczynnikow[11][1] = Zaokraglony(c.y, 6);
    DanieOkregu(0, c.x);
    DanieOkregu(1, c.y);
    DanieOkregu(4, rho);
}

// Each press moves to the next multiple of the 3-4-5 triangle and redraws the figure on a fresh
// plane. The modifier keys are stored as the variant and passed to RysujPitagoras.
void Geometria::KlawiszPitagorasa(int Shift)
{
    OknoGeometrii& o = *okno_;
    // Runs through 1 to 8 and back to 1. A multiplier of 2 gives sides 6, 8 and 10, with 36 + 64 =
    // 100.
    MnoznikTrojki = MnoznikTrojki % 8 + 1;
    Wcisnij(o.kolumnaPrawa.rib_pole[0], true);
    obiekty.WariantPitagorasa = Shift;
    o.plaszczyzna.NowyUklad();
    RysujPitagoras(Shift);
    if (MnoznikTrojki == 1) Pokaz(o.kalk.Frame2, true);
    if (obiekty.PitagorasNowy != -1 || NarzedzieFigury()) return;
    const int a = 3 * MnoznikTrojki, b = 4 * MnoznikTrojki;
    PiszLinie(0, "a=" + std::to_string(a));
    PiszLinie(1, "b= " + std::to_string(b));
    PiszLinie(2, "c=" + std::to_string(5 * MnoznikTrojki));
    PiszLinie(4, "a^2 = " + std::to_string(a * a));
    PiszLinie(5, "b^2 = " + std::to_string(b * b));
    PiszLinie(6, "a^2+b^2");
    PiszLinie(7, "c^2");
    if (Widoczny(o.kalk.Frame2)) kontrolki::Fokus(o.kalk.info_tekst2[7]);
}

// Runs after every key that passes the early returns. With the intersection panel open, a plain
// polygon key also resets that panel's parameters to suit the new polygon.
void Geometria::ZakonczKlawisz(int nr, int Shift)
{
    OknoGeometrii& o = *okno_;
    if (o.boczny.stop_rad && !o.boczny.stop_rad->isChecked()) o.boczny.stop_rad->click();
    if (Shift != 0 || nr < 3 || nr > 11 || !Widoczny(o.boczny.Panel_przek)) return;
    // The polygon's central angle 2pi/n written as pi/(n/2): six sides give pi/3 and five give
    // pi/2.5.
    const std::string obrot = "pi/" + FormatOgolny(nr / 2.0);
    // The axis x = 0, the centre at the origin, the polygon's own turn.
    static const std::tuple<int, int, const char*> poczatkowe[] = {{1, 1, "1"}, {1, 2, "0"}, {1, 3, "0"},
                                                                   {2, 1, "0"}, {2, 2, "0"}, {3, 2, "0"},
                                                                   {3, 3, "0"}, {4, 2, "0"}, {4, 3, "0"}};
    for (const auto& [t, w, tekst] : poczatkowe)
        ParametryPrzek[t][w] = tekst;
    // The table above leaves this entry out because it depends on the number of sides. Row 3 thus
    // becomes the angle followed by two zeros, which the loop below copies to the input fields
    // when figure 3 is selected.
    ParametryPrzek[3][1] = obrot;
    if (obiekty.WybranePrzek != 3) return;
    for (int i = 1; i <= 3; ++i)
        UstawNapis(o.okno.findChild<QLineEdit*>(NazwaElementu("text_przek", i)), i == 1 ? obrot : "0");
}

}  // namespace narvoA
