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
class Plaszczyzna;
class Wykresy;
class Plotno;
class KalkulatorPanel;
class Pokazy;
class Przycisk;
class Siatka;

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

    // Window-level state shared with the subsystems.
    StanOknaGlownego stan;
    // The school-level prefix of the lesson text files: "liceum", "gimnaz",
    // "podsta", or empty when the settings file holds no known level.
    std::string PoziomSzkoly;

    // The subsystems living in the window.
    Analiza& analiza() { return *analiza_; }
    Geometria& geometria() { return *geometria_; }
    Pokazy& pokazy() { return *pokazy_; }
    Plaszczyzna& plaszczyzna() { return *plaszczyzna_; }
    KalkulatorPanel& kalkulator() { return *kalkulator_; }
    Wykresy& wykresy() { return *wykresy_; }

    // --- menus ---------------------------------------------------------
    QMenuBar* menu = nullptr;
    QMenu* cwiczenia = nullptr;
    QAction *ulameczki = nullptr, *calkowite = nullptr, *wlasnosci_dzialan = nullptr,
            *uklady_liczenia = nullptr, *Rozklady = nullptr, *liczby_pierwsze = nullptr,
            *przyblizenia = nullptr, *TabMnoz = nullptr, *tw_pitagorasa = nullptr,
            *dlugosc_okregu = nullptr, *bryly = nullptr, *pierwiastki = nullptr,
            *rozw_rownan = nullptr, *funkcje_wprowadzenie = nullptr;
    QMenu* ciekawe = nullptr;
    QAction *rekurencja = nullptr, *zapispol = nullptr, *liczbapi = nullptr, *meta = nullptr,
            *gauss = nullptr, *losowanie = nullptr, *zima = nullptr, *dzial_na_zbiorach = nullptr,
            *labirynt = nullptr;
    QMenu* zbiory = nullptr;
    std::array<QAction*, 2> zapodtext{}, ZapisOdczytWektor{}, zapisodczyttabeli{};
    std::array<QAction*, 1> zapisodczytobraz{};
    QMenu* parametry = nullptr;
    QAction *uklady_wspolrzedne = nullptr, *przesun_wsp = nullptr, *ZapWyk = nullptr,
            *funkcje_rysowania = nullptr, *an = nullptr, *animacja = nullptr, *kat_pi6 = nullptr,
            *kat_pi12 = nullptr;
    std::array<QAction*, 3> wykres_statyk{};  // 1..2
    std::array<QAction*, 3> liceum_podsta{};
    QAction *mnu_parametry_wzor = nullptr, *teksty = nullptr, *pomocnik = nullptr, *wyjscie = nullptr;
    QMenu *wybor = nullptr, *wybor2 = nullptr;
    std::array<QAction*, 41> funkcje_wybor{};   // 17..40; the items the window captions exist
    std::array<QAction*, 17> funkcje_wybor2{};  // 1..16; likewise

    // --- the canvas and what lies over it --------------------------------
    Plotno* pic1 = nullptr;
    QLabel *mis = nullptr, *info1 = nullptr;
    QGroupBox* Frame2 = nullptr;  // calculator
    QFrame* info_panel2 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLineEdit*, 10> info_tekst2{};
    Przycisk *cmd_oblicz = nullptr, *info_usun = nullptr, *katyw = nullptr;
    QGroupBox* Frame6 = nullptr;  // definitions
    QFrame* info_panel = nullptr;
    std::array<QLineEdit*, 6> info_tekst{};
    QLineEdit* InfoLinia = nullptr;
    QGroupBox* FrameTekst1 = nullptr;  // text window
    QPlainTextEdit* Text1 = nullptr;
    QScrollBar *scrol = nullptr, *scrol2 = nullptr;
    QFrame* przybornik = nullptr;  // drawing toolbox
    Przycisk* InfoEdycja = nullptr;
    QLineEdit *DlugoscOdcinka = nullptr, *OdcinkiPunkty = nullptr;
    QLabel* Label2 = nullptr;
    QRadioButton *check_odcinek = nullptr, *check_wektor = nullptr;
    Przycisk* suma_wek = nullptr;
    std::array<Przycisk*, 2> wektory_row{}, wektory_pros{};

    // --- the function-mapping panel ------------------------------------
    QGroupBox* Framep = nullptr;
    QFrame* panel_funkcje = nullptr;
    Plotno* Pictur = nullptr;
    std::array<QLineEdit*, 9> ext1{}, ext2{}, ext2_bis{};  // 1..8
    std::array<QLabel*, 2> ext3{};
    QLineEdit *txt_polecenie = nullptr, *text_fun = nullptr, *text_fun_bis = nullptr,
              *funkcje_tekst = nullptr;
    QLabel* Label_fun = nullptr;
    QPushButton *zbior_wartosci = nullptr, *fun_odwrot = nullptr, *us = nullptr,
                *sprawdzenie = nullptr, *przerwa0 = nullptr, *koniecF = nullptr;
    std::array<QPushButton*, 2> losow_wybor{};
    QGroupBox* fr_punktacja = nullptr;
    std::array<QLineEdit*, 2> ocena{};
    QCheckBox *ukrycie = nullptr, *cwicenia = nullptr, *komputer = nullptr;
    QGroupBox* Fram = nullptr;
    std::array<QRadioButton*, 3> cwic{}, trud{};
    QGroupBox* Frame4 = nullptr;
    std::array<QRadioButton*, 3> dziedzina_wybor{};

    // --- the statistics tables over the formula bar -----------------------
    Siatka *Grid1 = nullptr, *grid2 = nullptr;

    // --- the formula bar -------------------------------------------------
    QFrame* Frame1 = nullptr;
    std::array<KlawiszObrazkowy*, 11> klawisz{};  // 1..10
    std::array<KlawiszObrazkowy*, 4> row_klawisz{};
    KlawiszObrazkowy *fun_dowolna = nullptr, *row_param = nullptr, *row_biegun = nullptr,
                     *otoczenie = nullptr;
    Przycisk* wymie = nullptr;
    QFrame* Panel3D2 = nullptr;
    QLineEdit *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *text2_bis = nullptr, *Text3_bis = nullptr;
    std::array<QLineEdit*, 5> dan{};  // 1..4
    std::array<QLineEdit*, 5> danie{};
    std::array<QLineEdit*, 3> danie_rp{}, t0_row{}, t_row{};
    std::array<QLineEdit*, 2> td_rowd{};
    QLabel* td_rowdd = nullptr;
    QWidget* pan_ot = nullptr;
    std::array<QLineEdit*, 4> t_ot{};
    QFrame* Panel3D1 = nullptr;
    std::array<Obrazek*, 17> dania{};  // 1..16
    QPushButton* InfoLiniowa = nullptr;
    Przycisk* przedzialek = nullptr;
    // The domain boxes: start, the "<x<" between, end.
    std::array<QLineEdit*, 3> text_dz{};
    QLabel* PanelTekst = nullptr;
    Przycisk* row_pow = nullptr;
    std::array<KlawiszObrazkowy*, 2> wypel{};

    // --- the right-hand column -------------------------------------------
    QFrame* Panel3D4 = nullptr;  // tool bar
    Przycisk *cmdrysujf = nullptr, *cmdstart = nullptr, *cmdZoom_in = nullptr, *cmdzoom_out = nullptr;
    KlawiszObrazkowy *pan = nullptr, *litery = nullptr, *rezerwa = nullptr, *push_przek = nullptr;
    std::array<KlawiszObrazkowy*, 7> rib_pole{};
    Przycisk *cmdwart = nullptr, *cmdmonoton = nullptr, *stycz_ny = nullptr, *poch_info = nullptr;
    QFrame* pnlFunkcjeSpecjalne = nullptr;
    std::array<QCheckBox*, 5> Check{};
    Przycisk* pole_f = nullptr;
    QFrame* pnlopcje = nullptr;
    std::array<QCheckBox*, 4> param{};
    QRadioButton *check_cienka = nullptr, *check_gruba = nullptr;
    QCheckBox* styl = nullptr;
    Przycisk* klawisz_kolor = nullptr;
    QFrame* obok2 = nullptr;  // side bar
    std::array<Przycisk*, 6> a_wyw{};
    Przycisk *a_wyw3N = nullptr, *a_wyw5N = nullptr;
    QFrame* statyk_panel = nullptr;
    std::array<QRadioButton*, 1> statyk_op{};
    std::array<QLineEdit*, 4> statyk_text{};
    QPushButton* statyk_srednia = nullptr;
    KlawiszObrazkowy* Alto = nullptr;
    QFrame* calka_pan = nullptr;
    std::array<QLineEdit*, 3> calka{};
    QFrame* Panel_przek = nullptr;
    QCheckBox *rys_przek = nullptr, *stop_rad = nullptr;
    QFrame* panel_otocz = nullptr;
    QLineEdit *epsilon = nullptr, *promien = nullptr, *eps_name = nullptr, *otocz_prom = nullptr;
    QCheckBox *granica_minus = nullptr, *granica_plus = nullptr, *otocz_pokaz = nullptr,
              *eps_pokaz = nullptr;
    QRadioButton *granica_p = nullptr, *granica_l = nullptr;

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

    // The steps of Form_Resize.
    void BlokPelny();
    void UkladKolumnyIPlotna(double W, double H);
    void UkladTabel();
    void UkladPrzedzialow();
    void UkladKlawiszyBocznych(double start, double krok, int od, int kolumny);
    void UkladOdwzorowanMaly(double S);
    void UkladPaneli();
    void UkladWspolczynnikow(double g);
    void UkladZawsze();
    void UkladCzcionek();
    void UkladKoncowy();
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
    void ZmianaLiter();
    void animacja_Click();

    QWidget* obszar_ = nullptr;  // everything below the menu
    bool zaladowany_ = false;
    bool rozladowany_ = false;
    std::unique_ptr<Analiza> analiza_;
    std::unique_ptr<Geometria> geometria_;
    std::unique_ptr<Pokazy> pokazy_;
    std::unique_ptr<Plaszczyzna> plaszczyzna_;
    std::unique_ptr<KalkulatorPanel> kalkulator_;
    std::unique_ptr<Wykresy> wykresy_;
    std::unique_ptr<OknoWzoruGlowne> oknoWzoru_;
};

// The program's one main window. The first use creates and loads it, as the
// start window's first resize does when it sizes it.
frmuklad& GlowneOkno();
bool GlowneOknoIstnieje();
// Destroys the main window; the next GlowneOkno() loads a new one.
void UsunGlowneOkno();

}  // namespace narvoA
