#pragma once
// The "&Pliki" menu of the main window and its file worker: the text of the
// text window, a picture of the canvas, and the statistics table with its
// chart options (the two demonstration tables also start their shows).
#include <QObject>
#include <functional>
#include <string>

#include "platform/dialogi.h"
#include "platform/pliki.h"

class QWidget;

namespace narvoA {

struct KolumnaPrawa;
struct MenuGlowne;
struct OknoTekstu;
struct PanelBoczny;
struct PasekWzorow;
struct StanOknaGlownego;
struct TabeleStatystyki;
class Plaszczyzna;
class Plotno;
class UslugiOkna;
class Obiekty;
class Wykresy;

struct OknoPlikow {
    QWidget& okno;
    StanOknaGlownego& stan;
    MenuGlowne& menus;
    OknoTekstu& oknoTekstu;
    TabeleStatystyki& tabele;
    PanelBoczny& boczny;
    KolumnaPrawa& kolumnaPrawa;
    PasekWzorow& pasek;
    Plotno* pic1;
    Plaszczyzna& plaszczyzna;
    Wykresy& wykresy;
    Obiekty& obiekty;
    UslugiOkna& uslugi;
    const std::string& PoziomSzkoly;
    // Statistics mode entered with a line chart (1) or a histogram (2).
    std::function<void(int)> wykres_statyk_Click;
};

// The path a dialog chooses in the folder `folder` under Sciezka (made when
// missing), with `rozszerzenie` appended unless it ends so already; empty
// when cancelled.
std::string WybierzPlik(const DialogPliku& dialog, bool zapis, const char* filtr, const char* folder,
                        const std::string& plik, const char* rozszerzenie);
// The message of a failed save ("Błąd zapisu.", and why when the file is
// read-only); nothing after a save that succeeded.
void KomunikatZapisu(WynikZapisu wynik);

// PlikWToku for the time of a menu command, back to false on every way out.
class PlikWTrakcie {
public:
    PlikWTrakcie();
    ~PlikWTrakcie();
    PlikWTrakcie(const PlikWTrakcie&) = delete;
    PlikWTrakcie& operator=(const PlikWTrakcie&) = delete;
};

class PlikiOkna {
public:
    explicit PlikiOkna(OknoPlikow okno);
    PlikiOkna(const PlikiOkna&) = delete;
    PlikiOkna& operator=(const PlikiOkna&) = delete;

    void UstawDialog(DialogPliku dialog) { dialog_ = std::move(dialog); }

    // The menu items: text save (0) and open (1), the picture save, the
    // statistics save (0) and open (1).
    void zapodtext_Click(int Index);
    void zapisodczytobraz_Click();
    void zapisodczyttabeli_Click(int Index);
    // Operation tryb on SciezkaPliku: 0 save the text, 1 open a text or
    // document, 2 save the picture, 4 save the table, 5 open a table.
    void OperacjaPliku(int tryb);

    std::string SciezkaPliku;

private:
    void ZapiszTekst();
    void OtworzTekst();
    void ZapiszObraz();
    void ZapiszTabele();
    void OtworzTabele();
    void Demo1();
    void Demo2();
    void NacisnijOtoczenie();
    std::string Wybierz(bool zapis, const char* filtr, const char* folder, const std::string& plik,
                        const char* rozszerzenie);

    OknoPlikow okno_;
    DialogPliku dialog_;
    // The last document went to the desktop's viewer, which now shows it.
    bool dokumentPokazany_ = false;
    QObject kontekst_;
};

}  // namespace narvoA
