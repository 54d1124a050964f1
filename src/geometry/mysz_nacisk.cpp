// The press on the canvas: the point is snapped, then circles, segment ends
// and bodies, a labelled point or a line are grabbed, in that order; with
// nothing grabbed the press starts a stroke. A grabbed object is drawn once
// with mask-not-pen (black), so that the moves can erase and redraw it in
// invert mode.
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <cmath>

#include "common/kolory.h"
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
#include "plane/uslugi.h"
#include "platform/kursory.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/strona_kodowa.h"
#include "platform/przycisk.h"
#include "platform/siatka.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// The reach of a press: kSnap for pulling it onto a segment end, kSrodek for circle centres,
// kChwyt for everything else that is grabbed. The first two are passed through Tolerancja, while
// kChwyt multiplies Tolerancja(1); none is compared with a distance as it stands.
constexpr double kSnap = 0.03, kSrodek = 0.04, kChwyt = 0.05;

std::string Dwa(double v)
{
    return FormatOgolny(ZaokraglijParzyscie(v, 2));
}

}  // namespace

void Geometria::PioroObiektu(int styl, Kolor kolor)
{
    Plotno& p = *okno_->pic1;
    // Grabbing an object also changes the style box, which PioroKreski reads for the next stroke,
    // so that stroke continues in the style of the object grabbed last.
    Zaznacz(okno_->kolumnaPrawa.styl, styl == 2);
    p.UstawGruboscPiora(styl == 2 ? 1 : static_cast<int>(std::lround(gest.SzerokoscLinii)));
    p.UstawKolorPiora(static_cast<long>(kolor));
    p.UstawStylLinii(static_cast<StylLinii>(styl));
}

// While a transformation waits for its parameters a stroke only marks
// them, thin, so that the pupil tells it from a side of the figure: a
// vector solid, an axis dotted.
void Geometria::PioroKreski()
{
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    const bool wektor = Zaznaczony(o.narzedzia.check_wektor);
    // Both conditions matter: with the panel open but no transformation chosen and the vector box
    // clear, the stroke is an ordinary one and takes its style and width from the settings below.
    if (Widoczny(o.boczny.Panel_przek) && (obiekty.WybranePrzek >= 0 || wektor)) {
        p.UstawStylLinii(wektor ? StylLinii::Ciagla : StylLinii::Kropkowana);
        p.UstawGruboscPiora(1);
        return;
    }
    const bool kropki = Zaznaczony(o.kolumnaPrawa.styl);
    p.UstawStylLinii(kropki ? StylLinii::Kropkowana : StylLinii::Ciagla);
    p.UstawGruboscPiora(kropki ? 1 : static_cast<int>(std::lround(gest.SzerokoscLinii)));
}

// Style and colour come from the record, but position, radius and aspect are arguments, so that a
// caller can draw a preview with values that are not stored in the circle yet.
void Geometria::RysujOkrag(const Okrag& c, double sx, double sy, double r, double aspekt)
{
    Plotno& p = *okno_->pic1;
    p.UstawStylLinii(static_cast<StylLinii>(c.styl));
    p.Elipsa(sx, sy, r, aspekt, static_cast<long>(c.kolor));
}

