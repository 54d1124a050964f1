/*
 * Runs the pi computation inside a button click while the window goes on handling events.
 * Command3D1_Click reads the count, sets liczy_ and calls CyfryPi, whose callback runs DoEvents
 * after each term and looks for a stop. Key presses reach eventFilter during those turns and leave
 * their code in kodKlawisza_, and closing sets zamkniete_. When the computation returns, the click
 * handler first finds out whether the window still exists, then shows the digits and the time or a
 * note that the work was stopped.
 */
#include "lessons/frmpi/frmpi.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTime>
#include <new>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "lessons/frmpi/cyfry_pi.h"
#include "lessons/kit/menu_lekcji.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/obszar_okna.h"
#include "lessons/kit/skala.h"
#include "panels/tworzenie.h"
#include "platform/klawisze.h"
#include "platform/napisy.h"
#include "platform/pauzy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

constexpr Kolor kTlo = 0x80C0FF;
constexpr Kolor kTekst = 0x800000;
constexpr double kSzerokosc = 7365, kWysokosc = 4980;

const char* kInformacja =
    "Program oblicza kolejne cyfry rozwini\xEA"
    "cia dziesi\xEAtnego liczby pi.\r\n"
    "Ilo\x9C\xE6 cyfr jest ograniczona przez program i nie przekracza 32000. "
    "Uwaga: obliczenie tak wielu cyfr trwa do\x9C\xE6 d\xB3ugo.\r\n\r\n"
    "Ciekawostk\xB9 niech b\xEA"
    "dzie fakt, \xBF"
    "e \r\n"
    "w 1986 roku komputer potrzebowa\xB3 dw\xF3"
    "ch tygodni na obliczenie 1000 cyfr liczby pi "
    "(1650 cyfr liczy\xB3 38 dni), a w 1996 roku komputer z procesorem 486DX zrobi\xB3 to w 35 sekund "
    "(1650 cyfr w 90 sekund). Ile czasu potrzebuje Tw\xF3j komputer?\r\n\r\n"
    "W 2000 roku komputer z procesorem Celeron 500 MHz pod systemem Windows 2000 obliczy\xB3 "
    "1200 cyfr w ci\xB9gu jednej sekundy.\r\n\r\n"
    "Uwaga: Oczywi\x9C"
    "cie mo\xBFna napisa\xE6 program kt\xF3ry wykona t\xEA prac\xEA w jeszcze kr\xF3tszym czasie.\r\n\r\n"
    "Jednym z najciekawszych sposob\xF3w wyznaczania liczby pi jest rzucanie ig\xB3y na kartk\xEA "
    "pokryt\xB9 r\xF3wnoleg\xB3ymi liniami. Je\xBF"
    "eli odleg\xB3o\x9C\xE6 mi\xEA"
    "dzy liniami jest dwa razy wi\xEAksza od "
    "d\xB3ugo\x9C"
    "ci ig\xB3y, to stosunek liczby wszystkich rzut\xF3w do liczby rzut\xF3w, w kt\xF3rych ig\xB3"
    "a "
    "przeci\xEA\xB3"
    "a lini\xEA, jest r\xF3wny liczbie pi.";

QPlainTextEdit* PoleTylkoDoOdczytu(QWidget* rodzic, const char* nazwa, double l, double t, double w, double h)
{
    auto* p = new QPlainTextEdit(rodzic);
    p->setObjectName(nazwa);
    p->setReadOnly(true);
    Umiesc(p, l, t, w, h);
    return p;
}

}  // namespace

frmpi::frmpi() : OknoLekcji("frmpi") {}

void frmpi::Form_Load()
{
    UstawRozmiar(kSzerokosc, kWysokosc);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, KolorZWin(kTlo));
    p.setColor(QPalette::WindowText, KolorZWin(kTekst));
    p.setColor(QPalette::Text, KolorZWin(kTekst));
    setPalette(p);
    UstawTytul(this, "Liczba pi");

    menu_ = MenuLekcji(this);
    tekst_ = PozycjaMenu(menu_, "tekst", "&Tekst");
    wyjscie_ = PozycjaMenu(menu_, "wyjscie",
                           "&Wyj\x9C"
                           "cie");
    connect(tekst_, &QAction::triggered, this, &frmpi::tekst_Click);
    connect(wyjscie_, &QAction::triggered, this, &QWidget::close);
    // The menu bar takes up the top of the window's own area, so its height is added to the
    // vertical position of the controls below it.
    const double menu = PikseleNaTwipy(menu_->sizeHint().height());

    // The label ends where the count begins, in whatever face draws it.
    text3_ = Nowe::Pole(this, "Text3", -1, 300, menu + 735, 3480, 375, "ilo\x9C\xE6 cyfr liczby pi:");
    text3_->setReadOnly(true);
    text3_->setFrame(false);
    text3_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette etykieta = text3_->palette();
    etykieta.setColor(QPalette::Base, KolorZWin(kTlo));
    text3_->setPalette(etykieta);
    text1_ = Nowe::Pole(this, "Text1", -1, 3840, menu + 720, 1200, 375, "100");
    text2_ = PoleTylkoDoOdczytu(this, "Text2", 240, menu + 2160, 6855, 650);
    text2_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QWidget* w : {static_cast<QWidget*>(text1_), static_cast<QWidget*>(text2_), static_cast<QWidget*>(text3_)})
        UstawCzcionke(w, "Microsoft Sans Serif", 12);
    command3D1_ = Nowe::Guzik(this, "Command3D1", -1, 210, menu + 3960, 1500, 495, "start");
    UstawCzcionke(command3D1_, "Calibri", 12);
    label1_ = Nowe::Etykieta(this, "Label1", -1, 2400, menu + 3960, 4700, 375, "czas pracy:");
    UstawCzcionke(label1_, "Microsoft Sans Serif", 9.75);
    text4_ = PanelTekstu(this, "Text4", "Calibri", RozmiarSredni);
    // The information text fills the area under the menu down to 4935 twips and is created after
    // the other controls, so it covers them while it is visible.
    Umiesc(text4_, 0, menu, 7335, 4935 - menu);
    text4_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette biale = text4_->palette();
    biale.setColor(QPalette::Base, Qt::white);
    text4_->setPalette(biale);
    UstawNapis(text4_, kInformacja);
    connect(command3D1_, &Przycisk::Click, this, &frmpi::Command3D1_Click);
    // A box with the focus gets its keys before the window does, so Enter and Esc have to be
    // caught by a filter on the boxes.
    for (QObject* o : {static_cast<QObject*>(text1_), static_cast<QObject*>(text2_), static_cast<QObject*>(text3_),
                       static_cast<QObject*>(text4_)})
        o->installEventFilter(this);
    teksty();
}

