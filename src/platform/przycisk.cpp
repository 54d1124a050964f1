/*
 * Paints a push button in its own code and turns Qt's input into the button's signals. The colour,
 * picture and flat-look setters store their values and ask for a repaint; paintEvent combines them
 * with the hover, focus, pressed and enabled states. The input handlers emit first and then pass
 * the event to QAbstractButton, which keeps the pressed state and decides when a click has
 * happened.
 */
#include "platform/przycisk.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include "platform/klawisze.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"

namespace narvoA {

Przycisk::Przycisk(QWidget* parent)
    : QAbstractButton(parent),
      tlo_(QColor(236, 233, 216)),
      tekst_(Qt::black),
      tloNad_(QColor(255, 244, 214)),
      tekstNad_(QColor(0, 0, 160)),
      tloFokus_(QColor(224, 232, 255)),
      tekstFokus_(Qt::black)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // clicked also comes from the space bar and the access key, so Click does not depend on the
    // mouse.
    connect(this, &QAbstractButton::clicked, this, &Przycisk::Click);
}

void Przycisk::UstawNapis(std::string_view napis)
{
    // The bytes are read in the face of the font set at this moment: 0xAC becomes 0x2310 in Gothic
    // but 0x00AC in an ordinary face. Set the font family before the caption, and keep it if Napis
    // is to return the same bytes.
    setText(NaUnicode(napis, KrojCzcionki(font())));
}

std::string Przycisk::Napis() const
{
    return ZUnicode(text(), KrojCzcionki(font()));
}

void Przycisk::UstawRysunek(Rysunek r)
{
    rysunek_ = std::move(r);
    update();
}

void Przycisk::UstawKolory(QColor tlo, QColor tekst)
{
    tlo_ = tlo;
    tekst_ = tekst;
    update();
}

void Przycisk::UstawKoloryNad(QColor tlo, QColor tekst)
{
    tloNad_ = tlo;
    tekstNad_ = tekst;
    update();
}

void Przycisk::UstawKoloryFokusu(QColor tlo, QColor tekst)
{
    tloFokus_ = tlo;
    tekstFokus_ = tekst;
    update();
}

void Przycisk::UstawPlaski(bool plaski)
{
    plaski_ = plaski;
    update();
}

void Przycisk::UstawRozmiarCzcionki(double punkty)
{
    QFont f = font();
    f.setPointSizeF(punkty);
    setFont(f);
}

QSize Przycisk::sizeHint() const
{
    const QSize tekst = fontMetrics().size(Qt::TextShowMnemonic, text());
    // A text of 40 by 15 pixels asks for 52 by 23; the insets in paintEvent then leave it 47 by
    // 18.
    return {tekst.width() + 12, tekst.height() + 8};
}

void Przycisk::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor tlo = tlo_, tekst = tekst_;
    // Hover wins over focus, and a disabled button does not light up under the mouse.
    if (nad_ && isEnabled()) {
        tlo = tloNad_;
        tekst = tekstNad_;
    } else if (hasFocus()) {
        tlo = tloFokus_;
        tekst = tekstFokus_;
    }
    if (!isEnabled()) tekst = QColor(150, 150, 150);
    // The half pixel puts the one-pixel edge lines on pixel centres, so antialiasing does not
    // smear them over two rows.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillRect(rect(), isDown() ? tlo.darker(112) : tlo);
    if (!plaski_ || nad_) {
        const QColor jasny = isDown() ? QColor(128, 128, 128) : QColor(255, 255, 255);
        const QColor ciemny = isDown() ? QColor(255, 255, 255) : QColor(110, 110, 110);
        p.setPen(jasny);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(ciemny);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    const QRectF wnetrze = r.adjusted(2, 2, -2, -2).translated(isDown() ? 1 : 0, isDown() ? 1 : 0);
    if (rysunek_) {
        // The picture function may change the pen, transform or opacity; restoring keeps that away
        // from the caption drawn over it.
        p.save();
        if (!isEnabled()) p.setOpacity(0.4);
        rysunek_(p, wnetrze);
        p.restore();
    }
    if (!text().isEmpty()) {
        p.setPen(tekst);
        p.setFont(font());
        p.drawText(wnetrze, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, text());
    }
    if (hasFocus() && !plaski_) {
        p.setPen(QPen(tekst, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(2, 2, -2, -2));
    }
}

void Przycisk::keyPressEvent(QKeyEvent* e)
{
    emit KeyDown(KodKlawisza(*e), ModyfikatoryKlawisza(*e));
    QAbstractButton::keyPressEvent(e);
}

void Przycisk::mousePressEvent(QMouseEvent* e)
{
    emit MouseDown(PrzyciskiMyszy(e->button()), ModyfikatoryZdarzenia(e->modifiers()),
                   PikseleNaTwipy(e->position().x()), PikseleNaTwipy(e->position().y()));
    QAbstractButton::mousePressEvent(e);
}

void Przycisk::mouseReleaseEvent(QMouseEvent* e)
{
    // MouseUp precedes Click, because the base class emits clicked from its own release handler.
    emit MouseUp(PrzyciskiMyszy(e->button()), ModyfikatoryZdarzenia(e->modifiers()), PikseleNaTwipy(e->position().x()),
                 PikseleNaTwipy(e->position().y()));
    QAbstractButton::mouseReleaseEvent(e);
}

void Przycisk::enterEvent(QEnterEvent* e)
{
    nad_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void Przycisk::leaveEvent(QEvent* e)
{
    nad_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

}  // namespace narvoA
