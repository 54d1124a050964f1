#pragma once
// The ten-line calculator of the main window. Each line holds a definition
// (a name, an equals sign and an expression), a bare expression, or nothing;
// one computation evaluates the lines from the top down, a definition making
// its value a variable of the lines below, and writes each result that differs
// from what was typed back into its line.
#include <array>
#include <string>
#include <string_view>

#include "engine/kalkulator_tekst.h"

namespace narvoA {

constexpr int kLiczbaLiniiKalkulatora = 10;
using LinieKalkulatoraTablica = std::array<std::string, kLiczbaLiniiKalkulatora>;

// What the computation reads of the main window.
struct UstawieniaKalkulatora {
    // The angle key shows its degree caption.
    bool Stopnie = true;
    // The menu item ZapWyk carries its check mark: results keep the exponent
    // form of large values.
    bool ZapisWykladniczy = true;
    // The formula font "Gothic" is in use: a rounded result follows the
    // approximately-equal sign.
    bool CzcionkaGotycka = true;
    // A construction tool of the toolbox is active: a name next to a letter
    // (a segment AB) is no use of a variable A.
    bool NarzedzieAktywne = false;
    // The pupil asked for the computation (the compute key, Enter, the angle
    // key): its first error shows its message box. The lines computed again
    // for the figure's measures after each redraw show none, so that a bad
    // line does not bring its box back at every stroke.
    bool PokazBledy = true;
};

// One computation over the texts of the ten boxes `pola` (info_tekst2) and
// their shadow copies `linie` (LinieKalkulatora), which keep full-precision
// results. Each computation that shows errors shows the first one anew,
// whatever an earlier request left; one that shows none leaves the mark of a
// shown error (BladPokazany) as it found it. False when
// it stopped at a line: an undefined result ("#"), a bracket error of a
// trigonometric call, or a formula the engine rejected; that line and the
// lines below keep their texts.
bool ObliczLinieKalkulatora(LinieKalkulatoraTablica& pola, LinieKalkulatoraTablica& linie,
                            const UstawieniaKalkulatora& ustawienia);

// The answer line of the first mapping exercise is line 4: its blanks go
// (box and shadow copy); true when it then reads k=y/x, an equals sign and
// a value, so the answer can be graded.
constexpr int kLiniaOdpowiedzi = 4;
bool LiniaOdpowiedziGotowa(LinieKalkulatoraTablica& pola, LinieKalkulatoraTablica& linie, std::string_view zmienna,
                           std::string_view zmiennaY);

}  // namespace narvoA
