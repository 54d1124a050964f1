// Routines of the main window that its later subsystems fill in. Each is
// called where the window's own code needs it; until its subsystem comes,
// it does nothing.
#include "mainwindow/frmuklad.h"

#include <QLineEdit>

#include "common/kolory.h"
#include "graphs/wykresy.h"
#include "mainwindow/panels/kontrolki.h"
#include "mainwindow/plane/plaszczyzna.h"
#include "platform/czcionki.h"

namespace narvoA {

using namespace kontrolki;

// Statistics mode: leave it, and open or close the statistics tables.
void frmuklad::statyk_koniec_Click() {}
void frmuklad::rezerwaclick(bool) {}

// The plane: switch between R and R+, the default view, the clear command.
void frmuklad::uklady_wspolrzedne_Click() { plaszczyzna_->uklady_wspolrzedne_Click(); }
void frmuklad::UstawUklad()
{
    plaszczyzna_->UstawRozmiarPola();
    plaszczyzna_->UstawUklad();
}
void frmuklad::cmdstart_Click() { plaszczyzna_->cmdstart_Click(); }

// Graphs: the entry panel for the free-formula key, the letter sets and the
// trigonometric animation.
void frmuklad::funDow() { wykresy_->funDow(); }
void frmuklad::funDowN() { wykresy_->funDowN(); }
void frmuklad::ZmianaLiter()
{
    const bool naGotyckie = !Wcisniety(kolumnaPrawa.litery);
    for (std::size_t i = 0; i < panelDefinicji.info_tekst.size(); ++i) {
        QLineEdit* pole = panelDefinicji.info_tekst[i];
        if (!pole) continue;
        const bool widoczne = (i >= 3) == naGotyckie;
        pole->setVisible(widoczne);
        if (widoczne) {
            QFont f = pole->font();
            f.setBold(true);
            pole->setFont(f);
        }
    }
    if (pic1) {
        pic1->UstawCzcionke(naGotyckie ? std::string(kCzcionkaSymbolb) : CzcionkaLiter);
        pic1->UstawPogrubienie(true);
    }
    Wcisnij(kolumnaPrawa.litery, naGotyckie);
    Fokus(pic1);
}
void frmuklad::animacja_Click() { wykresy_->animacja_Click(); }

// The lesson windows: the solids lesson of the side bar.
void frmuklad::bryly_Click() {}

}  // namespace narvoA
