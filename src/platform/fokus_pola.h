#pragma once
// What a line box does as it gets the focus, as a classic text box does:
// - given the focus by the program or a key, a box that still holds the
//   text the program set, untouched (and so shown from its start), takes the
//   typing after that text, where the pupil goes on writing;
// - a selection that the program made for the focus (the box's focus
//   handler) outlives the first click on the box, whose press would put the
//   cursor at the clicked place, whether that click gives the box the focus
//   or comes after the program gave it: typing then replaces the selected
//   text (the "?" of an answer box), unless the pupil dragged a selection of
//   his own or typed first. A later click puts the cursor where it falls.
// - left for another control, a box shows its text from its start again, as
//   a set text is shown: a long text typed in would otherwise stay scrolled
//   to its end and hide what it begins with (a sign, the "g(x)=" of a
//   definition). Given the focus back by the program or a key, the box
//   takes the typing where the pupil left off.
// The platform gives it to every box it sets a text into and every box
// whose focus it hands to a handler; giving it again changes nothing.
class QLineEdit;

namespace narvoA {

void FokusJakWPolu(QLineEdit* pole);

}  // namespace narvoA
