#pragma once
// What a pupil sees of every text on a window: a GUI test walks the shown
// controls and lists each text that does not fit its room (its contents rect
// less the frame, the margins and the indicator of a check box, measured in
// the control's own face), that lies under a control drawn above it, or that
// holds a sign its face has no glyph for (a sign the system borrows from
// another font counts as missing: it is drawn in a face the design lacks),
// and each key, box or mark that its holder, its window, the screen or a
// control drawn above it leaves seen in part.
//
// Our faces are wider than those the design's widths were made for, and
// siblings paint in creation order, so both faults come without any sign:
// a test has to measure them.
#include <QRegion>
#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace narvoA {

struct Usterka {
    std::string okno;       // the window's objectName
    std::string kontrolka;  // the control whose text is hurt
    std::string tekst;      // its text, as shown (UTF-8)
    std::string opis;       // what is wrong, readably
    std::string przez;      // the control drawn above it, for a cover
};

// A cover or a cut that is the design's and hides nothing a pupil reads.
// An empty `przez` allows the control's every finding; an empty `kontrolka`
// every text that `przez` covers (a panel the pupil opens to read it), but
// not a key or a box it leaves seen in part, which only a row naming that
// control allows.
struct Dozwolona {
    std::string okno;
    std::string kontrolka;
    std::string przez;
    std::string powod;
};

// The findings on every shown control of `okno` (a shown top-level widget or
// one laid out as if shown). Boxes are judged by their text, so a walk that
// has typed a long text into a box judges what it typed too. A control the
// pupil uses (a key, a box, a grid, a scroll bar, the mark of an option) is
// judged whole too: seen in part where its holder, its window or the screen
// cuts it, out of sight where none of it is left, covered in part where a
// control drawn above it lies over some of it. A text drawn over the edge of
// a control below it is crossed by that edge.
std::vector<Usterka> SprawdzUklad(const QWidget* okno);

// The findings that no row of `dozwolone` names.
std::vector<Usterka> BezDozwolonych(const std::vector<Usterka>& usterki, const std::vector<Dozwolona>& dozwolone);

// What the pupil sees of a control, in window pixels: the part its
// ancestors leave in sight less every control drawn above it; empty for a
// control not shown.
QRegion WidzianaCzesc(const QWidget* w, const QWidget* okno);

// One finding a line, for a failure message and a findings file.
std::string Raport(const std::vector<Usterka>& usterki);

}  // namespace narvoA
