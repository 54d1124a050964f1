/*
 * Carries out clicks on the formula options, the grid key and the fill keys. An option may rewrite
 * the formula text itself, so that the later evaluation needs no extra flag, or change another
 * control that depends on it. The grid key brackets a function-key call with a saved option state,
 * and the fill keys are kept as a pair of which pressing one raises the other. Option clicks and
 * released fill keys end by giving the focus back to the canvas.
 */
#include "graphs/stan_wykresu.h"
#include "graphs/opcje.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/rodzaje.h"
#include "graphs/okno_wykresow.h"
#include "panels/panele.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "panels/kontrolki.h"
#include "plane/uslugi.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

void Check_Click(OknoWykresow& o, int Index)
{
    // The range test comes first because Index is used to address the array; an index outside 0 to
    // 4 counts as not ticked and only moves the focus.
    const bool zaznaczony = Index >= 0 && Index <= 4 &&
                            Zaznaczony(o.kolumnaPrawa.Check[static_cast<std::size_t>(Index)]);
    const std::string tekst = o.pasek.Text3 ? Napis(o.pasek.Text3) : "";
    const bool jestWzor = Widoczny(o.pasek.Text3) && !tekst.empty();
    switch (Index) {
    case 0:
        // Ticking turns x^2 into |x^2|. Unticking does not touch the text, and neither does an
        // empty or hidden box.
        if (zaznaczony && jestWzor && o.stan.RodzajWykresu == wykres::Wpisany)
            UstawNapis(o.pasek.Text3, "|" + tekst + "|");
        break;
    case 2:
        if (zaznaczony && jestWzor) UstawNapis(o.pasek.Text3, "[" + tekst + "]");
        break;
    case 3:
        if (o.obiekty.LiczbaBokow < 0) o.obiekty.LiczbaBokow = 0;
        if (!Zaznaczony(o.menus.funkcje_rysowania))
            UstawNapis(o.kolumnaPrawa.Check[3],
                       std::string(PoJezyku("rys(", "dra(")) + std::to_string(o.obiekty.LiczbaBokow) + ")");
        break;
    case 4:
        if (!zaznaczony) Zaznacz(o.kolumnaPrawa.param[0], false);
        break;
    default: break;
    }
    if (o.pic1) o.pic1->setFocus();
}

void wymie_Click(OknoWykresow& o)
{
    // Saved only while SiatkaLiniami is off, and before the key call, because the test below looks
    // at SiatkaLiniami again. A tick that was there beforehand is thus not cleared.
    if (!SiatkaLiniami) o.wykres->CalkowitePrzedSiatka = Zaznaczony(o.kolumnaPrawa.Check[4]) ? 1 : 0;
    o.uslugi.KlawiszFunkcyjny(11, 0);
    if (o.wykres->CalkowitePrzedSiatka != 1 && !SiatkaLiniami) Zaznacz(o.kolumnaPrawa.Check[4], false);
}

void wypel_MouseDown(OknoWykresow& o, int Index)
{
    if (Index < 0 || Index > 1) return;
    Wcisnij(o.pasek.wypel[static_cast<std::size_t>(Index)], true);
    // With just the indexes 0 and 1 let through, 1 - Index is always the other key.
    Wcisnij(o.pasek.wypel[static_cast<std::size_t>(1 - Index)], false);
}

void wypelN_MouseDown(OknoWykresow& o, int Index)
{
    if (Index < 0 || Index > 1) return;
    // Raises one key and leaves its partner alone, so both may be up.
    Wcisnij(o.pasek.wypel[static_cast<std::size_t>(Index)], false);
}

void wypel_MouseUp(OknoWykresow& o, int Index)
{
    o.stan.PierwszyWypel = Index == 0;
    if (o.pic1) o.pic1->setFocus();
}

}  // namespace narvoA
