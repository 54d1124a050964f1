// The release on the canvas: drags are written into the records, the circle
// and line tools make their objects, a click on a segment makes it current
// or selected, and a stroke becomes a segment or a vector and the next side
// of the figure. Labelled points go back onto what they are attached to.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/zmienne.h"
#include "geometry/geometria.h"
#include "geometry/okregi.h"
#include "geometry/przywiazania.h"
#include "geometry/tolerancja.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/strona_kodowa.h"
#include "platform/siatka.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// Scaled by Tolerancja before it reaches DoKoncaOdcinka on release, so it is not compared with
// coordinates as it stands.
constexpr double kSnapPuszczenia = 0.02;
// Smaller circles are slips of the hand, not objects.
constexpr double kNajkrotszy = 0.05;

// Rounds to two places first and formats afterwards; the coordinate boxes, the table and TekstyXY
// take their numbers through here.
std::string Dwa(double v)
{
    return FormatOgolny(ZaokraglijParzyscie(v, 2));
}

// A null button is ignored. With tylkoGdyWylaczony set, a button that is already checked is left
// alone, because another click would toggle it off. click() is used so that the slots connected to
// the button run as for a real click.
void Kliknij(QAbstractButton* b, bool tylkoGdyWylaczony)
{
    if (b && (!tylkoGdyWylaczony || !b->isChecked())) b->click();
}

}  // namespace

// Corrects the release point first, then lets the tools write their objects, and takes the release
// as a stroke only when no object was changed. Any button reaches the final redraw, but the left
// one alone writes anything before it. Two early returns skip that redraw: a click on a segment
// and a stroke that ended where it began.
void Geometria::pic1_MouseUp(int Button, int Shift, double X, double Y)
{
    if (!okno_ || !okno_->pic1 || BlokadaMyszy) return;
    OknoGeometrii& o = *okno_;
    const bool lewy = Button == kPrzyciskLewy;
    // After the built-in Pythagoras figure, the next release asks for values.
    obiekty.PitagorasNowy = 0;
    if (lewy) {
        if (o.plaszczyzna.AutoredrawWlaczony()) o.pic1->Odswiez();
        // Without UkladR negative coordinates are cut to zero, so a release at (-0.3, 2) counts as
        // (0, 2). pic1_MouseMove makes the same cut, which keeps the preview and the result
        // together.
        if (!o.plaszczyzna.UkladR()) {
            X = std::max(X, 0.0);
            Y = std::max(Y, 0.0);
        }
        DoKoncaOdcinka(obiekty, X, Y, Tolerancja(kSnapPuszczenia));
        // This comes after the snap to segment ends, so with Check[4] on the tools see the result
        // of DoPolowek and not the snapped end.
        if (Zaznaczony(o.kolumnaPrawa.Check[4])) {
            X = DoPolowek(X);
            Y = DoPolowek(Y);
        }
        PioroKreski();
        // The moves leave the canvas in invert mode; what is drawn from here on has to stay, so
        // copy mode is set again.
        o.pic1->UstawTrybRysowania(TrybRysowania::Kopiuj);
        o.plaszczyzna.rysunek.PoPrzerysowaniu = true;

        // Taken before the circles are handled, so that a drag of a segment also gives
        // KoniecOkregow its chance: circles can be held together with segment ends.
        const bool odcinekChwycony = obiekty.OdcinekPrzesuwany >= 0 || obiekty.LiczbaChwyconychOdc > 0;
        if (odcinekChwycony || obiekty.NarzedzieOkrag) KoniecOkregow(X, Y);
        // Counted only now, because KoniecOkregow itself fills these lists. A circle just moved or
        // reshaped thus leads on to KoniecOdcinkow, which writes the segment ends dragged along
        // with it.
        const bool okragChwycony = obiekty.LiczbaPrzesuwanychOkr > 0 || obiekty.LiczbaZmienianychOkr > 0;
        if (okragChwycony || obiekty.NarzedzieOdcinek) {
            // True means a click on a segment, which has already refreshed the plane itself.
            if (KoniecOdcinkow(X, Y)) return;
        } else if (obiekty.NarzedziePunkt) {
            if (obiekty.PunktWybrany >= 0) obiekty.ZmianaObiektow = -1;
        } else if (obiekty.NarzedzieProsta == -1) {
            KoniecProstej(X, Y);
        }
        // The value -1 says that some object was written during this release. Points are then put
        // back in place and no stroke is made of the same movement.
        if (obiekty.ZmianaObiektow == -1) {
            PunktyNaMiejsca();
        } else if (!Kreska(Shift, X, Y)) {
            return;
        }
    }
    PrzerysujPoPuszczeniu(Button, X, Y);
}

