/*
 * Converts between twips and pixels through one factor, worked out afresh on each call from the
 * primary screen's logical vertical resolution, and gives that screen's size in twips, or 0
 * without a screen.
 */
#include "platform/twipy.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace narvoA {

namespace {
const QScreen* Ekran()
{
    return QGuiApplication::primaryScreen();
}
}  // namespace

double TwipyNaPiksel()
{
    const QScreen* ekran = Ekran();
    const double dpi = ekran ? ekran->logicalDotsPerInchY() : 96.0;
    // The factor is also a divisor, so a missing or zero resolution falls back to 96: 1440 / 96 =
    // 15.
    return kTwipyNaCal / (dpi > 0 ? dpi : 96.0);
}

int TwipyNaPiksele(double twipy)
{
    return static_cast<int>(std::lround(twipy / TwipyNaPiksel()));
}

double PikseleNaTwipy(double piksele)
{
    return piksele * TwipyNaPiksel();
}

QRect ProstokatZTwipow(double lewy, double gora, double szerokosc, double wysokosc)
{
    return {TwipyNaPiksele(lewy), TwipyNaPiksele(gora), TwipyNaPiksele(szerokosc), TwipyNaPiksele(wysokosc)};
}

double SzerokoscEkranu()
{
    const QScreen* ekran = Ekran();
    return ekran ? PikseleNaTwipy(ekran->geometry().width()) : 0.0;
}

double WysokoscEkranu()
{
    const QScreen* ekran = Ekran();
    return ekran ? PikseleNaTwipy(ekran->geometry().height()) : 0.0;
}

}  // namespace narvoA
