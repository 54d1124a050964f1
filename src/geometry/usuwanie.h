#pragma once
// Deleting one stored object: the later records of its list move down one
// place, the name lookups and the letter pool follow, and every index that
// other records or the selection hold is renumbered (or cleared when it named
// the deleted object), so that a drag after a deletion moves the right object.
// Each returns false and changes nothing when there is nothing to delete.

namespace narvoA {

class Obiekty;

bool UsunProsta(Obiekty& o);   // the selected line, ProstaWybrana
bool UsunOdcinek(Obiekty& o);  // the current segment, OdcinkiChwycone(1)
bool UsunOkrag(Obiekty& o);    // the reference circle, OkregiZmieniane(1)
bool UsunPunkt(Obiekty& o);    // the selected labelled point, PunktWybrany

}  // namespace narvoA
