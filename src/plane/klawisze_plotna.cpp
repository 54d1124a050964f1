// The canvas's own keys: Delete, pasting a picture, the letter-set switch,
// the pending line through a point, the key rule, and Enter, which marks the
// current point and the vector to the end point.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/rodzaje.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/opis_wektora.h"
#include "plane/plaszczyzna.h"
#include "plane/reguly_klawiszy.h"
#include "plane/uslugi.h"
#include "platform/napisy.h"
#include "engine/zmienne.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/strona_kodowa.h"
#include "platform/siatka.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// NrLekcji is compared with this number twice: SkladoweWektora then returns before it stores the
// second component or writes a description, and AkcjaEnter ends by zeroing the counts of stored
// projections and components.
constexpr int kLekcjaWektorow = 56;

// The record of a dot set with the pen's colour.
Punkt ZapisKropki(double x, double y, int grubosc)
{
    Punkt kropka;
    kropka.x = static_cast<float>(x);
    kropka.y = static_cast<float>(y);
    // The record takes KolorRysowania as it stands at the call, so a caller has to settle the
    // drawing colour first.
    kropka.kolor = KolorRysowania;
    kropka.grubosc = grubosc;
    return kropka;
}

// The canvas losing the focus, and Alt+X / Alt+Z kept from the menu bar's
// mnemonics so that they reach the key-down handler as on every control.
class FiltrPlotna : public QObject {
public:
    FiltrPlotna(QObject* wlasciciel, Plotno* pic1, Plaszczyzna& pl) : QObject(wlasciciel), pl_(pl)
    {
        pic1->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The event is not consumed: the filter goes on to return false, and the canvas still gets
        // its own focus handling.
        if (e->type() == QEvent::FocusOut) pl_.pic1_LostFocus();
        if (e->type() == QEvent::ShortcutOverride) {
            auto* k = static_cast<QKeyEvent*>(e);
            // The modifiers are compared for equality, so Alt+Shift+X is not held back. Accepting
            // a ShortcutOverride makes Qt deliver the key as an ordinary key press instead of
            // firing a shortcut.
            if (k->modifiers() == Qt::AltModifier && (k->key() == Qt::Key_X || k->key() == Qt::Key_Z)) {
                e->accept();
                return true;
            }
        }
        return false;
    }

private:
    Plaszczyzna& pl_;
};

void Kropka(Plotno& p, double x, double y, int grubosc, Kolor kolor)
{
    p.UstawGruboscPiora(grubosc);
    p.PunktRysuj(x, y, static_cast<long>(kolor));
}

// Width 1 and the dotted style stay set on the canvas after the call. SkladoweWektora goes back to
// the solid style before it draws, and AkcjaEnter does so at its end.
void Kropkowana(Plotno& p, double x1, double y1, double x2, double y2, Kolor kolor)
{
    p.UstawGruboscPiora(1);
    p.UstawStylLinii(StylLinii::Kropkowana);
    p.Linia(x1, y1, x2, y2, static_cast<long>(kolor));
}

template <typename Lista>
void Dopisz(Lista& lista, int& licznik, int maks, const typename Lista::value_type& rekord)
{
    // The counter is both the number of records and the next free index, and index maks itself may
    // be filled, so the list needs maks + 1 places. With maks = 3 a counter of 3 still stores and
    // becomes 4; from then on records are dropped silently.
    if (licznik < 0 || licznik > maks) return;
    lista[static_cast<std::size_t>(licznik)] = rekord;
    ++licznik;
}

}  // namespace