// Decides what one press means. The point is adjusted first, then the grabs are tried, and a press
// that moves a circle or a segment returns before any stroke begins. What was grabbed is passed on
// through the counters and indices in obiekty, not through return values alone.
void Geometria::pic1_MouseDown(int Button, int Shift, double X, double Y)
{
    if (!okno_ || !okno_->pic1) return;
    OknoGeometrii& o = *okno_;
    const bool lewy = Button == kPrzyciskLewy;
    if (lewy && o.plaszczyzna.AutoredrawWlaczony()) o.pic1->Odswiez();
    gest.RuchOkregowWstrzymany = false;
    if (!o.plaszczyzna.UkladR()) {
        X = std::max(X, 0.0);
        Y = std::max(Y, 0.0);
    }
    if (BlokadaMyszy) return;

    // Grabs from the previous press are forgotten here. Zeroing a counter is enough to empty its
    // list, and -1 stands for no segment or circle, since 0 is a valid index.
    obiekty.OdcinekPrzesuwany = -1;
    obiekty.LiczbaChwyconychOdc = obiekty.LiczbaPrzesuwanychOkr = obiekty.LiczbaZmienianychOkr = 0;
    obiekty.OdcinkiPoprawione.fill(0);
    obiekty.OkragAspekt = -1;
    // This rounding comes before DoKoncaOdcinka, so the search for a nearby segment end starts
    // from the rounded point.
    if (Zaznaczony(o.kolumnaPrawa.Check[4])) {
        X = DoPolowek(X);
        Y = DoPolowek(Y);
    }
    if (lewy) {
        KwadratZPrawej = KwadratZLewej = TrojkatZPrawej = TrojkatZLewej = false;
        DoKoncaOdcinka(obiekty, X, Y, Tolerancja(kSnap));
        // Stored only after the snap, so that the start of the stroke and the grab tests below
        // work with the same point.
        obiekty.PoczatekX = gest.BiezacyX = static_cast<float>(X);
        obiekty.PoczatekY = gest.BiezacyY = static_cast<float>(Y);
        obiekty.KlikX = X;
        obiekty.KlikY = Y;
    }

    const bool odcinek = obiekty.NarzedzieOdcinek;
    bool okrag = false;
    if (lewy && (odcinek || obiekty.NarzedzieOkrag)) okrag = ChwytOkregow(Shift, X, Y);
    // With the circle tool, segments are tried only when a circle's centre or rim was taken, so
    // that ends lying there can be grabbed with it. With the segment tool they are tried in any
    // case.
    if (lewy && (okrag || odcinek)) {
        o.pic1->UstawTrybRysowania(TrybRysowania::MaskaNiePiora);
        ChwytOdcinkow(X, Y);
    } else if (lewy) {
        WyborPunktuLubProstej(X, Y);
    }
    const bool odcinekChwycony = obiekty.OdcinekPrzesuwany >= 0 || obiekty.LiczbaChwyconychOdc > 0;
    // In the segment tool a circle moves only together with a segment. A press on a bare centre
    // therefore lets the circle go again and starts a new stroke from there.
    if (lewy && odcinek && !odcinekChwycony) {
        obiekty.LiczbaPrzesuwanychOkr = obiekty.LiczbaZmienianychOkr = 0;
        obiekty.OkragAspekt = -1;
    }
    if (odcinek) obiekty.OkragAspekt = -1;
    // A rim grab is not in this test: it goes on to PoczatekKreski, which checks
    // LiczbaZmienianychOkr for that reason.
    if (obiekty.LiczbaPrzesuwanychOkr > 0 || obiekty.OkragAspekt >= 0 || odcinekChwycony) return;

    const bool rysowanie = Zaznaczony(o.kolumnaPrawa.Check[3]);
    if (lewy) PoczatekKreski(Shift, X, Y);
    if (lewy && !rysowanie) {
        o.plaszczyzna.PrzesunUklad(1);
        Pokaz(o.boczny.panel_otocz, false);
        o.plaszczyzna.rysunek.OtoczenieAktywne = false;
        Wcisnij(o.pasek.otoczenie, false);
    } else {
        const bool jedenKlawisz = Shift == 0 || Shift == kShift || Shift == kCtrl || Shift == kAlt;
        if (rysowanie && lewy && jedenKlawisz) {
            // The mark -1 means that the next drawing press begins a new figure. The side count
            // must be zero before TrojkatZKlikniec runs below, since that method collects corners
            // only while there are no sides.
            if (obiekty.FiguraZamknieta == -1) {
                obiekty.FiguraZamknieta = 0;
                obiekty.LiczbaBokow = 0;
            }
            o.pic1->UstawTrybRysowania(TrybRysowania::Kopiuj);
            if (!odcinek && !obiekty.NarzedziePunkt) {
                o.pic1->UstawGruboscPiora(gest.GruboscKropki);
                o.pic1->PunktRysuj(X, Y, static_cast<long>(KolorRysowania));
            }
        }
        // A press of another button is passed as -1, which counts as a modifier and so discards
        // the corners collected up to now.
        TrojkatZKlikniec(lewy ? Shift : -1);
        // For all but the plain right press PioroKreski sets style and width again, because the
        // dot drawn above may have left its own width in the pen.
        if (Button == kPrzyciskPrawy && Shift == 0)
            PrawyNacisk();
        else
            PioroKreski();
    }
    PiszLiczbeBokow();
}

