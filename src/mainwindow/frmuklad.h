#pragma once
// The main window: the coordinate plane with every panel of the workbench.
// Controls carry the names the handlers use (array elements "name(i)"); the
// subsystems that live in the window are objects of their own that it owns.
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/stan_okna.h"
#include "panels/panele.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace narvoA {

class Analiza;
class Geometria;
class KlawiszObrazkowy;
class Obrazek;
class OknoWzoruGlowne;
class PolaczeniaOkna;
class Plaszczyzna;
class Wykresy;
class Plotno;
class KalkulatorPanel;
class Pokazy;
class Odwzorowania;
class Przycisk;
class Siatka;
class TrasyKlawiszy;
class PasekBoczny;
class PlikiOkna;
class PlikWektorowyOkna;
class Statystyka;
class LekcjeTekstowe;

class frmuklad : public QWidget {
    Q_OBJECT

public:
    explicit frmuklad(QWidget* parent = nullptr);
    ~frmuklad() override;

    // Runs Form_Load the first time it is called; later calls do nothing.
    void Zaladuj();
    bool Zaladowany() const { return zaladowany_; }

    // Sets every caption in the language Jezyk; the start window calls it
    // once before it shows this window.
    void tlumacz();
    // Applies the ticked school level to menus, keys and the view.
    void zmiany_liceum_podsta();
    void liceum_podsta_Click(int Index);
    // Unloads the window and ends the program.
    void wyjscie_Click();
    // Switches between the Latin and the Gothic letter set: the definition
    // boxes shown and the canvas font.
    void ZmianaLiter();

    // Window-level state shared with the subsystems.
    StanOknaGlownego stan;
    // The school-level prefix of the lesson text files: "liceum", "gimnaz",
    // "podsta", or empty when the settings file holds no known level.
    std::string PoziomSzkoly;

    // The subsystems living in the window.
    Analiza& analiza() { return *analiza_; }
    Geometria& geometria() { return *geometria_; }
    Pokazy& pokazy() { return *pokazy_; }
    Odwzorowania& odwzorowania_panel() { return *odwzorowania_; }
    Plaszczyzna& plaszczyzna() { return *plaszczyzna_; }
    KalkulatorPanel& kalkulator() { return *kalkulator_; }
    PasekBoczny& pasekBoczny() { return *pasekBoczny_; }
    Wykresy& wykresy() { return *wykresy_; }
    PlikiOkna& pliki() { return *pliki_; }
    PlikWektorowyOkna& plikWektorowy() { return *plikWektorowy_; }
    Statystyka& statystyka() { return *statystyka_; }
    LekcjeTekstowe& lekcje() { return *lekcje_; }

    // --- the panels: the controls grouped as the window lays them out ---------
    MenuGlowne menus;
    PanelKalkulatora kalk;
    PanelDefinicji panelDefinicji;
    OknoTekstu oknoTekstu;
    Przybornik narzedzia;
    PanelOdwzorowan odwzorowania;
    TabeleStatystyki tabeleStatystyki;
    PasekWzorow pasek;
    KolumnaPrawa kolumnaPrawa;
    PanelBoczny boczny;
    // The canvas and the two labels over it.
    Plotno* pic1 = nullptr;
    QLabel *mis = nullptr, *info1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void Form_Activate();
    void Form_Paint();
    void Form_Unload(bool& Cancel);
    void Form_Resize();

    // Creation of the controls, one part of the window each.
    void UtworzMenu();
    void UtworzPasekWzorow();
    void UtworzPrawaKolumne();
    void UtworzPanelBoczny();
    void UtworzNakladki();
    void UtworzPanelOdwzorowan();
    void UtworzPrzybornik();

