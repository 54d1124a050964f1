// The arrow-key worker: its dispatch and closing steps, the trace over the
// plotted samples with its secant and tangent, and the point on a conic.
#include <algorithm>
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
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/obetnij_prosta.h"
#include "engine/obliczanie.h"
#include "engine/silnik.h"
#include "engine/zmienne.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "plane/reguly_klawiszy.h"
#include "plane/uslugi.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// Windows reports the right Alt key (AltGr) as Ctrl and Alt together. The tests below compare
// Shift for equality, so plain Ctrl or plain Alt does not match it.
constexpr int kPrawyAlt = kCtrl | kAlt;

int Kierunek(int KeyCode)
{
    return KeyCode == kod::Lewo || KeyCode == kod::Dol ? -1 : 1;
}
int Pioro()
{
    return static_cast<int>(std::lround(GruboscPiora));
}
std::string Liczba(double v, int cyfry)
{
    return FormatOgolny(ZaokraglijParzyscie(v, cyfry));
}

// The samples of the current graph in its slot.
ProbkiWykresu ProbkiBiezace()
{
    const int s = std::clamp(IndeksWykresu, 0, 1);
    // Sample i of slot s lies at [i][s], so a pointer to [0][s] with a stride of 2 reaches it: in
    // slot 1, sample 3 is 6 doubles further on. The count is cut to the size of the table.
    return ProbkiWykresu{std::min(LiczbaPunktowWykresu, kMaksPunktowWykresu), &PunktyWykresuX[0][s],
                         &PunktyWykresuY[0][s], 2};
}

// The current formula at x taken to four decimals, through the engine's cache.
std::optional<double> WartoscWzoru(double x)
{
    std::string wzor = WzorBiezacy;
    WartoscFunkcji(wzor, Waluta(x).Wartosc());
    // The engine reports a failure in two places, as "!" written into the text it was given or as
    // "#" in WynikTekst. Wynik may be used only after both tests, and wzor is a copy so that
    // WzorBiezacy survives.
    if (wzor == "!" || WynikTekst == "#") return std::nullopt;
    return Wynik;
}

// The two dotted projections of a point onto the axes, erasable in XOR.
void Rzuty(Plotno& p, double x, double y)
{
    p.UstawGruboscPiora(1);
    p.UstawStylLinii(StylLinii::Kropkowana);
    p.Linia(x, y, x, 0);
    p.Linia(x, y, 0, y);
    p.UstawStylLinii(StylLinii::Ciagla);
}

}  // namespace

void Analiza::PiszTekstyInfo(const std::string& a, const std::string& b, const std::string& c)
{
    okno_.panelDefinicji.odczytRuchu = {a, b, c};
    for (std::size_t i = 0; i < 3; ++i)
        UstawNapis(okno_.panelDefinicji.info_tekst[i], okno_.panelDefinicji.odczytRuchu[i]);
}

