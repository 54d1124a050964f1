#include "lessons/kit/napisy_lekcji.h"

#include <QMenu>
#include <QWidget>

#include "common/narvoA.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

void UstawTytul(QWidget* okno, const char* tytul)
{
    okno->setWindowTitle(NaUnicode(tytul, Kroj::Zwykly));
}

void UstawNapisy(const std::vector<NapisKontrolki>& tabela)
{
    for (const NapisKontrolki& n : tabela) {
        if (!n.kontrolka) continue;
        const char* tekst = PoJezyku(n.polski, n.angielski);
        auto* w = qobject_cast<QWidget*>(n.kontrolka);
        // A menu is a window of its own too, but its row names its caption.
        if (w && w->isWindow() && !qobject_cast<QMenu*>(w))
            UstawTytul(w, tekst);
        else if (auto* p = qobject_cast<Przycisk*>(n.kontrolka))
            p->UstawNapis(tekst);
        else
            UstawNapis(n.kontrolka, tekst);
    }
}

void UstawPodpowiedzi(const std::vector<NapisKontrolki>& tabela)
{
    for (const NapisKontrolki& n : tabela)
        if (auto* w = qobject_cast<QWidget*>(n.kontrolka)) UstawPodpowiedz(w, PoJezyku(n.polski, n.angielski));
}

}  // namespace narvoA
