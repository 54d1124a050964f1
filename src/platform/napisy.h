#pragma once
// Captions, texts and tool tips of any control, set and read in the
// program's bytes. The control's face decides how the bytes are drawn, and a
// CR LF pair is a line break.
#include <string>
#include <string_view>

class QLineEdit;
class QObject;
class QString;
class QWidget;

namespace narvoA {

// Menu items, buttons, check and option boxes, frames, labels and text boxes.
// A line box shows a text set into it from its first character, as a
// classic text box does, however wide the text; only a box the pupil is
// typing in (focused, not read-only) keeps the cursor after the text, where
// the typing goes on.
void UstawNapis(QObject* kontrolka, std::string_view napis);
std::string Napis(const QObject* kontrolka);
// The same set of a line box for a text that is already Unicode.
void UstawTekstPola(QLineEdit* pole, const QString& tekst);
// A text box the program sets again and again, mostly with the text it
// holds: the box takes the text unless it shows it already with the cursor
// where a set puts it, nothing selected and no undo history, which is all a
// set would leave; setting it again lays the box out and tells the input
// method and the accessibility layer. True when the box was set.
bool UstawPole(QLineEdit* pole, std::string_view napis);
void UstawPodpowiedz(QWidget* kontrolka, std::string_view podpowiedz);
std::string Podpowiedz(const QWidget* kontrolka);

}  // namespace narvoA