void Analiza::RuchStrzalkami(int KeyCode, int Shift)
{
    Plotno* p = okno_.pic1;
    if (!p || wToku_) return;
    wToku_ = true;
    // Clears wToku_ on each way out, early returns and exceptions included; a flag left up would
    // make the test above turn away every later key.
    struct Koniec {
        bool& f;
        ~Koniec() { f = false; }
    } koniec{wToku_};
    const long kolor = static_cast<long>(KolorWykresu1 == 0 ? Kolor(0xFF0000) : KolorWykresu2);
    Pokaz(okno_.pasek.Text5, false);
    const int grubosc = p->GruboscPiora();
    Plaszczyzna& pl = okno_.plaszczyzna;
    const bool przesunOsi = Zaznaczony(okno_.menus.przesun_wsp);
    try {
        if (KeyCode == kod::Esc) {
            if (Widoczny(okno_.boczny.panel_otocz)) {
                okno_.plaszczyzna.rysunek.OtoczenieAktywne = false;
                Pokaz(okno_.boczny.panel_otocz, false);
                Wcisnij(okno_.pasek.otoczenie, false);
                return;
            }
            KrokWektoraEscape();
        } else {
            if (!pl.ObrazWczytany) {
                if (pl.AnimacjaWlaczona() && Wcisniety(okno_.kolumnaPrawa.rib_pole[0])) return;
                // The old axes are painted over in the background colour before Zadanie moves the
                // view, while their place on the canvas is still known.
                if (Shift == kCtrl && przesunOsi) pl.RysujUkladWsp(KolorTla, KolorTla, false);
                // False, which comes only from PrzesunWidokKlawiszem, skips the closing steps
                // below.
                if (!Zadanie(KeyCode, Shift, kolor)) return;
                KolorRysowania = Zaznaczony(okno_.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorWykresu2;
                p->UstawKolorPiora(static_cast<long>(KolorRysowania));
                // The tracing workers leave the canvas in XOR mode, and ordinary drawing needs
                // copy mode back.
                p->UstawTrybRysowania(TrybRysowania::Kopiuj);
            }
            if (!przesunOsi && Shift == kCtrl) {
                Fokus(p);
                if (!pl.PanelPrzekWidoczny()) {
                    // After a Ctrl move the remembered ends and angle no longer match the picture,
                    // so they are dropped. The redraw is left to PrzerysujPoKlawiszu, except when
                    // NumerDemo is negative or an animation runs; then it is done at once.
                    RuchKat = RuchX2 = RuchY1 = RuchY2 = 0;
                    PrzerysujPoKlawiszu = !(NumerDemo < 0 || pl.AnimacjaWlaczona());
                    if (!PrzerysujPoKlawiszu) okno_.uslugi.PrzerysujWszystko();
                } else {
                    okno_.uslugi.RysujFigurePrzek();
                }
            }
        }
        okno_.obiekty.ZmianaObiektow = 0;
        p->UstawGruboscPiora(grubosc);
    } catch (const BladWykonania&) {
        // The error may have struck between erasing and drawing in XOR, so the mode goes back to
        // copy and the remembered position is dropped.
        p->UstawTrybRysowania(TrybRysowania::Kopiuj);
        RuchKat = RuchX2 = RuchY1 = RuchY2 = 0;
    }
}

// Picks at most one worker from the modifier, the graph kind and the view. The order matters: Alt
// on a graph of kind 3 traces its samples, but with none stored the same key falls through to
// Prostokat or a later branch. A key that matches no branch does nothing and still returns true.
bool Analiza::Zadanie(int KeyCode, int Shift, long kolor)
{
    Plaszczyzna& pl = okno_.plaszczyzna;
    const bool alt = Shift == kAlt, prawyAlt = Shift == kPrawyAlt, altowy = alt || prawyAlt;
    const int rodzaj = okno_.stan.RodzajWykresu;
    const bool probki = LiczbaPunktowWykresu > 0;
    const bool gladki = !pl.PanelPrzekWidoczny() && pl.UkladStandardowy() && !Zaznaczony(okno_.menus.przesun_wsp);
    const bool bezAnimacji = !pl.AnimacjaWlaczona();
    const bool rzuty = !Wcisniety(okno_.kolumnaPrawa.rib_pole[0]);
    const bool paramGora = !Wcisniety(okno_.pasek.row_param);
    // RuchWzdluzKierunku is told whether the vertical component is the larger: (3, 4) gives true,
    // (4, 3) gives false, and a tie gives true.
    const float vx = okno_.stan.WektorVx, vy = okno_.stan.WektorVy;

    if (altowy && rodzaj < 11 && probki && NumerDemo >= 0)
        Slad(KeyCode, prawyAlt, kolor);
    else if (altowy && rodzaj >= 11 && rodzaj <= 14 && probki && gladki)
        RuchPoStozkowej(KeyCode, kolor);
    else if (altowy && rodzaj == 27 && gladki)
        RuchPoKrzywej(KeyCode, Shift, kolor);
    else if (prawyAlt && (NrLekcji == 54 || NrLekcji == 55) && rzuty && gladki && bezAnimacji)
        Toczenie(KeyCode, kolor);
    else if (altowy && rodzaj == 26 && gladki && bezAnimacji)
        RuchPoKrzywej(KeyCode, Shift, kolor);
    else if (alt && okno_.obiekty.LiczbaWektorow == 0 && okno_.obiekty.LiczbaProstych == 0 &&
             okno_.obiekty.LiczbaOdcinkow == 0 && rzuty && paramGora && gladki && bezAnimacji)
        Prostokat(KeyCode, kolor);
    else if (prawyAlt && paramGora && gladki && bezAnimacji)
        RuchWzdluzKierunku(KeyCode, std::fabs(vy) >= std::fabs(vx), kolor);
    else if (Shift == kCtrl)
        return PrzesunWidokKlawiszem(KeyCode);
    else if (Shift == kShift && okno_.obiekty.LiczbaProstych > 0)
        PrzesunProsta(KeyCode);
    return true;
}

// Trace over the plotted samples (Alt), with the secant through the pressed
// point that turns into the tangent there (right Alt).
void Analiza::Slad(int KeyCode, bool sieczna, long kolor)
{
    Plotno& p = *okno_.pic1;
    Plaszczyzna& pl = okno_.plaszczyzna;
    const double ymin = pl.pd.y, ymax = pl.lg.y;
    const int d = Kierunek(KeyCode);
    const ProbkiWykresu pr = ProbkiBiezace();
    const int i0 = NrPunktuNaKrzywej;
    const bool rzuty = !Wcisniety(okno_.kolumnaPrawa.rib_pole[0]);
    const int kropka = okno_.stan.RozmiarKropki * (Zaznaczony(okno_.kolumnaPrawa.Check[4]) ? 2 : 1);
    const double klikX = okno_.obiekty.KlikX, klikY = okno_.obiekty.KlikY;
    auto linia = [&] {
        // Erasing and drawing share this limit. A line too steep to be drawn must not be erased
        // either, since in XOR that would make it appear.
        if (std::fabs(RuchNachylenie) >= 100) return;
        p.UstawGruboscPiora(Pioro());
        p.Linia(RuchKat, RuchY1, RuchX2, RuchY2);
    };
    auto wszystkieRzuty = [&] {
        if (sieczna) Rzuty(p, klikX, klikY);
        Rzuty(p, okno_.obiekty.OdcinekX1, okno_.obiekty.OdcinekY1);
    };

    p.UstawTrybRysowania(TrybRysowania::XorPiora);
    p.UstawKolorPiora(kolor);
    okno_.plaszczyzna.rysunek.PunktNaKrzywej = -1;
    Fokus(okno_.pic1);
    if (i0 >= 1 && i0 + d <= pr.n + 1) {
        if (sieczna) linia();
        if (rzuty && pr.Ma(i0)) wszystkieRzuty();
        p.UstawGruboscPiora(kropka);
        if (pr.Ma(i0)) p.PunktRysuj(pr.X(i0), pr.Y(i0));
    }
    const int i = WybierzProbke(pr, i0, d, ymin, ymax);
    NrPunktuNaKrzywej = i;
    StycznaIstnieje = 0;
    const bool okreslona = pr.Ma(i);
    // An undefined sample keeps its own x and borrows the y of the pressed point; an index outside
    // 1..n borrows both.
    const double x = i >= 1 && i <= pr.n ? pr.X(i) : klikX;
    const double y = okreslona ? pr.Y(i) : klikY;
    okno_.obiekty.PoczatekX = static_cast<float>(x);
    okno_.obiekty.PoczatekY = static_cast<float>(y);
    okno_.obiekty.OdcinekX1 = okno_.obiekty.OdcinekX2 = okno_.obiekty.ZaznaczonyX = okno_.obiekty.KoniecX = x;
    okno_.obiekty.OdcinekY1 = okno_.obiekty.OdcinekY2 = okno_.obiekty.ZaznaczonyY = okno_.obiekty.KoniecY = y;
    auto zakoncz = [&](double bx, double by) {
        p.UstawGruboscPiora(Pioro());
        p.UstawStylLinii(StylLinii::Ciagla);
        okno_.obiekty.KlikX = klikX;
        okno_.obiekty.KlikY = klikY;
        if (!Zaznaczony(okno_.narzedzia.check_wektor) && Widoczny(okno_.pasek.t_row[0]) &&
            Zaznaczony(okno_.narzedzia.check_odcinek)) {
            UstawNapis(okno_.pasek.t_row[0], Liczba(bx, 2));
            UstawNapis(okno_.pasek.t_row[1], Liczba(by, 2));
        }
    };
    if (i > 0 && okreslona) {
        p.UstawGruboscPiora(kropka);
        p.PunktRysuj(x, y);
    }
    if (!sieczna) {
        if (i > 0 && okreslona && rzuty) Rzuty(p, x, y);
        zakoncz(x, y);
        return;
    }
    if (!okreslona && std::fabs(x - klikX) >= KrokX + 0.01) {
        // Its ends and slope are still the old ones, so a second XOR puts back what the erase
        // above took off. No projections are drawn, and the next step, finding no value at this
        // sample, erases none.
        linia();  // the old line stays on the canvas
        zakoncz(klikX, klikY);
        return;
    }
    // In this worker RuchKat is the x of the line's left end, not a curve parameter as in
    // RuchPoStozkowej.
    RuchKat = pl.lg.x;
    RuchX2 = pl.pd.x;
    WzorGotowy = false;
    // The previous slope goes in with the points, since KrokSiecznej compares signs with it to
    // notice a maximum or a minimum.
    Sieczna s{klikX, klikY, x, y, RuchNachylenie, okno_.stan.WektorVx, okno_.stan.WektorVy, false};
    KrokSiecznej(s, d, !okreslona, KrokX, WartoscWzoru);
    RuchNachylenie = s.nachylenie;
    double wx = s.vx, wy = s.vy;
    if (s.styczna) {
        StycznaX = s.kx;
        okno_.obiekty.OdcinekX1 = okno_.obiekty.ZaznaczonyX = okno_.obiekty.KoniecX = s.px;
        okno_.obiekty.OdcinekY1 = okno_.obiekty.ZaznaczonyY = okno_.obiekty.KoniecY = s.py;
    }
    // The second text is the intercept: K = (1, 1) with slope 2 gives 1 - 1 * 2 = -1.
    const std::string a = Liczba(RuchNachylenie, 2), b = Liczba(s.ky - s.kx * RuchNachylenie, 2);
    TekstyWspolczynnikow[1][0] = a;
    TekstyWspolczynnikow[1][1] = b;
    if (okno_.uslugi.Rodzina().wzorzec == 1) {
        UstawNapis(okno_.pasek.danie[0], a);
        UstawNapis(okno_.pasek.danie[1], b);
    }
    const TekstyIlorazu t = OpiszIloraz(wx, wy, RuchNachylenie);
    okno_.stan.WektorVx = static_cast<float>(wx);
    okno_.stan.WektorVy = static_cast<float>(wy);
    if (Widoczny(okno_.panelDefinicji.info_tekst[0])) PiszTekstyInfo(t.linia[0], t.linia[1], t.linia[2]);
    if (std::fabs(RuchNachylenie) < 100) {
        ObetnijProsta(RuchNachylenie, RuchKat, RuchX2, RuchY1, RuchY2, ymin, ymax, s.kx, s.ky);
        linia();
    }
    if (rzuty && okreslona) wszystkieRzuty();
    if (okreslona)
        zakoncz(x, y);
    else
        zakoncz(klikX, klikY);
}

// The point moved round a circle, ellipse, parabola or hyperbola with the
// segments that define the curve.
void Analiza::RuchPoStozkowej(int KeyCode, long kolor)
{
    Plotno& p = *okno_.pic1;
    Plaszczyzna& pl = okno_.plaszczyzna;
    const RodzinaWykresu r = okno_.uslugi.Rodzina();
    const int rodzaj = okno_.stan.RodzajWykresu;
    const double a = r.a, b = r.b, c = r.c;
    // At MnoznikZakresu = 1 a step is Pi / 60, which is 3 degrees of the parameter, or 120 steps
    // to a full turn.
    const double delta = Kierunek(KeyCode) * MnoznikZakresu * Pi / 60;
    const int kropka = okno_.stan.RozmiarKropki;
    const int grubosc = p.GruboscPiora();
    const bool pierwszy = RuchKat == 0 && RuchY1 == 0 && okno_.plaszczyzna.rysunek.PoPrzerysowaniu;
    const long staly = static_cast<long>(KolorWykresu1);

    auto odcinek = [&](Punkt2 z, Punkt2 pt) { p.Linia(z.x, z.y, pt.x, pt.y); };
    // Draws the point with its defining segments, or removes them when called again with the same
    // t in XOR. For kinds 12 and 14 the foci must be set beforehand.
    auto znacznik = [&](double t) {
        const Punkt2 pt = PunktStozkowej(rodzaj, a, b, c, t);
        p.UstawGruboscPiora(kropka);
        p.PunktRysuj(pt.x, pt.y);
        switch (rodzaj) {
        case 11:
            p.UstawGruboscPiora(1);
            odcinek({a, b}, pt);
            break;
        case 12: {
            // At the ends of the long axis only the longer focal segment is
            // drawn, so that the two do not cancel out in XOR.
            const bool os = a > b && ZaokraglijParzyscie(pt.y, 3) == 0;
            p.UstawGruboscPiora(1);
            // For a = 5, b = 3 the foci are at 4 and -4: at (5, 0) the segment from 4 is left out,
            // at (-5, 0) the one from -4.
            if (!(os && pt.x - ognisko2_.x > 0)) odcinek(ognisko1_, pt);
            if (a != b && !(os && pt.x - ognisko1_.x < 0)) odcinek(ognisko2_, pt);
            break;
        }
        case 13:
            p.UstawGruboscPiora(Pioro());
            // The two segments are equal in length: one to the focus, the other to the directrix x
            // = -a / 2.
            odcinek({a / 2, 0}, pt);
            odcinek({-a / 2, pt.y}, pt);
            break;
        default:
            p.UstawGruboscPiora(1);
            odcinek(ognisko1_, pt);
            odcinek(ognisko2_, pt);
        }
        return pt;
    };
    auto staleOgniska = [&] {
        OgniskaStozkowej(rodzaj, a, b, ognisko1_, ognisko2_);
        p.UstawTrybRysowania(TrybRysowania::Kopiuj);
        p.UstawGruboscPiora(kropka);
        p.PunktRysuj(ognisko1_.x, ognisko1_.y, staly);
        p.PunktRysuj(ognisko2_.x, ognisko2_.y, staly);
    };

    p.UstawKolorPiora(kolor);
    p.UstawStylLinii(rodzaj == 13 ? StylLinii::Kropkowana : StylLinii::Ciagla);
    Punkt2 pt;
    if (pierwszy) {
        p.UstawTrybRysowania(TrybRysowania::Kopiuj);
        p.UstawGruboscPiora(kropka);
        if (rodzaj == 11) {
            p.PunktRysuj(a, b, staly);
        } else if (rodzaj == 13) {
            p.PunktRysuj(a / 2, 0, kolor);
            p.UstawGruboscPiora(1);
            p.Linia(-a / 2, pl.lg.y, -a / 2, pl.pd.y, staly);
        } else {
            staleOgniska();
            RuchY1 = 1;
        }
        // The fixed marks above were drawn in copy mode and stay. The moving part has to be in XOR
        // so that the next step can remove it.
        p.UstawTrybRysowania(TrybRysowania::XorPiora);
        p.UstawKolorPiora(kolor);
        pt = znacznik(0);
        okno_.plaszczyzna.rysunek.PoPrzerysowaniu = false;
    } else {
        if (rodzaj == 12 || rodzaj == 14) OgniskaStozkowej(rodzaj, a, b, ognisko1_, ognisko2_);
        p.UstawTrybRysowania(TrybRysowania::XorPiora);
        // Removes the old mark, so it must run before RuchKat changes.
        znacznik(RuchKat);
        // Near Pi the parabola's point runs off to infinity, so the parameter changes sign and
        // comes back along the other arm: 3.037 becomes -3.037, and one step forward gives -2.985.
        if (rodzaj == 13 && std::floor(std::fabs(RuchKat)) == 3) RuchKat = -RuchKat;
        // cos(t) is 0 at Pi / 2, between the branches. At t = 1.257, 2 * t rounds to 3, so with
        // delta = 0.052 the parameter becomes 3.142 - 1.257 + 0.209 = 2.094 and the point goes on
        // along the other branch.
        if (rodzaj == 14 && (std::fabs(ZaokraglijParzyscie(2 * RuchKat)) == 3 || RuchKat > 4.5))
            RuchKat = Pi - RuchKat + 4 * delta;
        RuchKat += delta;
        pt = znacznik(RuchKat);
    }
    WartoscX = Waluta(pt.x);
    Wynik = pt.y;
    okno_.obiekty.ZaznaczonyX = pt.x;
    okno_.obiekty.ZaznaczonyY = pt.y;
    okno_.obiekty.PoczatekX = static_cast<float>(pt.x);
    okno_.obiekty.PoczatekY = static_cast<float>(pt.y);
    if ((rodzaj == 12 || rodzaj == 14) && Widoczny(okno_.panelDefinicji.Frame6)) {
        const PromienieOgniskowe pr = Promienie(rodzaj, a, b, pt);
        PiszTekstyInfo(" r1 = " + FormatOgolny(pr.r1), " r2 = " + FormatOgolny(pr.r2),
                       (rodzaj == 12 ? " r1 + r2 = " : " r2 - r1 = ") + FormatOgolny(pr.razem));
    }
    p.UstawGruboscPiora(grubosc);
}

}  // namespace narvoA
