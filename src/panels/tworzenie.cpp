/*
 * Builds the main window's controls from design measures in twips and reads or changes their
 * geometry in the same unit. The makers in Nowe rest on two templates: one creates, names and
 * places a widget, the other also writes its caption; the picture key is placed by its own method
 * instead. The getters convert whole pixels back to twips, so after a setter they return the
 * rounded value rather than the one passed in. The two measuring functions use the widget's
 * current font and text, so both must be set before the call.
 */
#include "panels/tworzenie.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionFrame>

#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/nazwy.h"
#include "platform/przycisk.h"
#include "platform/twipy.h"

namespace narvoA {

double Lewo(const QWidget* w)
{
    return PikseleNaTwipy(w->x());
}
double Gora(const QWidget* w)
{
    return PikseleNaTwipy(w->y());
}
double Szer(const QWidget* w)
{
    return PikseleNaTwipy(w->width());
}
double Wys(const QWidget* w)
{
    return PikseleNaTwipy(w->height());
}
void UstawLewo(QWidget* w, double t)
{
    w->move(TwipyNaPiksele(t), w->y());
}
void UstawGore(QWidget* w, double t)
{
    w->move(w->x(), TwipyNaPiksele(t));
}
void UstawSzer(QWidget* w, double t)
{
    // A negative width, as a layout's subtraction can give, becomes zero.
    w->resize(std::max(0, TwipyNaPiksele(t)), w->height());
}
void UstawWys(QWidget* w, double t)
{
    w->resize(w->width(), std::max(0, TwipyNaPiksele(t)));
}
void Umiesc(QWidget* w, double l, double t, double sz, double wy)
{
    w->setGeometry(ProstokatZTwipow(l, t, std::max(0.0, sz), std::max(0.0, wy)));
}

double SzerokoscTekstu(const QLineEdit* pole)
{
    // What the box itself keeps around its text: the text margins, the two
    // pixels a line edit leaves on each side and the cursor's pixel, then
    // the frame that the style draws.
    const QMargins marginesy = pole->textMargins();
    // With the margins of 1 that Pole sets, a 40-pixel text comes to 47 pixels before the frame;
    // with the -2 of PolePodpisu it comes to 41.
    const int tekst = pole->fontMetrics().horizontalAdvance(pole->text()) + marginesy.left() + marginesy.right() + 5;
    QStyleOptionFrame opcja;
    opcja.initFrom(pole);
    // initFrom does not fill in the frame width, so it is set here, to zero for a box without a
    // frame.
    opcja.lineWidth = pole->hasFrame() ? pole->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcja, pole) : 0;
    const QSize ramka = pole->style()->sizeFromContents(QStyle::CT_LineEdit, &opcja, QSize(tekst, pole->height()),
                                                        pole);
    return PikseleNaTwipy(ramka.width());
}

namespace {

// Any other kind of widget gives an empty string, so its caption measures as no text.
QString TekstNapisu(const QWidget* k)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(k)) return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(k)) return l->text();
    return {};
}

}  // namespace

double SzerokoscNapisu(const QWidget* k)
{
    const QString t = TekstNapisu(k);
    // The ampersand that marks a shortcut letter is not shown as a character, so this flag keeps
    // it out of the width.
    const QSize tekst = k->fontMetrics().size(Qt::TextShowMnemonic, t);
    // Three pixels are left on either side: a 40-pixel caption needs 46.
    if (qobject_cast<const Przycisk*>(k)) return PikseleNaTwipy(tekst.width() + 6);
    const bool wybor = qobject_cast<const QCheckBox*>(k) != nullptr;
    if (wybor || qobject_cast<const QRadioButton*>(k)) {
        QStyleOptionButton opcja;
        opcja.initFrom(k);
        opcja.text = t;
        // The style adds the indicator and its gap to the caption, and these can differ between a
        // check box and a radio button.
        const QSize r = k->style()->sizeFromContents(wybor ? QStyle::CT_CheckBox : QStyle::CT_RadioButton, &opcja,
                                                     tekst, k);
        return PikseleNaTwipy(r.width());
    }
    // Margin and frame lie on both sides, so a margin of 2 and a frame of 1 add 6 pixels.
    if (const auto* l = qobject_cast<const QLabel*>(k))
        return PikseleNaTwipy(tekst.width() + 2 * (l->margin() + l->frameWidth()));
    return PikseleNaTwipy(tekst.width());
}

// Setting margins replaces the earlier ones, so this must come after Pole, which sets its own.
void PolePodpisu(QLineEdit* pole)
{
    // QLineEdit keeps two pixels either side of its text on its own.
    pole->setTextMargins(-2, 0, -2, 0);
}