// The circles: an aspect, radii or centres written, or a new circle.
bool Geometria::KoniecOkregow(double X, double Y)
{
    OknoGeometrii& o = *okno_;
    const float bx = gest.BiezacyX, by = gest.BiezacyY;
    // The index is checked against the current count before use. The new aspect is the pointer's
    // distance from the centre divided by the radius: a pointer 3 away from the centre of a circle
    // with r = 2 gives 1.5. A zero radius leaves the aspect as it was.
    if (obiekty.OkragAspekt >= 0 && obiekty.OkragAspekt < obiekty.LiczbaOkregow) {
        const int c = obiekty.OkragAspekt;
        Okrag& k = obiekty.Okregi[static_cast<std::size_t>(c)];
        if (k.r != 0) k.aspekt = static_cast<float>(std::hypot(bx - k.sx, by - k.sy) / k.r);
        OstatniOkrag(k);
        // The lists of circles and of held segments count from 1, so slot 1 is the first entry.
        // Entering the circle here also stops the code below from making a new one.
        obiekty.OkregiZmieniane[1] = c;
        obiekty.LiczbaZmienianychOkr = 1;
        RysOdcPrzywiazOkregow(obiekty, c);
        obiekty.ZmianaObiektow = -1;
    } else if (obiekty.LiczbaZmienianychOkr > 0) {
        // The radii were already written into the records during the moves; what remains is to
        // bring along whatever depends on each circle.
        for (int k = 1; k <= obiekty.LiczbaZmienianychOkr; ++k) {
            const int c = obiekty.OkregiZmieniane[static_cast<std::size_t>(k)];
            // The resized circle is the last circle, its centre with it.
            OstatniOkrag(obiekty.Okregi[static_cast<std::size_t>(c)]);
            RysOdcPrzywiazOkregow(obiekty, c);
        }
        if (obiekty.LiczbaZmienianychOkr == 2) PktWspolneOkregow();
        OkragDlaRodziny(false);
        // Read after PktWspolneOkregow, which may have set PoczatekX and PoczatekY to the centre
        // of the second circle.
        obiekty.ZaznaczonyX = obiekty.PoczatekX;
        obiekty.ZaznaczonyY = obiekty.PoczatekY;
        obiekty.ZmianaObiektow = -1;
    }
    if (obiekty.LiczbaPrzesuwanychOkr > 0) {
        // The moves only drew the outlines, so the centres are written here for the first time.
        // All listed circles receive the same centre, the last position kept in gest.
        for (int k = 1; k <= obiekty.LiczbaPrzesuwanychOkr; ++k) {
            const int c = obiekty.OkregiPrzesuwane[static_cast<std::size_t>(k)];
            Okrag& okr = obiekty.Okregi[static_cast<std::size_t>(c)];
            okr.sx = bx;
            okr.sy = by;
            RysOdcPrzywiazOkregow(obiekty, c);
            OstatniOkrag(okr);
            obiekty.OkregiZmieniane[static_cast<std::size_t>(k)] = c;
        }
        // The moved circles were copied slot by slot into the list of changed ones, and the count
        // has to follow or the copies would not be seen.
        obiekty.LiczbaZmienianychOkr = obiekty.LiczbaPrzesuwanychOkr;
        obiekty.ZmianaObiektow = -1;
        return true;
    }
    const bool odcinekChwycony = obiekty.OdcinekPrzesuwany >= 0 || obiekty.LiczbaChwyconychOdc > 0;
    // While a circle is being drawn, gest holds its centre and PoczatekX, PoczatekY follow the
    // pointer, the reverse of a line stroke. A press at (1, 1) dragged to (4, 5) gives r = 5.
    const double r = std::hypot(bx - obiekty.PoczatekX, by - obiekty.PoczatekY);
    // With the drawing mode off the moves draw no rubber circle: no circle.
    const bool nowy = obiekty.LiczbaZmienianychOkr == 0 && !odcinekChwycony &&
                      (static_cast<float>(X) != bx || static_cast<float>(Y) != by) &&
                      Zaznaczony(o.kolumnaPrawa.Check[3]) && r >= Tolerancja(kNajkrotszy);
    if (!nowy) return false;
    // Read before NowyOkrag, so that n + 1 is the number of the new circle: the first one is named
    // O1.
    const int n = obiekty.LiczbaOkregow;
    Okrag* c = obiekty.NowyOkrag();
    if (!c) return false;
    // The two buttons together choose the fill number: neither gives 1, the first alone 2, the
    // second alone 3, and both give 1 again.
    const bool w0 = Wcisniety(o.pasek.wypel[0]), w1 = Wcisniety(o.pasek.wypel[1]);
    *c = Okrag{bx,
               by,
               static_cast<float>(r),
               1,
               w0 && w1 ? 1 : 1 + (w0 ? 1 : 0) + (w1 ? 2 : 0),
               static_cast<int>(o.pic1->Styl()),
               KolorRysowania,
               "O" + std::to_string(n + 1)};
    OstatniOkrag(*c);
    OkragDlaRodziny(true);
    // The number is appended as a single byte with that value, not as digits: the third circle
    // adds the letter r and a byte equal to 3.
    obiekty.SpisOkregow += std::string("r") + static_cast<char>(n + 1);
    obiekty.ZmianaObiektow = -1;
    return true;
}

