/*
 * Turns a column of the grid into a vector and places it on the drawing, starting from the point
 * KlikX, KlikY kept in the shared Obiekty. A single click records the segment and its head without
 * drawing. A double click draws it, leaves the head in ZaznaczonyX, ZaznaczonyY and steps to the
 * next column. Enter runs the double-click handler first and, only if that returns true, moves
 * KlikX, KlikY to the head. PolaczTabeleWektorow wires the handlers and has to run before the grid
 * reacts.
 */
#include "graphs/tabela_wektorow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <algorithm>
#include <optional>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "geometry/wektory.h"
#include "graphs/okno_wykresow.h"
#include "graphs/punkty_tabeli.h"
#include "graphs/wykresy.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/uslugi.h"
#include "platform/filtr_zdarzen.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/siatka.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

using namespace kontrolki;

namespace {

struct Skladowe {
    double x, y;
};

// A column's vector; a cell may write its decimal sign as a comma.
std::optional<Skladowe> Kolumna(const Siatka& g, int k)
{
    const auto x = LiczbaCala(g.TextMatrix(0, k), ",");
    const auto y = LiczbaCala(g.TextMatrix(1, k), ",");
    // One unreadable cell makes the whole column count as no vector, so callers work with both
    // components or none.
    if (!x || !y) return std::nullopt;
    return Skladowe{*x, *y};
}

// Used just for the texts shown after drawing; the coordinates are computed from the unrounded
// components.
std::string Dwa(double v)
{
    return FormatOgolny(ZaokraglijParzyscie(v, 2));
}

}  // namespace

void grid2_Click(OknoWykresow& o)
{
    Siatka* g = o.tabeleStatystyki.grid2;
    // Qt gives column -1 when no cell is current, so this test drops that case together with the
    // heading columns.
    if (!g || g->currentColumn() < g->FixedCols()) return;
    const int wiersz = g->currentRow(), k = g->currentColumn();
    // An empty cell ends the click before the parse, so picking a blank cell to type in brings up
    // no error message.
    if (Trim(g->TextMatrix(wiersz, k)).empty()) return;
    const auto v = Kolumna(*g, k);
    if (!v) {
        KomunikatBleduWyrazenia();
        return;
    }
    Obiekty& ob = o.obiekty;
    // KlikX, KlikY stay as they are, so further clicks measure from the same tail. With the point
    // at (1, 2) and the column (3, -1) the head is (4, 1).
    ob.OdcinekX1 = ob.KlikX;
    ob.OdcinekY1 = ob.KlikY;
    ob.OdcinekX2 = ob.KoniecX = ob.KlikX + v->x;
    ob.OdcinekY2 = ob.KoniecY = ob.KlikY + v->y;
    ob.PunktBazowyX = static_cast<float>(ob.KoniecX);
    ob.PunktBazowyY = static_cast<float>(ob.KoniecY);
    o.stan.WektorVx = static_cast<float>(v->x);
    o.stan.WektorVy = static_cast<float>(v->y);
    g->setCurrentCell(wiersz, k);
}

