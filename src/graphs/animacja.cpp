// The trigonometric animation: a unit circle whose radius turns a step with
// every Left or Right press, and for sin, cos, tg and ctg the point of the
// graph at that angle with its construction lines and exact value.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "common/kolory.h"
#include "common/rodzaje.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/zmienne.h"
#include "graphs/animacja_tryg.h"
#include "graphs/klawiatura.h"
#include "graphs/wykresy.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/czcionki.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kLewo = 37, kPrawo = 39;
// Absorbs the last-digit noise of sine and cosine: the point at pi/2 gets exactly the centre's x,
// so tests such as px >= c come out as the geometry says.
double Do4(double x)
{
    return ZaokraglijParzyscie(x, 4);
}
// Serves as the tolerance of the zero tests. At steps of pi/12 the smallest nonzero sine is
// 0.2588, which gives 0.3, so only a true zero of the sine comes out as 0.
double Do1(double x)
{
    return ZaokraglijParzyscie(x, 1);
}

}  // namespace

// What one call draws with: the canvas, the centre, the dot sizes and the
// pens. Lines far off the canvas are cut at a margin around the view (the
// tangent near a right angle would be millions of units long).
class RysunekAnimacji {
public:
    RysunekAnimacji(Plotno& p, double c, int kropka, int duza, int promien, double gora, double dol)
        : p_(p), c_(c), kropka_(kropka), duza_(duza), promien_(promien), gora_(gora + 100), dol_(dol - 100)
    {
    }
    double c() const { return c_; }
    QPointF P(double a) const { return {Do4(c_ + std::cos(a)), Do4(std::sin(a))}; }

    // Sets width and style on each call and goes back to solid, so a dotted line does not pass its
    // style on to the next figure. Only y is cut to the margin; x reaches the canvas as given.
    void Linia(double x1, double y1, double x2, double y2, Kolor k, int grubosc = 1, StylLinii s = StylLinii::Ciagla)
    {
        p_.UstawGruboscPiora(grubosc);
        p_.UstawStylLinii(s);
        p_.Linia(x1, Przytnij(y1), x2, Przytnij(y2), static_cast<long>(k));
        p_.UstawStylLinii(StylLinii::Ciagla);
    }
    void Kropkowana(double x1, double y1, double x2, double y2)
    {
        Linia(x1, y1, x2, y2, KolorDrugi, 1, StylLinii::Kropkowana);
    }
    // Drawn solid in the background first, so that the dots show on it.
    void KropkowanaNaTle(double x1, double y1, double x2, double y2)
    {
        Linia(x1, y1, x2, y2, KolorTla);
        Kropkowana(x1, y1, x2, y2);
    }
    // A radius must be erased with the same wlasnym it was drawn with, since that flag picks the
    // figure pen's width or a width of 1.
    void Promien(QPointF koniec, Kolor k, bool wlasnym = true)
    {
        Linia(c_, 0, koniec.x(), koniec.y(), k, wlasnym ? promien_ : 1);
    }
    // The dot is a single point whose size is the pen width, so the width stays changed after the
    // call.
    void Kropka(QPointF q, Kolor k, bool duza = false)
    {
        p_.UstawGruboscPiora(duza ? duza_ : kropka_);
        p_.PunktRysuj(q.x(), Przytnij(q.y()), static_cast<long>(k));
    }
    // A dot in the second colour, or in the axis colour where the second
    // colour is there already, so that a point passed twice shows.
    void Przekoloruj(QPointF q)
    {
        // The colour has to be read before the dot covers it. A negative reading is treated like
        // the second colour and gives a dot in the axis colour.
        const long pod = p_.Punkt(q.x(), q.y());
        Kropka(q, pod < 0 || pod == static_cast<long>(KolorDrugi) ? KolorOsi : KolorDrugi);
    }

private:
    // std::clamp requires dol_ <= gora_, so the constructor must get the upper edge of the view as
    // gora and the lower one as dol.
    double Przytnij(double y) const { return std::clamp(y, dol_, gora_); }
    Plotno& p_;
    double c_;
    int kropka_, duza_, promien_;
    double gora_, dol_;
};

