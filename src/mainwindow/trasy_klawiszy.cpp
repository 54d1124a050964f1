/*
 * Carries a key event from a control to the worker that acts on it. The constructor looks up each
 * named control in kTabela and gives it a FiltrKlawiszy holding its rule; the filter turns Qt
 * events into calls of KeyDown, KeyUp and GotFocus. These choose by route, add the control's own
 * step before or after, and forward the key through okno_.uslugi. The filters see a key before the
 * control does, so the steps work on the text as it was before that key. The window must be fully
 * built and named before the routing is created.
 */
#include "mainwindow/trasy_klawiszy.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <array>

#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "common/obiekty.h"
#include "graphs/stan_wykresu.h"
#include "panels/kontrolki.h"
#include "panels/menu_glowne.h"
#include "plane/reguly_klawiszy.h"
#include "plane/uslugi.h"
#include "platform/klawisze.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/siatka.h"

namespace narvoA {

using namespace kontrolki;

namespace {

struct Wpis {
    std::string_view nazwa;
    RegulaKontrolki regula;
};

// Shorthand for the two commonest rules; a control with a step of its own spells its rule out in
// the table.
constexpr RegulaKontrolki K{Trasa::Klawisz, KrokWlasny::Brak};
constexpr RegulaKontrolki S{Trasa::Strzalki, KrokWlasny::Brak};

// Names are compared exactly, including case: "Grid1" but "grid2". A control array has one row
// under its base name, which serves all its elements. The array takes its size from the rows, so a
// row can be added without changing a count.
constexpr std::array kTabela = {
    // Buttons.
    Wpis{"PrzybornikWystawProstop", K},
    Wpis{"PrzybornikTrojkat", K},
    Wpis{"calka_kl", K},
    Wpis{"pole_f", K},
    Wpis{"wektory_pros", K},
    Wpis{"InfoEdycja", K},
    Wpis{"stycz_ny", K},
    Wpis{"cmd_oblicz", K},
    Wpis{"katyw", K},
    Wpis{"poch_info", K},
    Wpis{"row_pow", K},
    Wpis{"info_usun", K},
    Wpis{"rownolegle", K},
    Wpis{"a_wyw", K},
    Wpis{"Przybornik_sym", K},
    Wpis{"Przybornik_rownolegle", K},
    Wpis{"info_funkcje", K},
    Wpis{"cmdZoom_in", K},
    Wpis{"wymie", K},
    Wpis{"przedzialek", K},
    Wpis{"cmdrysujf", K},
    Wpis{"cmdzoom_out", K},
    Wpis{"Przybornik_prostop", K},
    Wpis{"suma_wek", K},
    Wpis{"cmdmonoton", K},
    Wpis{"cmdstart", K},
    Wpis{"prostopadle", K},
    Wpis{"wektory_row", K},
    Wpis{"cmdwart", K},
    Wpis{"Przybornik_dwus", K},
    Wpis{"przek_wyjscie", K},
    Wpis{"InfoLiniowa", K},
    // Text boxes.
    Wpis{"calka", K},
    Wpis{"calka_t", K},
    Wpis{"info_tekst2", K},
    Wpis{"funkcje_tekst", K},
    Wpis{"otocz_prom", K},
    Wpis{"Text3", K},
    Wpis{"Text3_bis", K},
    Wpis{"danie_rp", K},
    Wpis{"epsilon", K},
    Wpis{"statyk_text", K},
    Wpis{"t_ot", K},
    Wpis{"promien", K},
    Wpis{"InfoLinia", K},
    Wpis{"DlugoscOdcinka", K},
    Wpis{"otoczenie_text", K},
    Wpis{"OdcinkiPunkty", K},
    Wpis{"text_dz", K},
    Wpis{"Text1", {Trasa::Klawisz, KrokWlasny::Tekst}},
    Wpis{"t_row", {Trasa::Klawisz, KrokWlasny::PolePunktu}},
    Wpis{"td_rowd", {Trasa::Klawisz, KrokWlasny::PolePunktu}},
    Wpis{"text_przek", {Trasa::Klawisz, KrokWlasny::ParametrPrzek}},
    Wpis{"info_tekst", {Trasa::Klawisz, KrokWlasny::Definicja}},
    Wpis{"danie", {Trasa::Klawisz, KrokWlasny::Wspolczynnik}},
    // Option buttons, check boxes, the scroll bar.
    Wpis{"check_odcinek", K},
    Wpis{"check_cienka", K},
    Wpis{"check_wektor", K},
    Wpis{"check_gruba", K},
    Wpis{"rys_przek", K},
    Wpis{"stop_rad", K},
    Wpis{"param", K},
    Wpis{"Check", K},
    Wpis{"scrol", K},
    Wpis{"styl", {Trasa::Klawisz, KrokWlasny::Styl}},
    // The controls that forward only the arrows and Alt+X.
    Wpis{"statyk_koniec", S},
    Wpis{"zbior_wartosci", S},
    Wpis{"losow_wybor", S},
    Wpis{"star", S},
    Wpis{"sprawdzenie", S},
    Wpis{"fun_odwrot", S},
    Wpis{"statyk_srednia", S},
    Wpis{"us", S},
    Wpis{"ext1", S},
    Wpis{"ext2", S},
    Wpis{"ext2_bis", S},
    Wpis{"ext3", S},
    Wpis{"text_fun", S},
    Wpis{"text_fun_bis", S},
    Wpis{"ocena", S},
    Wpis{"txt_polecenie", S},
    Wpis{"statyk_op", S},
    Wpis{"trud", S},
    Wpis{"cwic", S},
    Wpis{"ukrycie", S},
    Wpis{"komputer", S},
    Wpis{"cwicenia", S},
    Wpis{"Pictur", S},
    Wpis{"dziedzina_wybor", {Trasa::StrzalkiPuszczone, KrokWlasny::Brak}},
    // The statistics tables.
    Wpis{"Grid1", {Trasa::Tabela, KrokWlasny::Brak}},
    Wpis{"grid2", {Trasa::Tabela, KrokWlasny::Brak}},
};

// Reads the array index from the object name, or gives -1 if there is none. For "danie(2)" the
// bracket is at 5 and the length is 8, so mid takes 8 - 5 - 2 = 1 character from position 6, which
// gives 2. Empty brackets fail in toInt and also give -1.
int IndeksKontrolki(const QWidget* w)
{
    const QString nazwa = w->objectName();
    const qsizetype od = nazwa.indexOf('(');
    if (od < 0) return -1;
    bool liczba = false;
    const int i = nazwa.mid(od + 1, nazwa.size() - od - 2).toInt(&liczba);
    return liczba ? i : -1;
}

// Passes the events of one control on to the routing. It never consumes a
// key: the control still receives it.
class FiltrKlawiszy : public QObject {
public:
    // The owner is the QObject parent, which deletes the filter; the control only refers to it.
    // The filter keeps a reference to the routing, so the routing must not be copied or moved.
    FiltrKlawiszy(QObject* wlasciciel, TrasyKlawiszy& trasy, QWidget* kontrolka, RegulaKontrolki r)
        : QObject(wlasciciel), trasy_(trasy), regula_(r)
    {
        kontrolka->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override
    {
        auto* w = static_cast<QWidget*>(obiekt);
        switch (e->type()) {
        case QEvent::ShortcutOverride:
            // Alt+X and Alt+Z belong to the key rules, not to the menu
            // bar's mnemonics: taking them here has Qt deliver the key.
            if (!Skrot(static_cast<QKeyEvent*>(e))) return false;
            e->accept();
            return true;
        case QEvent::KeyPress: {
            const auto* k = static_cast<QKeyEvent*>(e);
            // Routing runs first, even for a shortcut whose press is then kept from the control.
            trasy_.KeyDown(w, regula_, KodKlawisza(*k), ModyfikatoryKlawisza(*k));
            // A text box would type the letter of the shortcut.
            return Skrot(k);
        }
        case QEvent::KeyRelease: {
            const auto* k = static_cast<QKeyEvent*>(e);
            // A held key sends repeated releases; only the real one counts, while repeated presses
            // are all routed.
            if (!k->isAutoRepeat()) trasy_.KeyUp(regula_, KodKlawisza(*k), ModyfikatoryKlawisza(*k));
            return false;
        }
        case QEvent::FocusIn: trasy_.GotFocus(w, regula_); return false;
        default: return false;
        }
    }

private:
    // Alt must be the only modifier, so Ctrl+Alt+X does not match. Alt+X counts on every route,
    // Alt+Z only on Klawisz and Tabela; elsewhere Alt+Z is left to the menu bar.
    bool Skrot(const QKeyEvent* k) const
    {
        if (k->modifiers() != Qt::AltModifier) return false;
        const bool funkcyjny = regula_.trasa == Trasa::Klawisz || regula_.trasa == Trasa::Tabela;
        return k->key() == Qt::Key_X || (k->key() == Qt::Key_Z && funkcyjny);
    }

    TrasyKlawiszy& trasy_;
    RegulaKontrolki regula_;
};

}  // namespace

// Without a bracket find gives npos and substr returns the whole name. The result points into the
// caller's characters and must not outlive them.
std::string_view NazwaBazowa(std::string_view nazwa)
{
    return nazwa.substr(0, nazwa.find('('));
}

std::optional<RegulaKontrolki> RegulaDlaKontrolki(std::string_view nazwa)
{
    const std::string_view baza = NazwaBazowa(nazwa);
    for (const Wpis& w : kTabela)
        if (w.nazwa == baza) return w.regula;
    return std::nullopt;
}

// The search covers nested children too, but only those existing now; a control created or renamed
// later is not picked up.
TrasyKlawiszy::TrasyKlawiszy(const OknoKlawiszy& okno) : okno_(okno)
{
    for (QWidget* w : okno_.okno.findChildren<QWidget*>()) {
        const QByteArray nazwa = w->objectName().toLatin1();
        if (const auto r = RegulaDlaKontrolki(std::string_view(nazwa.constData(),
                                                               static_cast<std::size_t>(nazwa.size()))))
            new FiltrKlawiszy(&kontekst_, *this, w, *r);
    }
}

void TrasyKlawiszy::KeyDown(QWidget* kontrolka, const RegulaKontrolki& r, int KeyCode, int Shift)
{
    switch (r.trasa) {
    case Trasa::Klawisz:
        // The coefficient text is stored before the key is forwarded, so a worker run by this key
        // finds it up to date. The other steps come after and take effect from the next key on.
        KrokPrzed(kontrolka, r);
        PrzekazKlawisz(okno_.uslugi, Zaznaczony(okno_.menus.animacja), KeyCode, Shift);
        KrokPo(kontrolka, r, Shift);
        break;
    case Trasa::Strzalki: PrzekazStrzalki(okno_.uslugi, KeyCode, Shift); break;
    case Trasa::StrzalkiPuszczone: break;
    case Trasa::Tabela: KlawiszTabeli(kontrolka, KeyCode, Shift); break;
    }
}

// The tables forward their keys on key-down only: forwarded again on key-up,
// a function key would draw twice and F11 would switch the grid back.
void TrasyKlawiszy::KeyUp(const RegulaKontrolki& r, int KeyCode, int Shift)
{
    if (r.trasa == Trasa::StrzalkiPuszczone) PrzekazStrzalki(okno_.uslugi, KeyCode, Shift);
}

void TrasyKlawiszy::GotFocus(QWidget* kontrolka, const RegulaKontrolki& r)
{
    if (r.krok == KrokWlasny::Tekst) KodFokusuWzoru = 1;
    // Other controls leave the flag alone, so it still tells which table was used last after the
    // focus has moved on.
    if (r.trasa == Trasa::Tabela) okno_.stan.AktywnaTabela1 = kontrolka->objectName() == QLatin1String("Grid1");
}

// Keeps the text of a coefficient box under the current kind of graph. Typing 1, 2, Enter stores
// an empty text, then "1", then "12", because each key is seen before the box takes it in.
void TrasyKlawiszy::KrokPrzed(QWidget* kontrolka, const RegulaKontrolki& r)
{
    if (r.krok != KrokWlasny::Wspolczynnik) return;
    const int rodzaj = okno_.stan.RodzajWykresu;
    const int i = IndeksKontrolki(kontrolka);
    auto* pole = qobject_cast<QLineEdit*>(kontrolka);
    // The limits guard the table of 17 kinds by 5 coefficients; a name without an index gives -1
    // and is skipped.
    if (pole && rodzaj >= 0 && rodzaj < 17 && i >= 0 && i < 5) TekstyWspolczynnikow[rodzaj][i] = Napis(pole);
}

void TrasyKlawiszy::KrokPo(QWidget* kontrolka, const RegulaKontrolki& r, int Shift)
{
    switch (r.krok) {
    case KrokWlasny::PolePunktu:
        // True only if the key came with no modifier; each key in a point box sets it again.
        SkalaK = Shift == 0;
        okno_.obiekty.ParamPrzekA = -1;
        break;
    case KrokWlasny::ParametrPrzek: ParametryWpisane = true; break;
    case KrokWlasny::Definicja: {
        QFont f = kontrolka->font();
        f.setItalic(false);
        kontrolka->setFont(f);
        break;
    }
    case KrokWlasny::Styl: Fokus(okno_.pic1); break;
    default: break;
    }
}

// Delete empties the current cell and Backspace takes its last character;
// arrows stay with the table unless Ctrl is held.
void TrasyKlawiszy::KlawiszTabeli(QWidget* kontrolka, int KeyCode, int Shift)
{
    // With no current cell the row or column is -1, and only the editing is skipped; the key can
    // still be forwarded below.
    if (auto* t = qobject_cast<Siatka*>(kontrolka); t && t->currentRow() >= 0 && t->currentColumn() >= 0) {
        const int w = t->currentRow(), k = t->currentColumn();
        std::string tekst = t->TextMatrix(w, k);
        if (KeyCode == kod::Delete) t->UstawTextMatrix(w, k, "");
        // The check for an empty text is needed because pop_back on an empty string is undefined.
        if (KeyCode == kod::Backspace && !tekst.empty()) {
            tekst.pop_back();
            t->UstawTextMatrix(w, k, tekst);
        }
    }
    const bool strzalka = KeyCode >= kod::Lewo && KeyCode <= kod::Dol;
    const Odbiorca kto = RegulaKlawisza(KeyCode, Shift, false);
    // Ctrl must be the only modifier, so Ctrl+Left is forwarded while Left or Ctrl+Shift+Left is
    // not forwarded as an arrow. Esc goes out with any modifier.
    if ((strzalka && Shift == kCtrl) || KeyCode == kod::Esc)
        Przekaz(Odbiorca::Strzalki, okno_.uslugi, KeyCode, Shift);
    else if (kto == Odbiorca::Funkcyjny || kto == Odbiorca::Litery)
        Przekaz(kto, okno_.uslugi, KeyCode, Shift);
}

}  // namespace narvoA
