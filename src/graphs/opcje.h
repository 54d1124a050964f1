#pragma once
// The formula options Check(0..4) ("abs", "f.od.", "int", "rys", "C"), the
// grid key wymie and the two fill keys wypel(0..1).
namespace narvoA {

class frmuklad;

// 1 when the option "C" was ticked as the line grid was switched on.
extern int CalkowitePrzedSiatka;

void Check_Click(frmuklad& o, int Index);
void wymie_Click(frmuklad& o);
void wypel_MouseDown(frmuklad& o, int Index);
void wypelN_MouseDown(frmuklad& o, int Index);
void wypel_MouseUp(frmuklad& o, int Index);

}  // namespace narvoA
