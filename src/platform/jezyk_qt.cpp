/*
 * Installs or removes Qt's Polish translator in the running application.
 */
#include "platform/jezyk_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace narvoA {

bool UstawJezykQt(bool polski)
{
    // Static, because the application keeps only a pointer to it. Removing it first prevents a
    // double installation.
    static QTranslator tlumacz;
    QCoreApplication::removeTranslator(&tlumacz);
    if (!polski) return true;
    if (!tlumacz.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    return QCoreApplication::installTranslator(&tlumacz);
}

}  // namespace narvoA
