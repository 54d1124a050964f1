// The tangent key and the derivative lesson: the tangent at the marked point
// to the circle drawn last or to the current graph, kept among the lines.
#include <QPlainTextEdit>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "analysis/analiza.h"
#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/obetnij_prosta.h"
#include "engine/obliczanie.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// Draws the tangent for one button and explains it for another. stycz_ny_Click first offers the
// marked point to StycznaKrzywej, which works on the circle drawn last, and otherwise turns to
// RysujStyczna for the current graph. A slanted tangent from either goes into Proste while there
// is room, its contact point and direction go into the state shared with the point and vector
// tools, and TekstyKierunku shows the direction. StycznaIstnieje, StycznaX and StycznaNachylenie
// carry the result to poch_info_Click, which prints the derivative and the angle or, with no
// tangent, the steps for getting one.
std::string Liczba(double v, int cyfry)
{
    return FormatOgolny(ZaokraglijParzyscie(v, cyfry));
}

// Gives the numeric tangent a plain function of x over the shared evaluator. The formula is passed
// as a copy because the call can turn it into "!"; that mark, or "#" in WynikTekst, means there is
// no value at x, and Wynik must not be used then.
std::optional<double> WartoscWzoru(double x)
{
    std::string wzor = WzorBiezacy;
    WartoscFunkcji(wzor, Waluta(x).Wartosc());
    if (wzor == "!" || WynikTekst == "#") return std::nullopt;
    return Wynik;
}

// The strings are cut after some hex escapes because an escape takes in the hex digits that
// follow: the c of "cie" would otherwise be read as part of \xB9.
const char* const kKrokiPl[] = {"1) Narysuj wykres funkcji.", "2) Zaznacz dowolny punkt wykresu.",
                                "3) Narysuj styczn\xB9 w tym punkcie.",
                                "4) Wci\x9Cnij ten klawisz, a uzyskasz informacj\xEA o k\xB9"
                                "cie jaki tworzy styczna z "
                                "osi\xB9 x i warto\x9C"
                                "ci pochodnej funkcji w punkcie styczno\x9C"
                                "ci."};
const char* const kKrokiEn[] = {"1) Draw graph of function.", "2) Mark any point of graph.",
                                "3) Draw contiguous point in this.",
                                ("4) Press this key, and you will get information about angle what does create "
                                 "contiguous x and values of derivative function in point of contact with axis.")};
const char* const kLekcja[] = {
    "1) Narysuj wykres funkcji.", "2) Zaznacz dowolny punkt wykresu.",
    "3) Naci\x9Cnij klawisz-prawy ALT i obracaj prost\xB9 przy pomocy klawiszy ze strza\xB3kami a\xBF do "
    "otrzymania stycznej do wykresu.",
    "Uwaga: Je\xBF"
    "eli uaktywnimy klawisz funkcji liniowej to obserwowa\xE6 mo\xBF"
    "emy zmiany wsp\xF3\xB3"
    "czynnika "
    "kierunkowego prostej.",
    "Je\xBF"
    "eli widoczne b\xEA"
    "d\xB9 okienka tekstowe otwierane przy pomocy SHIFT+CTRL to mo\xBF"
    "emy obserowa\xE6 "
    "zmiany ilorazu r\xF3\xBFnicowego."};

}  // namespace

// Call it once, since a second call would connect the lambdas again and a click would run twice. A
// button that does not exist is passed over. With kontekst_ as the context object, Qt drops the
// connections when it is destroyed, so the captured this is not used after that.
void Analiza::PolaczZdarzenia()
{
    if (Przycisk* k = okno_.kolumnaPrawa.stycz_ny)
        QObject::connect(k, &Przycisk::Click, &kontekst_, [this] { stycz_ny_Click(); });
    if (Przycisk* k = okno_.kolumnaPrawa.poch_info)
        QObject::connect(k, &Przycisk::Click, &kontekst_, [this] { poch_info_Click(); });
    if (Przycisk* k = okno_.kolumnaPrawa.cmdwart)
        QObject::connect(k, &Przycisk::Click, &kontekst_, [this] { cmdwart_Click(); });
    if (Przycisk* k = okno_.kolumnaPrawa.cmdmonoton)
        QObject::connect(k, &Przycisk::Click, &kontekst_, [this] { cmdmonoton_Click(); });
    PolaczCalke();
    PolaczOtoczenie();
}

