#pragma once
// The program's one random generator: the random coefficients of formulas,
// rnd and every drawn exercise take their numbers from it, so a seed set at
// start-up (from the clock) or by a test repeats the whole sequence.
#include <cstdint>
#include <optional>

namespace narvoA {

// A uniform number in [0, 1), in single precision.
float LiczbaLosowa();
void UstawZiarnoLosowe(std::uint32_t ziarno);

// Seeds from a clock reading, as the program does before it draws a task;
// while a seed is fixed for the clock, that seed is set instead, so a test
// that walks the windows sees the same tasks on every run.
void UstawZiarnoZZegara(std::uint32_t odczyt);
void UstalZiarnoZegara(std::optional<std::uint32_t> ziarno);

}  // namespace narvoA
