#pragma once
// What the parametric and polar curves share on the window: the options
// they switch off, the range boxes of the parameter and the arrow between
// them, the view their jump tests read, and the definition lines whose
// parameters they substitute.
#include "graphs/definicje.h"
#include "graphs/parametr.h"

class QLineEdit;

namespace narvoA {

struct OknoWykresow;
struct PanelDefinicji;
class Plotno;

// The previous point of an undefined sample: the pen is lifted.
constexpr double kPioroPodniesione = -100000;

// The pen width and the dotted option as a curve's run found them, given
// back to the canvas when the run ends, however it ends.
class PioroKrzywej {
public:
    explicit PioroKrzywej(OknoWykresow& o);
    ~PioroKrzywej();
    PioroKrzywej(const PioroKrzywej&) = delete;
    PioroKrzywej& operator=(const PioroKrzywej&) = delete;

private:
    OknoWykresow& o_;
    float grubosc_;
    bool kropki_;
};

// An entry box's formula in small letters, written back into the box.
std::string WzorPola(QLineEdit* pole);

// The special functions and whole-number arguments off, the zero and
// intersection keys raised.
void WylaczOpcjeKrzywej(OknoWykresow& o);
// The two range boxes tidied and evaluated; false when one is undefined
// ("#" is written into it) or bad.
bool CzytajZakres(OknoWykresow& o, double& t0, double& t1);
// The arrow between the range boxes shows the direction of the walk.
void OpiszKierunek(OknoWykresow& o, bool rosnacy);
ZakresWidoku Widok(const Plotno* p);

// One triple of definition lines (0: Latin, 3: Gothic), and back into the
// panel where they differ from the lines read (`przeczytane`), so that the
// panel is not read a second time.
LinieDefinicji CzytajLinie(const PanelDefinicji& p, int pierwsza);
void ZapiszLinie(PanelDefinicji& p, int pierwsza, const LinieDefinicji& l, const LinieDefinicji& przeczytane);

}  // namespace narvoA
