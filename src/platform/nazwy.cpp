/*
 * Builds object names: index 0 already means an array element, "nazwa(0)", while -1 gives plain
 * "nazwa".
 */
#include "platform/nazwy.h"

namespace narvoA {

QString NazwaElementu(const char* nazwa, int indeks)
{
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(nazwa)).arg(indeks);
}

QString NazwaKontrolki(const char* nazwa, int indeks)
{
    return indeks < 0 ? QString::fromLatin1(nazwa) : NazwaElementu(nazwa, indeks);
}

}  // namespace narvoA
