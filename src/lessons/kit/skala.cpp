/*
 * Sizes lesson windows from the shared geometry, scales and fonts their controls, and derives
 * SkalaOknaX and SkalaOknaY from the main window's inner area. That area must be registered with
 * UstawWnetrzeOknaGlownego first; until then PrzeliczSkaleOkna changes nothing.
 */
#include "lessons/kit/skala.h"

#include <QPointer>
#include <QWidget>

#include "common/narvoA.h"
#include "lessons/kit/okno_lekcji.h"
#include "platform/czcionki.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

// Becomes null by itself when the widget is destroyed, so PrzeliczSkaleOkna never reads a dead
// pointer.
QPointer<QWidget> wnetrze;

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
    // Starts from the current geometry, so repeated calls multiply: 1.5 applied twice gives 2.25,
    // give or take the rounding to pixels.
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
    return CzcionkaTwarzy(QString::fromLatin1(twarz), punkty, gruba);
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
