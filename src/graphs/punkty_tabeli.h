#pragma once
// The data table Grid1 as a list of points: Space or Enter marks the current
// column's point (its cells may hold formulas), with dotted lines to the
// axes while the axes key is raised; while a statistics chart is shown the
// keys edit the chart's data and Enter redraws it.
#include <string>

namespace narvoA {

struct OknoWykresow;

void Grid1_KeyPress(OknoWykresow& o, int& KeyAscii);

// A cell's text as a number: a number as typed (with the locale's
// separator), else the formula's value by the second engine, "#" where it
// is undefined or bad. An empty cell is "#".
std::string TekstPunktuTabeli(const std::string& komorka);

// The table's key filter, owned by o.kontekst.
void PolaczTabelePunktow(OknoWykresow& o);

}  // namespace narvoA