double Lewo(const KlawiszObrazkowy* k)
{
    return Lewo(k->Podniesiony());
}
double Gora(const KlawiszObrazkowy* k)
{
    return Gora(k->Podniesiony());
}
double Szer(const KlawiszObrazkowy* k)
{
    return Szer(k->Podniesiony());
}
double Wys(const KlawiszObrazkowy* k)
{
    return Wys(k->Podniesiony());
}
// The getters read the raised image alone, so both images have to move together or the pressed one
// would lie elsewhere.
void UstawLewo(KlawiszObrazkowy* k, double t)
{
    UstawLewo(k->Podniesiony(), t);
    UstawLewo(k->Wcisniety(), t);
}

namespace Nowe {

namespace {

template <typename T>
T* Nowy(QWidget* rodzic, const char* nazwa, int indeks, double l, double t, double w, double h)
{
    // The parent owns the control and deletes it; the object name set next is what findChild looks
    // for.
    T* k = new T(rodzic);
    k->setObjectName(NazwaKontrolki(nazwa, indeks));
    Umiesc(k, l, t, w, h);
    return k;
}

template <typename T>
T* ZNapisem(QWidget* rodzic, const char* nazwa, int indeks, double l, double t, double w, double h,
            std::string_view napis)
{
    T* k = Nowy<T>(rodzic, nazwa, indeks, l, t, w, h);
    UstawNapis(k, napis);
    return k;
}

}  // namespace

QFrame* Panel(QWidget* rodzic, const char* nazwa, double l, double t, double w, double h)
{
    auto* p = Nowy<QFrame>(rodzic, nazwa, -1, l, t, w, h);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    // A child widget shows its parent through unless it fills its own background.
    p->setAutoFillBackground(true);
    return p;
}

QGroupBox* Ramka(QWidget* rodzic, const char* nazwa, std::string_view napis, double l, double t, double w, double h)
{
    auto* r = ZNapisem<QGroupBox>(rodzic, nazwa, -1, l, t, w, h, napis);
    r->setAutoFillBackground(true);
    return r;
}

QLineEdit* Pole(QWidget* rodzic, const char* nazwa, int indeks, double l, double t, double w, double h,
                std::string_view tekst)
{
    auto* p = ZNapisem<QLineEdit>(rodzic, nazwa, indeks, l, t, w, h, tekst);
    p->setTextMargins(1, 0, 1, 0);
    return p;
}

QLabel* Etykieta(QWidget* rodzic, const char* nazwa, int indeks, double l, double t, double w, double h,
                 std::string_view napis)
{
    return ZNapisem<QLabel>(rodzic, nazwa, indeks, l, t, w, h, napis);
}

QCheckBox* Wybor(QWidget* rodzic, const char* nazwa, int indeks, double l, double t, double w, double h,
                 std::string_view napis)
{
    return ZNapisem<QCheckBox>(rodzic, nazwa, indeks, l, t, w, h, napis);
}

QRadioButton* Opcja(QWidget* rodzic, const char* nazwa, int indeks, double l, double t, double w, double h,
                    std::string_view napis)
{
    return ZNapisem<QRadioButton>(rodzic, nazwa, indeks, l, t, w, h, napis);
}

QPushButton* Polecenie(QWidget* rodzic, const char* nazwa, int indeks, double l, double t, double w, double h,
                       std::string_view napis)
{
    return ZNapisem<QPushButton>(rodzic, nazwa, indeks, l, t, w, h, napis);
}

Przycisk* Guzik(QWidget* rodzic, const char* nazwa, int indeks, double l, double t, double w, double h,
                std::string_view napis, Rysunek rysunek)
{
    auto* b = Nowy<Przycisk>(rodzic, nazwa, indeks, l, t, w, h);
    b->UstawNapis(napis);
    // The default argument is an empty picture, which is not installed.
    if (rysunek) b->UstawRysunek(std::move(rysunek));
    return b;
}

KlawiszObrazkowy* Klawisz(QWidget* rodzic, const char* nazwa, const char* nazwaN, int indeks, double l, double t,
                          double w, double h, Rysunek rysunek)
{
    // Nowy does not fit here, because this key takes two names and an index in its constructor.
    auto* k = new KlawiszObrazkowy(rodzic, nazwa, nazwaN, indeks);
    k->UstawPolozenie(ProstokatZTwipow(l, t, w, h));
    k->UstawRysunek(std::move(rysunek));
    return k;
}

QIcon Ikona(const Rysunek& rysunek, int szer, int wys)
{
    QPixmap obraz(szer, wys);
    // A new pixmap has undefined content, so it is cleared before the picture is drawn.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts one-pixel outlines on pixel centres: an icon of 16 by 16 is drawn
    // from 0.5 to 15.5.
    rysunek(p, QRectF(0.5, 0.5, szer - 1, wys - 1));
    return QIcon(obraz);
}

}  // namespace Nowe

}  // namespace narvoA
