// Routines of the main window that its later subsystems fill in. Each is
// called where the window's own code needs it; until its subsystem comes,
// it does nothing.
#include "mainwindow/frmuklad.h"

#include "graphs/wykresy.h"
#include "plane/plaszczyzna.h"
#include "mainwindow/statystyka.h"

namespace narvoA {

// Statistics mode: leave it, and open or close the statistics tables.
void frmuklad::statyk_koniec_Click()
{
    statystyka_->statyk_koniec_Click();
}
void frmuklad::rezerwaclick(bool)
{
    statystyka_->rezerwaclick();
}

// The plane: switch between R and R+, the default view, the clear command.
void frmuklad::uklady_wspolrzedne_Click()
{
    plaszczyzna_->uklady_wspolrzedne_Click();
}
void frmuklad::UstawUklad()
{
    plaszczyzna_->UstawRozmiarPola();
    plaszczyzna_->UstawUklad();
}
void frmuklad::cmdstart_Click()
{
    plaszczyzna_->cmdstart_Click();
}

// Graphs: the entry panel for the free-formula key, the letter sets and the
// trigonometric animation.
void frmuklad::funDow()
{
    wykresy_->funDow();
}
void frmuklad::funDowN()
{
    wykresy_->funDowN();
}
void frmuklad::ZmianaLiter()
{
    wykresy_->definicje().ZmianaLiter();
}
void frmuklad::animacja_Click()
{
    wykresy_->animacja_Click();
}

}  // namespace narvoA