// The segments: a click makes a segment current or selects it (and ends the
// release: true), a moved body or held ends are written.
bool Geometria::KoniecOdcinkow(double X, double Y)
{
    OknoGeometrii& o = *okno_;
    const int s = obiekty.OdcinekPrzesuwany;
    // The release is narrowed to float because the press point is stored as float; comparing the
    // double directly could make a click look like a drag.
    if (s >= 0 && static_cast<float>(X) == obiekty.PoczatekX && static_cast<float>(Y) == obiekty.PoczatekY) {
        // Must run before slot 1 is overwritten below. The first click on a segment only makes it
        // current; a click on the segment that is already current selects it, and one more click
        // takes the selection off with -1.
        if (obiekty.OdcinkiChwycone[1] == s) obiekty.OdcinekWybrany = obiekty.OdcinekWybrany == s ? -1 : s;
        obiekty.OdcinkiChwycone[1] = s;
        obiekty.LiczbaChwyconychOdc = 1;
        o.plaszczyzna.odswiez();
        return true;
    }
    // The body was moved in the record by PrzesunOdcinek already, so here the segment only becomes
    // current and its letters and attached segments follow.
    if (obiekty.LiczbaChwyconychOdc == 0 && s >= 0) {
        o.pic1->UstawStylLinii(static_cast<StylLinii>(obiekty.Odcinki[static_cast<std::size_t>(s)].styl));
        obiekty.ZmianaObiektow = -1;
        obiekty.OdcinkiChwycone[1] = s;
        obiekty.LiczbaChwyconychOdc = 1;
        UstawLitery();
        RysPrzywiazaneOdc(obiekty, s);
    }
    // The test of s keeps out a body moved just above: that branch has set the count to 1, and
    // without the test the segment would be treated as held by its ends too.
    if (obiekty.LiczbaChwyconychOdc > 0 && s < 0) {
        for (int k = 1; k <= obiekty.LiczbaChwyconychOdc; ++k)
            MouseUpOdc(obiekty.OdcinkiChwycone[static_cast<std::size_t>(k)]);
        obiekty.ZmianaObiektow = -1;
    }
    return false;
}