// The circle has priority when there is more than one formula or the kind is 11. Kind 11 has no
// second attempt, while the other kinds from 0 to 14 go on to the graph if the point was not on
// the circle.
void Analiza::stycz_ny_Click()
{
    bool znaleziono = false;
    const int rodzaj = okno_.stan.RodzajWykresu;
    if (LiczbaWzorowPrzeciec > 1 || rodzaj == 11) StycznaKrzywej(znaleziono);
    if (!znaleziono && rodzaj >= 0 && rodzaj <= 14 && rodzaj != 11) RysujStyczna();
}

// Sets znaleziono only at the end, so an early return tells the caller to try the graph instead.
void Analiza::StycznaKrzywej(bool& znaleziono)
{
    Plotno* p = okno_.pic1;
    if (!p || okno_.obiekty.LiczbaOkregow < 1) return;
    Plaszczyzna& pl = okno_.plaszczyzna;
    const double xmin = pl.lg.x, xmax = pl.pd.x, ymin = pl.pd.y, ymax = pl.lg.y;
    const long kolor = static_cast<long>(Zaznaczony(okno_.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorDrugi);
    p->UstawGruboscPiora(static_cast<int>(std::lround(GruboscPiora)));
    okno_.obiekty.LiczbaPunktowTrojkata = 0;
    double x0 = okno_.obiekty.PoczatekX, y0 = okno_.obiekty.PoczatekY;
    const Okrag& k = okno_.obiekty.Okregi[static_cast<std::size_t>(okno_.obiekty.LiczbaOkregow - 1)];
    const double sx = k.sx, sy = k.sy, r = k.r;
    const double odleglosc = std::hypot(x0 - sx, y0 - sy);
    auto do2 = [](double v) { return std::round(v * 100) / 100; };
    // The marked point must lie on the circle within a tolerance that grows with the view. With
    // all scales at 1 and r = 2, a distance of 2.01 is accepted and 2.05 is not.
    if (std::fabs(do2(odleglosc) - do2(r)) > 0.02 * SkalaUkladu * SkalaOknaX * MnoznikZakresu) return;
    // Keeps x and moves y exactly onto the circle, on the half where the point was marked. The
    // point may lie slightly outside, so the root is guarded: x0 - sx = 2.01 with r = 2 gives
    // -0.0401, which counts as 0 and puts y0 level with the centre.
    const double pod = r * r - (x0 - sx) * (x0 - sx);
    y0 = sy + (y0 - sy >= 0 ? 1 : -1) * std::sqrt(std::max(0.0, pod));
    okno_.obiekty.ZaznaczonyY = okno_.obiekty.KoniecY = y0;
    okno_.obiekty.KoniecX = x0;
    okno_.obiekty.PoczatekY = static_cast<float>(y0);
    // The radius turned by a right angle: for centre (0, 0) and contact (3, 4) the direction is
    // (4, -3), which agrees with the slope -3/4 below.
    okno_.stan.WektorVx = static_cast<float>(y0 - sy);
    okno_.stan.WektorVy = static_cast<float>(-(x0 - sx));
    Prosta nowa;
    nowa.styl = static_cast<int>(p->Styl());
    nowa.kolor = static_cast<Kolor>(kolor);
    // Level with the centre the tangent is vertical and the slope would divide by zero. The test
    // is made in float, so a difference too small for the stored line counts as zero too.
    if (static_cast<float>(y0) == static_cast<float>(sy)) {
        p->Linia(x0, ymax, x0, ymin, kolor);
        nowa.x1 = nowa.x2 = static_cast<float>(x0);
        nowa.y1 = static_cast<float>(ymax);
        nowa.y2 = static_cast<float>(ymin);
    } else {
        const double m = -(x0 - sx) / (y0 - sy);
        // The line starts out spanning the view from edge to edge; ObetnijProsta works these ends
        // over for the limits ymin and ymax, and y1 and y2 get their real values there.
        double x1 = xmin, x2 = xmax, y1 = 0, y2 = 0;
        ObetnijProsta(m, x1, x2, y1, y2, ymin, ymax, x0, y0);
        p->Linia(x1, y1, x2, y2, kolor);
        nowa = Prosta{static_cast<float>(x1),
                      static_cast<float>(y1),
                      static_cast<float>(x2),
                      static_cast<float>(y2),
                      static_cast<float>(m),
                      nowa.styl,
                      nowa.kolor};
        // The height of the tangent at the left edge of the view, which pairs with OdcinekX2 =
        // xmin set further down.
        okno_.obiekty.OdcinekY2 = y0 + (xmin - x0) * m;
        StycznaIstnieje = -1;
        StycznaNachylenie = m;
        okno_.obiekty.PunktBazowyX = static_cast<float>(x0);
        okno_.obiekty.PunktBazowyY = static_cast<float>(y0);
    }
    // Uses the indices 0 to kMaksProstych. When they are full the tangent is still drawn but not
    // kept, so PrzesunProsta, which takes the last entry, would move an older line.
    if (okno_.obiekty.LiczbaProstych <= kMaksProstych)
        okno_.obiekty.Proste[static_cast<std::size_t>(okno_.obiekty.LiczbaProstych++)] = nowa;
    okno_.obiekty.JestObraz = false;
    znaleziono = true;
    StycznaX = x0;
    StycznaY = y0;
    okno_.obiekty.OdcinekX1 = x0;
    okno_.obiekty.OdcinekY1 = y0;
    okno_.obiekty.OdcinekX2 = xmin;
    TekstyKierunku();
}

void Analiza::RysujStyczna()
{
    Plotno* p = okno_.pic1;
    if (!p) return;
    Plaszczyzna& pl = okno_.plaszczyzna;
    const double xmin = pl.lg.x, xmax = pl.pd.x, ymin = pl.pd.y, ymax = pl.lg.y;
    const KolumnaPrawa& k = okno_.kolumnaPrawa;
    const int rodzaj = okno_.stan.RodzajWykresu;
    okno_.obiekty.LiczbaPunktowTrojkata = 0;
    const double x0 = okno_.obiekty.ZaznaczonyX;
    double y0 = okno_.obiekty.ZaznaczonyY;
    const bool kropkowana = Zaznaczony(k.styl);
    p->UstawStylLinii(kropkowana ? StylLinii::Kropkowana : StylLinii::Ciagla);
    p->UstawGruboscPiora(kropkowana ? 1 : static_cast<int>(std::lround(GruboscPiora)));
    // Cleared first, so that an exit without a tangent makes poch_info_Click show the steps rather
    // than the previous result.
    StycznaIstnieje = 0;
    const Kolor roboczy = Zaznaczony(k.param[3]) ? KolorWykresu1 : KolorDrugi;
    const long pomocniczy = static_cast<long>(rodzaj <= 10             ? Kolor(0)
                                              : Zaznaczony(k.Check[1]) ? KolorWykresu1
                                                                       : roboczy);
    auto pionowa = [&](double x) { p->Linia(x, ymax, x, ymin, pomocniczy); };
    double m = 0;
    if (rodzaj == 0) {
        WzorGotowy = false;
        // Kind 0 is a typed formula, so the slope is found numerically from values of
        // WartoscWzoru. The y it returns replaces the marked one, which puts the line on the graph
        // even if the mark was slightly off.
        const StycznaNumeryczna t = StycznaWzoru(x0, WartoscWzoru);
        if (!t.istnieje) {
            PokazKomunikat(PoJezyku("Styczna w tym punkcie nie istnieje.", "The tangent at this point does not exist."),
                           IkonaKomunikatu::Informacja);
            return;
        }
        y0 = t.y0;
        m = RuchNachylenie = t.nachylenie;
        okno_.obiekty.PoczatekX = static_cast<float>(x0);
        okno_.obiekty.PoczatekY = static_cast<float>(y0);
        okno_.obiekty.ZaznaczonyY = y0;
    } else {
        const RodzinaWykresu r = okno_.uslugi.Rodzina();
        // WartoscRodziny takes no argument, so x has to be in WartoscX before the call.
        WartoscX = Waluta(x0);
        const std::optional<double> v = okno_.uslugi.WartoscRodziny();
        // The mark must agree with the graph to one decimal, sign aside, so a point on a mirrored
        // part passes too: 2.04 against -1.98 compares 2 with 2, while 2.04 against 1.9 differs by
        // 0.1 and nothing is drawn.
        if (v && std::fabs(std::fabs(ZaokraglijParzyscie(*v, 1)) - std::fabs(ZaokraglijParzyscie(y0, 1))) > 0.05)
            return;
        const bool rodzina = rodzaj <= 10;
        if (rodzina && v) {
            y0 = okno_.obiekty.ZaznaczonyY = okno_.obiekty.KoniecY = *v;
            okno_.obiekty.KoniecX = x0;
        }
        const std::string brak = PoJezyku("Styczna w punkcie (", "Tangent at point (") + Liczba(x0, 2) + " ; " +
                                 Liczba(y0, 2) + PoJezyku(") nie istnieje.", ") does not exist.");
        // With Check[0] on, negative values are mirrored upwards, so a zero is treated as a corner
        // of the graph without a tangent.
        if (rodzina && (!v || (Zaznaczony(k.Check[0]) && *v == 0))) {
            PokazKomunikat(brak, IkonaKomunikatu::Informacja);
            return;
        }
        if (!v) {
            pionowa(x0);
            StycznaIstnieje = -1;
            // A vertical line has no slope, so a large number stands in: poch_info_Click gets an
            // angle of about 89.99995 from it and prints 90.
            StycznaNachylenie = 1111111;
            return;
        }
        if (rodzina) {
            const std::optional<double> n = NachylenieRodziny(r, x0);
            if (!n) return;
            m = *n;
        } else {
            // A conic has two values for one x; the sign of the marked y picks the branch, and y =
            // 0 counts as the upper one.
            const std::optional<StycznaStozkowej> s = NachylenieStozkowej(r, x0,
                                                                          okno_.obiekty.ZaznaczonyY >= 0 ? 1 : -1);
            if (!s) return;
            if (s->y == 0) {
                pionowa(rodzaj == 13 ? 0 : x0);
                return;
            }
            y0 = okno_.obiekty.ZaznaczonyY = okno_.obiekty.KoniecY = s->y;
            okno_.obiekty.KoniecX = x0;
            m = s->nachylenie;
        }
    }
    StycznaNachylenie = m;
    StycznaY = y0;
    // The rounded-down graph is flat between its jumps: a contact at 2.7 gives a level line at 2.
    // This comes before the mirroring, so with both boxes on -1.3 goes to -2 and then to 2.
    if (Zaznaczony(k.Check[2])) {
        m = 0;
        y0 = std::floor(y0);
    }
    // Mirroring turns the slope along with the point: y0 = -1.5 with slope 2 becomes 1.5 with
    // slope -2.
    if (Zaznaczony(k.Check[0]) && y0 < 0) {
        m = -m;
        y0 = std::fabs(y0);
    }
    double x1 = xmin, x2 = xmax, y1 = 0, y2 = 0;
    ObetnijProsta(m, x1, x2, y1, y2, ymin, ymax, x0, y0);
    p->Linia(x1, y1, x2, y2, static_cast<long>(KolorRysowania));
    if (okno_.obiekty.LiczbaProstych <= kMaksProstych)
        okno_.obiekty.Proste[static_cast<std::size_t>(okno_.obiekty.LiczbaProstych++)] = Prosta{
            static_cast<float>(x1), static_cast<float>(y1),      static_cast<float>(x2), static_cast<float>(y2),
            static_cast<float>(m),  static_cast<int>(p->Styl()), KolorRysowania};
    okno_.obiekty.JestObraz = false;
    // The dotted drop to the x axis comes after the line was stored, because the stored entry
    // takes its style from the pen and would otherwise come out dotted.
    if (!Wcisniety(k.rib_pole[0])) {
        p->UstawGruboscPiora(1);
        p->UstawStylLinii(StylLinii::Kropkowana);
        p->Linia(x0, y0, x0, 0, pomocniczy);
    }
    p->UstawStylLinii(StylLinii::Ciagla);
    StycznaX = x0;
    StycznaIstnieje = -1;
    okno_.obiekty.OdcinekX1 = x0;
    okno_.obiekty.OdcinekY1 = y0;
    okno_.obiekty.OdcinekX2 = xmin;
    okno_.obiekty.OdcinekY2 = (xmin - x0) * m + y0;
    // The direction is (1, m), so RuchWzdluzKierunku can next walk the point along this tangent
    // with Left and Right.
    okno_.stan.WektorVx = 1;
    okno_.stan.WektorVy = static_cast<float>(m);
    okno_.obiekty.PoczatekX = okno_.obiekty.PunktBazowyX = static_cast<float>(okno_.obiekty.ZaznaczonyX);
    okno_.obiekty.PoczatekY = okno_.obiekty.PunktBazowyY = static_cast<float>(okno_.obiekty.ZaznaczonyY);
    TekstyKierunku();
}

// The direction left for the vector tools, in the point boxes when they
// are in vector mode.
void Analiza::TekstyKierunku()
{
    // Row 1 of TekstyXY is the direction, while RuchWzdluzKierunku writes the point to row 0. The
    // two boxes are shared, so they are filled only when their label starts with V; the focus then
    // returns to the canvas, where the arrow keys are wanted.
    TekstyXY[1][0] = Liczba(okno_.stan.WektorVx, 3);
    TekstyXY[1][1] = Liczba(okno_.stan.WektorVy, 3);
    if (Widoczny(okno_.pasek.t0_row[0]) && Napis(okno_.pasek.t0_row[0]).starts_with('V')) {
        UstawNapis(okno_.pasek.t_row[0], TekstyXY[1][0]);
        UstawNapis(okno_.pasek.t_row[1], TekstyXY[1][1]);
    }
    Fokus(okno_.pic1);
}

void Analiza::poch_info_Click()
{
    // atan gives -90..90, and adding 180 to a negative result turns it into the usual 0..180
    // inclination: slope -1 gives -45 and is shown as 135.
    double alfa = std::atan(StycznaNachylenie) * 180 / Pi;
    if (alfa < 0) alfa += 180;
    std::string tekst;
    // -1 is the value both tangent methods store on success, so the test is for that number and
    // not just for nonzero.
    if (StycznaIstnieje == -1)
        tekst = std::string(18, ' ') + "f'(" + Liczba(StycznaX, 2) + ")=" + Liczba(StycznaNachylenie, 2) + "\r\n" +
                PoJezyku("K\xB9t nachylenia stycznej do osi ", "Angle of inclination contiguous to axis ") + Zmienna +
                ":\r\n" + std::string(19, ' ') + "alfa=" + Liczba(alfa, 1) + "'";
    else
        tekst = Jezyk == 1 ? Wiersze(kKrokiPl) : Wiersze(kKrokiEn);
    PokazKomunikat(tekst, IkonaKomunikatu::Informacja);
    // Whichever message was shown, the lesson text is loaded afterwards and replaces the contents
    // of Text1.
    okno_.stan.PlikLekcji = Sciezka + "teksty/poch.txt";
    UstawNapis(okno_.menus.teksty, "Tekst (+)");
    UstawNapis(okno_.oknoTekstu.Text1, Wiersze(kLekcja));
}

}  // namespace narvoA
