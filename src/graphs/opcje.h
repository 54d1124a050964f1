#pragma once
// The formula options Check(0..4) ("abs", "f.od.", "int", "rys", "C"), the
// grid key wymie and the two fill keys wypel(0..1).
namespace narvoA {

struct OknoWykresow;

void Check_Click(OknoWykresow& o, int Index);
void wymie_Click(OknoWykresow& o);
void wypel_MouseDown(OknoWykresow& o, int Index);
void wypelN_MouseDown(OknoWykresow& o, int Index);
void wypel_MouseUp(OknoWykresow& o, int Index);

}  // namespace narvoA