// The change flag is raised before the test for a click, so a click with the line tool moves the
// base point and makes no line, yet is not handed on to Kreska as a stroke.
void Geometria::KoniecProstej(double X, double Y)
{
    OknoGeometrii& o = *okno_;
    const float px = obiekty.PoczatekX, py = obiekty.PoczatekY;
    obiekty.PunktBazowyX = px;
    obiekty.PunktBazowyY = py;
    obiekty.ZmianaObiektow = -1;
    if (static_cast<float>(X) == px && static_cast<float>(Y) == py) return;
    // The count before the new line is added is also the index of that line, used below to make it
    // the chosen one.
    const int n = obiekty.LiczbaProstych;
    Prosta* l = obiekty.NowaProsta();
    if (!l) return;
    // A vertical line has no slope and gets a very large number in its place. From (1, 1) to (3,
    // 5) the slope is (1 - 5) / (1 - 3) = 2.
    const float a = static_cast<float>(X) == px ? 9999999.0f : static_cast<float>((py - Y) / (px - X));
    const int styl = Zaznaczony(o.kolumnaPrawa.styl) ? 1 : static_cast<int>(o.pic1->Styl());
    *l = Prosta{px, py, static_cast<float>(X), static_cast<float>(Y), a, styl, KolorRysowania};
    o.stan.WektorVx = static_cast<float>(X - px);
    o.stan.WektorVy = static_cast<float>(Y - py);
    obiekty.ProstaWybrana = n;
    obiekty.JestObraz = false;
}

// Goes through all the points, since the caller does not say which object has changed.
void Geometria::PunktyNaMiejsca()
{
    for (int i = 0; i < obiekty.LiczbaPunktow; ++i)
        UstawPKTIfPrzywiaz(obiekty, i);
}

