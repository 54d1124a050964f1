// The point tool's labelled points and the plain dots of a double click,
// after the press and release handlers have set the marked point.
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>

#include "common/kolory.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "engine/liczby.h"
#include "geometry/geometria.h"
#include "geometry/litery.h"
#include "geometry/przywiazania.h"
#include "geometry/tolerancja.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/siatka.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// Used as the marker for the letter key being raised: pic1_Click compares the canvas font with it,
// so the name set and the name tested must stay the same text.
constexpr const char* kSymbolb = "Symbolb";

}  // namespace

// The pen is left at gest.GruboscKropki, not at the width it had on entry, so a caller that draws
// lines afterwards has to set its own width.
void Geometria::Kropka(double x, double y)
{
    Plotno& p = *okno_->pic1;
    p.UstawGruboscPiora(okno_->stan.RozmiarKropkiNorm);
    p.PunktRysuj(x, y, static_cast<long>(KolorRysowania));
    p.UstawGruboscPiora(gest.GruboscKropki);
}

// A point is added only while the point tool is on and PunktWybrany is -1. NowyPunktNarzedzia sets
// PunktWybrany to the new index, so another click adds nothing until that field is back at -1.
void Geometria::pic1_Click()
{
    if (!okno_ || !okno_->pic1) return;
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    Pokaz(o.okno.findChild<QWidget*>(QStringLiteral("info1")), false);
    if (!Wcisniety(o.kolumnaPrawa.litery)) {
        p.UstawCzcionke(CzcionkaLiter);
    } else if (p.Czcionka() != kSymbolb) {
        p.UstawCzcionke(kSymbolb);
        p.UstawPogrubienie(true);
    }
    Pokaz(o.pasek.Text5, false);
    p.UstawKursywe(false);
    p.UstawPrzekreslenie(false);
    p.UstawPodkreslenie(false);
    obiekty.TrybRownoleglosci = 1;
    BlokadaMyszy = false;
    o.plaszczyzna.PustyNapis();
    obiekty.JestObraz = false;
    if (obiekty.NarzedziePunkt && obiekty.PunktWybrany == -1) NowyPunktNarzedzia();
}

void Geometria::NowyPunktNarzedzia()
{
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    const double x = obiekty.ZaznaczonyX, y = obiekty.ZaznaczonyY;
    // The new place is compared with the last stored point alone, which stops a repeated click
    // from doubling it; a click on an older point still adds one.
    if (obiekty.LiczbaPunktow > 0) {
        const Punkt& ostatni = obiekty.Punkty[static_cast<std::size_t>(obiekty.LiczbaPunktow - 1)];
        if (JednoMiejsce(ostatni.x, ostatni.y, x, y)) return;
    }
    Kropka(x, y);
    // Read before NowyPunkt, the count is the index of the new record; the name list, the
    // incidence check and PunktWybrany below all use it.
    const int n = obiekty.LiczbaPunktow;
    Punkt* k = obiekty.NowyPunkt();
    // With no record to fill, the routine ends before a letter is taken from the pool.
    if (!k) return;
    *k = Punkt{};
    k->x = static_cast<float>(x);
    k->y = static_cast<float>(y);
    k->kolor = KolorRysowania;
    k->grubosc = o.stan.RozmiarKropkiNorm;
    // -1 means attached to nothing, because 0 is a valid index. It has to be set before
    // SprPrzywiazaniePKT looks for incidences.
    k->odc1 = k->odc2 = k->okrag1 = k->okrag2 = -1;
    WstawLitere(obiekty.PulaLiter, k->nazwa);
    // The entry is the name twice and then the index as one raw character: name A with n = 2 gives
    // "AA" followed by the byte 2, not the digit.
    obiekty.SpisPunktow += k->nazwa + k->nazwa + static_cast<char>(n);

    p.UstawCzcionke(CzcionkaLiter);
    p.UstawKolorPiora(static_cast<long>(KolorDrugi));
    p.UstawRozmiarCzcionki(RozmiarMaly);
    UstawNapis(o.narzedzia.OdcinkiPunkty, k->nazwa);
    p.UstawBiezace(x, y);
    p.Pisz(k->nazwa);

    SprPrzywiazaniePKT(obiekty, n, Tolerancja(1));
    obiekty.PunktWybrany = n;
    ZaznaczPunkt();
}

void Geometria::pic1_DblClick()
{
    if (!okno_ || !okno_->pic1) return;
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    p.UstawTrybRysowania(TrybRysowania::Kopiuj);
    o.okno.setWindowTitle(QString());
    obiekty.LiczbaPunktowTrojkata = 0;
    for (auto& punkt : obiekty.PunktyTrojkata)
        punkt[0] = punkt[1] = 0;

    const bool panel = Widoczny(o.boczny.Panel_przek);
    // With the transformations panel closed, Check[3] of the right column can also ask for
    // drawing; with it open, only rys_przek counts.
    const bool rysowanie = Zaznaczony(o.boczny.rys_przek) || (!panel && Zaznaczony(o.kolumnaPrawa.Check[3]));
    if (Zaznaczony(o.narzedzia.check_odcinek) && rysowanie) {
        p.UstawKolorPiora(static_cast<long>(KolorRysowania));
        const bool narzedzie = obiekty.NarzedzieOdcinek || obiekty.NarzedzieOkrag || obiekty.NarzedziePunkt ||
                               obiekty.NarzedzieProsta != 0;
        // PunktPoWlaczeniu holds back the dot for one double click; the last statement of the
        // handler clears it whether or not a dot was drawn.
        if (!narzedzie && !PunktPoWlaczeniu) {
            obiekty.JestObraz = false;
            Kropka(obiekty.ZaznaczonyX, obiekty.ZaznaczonyY);
            // The whole record, panel or not: a dot never keeps a stale x.
            if (Punkt* k = obiekty.NowaKropka()) {
                *k = Punkt{};
                k->x = static_cast<float>(obiekty.ZaznaczonyX);
                k->y = static_cast<float>(obiekty.ZaznaczonyY);
                k->kolor = KolorRysowania;
                k->grubosc = o.stan.RozmiarKropkiNorm;
            }
        }
    }
    Siatka* g = o.tabeleStatystyki.Grid1;
    if (g && Widoczny(g) && panel) {
        // The marked point goes into the current column, x in row 0 and y in row 1, and the cursor
        // steps right. In the last column it stays, so the next double click overwrites that
        // column.
        const int k = g->currentColumn() < 0 ? 0 : g->currentColumn();
        g->UstawTextMatrix(0, k, FormatOgolny(ZaokraglijParzyscie(obiekty.ZaznaczonyX, 2)));
        g->UstawTextMatrix(1, k, FormatOgolny(ZaokraglijParzyscie(obiekty.ZaznaczonyY, 2)));
        if (k < g->Cols() - 1) g->setCurrentCell(g->currentRow() < 0 ? 0 : g->currentRow(), k + 1);
    }
    PunktPoWlaczeniu = false;
}

}  // namespace narvoA
