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
    // X11 writes the program's name into an empty title; a window whose
    // caption is empty shows an empty title bar.
    const QString t = NaUnicode(tytul, Kroj::Zwykly);
    okno->setWindowTitle(t.isEmpty() ? QStringLiteral(" ") : t);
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
