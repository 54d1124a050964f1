#include "platform/komunikaty.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {
QMessageBox::Icon IkonaQt(IkonaKomunikatu ikona)
{
    switch (ikona) {
    case IkonaKomunikatu::Informacja: return QMessageBox::Information;
    case IkonaKomunikatu::Ostrzezenie: return QMessageBox::Warning;
    case IkonaKomunikatu::Pytanie: return QMessageBox::Question;
    case IkonaKomunikatu::Brak: break;
    }
    return QMessageBox::NoIcon;
}

// The window a box belongs to. Right after a file dialog closes, a desktop
// without a window manager has no active window at all, so the window that
// holds the focus, or any window on screen, is asked too.
QWidget* WlascicielKomunikatu()
{
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (QWidget* w = QApplication::focusWidget()) return w->window();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
            return w;
    return nullptr;
}

// A box is never the window whose closing ends the program: a lesson window
// does not count as one (it is a tool window, while the main window hides),
// so closing an ownerless box over it would quit, and the quit closes the
// lesson with the pupil's work.
int PokazOkno(QMessageBox::Icon ikona, const QString& tytul, const QString& tekst, QMessageBox::StandardButtons klawisze)
{
    QMessageBox okno(ikona, tytul, tekst, klawisze, WlascicielKomunikatu());
    okno.setObjectName("komunikat");
    okno.setAttribute(Qt::WA_QuitOnClose, false);
    return okno.exec();
}
}  // namespace

void PokazOknoKomunikatu(const std::string& tekst, IkonaKomunikatu ikona, const std::string& tytul)
{
    // A carriage return alone ends a line too, as the lists of the program
    // write it (the asymptote lines of the W&zor text).
    QString t = NaUnicode(tekst);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    PokazOkno(IkonaQt(ikona), NaUnicode(tytul.empty() ? kTytulProgramu : tytul), t, QMessageBox::Ok);
}

bool PokazPytanieOkAnuluj(const std::string& tekst)
{
    return PokazOkno(QMessageBox::Question, QString::fromLatin1(kTytulProgramu), NaUnicode(tekst),
                     QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void ZainstalujOknaKomunikatow()
{
    UstawPokazywanieKomunikatu(PokazOknoKomunikatu);
}

}  // namespace narvoA
