/*
 * UstawWyniki stores the ratios limited to 0..1 and asks for a repaint, and paintEvent turns the
 * stored ratios into bars, converting design twips to pixels only while painting.
 */
#include "lessons/tabliczkaM/wykres_postepow.h"

#include <QPainter>
#include <algorithm>

#include "platform/twipy.h"

namespace narvoA {

namespace {

// Design twips: bars 150 wide, 180 apart, from the top 105 over 1905.
constexpr double kLewy = 105, kGora = 105, kWysokosc = 1905, kSzerokosc = 150, kOdstep = 180;

}  // namespace

WykresPostepow::WykresPostepow(QWidget* rodzic) : QWidget(rodzic)
{
    setObjectName("postep");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 255, 192));
    setPalette(p);
}

void WykresPostepow::UstawWyniki(const std::vector<float>& wyniki)
{
    for (size_t i = 0; i < wyniki.size() && i < 20; ++i)
        slupki_[i] = std::clamp(wyniki[i], 0.0f, 1.0f);
    update();
}

void WykresPostepow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const double t = TwipyNaPiksel();
    const QColor pomaranczowy(255, 128, 0);
    for (int i = 0; i < 20; ++i) {
        const double q = slupki_[i];
        // The top moves down as the ratio falls, so the base stays put: q = 0.5 gives a top of 105
        // + 952.5 = 1057.5 and a height of 952.5 twips, ending at 2010 as a full bar does.
        const QRectF r((kLewy + i * kOdstep) / t, (kGora + (1 - q) * kWysokosc) / t, kSzerokosc / t, q * kWysokosc / t);
        p.fillRect(r, pomaranczowy);
        p.fillRect(r, QBrush(Qt::white, Qt::DiagCrossPattern));
        p.setPen(pomaranczowy);
        p.drawRect(r);
    }
}

}  // namespace narvoA
