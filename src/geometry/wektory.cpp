/*
 * Holds the vector arithmetic of the toolbox and the Geometria methods that draw with it. A vector
 * enters the current series through WektorDoSerii; suma_wek_Click then calls SumujSerie, which
 * chains the series, stores the copies and the sum and ends the series, and draws what was stored
 * through RysujWektor. WzorProstejRownPros turns the current line into a normal by rewriting its
 * formula texts, not by computing numbers. The two methods meet in TekstyXY, which both overwrite.
 * Sides in BokiFigury count from 1, vectors in Wektory from 0.
 */
#include "geometry/wektory.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "geometry/geometria.h"
#include "geometry/okno_geometrii.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "platform/plotno.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/siatka.h"
#include "platform/napisy.h"
#include "panels/pasek_wzorow.h"

namespace narvoA {

using namespace kontrolki;

std::optional<Grot> GrotWektora(double x1, double y1, double x2, double y2, bool gruby, double jednostka)
{
    const double dx = x2 - x1, dy = y2 - y1;
    // This also keeps L from being 0 in the divisions below.
    if (ZaokraglijParzyscie(dx, 3) == 0 && ZaokraglijParzyscie(dy, 3) == 0) return std::nullopt;
    const double k = gruby ? 0.6 : 0.9;
    const double theta = std::numbers::pi / (gruby ? 12 : 10);
    const double L = std::hypot(dx, dy);
    const double h = -0.16 * jednostka;
    // h is negative, so (ux, uy) points back from the head with length |h| / k. For a thin vector
    // from (0, 0) to (10, 0) and a unit of 1 that is -0.178 along x; the cosine and sine parts put
    // the barbs at (9.846, -0.055) and (9.846, 0.055).
    const double ux = dx * h / (L * k), uy = dy * h / (L * k);
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(theta);
    return Grot{x2 + c * ux - s * uy, y2 + c * uy + s * ux, x2 + c * ux + s * uy, y2 + c * uy - s * ux};
}

std::string NegujZnaki(std::string t)
{
    // The lambda reads t by reference, so after the rewriting below it sees the new second
    // character. That decides whether the signs inside are flipped: "(1+x)" becomes "-(1+x)" and
    // is left so, while "-2+x" becomes "2-x".
    const auto drugi = [&t](char c) { return t.size() > 1 && t[1] == c; };
    if (t.starts_with('-') && drugi('('))
        t[0] = '+';
    else if (!t.starts_with('-') && !t.starts_with('('))
        t.insert(0, 1, '+');
    else if (t.starts_with('('))
        t.insert(0, 1, '-');
    if (!drugi('('))
        for (char& c : t)
            c = c == '-' ? '+' : c == '+' ? '-' : c;
    if (t.starts_with('+')) t.erase(0, 1);
    return t == "-0" ? "0" : t;
}

TekstyWektora WektorNormalny(const LiniaBiezaca& l, const TekstyWektora& biezace)
{
    // A direction (x, y) has the normal (-y, x). An explicit line with slope text "2" has the
    // direction ("1", "2") and so the normal ("-2", "1"); drawn inverse, ("2", "1") gives ("-1",
    // "2").
    TekstyWektora kierunek;
    if (l.liniowa)
        kierunek = biezace;
    else if (l.trybProstej == 1)
        kierunek = l.odwrotna ? TekstyWektora{l.a, "1"} : TekstyWektora{"1", l.a};
    else if (l.trybProstej == 2)
        return {l.A, l.B};
    return {NegujZnaki(kierunek.y), kierunek.x == "-0" ? "0" : kierunek.x};
}

bool WektorDoSerii(Obiekty& o, const Wektor& w)
{
    // Tested before NowyWektor is called; the other way round, a full series would leave a stray
    // vector in Wektory.
    if (o.LiczbaBokow >= kMaksBokow) return false;
    Wektor* v = o.NowyWektor();
    if (!v) return false;
    *v = w;
    const int bok = ++o.LiczbaBokow;
    if (bok == 1) o.PierwszyWektorSerii = o.LiczbaWektorow - 1;
    Odcinek& b = o.BokiFigury[static_cast<std::size_t>(bok)];
    b.x1 = w.x1;
    b.y1 = w.y1;
    b.x2 = w.x2;
    b.y2 = w.y2;
    return true;
}

std::string OpisWektora(double x1, double y1, double x2, double y2, int miejscaOgona, int miejscaX2, int miejscaY2)
{
    // The components are rounded from the exact differences, not from the rounded ends: x from 0.4
    // to 1.3 at 0 places reads 0 and 1, with a component of 0.9.
    const auto n = [](double v, int miejsca) { return FormatOgolny(ZaokraglijParzyscie(v, miejsca)); };
    const std::string odstep = "   ";
    return Zmienna + "1=" + n(x1, miejscaOgona) + odstep + ZmiennaY + "1=" + n(y1, miejscaOgona) + odstep + Zmienna +
           "2=" + n(x2, miejscaX2) + odstep + ZmiennaY + "2=" + n(y2, miejscaY2) + odstep + "V=(" + n(x2 - x1, 2) +
           " ; " + n(y2 - y1, 2) + ")" + "  |V|=" + n(std::hypot(x2 - x1, y2 - y1), 2);
}

std::string TekstSkladowej(std::string t)
{
    t = MaleLitery(t);
    // With the variable x, "Vx+1" becomes "vx+1" and then "x+1". Only the first match loses its v.
    if (const auto i = t.find("v" + Zmienna); i != std::string::npos) t.erase(i, 1);
    return t;
}

std::optional<SumaSerii> SumujSerie(Obiekty& o, Kolor kolor, int styl, Kolor kolorSumy, int kropka)
{
    // A series needs its first side: with none there is nothing to chain.
    if (o.LiczbaWektorow <= 0 || o.LiczbaBokow <= 0) return std::nullopt;
    // Copies are appended from here on. The loop stops before this index, so a copy is never taken
    // for a side of the series.
    const int pierwszaKopia = o.LiczbaWektorow;
    // One place is left free for the closing side at bokow + 1.
    const int boki = std::min(o.LiczbaBokow, kMaksBokow - 1);
    int bokow = 1;
    for (int c = 2; c <= boki; ++c) {
        const int i = o.PierwszyWektorSerii + c - 1;
        if (i < 0 || i >= pierwszaKopia) break;
        const Wektor& v = o.Wektory[static_cast<std::size_t>(i)];
        const Odcinek& poprzedni = o.BokiFigury[static_cast<std::size_t>(c - 1)];
        Odcinek& b = o.BokiFigury[static_cast<std::size_t>(c)];
        // Only the difference of the stored vector counts: after a first side (0, 0) to (2, 1), a
        // vector drawn from (5, 5) to (6, 7) becomes (2, 1) to (3, 3). When Wektory is full the
        // copy is not stored, but the chain and the sum go on.
        b.x1 = poprzedni.x2;
        b.y1 = poprzedni.y2;
        b.x2 = b.x1 + (v.x2 - v.x1);
        b.y2 = b.y1 + (v.y2 - v.y1);
        if (Wektor* w = o.NowyWektor()) *w = Wektor{b.x1, b.y1, b.x2, b.y2, kolor, styl};
        bokow = c;
    }
    o.PierwszyWektorSerii = 0;
    const Odcinek& pierwszy = o.BokiFigury[1];
    const Odcinek ostatni = o.BokiFigury[static_cast<std::size_t>(bokow)];
    Odcinek& zamkniecie = o.BokiFigury[static_cast<std::size_t>(bokow + 1)];
    zamkniecie = Odcinek{};
    zamkniecie.x1 = ostatni.x2;
    zamkniecie.y1 = ostatni.y2;
    zamkniecie.x2 = pierwszy.x1;
    zamkniecie.y2 = pierwszy.y1;
    o.LiczbaBokow = bokow + 1;
    SumaSerii s{pierwszy.x1, pierwszy.y1, ostatni.x2, ostatni.y2, false, pierwszaKopia};
    s.zerowa = ZaokraglijParzyscie(s.x2 - s.x1, 2) == 0 && ZaokraglijParzyscie(s.y2 - s.y1, 2) == 0;
    if (s.zerowa) {
        if (Punkt* k = o.NowaKropka()) {
            k->x = ostatni.x2;
            k->y = ostatni.y2;
            k->kolor = kolorSumy;
            k->grubosc = kropka;
        }
    } else if (Wektor* w = o.NowyWektor()) {
        *w = Wektor{pierwszy.x1, pierwszy.y1, ostatni.x2, ostatni.y2, kolorSumy, styl};
    }
    o.LiczbaBokow = 0;
    return s;
}

// Only the head: every caller draws the shaft first.
void Geometria::RysujWektor(double x1, double y1, double x2, double y2)
{
    OknoGeometrii& o = *okno_;
    if (!o.pic1) return;
    Plotno& p = *o.pic1;
    const int pisak = static_cast<int>(std::lround(GruboscPiora));
    // Pen 1 is forced in these modes whatever GruboscPiora says, and the barbs take the thin shape
    // with it.
    const bool cienki = Widoczny(o.boczny.Panel_przek) || Zaznaczony(o.kolumnaPrawa.styl);
    const int w = cienki ? 1 : pisak;
    const auto grot = GrotWektora(x1, y1, x2, y2, w > 1, SkalaUkladu * MnoznikZakresu);
    if (!grot) {
        p.UstawGruboscPiora(o.stan.RozmiarKropki);
        p.PunktRysuj(x1, y1, static_cast<long>(KolorRysowania));
        p.UstawGruboscPiora(pisak);
        return;
    }
    // The barbs are drawn solid even on a dotted shaft, so the caller's style is kept and put
    // back.
    const StylLinii styl = p.Styl();
    p.UstawStylLinii(StylLinii::Ciagla);
    p.UstawGruboscPiora(w);
    p.Linia(x2, y2, grot->lewyX, grot->lewyY, static_cast<long>(KolorRysowania));
    p.Linia(x2, y2, grot->prawyX, grot->prawyY, static_cast<long>(KolorRysowania));
    p.UstawGruboscPiora(pisak);
    p.UstawStylLinii(styl);
}

void Geometria::WzorProstejRownPros()
{
    OknoGeometrii& o = *okno_;
    LiniaBiezaca l;
    l.liniowa = o.stan.RodzajWykresu == 1 && JestWykres;
    l.trybProstej = TrybProstej;
    l.a = TekstyWspolczynnikow[1][0];
    l.A = TekstyWspOgolnych[1][0];
    l.B = TekstyWspOgolnych[1][1];
    l.odwrotna = Zaznaczony(o.kolumnaPrawa.Check[1]);
    // Without a current line there is no normal: the texts, which the line
    // commands read next, keep the direction they hold.
    if (!l.liniowa && l.trybProstej != 1 && l.trybProstej != 2) return;
    // The texts are both input and output: for a drawn linear function a second call turns them a
    // further quarter, from ("-2", "1") to ("-1", "-2"), unless they were set anew between.
    const TekstyWektora n = WektorNormalny(l, {TekstyXY[1][0], TekstyXY[1][1]});
    TekstyXY[1][0] = n.x;
    TekstyXY[1][1] = n.y;
    if (!Zaznaczony(o.narzedzia.check_wektor)) return;
    // The general form's normal shows in the boxes whatever their labels.
    const bool pola = (!l.liniowa && l.trybProstej == 2) ||
                      (Widoczny(o.pasek.t0_row[0]) && Napis(o.pasek.t0_row[0]).starts_with('V') && o.pasek.row_param &&
                       Widoczny(o.pasek.row_param->Podniesiony()));
    if (!pola) return;
    UstawNapis(o.pasek.t_row[0], n.x);
    UstawNapis(o.pasek.t_row[1], n.y);
}

void Geometria::suma_wek_Click()
{
    OknoGeometrii& o = *okno_;
    const bool kolorPierwszy = Zaznaczony(o.kolumnaPrawa.param[3]);
    const bool mozna = !Wcisniety(o.kolumnaPrawa.pan) &&
                       (Zaznaczony(o.narzedzia.check_wektor) || obiekty.TrybRownoleglosci == 2) &&
                       !Widoczny(o.boczny.Panel_przek) && obiekty.LiczbaWektorow > 0;
    if (mozna && o.pic1) {
        Plotno& p = *o.pic1;
        const Kolor kolorSumy = kolorPierwszy ? KolorWykresu2 : KolorWykresu1;
        const bool kropki = Zaznaczony(o.kolumnaPrawa.styl);
        if (kropki) GruboscPiora = 1;
        const int pisak = static_cast<int>(std::lround(GruboscPiora));
        p.UstawStylLinii(kropki ? StylLinii::Kropkowana : StylLinii::Ciagla);
        p.UstawGruboscPiora(pisak);
        const auto wektor = [&](const Wektor& w) {
            p.Linia(w.x1, w.y1, w.x2, w.y2, static_cast<long>(w.kolor));
            // RysujWektor takes its colour from KolorRysowania, not as an argument, so the
            // vector's colour is lent to it and then put back.
            const Kolor zapamietany = KolorRysowania;
            KolorRysowania = w.kolor;
            RysujWektor(w.x1, w.y1, w.x2, w.y2);
            KolorRysowania = zapamietany;
        };
        if (Zaznaczony(o.menus.przesun_wsp) && obiekty.LiczbaBokow > 0) {
            // The first side is drawn here, since the stored copies begin with the second vector;
            // after SumujSerie the series count is 0.
            const Odcinek& b = obiekty.BokiFigury[1];
            wektor(Wektor{b.x1, b.y1, b.x2, b.y2, KolorRysowania, 0});
        }
        const auto s = SumujSerie(obiekty, KolorRysowania, static_cast<int>(p.Styl()), kolorSumy, o.stan.RozmiarKropki);
        if (s) {
            // The sum was appended after the copies, so this loop draws it too, unless it was zero
            // and became a dot.
            for (int i = s->pierwszaKopia; i < obiekty.LiczbaWektorow; ++i)
                wektor(obiekty.Wektory[static_cast<std::size_t>(i)]);
            const double vx = s->x2 - s->x1, vy = s->y2 - s->y1;
            o.stan.WektorVx = static_cast<float>(vx);
            o.stan.WektorVy = static_cast<float>(vy);
            if (s->zerowa) {
                p.UstawGruboscPiora(o.stan.RozmiarKropki);
                p.PunktRysuj(s->x2, s->y2, static_cast<long>(kolorSumy));
                p.UstawGruboscPiora(pisak);
                obiekty.KoniecX = obiekty.KlikX = s->x2;
                obiekty.KoniecY = obiekty.KlikY = s->y2;
            } else {
                obiekty.KoniecX = s->x2;
                obiekty.KoniecY = s->y2;
                obiekty.KlikX = s->x1;
                obiekty.KlikY = s->y1;
            }
            obiekty.OdcinekX1 = s->x1;
            obiekty.OdcinekY1 = s->y1;
            const auto dwa = [](double v) { return FormatOgolny(ZaokraglijParzyscie(v, 2)); };
            const bool pola = Widoczny(o.pasek.t_row[0]) && Widoczny(o.pasek.t0_row[0]) &&
                              Napis(o.pasek.t0_row[0]).starts_with('V');
            if (pola) {
                UstawNapis(o.pasek.t_row[0], dwa(vx));
                UstawNapis(o.pasek.t_row[1], dwa(vy));
            }
            // Six places here, two in the boxes and the grid, so the formula texts lose less of
            // the sum.
            TekstyXY[1][0] = FormatOgolny(ZaokraglijParzyscie(vx, 6));
            TekstyXY[1][1] = FormatOgolny(ZaokraglijParzyscie(vy, 6));
            if (Siatka* g = o.tabeleStatystyki.grid2; Widoczny(g)) {
                const int k = std::max(0, g->currentColumn());
                g->UstawTextMatrix(0, k, dwa(vx));
                g->UstawTextMatrix(1, k, dwa(vy));
                if (k < g->Cols() - 1) g->setCurrentCell(std::max(0, g->currentRow()), k + 1);
                g->setFocus();
            }
        }
    }
    KolorRysowania = kolorPierwszy ? KolorWykresu1 : KolorWykresu2;
    PiszLiczbeBokow();
    Fokus();
}

}  // namespace narvoA