// Without a current formula the entry routine stores the vector as the
// next side of the series; the table stores it itself only where the entry
// does not (a graph is current or the transformations panel is open), so
// that the sum finds each vector once.
bool grid2_DblClick(OknoWykresow& o)
{
    Siatka* g = o.tabeleStatystyki.grid2;
    Plotno* p = o.pic1;
    // The false returned here also tells grid2_KeyPress not to chain, since no new head has been
    // stored.
    if (!g || !p || !Zaznaczony(o.narzedzia.check_wektor) || g->currentColumn() < g->FixedCols()) return false;
    const int k = g->currentColumn();
    const auto v = Kolumna(*g, k);
    if (!v) {
        KomunikatBleduWyrazenia();
        return false;
    }
    Obiekty& ob = o.obiekty;
    const double x1 = ob.KlikX, y1 = ob.KlikY, x2 = x1 + v->x, y2 = y1 + v->y;
    const bool kropki = Zaznaczony(o.kolumnaPrawa.styl);
    p->UstawStylLinii(kropki ? StylLinii::Kropkowana : StylLinii::Ciagla);
    // A dotted line is drawn with width 1; the normal width is put back further down, once the
    // vector is drawn and stored.
    p->UstawGruboscPiora(kropki ? 1 : static_cast<int>(GruboscPiora));
    p->Linia(x1, y1, x2, y2, static_cast<long>(KolorRysowania));
    ob.ZaznaczonyX = ob.KoniecX = x2;
    ob.ZaznaczonyY = ob.KoniecY = y2;
    ob.PunktBazowyX = static_cast<float>(x2);
    ob.PunktBazowyY = static_cast<float>(y2);
    o.stan.WektorVx = static_cast<float>(v->x);
    o.stan.WektorVy = static_cast<float>(v->y);
    WartoscX = x2;
    Wynik = y2;
    ob.OdcinekX1 = x1;
    ob.OdcinekY1 = y1;
    ob.OdcinekX2 = x2;
    ob.OdcinekY2 = y2;
    o.uslugi.RysujWektor(x1, y1, x2, y2);
    // The record takes the colour and pen style in force now, with coordinates narrowed to float.
    // When NowyWektor gives null the vector stays drawn but is not recorded.
    if (!WzorBiezacy.empty() || Widoczny(o.boczny.Panel_przek))
        if (Wektor* w = ob.NowyWektor())
            *w = Wektor{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                        static_cast<float>(y2), KolorRysowania,         static_cast<int>(p->Styl())};
    p->UstawGruboscPiora(static_cast<int>(GruboscPiora));
    p->window()->setWindowTitle(NaUnicode(OpisWektora(x1, y1, x2, y2, 1, 1, 1)));
    for (int i = 0; i < 2; ++i) {
        const std::string t = Dwa(i == 0 ? v->x : v->y);
        UstawNapis(o.pasek.t_row[static_cast<std::size_t>(i)], t);
        TekstyXY[1][i] = t;
    }
    if (o.wykresy) o.wykresy->WpisWektora(0);
    // Row 0 of the next column becomes current, ready for the next Vx. With 4 columns, column 2
    // leads to 3, and 3 stays at 3.
    if (k < g->Cols() - 1)
        g->setCurrentCell(0, k + 1);
    else
        g->setCurrentCell(0, k);
    if (!WzorBiezacy.empty()) Fokus(p);
    return true;
}

void grid2_KeyPress(OknoWykresow& o, int& KeyAscii)
{
    Siatka* g = o.tabeleStatystyki.grid2;
    if (!g) return;
    Obiekty& ob = o.obiekty;
    // The flag is -1 for the length of this handler and 0 after it. The null test stands before
    // it, so no return leaves it set.
    ob.ZmianaObiektow = -1;
    const bool cyfra = (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == ',' || KeyAscii == '.' || KeyAscii == '-';
    const int w = g->currentRow(), k = g->currentColumn();
    // The character goes to the end of the cell's text: "1", then ",", then "5" gives "1,5". The
    // number as a whole is not checked until Kolumna reads it.
    if (cyfra && w >= 0 && k >= g->FixedCols())
        g->UstawTextMatrix(w, k, g->TextMatrix(w, k) + static_cast<char>(KeyAscii));
    // The drawing is the second operand, so it runs for Enter only, and the lines below can count
    // on a freshly stored head.
    if (KeyAscii == 13 && grid2_DblClick(o)) {
        const double x = ob.ZaznaczonyX, y = ob.ZaznaczonyY;
        if (o.pic1 && !Wcisniety(o.kolumnaPrawa.rib_pole[0])) {
            RzutyNaOsie(o, x, y);
            RzutyNaOsie(o, ob.OdcinekX1, ob.OdcinekY1);
        }
        if (o.pic1) {
            // Enter ends with a solid pen of normal width, whatever style the dotted option chose
            // while drawing.
            o.pic1->UstawStylLinii(StylLinii::Ciagla);
            o.pic1->UstawGruboscPiora(static_cast<int>(GruboscPiora));
        }
        // This is the chaining step: the head becomes the next tail. From (0, 0), the vectors (2,
        // 1) and (1, 3) run to (2, 1) and then to (3, 4).
        ob.KlikX = x;
        ob.KlikY = y;
        if (!WzorBiezacy.empty()) Fokus(o.pic1);
    }
    ob.ZmianaObiektow = 0;
}

// The lambdas hold o by reference, so it must outlive the connections, which Qt drops when
// o.kontekst is destroyed. The first click of a double click also emits cellClicked; grid2_Click
// then runs before the drawing, but leaves the tail unchanged.
void PolaczTabeleWektorow(OknoWykresow& o)
{
    Siatka* g = o.tabeleStatystyki.grid2;
    if (!g) return;
    FiltrujKlawiszeTabeli(o.kontekst, g, [&o](int& k) { grid2_KeyPress(o, k); });
    QObject::connect(g, &QTableWidget::cellDoubleClicked, o.kontekst, [&o] { grid2_DblClick(o); });
    QObject::connect(g, &QTableWidget::cellClicked, o.kontekst, [&o] { grid2_Click(o); });
}

}  // namespace narvoA
