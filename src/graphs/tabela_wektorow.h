#pragma once
// The vector table grid2: one vector a column (Vx in row 0, Vy in row 1),
// typed by the pupil. A click takes a column's vector as the current one, a
// double click draws it from the current point (and hands it to the entry,
// which translates a plotted graph by it), Enter draws it and chains the
// next one to its head.
namespace narvoA {

struct OknoWykresow;

void grid2_Click(OknoWykresow& o);
// False when nothing was drawn (outside vector mode).
bool grid2_DblClick(OknoWykresow& o);
void grid2_KeyPress(OknoWykresow& o, int& KeyAscii);

// The table's key and mouse handlers, owned by o.kontekst.
void PolaczTabeleWektorow(OknoWykresow& o);

}  // namespace narvoA