void Plaszczyzna::PolaczKlawiszePlotna()
{
    Plotno* p = Plotno_();
    if (!p) return;
    QObject::connect(p, &Plotno::KeyDown, &kontekst_, [this](int k, int s) { pic1_KeyDown(k, s); });
    QObject::connect(p, &Plotno::KeyUp, &kontekst_, [this](int k, int s) { pic1_KeyUp(k, s); });
    QObject::connect(p, &Plotno::KeyPress, &kontekst_, [this](int k) { pic1_KeyPress(k); });
    QObject::connect(p, &Plotno::MouseDown, &kontekst_,
                     [this](int b, int s, double x, double y) { pic1_MouseDown(b, s, x, y); });
    // No pointer is kept because kontekst_ is the filter's Qt parent and deletes it. The same
    // object is the context of the connections above, so they end with it too.
    new FiltrPlotna(&kontekst_, p, *this);
}

// The press point starts the next canvas text; the geometry's own press
// actions come with the toolbox.
void Plaszczyzna::pic1_MouseDown(int, int, double X, double Y)
{
    okno_.obiekty.PoczatekX = static_cast<float>(X);
    okno_.obiekty.PoczatekY = static_cast<float>(Y);
    // The press is the point the secant and the tangent key start from.
    okno_.obiekty.KlikX = okno_.obiekty.ZaznaczonyX = X;
    okno_.obiekty.KlikY = okno_.obiekty.ZaznaczonyY = Y;
    // With the flag down the next typed key begins a new text at this point instead of continuing
    // the old one.
    NapisRozpoczety = false;
}

// A text that got no character is given up before another canvas action; the
// next key then starts a text of its own.
void Plaszczyzna::PustyNapis()
{
    // The flag falls only when a text was really removed; a text that already has characters stays
    // open for typing.
    if (napisy.PorzucPusty()) NapisRozpoczety = false;
}

bool Plaszczyzna::TrybWektorow() const
{
    return Zaznaczony(okno_.narzedzia.check_wektor) || okno_.obiekty.TrybRownoleglosci == 2;
}

