/*
 * Replaces the application's style with a proxy that draws a disabled caption grey when its
 * palette gives the disabled and active states one colour, and hands other text to the base style
 * unchanged.
 */
#include "platform/styl.h"

#include <QApplication>
#include <QProxyStyle>

namespace narvoA {

namespace {

class StylProgramu : public QProxyStyle {
public:
    void drawItemText(QPainter* p, const QRect& r, int wyrownanie, const QPalette& paleta, bool wlaczony,
                      const QString& tekst, QPalette::ColorRole rola) const override
    {
        // A disabled colour that already differs from the active one is the window's own choice
        // and stays.
        if (wlaczony || rola == QPalette::NoRole ||
            paleta.color(QPalette::Disabled, rola) != paleta.color(QPalette::Active, rola))
            return QProxyStyle::drawItemText(p, r, wyrownanie, paleta, wlaczony, tekst, rola);
        // The grey of a classic disabled caption.
        QPalette szara = paleta;
        szara.setColor(QPalette::Disabled, rola, QColor(128, 128, 128));
        QProxyStyle::drawItemText(p, r, wyrownanie, szara, wlaczony, tekst, rola);
    }
};

}  // namespace

void ZainstalujStylProgramu()
{
    QApplication::setStyle(new StylProgramu);
}

}  // namespace narvoA
