/*
 * Gives the formula engine access to two line edits and a few program-wide settings through the
 * OknoWzoru interface. The object registers itself as the current one when built and withdraws
 * when destroyed. It does not own the boxes, which must outlive its use; a null box counts as
 * hidden, reads as empty text and ignores writes.
 */
#include "mainwindow/okno_wzoru_glowne.h"

#include <QLineEdit>

#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "platform/napisy.h"

namespace narvoA {

OknoWzoruGlowne::OknoWzoruGlowne(QLineEdit* text3, QLineEdit* text3Bis) : text3_(text3), text3Bis_(text3Bis)
{
    UstawOknoWzoru(this);
}

OknoWzoruGlowne::~OknoWzoruGlowne()
{
    // Withdraws only if this object is still the current one, so a successor already registered
    // stays in place.
    if (&BiezaceOknoWzoru() == this) UstawOknoWzoru(nullptr);
}

QLineEdit* OknoWzoruGlowne::Pole(PoleWzoru pole) const
{
    return pole == PoleWzoru::Text3 ? text3_ : text3Bis_;
}

// A box counts as shown when the program shows it, whether or not the window
// itself is on the screen yet.
bool OknoWzoruGlowne::Widoczne(PoleWzoru pole) const
{
    const QLineEdit* p = Pole(pole);
    return p && !p->isHidden();
}

std::string OknoWzoruGlowne::Tekst(PoleWzoru pole) const
{
    const QLineEdit* p = Pole(pole);
    return p ? Napis(p) : std::string();
}

void OknoWzoruGlowne::UstawTekst(PoleWzoru pole, const std::string& tekst)
{
    if (QLineEdit* p = Pole(pole)) UstawNapis(p, tekst);
}

std::string OknoWzoruGlowne::SlowoI() const
{
    // The qualifier is needed: inside the class the bare name means this method, not the variable.
    return narvoA::SlowoI;
}
std::string OknoWzoruGlowne::SlowoLub() const
{
    return narvoA::SlowoLub;
}
double OknoWzoruGlowne::MnoznikZakresu() const
{
    return narvoA::MnoznikZakresu;
}
bool OknoWzoruGlowne::TrybZbiorow() const
{
    return narvoA::TrybZbiorow;
}
double OknoWzoruGlowne::SkalaUkladu() const
{
    return narvoA::SkalaUkladu;
}

}  // namespace narvoA
