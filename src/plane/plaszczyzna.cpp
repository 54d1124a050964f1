/*
 * Keeps the view of the plane, the canvas scale and the drawn axes in step while the user zooms,
 * shifts or switches systems. The modes are read from the keys and menu items at each call, so a
 * widget's state is the setting itself. A change runs in a fixed order: the view, the canvas
 * scale, the empty axes through NowyUklad or CzyscUklad, the drawing domain, and then the charts
 * and objects through the services. PrzesunUklad is the common path for shifting, recentring and
 * plain redrawing, while Zoom and UstawUklad run their own sequence. The view, the scale and the
 * drawing flags are shared with the rest of the program.
 */
#include "plane/plaszczyzna.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/rodzaje.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/zmienne.h"
#include "panels/panele.h"
#include "plane/okno_plaszczyzny.h"
#include "panels/kontrolki.h"
#include "plane/uslugi.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/twipy.h"

namespace narvoA {

using namespace kontrolki;

namespace {

constexpr const char* kTytul = "Narvo 4.0";
// The R / R+ item's captions: the one shown names the view it switches to.
const char* NapisUkladuR()
{
    return PoJezyku(
        "&Uk\xB3"
        "ad wsp\xF3\xB3rz\xEA"
        "dnych w R",
        "&Arrangement co-ordinate in R");
}
const char* NapisUkladuRPlus()
{
    return PoJezyku(
        "&Uk\xB3"
        "ad wsp\xF3\xB3rz\xEA"
        "dnych w R+",
        "&Arrangement co-ordinate in R+");
}

}  // namespace

Plaszczyzna::Plaszczyzna(const OknoPlaszczyzny& okno) : okno_(okno) {}

// May be null, so callers test it before they draw.
Plotno* Plaszczyzna::Plotno_() const
{
    return okno_.pic1;
}

// --- the modes -------------------------------------------------------------

bool Plaszczyzna::UkladStandardowy() const
{
    // The pan key selects the universal system while it is pressed; released means standard.
    return !Wcisniety(okno_.kolumnaPrawa.pan);
}

// The mode is read from the last letter of the menu caption, which names the view to switch to: an
// ending of "R+" means the plane is in R now, an ending of "R" means it is in R+. A new caption or
// translation must keep these endings. An empty caption counts as R, and without the menu item the
// state's flag decides.
bool Plaszczyzna::UkladR() const
{
    if (!okno_.menus.uklady_wspolrzedne) return okno_.stan.UkladPelny;
    const std::string napis = Napis(okno_.menus.uklady_wspolrzedne);
    return napis.empty() || napis.back() != 'R';
}

bool Plaszczyzna::OsieWylaczone() const
{
    return Wcisniety(okno_.kolumnaPrawa.rib_pole[0]);
}
bool Plaszczyzna::SiatkaZaznaczona() const
{
    return Zaznaczony(okno_.kolumnaPrawa.param[1]);
}
bool Plaszczyzna::Biegunowy() const
{
    return Wcisniety(okno_.pasek.row_biegun);
}
bool Plaszczyzna::Parametryczny() const
{
    return Wcisniety(okno_.pasek.row_param);
}

bool Plaszczyzna::WykresStatystyczny() const
{
    return Zaznaczony(okno_.menus.wykres_statyk[1]) || Zaznaczony(okno_.menus.wykres_statyk[2]);
}

bool Plaszczyzna::AutoredrawWlaczony() const
{
    return Zaznaczony(okno_.okno.findChild<QAction*>(QStringLiteral("odswiezanie")));
}

bool Plaszczyzna::AnimacjaWlaczona() const
{
    return Zaznaczony(okno_.menus.animacja);
}
bool Plaszczyzna::PanelPrzekWidoczny() const
{
    return Widoczny(okno_.boczny.Panel_przek);
}
bool Plaszczyzna::FrameWidoczny() const
{
    return Widoczny(okno_.odwzorowania.Framep);
}

// A snapshot of keys, menus and shared settings, taken anew for each drawing of the axes. Nothing
// in it follows later changes.
OpcjeOsi Plaszczyzna::Opcje() const
{
    OpcjeOsi o;
    o.skala = SkalaUkladu;
    o.mnoznik = MnoznikZakresu;
    o.skalaOknaX = SkalaOknaX;
    o.skalaOknaY = SkalaOknaY;
    o.osieWylaczone = OsieWylaczone();
    o.obrazWczytany = ObrazWczytany;
    o.siatkaZaznaczona = SiatkaZaznaczona();
    o.biegunowy = Biegunowy();
    o.wykresStatystyczny = WykresStatystyczny();
    const int rodzaj = okno_.stan.RodzajWykresu;
    o.animacjaTrygonometryczna = AnimacjaWlaczona() && wykres::Trygonometryczna(rodzaj);
    o.siatkaLiniami = SiatkaLiniami;
    o.kolorOsi = KolorOsi;
    o.kolorDrugi = KolorDrugi;
    o.zmienna = Zmienna;
    o.zmiennaY = ZmiennaY;
    // An empty font name leaves the default face of the options in place.
    if (!CzcionkaTekstu.empty()) o.czcionka = CzcionkaTekstu;
    o.rozmiar = RozmiarMini;
    return o;
}

// --- the view --------------------------------------------------------------

void Plaszczyzna::UstawRozmiarPola()
{
    // Kept in twips because PrzeliczJednostki takes the width of the field in them. Without a
    // canvas the last sizes stay.
    if (Plotno* p = Plotno_()) {
        SzerokoscPola = static_cast<float>(PikseleNaTwipy(p->width()));
        WysokoscPola = static_cast<float>(PikseleNaTwipy(p->height()));
    }
}

void Plaszczyzna::UstawSkalePlotna()
{
    // Has to follow each change of the view's corners and come before any drawing, or the strokes
    // land by the old scale.
    if (Plotno* p = Plotno_()) p->UstawSkale(lg.x, lg.y, pd.x, pd.y);
}

void Plaszczyzna::PrzeliczKrokX()
{
    // A view from -5 to 5 in 500 steps gives 0.02. With no steps set the old value stays, which
    // also avoids a division by zero.
    if (okno_.stan.LiczbaKrokow > 0) KrokX = (pd.x - lg.x).Wartosc() / okno_.stan.LiczbaKrokow;
}

// x from -polowaX to polowaX, y in the proportion of the canvas.
void Plaszczyzna::WidokZProporcji(double polowaX)
{
    Plotno* p = Plotno_();
    // A canvas of 600 by 400 pixels gives 0.667; the cast keeps the division from being a
    // whole-number one. Without a usable canvas width the stored field size is taken, with 1 as
    // the divisor if its width is not positive.
    const double proporcja = p && p->width() > 0 ? static_cast<double>(p->height()) / p->width()
                                                 : WysokoscPola / (SzerokoscPola > 0 ? SzerokoscPola : 1);
    narvoA::WidokR(widok, polowaX, proporcja);
}

void Plaszczyzna::ZerujRuch()
{
    RuchKat = RuchX2 = RuchY1 = RuchY2 = 0;
}

// Starts again from scale 1, dropping earlier zooms and shifts. The step and the units are worked
// out from the new corners, so they come after the view and before the axes.
void Plaszczyzna::UstawUklad()
{
    SkalaUkladu = 1;
    if (UkladR())
        WidokZProporcji(ZakresOsi);
    else
        WidokRPlus(widok, 1, MnoznikZakresu);
    UstawSkalePlotna();
    PrzeliczKrokX();
    PrzeliczJednostki(widok, SzerokoscPola, true);
    if (UkladStandardowy())
        NowyUklad();
    else
        CzyscUklad();
    okno_.uslugi.DziedzinaZWidoku();
}

void Plaszczyzna::cmdzoom_out_Click()
{
    Zoom(true);
}
void Plaszczyzna::cmdZoom_in_Click()
{
    Zoom(false);
}

// Doubles or halves the scale and the view, redraws the empty axes and leaves the rest to
// PoZoomie.
void Plaszczyzna::Zoom(bool pomniejsz)
{
    Pokaz(okno_.pasek.Text5, false);
    // The limit is tested before any drawing state changes and before the wait cursor is set, so a
    // refused zoom only hides Text5.
    if (pomniejsz ? !MoznaPomniejszyc(SkalaUkladu) : !MoznaPowiekszyc(SkalaUkladu)) return;

    rysunek.PrzesuniecieKreskowania = 0;
    okno_.uslugi.wzor_teksty();
    ZerujRuch();
    NrPunktuNaKrzywej = 0;
    rysunek.PoPrzerysowaniu = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // From scale 1, zooming out gives 2 with 25 steps to a unit, zooming in gives 0.5 with 50. The
    // finer count starts below scale 1.
    SkalaUkladu = pomniejsz ? 2 * SkalaUkladu : SkalaUkladu / 2;
    KrokiNaJednostke = SkalaUkladu < 1 ? 50 : 25;
    if (Plotno* p = Plotno_()) p->Czysc();
    const bool standardowy = UkladStandardowy();
    if (pomniejsz)
        PodwojWidok(widok, !standardowy);
    else
        PolowWidok(widok, !standardowy);
    UstawSkalePlotna();
    PrzeliczJednostki(widok, SzerokoscPola, standardowy);
    if (standardowy)
        NowyUklad();
    else
        CzyscUklad();

    const int rodzaj = okno_.stan.RodzajWykresu;
    // The trigonometric animation keeps its left end at 0, where its ticks start too. Otherwise
    // the domain is taken from the new view.
    if (AnimacjaWlaczona() && wykres::Trygonometryczna(rodzaj) && !OsieWylaczone())
        DziedzinaRysowania.Lewy = 0;
    else
        okno_.uslugi.DziedzinaZWidoku();
    // Qt stacks override cursors, so this must pair with the call above; a return added between
    // them would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
    PoZoomie();
    if (WykresStatystyczny()) okno_.uslugi.cmdrysujf_Click();
}

// What a zoom redraws after the empty plane, and where the focus goes.
void Plaszczyzna::PoZoomie()
{
    // While this panel is shown its figure is all that is redrawn, and the focus stays where it
    // was.
    if (PanelPrzekWidoczny()) {
        okno_.uslugi.RysujFigurePrzek();
        return;
    }
    Fokus(okno_.pasek.t_row[0]);
    // For codes 1 to 14 the focus moves on to the remembered coefficient field, once its index is
    // checked against the list. It holds during the redrawing only if the last line finds neither
    // Text3 nor Text3_bis able to take it.
    const double kod = Val(okno_.stan.KodRodzaju);
    if (kod >= 1 && kod <= 14 && NrPolaWspolczynnika >= 0 &&
        NrPolaWspolczynnika < static_cast<int>(okno_.pasek.danie.size()))
        Fokus(okno_.pasek.danie[static_cast<std::size_t>(NrPolaWspolczynnika)]);
    okno_.uslugi.RysujWykresy();
    okno_.uslugi.PrzerysujWszystko();
    if (!Fokus(okno_.pasek.Text3)) Fokus(okno_.pasek.Text3_bis);
}

// Mode 2 shifts the view by dx and dy, mode 1 recentres it, and any other value leaves the view
// but still redraws the charts and objects. The result is dx as adjusted in mode 2, so the caller
// learns the shift really made. Mode 2 with zeros serves as a plain redraw.
double Plaszczyzna::PrzesunUklad(int tryb, double dx, double dy)
{
    ZerujRuch();
    rysunek.PoPrzerysowaniu = true;
    const bool standardowy = UkladStandardowy();
    if (tryb == 2) {
        // Only the horizontal shift is adjusted; dy is used as given.
        dx = PrzyciagnijPrzesuniecie(dx, okno_.stan.LiczbaKrokow, ZakresOsi);
        PrzesunWidok(widok, dx, dy, !standardowy);
        UstawSkalePlotna();
        if (standardowy)
            NowyUklad();
        else if (!ObrazWczytany)
            CzyscUklad();
    } else if (tryb == 1) {
        if (standardowy) {
            // In R the view is centred. In R+ it is built again from the scale and the multiplier,
            // and then the units must be worked out afresh.
            if (UkladR()) {
                WycentrujWidok(widok, false);
            } else {
                WidokRPlus(widok, SkalaUkladu, MnoznikZakresu);
                PrzeliczJednostki(widok, SzerokoscPola, true);
            }
            UstawSkalePlotna();
            NowyUklad();
        } else {
            WycentrujWidok(widok, true);
            UstawSkalePlotna();
            if (!ObrazWczytany) CzyscUklad();
        }
    }
    // Taken from the moved view before the charts are drawn.
    okno_.uslugi.DziedzinaZWidoku();
    if (ObrazWczytany)
        if (Plotno* p = Plotno_()) p->Czysc();
    if (PanelPrzekWidoczny()) {
        okno_.uslugi.RysujFigurePrzek();
        return dx;
    }
    // Function charts are left out while a statistics chart is shown, but the objects are redrawn
    // either way.
    if (!WykresStatystyczny()) okno_.uslugi.RysujWykresy();
    okno_.uslugi.PrzerysujWszystko();
    return dx;
}

// Switches between R and R+. The caption, the flag and the tick change together, because UkladR
// reads the caption first and falls back on the flag.
void Plaszczyzna::uklady_wspolrzedne_Click()
{
    QAction* pozycja = okno_.menus.uklady_wspolrzedne;
    QCheckBox* zakres = okno_.kolumnaPrawa.param[2];
    QLineEdit* odPole = okno_.pasek.text_dz[0];
    if (UkladR()) {
        if (pozycja) UstawNapis(pozycja, NapisUkladuR());
        okno_.stan.UkladPelny = false;
        Zaznacz(pozycja, false);
        // In R+ the domain starts at 0 and the field for its left end is locked. Going back to R
        // unlocks the field but leaves its text as it is.
        DziedzinaOdUstalona = true;
        if (odPole) {
            UstawNapis(odPole, "0");
            odPole->setReadOnly(true);
        }
        DziedzinaZapamietana.Lewy = 0;
        DziedzinaOdStala = "0";
        if (zakres) UstawNapis(zakres, Zaznaczony(zakres) ? "1" : "7");
    } else {
        okno_.stan.UkladPelny = true;
        if (pozycja) UstawNapis(pozycja, NapisUkladuRPlus());
        Zaznacz(pozycja, true);
        DziedzinaOdUstalona = false;
        if (odPole) odPole->setReadOnly(false);
        DziedzinaOdStala.clear();
        if (zakres) UstawNapis(zakres, Zaznaczony(zakres) ? "8" : "4");
    }
    // Must come last: the recentring asks UkladR again and has to see the new caption.
    PrzesunUklad(1, 0, 0);
}

void Plaszczyzna::przesun_wsp_Click()
{
    QAction* pozycja = okno_.menus.przesun_wsp;
    // Switching the shifting on while the toolbox is visible first runs the drawing functions'
    // click; switching it off does not.
    if (!Zaznaczony(pozycja) && Widoczny(okno_.narzedzia.przybornik)) okno_.uslugi.funkcje_rysowania_Click();
    Zaznacz(pozycja, !Zaznaczony(pozycja));
}

void Plaszczyzna::pic1_Paint()
{
    okno_.okno.setWindowTitle(kTytul);
    // Redrawing is skipped while a file is being handled, and while the step is 0, since no view
    // has been worked out then.
    if (rysunek.PlikWToku || KrokX == 0) return;
    Pokaz(okno_.boczny.panel_otocz, false);
    rysunek.OtoczenieAktywne = false;
    PrzesunUklad(2, 0, 0);
}

// --- axes and grid -----------------------------------------------------------

void Plaszczyzna::ResetPoZmianieOsi()
{
    // The panel, the flag and the key describe one state and are cleared together.
    Pokaz(okno_.boczny.panel_otocz, false);
    rysunek.OtoczenieAktywne = false;
    Wcisnij(okno_.pasek.otoczenie, false);
}

// The letter font of the texts that follow on the canvas.
void Plaszczyzna::FontLiter(bool pogrubiony)
{
    Plotno* p = Plotno_();
    if (!p) return;
    if (!Wcisniety(okno_.kolumnaPrawa.litery)) {
        // The bold setting is applied only when the face changes, so with the face already right
        // pogrubiony has no effect. The size is set each time.
        if (p->Czcionka() != CzcionkaLiter) {
            p->UstawCzcionke(CzcionkaLiter);
            if (pogrubiony) p->UstawPogrubienie(true);
        }
        p->UstawRozmiarCzcionki(RozmiarDuzy);
    } else {
        p->UstawCzcionke("Symbolb");
        p->UstawPogrubienie(true);
        p->UstawRozmiarCzcionki(RozmiarWielki);
    }
}

// Draws over the canvas without clearing it, and sets the animation back to its start. Callers
// wanting an empty plane go through NowyUklad.
void Plaszczyzna::RysujUkladWsp(Kolor kolor1, Kolor kolor2, bool siatka)
{
    Plotno* p = Plotno_();
    if (!p) return;
    ResetPoZmianieOsi();
    NrPunktuNaKrzywej = 0;
    AnimacjaPoczatek = true;
    okno_.obiekty.ZmianaObiektow = -1;
    KatAnimacji = 0;
    KrokAnimacji = 0;
    rysunek.PrzesuniecieOpisu = 0;
    okno_.okno.setWindowTitle(kTytul);
    // These flags are reset only when axes were really drawn, not for a blank sheet or a pasted
    // picture.
    if (RysujOsieStandardowe(*p, widok, Opcje(), kolor1, kolor2, siatka)) {
        rysunek.PoPrzerysowaniu = true;
        rysunek.WzorPrzesuniety = 0;
        // A zoom between two steps of a demonstration keeps its step key.
        if (!demo::Krokowy(NumerDemo)) Pokaz(okno_.oknoTekstu.przerwa0, false);
    }
    // The axes leave their own colour and a width of 1 in the pen. The width is rounded to a whole
    // number, so 1.6 becomes 2.
    p->UstawKolorPiora(KolorRysowania);
    p->UstawGruboscPiora(static_cast<int>(std::lround(GruboscPiora)));
    FontLiter(true);
    // The first step is drawn last, on top of the finished axes.
    if (AnimacjaWlaczona() && !PanelPrzekWidoczny()) okno_.uslugi.AnimacjaKrok(0);
}

void Plaszczyzna::CzyscUklad()
{
    Plotno* p = Plotno_();
    if (!p) return;
    p->UstawTrybRysowania(TrybRysowania::Kopiuj);
    // The universal system works in R only. The click switches the mode and comes back here
    // through PrzesunUklad unless a picture is pasted; by then UkladR holds, so the nesting ends
    // after one round.
    if (!UkladR()) uklady_wspolrzedne_Click();
    ResetPoZmianieOsi();
    okno_.obiekty.ZapomnijPomocnicze(!OsieWylaczone());
    if (!OsieWylaczone()) {
        okno_.okno.setWindowTitle(kTytul);
        rysunek.PrzesuniecieOpisu = 0;
        rysunek.WzorPrzesuniety = 0;
        ZawieraInt = false;
        rysunek.ZawieraAbs = false;
    }
    // With the axes switched off this does not clear the canvas, which is why the caption, flags
    // and pen around it are left alone too.
    RysujOsieUniwersalne(*p, widok, Opcje());
    if (!OsieWylaczone()) {
        p->UstawKolorPiora(KolorRysowania);
        p->UstawGruboscPiora(static_cast<int>(std::lround(GruboscPiora)));
    }
    FontLiter(false);
}

void Plaszczyzna::NowyUklad()
{
    // A shown chart's drawing state is reset, except during a demonstration.
    if (JestWykres && NumerDemo == demo::Brak) ZerujStanRysunku();
    if (Plotno* p = Plotno_()) p->Czysc();
    RysujUkladWsp(KolorOsi, KolorDrugi, true);
}

// With shifting switched on, the standard axes go over the old contents instead of onto a cleared
// canvas.
void Plaszczyzna::OsieOdswiezania()
{
    if (!UkladStandardowy())
        CzyscUklad();
    else if (Zaznaczony(okno_.menus.przesun_wsp))
        RysujUkladWsp(KolorOsi, KolorDrugi, true);
    else
        NowyUklad();
}

// The axes come first because drawing them can clear the canvas, which would wipe the objects.
void Plaszczyzna::odswiez()
{
    OsieOdswiezania();
    okno_.uslugi.PrzerysujWszystko();
}

void Plaszczyzna::odswiezanie_Click()
{
    auto* pozycja = okno_.okno.findChild<QAction*>(QStringLiteral("odswiezanie"));
    Plotno* p = Plotno_();
    // The tick still shows the old state while this runs: it is changed only after the redrawing,
    // so AutoredrawWlaczony called from there gives the earlier answer.
    if (Zaznaczony(pozycja)) {
        if (JestWykres) ZerujStanRysunku();
        if (p) {
            p->Czysc();
            p->UstawAutoRedraw(false);
        }
        okno_.uslugi.PrzerysujWszystko();
        Zaznacz(pozycja, false);
        Pokaz(okno_.boczny.a_wyw[3], true);
        Pokaz(okno_.boczny.a_wyw3N, false);
    } else {
        // Automatic redrawing is switched on before anything is drawn again, whereas the other
        // branch clears the canvas and switches it off first.
        if (p) p->UstawAutoRedraw(true);
        Pokaz(okno_.boczny.a_wyw[3], false);
        Pokaz(okno_.boczny.a_wyw3N, true);
        if (JestWykres) ZerujStanRysunku();
        okno_.uslugi.PrzerysujWszystko();
        PrzesunUklad(2, 0, 0);
        Zaznacz(pozycja, true);
    }
}

void Plaszczyzna::a_wyw3N_Click()
{
    Pokaz(okno_.boczny.a_wyw[3], true);
    Pokaz(okno_.boczny.a_wyw3N, false);
    Zaznacz(okno_.okno.findChild<QAction*>(QStringLiteral("odswiezanie")), false);
}

// Acts only when the box becomes ticked. With a chart shown nothing is redrawn, since NowyUklad
// would reset its drawing state; the pen then takes the new width when the axes are next drawn.
void Plaszczyzna::check_cienka_Click()
{
    if (Zaznaczony(okno_.kolumnaPrawa.check_cienka)) {
        GruboscPiora = 1;
        if (!JestWykres && !WykresStatystyczny()) PrzesunUklad(2, 0, 0);
    }
    Fokus(Plotno_());
}

void Plaszczyzna::check_gruba_Click()
{
    if (Zaznaczony(okno_.kolumnaPrawa.check_gruba)) {
        // The thick width comes from the window state, so a change made there counts from the next
        // tick of this box.
        GruboscPiora = okno_.stan.GruboscLinii;
        if (!JestWykres && !WykresStatystyczny()) PrzesunUklad(2, 0, 0);
    }
    Fokus(Plotno_());
}

}  // namespace narvoA
