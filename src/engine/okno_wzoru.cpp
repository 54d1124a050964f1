/*
 * Gives the normaliser its current window: the installed one, or a plain built-in window while
 * none is installed.
 */
#include "engine/okno_wzoru.h"

namespace narvoA {

bool OknoWzoruProste::Widoczne(PoleWzoru pole) const
{
    return pole == PoleWzoru::Text3 ? Text3Widoczne : Text3_bisWidoczne;
}

std::string OknoWzoruProste::Tekst(PoleWzoru pole) const
{
    return pole == PoleWzoru::Text3 ? Text3Tekst : Text3_bisTekst;
}

void OknoWzoruProste::UstawTekst(PoleWzoru pole, const std::string& tekst)
{
    (pole == PoleWzoru::Text3 ? Text3Tekst : Text3_bisTekst) = tekst;
}

namespace {
OknoWzoruProste& Domyslne()
{
    // Built on first use, so it is ready even during static initialisation.
    static OknoWzoruProste okno;
    return okno;
}
OknoWzoru*& Zainstalowane()
{
    static OknoWzoru* okno = nullptr;
    return okno;
}
}  // namespace

void UstawOknoWzoru(OknoWzoru* okno)
{
    // Assigned in place: earlier references stay valid, but the fields return to their defaults.
    if (!okno) Domyslne() = OknoWzoruProste{};
    Zainstalowane() = okno;
}

OknoWzoru& BiezaceOknoWzoru()
{
    OknoWzoru* okno = Zainstalowane();
    return okno ? *okno : Domyslne();
}

}  // namespace narvoA
