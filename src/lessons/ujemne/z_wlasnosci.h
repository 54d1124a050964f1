#pragma once
// How the properties lesson hands its two monotonicity laws over to the
// rational-numbers lesson: it presets the lesson's type, level and kind of
// comparison as clicks would, hides its choices and shows it. The lesson
// then asks WybranePrawoWlasnosci (stan.h) which law is chosen whenever it
// makes, shows or judges such a task.

namespace narvoA {

// `prawo` 9 (monotonicity of addition: sums or differences) or 10 (of
// multiplication: products or quotients); `arytmetyka` gives comparisons at
// level 3, else letter tasks at level 1.
void PokazUjemneDlaPrawa(int prawo, bool arytmetyka);

}  // namespace narvoA
