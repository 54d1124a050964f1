/*
 * Grows the hint box leftwards from a fixed right edge; the text is written before placing, since
 * the width is measured from it.
 */
#include "panels/pasek_wzorow.h"

#include <QLineEdit>
#include <algorithm>

#include "panels/tworzenie.h"
#include "platform/napisy.h"

namespace narvoA {

void UmiescPodpowiedz(PasekWzorow& p)
{
    UstawSzer(p.Text5, std::max(kSzerokoscPodpowiedzi, SzerokoscTekstu(p.Text5)));
    UstawLewo(p.Text5, Lewo(p.Text3) + Szer(p.Text3) - 50 - Szer(p.Text5));
}

void UstawPodpowiedz(PasekWzorow& p, std::string_view tekst)
{
    UstawNapis(p.Text5, tekst);
    UmiescPodpowiedz(p);
}

}  // namespace narvoA
