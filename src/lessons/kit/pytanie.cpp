#include "lessons/kit/pytanie.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {

ZadawaniePytania& Zadawanie()
{
    static ZadawaniePytania f;
    return f;
}

}  // namespace

ZadawaniePytania UstawZadawaniePytania(ZadawaniePytania f)
{
    return std::exchange(Zadawanie(), std::move(f));
}

bool ZapytajOkAnuluj(const std::string& tekst)
{
    if (Zadawanie()) return Zadawanie()(tekst);
    return QMessageBox::question(QApplication::activeWindow(), QStringLiteral("Narvo"), NaUnicode(tekst),
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

}  // namespace narvoA
