// The mapping panel's controls connected to its handlers. Boxes take their
// keys through the key map of the panel; check boxes and options set from
// the program run their handlers as a click does (toggled), as the panel's
// routines expect.
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "demos/odwzorowania.h"
#include "graphs/filtr_pola.h"
#include "mainwindow/panels/kontrolki.h"
#include "mainwindow/panels/panele.h"
#include "platform/napisy.h"

namespace narvoA {

using namespace kontrolki;
using namespace odwzorowania;

namespace {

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
        return true;
    }

private:
    QWidget* pole_;
    std::function<void()> f_;
};

}  // namespace

void Odwzorowania::text_fun_GotFocus()
{
    WzorZatwierdzony = false;
    okno_.panel.text_fun->selectAll();
}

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
                             if (wybrany) dziedzina_wybor_Click(i);
                         });
    QObject::connect(p.ukrycie, &QCheckBox::toggled, k, [this] { ukrycie_Click(); });
    QObject::connect(p.komputer, &QCheckBox::toggled, k, [this] { komputer_Click(); });

    // An argument or a value box: the key map, Enter, focus, changes and the
    // double click go to the handlers of its column.
    using Obsluga = void (Odwzorowania::*)(int);
    const auto PolaczPole = [this, k](QLineEdit* pole, int i, bool& zatwierdzony, std::string& edytowany, Obsluga enter,
                                      Obsluga fokus, Obsluga utrata, Obsluga dwuklik) {
        new FiltrPolaWzoru(
            k, pole,
            [this, i, &zatwierdzony, enter](int& kod) {
                zatwierdzony = false;
                if (kod == 13) (this->*enter)(i);
                if (kod != 13 && kod != 10) kod = KlawiszPola(kod, true);
            },
            [this, i, fokus] { (this->*fokus)(i); }, [this, i, utrata] { (this->*utrata)(i); });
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
                if (kod == 13 && !okno_.panel.ext2_bis[i]->isReadOnly())
                    Fokus(okno_.panel.ext2_bis[NastepneDostepne(okno_.panel.ext2_bis, i)]);
            },
            nullptr, nullptr);
        QObject::connect(p.ext2_bis[i], &QLineEdit::textEdited, k, [this] { ext2_bis_sprawdz(); });
        new FiltrDwukliku(k, p.ext2_bis[i], [this, i] {
            okno_.panel.ext2_bis[i]->clear();
            if (Zaznaczony(okno_.panel.ukrycie)) ext2_bis_sprawdz();
        });
    }
    new FiltrPolaWzoru(
        k, p.text_fun,
        [this](int& kod) {
            if (kod == 13)
                text_fun_Enter();
            else if (kod != 10)
                kod = KlawiszPola(kod, true);
        },
        [this] { text_fun_GotFocus(); }, [this] { text_fun_LostFocus(); });
}

}  // namespace narvoA
