#pragma once
// The program's one random generator: the random coefficients of formulas,
// rnd and every drawn exercise take their numbers from it, so a seed set at
// start-up (from the clock) or by a test repeats the whole sequence.
#include <cstdint>

namespace narvoA {

// A uniform number in [0, 1), in single precision.
float LiczbaLosowa();
void UstawZiarnoLosowe(std::uint32_t ziarno);

}  // namespace narvoA