// A stroke: boxes, a segment or a vector, dots, the next side of the figure.
// False when the stroke was a click in place: no side and no redraw.
bool Geometria::Kreska(int Shift, double X, double Y)
{
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    double px = obiekty.PoczatekX, py = obiekty.PoczatekY, rx = X, ry = Y;
    const double bx = gest.BiezacyX, by = gest.BiezacyY;
    // A click in place with two or more sides already drawn drops the figure, so the next stroke
    // starts a new one. Figures with triangle points are left alone here.
    if (obiekty.LiczbaBokow > 1 && obiekty.LiczbaPunktowTrojkata == 0 && px == bx && py == by) {
        obiekty.LiczbaBokow = 0;
        obiekty.FiguraZamknieta = 0;
    }
    TekstyXY[0][0] = Dwa(rx);
    TekstyXY[0][1] = Dwa(ry);
    const bool wektorowo = Zaznaczony(o.narzedzia.check_wektor);
    const bool pola = Widoczny(o.pasek.t_row[0]) && o.pasek.row_param && !o.pasek.row_param->Podniesiony()->isHidden();
    // With vectors on, the boxes hold the components written during the moves, so the end point
    // must not replace them.
    if (pola && !wektorowo) {
        UstawNapis(o.pasek.t_row[0], TekstyXY[0][0]);
        UstawNapis(o.pasek.t_row[1], TekstyXY[0][1]);
    }
    obiekty.KatDwaBoki = 0;

    const bool wMiejscu = JednoMiejsce(rx - px, ry - py, 0, 0);
    const double dlugosc = wMiejscu ? 0 : std::hypot(bx - px, by - py);
    // Decides whether the stroke counts as long: its length rounded to one place must not read 0.
    // A length of 0.3 passes and 0.04 does not, and a short stroke leaves the previous vector and
    // length text standing.
    const bool dluga = FormatOgolny(ZaokraglijParzyscie(dlugosc, 1)) != "0";
    const std::string L3 = FormatOgolny(ZaokraglijParzyscie(dlugosc, 3));
    if (dluga) {
        TekstyWspolczynnikow[11][4] = L3;
        o.stan.WektorVx = static_cast<float>(bx - px);
        o.stan.WektorVy = static_cast<float>(by - py);
    }
    const bool panel = Widoczny(o.boczny.Panel_przek);
    Siatka* g = o.tabeleStatystyki.Grid1;
    if (Widoczny(g)) {
        const int k = std::max(0, g->currentColumn());
        // The table takes the point only into an empty current cell, and not for a click in place,
        // so typed data are not overwritten. x goes to row 0 and y to row 1, then the cursor steps
        // one column right unless it is in the last one.
        if (g->TextMatrix(std::max(0, g->currentRow()), k).empty() && !JednoMiejsce(rx, ry, px, py) && !panel &&
            !o.plaszczyzna.WykresStatystyczny()) {
            g->UstawTextMatrix(0, k, Dwa(rx));
            g->UstawTextMatrix(1, k, Dwa(ry));
            if (k < g->Cols() - 1) g->setCurrentCell(std::max(0, g->currentRow()), k + 1);
        }
    } else if (PrzybornikWlaczony()) {
        UstawNapis(o.narzedzia.DlugoscOdcinka, L3 == "0" ? "" : L3);
    } else {
        const auto jedno = [](double v) { return FormatOgolny(ZaokraglijParzyscie(v, 1)); };
        o.okno.setWindowTitle(o.okno.windowTitle() +
                              NaUnicode(Zmienna + "2=" + jedno(rx) + "   " + ZmiennaY + "2=" + jedno(ry) + "    "));
    }

    const bool rysowanie = Zaznaczony(o.kolumnaPrawa.Check[3]);
    // With the side panel open its own rys_przek box decides, and only while no transformation is
    // chosen; otherwise the ordinary drawing mode does.
    const bool trybRysowania = (panel && obiekty.WybranePrzek == -1 && Zaznaczony(o.boczny.rys_przek)) ||
                               (!panel && rysowanie);
    int odcinek = -1;
    if (dluga && trybRysowania && Zaznaczony(o.narzedzia.check_odcinek)) odcinek = NowyOdcinek(px, py, rx, ry);
    if (!wMiejscu) {
        // Keeps the segments of the last two strokes, the newer in slot 1. A stroke that made no
        // segment enters -1, while a click in place does not shift the pair.
        gest.OdcinkiKresek[0] = gest.OdcinkiKresek[1];
        gest.OdcinkiKresek[1] = odcinek;
    }
    // A stroke with the translation or the axial symmetry key pressed marks
    // the vector or the axis.
    if (dluga && przek_) przek_->ParametrZKreski(px, py, rx, ry);

    // Compared for equality, so a combination such as Shift with Ctrl matches none of them and
    // draws nothing.
    const bool jedenKlawisz = Shift == 0 || Shift == kShift || Shift == kCtrl || Shift == kAlt;
    if (rysowanie && jedenKlawisz) {
        PioroKreski();
        if (!Widoczny(g) && dluga) {
            TekstyXY[1][0] = Dwa(o.stan.WektorVx);
            TekstyXY[1][1] = Dwa(o.stan.WektorVy);
            // Searching backwards from position 0 tests whether the label begins with V; only then
            // do the boxes show the components instead of the end point.
            if (o.pasek.t0_row[0] && Widoczny(o.pasek.t0_row[0]) && Napis(o.pasek.t0_row[0]).rfind('V', 0) == 0) {
                UstawNapis(o.pasek.t_row[0], TekstyXY[1][0]);
                UstawNapis(o.pasek.t_row[1], TekstyXY[1][1]);
            }
        }
        if (!obiekty.NarzedziePunkt) p.Linia(px, py, rx, ry, static_cast<long>(KolorRysowania));
        obiekty.KoniecX = obiekty.PunktBazowyX = static_cast<float>(rx);
        obiekty.KoniecY = obiekty.PunktBazowyY = static_cast<float>(ry);
        if (dluga && !Wcisniety(o.kolumnaPrawa.pan) && wektorowo) {
            RysujWektor(px, py, rx, ry);
            if (!panel) {
                // Must be read before NowyWektor raises the count, so that it is the index of the
                // vector about to be added. With the panel open the arrow is drawn but not
                // recorded.
                if (obiekty.LiczbaBokow == 0) obiekty.PierwszyWektorSerii = obiekty.LiczbaWektorow;
                if (Wektor* w = obiekty.NowyWektor())
                    *w = Wektor{static_cast<float>(px), static_cast<float>(py), static_cast<float>(rx),
                                static_cast<float>(ry), KolorRysowania,         static_cast<int>(p.Styl())};
            }
        } else {
            p.UstawGruboscPiora(gest.GruboscKropki);
            if (!obiekty.NarzedzieOdcinek && !obiekty.NarzedziePunkt)
                p.PunktRysuj(rx, ry, static_cast<long>(KolorRysowania));
            // The midpoint is set only in this branch; for vectors BokFigury takes the end of the
            // stroke instead.
            obiekty.SrodekX = static_cast<float>((px + rx) / 2);
            obiekty.SrodekY = static_cast<float>((py + ry) / 2);
            if (!obiekty.NarzedziePunkt && o.stan.KodRodzaju != "11")
                p.PunktRysuj(obiekty.SrodekX, obiekty.SrodekY, static_cast<long>(KolorRysowania));
        }
    }
    // Kept because px and py are handed to FiguraZKlawiszem next, and the test for a click below
    // has to compare with the original press point.
    const double p0x = px, p0y = py;
    if (rysowanie && (Shift == kAlt || Shift == kCtrl || (Shift == kShift && obiekty.LiczbaBokow == 1)))
        FiguraZKlawiszem(Shift, px, py, rx, ry);

    obiekty.ZaznaczonyX = rx;
    obiekty.ZaznaczonyY = ry;
    if (JednoMiejsce(X, Y, p0x, p0y)) return false;
    // BokFigury reads the stroke from these fields, so they must be filled before it is called.
    obiekty.OdcinekX1 = px;
    obiekty.OdcinekY1 = py;
    obiekty.OdcinekX2 = rx;
    obiekty.OdcinekY2 = ry;
    if (!rysowanie) {
        obiekty.LiczbaBokow = 0;
        obiekty.BokiFigury.fill({});
        obiekty.BokiFiguryPom.fill({});
        obiekty.FiguraZamknieta = 0;
    }
    BokFigury(Shift);
    Szewc();
    return true;
}