// Circles by their centre, top point or rim; true when a centre or a rim
// was taken.
bool Geometria::ChwytOkregow(int Shift, double X, double Y)
{
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    const double s = Tolerancja(1);
    if (Shift == 0) {
        obiekty.PunktNaciskuX = static_cast<float>(X);
        obiekty.PunktNaciskuY = static_cast<float>(Y);
    }
    const auto przywiaz = [&] {
        SprNaOkreguSaOdc(obiekty, s);
        SprCzyOdcPrzywiaz(obiekty, s);
    };
    // Leaves the canvas in mask mode, so the rim and top point branches have to switch to Odwroc
    // themselves before they draw their previews.
    const auto wyjmij = [&](const Okrag& c) {
        PioroObiektu(c.styl, c.kolor);
        p.UstawStylWypelnienia(static_cast<StylWypelnienia>(c.wypelnienie >= 4 ? 1 : c.wypelnienie));
        p.UstawTrybRysowania(TrybRysowania::MaskaNiePiora);
        RysujOkrag(c, c.sx, c.sy, c.r, c.aspekt);
    };
    bool srodek = false;
    int gorny = -1;
    for (int i = 0; i < obiekty.LiczbaOkregow; ++i) {
        const Okrag& c = obiekty.Okregi[static_cast<std::size_t>(i)];
        const Polosie r = PolosieOkregu(c);
        // The loop goes on after a centre is taken, so every circle with its centre near the press
        // joins the move; the caption and current point are those of the last one.
        if (WPoblizu(c.sx, c.sy, X, Y, Tolerancja(kSrodek))) {
            if (Obiekty::Dopisz(obiekty.OkregiPrzesuwane, obiekty.LiczbaPrzesuwanychOkr, i)) {
                srodek = true;
                przywiaz();
                gest.BiezacyX = c.sx;
                gest.BiezacyY = c.sy;
                wyjmij(c);
                UstawNapis(o.narzedzia.OdcinkiPunkty, c.nazwa);
                if (KlawiszOkregu()) {
                    OstatniOkrag(c);
                    OkragDlaRodziny(true);
                    DanieOkregu(4, c.r);
                }
            }
        } else if (std::fabs(X - c.sx) < kChwyt * s && std::fabs((Y - c.sy) - r.ry) < kChwyt * s) {
            // The top point lies on the rim as well, so the loop has to stop here before the rim
            // test below would take the same press for a change of radius.
            gorny = i;
            break;
        }
        // Dividing by the half axes turns the ellipse into a unit circle, where u * u + v * v is 1
        // on the rim. With half axes 4 and 2, a press 4 to the right of the centre gives 1 and is
        // a hit, one 2 to the right gives 0.25 and is not. The tolerance is thus relative to the
        // size of the circle.
        const double u = (X - c.sx) / r.rx, v = (Y - c.sy) / r.ry;
        if (std::fabs(u * u + v * v - 1) < kChwyt * s && !obiekty.NarzedzieOdcinek &&
            Obiekty::Dopisz(obiekty.OkregiZmieniane, obiekty.LiczbaZmienianychOkr, i)) {
            // Dopisz has already raised the counter, so it is the index of the new entry, and the
            // list starts at 1. The value 0 marks a circle grabbed by its own rim, -1 one that
            // joins below because it shares the centre.
            obiekty.WspolnySrodek[static_cast<std::size_t>(obiekty.LiczbaZmienianychOkr)] = 0;
            przywiaz();
            gest.BiezacyX = c.sx;
            // The current point is put at distance r from the centre, not at the press. The second
            // inverted outline below therefore has the stored radius again and cancels the first.
            gest.BiezacyY = c.sy + c.r;
            wyjmij(c);
            p.UstawTrybRysowania(TrybRysowania::Odwroc);
            RysujOkrag(c, c.sx, c.sy, c.r, c.aspekt);
            RysujOkrag(c, c.sx, c.sy, std::hypot(gest.BiezacyX - c.sx, gest.BiezacyY - c.sy), c.aspekt);
            DanieOkregu(4, c.r);
        }
    }
    if (gorny >= 0) {
        const Okrag& c = obiekty.Okregi[static_cast<std::size_t>(gorny)];
        obiekty.OkragAspekt = gorny;
        przywiaz();
        gest.BiezacyX = static_cast<float>(X);
        gest.BiezacyY = static_cast<float>(Y);
        wyjmij(c);
        p.UstawTrybRysowania(TrybRysowania::Odwroc);
        RysujOkrag(c, c.sx, c.sy, c.r, c.aspekt);
        // The preview's aspect is the distance of the press from the centre over the radius: with
        // radius 4 and a press 2 above the centre it is 0.5.
        RysujOkrag(c, c.sx, c.sy, c.r, std::hypot(X - c.sx, Y - c.sy) / c.r);
        UstawNapis(o.narzedzia.OdcinkiPunkty, c.nazwa);
    }
    if (obiekty.LiczbaZmienianychOkr > 0) {
        const int pierwszy = obiekty.OkregiZmieniane[1];
        const Okrag& w = obiekty.Okregi[static_cast<std::size_t>(pierwszy)];
        for (int i = 0; i < obiekty.LiczbaOkregow; ++i) {
            const Okrag& c = obiekty.Okregi[static_cast<std::size_t>(i)];
            // Only centres that are exactly equal count as shared, so a circle that is merely
            // close keeps its size. The first grabbed circle is skipped because it is already in
            // the list.
            if (i == pierwszy || c.sx != w.sx || c.sy != w.sy) continue;
            if (!Obiekty::Dopisz(obiekty.OkregiZmieniane, obiekty.LiczbaZmienianychOkr, i)) break;
            obiekty.WspolnySrodek[static_cast<std::size_t>(obiekty.LiczbaZmienianychOkr)] = -1;
            wyjmij(c);
        }
    } else if (!srodek) {
        obiekty.PoczatekX = gest.BiezacyX = static_cast<float>(X);
        obiekty.PoczatekY = gest.BiezacyY = static_cast<float>(Y);
    }
    // A top point alone returns false; the caller learns of it from OkragAspekt.
    return srodek || obiekty.LiczbaZmienianychOkr > 0;
}

