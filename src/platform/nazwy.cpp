#include "platform/nazwy.h"

namespace narvoA {

QString NazwaElementu(const char* nazwa, int indeks)
{
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(nazwa)).arg(indeks);
}

}  // namespace narvoA
