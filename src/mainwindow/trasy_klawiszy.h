#pragma once
// Which key rule each control of the main window runs, and the unit that
// carries the rules out: it watches the key events of every control of the
// table (not the canvas, whose keys are the plane's own) and forwards the
// keys to the workers through the window's services.
#include <QObject>
#include <optional>
#include <string_view>

namespace narvoA {

struct MenuGlowne;
struct StanOknaGlownego;
class Obiekty;
class Plotno;
class UslugiOkna;

enum class Trasa {
    Klawisz,            // PrzekazKlawisz on key-down
    Strzalki,           // PrzekazStrzalki on key-down
    StrzalkiPuszczone,  // PrzekazStrzalki on key-up
    Tabela,             // a statistics table: its cell keys, then arrows with Ctrl, Esc, F-keys, Alt+X
};

// A step of the control's own, before or after the rule.
enum class KrokWlasny {
    Brak,
    PolePunktu,     // a point box: remember the entry texts
    ParametrPrzek,  // a transformation parameter box
    Definicja,      // a definition box: its font is no longer italic
    Styl,           // the style box: the focus goes to the canvas
    Wspolczynnik,   // a coefficient box: its text is kept for the current kind
    Tekst,          // the text window: its focus code
};

struct RegulaKontrolki {
    Trasa trasa = Trasa::Klawisz;
    KrokWlasny krok = KrokWlasny::Brak;
};

// The control's name without the index of its array ("danie(2)" is "danie").
std::string_view NazwaBazowa(std::string_view nazwa);
// The rule of a control, by its name; none for a control that keeps its
// keys to itself.
std::optional<RegulaKontrolki> RegulaDlaKontrolki(std::string_view nazwa);

struct OknoKlawiszy {
    QWidget& okno;
    StanOknaGlownego& stan;
    MenuGlowne& menus;
    Plotno* pic1;
    UslugiOkna& uslugi;
    Obiekty& obiekty;
};

class TrasyKlawiszy {
public:
    // Watches every control of the window that the table names.
    explicit TrasyKlawiszy(const OknoKlawiszy& okno);
    TrasyKlawiszy(const TrasyKlawiszy&) = delete;
    TrasyKlawiszy& operator=(const TrasyKlawiszy&) = delete;

    // The key-down and key-up events of a control, as its handlers run them.
    void KeyDown(QWidget* kontrolka, const RegulaKontrolki& r, int KeyCode, int Shift);
    void KeyUp(const RegulaKontrolki& r, int KeyCode, int Shift);
    void GotFocus(QWidget* kontrolka, const RegulaKontrolki& r);

private:
    void KrokPrzed(QWidget* kontrolka, const RegulaKontrolki& r);
    void KrokPo(QWidget* kontrolka, const RegulaKontrolki& r, int Shift);
    void KlawiszTabeli(QWidget* kontrolka, int KeyCode, int Shift);

    OknoKlawiszy okno_;
    // Owns the event filters, so that they go with the routing.
    QObject kontekst_;
};

}  // namespace narvoA
