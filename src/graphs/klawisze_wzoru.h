#pragma once
// What a key typed into the formula boxes becomes: the y= box maps a few
// keys to the signs of the formula face and writes letters small; the W= box
// maps the set keys to their signs and writes set names in capitals.
#include <string>

namespace narvoA {

// The y= box. `gothic`: the formula face is "Gothic", which draws pi, the
// not-equal sign and the implication arrow.
void KlawiszPolaY(int& kod, bool gothic);
// The W= box.
void KlawiszPolaW(int& kod);
// A Gothic line of the definitions panel, after the panel's own key map.
void KlawiszLiniiGotyckiej(int& kod);
// The W= box on leaving it: doubled intersection and union signs are cut to
// one (an intersection before a union keeps the intersection), and the set
// brace code 196 goes unless it was the only sign left.
void UsunPodwojneZnakiZbiorow(std::string& tekst);
// A formula as the "Gothic" face shows it: pi and the two-character
// relations become the face's signs, each followed by a blank, so that no
// position in the text moves.
std::string ZnakiKrojuGotyckiego(std::string tekst);

}  // namespace narvoA
