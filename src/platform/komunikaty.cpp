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
}  // namespace

void PokazOknoKomunikatu(const std::string& tekst, IkonaKomunikatu ikona, const std::string& tytul)
{
    // A carriage return alone ends a line too, as the lists of the program
    // write it (the asymptote lines of the W&zor text).
    QString t = NaUnicode(tekst);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox okno(IkonaQt(ikona), NaUnicode(tytul.empty() ? kTytulProgramu : tytul), t, QMessageBox::Ok,
                     QApplication::activeWindow());
    okno.setObjectName("komunikat");
    okno.exec();
}

void ZainstalujOknaKomunikatow()
{
    UstawPokazywanieKomunikatu(PokazOknoKomunikatu);
}

}  // namespace narvoA
