/*
 * Turns keys and mouse actions on a data table into points on the plot. An event filter passes
 * typed characters to Grid1_KeyPress, which edits a cell, redraws a statistics chart, or reads the
 * current column as a point. For a point, TekstPunktuTabeli evaluates both cells, ZaznaczPunkt
 * records it in the window's shared object store, and KropkaTabeli draws and stores the dot.
 * PolaczTabelePunktow has to run once the table exists, since it attaches the filter and the mouse
 * handlers to it.
 */
#include "graphs/punkty_tabeli.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <charconv>
#include <functional>
#include <cmath>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "geometry/litery.h"
#include "geometry/tolerancja.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "graphs/okno_wykresow.h"
#include "graphs/wykresy.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "platform/filtr_zdarzen.h"
#include "platform/plotno.h"
#include "platform/siatka.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// Typed keys of the table reach its handler; those it takes are not the
// grid's own (no cell editor opens under them).
class FiltrTabeli : public QObject {
public:
    FiltrTabeli(QObject* wlasciciel, Siatka* tabela, std::function<void(int&)> klawisz)
        : QObject(wlasciciel), tabela_(tabela), klawisz_(std::move(klawisz))
    {
        tabela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (obj != tabela_ || e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        int kod = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            kod = 13;
        } else {
            // Keys that carry no single printable character, such as the arrows or Backspace, stay
            // with the grid.
            const QString tekst = k->text();
            if (tekst.size() != 1 || !tekst[0].isPrint()) return false;
            const std::string bajty = ZUnicode(tekst);
            if (bajty.empty()) return false;
            kod = static_cast<unsigned char>(bajty[0]);
        }
        // The key counts as handled whatever the handler did with it, so a letter it ignores does
        // not reach the grid either; changes it makes to kod are dropped.
        klawisz_(kod);
        return true;
    }

private:
    Siatka* tabela_;
    std::function<void(int&)> klawisz_;
};

// The whole text has to be one number written with a dot: "1.5" passes, while "1.5x", "1,5" and an
// empty text do not. from_chars ignores the locale, so the caller converts the separator first.
bool Liczba(const std::string& t)
{
    double v = 0;
    const char* koniec = t.data() + t.size();
    const auto [p, blad] = std::from_chars(t.data(), koniec, v);
    return blad == std::errc() && p == koniec;
}

void DopiszDoKomorki(Siatka& g, int kod)
{
    const int w = g.currentRow(), k = g.currentColumn();
    if (w < 0 || k < 0) return;
    g.UstawTextMatrix(w, k, g.TextMatrix(w, k) + static_cast<char>(kod));
}

std::string Dwa(double v)
{
    return FormatOgolny(ZaokraglijParzyscie(v, 2));
}

}  // namespace

void RzutyNaOsie(OknoWykresow& o, double x, double y)
{
    Plotno* c = o.pic1;
    c->UstawGruboscPiora(1);
    c->UstawStylLinii(StylLinii::Kropkowana);
    c->Linia(x, y, 0, y, static_cast<long>(KolorDrugi));
    c->Linia(x, y, x, 0, static_cast<long>(KolorDrugi));
    // When the store gives no slot, the lines are still drawn but not kept.
    if (PunktPomocniczy* h = o.obiekty.NowyPunktPomocniczy()) *h = {static_cast<float>(x), static_cast<float>(y)};
}

namespace {

void ZaznaczPunkt(OknoWykresow& o, double x, double y)
{
    Obiekty& ob = o.obiekty;
    ob.ZaznaczonyX = x;
    ob.ZaznaczonyY = y;
    // The previous point becomes the segment's start before the new one becomes its end; in the
    // opposite order both ends would be the new point.
    ob.OdcinekX1 = ob.OdcinekX2;
    ob.OdcinekY1 = ob.OdcinekY2;
    ob.OdcinekX2 = x;
    ob.OdcinekY2 = y;
    if (!o.pic1) return;
    // The projections come first, so that the dot is painted over their ends.
    if (!Wcisniety(o.kolumnaPrawa.rib_pole[0]) && !Widoczny(o.boczny.Panel_przek)) RzutyNaOsie(o, x, y);
    KropkaTabeli(o, x, y);
}

}  // namespace

void FiltrujKlawiszeTabeli(QObject* wlasciciel, Siatka* tabela, std::function<void(int&)> klawisz)
{
    // Qt's parent ownership deletes the filter together with wlasciciel, so the pointer is not
    // kept.
    new FiltrTabeli(wlasciciel, tabela, std::move(klawisz));
}

void RysujKropke(OknoWykresow& o, double x, double y)
{
    const int rozmiar = o.stan.RozmiarKropki;
    if (Plotno* c = o.pic1) {
        c->UstawGruboscPiora(rozmiar);
        c->PunktRysuj(x, y, static_cast<long>(KolorRysowania));
        // The dot size served as the pen width, so the width has to go back for whatever is drawn
        // next.
        c->UstawGruboscPiora(static_cast<int>(GruboscPiora));
    }
    if (Punkt* p = o.obiekty.NowaKropka()) {
        p->x = static_cast<float>(x);
        p->y = static_cast<float>(y);
        p->kolor = KolorRysowania;
        p->grubosc = rozmiar;
    }
}

