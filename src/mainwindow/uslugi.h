#pragma once
// Routines of the main window that the plane calls and that the graph,
// geometry, animation and text-window subsystems fill in. Until they do,
// each one does nothing.
namespace narvoA {

// Graphs: the plotting interval from the view; one step of the
// trigonometric animation; the captions of the point boxes.
void DziedzinaZWidoku();
void AnimacjaKrok(int krok);
void OpiszPolaPunktu();

// Geometry: redraw every stored object; the figure of the transformations
// panel; open or close the drawing toolbox.
void PrzerysujWszystko();
void RysujFigurePrzek();
void funkcje_rysowania_Click();
// Marks every circle with its centre and rim points.
void ZaznaczOkregi();
// The function-key worker of the key rule (polygons, triples, grid, panels).
void KlawiszFunkcyjny(int nr, int Shift);

// Text window: cut the W&zor text back to its formula lines.
void wzor_teksty();

}  // namespace narvoA
