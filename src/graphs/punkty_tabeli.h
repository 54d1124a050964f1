#pragma once
// The data table Grid1 as a list of points: Space or Enter marks the current
// column's point (its cells may hold formulas), with dotted lines to the
// axes while the axes key is raised; while a statistics chart is shown the
// keys edit the chart's data and Enter redraws it.
#include <functional>
#include <string>

class QObject;

namespace narvoA {

struct OknoWykresow;
class Siatka;

// The typed keys of a table go to `klawisz` (KeyAscii, 13 for Enter)
// instead of opening the table's cell editor; the filter is `wlasciciel`'s.
void FiltrujKlawiszeTabeli(QObject* wlasciciel, Siatka* tabela, std::function<void(int&)> klawisz);
// The dotted projections of (x, y) onto both axes in the second colour,
// kept as a help point.
void RzutyNaOsie(OknoWykresow& o, double x, double y);

void Grid1_KeyPress(OknoWykresow& o, int& KeyAscii);

// A cell's text as a number: a number as typed (with the locale's
// separator), else the formula's value by the second engine, "#" where it
// is undefined or bad. An empty cell is "#".
std::string TekstPunktuTabeli(const std::string& komorka);

// A dot of the dot size at (x, y), kept with the dots.
void RysujKropke(OknoWykresow& o, double x, double y);
// A point taken from the table: its dot, kept with the dots, and with the
// segment option a segment of no length there, unless the last segment
// starts there already; the press point and the window caption follow it.
void KropkaTabeli(OknoWykresow& o, double x, double y);
// The window caption that names a point.
void PodpisPunktu(OknoWykresow& o, double x, double y);

// The mouse on the table outside a chart: a click plots the column's point
// once, the left button's release makes the vector from the point before,
// the right one's the segment; a double click marks the marked point again,
// or, over a chart, empties the cell.
void Grid1_Click(OknoWykresow& o);
void Grid1_MouseUp(OknoWykresow& o, int Button);
void Grid1_DblClick(OknoWykresow& o);

// The table's key and mouse handlers, owned by o.kontekst.
void PolaczTabelePunktow(OknoWykresow& o);

}  // namespace narvoA