void Wykresy::PolaczAnimacje()
{
    MenuGlowne& m = okno_.menus;
    const auto polacz = [this](QAction* a, void (Wykresy::*handler)()) {
        if (!a) return;
        // With kontekst_ as the context object the connection ends when that object is destroyed.
        QObject::connect(a, &QAction::triggered, &kontekst_, [this, a, handler] {
            // Qt has already flipped a checkable action when triggered arrives. Flipping it back
            // lets the handlers see the mark as it was before the click and set it themselves;
            // otherwise animacja_Click would take on for off.
            if (a->isCheckable()) a->setChecked(!a->isChecked());
            (this->*handler)();
        });
    };
    polacz(m.animacja, &Wykresy::animacja_Click);
    polacz(m.kat_pi6, &Wykresy::kat_pi6_Click);
    polacz(m.kat_pi12, &Wykresy::kat_pi12_Click);
}

void Wykresy::kat_pi6_Click()
{
    WybierzKat(okno_.menus.kat_pi6, okno_.menus.kat_pi12);
}
void Wykresy::kat_pi12_Click()
{
    WybierzKat(okno_.menus.kat_pi12, okno_.menus.kat_pi6);
}

// The two angle items are a pair: a click on the marked one passes the mark
// to the other, a click on the other takes it.
void Wykresy::WybierzKat(QAction* kliknieta, QAction* druga)
{
    // Read before either mark changes, because both new marks come from it. A click on the marked
    // pi/6 item clears it and marks pi/12, so the step becomes about 0.2618.
    const bool zaznaczona = Zaznaczony(kliknieta);
    Zaznacz(kliknieta, !zaznaczona);
    Zaznacz(druga, zaznaczona);
    okno_.stan.KrokKata = Waluta(Zaznaczony(okno_.menus.kat_pi6) ? kPi / 6 : kPi / 12);
    // With the animation off only the step is stored. With it on, cmdstart_Click has to come
    // first, because key code 0 then draws the circle and its new grid of angles over the plane.
    if (!Zaznaczony(okno_.menus.animacja)) return;
    okno_.plaszczyzna.cmdstart_Click();
    AnimacjaKrok(0);
}

// Works as a toggle: the menu mark, still in its state before the click, chooses between
// WlaczAnimacje and WylaczAnimacje. Those two move the mark, and cmdstart_Click follows them so
// that it runs in the new state.
void Wykresy::animacja_Click()
{
    OknoWykresow& o = okno_;
    Plaszczyzna& pl = o.plaszczyzna;
    AnimacjaWylaczona = false;
    const bool wlacz = !pl.PanelPrzekWidoczny() && !Zaznaczony(o.menus.animacja);
    // The hint speaks of the arrows that step the animation: it lasts as
    // long as the animation.
    if (QLabel* info1 = o.pic1 ? o.pic1->window()->findChild<QLabel*>(QStringLiteral("info1")) : nullptr) {
        if (wlacz) UstawNapis(info1, "Naciskaj klawisze ze strza\xB3kami.");
        info1->setVisible(wlacz);
    }
    if (pl.PanelPrzekWidoczny()) {
        Zaznacz(o.menus.animacja, false);
        return;
    }
    if (wlacz)
        WlaczAnimacje();
    else
        WylaczAnimacje();
    pl.cmdstart_Click();
}

void Wykresy::ZakonczAnimacje()
{
    // The handler is a toggle, so without this test a call while the animation is off would start
    // it.
    if (Zaznaczony(okno_.menus.animacja)) animacja_Click();
}

