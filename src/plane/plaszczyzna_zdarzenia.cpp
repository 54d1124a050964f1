// The events of the plane's controls, connected to the plane's handlers.
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>

#include "panels/panele.h"
#include "plane/okno_plaszczyzny.h"
#include "plane/plaszczyzna.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {

namespace {

// A menu item whose handler sets its own check mark: the automatic toggle of
// a checkable item is undone before the handler runs.
template <typename F>
void PolaczPozycje(QObject* kontekst, QAction* a, F handler)
{
    // A missing menu item is skipped, so a window without it simply has no such connection.
    if (!a) return;
    QObject::connect(a, &QAction::triggered, kontekst, [a, handler] {
        // Qt flips a checkable item before it emits triggered, so an unticked item arrives here
        // ticked and is unticked again. The handler then sees the state from before the click and
        // decides the mark itself. setChecked does not emit triggered, so the handler is not
        // started twice.
        if (a->isCheckable()) a->setChecked(!a->isChecked());
        handler();
    });
}

template <typename F>
void PolaczPrzycisk(QObject* kontekst, Przycisk* p, F handler)
{
    // With the context object as receiver, the connection ends when that object is destroyed, even
    // if the button lives longer.
    if (p) QObject::connect(p, &Przycisk::Click, kontekst, handler);
}

}  // namespace

// Controls that are null now are passed over and stay unconnected. A second call would add second
// connections, and one click would then run a handler twice.
void Plaszczyzna::PolaczZdarzenia()
{
    OknoPlaszczyzny& o = okno_;
    if (o.pic1) QObject::connect(o.pic1, &Plotno::Paint, &kontekst_, [this] { pic1_Paint(); });
    PolaczKlawiszePlotna();
    PolaczPrzycisk(&kontekst_, o.kolumnaPrawa.cmdzoom_out, [this] { cmdzoom_out_Click(); });
    PolaczPrzycisk(&kontekst_, o.kolumnaPrawa.cmdZoom_in, [this] { cmdZoom_in_Click(); });
    PolaczPrzycisk(&kontekst_, o.kolumnaPrawa.cmdstart, [this] { cmdstart_Click(); });
    PolaczPrzycisk(&kontekst_, o.kolumnaPrawa.klawisz_kolor, [this] { klawisz_kolor_Click(); });
    PolaczPrzycisk(&kontekst_, o.boczny.a_wyw3N, [this] { a_wyw3N_Click(); });

    if (o.kolumnaPrawa.pan)
        o.kolumnaPrawa.pan->UstawAkcje([this](bool wcisniety) {
            // The callback carries only the new state, so both handlers are told the left button.
            wcisniety ? pan_MouseDown(kPrzyciskLewy) : panN_MouseDown(kPrzyciskLewy);
        });
    for (int i = 0; i < static_cast<int>(o.kolumnaPrawa.rib_pole.size()); ++i) {
        KlawiszObrazkowy* k = o.kolumnaPrawa.rib_pole[static_cast<std::size_t>(i)];
        if (!k) continue;
        // The index is captured by value because the loop variable is gone when the key is used.
        // rib_pole_MouseUp follows either branch, so it runs after the mode has been handled.
        k->UstawAkcje([this, i](bool wcisniety) {
            wcisniety ? rib_pole_MouseDown(i, kPrzyciskLewy) : rib_poleN_MouseDown(i, kPrzyciskLewy);
            rib_pole_MouseUp();
        });
    }
    // clicked comes from the user's action and not from setChecked, so code that ticks these boxes
    // does not start the handler again.
    for (int i = 0; i < static_cast<int>(o.kolumnaPrawa.param.size()); ++i)
        if (QCheckBox* c = o.kolumnaPrawa.param[static_cast<std::size_t>(i)])
            QObject::connect(c, &QCheckBox::clicked, &kontekst_, [this, i] { param_Click(i); });
    if (o.kolumnaPrawa.check_cienka)
        QObject::connect(o.kolumnaPrawa.check_cienka, &QRadioButton::clicked, &kontekst_,
                         [this] { check_cienka_Click(); });
    if (o.kolumnaPrawa.check_gruba)
        QObject::connect(o.kolumnaPrawa.check_gruba, &QRadioButton::clicked, &kontekst_,
                         [this] { check_gruba_Click(); });

    PolaczPozycje(&kontekst_, o.menus.uklady_wspolrzedne, [this] { uklady_wspolrzedne_Click(); });
    PolaczPozycje(&kontekst_, o.menus.przesun_wsp, [this] { przesun_wsp_Click(); });
    // This item is found by its object name among the window's children, so the name must be set
    // before this call. If none is found, the null result is skipped.
    PolaczPozycje(&kontekst_, o.okno.findChild<QAction*>(QStringLiteral("odswiezanie")),
                  [this] { odswiezanie_Click(); });
}

}  // namespace narvoA
