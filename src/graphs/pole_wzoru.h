#pragma once
// F12 in free-formula mode: the formula bar swaps between the y= box with
// the parameter lines and the W= box of sets and logic with the set
// definitions.
namespace narvoA {

struct OknoWykresow;

// Nothing happens while the free-formula key is up; the focus ends in the
// box that is shown.
void ZamienPoleWzoru(OknoWykresow& o);

}  // namespace narvoA