void Wykresy::WlaczAnimacje()
{
    OknoWykresow& o = okno_;
    Plaszczyzna& pl = o.plaszczyzna;
    if (Widoczny(o.narzedzia.przybornik)) o.uslugi.funkcje_rysowania_Click();
    // Read before the toggle on the next line, and kept so that WylaczAnimacje can tell whether it
    // has to toggle back.
    autoredrawPrzedAnimacja_ = pl.AutoredrawWlaczony();
    if (!autoredrawPrzedAnimacja_) pl.odswiezanie_Click();
    Zaznacz(o.menus.animacja, true);
    // The angle texts write pi as the letter p, which the symbol face shows as the Greek letter.
    // WylaczAnimacje puts the text face back.
    if (QLineEdit* kat = o.pasek.t_row[0]) {
        kat->setFont(CzcionkaTwarzy(kCzcionkaSymbolb, kat->font().pointSizeF(), true));
    }
    Zaznacz(o.narzedzia.check_wektor, false);
    Wlacz(o.narzedzia.check_wektor, false);
    Zaznacz(o.narzedzia.check_odcinek, true);
    Wcisnij(o.kolumnaPrawa.pan, false);
    const int rodzaj = o.stan.RodzajWykresu;
    if (rodzaj == wykres::Wpisany) Wcisnij(o.pasek.fun_dowolna, false);
    // The kind's number is itself the index into klawisz, while row_klawisz counts from Okrag, so
    // the range of the kind is checked before either array is indexed.
    if (rodzaj >= wykres::Liniowa && rodzaj <= wykres::Logarytmiczna)
        Wcisnij(o.pasek.klawisz[static_cast<std::size_t>(rodzaj)], false);
    if (wykres::Stozkowa(rodzaj)) Wcisnij(o.pasek.row_klawisz[static_cast<std::size_t>(rodzaj - wykres::Okrag)], false);
    if (rodzaj == wykres::Parametryczny) Wcisnij(o.pasek.row_param, false);
    if (rodzaj == wykres::Biegunowy) Wcisnij(o.pasek.row_biegun, false);
    Wlacz(o.pasek.fun_dowolna, false);
    pl.WlaczKlawiszeRownan(false);
    // If the sine button is up, it is pressed and both mouse handlers are run, as a left click
    // would do; if it is already down, nothing is repeated.
    if (!Wcisniety(o.pasek.klawisz[wykres::Sinusoida])) {
        Wcisnij(o.pasek.klawisz[wykres::Sinusoida], true);
        Klawisze(o, wykres::Sinusoida, -1);
        KlawiszeMouseUp(o, wykres::Sinusoida, kPrzyciskLewy, 0);
    }
}

void Wykresy::WylaczAnimacje()
{
    OknoWykresow& o = okno_;
    Plaszczyzna& pl = o.plaszczyzna;
    // odswiezanie_Click toggles, so it may run only when the present state differs from the saved
    // one.
    if (pl.AutoredrawWlaczony() != autoredrawPrzedAnimacja_) pl.odswiezanie_Click();
    Wcisnij(o.pasek.klawisz[wykres::Sinusoida], false);
    if (QLineEdit* kat = o.pasek.t_row[0]) {
        kat->setFont(CzcionkaTwarzy(QString::fromStdString(CzcionkaTekstu), kat->font().pointSizeF()));
        UstawNapis(kat, "0");
    }
    Zaznacz(o.menus.animacja, false);
    Wlacz(o.pasek.fun_dowolna, true);
    Wlacz(o.narzedzia.check_wektor, true);
    pl.WlaczKlawiszeRownan(true);
    const auto pokazWartosc = [&o](bool widoczne) {
        Pokaz(o.pasek.t0_row[1], widoczne);
        Pokaz(o.pasek.t_row[1], widoczne);
    };
    if (Widoczny(o.pasek.t0_row[0])) pokazWartosc(true);
    AnimacjaWylaczona = true;
    const int rodzaj = o.stan.RodzajWykresu;
    // Without the axes the value box and its label show only for a trigonometric kind, whose
    // button is released. With the axes, any other kind gets them back.
    if (pl.OsieWylaczone()) {
        if (wykres::Trygonometryczna(rodzaj)) Wcisnij(o.pasek.klawisz[static_cast<std::size_t>(rodzaj)], false);
        pokazWartosc(wykres::Trygonometryczna(rodzaj));
    } else if (!wykres::Trygonometryczna(rodzaj)) {
        pokazWartosc(true);
    }
}

