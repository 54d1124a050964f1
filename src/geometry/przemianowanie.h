#pragma once
// A point of the figure renamed: the segment ends that meet at it and the
// labelled points of its name take a new capital letter, and the pool
// follows.
#include <string>

namespace narvoA {

class Obiekty;

// The letter names a segment end or a labelled point.
bool LiteraUzywana(const Obiekty& o, char litera);
// Renames the point `stara` to `nowa` (which the caller found free): the
// ends at the first end named `stara` (list order, first ends first), and
// every labelled point of that name. `stara` goes back to the pool when
// nothing bears it any more.
void ZmienLitere(Obiekty& o, const std::string& stara, char nowa);

}  // namespace narvoA