void KropkaTabeli(OknoWykresow& o, double x, double y)
{
    Obiekty& ob = o.obiekty;
    Plotno* c = o.pic1;
    if (!c) return;
    const StylLinii styl = Zaznaczony(o.kolumnaPrawa.styl) ? StylLinii::Kropkowana : StylLinii::Ciagla;
    c->UstawStylLinii(styl);
    RysujKropke(o, x, y);
    // A segment from the point to itself, once per point: a repeated point
    // (the last stored segment's) adds nothing.
    const bool powtorzony = ob.LiczbaOdcinkow > 0 &&
                            ob.Odcinki[static_cast<std::size_t>(ob.LiczbaOdcinkow - 1)].x1 == static_cast<float>(x) &&
                            ob.Odcinki[static_cast<std::size_t>(ob.LiczbaOdcinkow - 1)].y1 == static_cast<float>(y);
    // The comparison above is made in float because the ends are passed on as float; a double such
    // as 0.1 would not equal its stored value.
    if (Zaznaczony(o.narzedzia.check_odcinek) && !powtorzony)
        NowyOdcinek(ob, static_cast<float>(x), static_cast<float>(y), static_cast<float>(x), static_cast<float>(y),
                    styl == StylLinii::Kropkowana ? 2 : 0, KolorRysowania, Tolerancja(kStykLiter), false);
    ob.KlikX = x;
    ob.KlikY = y;
    PodpisPunktu(o, x, y);
}

void PodpisPunktu(OknoWykresow& o, double x, double y)
{
    if (o.pic1) o.pic1->window()->setWindowTitle(NaUnicode(Zmienna + "1=" + Dwa(x) + "   " + ZmiennaY + "1=" + Dwa(y)));
}

// A plain number returns as typed, so its decimal separator survives, while a formula is evaluated
// at 0 and its result is picked up from the global WynikTekstN. A failed evaluation is recognised
// by the "!" left in wzor.
std::string TekstPunktuTabeli(const std::string& komorka)
{
    const std::string t = Trim(komorka);
    if (t.empty() || t == "#") return "#";
    const std::string kropka = TekstZKropka(t);
    if (Liczba(kropka)) return t;
    std::string wzor = t;
    WzorGotowyN = false;
    WartoscFunkcjiN(wzor, 0.0);
    if (wzor == "!") return "#";
    return WynikTekstN;
}

void Grid1_KeyPress(OknoWykresow& o, int& KeyAscii)
{
    Siatka* g = o.tabeleStatystyki.Grid1;
    if (!g) return;
    if (Widoczny(o.odwzorowania.Framep) && Zaznaczony(o.odwzorowania.dziedzina_wybor[2])) return;
    KeyAscii = MalaLitera(static_cast<unsigned char>(KeyAscii));
    const bool wykres = Zaznaczony(o.menus.wykres_statyk[1]) || Zaznaczony(o.menus.wykres_statyk[2]);
    try {
        // Outside a chart, Space and Enter skip this branch and mark a point; with a chart shown
        // they are handled here. Digits, colon, comma, dot and minus go into the cell in both
        // modes, other characters just for a chart and in row 0 or column 0.
        if ((KeyAscii != ' ' && KeyAscii != 13) || wykres) {
            const bool cyfra = (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == ':' || KeyAscii == ',' ||
                               KeyAscii == '.' || KeyAscii == '-';
            if (cyfra) {
                DopiszDoKomorki(*g, KeyAscii);
            } else if (wykres && KeyAscii == 13) {
                // The redraw runs before the cursor moves; the cursor then steps right, or stays
                // put in the last column.
                if (o.wykresy) o.wykresy->cmdrysujf_Click();
                if (g->currentColumn() < g->Cols() - 1) g->setCurrentCell(g->currentRow(), g->currentColumn() + 1);
                g->setFocus();
            } else if (wykres && KeyAscii != 8 && (g->currentRow() == 0 || g->currentColumn() == 0)) {
                DopiszDoKomorki(*g, KeyAscii);
            }
        } else {
            const int wiersz = g->currentRow(), kolumna = g->currentColumn();
            const std::string tx = TekstPunktuTabeli(g->TextMatrix(0, kolumna));
            const std::string ty = TekstPunktuTabeli(g->TextMatrix(1, kolumna));
            // Row 0 holds x and row 1 holds y; a single "#" is enough for nothing to be marked.
            if (tx != "#" && ty != "#" && o.stan.AktywnaTabela1) ZaznaczPunkt(o, LiczbaWpisana(tx), LiczbaWpisana(ty));
            g->setCurrentCell(wiersz, kolumna);
        }
    } catch (const std::exception&) {
        BladWyrazenia();
    }
    // Reached after an exception as well, so a failed mark cannot leave the projections' pen width
    // behind.
    if (o.pic1) o.pic1->UstawGruboscPiora(static_cast<int>(GruboscPiora));
}

void PolaczTabelePunktow(OknoWykresow& o)
{
    Siatka* g = o.tabeleStatystyki.Grid1;
    if (!g) return;
    FiltrujKlawiszeTabeli(o.kontekst, g, [&o](int& k) { Grid1_KeyPress(o, k); });
    QObject::connect(g, &QTableWidget::cellDoubleClicked, o.kontekst, [&o] { Grid1_DblClick(o); });
    // The release comes before the click, and only the left button clicks.
    PoZdarzeniu(o.kontekst, g->viewport(), QEvent::MouseButtonRelease, [&o, g](QEvent* e) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton && m->button() != Qt::RightButton) return false;
        Grid1_MouseUp(o, m->button() == Qt::LeftButton ? 1 : 2);
        // A release beside or below the cells has no valid index and does not count as a click.
        if (m->button() == Qt::LeftButton && g->indexAt(m->position().toPoint()).isValid()) Grid1_Click(o);
        return false;
    });
}

}  // namespace narvoA