// Key code 0 draws the start, 37 and 39 make a step. The order within a step matters: ObrocPromien
// moves KatAnimacji, LinieKonstrukcji works at the new angle but still sees the old KrokAnimacji,
// and only then does the counter move, so that OpiszKrok names the new angle.
void Wykresy::AnimacjaKrok(int KeyCode)
{
    // A step draws to its end before the next key is taken: a press while
    // one runs (the redraw of the plane calls back in) is refused.
    if (animacjaTrwa_ || !okno_.pic1) return;
    StrazRysowania straz(animacjaTrwa_);
    OknoWykresow& o = okno_;
    Plaszczyzna& pl = o.plaszczyzna;
    Plotno& p = *o.pic1;

    p.UstawRozmiarCzcionki(RozmiarMini);
    if (!pl.UkladStandardowy()) Wcisnij(o.kolumnaPrawa.rib_pole[0], true);
    // Style, fill and colour are saved before the first change and put back once the step is
    // drawn.
    const StylLinii styl = p.Styl();
    const StylWypelnienia wypelnienie = p.Wypelnienie();
    const long kolor = p.KolorPiora();
    p.UstawStylLinii(StylLinii::Ciagla);
    p.UstawStylWypelnienia(StylWypelnienia::Przezroczyste);

    const bool osie = !pl.OsieWylaczone();
    const int rodzaj = o.stan.RodzajWykresu;
    const bool wykres = osie && wykres::Trygonometryczna(rodzaj);
    const bool panel = pl.PanelPrzekWidoczny();
    const double c = SrodekKola(rodzaj, osie, pl.lg.x.Wartosc(), MnoznikZakresu);
    const int duza = o.stan.RozmiarKropki;
    // A big dot of 6 with a divisor of 2 gives small dots of 3; a big dot of 5 gives 2.5, which
    // rounds up to 3.
    RysunekAnimacji r(p, c,
                      static_cast<int>(std::lround(static_cast<double>(duza) /
                                                   DzielnikKropki(SkalaUkladu, MnoznikZakresu, osie))),
                      duza, static_cast<int>(std::lround(GruboscPiora)), pl.lg.y.Wartosc(), pl.pd.y.Wartosc());
    // Plane units per twip: offsets multiplied by them, such as those of the arrow head, keep
    // their size on the canvas at any scale.
    const double jx = pl.JednNaTwip.x.Wartosc(), jy = pl.JednNaTwip.y.Wartosc();
    if (wykres) {
        p.UstawKolorPiora(static_cast<long>(KolorOsi));
        p.UstawBiezace(c, -30 * jy);
        p.Pisz("0");
    }

    const bool start = KeyCode == 0;
    const bool krok = KeyCode == kLewo || KeyCode == kPrawo;
    if (start && !panel) StartAnimacji(r, wykres, osie, rodzaj, jx, jy);
    double v = 0;
    if (krok) {
        if (!panel) ObrocPromien(r, osie, KeyCode);
        if (wykres && !panel) v = LinieKonstrukcji(r, rodzaj);
        KrokAnimacji = NastepnyKrok(KrokAnimacji, KeyCode);
    }
    if (start || krok) OpiszKrok(r, rodzaj, osie, panel, v);

    p.UstawStylLinii(styl);
    p.UstawStylWypelnienia(wypelnienie);
    p.UstawKolorPiora(kolor);
    p.UstawGruboscPiora(static_cast<int>(std::lround(GruboscPiora)));
    Fokus(&p);
    // A reset sets KatAnimacji to 0, so the end point below is computed after it.
    if (LicznikDoZerowania(KrokAnimacji, osie)) ZerujAnimacje(r);
    const QPointF koniec = r.P(KatAnimacji);
    // The mirror image of the radius end in the vertical through the centre: with c = -1 and an
    // end at x = -1.5 the dot goes to x = -0.5. From the left half the sine's horizontal line
    // crosses the circle again there, and its background stroke would wipe out the grid dot.
    if (start || (krok && Do1(koniec.x()) <= Do1(c))) r.Kropka({2 * c - koniec.x(), koniec.y()}, KolorDrugi);
}

// The circle with the grid of angles, the start radius and, for a graph,
// the axis of values through the centre and the graph's first point.
void Wykresy::StartAnimacji(RysunekAnimacji& r, bool wykres, bool osie, int rodzaj, double jx, double jy)
{
    OknoWykresow& o = okno_;
    Plaszczyzna& pl = o.plaszczyzna;
    Plotno& p = *o.pic1;
    const double c = r.c();
    p.UstawGruboscPiora(1);
    p.Okrag(c, 0, 1, static_cast<long>(KolorOsi));
    const double krokKata = o.stan.KrokKata.Wartosc();
    // Rounding each sum makes the end test exact: twelve steps of 0.5236 land on 6.2832, so the
    // last dot falls on the first. A step of 0 would never leave the loop.
    for (double a = 0; a <= Do4(2 * kPi); a = Do4(a + krokKata))
        r.Kropka(r.P(a), KolorDrugi);
    if (wykres) {
        const double gora = pl.lg.y.Wartosc();
        // The shaft ends 75 twips short of the top edge, where the two strokes of the arrow head
        // meet in its tip.
        r.Linia(c, gora - 75 * jy, c, pl.pd.y.Wartosc(), KolorOsi);
        r.Linia(c, gora, c - 70 * jx, gora - 180 * jy, KolorOsi);
        r.Linia(c, gora, c + 70 * jx, gora - 180 * jy, KolorOsi);
        DziedzinaRysowania.Lewy = 0;
        UstawNapis(o.pasek.text_dz[0], "0");
    }
    r.Promien({c + 1, 0}, KolorDrugi);
    r.Kropka({c + 1, 0}, KolorOsi);
    // The graph's point at angle 0 is (0, 1) for the cosine and (0, 0) for sine and tangent. The
    // cotangent has no value there, so it gets no dot and "#" in the value box.
    if (osie && rodzaj != wykres::Cotangensoida)
        r.Kropka({0, rodzaj == wykres::Cosinusoida ? 1.0 : 0.0}, KolorOsi, true);
    const char* wartosc = rodzaj == wykres::Cosinusoida ? "1" : rodzaj == wykres::Cotangensoida ? "#" : "0";
    UstawNapis(o.pasek.t_row[1], wartosc);
    UstawNapis(o.pasek.t_row[0], "0");
    TekstyXY[0][1] = wartosc;
    TekstyXY[0][0] = "0";
}

