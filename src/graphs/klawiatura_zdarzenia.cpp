// The events of the equation panel's keypad, conic keys, coefficient boxes,
// Info button, options, grid key and fill keys, passed to their handlers.
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "graphs/klawiatura.h"
#include "graphs/opcje.h"
#include "graphs/prosta_przez_punkt.h"
#include "graphs/stozkowe.h"
#include "graphs/wzorce.h"
#include "graphs/okno_wykresow.h"
#include "panels/panele.h"
#include "common/stan_okna.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {

// A coefficient box or a label box: focus, typed keys as the program's
// bytes (the handler may change the byte or swallow it with 0) and clicks.
class FiltrPola : public QObject {
public:
    // An empty function means that the event is left to the box.
    struct Zdarzenia {
        std::function<void()> fokus, utrataFokusu, klikniecie;
        // Receives the byte of the typed character, or 13 for Enter, and may replace it.
        std::function<void(int&)> klawisz;
    };

    // The owner becomes the QObject parent and deletes the filter, so the bare `new` calls below
    // need no matching delete.
    FiltrPola(QObject* wlasciciel, QLineEdit* pole, Zdarzenia z) : QObject(wlasciciel), pole_(pole), z_(std::move(z))
    {
        pole->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (obj != pole_) return false;
        switch (e->type()) {
        // Focus and mouse events return false after the handler, because the box needs them too
        // for its cursor and selection.
        case QEvent::FocusIn:
            if (z_.fokus) z_.fokus();
            return false;
        case QEvent::FocusOut:
            if (z_.utrataFokusu) z_.utrataFokusu();
            return false;
        case QEvent::MouseButtonPress:
            if (z_.klikniecie) z_.klikniecie();
            return false;
        case QEvent::KeyPress: return Klawisz(*static_cast<QKeyEvent*>(e));
        default: return false;
        }
    }

private:
    // Returns true once the handler has seen the key, since the resulting character is inserted
    // here and the box would otherwise type the original as well. A key without one printable
    // character, such as an arrow or Backspace, stays with the box.
    bool Klawisz(const QKeyEvent& k)
    {
        if (!z_.klawisz) return false;
        // The same font decides both conversions, so a byte the handler leaves alone comes back as
        // the character that was typed.
        const Kroj kroj = KrojCzcionki(pole_->font());
        int kod = 0;
        // Tested before the text, because Enter has no printable character and would be passed on
        // below.
        if (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) {
            kod = 13;
        } else {
            const QString tekst = k.text();
            if (tekst.size() != 1 || !tekst[0].isPrint()) return false;
            const std::string bajty = ZUnicode(tekst, kroj);
            if (bajty.empty()) return false;
            kod = static_cast<unsigned char>(bajty[0]);
        }
        z_.klawisz(kod);
        // In a coefficient box "A" arrives as 65, is lowered to 97 and inserted as "a"; 0 and 13
        // insert nothing.
        if (kod != 0 && kod != 13) pole_->insert(NaUnicode(std::string(1, static_cast<char>(kod)), kroj));
        return true;
    }

    QLineEdit* pole_;
    Zdarzenia z_;
};

// Passes on the button and the modifiers and drops the two coordinates. The handler is copied into
// the connection, which ends with o.kontekst.
template <typename F>
void PrzyNacisnieciu(OknoWykresow& o, Obrazek* obraz, F f)
{
    if (obraz) QObject::connect(obraz, &Obrazek::MouseDown, o.kontekst, [f](int b, int s, double, double) { f(b, s); });
}

}  // namespace

