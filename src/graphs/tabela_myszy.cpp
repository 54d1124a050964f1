// The mouse on the data table Grid1 while it lists points.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <optional>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "engine/liczby.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "graphs/okno_wykresow.h"
#include "graphs/punkty_tabeli.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/plotno.h"
#include "platform/siatka.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// With either chart option ticked the table does not list points: click and release do nothing,
// and a double click empties a cell.
bool Wykres(const OknoWykresow& o)
{
    return Zaznaczony(o.menus.wykres_statyk[1]) || Zaznaczony(o.menus.wykres_statyk[2]);
}

// A cell of the current column as a number; none where it holds no value.
std::optional<double> Komorka(const Siatka& g, int wiersz)
{
    const std::string t = TekstPunktuTabeli(g.TextMatrix(wiersz, g.currentColumn()));
    // The mark of an undefined value is caught before the text is read as a number.
    if (t == "#") return std::nullopt;
    return LiczbaWpisana(t);
}

bool Pusta(const std::string& t)
{
    return t.empty() || t == "-" || t == "#";
}

}  // namespace

// Makes the clicked column the current point, x from row 0 and y from row 1 whichever row was hit,
// and remembers the point before it. Grid1_MouseUp uses that pair as the ends of a vector or
// segment.
void Grid1_Click(OknoWykresow& o)
{
    Siatka* g = o.tabeleStatystyki.Grid1;
    if (!g || Wykres(o) || Widoczny(o.odwzorowania.Framep)) return;
    StanPlaszczyzny& st = o.plaszczyzna.rysunek;
    const int wiersz = g->currentRow(), kolumna = g->currentColumn();
    if (wiersz < 0 || kolumna < 0) return;
    const std::string komorka = g->TextMatrix(wiersz, kolumna);
    // A repeated click on the same column is ignored; otherwise the previous point would be
    // overwritten by the current one.
    if (komorka.empty() || komorka == "-" || kolumna == st.KolumnaTabeli) return;
    // A column lacking either coordinate is passed over in silence, while a text that cannot be
    // read as a number is reported below.
    if (Pusta(Trim(g->TextMatrix(0, kolumna))) || Pusta(Trim(g->TextMatrix(1, kolumna)))) return;
    const auto x = Komorka(*g, 0), y = Komorka(*g, 1);
    if (!x || !y) {
        BladWyrazenia();
        return;
    }
    // The old point must be saved before it is replaced: after (1, 2) and then (4, 6), the
    // previous point is (1, 2) and the current one (4, 6).
    st.PoprzedniPunktTabeliX = st.PunktTabeliX;
    st.PoprzedniPunktTabeliY = st.PunktTabeliY;
    st.PunktTabeliX = *x;
    st.PunktTabeliY = *y;
    g->setCurrentCell(wiersz, kolumna);
    st.KolumnaTabeli = kolumna;
    o.obiekty.ZaznaczonyX = *x;
    o.obiekty.ZaznaczonyY = *y;
    KropkaTabeli(o, *x, *y);
}

