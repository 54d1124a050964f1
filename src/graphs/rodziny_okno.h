#pragma once
// What the keypad families read of the main window: the options and the
// view for the builders, the current family for its values.
#include "graphs/rodziny_wartosci.h"
#include "graphs/rodziny_wzory.h"

namespace narvoA {

struct OknoWykresow;

KontekstWzorow KontekstZOkna(OknoWykresow& o);
// The current kind, ParA..ParD, the general forms, the option "f.od." and KrokX.
ParametryRodziny ParametryZOkna(OknoWykresow& o);
// The value of the current family or conic at WartoscX.
WartoscTypowa WartoscFunkcjiTypowej(OknoWykresow& o);

}  // namespace narvoA