    // The steps of Form_Resize.
    void BlokPelny();
    void UkladKolumnyIPlotna(double W, double H);
    void UkladTabel();
    void UkladPrzedzialow();
    void UkladKlawiszyBocznych(double start, double krok, int od, int kolumny);
    void UkladKlawiszyCiasny(double wysokosc, int wiersze, int kolumny);
    double DolPaneliNadPaskiem() const;
    double DolKlawiszyBocznych() const;
    void UkladOdwzorowanMaly(double S);
    void UkladPaneli();
    void UkladWspolczynnikow(double g);
    void UkladZawsze();
    void UkladCzcionek();
    void UkladKoncowy();
    void UkladPrzelacznikowOtoczenia();
    void UlozOknoTekstu();
    void RysujKropkiOdwzorowania(double x1, double x2);
    void UstawKoloryPol();
    void NapisyStale();
    // A control and its caption in both languages.
    struct TekstKontrolki {
        QObject* kontrolka;
        const char* polski;
        const char* angielski;
    };
    std::vector<TekstKontrolki> NapisyMenu() const;
    std::vector<TekstKontrolki> NapisyKontrolek() const;
    // The design captions: the Polish column of both tables.
    void NapisyProjektu();
    // The desktop locale's decimal separator, "," or ".".
    static std::string SeparatorPulpitu();
    // The level's prefix of the lesson texts; empty for an unknown level.
    static const char* PrefiksPoziomu(int poziom);
    // The level's menus, buttons and keys.
    void ZastosujPoziom(int poziom);

    // Size of the inner area (below the menu) in twips.
    double SzerokoscWnetrza() const;
    double WysokoscWnetrza() const;

    // Services of subsystems that come later; see the notes where defined.
    void statyk_koniec_Click();
    void rezerwaclick(bool otworz);
    void uklady_wspolrzedne_Click();
    void UstawUklad();
    void cmdstart_Click();
    void funDow();
    void funDowN();
    void animacja_Click();

    // The openers of the exercises menu (frmuklad_lekcje.cpp).
    void PolaczOtwieraczeLekcji();
    void TabMnoz_Click();
    void losowanie_Click();
    void przyblizenia_Click();
    void liczby_pierwsze_Click();
    void gauss_Click();
    void rekurencja_Click();
    void ulameczki_Click();
    void uklady_liczenia_Click();
    void wlasnosci_dzialan_Click();
    void liczbapi_Click();
    void Rozklady_Click();
    void calkowite_Click();
    void labirynt_Click();
    void dzial_na_zbiorach_Click();
    void bryly_Click();
    void pierwiastki_Click();
    void rozw_rownan_Click();
    void pomocnik_Click();

    QWidget* obszar_ = nullptr;  // everything below the menu
    bool zaladowany_ = false;
    bool rozladowany_ = false;
    // In the order the subsystems need each other: each one goes before
    // those it calls.
    std::unique_ptr<PolaczeniaOkna> polaczenia_;
    std::unique_ptr<Geometria> geometria_;
    std::unique_ptr<Plaszczyzna> plaszczyzna_;
    std::unique_ptr<KalkulatorPanel> kalkulator_;
    std::unique_ptr<Analiza> analiza_;
    std::unique_ptr<Wykresy> wykresy_;
    std::unique_ptr<OknoWzoruGlowne> oknoWzoru_;
    std::unique_ptr<TrasyKlawiszy> trasy_;
    std::unique_ptr<PasekBoczny> pasekBoczny_;
    std::unique_ptr<Statystyka> statystyka_;
    std::unique_ptr<PlikiOkna> pliki_;
    std::unique_ptr<PlikWektorowyOkna> plikWektorowy_;
    std::unique_ptr<LekcjeTekstowe> lekcje_;
    std::unique_ptr<Odwzorowania> odwzorowania_;
    std::unique_ptr<Pokazy> pokazy_;
    // The window's own watch on its controls, which goes with the window
    // before the controls do (their hiding as they go is no layout's matter).
    std::unique_ptr<QObject> filtry_ = std::make_unique<QObject>();
};

// The program's one main window. The first use creates and loads it, as the
// start window's first resize does when it sizes it.
frmuklad& GlowneOkno();
bool GlowneOknoIstnieje();
// Destroys the main window; the next GlowneOkno() loads a new one.
void UsunGlowneOkno();

}  // namespace narvoA