void frmpi::teksty()
{
    UstawNapisy({{tekst_, "&Tekst", "Text"},
                 {wyjscie_,
                  "&Wyj\x9C"
                  "cie",
                  "Exit"}});
}

void frmpi::Form_Resize()
{
    // A resize can come before Form_Load has created the box, for which the pointer is still null.
    if (text1_) text1_->setFocus();
}

void frmpi::Form_Unload(bool&)
{
    // A running computation ends at its next term.
    zamkniete_ = true;
}

void frmpi::tekst_Click()
{
    text4_->setVisible(!text4_->isVisible());
    if (text4_->isVisible()) text4_->raise();
}

void frmpi::Command3D1_Click()
{
    // A start request during a computation is not a second computation.
    if (liczy_) return;
    text4_->hide();
    UstawNapis(text2_, "");
    const int n = LiczbaCyfrPi(Napis(text1_));
    text1_->setFocus();
    UstawNapis(text2_, "Pracuj\xEA.");
    UstawNapis(label1_, "czas pracy: ");
    // While the work runs, 100 is shown as 99. After a stop that number stays in the box, and a
    // new start rounds it to the nearest ten, so the count is 100 again; a finished run writes the
    // full count back.
    UstawNapis(text1_, std::to_string(n > 20 ? n - 1 : n));
    QElapsedTimer czas;
    czas.start();
    // Set before the computation, because DoEvents can deliver another click or Enter to this same
    // method.
    liczy_ = true;
    // A key pressed in the result box before the start, such as Esc, must not stop the new run.
    kodKlawisza_ = 0;
    std::optional<std::string> cyfry;
    // Closing the window during the work destroys it; the work then ends
    // without touching it again.
    const QPointer<frmpi> okno(this);
    try {
        cyfry = CyfryPi(n, [this, &okno] {
            DoEvents();
            // okno is tested first, because the other two values are members of a window that
            // DoEvents may have destroyed. okno itself is a local of the click handler, which is
            // still on the stack, so the reference to it stays valid.
            return !okno || kodKlawisza_ == 27 || zamkniete_;
        });
    } catch (const std::bad_alloc&) {
        // The flag is cleared on this way out too, otherwise later starts would be ignored.
        liczy_ = false;
        kodKlawisza_ = 0;
        UstawNapis(text1_, "10");
        PokazKomunikat(
            "Za du\xBF"
            "a liczba.",
            IkonaKomunikatu::Informacja);
        return;
    }
    // The order matters: a destroyed window allows no access to members, a closed one that still
    // exists has its flag cleared but its boxes left alone, and just then does an empty result
    // mean a stop by key.
    if (!okno) return;
    liczy_ = false;
    if (zamkniete_) return;
    if (!cyfry) {
        kodKlawisza_ = 0;
        UstawNapis(text2_,
                   "Zako\xF1"
                   "czy\xB3"
                   "em prac\xEA.");
        return;
    }
    UstawNapis(text2_, TekstPi(*cyfry, SeparatorDziesietny));
    UstawNapis(text1_, std::to_string(cyfry->size()));
    // The elapsed time is added to midnight to be printed as a clock: 65400 ms gives 00:01:05,
    // with the part of a second dropped. After 24 hours it would start again from zero.
    const QString t = QTime(0, 0).addMSecs(static_cast<int>(czas.elapsed())).toString("HH:mm:ss");
    UstawNapis(label1_, "czas pracy: " + t.toStdString());
}

bool frmpi::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // A key pressed in another box does not stop the computation, since its code is not
        // stored.
        if (o == text2_) kodKlawisza_ = KodKlawisza(*k);
        if (k->key() == Qt::Key_Escape) text4_->hide();
        if (o == text1_ && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            Command3D1_Click();
            // Enter in the count box works as the start button and goes no further. During a
            // computation it is swallowed as well, as liczy_ makes the call return at once.
            return true;
        }
    }
    return OknoLekcji::eventFilter(o, e);
}

void frmpi::keyPressEvent(QKeyEvent* e)
{
    // Covers Esc when the focus is outside the filtered boxes, for example on the start button.
    if (e->key() == Qt::Key_Escape) text4_->hide();
    OknoLekcji::keyPressEvent(e);
}

}  // namespace narvoA