void Plaszczyzna::pic1_KeyDown(int& KeyCode, int Shift)
{
    Pokaz(okno_.okno.findChild<QWidget*>(QStringLiteral("info1")), false);
    // The first active tool in this order decides what is deleted: segment, circle, point, line.
    // Delete does not end the handler, so the key still passes through the checks below.
    if (KeyCode == kod::Delete) {
        if (okno_.obiekty.NarzedzieOdcinek)
            okno_.uslugi.UsunObiekt(2);
        else if (okno_.obiekty.NarzedzieOkrag)
            okno_.uslugi.UsunObiekt(4);
        else if (okno_.obiekty.NarzedziePunkt)
            okno_.uslugi.UsunObiekt(5);
        else if (okno_.obiekty.NarzedzieProsta != 0)
            okno_.uslugi.UsunObiekt(1);
    }
    KolorRysowania = Zaznaczony(okno_.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorWykresu2;
    // WklejObraz runs only for Ctrl+V. When the clipboard holds no picture it returns false and
    // the key goes on like any other.
    if (Shift == kCtrl && KeyCode == kod::V && WklejObraz()) {
        KeyCode = 0;
        return;
    }
    Plotno* p = Plotno_();
    if (p) p->UstawKolorPiora(static_cast<long>(KolorRysowania));
    if ((Shift == kAlt && KeyCode == kod::X) || (Shift == kShift && KeyCode == kod::F12)) okno_.uslugi.ZmianaLiter();
    // The first key pressed without a lone Shift is used up by the pending line. LiniaPrzezPunkt
    // clears the flag, so the next key passes on to the rule.
    if (ProstaZPunktu && okno_.obiekty.LiczbaProstych >= 1 && Shift != kShift) {
        LiniaPrzezPunkt();
        return;
    }

    // The width is worked out anew at each key that gets this far: 1 when the thin-line box or the
    // styl box is ticked, else GruboscLinii. AkcjaEnter relies on it when it puts the pen back.
    GruboscPiora = Zaznaczony(okno_.kolumnaPrawa.check_cienka) ? 1 : okno_.stan.GruboscLinii;
    if (Zaznaczony(okno_.kolumnaPrawa.styl)) GruboscPiora = 1;
    // The canvas switched the letter set above; only the three other
    // workers of the rule remain.
    const Odbiorca kto = RegulaKlawisza(KeyCode, Shift, AnimacjaWlaczona());
    // These two workers leave typing, so a text still without characters is dropped before they
    // run.
    if (kto == Odbiorca::Animacja || kto == Odbiorca::Strzalki) PustyNapis();
    // A key that another worker takes ends here; Enter reaches the marking code below only when
    // the rule leaves it to Nikt or Litery.
    if (kto != Odbiorca::Nikt && kto != Odbiorca::Litery) {
        Przekaz(kto, okno_.uslugi, KeyCode, Shift);
        return;
    }
    if (KeyCode != kod::Enter) return;
    // With this panel visible Enter does the work of a double click. Otherwise it marks the point
    // only while no object is being changed and the point tool is off. AkcjaEnter sets
    // ZrodloPunktu to -1, one of the two values accepted here, so Enter can be repeated.
    if (PanelPrzekWidoczny()) {
        PustyNapis();
        okno_.uslugi.pic1_DblClick();
    } else if ((okno_.obiekty.ZrodloPunktu == 0 || okno_.obiekty.ZrodloPunktu == -1) &&
               okno_.obiekty.ZmianaObiektow == 0 && !okno_.obiekty.NarzedziePunkt) {
        AkcjaEnter();
    }
}

// Ctrl+V with a picture on the clipboard: it becomes the canvas background,
// and the zoom and the axes stay locked until the clear command.
bool Plaszczyzna::WklejObraz()
{
    const QImage obraz = QApplication::clipboard()->image();
    Plotno* p = Plotno_();
    if (obraz.isNull() || !p) return false;
    p->UstawObrazTla(obraz);
    Zaznacz(okno_.kolumnaPrawa.Check[3], true);
    Wlacz(okno_.kolumnaPrawa.Check[3], false);
    Wlacz(okno_.kolumnaPrawa.cmdZoom_in, false);
    Wlacz(okno_.kolumnaPrawa.cmdzoom_out, false);
    Wlacz(okno_.kolumnaPrawa.rib_pole[0], false);
    ObrazWczytany = true;
    return true;
}

// The last stored line through the marked point, then the focus to the
// coefficient boxes that are shown.
void Plaszczyzna::LiniaPrzezPunkt()
{
    // Called both on a key and on loss of focus, so it tests the flag itself. The flag is cleared
    // at the end even when there is no stored line, which makes the request good for one use.
    if (ProstaZPunktu && okno_.obiekty.LiczbaProstych > 0) {
        // Lines are indexed from 0: with 3 stored lines the last one is number 2.
        okno_.uslugi.RysujProstaPrzezPunkt(okno_.obiekty.LiczbaProstych - 1);
        if (Widoczny(okno_.pasek.danie[1]))
            Fokus(okno_.pasek.danie[0]);
        else if (Widoczny(okno_.pasek.danie_rp[1]))
            Fokus(okno_.pasek.danie_rp[2]);
    }
    ProstaZPunktu = false;
}

void Plaszczyzna::pic1_KeyUp(int, int Shift)
{
    Pokaz(okno_.okno.findChild<QWidget*>(QStringLiteral("info1")), false);
    // While a modifier is still held the redraw waits; PrzerysujPoKlawiszu stays set for a later
    // release.
    if (Shift != 0) return;
    if (PrzerysujPoKlawiszu && okno_.stan.RodzajWykresu > wykres::Statystyka && !AnimacjaWlaczona()) {
        // Cleared before drawing, so that one request gives one redraw however many keys are
        // released afterwards.
        PrzerysujPoKlawiszu = false;
        PrzerysowanieWykresow = true;
        okno_.uslugi.RysujWykresy();
        okno_.uslugi.PrzerysujWszystko();
    }
}

void Plaszczyzna::pic1_LostFocus()
{
    PustyNapis();
    LiniaPrzezPunkt();
}

// The dotted projections of a point to both axes, kept for the redraw.
void Plaszczyzna::PomocniczePunktu(double x, double y)
{
    // The canvas pointer is not tested here; AkcjaEnter, the caller, has already returned if there
    // is none.
    Plotno& p = *Plotno_();
    // For the point (3, 2) the lines run to (0, 2) and to (3, 0).
    Kropkowana(p, x, y, 0, y, KolorDrugi);
    Kropkowana(p, x, y, x, 0, KolorDrugi);
    Dopisz(okno_.obiekty.PunktyPomocnicze, okno_.obiekty.LiczbaPunktowPomocniczych, kMaksPunktowPomocniczych,
           PunktPomocniczy{static_cast<float>(x), static_cast<float>(y)});
}

// The axis components of the vector, in the graph colour that the colour
// option does not choose.
void Plaszczyzna::SkladoweWektora()
{
    Plotno& p = *Plotno_();
    p.UstawStylLinii(StylLinii::Ciagla);
    p.UstawGruboscPiora(static_cast<int>(std::lround(GruboscPiora)));
    // This is the reverse of the choice in pic1_KeyDown, so the components stand out from the
    // drawing. AkcjaEnter sets the usual pair of colours again before it returns.
    KolorRysowania = Zaznaczony(okno_.kolumnaPrawa.param[3]) ? KolorWykresu2 : KolorWykresu1;
    p.UstawKolorPiora(static_cast<long>(KolorRysowania));
    const auto skladowa = [&](double x1, double y1, double x2, double y2) {
        p.Linia(x1, y1, x2, y2);
        okno_.uslugi.RysujWektor(x1, y1, x2, y2);
    };
    const auto zapisz = [&](double x1, double y1, double x2, double y2) {
        Dopisz(okno_.obiekty.WektorySkladowe, okno_.obiekty.LiczbaWektorowSkladowych, kMaksWektorow,
               Wektor{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                      KolorRysowania, static_cast<int>(p.Styl())});
    };
    // Each component is drawn on its own axis. For a press at (1, 2) and an end at (4, 6), the
    // first runs from (0, 2) to (0, 6) and the second from (1, 0) to (4, 0).
    skladowa(0, okno_.obiekty.KlikY, 0, okno_.obiekty.KoniecY);
    zapisz(0, okno_.obiekty.KlikY, 0, okno_.obiekty.KoniecY);
    skladowa(okno_.obiekty.KlikX, 0, okno_.obiekty.KoniecX, 0);
    if (NrLekcji == kLekcjaWektorow) return;
    zapisz(okno_.obiekty.KlikX, 0, okno_.obiekty.KoniecX, 0);
    // The length comes from WektorVx and WektorVy, not from the two points: components 3 and 4
    // give 5.
    const OpisWektora opis = OpiszWektor(okno_.obiekty.KlikX, okno_.obiekty.KlikY, okno_.obiekty.KoniecX,
                                         okno_.obiekty.KoniecY, std::hypot(okno_.stan.WektorVx, okno_.stan.WektorVy));
    okno_.okno.setWindowTitle(NaUnicode(opis.tytul));
    // The window title is set in either case; the text on the canvas appears only with this box
    // ticked, and in the drawing colour, not the colour of the components.
    if (Zaznaczony(okno_.kolumnaPrawa.Check[4])) {
        KolorRysowania = Zaznaczony(okno_.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorWykresu2;
        PiszOpisWektora(opis.linia1, opis.linia2);
    }
}

// Two description lines at the left edge near the top, each new description
// lower than the one before, until the axes are drawn again.
void Plaszczyzna::PiszOpisWektora(const std::string& linia1, const std::string& linia2)
{
    Plotno& p = *Plotno_();
    // The offset is kept in rysunek and grows with each call, which moves the next description
    // down. With RozmiarSredni = 10 it goes 0, 15, 30.
    rysunek.PrzesuniecieOpisu =
        static_cast<float>(ZaokraglijParzyscie(rysunek.PrzesuniecieOpisu + 1.5 * RozmiarSredni));
    // Typed texts share the canvas font, so its name and size are saved here and put back after
    // the two lines.
    const std::string czcionka = p.Czcionka();
    const double rozmiar = p.RozmiarCzcionki();
    p.UstawCzcionke(CzcionkaLiter);
    p.UstawRozmiarCzcionki(RozmiarSredni);
    p.UstawKolorPiora(static_cast<long>(KolorRysowania));
    const double krok = SkalaUkladu * KrokX * MnoznikZakresu;
    p.UstawBiezace(lg.x.Wartosc(),
                   lg.y.Wartosc() - 0.2 * SkalaUkladu * MnoznikZakresu - rysunek.PrzesuniecieOpisu * krok);
    p.Pisz(linia1);
    // Only x returns to the start; y stays where printing the first line left it.
    p.UstawBiezaceX(lg.x.Wartosc());
    p.Pisz(linia2);
    p.UstawCzcionke(czcionka);
    p.UstawRozmiarCzcionki(rozmiar);
    p.UstawKolorPiora(0);
}

void Plaszczyzna::AkcjaEnter()
{
    Plotno* wsk = Plotno_();
    if (!wsk) return;
    Plotno& p = *wsk;
    OknoPlaszczyzny& o = okno_;
    const int rozmiarKropki = o.stan.RozmiarKropki;
    const int rodzaj = o.stan.RodzajWykresu;
    const bool wektory = TrybWektorow();
    PustyNapis();
    // pic1_KeyDown accepts 0 and -1 here, so a later Enter may mark again.
    okno_.obiekty.ZrodloPunktu = -1;
    // A table whose current cell is in column 0 moves to column 1 of the same row.
    for (Siatka* t : {o.tabeleStatystyki.Grid1, o.tabeleStatystyki.grid2})
        if (t && t->currentColumn() == 0) t->setCurrentCell(t->currentRow(), 1);

    // A free point outside vector mode forgets the triangle's points and is stored as a dot. In
    // vector mode only the pen width changes, and no dot is stored for the press point.
    if (!wektory && rysunek.PunktNaKrzywej == 0) {
        okno_.obiekty.LiczbaPunktowTrojkata = 0;
        for (auto& punkt : okno_.obiekty.PunktyTrojkata)
            punkt[0] = punkt[1] = 0;
        p.UstawGruboscPiora(rozmiarKropki);
        Dopisz(okno_.obiekty.Kropki, okno_.obiekty.LiczbaKropek, kMaksPunktow,
               ZapisKropki(okno_.obiekty.KlikX, okno_.obiekty.KlikY, rozmiarKropki));
    } else if (wektory) {
        p.UstawGruboscPiora(static_cast<int>(o.stan.GruboscLinii));
    }
    if (rysunek.PunktNaKrzywej == 0) {
        p.PunktRysuj(okno_.obiekty.KlikX, okno_.obiekty.KlikY, static_cast<long>(KolorRysowania));
        okno_.obiekty.PoczatekX = static_cast<float>(okno_.obiekty.KlikX);
        okno_.obiekty.PoczatekY = static_cast<float>(okno_.obiekty.KlikY);
    }
    const bool osie = !OsieWylaczone();
    // Equal points mean that no vector was drawn. Both sides are cut to single precision first, so
    // 1 and 1.00000001 count as equal. The result must be taken before the polar branch below sets
    // the end point to zero.
    const bool koniecWPunkcie = static_cast<float>(okno_.obiekty.KoniecX) == static_cast<float>(okno_.obiekty.KlikX) &&
                                static_cast<float>(okno_.obiekty.KoniecY) == static_cast<float>(okno_.obiekty.KlikY);
    if (rodzaj != wykres::Biegunowy && osie && rysunek.PunktNaKrzywej == 0) {
        // A vector not begun yet, with no table to take it, marks no point.
        if (!(!Widoczny(o.tabeleStatystyki.grid2) && wektory && koniecWPunkcie))
            PomocniczePunktu(okno_.obiekty.KlikX, okno_.obiekty.KlikY);
    } else if (rodzaj == wykres::Biegunowy) {
        // In a polar plot the point is joined to the origin by a dotted line instead of being
        // projected. The zeroed end is not drawn, as the steps below leave out the polar kind.
        okno_.obiekty.PoczatekX = okno_.obiekty.PoczatekY = 0;
        Kropkowana(p, okno_.obiekty.KlikX, okno_.obiekty.KlikY, 0, 0, KolorDrugi);
        okno_.obiekty.KoniecX = okno_.obiekty.KoniecY = 0;
    }
    p.UstawGruboscPiora(wektory ? 1 : rozmiarKropki);

    if (!koniecWPunkcie) {
        if (rodzaj != wykres::Biegunowy && osie && !WykresStatystyczny()) {
            // The end point gets its projections first; the components come after them because
            // they need the solid style again.
            PomocniczePunktu(okno_.obiekty.KoniecX, okno_.obiekty.KoniecY);
            if (wektory) SkladoweWektora();
        }
        PustyNapis();
        if (!wektory && rodzaj != wykres::Biegunowy) {
            Kropka(p, okno_.obiekty.KoniecX, okno_.obiekty.KoniecY, rozmiarKropki, KolorRysowania);
            // The end dot is drawn in any case, but it is stored only while the panel is hidden.
            if (!PanelPrzekWidoczny())
                Dopisz(okno_.obiekty.Kropki, okno_.obiekty.LiczbaKropek, kMaksPunktow,
                       ZapisKropki(okno_.obiekty.KoniecX, okno_.obiekty.KoniecY, rozmiarKropki));
        }
    } else if (Zaznaczony(o.kolumnaPrawa.Check[4]) && wektory && (o.pasek.row_param && !Wcisniety(o.pasek.row_param)) &&
               Widoczny(o.pasek.t_row[0])) {
        // The zero vector is described with fixed texts, since there are no components to measure.
        // Both boxes and their copies in TekstyXY are set to "0" together so that they agree.
        KolorRysowania = Zaznaczony(o.kolumnaPrawa.param[3]) ? KolorWykresu2 : KolorWykresu1;
        PiszOpisWektora("V=[0;0]", "|V|=sqr(0^2+0^2)=0");
        for (int i = 0; i < 2; ++i) {
            UstawNapis(o.pasek.t_row[static_cast<std::size_t>(i)], "0");
            TekstyXY[1][i] = "0";
        }
        PustyNapis();
    }

    // The helpers above leave a changed width and a dotted style, so the pen is put back before
    // the next drawing action.
    p.UstawGruboscPiora(static_cast<int>(std::lround(GruboscPiora)));
    p.UstawStylLinii(StylLinii::Ciagla);
    if (Wcisniety(o.kolumnaPrawa.litery) && p.Czcionka() != "Symbolb") {
        p.UstawCzcionke("Symbolb");
        p.UstawPogrubienie(true);
    }
    const bool kolorK = Zaznaczony(o.kolumnaPrawa.param[3]);
    // SkladoweWektora may have left KolorRysowania swapped, so both colours are chosen again from
    // the option box.
    KolorRysowania = kolorK ? KolorWykresu1 : KolorWykresu2;
    KolorDrugi = kolorK ? KolorWykresu2 : KolorWykresu1;
    // Zeroed counts make the lists empty, so in this lesson the marks just drawn are not kept for
    // later.
    if (NrLekcji == kLekcjaWektorow)
        okno_.obiekty.LiczbaPunktowPomocniczych = okno_.obiekty.LiczbaWektorowSkladowych = 0;
}

}  // namespace narvoA
