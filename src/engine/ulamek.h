#pragma once
// Whole-number helpers of the fraction lessons: the greatest common divisor
// and the reduction of a fraction. The numbers are doubles because the boxes
// they come from are read as doubles; they are rounded to whole numbers,
// halves to even, as the remainder of two whole numbers needs.

namespace narvoA {

// The greatest common divisor of |a| and |b|. With one argument 0 it is the
// other one's magnitude; nwd(0, 0) is 1, so that dividing by it is harmless.
double nwd(double a, double b);

// Reduces a/b in place: both are divided by their divisor (a 0 numerator
// makes b 1), and the sign ends in the numerator, so b > 0 afterwards for
// every b that was not 0.
void skroc_ulamek(double& a, double& b);

}  // namespace narvoA