// The stroke becomes the next side of the figure, with the bisector of the
// angle of its first two sides.
void Geometria::BokFigury(int Shift)
{
    Obiekty& f = obiekty;
    const bool rysowanie = Zaznaczony(okno_->kolumnaPrawa.Check[3]);
    const bool wektorowo = Zaznaczony(okno_->narzedzia.check_wektor);
    if (Shift == 0 || Shift == kShift) {
        if (f.LiczbaPunktowTrojkata > 0) {
            f.LiczbaBokow = f.LiczbaPunktowTrojkata = f.FiguraZamknieta = 0;
        }
        if (f.FiguraDomknieta == -1) f.FiguraZamknieta = f.FiguraDomknieta = f.LiczbaBokow = 0;
        // The next construction hangs on the end of a vector, but on the midpoint of a segment.
        f.PunktBazowyX = static_cast<float>(wektorowo ? f.KoniecX : f.SrodekX);
        f.PunktBazowyY = static_cast<float>(wektorowo ? f.KoniecY : f.SrodekY);
        if (!rysowanie || f.FiguraZamknieta == -1) {
            f.LiczbaBokow = 0;
            f.FiguraZamknieta = 0;
        }
        const int n = f.LiczbaBokow + 1;
        // A full figure takes no more sides; everything below, the bisector included, stays as it
        // was.
        if (n > kMaksBokow) return;
        Odcinek& b = f.BokiFigury[static_cast<std::size_t>(n)];
        if (n == 1) {
            b.x1 = static_cast<float>(f.OdcinekX1);
            b.y1 = static_cast<float>(f.OdcinekY1);
        } else {
            // Later sides start where the previous one ended, not where the pointer was pressed,
            // so the figure has no gaps. After a side ending at (2, 0), a stroke from (2.1, 0) to
            // (3, 1) is stored as (2, 0) to (3, 1).
            const Odcinek& poprzedni = f.BokiFigury[static_cast<std::size_t>(n - 1)];
            b.x1 = poprzedni.x2;
            b.y1 = poprzedni.y2;
        }
        b.x2 = static_cast<float>(f.OdcinekX2);
        b.y2 = static_cast<float>(f.OdcinekY2);
        // Only the starting points are compared. On equal y the later side wins, while the test
        // for the left side below is strict and keeps the earlier one.
        if (n == 1 || b.y1 >= f.GornyBokY1) {
            f.GornyBokX1 = b.x1;
            f.GornyBokY1 = b.y1;
            f.GornyBokX2 = b.x2;
            f.GornyBokY2 = b.y2;
        }
        if (n == 1 || b.x1 < f.LewyBokX1) {
            f.LewyBokX1 = b.x1;
            f.LewyBokY1 = b.y1;
            f.LewyBokX2 = b.x2;
            f.LewyBokY2 = b.y2;
        }
        // Holds the stroke as it was drawn, without the start being moved to the end of the first
        // side.
        if (n == 2) {
            f.DrugiBok[1] = static_cast<float>(f.OdcinekX1);
            f.DrugiBok[2] = static_cast<float>(f.OdcinekY1);
            f.DrugiBok[3] = static_cast<float>(f.OdcinekX2);
            f.DrugiBok[4] = static_cast<float>(f.OdcinekY2);
        }
        f.LiczbaBokow = n;
    }
    // Reached with triangle points only for strokes that skipped the block above, since that block
    // clears them.
    if (!wektorowo && f.LiczbaPunktowTrojkata > 0) {
        f.LiczbaPunktowTrojkata = 0;
        f.LiczbaBokow = 1;
    }
    PiszLiczbeBokow();
    okno_->plaszczyzna.rysunek.PunktNaKrzywej = 0;
    if (f.LiczbaBokow != 2 && f.LiczbaBokow != 3) return;
    const Odcinek& b1 = f.BokiFigury[1];
    Odcinek& b2 = f.BokiFigury[2];
    if (JednoMiejsce(b2.x1, b2.y1, b1.x1, b1.y1) || JednoMiejsce(b2.x2, b2.y2, b1.x2, b1.y2)) {
        std::swap(b2.x1, b2.x2);
        std::swap(b2.y1, b2.y2);
    }
    const double ab = std::hypot(b1.x2 - b1.x1, b1.y2 - b1.y1);
    const double bc = std::hypot(b2.x2 - b1.x2, b2.y2 - b1.y2);
    // Without a length the second side has no direction, and the previous bisector is kept.
    if (bc == 0) return;
    f.Dwusieczna.x1 = b1.x2;
    f.Dwusieczna.y1 = b1.y2;
    // The second side, scaled to the length of the first, is laid off from the first side's start,
    // which gives the far corner of a rhombus; its diagonal halves the angle. For (0, 2) to (0, 0)
    // and (0, 0) to (4, 0) the lengths are 2 and 4, so the bisector runs from (0, 0) to (2, 2).
    f.Dwusieczna.x2 = static_cast<float>(b1.x1 + (b2.x2 - b1.x2) * ab / bc);
    f.Dwusieczna.y2 = static_cast<float>(b1.y1 + (b2.y2 - b1.y2) * ab / bc);
}

