// The mapping panel's controls connected to its handlers. Boxes take their
// keys through the key map of the panel; check boxes and options set from
// the program run their handlers as a click does (toggled), as the panel's
// routines expect.
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "demos/odwzorowania.h"
#include "platform/filtr_pola.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/twipy.h"

namespace narvoA {

using namespace kontrolki;
using namespace odwzorowania;

namespace {

// The mouse on a widget in twips from its top-left corner, as the panel's
// own surface takes it.
class FiltrMyszy : public QObject {
public:
    using Ruch = std::function<void(QEvent::Type, double, double)>;
    // The filter is created with new and stored nowhere, so the parent given here owns it and
    // deletes it; the watched widget is only pointed to.
    FiltrMyszy(QObject* wlasciciel, QWidget* w, Ruch f) : QObject(wlasciciel), w_(w), f_(std::move(f))
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        // Testing the type first is what makes the cast below valid. The second press of a double
        // click arrives as MouseButtonDblClick, so it is not passed on as a press.
        if (obj != w_ || (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease))
            return false;
        const QPointF p = static_cast<QMouseEvent*>(e)->position();
        f_(t, PikseleNaTwipy(p.x()), PikseleNaTwipy(p.y()));
        // False lets the widget handle the event too, so a click in a text box still places its
        // caret.
        return false;
    }

private:
    QWidget* w_;
    Ruch f_;
};

// A double click on a box, passed on before the box selects a word.
class FiltrDwukliku : public QObject {
public:
    FiltrDwukliku(QObject* wlasciciel, QWidget* pole, std::function<void()> f)
        : QObject(wlasciciel), pole_(pole), f_(std::move(f))
    {
        pole->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (obj != pole_ || e->type() != QEvent::MouseButtonDblClick) return false;
        f_();
        // True ends the event here. The word selection of the box comes with this event, so it
        // would undo what the handler has just done.
        return true;
    }

private:
    QWidget* pole_;
    std::function<void()> f_;
};

}  // namespace

// Entering the formula box withdraws its confirmation and selects the whole text, so that the next
// typed character replaces it.
void Odwzorowania::text_fun_GotFocus()
{
    WzorZatwierdzony = false;
    ZaznaczCalosc(okno_.panel.text_fun);
}

