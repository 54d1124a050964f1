// The name box of the toolbox renames a point: while it shows one letter (a
// segment end or a labelled point), a capital letter typed into it becomes
// that point's name everywhere; a letter in use is refused with a message.
// Segment and circle names cannot be edited.
#include <QLineEdit>
#include <cctype>

#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "geometry/geometria.h"
#include "geometry/przemianowanie.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/filtr_zdarzen.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"
#include "platform/znak_pola.h"

namespace narvoA {

void Geometria::PolaczNazwePunktu()
{
    QLineEdit* pole = okno_->narzedzia.OdcinkiPunkty;
    if (!pole) return;
    OgraniczPisanie(pole, 2);
    PoZdarzeniu(&kontekst_, pole, QEvent::FocusIn, [this](QEvent*) {
        OdcinkiPunkty_GotFocus();
        return false;
    });
    PoZdarzeniu(&kontekst_, pole, QEvent::FocusOut, [this](QEvent*) {
        OdcinkiPunkty_LostFocus();
        return false;
    });
    PoZnakuPola(&kontekst_, pole, [this](int& k) { OdcinkiPunkty_KeyPress(k); });
}

void Geometria::OdcinkiPunkty_GotFocus()
{
    QLineEdit* pole = okno_->narzedzia.OdcinkiPunkty;
    const std::string tekst = Napis(pole);
    if (!tekst.empty() && tekst.size() != 2) {
        OgraniczPisanie(pole, 1);
        LiteraPoprzednia = tekst;
    } else {
        OgraniczPisanie(pole, 2);
        Fokus();
    }
}

void Geometria::OdcinkiPunkty_LostFocus()
{
    OgraniczPisanie(okno_->narzedzia.OdcinkiPunkty, 2);
}

void Geometria::OdcinkiPunkty_KeyPress(int& KeyAscii)
{
    const int n = KeyAscii >= 'a' && KeyAscii <= 'z' ? KeyAscii - 'a' + 'A' : KeyAscii;
    KeyAscii = n;
    if (n == 13) {
        Fokus();
        return;
    }
    if (n == 8) return;
    if (n < 'A' || n > 'Z' || LiteraPoprzednia.size() != 1) {
        KeyAscii = 0;
        return;
    }
    QLineEdit* pole = okno_->narzedzia.OdcinkiPunkty;
    KeyAscii = 0;
    if (LiteraUzywana(obiekty, static_cast<char>(n))) {
        PokazKomunikat(PoJezyku("Taka litera jest ju\xBF u\xBFywana. Zmie\xF1.",
                                "What letter is already in use. Change."),
                       IkonaKomunikatu::Informacja);
        kontrolki::Fokus(pole);
        return;
    }
    ZmienLitere(obiekty, LiteraPoprzednia, static_cast<char>(n));
    okno_->plaszczyzna.odswiez();
    // The box shows the new name, which is now the one being edited.
    LiteraPoprzednia = std::string(1, static_cast<char>(n));
    UstawNapis(pole, LiteraPoprzednia);
}

}  // namespace narvoA