// Every segment end near the press, or else the first body under it.
void Geometria::ChwytOdcinkow(double X, double Y)
{
    OknoGeometrii& o = *okno_;
    const double s = Tolerancja(1);
    for (int i = 0; i < obiekty.LiczbaOdcinkow; ++i) {
        const Odcinek& d = obiekty.Odcinki[static_cast<std::size_t>(i)];
        // When both ends are within reach the first one wins. The loop then goes on to the next
        // segment, so all ends that meet in a vertex are grabbed and move together.
        const bool pierwszy = WPoblizu(d.x1, d.y1, X, Y, kChwyt * s);
        if (pierwszy || WPoblizu(d.x2, d.y2, X, Y, kChwyt * s)) {
            SprCzyOdcPrzywiaz(obiekty, s);
            MouseDownOdc(i, pierwszy ? 0 : 1);
            continue;
        }
        // The cross product is the distance from the line times the segment's length, so a long
        // segment must be hit more closely. For (0, 0) to (4, 0), a press at (2, 0.01) gives 0.04
        // and one at (2, 0.02) gives 0.08; with s = 1 only the first is within 0.05.
        const bool naLinii = std::fabs((d.y2 - d.y1) * (X - d.x1) - (d.x2 - d.x1) * (Y - d.y1)) <= kChwyt * s;
        // The cross product accepts the whole infinite line, so X must also lie between the ends.
        // For a nearly vertical segment that span is too narrow to hit, and agreement to one
        // decimal place is enough.
        const bool wzdluz = (X >= std::min(d.x1, d.x2) && X <= std::max(d.x1, d.x2)) ||
                            (ZaokraglijParzyscie(d.x1, 1) == ZaokraglijParzyscie(d.x2, 1) &&
                             ZaokraglijParzyscie(X, 1) == ZaokraglijParzyscie(d.x1, 1));
        if (!naLinii || !wzdluz) continue;
        // On a vertical segment X says nothing about the position along it, so the height is
        // compared with the two ends.
        const bool pionowy = ZaokraglijParzyscie(d.x1, 2) == ZaokraglijParzyscie(d.x2, 2);
        if (pionowy && (Y < std::min(d.y1, d.y2) || Y > std::max(d.y1, d.y2))) return;
        SprNalezyProsta(obiekty, i, s);
        SprCzyOdcPrzywiaz(obiekty, s);
        obiekty.OdcinekPrzesuwany = i;
        UstawNapis(o.narzedzia.DlugoscOdcinka, Dwa(std::hypot(d.x2 - d.x1, d.y2 - d.y1)));
        obiekty.LiczbaChwyconychOdc = 0;
        PioroObiektu(d.styl, d.kolor);
        o.pic1->Linia(d.x1, d.y1, d.x2, d.y2);
        gest.ChwytX = static_cast<float>(X);
        gest.ChwytY = static_cast<float>(Y);
        UstawNapis(o.narzedzia.OdcinkiPunkty, d.litera1 + d.litera2);
        return;
    }
}

