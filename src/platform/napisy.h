#pragma once
// Captions, texts and tool tips of any control, set and read in the
// program's bytes. The control's face decides how the bytes are drawn, and a
// CR LF pair is a line break.
#include <string>
#include <string_view>

class QObject;
class QWidget;

namespace narvoA {

// Menu items, buttons, check and option boxes, frames, labels and text boxes.
void UstawNapis(QObject* kontrolka, std::string_view napis);
std::string Napis(const QObject* kontrolka);
void UstawPodpowiedz(QWidget* kontrolka, std::string_view podpowiedz);
std::string Podpowiedz(const QWidget* kontrolka);

}  // namespace narvoA
