#pragma once
// The texts typed onto the canvas: each character with the place it was
// printed at (its top-left corner in plane units) and its letter set, each
// text with its colour, so that a redraw of the plane prints them again.
// Fixed capacity: texts 1..kMaksNapisow, characters 0..kMaksZnakowNapisu of
// each; a text or a character beyond that is refused and the store stays
// as it was.
#include <optional>
#include <vector>

#include "common/kolory.h"

namespace narvoA {

constexpr int kMaksNapisow = 60;
constexpr int kMaksZnakowNapisu = 60;

struct ZnakNapisu {
    unsigned char znak = 0;
    double x = 0, y = 0;
    bool lacinski = true;  // typed in the Latin set, else the Gothic one
};

struct NapisPlotna {
    double x = 0;  // where the text starts
    Kolor kolor = 0;
    std::vector<ZnakNapisu> znaki;
};

class NapisyPlotna {
public:
    // Forgets every text (the plot-state reset).
    void Zeruj();
    // Starts text number NrNapisu() + 1 at x in the colour; false when the
    // store holds kMaksNapisow texts already.
    bool Rozpocznij(double x, Kolor kolor);
    // Appends a character to the current text; false beyond its last place
    // or with no text started.
    bool Dopisz(const ZnakNapisu& z);
    // Backspace: takes the last character off the current text and gives
    // it back (the caller erases it where it was printed); none at the
    // start of a text.
    std::optional<ZnakNapisu> Cofnij();
    // A text that got no character is given up, so that the next one takes
    // its number; true when one was.
    bool PorzucPusty();

    int NrNapisu() const { return static_cast<int>(napisy_.size()); }
    // The place of the next character of the current text.
    int NrZnaku() const { return napisy_.empty() ? 0 : static_cast<int>(napisy_.back().znaki.size()); }
    const std::vector<NapisPlotna>& Napisy() const { return napisy_; }
    // The character the last Backspace took off, while no key came since:
    // the next one is printed in its place.
    const std::optional<ZnakNapisu>& Cofniety() const { return cofniety_; }

private:
    std::vector<NapisPlotna> napisy_;
    std::optional<ZnakNapisu> cofniety_;
};

// The key map of canvas typing, before the character is typed: "*" the
// multiplication dot, "\" the negation sign, "`" equivalence, "@" composition
// in the Latin set, and while the formula face is Gothic the signs of the
// formula keys (_ # $ ' & !). Returns the code to type.
int ZnakKlawiszaNapisu(int KeyAscii, bool lacinskie, bool wzoryGotyckie);
// The Gothic set prints the signs and a few letters through the set boxes'
// key map, in capitals, as the symbol face draws them.
int ZnakGotycki(int kod);

}  // namespace narvoA