// The hidden game of dots and boxes: with the help-point key pressed and an
// empty plotting interval, the canvas becomes a board and every stroke
// changes the pen, one colour a player.
void Geometria::Szewc()
{
    OknoGeometrii& o = *okno_;
    if (!Wcisniety(o.kolumnaPrawa.rib_pole[0]) || DziedzinaRysowania.Lewy != 0 || DziedzinaRysowania.Prawy != 0) return;
    // These buttons are clicked only when off, so repeating this after every stroke does not
    // switch them back.
    Kliknij(o.kolumnaPrawa.param[1], true);
    Kliknij(o.kolumnaPrawa.Check[4], true);
    Kliknij(o.kolumnaPrawa.check_gruba, true);
    Kliknij(o.narzedzia.check_odcinek, true);
    if (Zaznaczony(o.kolumnaPrawa.styl)) Kliknij(o.kolumnaPrawa.styl, false);
    // Clicked on every stroke, whatever its state; this is the step that repeats from turn to
    // turn.
    Kliknij(o.kolumnaPrawa.param[3], false);
    o.okno.setWindowTitle(QStringLiteral("A teraz gramy w szewca!!!"));
}

void Geometria::PrzerysujPoPuszczeniu(int Button, double X, double Y)
{
    OknoGeometrii& o = *okno_;
    // With the tool active and nothing held, the newest object becomes the current one: of five
    // segments it is index 4. The two circle lists are filled separately, because either may
    // already have entries.
    if (obiekty.NarzedzieOdcinek && obiekty.LiczbaChwyconychOdc == 0 && obiekty.LiczbaOdcinkow > 0) {
        obiekty.OdcinkiChwycone[1] = obiekty.LiczbaOdcinkow - 1;
        obiekty.LiczbaChwyconychOdc = 1;
    }
    if (obiekty.NarzedzieOkrag && obiekty.LiczbaOkregow > 0) {
        if (obiekty.LiczbaPrzesuwanychOkr == 0) {
            obiekty.OkregiPrzesuwane[1] = obiekty.LiczbaOkregow - 1;
            obiekty.LiczbaPrzesuwanychOkr = 1;
        }
        if (obiekty.LiczbaZmienianychOkr == 0) {
            obiekty.OkregiZmieniane[1] = obiekty.LiczbaOkregow - 1;
            obiekty.LiczbaZmienianychOkr = 1;
        }
    }
    const bool lewy = Button == kPrzyciskLewy;
    if (lewy) {
        obiekty.KoniecX = X;
        obiekty.KoniecY = Y;
    }
    if (AktywneNarzedzie() != Narzedzie::Zadne) PrzerysujPlaszczyzne(false);
    // Drawn after the redraw, which would otherwise cover the dot. The pen width is then put back
    // to the one kept in gest.
    if (lewy && obiekty.NarzedzieProsta == -1) {
        o.pic1->UstawGruboscPiora(2);
        o.pic1->PunktRysuj(obiekty.PoczatekX, obiekty.PoczatekY, static_cast<long>(KolorRysowania));
        o.pic1->UstawGruboscPiora(static_cast<int>(std::lround(gest.SzerokoscLinii)));
    }
}

