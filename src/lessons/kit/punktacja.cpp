/*
 * Scores a series of tasks: NoweZadanie opens one, Ocen judges answers until a right one closes
 * it, and PokazOcene shows the result, skipping a null box.
 */
#include "lessons/kit/punktacja.h"

#include <QWidget>

#include "common/tablice.h"
#include "platform/napisy.h"

namespace narvoA {

void Punktacja::NoweZadanie(bool liczyKomputer)
{
    blednaProba_ = false;
    otwarte_ = true;
    komputer_ = liczyKomputer;
}

const std::string& Punktacja::Ocen(bool dobrze, int punktyZadania)
{
    if (!dobrze) {
        blednaProba_ = true;
        return OcenaPopraw;
    }
    // A 5-point task answered right at once adds 5; after a wrong try it adds 0, yet still closes.
    if (otwarte_ && !blednaProba_ && !komputer_) punkty_ += punktyZadania;
    otwarte_ = false;
    return OcenaDobrze;
}

void Punktacja::Zeruj()
{
    punkty_ = 0;
    blednaProba_ = false;
    otwarte_ = false;
}

void PokazOcene(QWidget* ocena, QWidget* punkty, const std::string& werdykt, int suma)
{
    if (ocena) {
        UstawNapis(ocena, werdykt);
        ocena->show();
    }
    if (punkty) {
        UstawNapis(punkty, std::to_string(suma));
        punkty->show();
    }
}

}  // namespace narvoA
