#pragma once
// The pattern pictures of the equation panel: the general formula of each
// keypad family, conic and general form, typeset with raised exponents,
// lowered indices and built-up fractions.
#include <QString>

#include "platform/rysunek.h"

namespace narvoA {

// A formula in a small markup: ^{...} raised, _{...} lowered,
// \frac{...}{...} a fraction; everything else is set as it stands.
Rysunek WzorSkladany(const QString& zapis);
// The pattern picture nr (1..16; 11..14 the conics, 15 the general line,
// 16 the general quadratic).
Rysunek WzorzecRodziny(int nr);
QString ZapisWzorca(int nr);

}  // namespace narvoA