// Call it once, after the panel's widgets exist: those that are null are skipped, and a second
// call would run the handlers twice per event. The lambdas hold o by reference, so o must outlive
// the connections.
void PolaczKlawiature(OknoWykresow& o)
{
    for (int i = 1; i <= 16; ++i)
        if (Obrazek* wzorzec = o.pasek.dania[static_cast<std::size_t>(i)]) wzorzec->UstawRysunek(WzorzecRodziny(i));
    for (int i = 1; i <= 10; ++i) {
        KlawiszObrazkowy* k = o.pasek.klawisz[static_cast<std::size_t>(i)];
        if (!k) continue;
        // A key has one picture for each state, and the picture that receives the click selects
        // the handler: a raised key goes to klawisz_MouseDown, a pressed one to
        // klawiszN_MouseDown.
        PrzyNacisnieciu(o, k->Podniesiony(), [&o, i](int b, int s) { klawisz_MouseDown(o, i, b, s); });
        PrzyNacisnieciu(o, k->Wcisniety(), [&o, i](int b, int s) { klawiszN_MouseDown(o, i, b, s); });
    }
    for (int i = 0; i < 4; ++i) {
        KlawiszObrazkowy* k = o.pasek.row_klawisz[static_cast<std::size_t>(i)];
        if (!k) continue;
        PrzyNacisnieciu(o, k->Podniesiony(), [&o, i](int b, int) { row_klawisz_MouseDown(o, i, b); });
        PrzyNacisnieciu(o, k->Wcisniety(), [&o, i](int b, int) { row_klawiszN_MouseDown(o, i, b); });
    }
    for (int i = 0; i < 2; ++i) {
        KlawiszObrazkowy* k = o.pasek.wypel[static_cast<std::size_t>(i)];
        if (!k) continue;
        // Only presses are connected, so a single left press runs the down and the up step one
        // after the other. The button is tested here because these handlers do not receive it.
        PrzyNacisnieciu(o, k->Podniesiony(), [&o, i](int b, int) {
            if (b != kPrzyciskLewy) return;
            wypel_MouseDown(o, i);
            wypel_MouseUp(o, i);
        });
        PrzyNacisnieciu(o, k->Wcisniety(), [&o, i](int b, int) {
            if (b == kPrzyciskLewy) wypelN_MouseDown(o, i);
        });
    }
    // Runs to 4, one box more than the family layouts use.
    for (int i = 0; i <= 4; ++i) {
        QLineEdit* p = o.pasek.danie[static_cast<std::size_t>(i)];
        if (!p) continue;
        new FiltrPola(o.kontekst, p,
                      {[&o, i] { danie_GotFocus(o, i); },
                       [&o, i] { danie_LostFocus(o, i); },
                       {},
                       [&o, i](int& k) { danie_KeyPress(o, i, k); }});
    }
    // These boxes have no focus handler, so entering one leaves NrPolaWspolczynnika as it was.
    for (int i = 0; i < 3; ++i) {
        QLineEdit* p = o.pasek.danie_rp[static_cast<std::size_t>(i)];
        if (!p) continue;
        new FiltrPola(o.kontekst, p,
                      {{}, [&o, i] { danie_rp_LostFocus(o, i); }, {}, [&o, i](int& k) { danie_rp_KeyPress(o, i, k); }});
    }
    // Labels react to clicks only; their keys and focus changes stay with the box itself.
    for (int i = 1; i <= 4; ++i) {
        QLineEdit* p = o.pasek.dan[static_cast<std::size_t>(i)];
        if (p) new FiltrPola(o.kontekst, p, {{}, {}, [&o, i] { dan_Click(o, i); }, {}});
    }
    if (o.pasek.InfoLiniowa)
        QObject::connect(o.pasek.InfoLiniowa, &QPushButton::clicked, o.kontekst, [&o] { InfoLiniowa_Click(o); });
    // A check box's handler runs whenever its value changes, also from code.
    for (int i = 0; i < 5; ++i)
        if (QCheckBox* c = o.kolumnaPrawa.Check[static_cast<std::size_t>(i)])
            QObject::connect(c, &QCheckBox::toggled, o.kontekst, [&o, i] { Check_Click(o, i); });
    if (o.pasek.wymie) QObject::connect(o.pasek.wymie, &Przycisk::Click, o.kontekst, [&o] { wymie_Click(o); });
}

}  // namespace narvoA
