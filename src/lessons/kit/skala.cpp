#include "lessons/kit/skala.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "common/narvoA.h"
#include "lessons/kit/okno_lekcji.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

QPointer<QWidget> wnetrze;

void ZastepczeTwarze()
{
    static const bool gotowe = [] {
        // The design's faces are narrower than DejaVu Sans: its condensed cut
        // keeps texts within the design widths.
        const QStringList bezszeryfowe = {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
                                          QStringLiteral("Liberation Sans")};
        for (const char* t : {"Arial", "Calibri", "Microsoft Sans Serif", "Tahoma", "Verdana"})
            QFont::insertSubstitutions(QString::fromLatin1(t), bezszeryfowe);
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                                   {QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
        QFont::insertSubstitutions(QStringLiteral("Courier New"),
                                   {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
        return true;
    }();
    (void)gotowe;
}

}  // namespace

void UmiescWedlugOknaWspolnego(OknoLekcji& okno, double czescSzerokosci, double czescWysokosci)
{
    okno.UstawRozmiar(SzerokoscOkna * czescSzerokosci, WysokoscOkna * czescWysokosci);
    okno.UstawMiejsce(LewyOkna, GoraOkna);
}

void SkalujKontrolke(QWidget* k, double sx, double sy)
{
    if (!k) return;
    const QRect g = k->geometry();
    k->setGeometry(qRound(g.x() * sx), qRound(g.y() * sy), qRound(g.width() * sx), qRound(g.height() * sy));
}

void SkalujKontrolki(std::initializer_list<QWidget*> kontrolki, double sx, double sy)
{
    for (QWidget* k : kontrolki)
        SkalujKontrolke(k, sx, sy);
}

void UstawWnetrzeOknaGlownego(QWidget* w)
{
    wnetrze = w;
}

void PrzeliczSkaleOkna()
{
    if (!wnetrze) return;
    SkalaOknaX = PikseleNaTwipy(wnetrze->width()) / 9600.0;
    SkalaOknaY = PikseleNaTwipy(wnetrze->height()) / 6630.0;
}

QFont CzcionkaLekcji(const char* twarz, double punkty, bool gruba)
{
    ZastepczeTwarze();
    QFont f(QString::fromLatin1(twarz));
    f.setPointSizeF(punkty);
    f.setBold(gruba);
    return f;
}

void UstawCzcionke(QWidget* k, const char* twarz, double punkty, bool gruba)
{
    if (k) k->setFont(CzcionkaLekcji(twarz, punkty, gruba));
}

void UstawRozmiarCzcionki(QWidget* k, double punkty)
{
    if (!k) return;
    QFont f = k->font();
    f.setPointSizeF(punkty);
    k->setFont(f);
}

}  // namespace narvoA
