/*
 * Shows the start picture, settles the language and sizes the main window before handing over to
 * it. The constructor ends in Form_Load, which reads the stored language and shows its flag; the
 * visible flag then holds the choice. A click on the picture, a key and a close request all meet
 * in Image1_Click, where zamkniete_ lets the handover run once.
 */
#include "mainwindow/start.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "common/narvoA.h"
#include "mainwindow/frmuklad.h"
#include "mainwindow/obrazy_startu.h"
#include "mainwindow/plik_parametrow.h"
#include "platform/jezyk_qt.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/klawisze.h"
#include "platform/nazwy.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {
constexpr int kLewyMyszy = 1;
}

start::start(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      Image1(Nazwij(new Obrazek(this), "Image1")),
      Jezyki(Nazwij(new Obrazek(this), "Jezyki")),
      JezykiE(Nazwij(new Obrazek(this), "JezykiE"))
{
    setObjectName("start");
    setWindowTitle("Narvo");
    // A twip is 1/1440 inch, so the window is about 2.64 by 3.90 inches.
    const QRect wnetrze = ProstokatZTwipow(0, 0, 3795, 5610);
    setFixedSize(wnetrze.size());
    setCursor(KursorStartu());

    Image1->setGeometry(wnetrze);
    Image1->UstawRysunek(RysujObrazStartu);
    Image1->setCursor(KursorStartu());
    // Both flags share this rectangle, so just one of them may be visible at a time; PokazFlage
    // keeps that rule.
    const QRect flaga = ProstokatZTwipow(3250, 5250, 450, 285);
    Jezyki->setGeometry(flaga);
    Jezyki->UstawRysunek(RysujFlagePolska);
    JezykiE->setGeometry(flaga);
    JezykiE->UstawRysunek(RysujFlageAngielska);
    JezykiE->hide();

    connect(Image1, &Obrazek::Click, this, &start::Image1_Click);
    connect(Jezyki, &Obrazek::MouseDown, this, &start::Jezyki_MouseDown);
    connect(JezykiE, &Obrazek::MouseDown, this, &start::JezykiE_MouseDown);
    // Comes last because it needs the flags to exist and the final size for centring.
    Form_Load();
}

void start::Form_Load()
{
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        const QRect e = ekran->geometry();
        // The screen's own left and top are added because a screen in a multi-monitor desktop need
        // not start at 0, 0.
        move(e.left() + (e.width() - width()) / 2, e.top() + (e.height() - height()) / 2);
    }
    // Polish stays the default when the file is new or gives no language.
    Jezyk = 1;
    if (PlikParametrow::Istnieje()) {
        if (const auto zapisany = PlikParametrow::CzytajJezyk()) Jezyk = *zapisany;
    } else {
        PlikParametrow::Utworz();
    }
    PokazFlage(Jezyk != 0);
}

void start::PokazFlage(bool polska)
{
    Jezyki->setVisible(polska);
    JezykiE->setVisible(!polska);
}

void start::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

void start::Form_Resize()
{
    // OknoUstawione is shared by the program, so later resizes leave the main window's geometry
    // alone.
    if (OknoUstawione != 0) return;
    PelnyEkran = PlikParametrow::CzytajWysokoscOkna().value_or(0) == 1;
    // Without full screen the height is 96% of the screen's and the width follows at 4:3. A screen
    // of 28800 by 16200 twips gives a height of 15552, a width of 20736 and a left edge of 4032.
    WysokoscOkna = static_cast<float>((PelnyEkran ? 1.0 : 0.96) * WysokoscEkranu());
    SzerokoscOkna = WysokoscOkna * 4 / 3;
    LewyOkna = static_cast<float>((SzerokoscEkranu() - SzerokoscOkna) / 2);
    GoraOkna = 0;
    GlowneOkno().setGeometry(ProstokatZTwipow(LewyOkna, GoraOkna, SzerokoscOkna, WysokoscOkna));
    OknoUstawione = 1;
}

void start::keyPressEvent(QKeyEvent* e)
{
    // QDialog's own handler is not called, so Escape does not reject the dialog but continues like
    // the other keys.
    Form_KeyDown(KodKlawisza(*e), ModyfikatoryZdarzenia(e->modifiers()));
}

void start::Form_KeyDown(int, int)
{
    Image1_Click();
}

void start::closeEvent(QCloseEvent* e)
{
    // Closed by the desktop: the program goes on as after a click.
    if (!zamkniete_) {
        e->ignore();
        Image1_Click();
        return;
    }
    QDialog::closeEvent(e);
}

void start::Image1_Click()
{
    if (zamkniete_) return;
    // Set before done(), so that a close event raised while the dialog closes goes to the base
    // class instead of starting the handover again.
    zamkniete_ = true;
    done(QDialog::Accepted);
    // isHidden() reads the flag's own state and stays right after done() has hidden the whole
    // dialog; isVisible() would be false for both flags.
    Jezyk = Jezyki->isHidden() ? 0 : 1;
    UstawJezykQt(Jezyk == 1);
    frmuklad& uklad = GlowneOkno();
    uklad.tlumacz();
    uklad.show();
}

void start::Jezyki_MouseDown(int Button, int, double, double)
{
    // Clicking the visible Polish flag chooses the other language, hence false.
    if (Button == kLewyMyszy) ZmienJezyk(false);
}

void start::JezykiE_MouseDown(int Button, int, double, double)
{
    if (Button == kLewyMyszy) ZmienJezyk(true);
}

void start::ZmienJezyk(bool polski)
{
    // The flag must change first, because jez() works out the language from it.
    PokazFlage(polski);
    jez();
}

void start::jez()
{
    Jezyk = Jezyki->isHidden() ? 0 : 1;
    // A language that cannot be stored still holds for this run.
    PlikParametrow::ZapiszJezyk(Jezyk);
}

}  // namespace narvoA
