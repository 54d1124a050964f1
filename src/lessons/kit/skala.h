#pragma once
// How a lesson window fits the screen: its design places and sizes are in
// twips, the shared window geometry (WysokoscOkna, SzerokoscOkna, LewyOkna,
// GoraOkna) and the main window's layout scale (SkalaOknaX, SkalaOknaY)
// size it, and its faces are asked for by the names of its design.
#include <QFont>
#include <initializer_list>

class QWidget;

namespace narvoA {

class OknoLekcji;

// The window `czescSzerokosci` × SzerokoscOkna wide and `czescWysokosci` ×
// WysokoscOkna high, at LewyOkna, GoraOkna.
void UmiescWedlugOknaWspolnego(OknoLekcji& okno, double czescSzerokosci, double czescWysokosci);

// Places and sizes multiplied by the scales: x and widths by sx, y and
// heights by sy.
void SkalujKontrolke(QWidget* kontrolka, double sx, double sy);
void SkalujKontrolki(std::initializer_list<QWidget*> kontrolki, double sx, double sy);

// SkalaOknaX / SkalaOknaY computed again from the main window's inner area
// (its width / 9600 and its height / 6630), as the windows that lay
// themselves out by the main window do; unchanged while there is none.
void PrzeliczSkaleOkna();
// The main window's inner area (below its menu), which that reads.
void UstawWnetrzeOknaGlownego(QWidget* wnetrze);

// A face of the design ("MS Sans Serif", "Arial", "Calibri", "Microsoft Sans
// Serif", "Times New Roman", "Courier New", "Gothic", "Symbolb" ...) in points,
// drawn by the program's face for it.
QFont CzcionkaLekcji(const char* twarz, double punkty, bool gruba = false);
void UstawCzcionke(QWidget* kontrolka, const char* twarz, double punkty, bool gruba = false);
// Only the size of the control's face.
void UstawRozmiarCzcionki(QWidget* kontrolka, double punkty);

}  // namespace narvoA
