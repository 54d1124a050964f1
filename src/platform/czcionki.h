#pragma once
// The program's faces. Every window asks for a face by the name of its design
// ("MS Sans Serif", "Arial", "Times New Roman", "Symbolb", "Gothic" ...). Each
// design face is bound to free fonts that setup installs, registered from
// their files while the program runs and asked for by their exact families,
// so the same face draws the text on every machine: no font of the machine
// and no alias of its desktop can stand in for one.
//
// A font made here lists the face's own families first (the first draws, the
// next draw the signs it lacks) and the design name last, which no machine's
// font is ever asked for before the program's, and which tells the code page
// how the face draws the program's bytes (KrojCzcionki, TwarzCzcionki).
#include <QFont>
#include <QString>
#include <QStringList>

namespace narvoA {

constexpr const char* kCzcionkaGothic = "Gothic";            // formula signs
constexpr const char* kCzcionkaSymbolb = "Symbolb";          // Greek letters and set signs
constexpr const char* kCzcionkaSansSerif = "MS Sans Serif";  // captions and plain texts

// The size of the application's face, which controls without a face of their
// own, menus, message boxes and dialogs use.
constexpr double kRozmiarCzcionkiProgramu = 9;

// The families that draw a design face, in order: Liberation Sans, Serif and
// Mono (the metrics of Arial, Times New Roman and Courier New) for the
// sans-serif, serif and fixed faces, DejaVu Sans for the symbol faces, each
// followed by the faces that carry the signs it lacks.
QStringList RodzinyTwarzy(const QString& twarz);
// Every family the program registers, the faces that may paint its texts.
const QStringList& RodzinyProgramu();

// A font of the design face; the size in points, unchanged when not above 0.
QFont CzcionkaTwarzy(const QString& twarz, double punkty = 0, bool gruba = false);
// The font's face changed to the design face; its size and style stay.
void UstawTwarz(QFont& czcionka, const QString& twarz);
// The design face the font was made for (its family when it was not made here).
QString TwarzCzcionki(const QFont& czcionka);

// Registers the fonts from their files and gives the application the
// program's sans-serif face; a missing file only changes how texts look.
// Calling it again does nothing until ZwolnijCzcionki.
void ZarejestrujCzcionki();
// Releases the registered fonts again.
void ZwolnijCzcionki();

}  // namespace narvoA
