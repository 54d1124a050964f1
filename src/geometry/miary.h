#pragma once
// Measures of the figure: the angle at a vertex and a segment given a new
// length along its own direction.
#include <optional>
#include <string>

#include "geometry/konstrukcje.h"

namespace narvoA {

struct Odcinek;

// The angle P-V-Q in 0..pi from the three sides (law of cosines); none when
// V coincides with P or Q.
std::optional<double> KatWierzcholka(Punkt2 p, Punkt2 v, Punkt2 q);
// An angle as the toolbox shows it: degrees to one place, radians to two,
// with the locale's decimal separator.
std::string TekstKata(double radiany, bool stopnie);

// The second end put at distance |L| from the first on the segment's ray,
// on the opposite ray for a negative L; a vertical segment's end goes to
// y1 + L, above the first end for a positive L whichever way it pointed.
void UstawDlugosc(Odcinek& d, double L);

}  // namespace narvoA