// Every radius passed stays as a thin line; the new one is drawn with the
// figure pen.
void Wykresy::ObrocPromien(RysunekAnimacji& r, bool osie, int KeyCode)
{
    const QPointF stary = r.P(KatAnimacji);
    // The old radius was drawn with the figure pen, so it is wiped at that width first; the thin
    // line alone would leave its edges showing.
    r.Promien(stary, KolorTla);
    r.Promien(stary, KolorOsi, false);
    if (!osie) {
        r.Promien({r.c() + 1, 0}, KolorOsi, false);
        r.Kropka({r.c() + 1, 0}, KolorDrugi, true);
    }
    r.Przekoloruj(stary);
    const double krokKata = okno_.stan.KrokKata.Wartosc();
    // Left turns the radius counter-clockwise. Rounding the old angle before adding keeps errors
    // from piling up over many steps: pi/6 steps pass 0.5236, 1.0472, 1.5708.
    KatAnimacji = Do4(KatAnimacji) + (KeyCode == kLewo ? krokKata : -krokKata);
    r.Promien(r.P(KatAnimacji), KolorDrugi);
    if (!osie) r.Przekoloruj(r.P(KatAnimacji));
}

// The lines from the radius end to the graph's point; returns the value.
double Wykresy::LinieKonstrukcji(RysunekAnimacji& r, int rodzaj)
{
    Plaszczyzna& pl = okno_.plaszczyzna;
    const double a = Do4(KatAnimacji);
    const QPointF e = r.P(a);
    const double px = e.x(), py = e.y(), c = r.c();
    const double v = WartoscAnimacji(rodzaj, a);
    const double prawo = pl.pd.x.Wartosc();
    // The counter has not moved yet, so 0 means the first step from the start. The dashed tangents
    // to the circle are drawn only then.
    const bool pierwszy = KrokAnimacji == 0;
    switch (rodzaj) {
    case wykres::Sinusoida:
        // Skipped at the sine's zeros, where both lines would lie on the x axis, and for angles
        // left of the circle's right edge. With c = -1 that edge is 0, so negative angles get no
        // lines.
        if (Do1(py) != 0 && c + 1 <= a && a <= prawo + 1) {
            r.KropkowanaNaTle(px, py, a, v);
            r.Kropkowana(a, v, a, 0);
        }
        break;
    case wykres::Cosinusoida:
        if (Do1(v) != 0 && c + 1 <= a && a <= prawo) {
            r.KropkowanaNaTle(a, v, 0, v);
            if (Do1(a) != 0) r.Kropkowana(a, v, a, 0);
        }
        // The cosine is the horizontal reach of the radius end, so this drop to the x axis shows
        // it on the circle for every angle.
        r.Kropkowana(px, py, px, 0);
        break;
    case wykres::Tangensoida: {
        if (pierwszy)
            for (double x : {c + 1, c - 1})
                r.Linia(x, pl.lg.y.Wartosc(), x, pl.pd.y.Wartosc(), KolorDrugi, 1, StylLinii::Kreskowana);
        // On the right half the extended radius meets the tangent x = c + 1 at height v. On the
        // left half it meets x = c - 1 at -v, and the opposite radius carries on to v at the
        // right. At 3pi/4 v is -1: the left line ends at height 1, the right one at -1.
        if (px >= c) {
            r.Linia(c + 1, v, px, py, KolorDrugi);
        } else {
            r.Linia(c - 1, -v, px, py, KolorDrugi);
            r.Linia(c + 1, v, c + std::cos(a - kPi), -py, KolorDrugi);
        }
        if (Do1(py) != 0 && c + 1 <= a && a < prawo) {
            r.Kropkowana(c + 1, v, a, v);
            r.Kropkowana(a, v, a, 0);
        }
        break;
    }
    case wykres::Cotangensoida: {
        if (pierwszy) {
            const double koniec = c + v > 0 ? c + v : 0;
            for (double y : {1.0, -1.0})
                r.Linia(pl.lg.x.Wartosc(), y, koniec, y, KolorDrugi, 1, StylLinii::Kreskowana);
        }
        // The extended radius meets y = 1 at c + v on the upper half and y = -1 at c - v on the
        // lower. At -pi/4 v is -1, so the line ends at (c + 1, -1).
        if (py > 0)
            r.Linia(c + v, 1, px, py, KolorDrugi);
        else
            r.Linia(c - v, -1, px, py, KolorDrugi);
        if (Do1(py) != 0 && c < a && a < prawo) {
            if (Do1(v) != 0) {
                r.Kropkowana(0, v, a, v);
            } else {
                // With a value of 0 the horizontal line would lie on the x axis, so the stretch
                // from 0 to a is wiped and drawn again as a plain thin axis.
                r.Linia(0, 0, a, 0, KolorTla, static_cast<int>(std::lround(GruboscPiora)));
                r.Linia(0, 0, a, 0, KolorOsi);
            }
            r.Kropkowana(a, v, a, 0);
        }
        r.Kropkowana(c + v, 0, c + v, 1);
        break;
    }
    default: break;
    }
    return v;
}