void Geometria::WyborPunktuLubProstej(double X, double Y)
{
    OknoGeometrii& o = *okno_;
    const double s = Tolerancja(1);
    if (obiekty.NarzedziePunkt) {
        o.pic1->UstawTrybRysowania(TrybRysowania::Kopiuj);
        // Cleared first, so that -1 remains when no labelled point is near. Otherwise the first
        // one in list order is chosen and the current point moves exactly onto it.
        obiekty.PunktWybrany = -1;
        for (int i = 0; i < obiekty.LiczbaPunktow; ++i) {
            const Punkt& k = obiekty.Punkty[static_cast<std::size_t>(i)];
            if (!WPoblizu(k.x, k.y, X, Y, kChwyt * s)) continue;
            gest.BiezacyX = k.x;
            gest.BiezacyY = k.y;
            obiekty.PunktWybrany = i;
            UstawNapis(o.narzedzia.OdcinkiPunkty, k.nazwa);
            break;
        }
    } else if (obiekty.NarzedzieProsta == -1) {
        for (int i = 0; i < obiekty.LiczbaProstych; ++i) {
            const Prosta& l = obiekty.Proste[static_cast<std::size_t>(i)];
            // A slope of 0 stands for horizontal and vertical lines alike, so the coordinate that
            // both ends share tells which one it is, and the press must have exactly that
            // coordinate. Sloping lines use the cross product, as segments do.
            const bool trafiona = l.a == 0 ? (X == l.x1 && X == l.x2) || (Y == l.y1 && Y == l.y2)
                                           : std::fabs((l.y2 - l.y1) * (X - l.x1) - (l.x2 - l.x1) * (Y - l.y1)) <=
                                                 kChwyt * s;
            if (trafiona) {
                obiekty.ProstaWybrana = i;
                break;
            }
        }
    }
}

