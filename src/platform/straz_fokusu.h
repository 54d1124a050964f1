#pragma once
// The keys a pupil types go where they show. A control can be out of the
// pupil's sight though it is not hidden itself: it lies in a hidden panel,
// or a panel shown later lies over it (the data table over the formula row,
// the coefficient panel over the point option). Qt gives such a control the
// focus when the program asks for it, and moves the focus on to one when the
// control that held it is hidden; the keys then land where nothing shows
// them (and a drawing saved afterwards keeps them).
class QWidget;

namespace narvoA {

// The kinds that paint nothing of their own over what lies below them but a
// caption, a frame or their children (a label without a picture, a plain
// frame, an option...), unless told to fill their background.
bool Przezroczysty(const QWidget* w);

// True when the control is shown and controls drawn above it (a later
// sibling of it or of one of its ancestors that paints its background, or a
// child of such a sibling that does) leave some of it in sight. A control
// its ancestors' edges cut off wholly counts as in sight: where the window
// puts its controls is the layout's matter.
bool WidacKontrolke(const QWidget* w);

// Installed once for the application: a focus that comes to a control out
// of sight goes back to the control it came from while that is in sight and
// enabled, else on along the focus chain to the first such control that
// takes the focus from the Tab key, as Qt moves it from a control it hides.
void ZainstalujStrazFokusu();

}  // namespace narvoA
