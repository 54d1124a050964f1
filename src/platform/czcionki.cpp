#include "platform/czcionki.h"

#include <QFont>
#include <QFontDatabase>
#include <QList>

namespace narvoA {

namespace {
constexpr const char* kPlikiCzcionek[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuMathTeXGyre.ttf"};
constexpr const char* kNazwyKrojow[] = {kCzcionkaGothic, kCzcionkaSymbolb, kCzcionkaSansSerif};

struct Rejestracja {
    bool zarejestrowane = false;
    QList<int> identyfikatory;
};

Rejestracja& StanCzcionek()
{
    static Rejestracja r;
    return r;
}
}  // namespace

QString FolderCzcionek()
{
    return QStringLiteral("/usr/share/fonts/truetype/dejavu");
}

void ZarejestrujCzcionki(const QString& folder)
{
    Rejestracja& r = StanCzcionek();
    if (r.zarejestrowane) return;
    r.zarejestrowane = true;
    for (const char* plik : kPlikiCzcionek) {
        const int id = QFontDatabase::addApplicationFont(folder + '/' + plik);
        if (id >= 0) r.identyfikatory.append(id);
    }
    const QStringList zastepcze = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Math TeX Gyre")};
    for (const char* nazwa : kNazwyKrojow)
        QFont::insertSubstitutions(nazwa, zastepcze);
}

void ZwolnijCzcionki()
{
    Rejestracja& r = StanCzcionek();
    if (!r.zarejestrowane) return;
    for (const char* nazwa : kNazwyKrojow)
        QFont::removeSubstitutions(nazwa);
    for (const int id : r.identyfikatory)
        QFontDatabase::removeApplicationFont(id);
    r = {};
}

}  // namespace narvoA