// To be called once: a second call would add every connection and filter again, and each click
// would run its handler twice. The context object k is both the receiver of the connections and
// the parent of the filters, so they all end with it.
void Odwzorowania::PolaczZdarzenia()
{
    PanelOdwzorowan& p = okno_.panel;
    QObject* k = &kontekst_;
    QObject::connect(okno_.menus.funkcje_wprowadzenie, &QAction::triggered, k,
                     [this] { funkcje_wprowadzenie_Click(); });
    QObject::connect(p.koniecF, &QPushButton::clicked, k, [this] { funkcje_wprowadzenie_Click(); });
    QObject::connect(p.us, &QPushButton::clicked, k, [this] {
        // The button has the focus: the reset always gives the defaults.
        ResetPrzyciskiem = true;
        us_Click();
    });
    QObject::connect(p.info_funkcje, &QPushButton::clicked, k, [this] { info_funkcje_Click(); });
    QObject::connect(p.zbior_wartosci, &QPushButton::clicked, k, [this] { zbior_wartosci_Click(); });
    for (int i = 0; i < 2; ++i)
        QObject::connect(p.losow_wybor[static_cast<std::size_t>(i)], &QPushButton::clicked, k,
                         [this, i] { losow_wybor_Click(i); });
    for (int i = 0; i < 3; ++i)
        QObject::connect(p.dziedzina_wybor[static_cast<std::size_t>(i)], &QRadioButton::toggled, k,
                         [this, i](bool wybrany) {
                             // A change of choice in an exclusive group emits toggled twice. Going
                             // from 0 to 2 gives false from button 0 and true from button 2; only
                             // the second gets through, so the handler runs once, with 2.
                             if (wybrany) dziedzina_wybor_Click(i);
                         });
    // Check boxes pass on both directions of the change. The new state is not handed over, so a
    // handler that needs it has to read the box.
    QObject::connect(p.ukrycie, &QCheckBox::toggled, k, [this] { ukrycie_Click(); });
    QObject::connect(p.komputer, &QCheckBox::toggled, k, [this] { komputer_Click(); });
    QObject::connect(p.cwicenia, &QCheckBox::toggled, k, [this] { cwicenia_Click(); });
    for (QRadioButton* c : p.cwic)
        QObject::connect(c, &QRadioButton::toggled, k, [this](bool wybrany) {
            if (wybrany) cwic_Click();
        });
    for (QRadioButton* t : p.trud)
        QObject::connect(t, &QRadioButton::toggled, k, [this](bool wybrany) {
            if (wybrany) trud_Click();
        });
    QObject::connect(p.star, &QPushButton::clicked, k, [this] { star_Click(); });
    QObject::connect(p.sprawdzenie, &QPushButton::clicked, k, [this] { Sprawdzenie_Click(); });
    QObject::connect(p.fun_odwrot, &QPushButton::clicked, k, [this] { fun_odwrot_Click(); });
    // Without mouse tracking Qt sends moves only while a button is held down. The release is
    // passed on without its position.
    new FiltrMyszy(k, p.panel_funkcje, [this](QEvent::Type t, double x, double y) {
        if (t == QEvent::MouseButtonPress) panel_funkcje_MouseDown(x, y);
        if (t == QEvent::MouseMove) panel_funkcje_MouseMove(x, y);
        if (t == QEvent::MouseButtonRelease) panel_funkcje_MouseUp();
    });
    QObject::connect(p.Pictur, &Plotno::MouseDown, k,
                     [this](int Button, int, double X, double Y) { Pictur_MouseDown(Button, X, Y); });
    QObject::connect(p.Pictur, &Plotno::MouseMove, k,
                     [this](int Button, int, double X, double Y) { Pictur_MouseMove(Button, X, Y); });
    QObject::connect(p.Pictur, &Plotno::MouseUp, k,
                     [this](int Button, int, double X, double Y) { Pictur_MouseUp(Button, X, Y); });
    // The pupil's formula keeps its capitals; Enter checks it.
    new FiltrPolaWzoru(
        k, p.text_fun_bis,
        [this](int& kod) {
            // Writing to kod hands the mapped character back to the filter. Only the star goes
            // through the key map here; other characters stay as typed.
            if (kod == 13)
                Sprawdzenie_Click();
            else if (kod == '*')
                kod = KlawiszPola(kod, false);
        },
        nullptr, nullptr);
    new FiltrMyszy(k, p.text_fun_bis, [this](QEvent::Type t, double, double) {
        if (t == QEvent::MouseButtonPress) text_fun_bis_Click();
    });

    // An argument or a value box: the key map, Enter, focus, changes and the
    // double click go to the handlers of its column.
    using Obsluga = void (Odwzorowania::*)(int);
    // Both references are captured by the lambdas below, so the flag and the string passed in must
    // outlive the connections; a local variable would not do.
    const auto PolaczPole = [this, k](QLineEdit* pole, int i, bool& zatwierdzony, std::string& edytowany, Obsluga enter,
                                      Obsluga fokus, Obsluga utrata, Obsluga dwuklik) {
        new FiltrPolaWzoru(
            k, pole,
            [this, i, &zatwierdzony, enter](int& kod) {
                // The flag falls before the Enter handler runs, so a confirmation set by that
                // handler stays. In the opposite order each Enter would cancel it again.
                zatwierdzony = false;
                if (kod == 13) (this->*enter)(i);
                if (kod != 13 && kod != 10) kod = KlawiszPola(kod, true);
            },
            [this, i, fokus] { (this->*fokus)(i); }, [this, i, utrata] { (this->*utrata)(i); });
        // textChanged also fires when the program sets the text. The string is shared by the whole
        // column: after changes in rows 3 and then 5 it holds the text of row 5.
        QObject::connect(pole, &QLineEdit::textChanged, k, [pole, &edytowany] { edytowany = Napis(pole); });
        new FiltrDwukliku(k, pole, [this, i, dwuklik] { (this->*dwuklik)(i); });
    };
    for (int i = 1; i <= kWiersze; ++i) {
        PolaczPole(p.ext1[i], i, ArgumentZatwierdzony, ArgumentEdytowany, &Odwzorowania::ext1_Enter,
                   &Odwzorowania::ext1_GotFocus, &Odwzorowania::ext1_LostFocus, &Odwzorowania::ext1_DblClick);
        PolaczPole(p.ext2[i], i, WartoscZatwierdzona, WartoscEdytowana, &Odwzorowania::ext2_Enter,
                   &Odwzorowania::ext2_GotFocus, &Odwzorowania::ext2_LostFocus, &Odwzorowania::ext2_DblClick);
        new FiltrPolaWzoru(
            k, p.ext2_bis[i],
            [this, i](int& kod) {
                // Enter moves the focus on only from a box that can be edited. Other keys are left
                // alone by this handler.
                if (kod == 13 && !okno_.panel.ext2_bis[i]->isReadOnly())
                    Fokus(okno_.panel.ext2_bis[NastepneDostepne(okno_.panel.ext2_bis, i)]);
            },
            nullptr, nullptr);
        // textEdited fires only for the user's typing, so filling or clearing a box from the
        // program starts no check. That is why the double click below calls the check itself, and
        // only while ukrycie is ticked.
        QObject::connect(p.ext2_bis[i], &QLineEdit::textEdited, k, [this] { ext2_bis_sprawdz(); });
        new FiltrDwukliku(k, p.ext2_bis[i], [this, i] {
            okno_.panel.ext2_bis[i]->clear();
            if (Zaznaczony(okno_.panel.ukrycie)) ext2_bis_sprawdz();
        });
    }
    new FiltrPolaWzoru(
        k, p.text_fun,
        [this](int& kod) {
            // Enter is consumed by its handler and code 10 stays as it is. Everything else goes
            // through the map with lower case on, so "X" becomes "x", unlike in the pupil's box.
            if (kod == 13)
                text_fun_Enter();
            else if (kod != 10)
                kod = KlawiszPola(kod, true);
        },
        [this] { text_fun_GotFocus(); }, [this] { text_fun_LostFocus(); });
}

}  // namespace narvoA
