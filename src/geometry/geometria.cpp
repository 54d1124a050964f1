/*
 * Connects the window's controls and the canvas's mouse events to the handlers of the toolbox, and
 * passes on the request to draw the transformed figure. Polacz first keeps its own copy of the set
 * of controls and builds the transformations panel on it; before that both pointers are null. The
 * signal connections have kontekst_ as their context, so they end when it is destroyed. A control
 * that is null is skipped, so a window may do without some of them.
 */
#include "geometry/geometria.h"

#include <QAction>
#include <QFrame>
#include <QRadioButton>

#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "panels/przyciski_wektorow.h"
#include "platform/filtr_zdarzen.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {

void Geometria::Polacz(const OknoGeometrii& okno)
{
    // The copy has to exist before the panel, which is built on it, and before the handlers
    // connected below, which reach the controls through okno_.
    okno_ = std::make_unique<OknoGeometrii>(okno);
    przek_ = std::make_unique<PanelPrzeksztalcen>(*this, *okno_);
    Przybornik& p = okno_->narzedzia;
    if (QAction* a = okno_->menus.funkcje_rysowania)
        // The handler sets the check mark itself.
        QObject::connect(a, &QAction::triggered, &kontekst_, [this, a] {
            // Qt flips the mark of a checkable action before it emits triggered. Turning it back
            // gives the handler the state from before the click, and setChecked does not emit
            // triggered again.
            a->setChecked(!a->isChecked());
            funkcje_rysowania_Click();
        });

    const std::pair<KlawiszObrazkowy*, Narzedzie> klawisze[] = {{p.PrzybornikOdc, Narzedzie::Odcinek},
                                                                {p.PrzybornikOkregi, Narzedzie::Okrag},
                                                                {p.PrzybornikPkt, Narzedzie::Punkt},
                                                                {p.przybornikProsta, Narzedzie::Prosta}};
    // The names refer to elements of a local table that is gone after Polacz, so the action below
    // takes its own copies with k = k and n = n.
    for (const auto& [k, n] : klawisze) {
        if (!k) continue;
        // Only the raised image takes a press: the pressed one stays pressed.
        k->UstawAkcje([this, k = k, n = n](bool wcisniety) {
            if (!wcisniety) {
                k->Wcisnij();
                return;
            }
            WybierzNarzedzie(n, kPrzyciskLewy);
        });
        // A release gives the keys of the canvas back to the canvas.
        QObject::connect(k->Podniesiony(), &Obrazek::Click, &kontekst_, [this] { Fokus(); });
    }
    // After the button's own click: a button that loses the focus while its
    // release is handled is clicked no more.
    for (Przycisk* b : {p.PrzybornikTrojkat, p.PrzybornikWystawProstop})
        if (b)
            QObject::connect(
                b, &Przycisk::MouseUp, &kontekst_, [this](int, int, double, double) { Fokus(); }, Qt::QueuedConnection);
    if (p.przybornik)
        PoZdarzeniu(&kontekst_, p.przybornik, QEvent::MouseButtonRelease, [this](QEvent*) {
            Fokus();
            return false;
        });
    // Qt emits clicked for the user's choice but not for setChecked, so code that selects this
    // option does not run the handler, unlike the vector option below.
    if (p.check_odcinek)
        QObject::connect(p.check_odcinek, &QRadioButton::clicked, &kontekst_, [this] { check_odcinek_Click(); });
    // Chosen by the pupil or by a routine alike (a routine selects it when
    // the free-formula key goes up after a plot).
    if (p.check_wektor)
        QObject::connect(p.check_wektor, &QRadioButton::toggled, &kontekst_, [this](bool wybrana) {
            // toggled comes on both changes: the vector buttons are updated each time, while the
            // click routine runs only when the option becomes selected.
            PokazPrzyciskiWektorow(okno_->kolumnaPrawa, okno_->narzedzia, wybrana);
            if (wybrana) check_wektor_Click();
        });
    if (p.InfoEdycja) QObject::connect(p.InfoEdycja, &Przycisk::Click, &kontekst_, [this] { InfoEdycja_Click(); });
    if (p.suma_wek) QObject::connect(p.suma_wek, &Przycisk::Click, &kontekst_, [this] { suma_wek_Click(); });
    if (Przycisk* b = okno_->pasek.row_pow) {
        // The focus moves on the press, so it has already been requested when the click on release
        // starts the area routine.
        QObject::connect(b, &Przycisk::MouseDown, &kontekst_, [this](int, int, double, double) { Fokus(); });
        QObject::connect(b, &Przycisk::Click, &kontekst_, [this] { row_pow_Click(); });
    }
    PolaczKierunki();
    if (Plotno* c = okno_->pic1) {
        QObject::connect(c, &Plotno::MouseDown, &kontekst_,
                         [this](int b, int s, double x, double y) { pic1_MouseDown(b, s, x, y); });
        QObject::connect(c, &Plotno::MouseMove, &kontekst_,
                         [this](int b, int s, double x, double y) { pic1_MouseMove(b, s, x, y); });
        QObject::connect(c, &Plotno::MouseUp, &kontekst_,
                         [this](int b, int s, double x, double y) { pic1_MouseUp(b, s, x, y); });
        QObject::connect(c, &Plotno::Click, &kontekst_, [this] { pic1_Click(); });
        QObject::connect(c, &Plotno::DblClick, &kontekst_, [this] { pic1_DblClick(); });
    }
    // These three connect further controls through okno_, so they cannot come before its creation.
    PolaczKonstrukcje();
    PolaczDlugosc();
    PolaczNazwePunktu();
}

// Either vector button of a pair does what its tool-bar button does with
// vectors.
void Geometria::PolaczKierunki()
{
    KolumnaPrawa& k = okno_->kolumnaPrawa;
    Przybornik& p = okno_->narzedzia;
    // Ties one button to a pair of member functions, one for the press and one for the release.
    // Both pointers are captured by value because the lambdas outlive this call.
    const auto polacz = [this](Przycisk* b, void (Geometria::*nacisk)(),
                               void (Geometria::*puszczenie)(int, int, double, double)) {
        if (!b) return;
        QObject::connect(b, &Przycisk::MouseDown, &kontekst_,
                         [this, nacisk](int, int, double, double) { (this->*nacisk)(); });
        QObject::connect(b, &Przycisk::MouseUp, &kontekst_,
                         [this, puszczenie](int Button, int Shift, double X, double Y) {
                             (this->*puszczenie)(Button, Shift, X, Y);
                         });
    };
    // The press handler depends on the kind, lines or vectors, and the release handler on the
    // direction. So both line buttons share one press, and the parallel vector buttons end in the
    // same release as the parallel line button.
    polacz(k.rownolegle, &Geometria::rownolegle_MouseDown, &Geometria::rownolegle_MouseUp);
    polacz(k.prostopadle, &Geometria::rownolegle_MouseDown, &Geometria::prostopadle_MouseUp);
    for (Przycisk* b : p.wektory_row)
        polacz(b, &Geometria::wektory_MouseDown, &Geometria::rownolegle_MouseUp);
    for (Przycisk* b : p.wektory_pros)
        polacz(b, &Geometria::wektory_MouseDown, &Geometria::prostopadle_MouseUp);
}

void Geometria::RysujFigurePrzek()
{
    // A redraw can come before Polacz has built the panel; then there is nothing to draw.
    if (przek_) przek_->RysujFigurePrzek();
}

}  // namespace narvoA