void Geometria::PoczatekKreski(int, double X, double Y)
{
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    // With the point tool the caption stays, because WyborPunktuLubProstej may just have written
    // the name of the chosen point there.
    if (!obiekty.NarzedziePunkt) UstawNapis(o.narzedzia.OdcinkiPunkty, "");
    p.UstawKolorPiora(static_cast<long>(KolorRysowania));
    // Must be set before PioroKreski below, which takes the pen width from it.
    gest.SzerokoscLinii = Zaznaczony(o.kolumnaPrawa.check_gruba) ? o.stan.GruboscLinii : 1;
    obiekty.SrodekZKlikniecia = 0;
    PioroKreski();
    obiekty.ZrodloPunktu = -1;
    p.setCursor(KursorRysowania());
    const bool rysowanie = Zaznaczony(o.kolumnaPrawa.Check[3]);
    obiekty.ZmianaObiektow = rysowanie ? 0 : -1;
    gest.GruboscKropki = Widoczny(o.boczny.Panel_przek) ? 1 : 2;
    obiekty.RuchMyszy = 0;
    if (rysowanie) {
        TekstyXY[0][0] = Dwa(X);
        TekstyXY[0][1] = Dwa(Y);
        if (Widoczny(o.pasek.t_row[0]) && Widoczny(o.pasek.row_param ? o.pasek.row_param->Podniesiony() : nullptr) &&
            !Zaznaczony(o.narzedzia.check_wektor)) {
            UstawNapis(o.pasek.t_row[0], TekstyXY[0][0]);
            UstawNapis(o.pasek.t_row[1], TekstyXY[0][1]);
        }
        Siatka* g = o.tabeleStatystyki.Grid1;
        if (Widoczny(g)) {
            // A negative column, as a grid without a current cell reports, becomes column 0.
            const int k = std::max(0, g->currentColumn());
            if (g->TextMatrix(std::max(0, g->currentRow()), k).empty() && !Widoczny(o.boczny.Panel_przek) &&
                !o.plaszczyzna.WykresStatystyczny()) {
                // X goes to row 0 and Y to row 1 of the current column, then the current cell
                // moves one column to the right, so that successive presses fill successive
                // columns. In the last column it stays where it is.
                g->UstawTextMatrix(0, k, TekstyXY[0][0]);
                g->UstawTextMatrix(1, k, TekstyXY[0][1]);
                if (k < g->Cols() - 1) g->setCurrentCell(std::max(0, g->currentRow()), k + 1);
            }
        } else if (!PrzybornikWlaczony()) {
            const auto jedno = [](double v) { return FormatOgolny(ZaokraglijParzyscie(v, 1)); };
            o.okno.setWindowTitle(NaUnicode(Zmienna + "1=" + jedno(X) + "   " + ZmiennaY + "1=" + jedno(Y) + "    "));
        }
        // In a rim grab the press lies on an existing circle whose radius is being changed, so its
        // coordinates are not passed on as the data of a new one.
        if (obiekty.LiczbaZmienianychOkr == 0) {
            DanieOkregu(0, obiekty.PoczatekX);
            DanieOkregu(1, obiekty.PoczatekY);
        }
        TekstyWspolczynnikow[11][0] = FormatOgolny(ZaokraglijParzyscie(obiekty.PoczatekX, 6));
        TekstyWspolczynnikow[11][1] = FormatOgolny(ZaokraglijParzyscie(obiekty.PoczatekY, 6));
        obiekty.KlikX = X;
        obiekty.KlikY = Y;
    }
    // A stroke started with a centred transformation's key pressed marks
    // its centre; a press that grabs an object marks nothing.
    if (przek_) przek_->ParametrZKlikniecia(X, Y);
}

