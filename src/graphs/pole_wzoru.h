#pragma once
// The formula boxes a draw rewrites every time (trimmed, prefixed, shown in
// the formula face), mostly with the text they hold already.
#include <string_view>

class QLineEdit;

namespace narvoA {

// The box takes the text, unless it shows it already with the cursor at its
// end, nothing selected and no undo history, which is all a set would leave:
// setting it again lays the box out and tells the input method and the
// accessibility layer. True when the box was set.
bool UstawPole(QLineEdit* pole, std::string_view napis);

}  // namespace narvoA