// The angle and the exact value in the point boxes, and the new point of
// the graph.
void Wykresy::OpiszKrok(RysunekAnimacji& r, int rodzaj, bool osie, bool panel, double v)
{
    OknoWykresow& o = okno_;
    const bool pi6 = Zaznaczony(o.menus.kat_pi6);
    // KatJakoPi must not get 0, so the start angle is written here.
    const std::string kat = KrokAnimacji == 0 ? "0" : KatJakoPi(KrokAnimacji, pi6 ? 6 : 12);
    const std::string wartosc = wykres::Trygonometryczna(rodzaj)
                                    ? TablicaTryg[rodzaj - wykres::Sinusoida][KolumnaTryg(KrokAnimacji, pi6)]
                                    : FormatOgolny(ZaokraglijParzyscie(v, 6));
    TekstyXY[0][1] = wartosc;
    TekstyXY[0][0] = kat;
    const QPointF koniec = r.P(KatAnimacji);
    // Where the tangent has no value the table gives "#", and with the axes shown the radius end
    // gets no dot here.
    if (!(osie && rodzaj == wykres::Tangensoida && wartosc == "#")) r.Kropka(koniec, KolorDrugi);
    // While AnimacjaPoczatek is set no graph point is drawn, since v is 0 on a start, which would
    // be wrong for the cosine. Clearing the flag below lets the following steps draw theirs.
    if (!panel && !AnimacjaPoczatek) {
        r.Przekoloruj(koniec);
        if (osie) r.Kropka({Do4(KatAnimacji), v}, KolorOsi, true);
    }
    if (!panel) AnimacjaPoczatek = false;
    if (Widoczny(o.pasek.t0_row[0]) && !Napis(o.pasek.t0_row[0]).starts_with("V")) {
        UstawNapis(o.pasek.t_row[0], kat);
        UstawNapis(o.pasek.t_row[1], wartosc);
    }
}

// The radius back at the start, both boxes "0".
void Wykresy::ZerujAnimacje(RysunekAnimacji& r)
{
    const QPointF koniec = r.P(KatAnimacji);
    // A radius lying on the x axis is redrawn as a thin axis line, since wiping it would leave a
    // gap in the axis.
    if (Do1(koniec.y()) == 0)
        r.Promien(koniec, KolorOsi, false);
    else
        r.Promien(koniec, KolorTla);
    r.Promien({r.c() + 1, 0}, KolorDrugi);
    r.Kropka(koniec, KolorDrugi);
    r.Kropka({r.c() + 1, 0}, KolorOsi);
    // Counter and angle must go back together: the texts come from the counter, the drawing from
    // the angle.
    KrokAnimacji = 0;
    KatAnimacji = 0;
    UstawNapis(okno_.pasek.t_row[0], "0");
    UstawNapis(okno_.pasek.t_row[1], "0");
}

}  // namespace narvoA