// Three plain clicks before any side make a triangle; the first click stays
// a corner of the next one.
void Geometria::TrojkatZKlikniec(int Shift)
{
    float(&k)[3][2] = obiekty.PunktyTrojkata;
    if (Shift != 0 || obiekty.LiczbaBokow != 0 || Zaznaczony(okno_->narzedzia.check_wektor)) {
        obiekty.LiczbaPunktowTrojkata = 0;
        for (auto& punkt : k)
            punkt[0] = punkt[1] = 0;
        return;
    }
    // Going back to two corners keeps the index n below at 2 or less, the last row of the array;
    // the new press then replaces the third corner.
    if (obiekty.LiczbaPunktowTrojkata >= 3) {
        obiekty.LiczbaPunktowTrojkata = 2;
        k[2][0] = k[1][0];
        k[2][1] = k[1][1];
    }
    const int n = obiekty.LiczbaPunktowTrojkata++;
    k[n][0] = obiekty.PoczatekX;
    k[n][1] = obiekty.PoczatekY;
    if (obiekty.LiczbaPunktowTrojkata < 3) return;
    obiekty.LiczbaBokow = 3;
    for (int i = 0; i < 3; ++i) {
        // Sides are stored from index 1. The remainder closes the figure: the third side runs from
        // corner 2 back to corner 0.
        Odcinek& b = obiekty.BokiFigury[static_cast<std::size_t>(i + 1)];
        b.x1 = k[i][0];
        b.y1 = k[i][1];
        b.x2 = k[(i + 1) % 3][0];
        b.y2 = k[(i + 1) % 3][1];
    }
    const double ab = std::hypot(k[1][0] - k[0][0], k[1][1] - k[0][1]);
    const double bc = std::hypot(k[2][0] - k[1][0], k[2][1] - k[1][1]);
    // Without a length there is nothing to divide by. The three sides stay stored and the bisector
    // keeps its former value.
    if (bc == 0) return;
    Odcinek& d = obiekty.Dwusieczna;
    d.x1 = k[1][0];
    d.y1 = k[1][1];
    // The arm from corner 1 to corner 2 is scaled to the length of the other arm, and the sum of
    // two equally long arms halves the angle. Corners (2, 0), (0, 0) and (0, 4) give the lengths 2
    // and 4 and the end (2, 2), which is the diagonal.
    d.x2 = static_cast<float>(k[0][0] + (k[2][0] - k[1][0]) * ab / bc);
    d.y2 = static_cast<float>(k[0][1] + (k[2][1] - k[1][1]) * ab / bc);
}

// A plain right press ends the figure and switches the toolbox, choosing
// the segment tool when no tool that draws is active.
void Geometria::PrawyNacisk()
{
    OknoGeometrii& o = *okno_;
    // The counters, the collected corners and the stored sides are cleared together, so that the
    // next left press finds no remains of the old figure.
    obiekty.FiguraZamknieta = obiekty.LiczbaBokow = obiekty.FiguraDomknieta = 0;
    obiekty.LiczbaPunktowTrojkata = 0;
    for (auto& punkt : obiekty.PunktyTrojkata)
        punkt[0] = punkt[1] = 0;
    obiekty.BokiFigury.fill({});
    Przycisk* klawisz = o.boczny.a_wyw[5];
    if (klawisz && klawisz->isEnabled() && o.menus.cwiczenia && o.menus.cwiczenia->isEnabled()) emit klawisz->Click();
    if (o.pasek.fun_dowolna && !o.pasek.fun_dowolna->Podniesiony()->isHidden()) o.uslugi.klawiszeZamknij();
    if (Widoczny(o.narzedzia.przybornik) && !obiekty.NarzedzieOdcinek && !obiekty.NarzedzieOkrag) {
        WybierzNarzedzieKlawiszy(Narzedzie::Odcinek);
        o.stan.RodzajWykresu = wykres::Okrag;
        BlokadaMyszy = false;
        UstawNapis(o.narzedzia.DlugoscOdcinka, "");
    }
    // Read after the switch above, so that a tool chosen there already counts. The plane is then
    // redrawn only if neither the automatic redraw with an active tool nor the open panel rules it
    // out.
    const bool narzedzie = obiekty.NarzedzieOdcinek || obiekty.NarzedzieOkrag || obiekty.NarzedziePunkt ||
                           obiekty.NarzedzieProsta != 0;
    if ((AutoredrawPrzyWlaczeniu && narzedzie) || Widoczny(o.boczny.Panel_przek)) return;
    PrzerysujPlaszczyzne(false);
}

void Geometria::PiszLiczbeBokow()
{
    if (PrzybornikWlaczony()) return;
    // A negative count is corrected in the record itself, not just in the caption. Three sides are
    // shown as rys(3) or dra(3), depending on the language.
    obiekty.LiczbaBokow = std::max(0, obiekty.LiczbaBokow);
    const std::string n = std::to_string(obiekty.LiczbaBokow);
    UstawNapis(okno_->kolumnaPrawa.Check[3], PoJezyku("rys(", "dra(") + n + ")");
    UstawNapis(okno_->boczny.rys_przek, PoJezyku("rys (", "dra (") + n + ")");
}

}  // namespace narvoA
