#pragma once
// The step plotter of a keypad family with the option "int" (the typed
// formulas with integer parts have theirs in the standard engine).
namespace narvoA {

struct OknoWykresow;

// Plots the current family from the left to the right end of the plotting
// interval; poprzCalk carries the integer part of x at the last jump.
void RysujWykresTypowej(OknoWykresow& o, double& poprzCalk);

}  // namespace narvoA
