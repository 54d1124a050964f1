// The mouse on the mapping panel: its surface drags the panel within the
// canvas; on the diagram a drag from an argument dot to a value dot (or
// back) draws an arrow, which in free mode joins, moves or removes it and in
// formula mode is judged against the computed mapping.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <cmath>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/tablice.h"
#include "demos/odwzorowania.h"
#include "engine/liczby.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "panels/tworzenie.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/twipy.h"

namespace narvoA {

using namespace kontrolki;
using namespace odwzorowania;

// --- moving the panel -----------------------------------------------------------------

double Odwzorowania::LewoPanelu() const
{
    return Lewo(okno_.panel.Framep) + Lewo(okno_.panel.panel_funkcje);
}

double Odwzorowania::GoraPanelu() const
{
    return Gora(okno_.panel.Framep) + Gora(okno_.panel.panel_funkcje);
}

// The holder takes the panel's place and size, the panel its corner: a
// holder fixed where the panel opened would clip it when it is moved.
void Odwzorowania::UmiescPanel(double lewo, double gora)
{
    QWidget* panel = okno_.panel.panel_funkcje;
    panel->move(0, 0);
    okno_.panel.Framep->setGeometry(QRect(QPoint(TwipyNaPiksele(lewo), TwipyNaPiksele(gora)), panel->size()));
}

void Odwzorowania::panel_funkcje_MouseDown(double X, double Y)
{
    // The panel in hand comes above the panels it is dragged over.
    okno_.panel.Framep->raise();
    PanelPrzesuwany = true;
    ChwytPaneluX = static_cast<int>(ZaokraglijParzyscie(X));
    ChwytPaneluY = static_cast<float>(Y);
}

void Odwzorowania::panel_funkcje_MouseMove(double X, double Y)
{
    if (!PanelPrzesuwany) return;
    const QWidget* panel = okno_.panel.panel_funkcje;
    // Each axis on its own, so that at a border the panel slides along it.
    double lewo = LewoPanelu() + (X - ChwytPaneluX);
    double gora = GoraPanelu() + (Y - ChwytPaneluY);
    if (lewo < 0 || lewo > Szer(okno_.pic1) - Szer(panel)) lewo = LewoPanelu();
    if (gora < 36 || gora > Wys(okno_.pic1) - Wys(panel)) gora = GoraPanelu();
    UmiescPanel(lewo, gora);
}

void Odwzorowania::panel_funkcje_MouseUp()
{
    PanelPrzesuwany = false;
    Fokus(okno_.pic1);
}

// --- arrows -------------------------------------------------------------------------------

QPointF Odwzorowania::Przyciagnij(double X, double Y) const
{
    const double y = std::clamp(ZaokraglijParzyscie(Y), 1.0, double(kWiersze));
    return {X < (XArgumentu() + XWartosci()) / 2 ? XArgumentu() : XWartosci(), y};
}

void Odwzorowania::Gumka()
{
    Plotno* p = okno_.panel.Pictur;
    p->UstawTrybRysowania(TrybRysowania::Odwroc);
    p->UstawGruboscPiora(1);
    p->Linia(okno_.obiekty.PoczatekX, okno_.obiekty.PoczatekY, BiezacyX, BiezacyY);
}

void Odwzorowania::Pictur_MouseDown(int Button, double X, double Y)
{
    okno_.panel.Pictur->UstawGruboscPiora(1);
    if (Button != kPrzyciskLewy) return;
    const QPointF s = Przyciagnij(X, Y);
    okno_.obiekty.PoczatekX = BiezacyX = static_cast<float>(s.x());
    okno_.obiekty.PoczatekY = BiezacyY = static_cast<float>(s.y());
}

void Odwzorowania::Pictur_MouseMove(int Button, double X, double Y)
{
    if (!okno_.panel.losow_wybor[1]->isEnabled()) return;
    Obiekty& o = okno_.obiekty;
    const auto Kolumna = [this](float x) {
        return static_cast<float>(std::clamp<double>(x, XArgumentu(), XWartosci()));
    };
    const auto Wiersz = [](float y) { return std::clamp(y, 1.0f, float(kWiersze)); };
    o.PoczatekX = Kolumna(o.PoczatekX);
    BiezacyX = Kolumna(BiezacyX);
    o.PoczatekY = Wiersz(o.PoczatekY);
    BiezacyY = Wiersz(BiezacyY);
    if (!(Button & kPrzyciskLewy)) return;
    const QPointF s = Przyciagnij(X, Y);
    Gumka();
    BiezacyX = static_cast<float>(s.x());
    BiezacyY = static_cast<float>(s.y());
    Gumka();
}

void Odwzorowania::Pictur_MouseUp(int Button, double X, double Y)
{
    PanelOdwzorowan& p = okno_.panel;
    if (!p.losow_wybor[1]->isEnabled()) return;
    QCheckBox* kolor = okno_.kolumnaPrawa.param[3];
    if (kolor && !kolor->isChecked()) {
        Zaznacz(kolor, true);
        okno_.plaszczyzna.param_Click(3);
    }
    p.Pictur->UstawTrybRysowania(TrybRysowania::Kopiuj);
    if (Button == kPrzyciskLewy) Polacz(Przyciagnij(X, Y));
    p.Pictur->UstawTrybRysowania(TrybRysowania::Kopiuj);
    sprawdz_czy_funkcja();
    if (!Napis(p.text_fun).empty()) {
        losow_wybor_Click(1);
    } else {
        okno_.plaszczyzna.cmdstart_Click();
        rysowanie_funkcji(-1);
    }
    if (!Komputer() && LiczbaNieokreslonych + LiczbaPolaczen + LiczbaUsunietych == kWiersze) WerdyktPunktow(false);
}

// The gesture from the press point to the release point `koniec`.
void Odwzorowania::Polacz(QPointF koniec)
{
    PanelOdwzorowan& p = okno_.panel;
    Obiekty& o = okno_.obiekty;
    Plotno* obraz = p.Pictur;
    QPointF poczatek(o.PoczatekX, o.PoczatekY);
    if (koniec.x() == XArgumentu() && poczatek.x() == XWartosci()) {
        const QPointF odwrocony(XArgumentu(), koniec.y());
        koniec = QPointF(XWartosci(), poczatek.y());
        poczatek = odwrocony;
    }
    const int a = static_cast<int>(poczatek.y()), v = static_cast<int>(koniec.y());
    const bool strzalka = poczatek.x() == XArgumentu() && koniec.x() == XWartosci() && Widoczny(p.ext2[v]) &&
                          !p.ext1[a]->text().isEmpty() && p.ext1[a]->isEnabled();
    if (!strzalka) {
        Gumka();
        return;
    }
    ElementPanelu& e = ElementyPanelu[a];
    const int stary = e.NrWartosci;
    if (stary >= 1) Strzalka(a, stary, false);
    if (stary < 1 || v != stary) {
        e.NrWartosci = v;
        e.Argument = Napis(p.ext1[a]);
        ElementyPanelu[v].Wartosc = Napis(p.ext2[v]);
    } else {
        e.NrWartosci = 0;
    }
    if (WzorOdwzorowania.empty()) {
        for (int k = 1; k <= kWiersze; ++k) {
            Strzalka(k, ElementyPanelu[k].NrWartosci, true);
            if (!p.ext1[k]->text().isEmpty() && p.ext1[k]->isEnabled()) {
                Kropka(XArgumentu(), k, true);
                if (Widoczny(p.ext2[k])) Kropka(XWartosci(), k, true);
            }
        }
        return;
    }
    // Formula mode: the row held the right value box, so a right arrow was
    // just taken away by the toggle above.
    if (e.NrWartosci != v) {
        obraz->UstawTrybRysowania(TrybRysowania::Kopiuj);
        obraz->Linia(poczatek.x(), poczatek.y(), koniec.x(), koniec.y(), obraz->KolorPiora());
        if (!ArgumentPolaczony[a]) ++LiczbaPolaczen;
        ArgumentPolaczony[a] = true;
    } else {
        Gumka();
        if (ArgumentPolaczony[a]) --LiczbaPolaczen;
        ArgumentPolaczony[a] = false;
    }
}

}  // namespace narvoA
