/*
 * Draws picture keys and swaps their two images when pressed. A left press on either image reaches
 * the key, which flips its state and then runs its action. The state lives in which image is
 * hidden, with a separate flag for the time when both are, so the images should be shown and
 * hidden through the key's own methods.
 */
#include "platform/klawisz_obrazkowy.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/klawisze.h"
#include "platform/nazwy.h"
#include "platform/plotno.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

// Light from the upper left makes the key look raised; swapping the two colours makes it look
// sunken.
void RysujRamke(QPainter& p, const QRectF& r, bool wcisniety)
{
    const QColor jasny(255, 255, 255), ciemny(100, 100, 100);
    p.setPen(wcisniety ? ciemny : jasny);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(wcisniety ? jasny : ciemny);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// A pressed key's picture sits one pixel lower and to the right.
Rysunek Twarz(Rysunek r, bool wcisniety)
{
    return [r = std::move(r), wcisniety](QPainter& p, const QRectF& o) {
        p.fillRect(o, wcisniety ? QColor(200, 214, 236) : QColor(236, 233, 216));
        // Without a picture the key still gets its background and frame. The saved painter state
        // keeps the picture's pen or transform from reaching the frame.
        if (r) {
            p.save();
            // Both insets take 6 from each dimension, so a picture in a 23 by 23 area stays 17 by
            // 17 when it moves.
            r(p, wcisniety ? o.adjusted(4, 4, -2, -2) : o.adjusted(3, 3, -3, -3));
            p.restore();
        }
        RysujRamke(p, o, wcisniety);
    };
}

}  // namespace

Obrazek::Obrazek(QWidget* parent) : QWidget(parent) {}

void Obrazek::UstawRysunek(Rysunek r)
{
    rysunek_ = std::move(r);
    update();
}

void Obrazek::paintEvent(QPaintEvent*)
{
    if (!rysunek_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) p.setOpacity(0.35);
    // The half-pixel inset puts one-pixel lines on pixel centres, where antialiasing does not blur
    // them: a width of 24 runs from 0.5 to 23.5.
    rysunek_(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void Obrazek::mousePressEvent(QMouseEvent* e)
{
    emit MouseDown(PrzyciskiMyszy(e->button()), ModyfikatoryZdarzenia(e->modifiers()),
                   PikseleNaTwipy(e->position().x()), PikseleNaTwipy(e->position().y()));
}

void Obrazek::mouseReleaseEvent(QMouseEvent* e)
{
    // A release outside the image gives no click, so a press can be abandoned by dragging away.
    if (rect().contains(e->position().toPoint())) emit Click();
}

KlawiszObrazkowy::KlawiszObrazkowy(QWidget* rodzic, const char* nazwa, const char* nazwaN, int indeks)
    : QObject(rodzic), podniesiony_(new Obrazek(rodzic)), wcisniety_(new Obrazek(rodzic))
{
    podniesiony_->setObjectName(NazwaKontrolki(nazwa, indeks));
    wcisniety_->setObjectName(NazwaKontrolki(nazwaN, indeks));
    wcisniety_->hide();
    connect(podniesiony_, &Obrazek::MouseDown, this, [this](int b, int, double, double) { Nacisnieto(b); });
    connect(wcisniety_, &Obrazek::MouseDown, this, [this](int b, int, double, double) { Nacisnieto(b); });
}

// isHidden tells whether the image itself was hidden, so a key on a bar that is not on screen can
// still count as shown.
bool KlawiszObrazkowy::Ukryty() const
{
    return podniesiony_->isHidden() && wcisniety_->isHidden();
}

void KlawiszObrazkowy::Wcisnij()
{
    // Read before the images change, because hiding the raised one could make the whole key look
    // hidden. A hidden key stays hidden and only the flag records the new state.
    const bool widoczny = !Ukryty();
    podniesiony_->hide();
    wcisniety_->setVisible(widoczny);
    wcisnietyUkryty_ = true;
}

void KlawiszObrazkowy::Podnies()
{
    const bool widoczny = !Ukryty();
    wcisniety_->hide();
    podniesiony_->setVisible(widoczny);
    wcisnietyUkryty_ = false;
}

void KlawiszObrazkowy::UstawRysunek(Rysunek r)
{
    podniesiony_->UstawRysunek(Twarz(r, false));
    wcisniety_->UstawRysunek(Twarz(r, true));
}

void KlawiszObrazkowy::UstawPodpowiedz(const QString& podpowiedz)
{
    podniesiony_->setToolTip(podpowiedz);
    wcisniety_->setToolTip(podpowiedz);
}

void KlawiszObrazkowy::UstawPolozenie(const QRect& r)
{
    podniesiony_->setGeometry(r);
    wcisniety_->setGeometry(r);
}

void KlawiszObrazkowy::UstawWlaczony(bool wlaczony)
{
    podniesiony_->setEnabled(wlaczony);
    wcisniety_->setEnabled(wlaczony);
}

void KlawiszObrazkowy::UstawWidoczny(bool widoczny)
{
    // Hiding a pressed key stores true in the flag and hides both images. Showing it later finds
    // both hidden, reads the flag and brings back the pressed twin.
    const bool wcisniety = Ukryty() ? wcisnietyUkryty_ : JestWcisniety();
    wcisnietyUkryty_ = wcisniety;
    podniesiony_->setVisible(widoczny && !wcisniety);
    wcisniety_->setVisible(widoczny && wcisniety);
}

void KlawiszObrazkowy::UstawAkcje(std::function<void(bool)> akcja)
{
    akcja_ = std::move(akcja);
}

void KlawiszObrazkowy::Nacisnieto(int przycisk)
{
    if (przycisk != kPrzyciskLewy || !akcja_) return;
    // The state changes before the action runs, so an action that asks the key already gets the
    // new answer.
    const bool teraz = !JestWcisniety();
    UstawWcisniety(teraz);
    akcja_(teraz);
}

}  // namespace narvoA
