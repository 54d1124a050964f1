#pragma once
// The limit of a line box as a classic text box has it: it stops what the
// pupil types, pastes or drops, and what a key handler types in the pupil's
// place, at `znaki` characters, while a text the program sets is shown
// whole. (QLineEdit's own maximum length cuts a set text too, so a 7-digit
// box could not show a 9-digit result.) A box holding more than its limit
// may be shortened but grows no longer. Setting the limit again changes it.
class QLineEdit;

namespace narvoA {

void OgraniczPisanie(QLineEdit* pole, int znaki);

}  // namespace narvoA
