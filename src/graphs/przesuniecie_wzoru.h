#pragma once
// A graph y = f(x) moved by a vector [Vx; Vy], as a text: f(x - Vx) + Vy in
// the school notation, built from the components as the pupil typed them.
// The text is rewritten, not parsed: every x becomes (x - Vx), bracketed
// where its neighbours need it, and Vy is added at the end or, in a
// piecewise formula, to every piece (before each "dla" or "for").
#include <optional>
#include <string>

namespace narvoA {

// f: the formula; tekstX, tekstY: the components' texts, vx, vy their values.
// None when the x component's text begins with a bracket, which the
// rewriting cannot negate term by term.
std::optional<std::string> PrzesunietyWzor(std::string f, std::string tekstX, std::string tekstY, double vx, double vy);

}  // namespace narvoA
