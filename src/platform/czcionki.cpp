/*
 * Maps the typeface names the program asks for to font families loaded from fixed system folders.
 * Each request becomes a family list in which substitutes come first and the requested name last,
 * so the name can be read back from the font. Registration loads the files and sets the
 * application font; it needs a running QGuiApplication, and release undoes the loading.
 */
#include "platform/czcionki.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QList>

namespace narvoA {

namespace {

constexpr const char* kFolderLiberation = "/usr/share/fonts/truetype/liberation2/";
constexpr const char* kFolderDejaVu = "/usr/share/fonts/truetype/dejavu/";

struct PlikCzcionki {
    const char* folder;
    const char* nazwa;
};

// A family in the lists below can only be relied on if its file is loaded here or installed on the
// system.
constexpr PlikCzcionki kPliki[] = {
    {kFolderLiberation, "LiberationSans-Regular.ttf"},  {kFolderLiberation, "LiberationSans-Bold.ttf"},
    {kFolderLiberation, "LiberationSans-Italic.ttf"},   {kFolderLiberation, "LiberationSans-BoldItalic.ttf"},
    {kFolderLiberation, "LiberationSerif-Regular.ttf"}, {kFolderLiberation, "LiberationSerif-Bold.ttf"},
    {kFolderLiberation, "LiberationSerif-Italic.ttf"},  {kFolderLiberation, "LiberationSerif-BoldItalic.ttf"},
    {kFolderLiberation, "LiberationMono-Regular.ttf"},  {kFolderLiberation, "LiberationMono-Bold.ttf"},
    {kFolderLiberation, "LiberationMono-Italic.ttf"},   {kFolderLiberation, "LiberationMono-BoldItalic.ttf"},
    {kFolderDejaVu, "DejaVuSans.ttf"},                  {kFolderDejaVu, "DejaVuSans-Bold.ttf"},
    {kFolderDejaVu, "DejaVuSans-Oblique.ttf"},          {kFolderDejaVu, "DejaVuSans-BoldOblique.ttf"},
    {kFolderDejaVu, "DejaVuSerif.ttf"},                 {kFolderDejaVu, "DejaVuSerif-Bold.ttf"},
    {kFolderDejaVu, "DejaVuSansMono.ttf"},              {kFolderDejaVu, "DejaVuSansMono-Bold.ttf"},
    {kFolderDejaVu, "DejaVuMathTeXGyre.ttf"},
};

const QString kMatematyczna = QStringLiteral("DejaVu Math TeX Gyre");
const QString kDejaVuSans = QStringLiteral("DejaVu Sans");

// Qt tries the families in order, so the mathematical font at the end serves characters the
// earlier ones lack.
const QStringList& Bezszeryfowa()
{
    static const QStringList r = {QStringLiteral("Liberation Sans"), kDejaVuSans, kMatematyczna};
    return r;
}
const QStringList& Szeryfowa()
{
    static const QStringList r = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"), kMatematyczna};
    return r;
}
const QStringList& Stala()
{
    static const QStringList r = {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
                                  kMatematyczna};
    return r;
}
const QStringList& Znakowa()
{
    static const QStringList r = {kDejaVuSans, kMatematyczna};
    return r;
}

// Compares whole names without regard to case, so "times" matches "Times" but "Times New" does
// not.
bool JestJedna(const QString& twarz, std::initializer_list<const char*> nazwy)
{
    for (const char* n : nazwy)
        if (twarz.compare(QLatin1StringView(n), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Keeps the ids Qt gave out, since removal needs them.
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

QStringList RodzinyTwarzy(const QString& twarz)
{
    if (JestJedna(twarz, {"Gothic", "Symbolb", "Symbol"})) return Znakowa();
    if (JestJedna(twarz, {"Times New Roman", "Times", "MS Serif"})) return Szeryfowa();
    if (JestJedna(twarz, {"Courier New", "Courier"})) return Stala();
    // Any unlisted name falls back to the sans-serif list.
    return Bezszeryfowa();
}

const QStringList& RodzinyProgramu()
{
    static const QStringList r = [] {
        QStringList w;
        // The lists share families, so repeats are dropped and the first position counts: DejaVu
        // Sans stays second although the last list names it again.
        for (const QStringList* lista : {&Bezszeryfowa(), &Szeryfowa(), &Stala(), &Znakowa()})
            for (const QString& rodzina : *lista)
                if (!w.contains(rodzina)) w.append(rodzina);
        return w;
    }();
    return r;
}

void UstawTwarz(QFont& f, const QString& twarz)
{
    // The requested name must stay last, because TwarzCzcionki takes the last family as the face.
    // RodzinyTwarzy returns a copy, so appending leaves the shared list unchanged.
    f.setFamilies(RodzinyTwarzy(twarz) << twarz);
}

QFont CzcionkaTwarzy(const QString& twarz, double punkty, bool gruba)
{
    QFont f;
    UstawTwarz(f, twarz);
    // Qt rejects sizes of zero or less, so such a value leaves the default size.
    if (punkty > 0) f.setPointSizeF(punkty);
    f.setBold(gruba);
    return f;
}

QString TwarzCzcionki(const QFont& f)
{
    const QStringList rodziny = f.families();
    // A font without a family list answers with its single family name.
    return rodziny.isEmpty() ? f.family() : rodziny.constLast();
}

void ZarejestrujCzcionki()
{
    Rejestracja& r = StanCzcionek();
    // A repeated call does nothing, so no file is loaded twice.
    if (r.zarejestrowane) return;
    r.zarejestrowane = true;
    for (const PlikCzcionki& p : kPliki) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(p.folder) + QString::fromLatin1(p.nazwa));
        // A file that cannot be loaded gives -1 and is skipped; the families after it in a list
        // then take over.
        if (id >= 0) r.identyfikatory.append(id);
    }
    // Set after the loop, when the families it names have been loaded.
    QGuiApplication::setFont(CzcionkaTwarzy(QString::fromLatin1(kCzcionkaSansSerif), kRozmiarCzcionkiProgramu));
}

void ZwolnijCzcionki()
{
    Rejestracja& r = StanCzcionek();
    if (!r.zarejestrowane) return;
    for (const int id : r.identyfikatory)
        QFontDatabase::removeApplicationFont(id);
    // Clears the flag along with the ids, so the fonts can be registered again later.
    r = {};
}

}  // namespace narvoA