void Geometria::PktWspolneOkregow()
{
    const int c1 = obiekty.OkregiZmieniane[1], c2 = obiekty.OkregiZmieniane[2];
    // The indices come from a list that may hold fewer than two valid entries, so both are checked
    // before the records are touched.
    if (c1 < 0 || c2 < 0 || c1 >= obiekty.LiczbaOkregow || c2 >= obiekty.LiczbaOkregow) return;
    const Okrag &a = obiekty.Okregi[static_cast<std::size_t>(c1)], &b = obiekty.Okregi[static_cast<std::size_t>(c2)];
    const PunktyWspolne w = WspolnePunkty(a, b);
    // Circles that do not meet leave every point where it was.
    if (w.liczba == 0) return;
    obiekty.PoczatekX = b.sx;
    obiekty.PoczatekY = b.sy;
    if (okno_) {
        okno_->stan.WektorVx = a.sx - b.sx;
        okno_->stan.WektorVy = a.sy - b.sy;
    }
    obiekty.PunktBazowyX = static_cast<float>(w.x1);
    obiekty.PunktBazowyY = static_cast<float>(w.y1);
    obiekty.ZaznaczonyX = w.x1;
    obiekty.ZaznaczonyY = w.y1;
    // Two common points give the middle of the chord, a single one gives itself: (1, 2) and (1,
    // -2) lead to (1, 0).
    obiekty.KoniecX = w.liczba == 1 ? w.x1 : (w.x1 + w.x2) / 2;
    obiekty.KoniecY = w.liczba == 1 ? w.y1 : (w.y1 + w.y2) / 2;
    if (w.liczba == 2) {
        // These are the components of a vector perpendicular to the common chord. For (1, 2) and
        // (1, -2) they are 4 and 0, level against an upright chord.
        TekstyXY[1][0] = Dwa(w.y1 - w.y2);
        TekstyXY[1][1] = Dwa(w.x2 - w.x1);
    }
}

}  // namespace narvoA