// Button 1 turns the last two points into a vector, button 2 joins them with a segment. Both need
// the table to be active and a canvas to exist.
void Grid1_MouseUp(OknoWykresow& o, int Button)
{
    Siatka* g = o.tabeleStatystyki.Grid1;
    Plotno* c = o.pic1;
    if (!g || !c || Wykres(o) || Widoczny(o.odwzorowania.Framep) || !o.stan.AktywnaTabela1) return;
    if (g->currentRow() < 0 || g->currentColumn() < 0) return;
    StanPlaszczyzny& st = o.plaszczyzna.rysunek;
    Obiekty& ob = o.obiekty;
    const int kolumna = g->currentColumn();
    if (Button == 1) {
        // An empty column is no point; only a formula that cannot be read
        // is an error.
        if (Pusta(Trim(g->TextMatrix(0, kolumna))) || Pusta(Trim(g->TextMatrix(1, kolumna)))) return;
        const auto x = Komorka(*g, 0), y = Komorka(*g, 1);
        if (!x || !y) {
            BladWyrazenia();
            return;
        }
        // The selected point is read afresh from the cells, whereas the vector below comes from
        // the points stored by Grid1_Click.
        ob.ZaznaczonyX = *x;
        ob.ZaznaczonyY = *y;
        c->UstawGruboscPiora(static_cast<int>(GruboscPiora));
        ob.KlikX = st.PoprzedniPunktTabeliX;
        ob.KlikY = st.PoprzedniPunktTabeliY;
        ob.KoniecX = st.PunktTabeliX;
        ob.KoniecY = st.PunktTabeliY;
        // Moving from (1, 2) to (4, 6) gives the vector (3, 4).
        o.stan.WektorVx = static_cast<float>(ob.KoniecX - ob.KlikX);
        o.stan.WektorVy = static_cast<float>(ob.KoniecY - ob.KlikY);
        ob.PunktBazowyX = static_cast<float>(st.PunktTabeliX);
        ob.PunktBazowyY = static_cast<float>(st.PunktTabeliY);
        // Both points now coincide, so another release without choosing a new column yields the
        // vector (0, 0).
        st.PoprzedniPunktTabeliX = st.PunktTabeliX;
        st.PoprzedniPunktTabeliY = st.PunktTabeliY;
        g->setCurrentCell(g->currentRow(), g->currentColumn());
    } else if (Button == 2 && !g->TextMatrix(g->currentRow(), kolumna).empty()) {
        // The dash option draws dotted with width 1, otherwise the line is solid with the chosen
        // width.
        const bool styl = Zaznaczony(o.kolumnaPrawa.styl);
        c->UstawStylLinii(styl ? StylLinii::Kropkowana : StylLinii::Ciagla);
        c->UstawGruboscPiora(styl ? 1 : static_cast<int>(GruboscPiora));
        c->Linia(st.PoprzedniPunktTabeliX, st.PoprzedniPunktTabeliY, st.PunktTabeliX, st.PunktTabeliY,
                 static_cast<long>(KolorRysowania));
        c->UstawGruboscPiora(static_cast<int>(GruboscPiora));
        ob.OdcinekX1 = st.PoprzedniPunktTabeliX;
        ob.OdcinekY1 = st.PoprzedniPunktTabeliY;
        ob.OdcinekX2 = st.PunktTabeliX;
        ob.OdcinekY2 = st.PunktTabeliY;
        // The line is already on the canvas; it joins the segment list only with the segment tool
        // ticked and the count within its limit. The count before the increment is the new index.
        if (Zaznaczony(o.narzedzia.check_odcinek) && ob.LiczbaOdcinkow <= kMaksOdcinkow) {
            Odcinek& d = ob.Odcinki[static_cast<std::size_t>(ob.LiczbaOdcinkow++)];
            d.x1 = static_cast<float>(ob.OdcinekX1);
            d.y1 = static_cast<float>(ob.OdcinekY1);
            d.x2 = static_cast<float>(ob.OdcinekX2);
            d.y2 = static_cast<float>(ob.OdcinekY2);
            d.kolor = KolorRysowania;
            d.styl = styl ? 2 : 0;
            ob.JestObraz = false;
        }
    }
    // Comes last, so it overrides the line style chosen for the segment above.
    if (Widoczny(o.boczny.Panel_przek) && Zaznaczony(o.narzedzia.check_wektor))
        c->UstawStylLinii(StylLinii::Kreskowana);
}

// Marks and labels the selected point on the plane, or empties the cell in chart mode.
void Grid1_DblClick(OknoWykresow& o)
{
    Siatka* g = o.tabeleStatystyki.Grid1;
    if (!g || Widoczny(o.odwzorowania.Framep) || g->currentRow() < 0 || g->currentColumn() < 0) return;
    if (Wykres(o)) {
        g->UstawTextMatrix(g->currentRow(), g->currentColumn(), "");
        return;
    }
    if (g->TextMatrix(g->currentRow(), g->currentColumn()) == "#") return;
    Obiekty& ob = o.obiekty;
    // Takes the point left by the preceding click or release and does not read the cells again.
    ob.KlikX = ob.ZaznaczonyX;
    ob.KlikY = ob.ZaznaczonyY;
    RysujKropke(o, ob.KlikX, ob.KlikY);
    PodpisPunktu(o, ob.KlikX, ob.KlikY);
}

}  // namespace narvoA
