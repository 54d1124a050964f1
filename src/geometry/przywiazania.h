#pragma once
// A construction keeps its incidences while it is edited: segment ends on
// other segments, segment ends on circles (at the crossing of two circles),
// and labelled points on segments and circles. The Spr* routines record the
// incidences before anything moves; the others apply them after a change.
// s is the tolerance unit (Tolerancja(1)).
// None of them draws.

namespace narvoA {

class Obiekty;

// For every segment, the other segments' ends that lie on it (ten at most).
void SprCzyOdcPrzywiaz(Obiekty& o, double s);
// For every segment end, the circles on whose rim it lies.
void SprNaOkreguSaOdc(Obiekty& o, double s);
// The segments and circles that labelled point p lies on.
void SprPrzywiazaniePKT(Obiekty& o, int p, double s);

// The ends attached to segment j follow it, and theirs in turn; each segment
// moves once per pass (OdcinkiPoprawione, emptied at every press).
void RysPrzywiazaneOdc(Obiekty& o, int j);
// The segment ends attached to circle c follow it after it changed.
void RysOdcPrzywiazOkregow(Obiekty& o, int c);
// Labelled point p back on what it is attached to; a point attached to
// nothing, or to objects that no longer meet, stays.
void UstawPKTIfPrzywiaz(Obiekty& o, int p);

// The circle on whose rim (x, y) lies, -1 none; the lines the ends of
// segment odc lie on, into ProstaKonca.
int SprNalezyOkrag(const Obiekty& o, double x, double y, double s);
// (x, y) moved onto the first segment end within t of it, the later segments
// tested against the moved point.
void DoKoncaOdcinka(const Obiekty& o, double& x, double& y, double t);
void SprNalezyProsta(Obiekty& o, int odc, double s);

}  // namespace narvoA
