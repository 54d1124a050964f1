#pragma once
// The function-mapping panel over the canvas: a finite mapping shown as
// arrows from up to eight arguments to their values. The pupil chooses a
// domain, gives a rule by a formula or joins the values by hand, and asks
// whether the drawing is a function; the pairs go to the data table and onto
// the plane. The main window owns one; its logic without a widget is in
// odwzorowania_zbiory.h and odwzorowania_ocena.h.
#include <QObject>
#include <QPointF>

class QLineEdit;
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "common/kolory.h"
#include "demos/odwzorowania_ocena.h"
#include "demos/odwzorowania_zbiory.h"

namespace narvoA {

struct KolumnaPrawa;
struct MenuGlowne;
struct PanelBoczny;
struct PanelKalkulatora;
struct PanelOdwzorowan;
struct StanOknaGlownego;
struct TabeleStatystyki;
class Obiekty;
class Plaszczyzna;
class Plotno;

// What the panel works on: its controls, the canvas it plots on with the
// plane's view and clear command, the menu item and option boxes it sets,
// the calculator it moves aside, the data table it fills, and two services
// of the window above: the side bar's keys and the opening of the tables.
struct OknoOdwzorowan {
    StanOknaGlownego& stan;
    Plotno* pic1;
    PanelOdwzorowan& panel;
    MenuGlowne& menus;
    KolumnaPrawa& kolumnaPrawa;
    PanelKalkulatora& kalk;
    PanelBoczny& boczny;
    TabeleStatystyki& tabele;
    Plaszczyzna& plaszczyzna;
    Obiekty& obiekty;
    std::function<void(int)> a_wyw_Click;
    std::function<void()> rezerwaclick;
    // The calculator: one line's text (box and saved line), and its compute.
    std::function<void(int, const std::string&)> linia_kalkulatora;
    std::function<void()> cmd_oblicz_Click;
};

// One row of the panel. Wartosc belongs to the value box of the row's
// number, not to the argument.
struct ElementPanelu {
    int NrWartosci = 0;  // the value box of the argument's arrow, 0 none
    std::string Argument;
    std::string Wartosc;
    std::optional<double> WartoscArgumentu;  // none for names and letters
    bool CzyLiczba = false;
};

class Odwzorowania {
public:
    explicit Odwzorowania(const OknoOdwzorowan& okno);
    Odwzorowania(const Odwzorowania&) = delete;
    Odwzorowania& operator=(const Odwzorowania&) = delete;

    // Connects the panel's controls and the menu item; once, after they exist.
    void PolaczZdarzenia();

    // --- the panel (opening, reset, clearing, switches) -----------------------
    void funkcje_wprowadzenie_Click();
    void us_Click();
    void usun_zbior();
    void czysc();
    void ukrywanie_klawisza();
    void ukrycie_Click();
    void komputer_Click();
    void info_funkcje_Click();
    // The animal tables in the language Jezyk.
    void gromadka();

    // --- sets and values ---------------------------------------------------------
    void dziedzina_wybor_Click(int Index);
    void losow_wybor_Click(int Index);
    void zbior_wartosci_Click();

    // --- editing --------------------------------------------------------------------
    void ext1_GotFocus(int i);
    void ext1_Enter(int i);
    void ext1_LostFocus(int i);
    void ext1_DblClick(int i);
    void ext2_GotFocus(int i);
    void ext2_Enter(int i);
    void ext2_LostFocus(int i);
    void ext2_DblClick(int i);
    void text_fun_Enter();
    void text_fun_GotFocus();
    void text_fun_LostFocus();
    // The answer cells over hidden values, compared as texts.
    void ext2_bis_sprawdz();

    // --- arrows and moving the panel (positions in twips on the panel, in
    // the diagram's units on Pictur) ---------------------------------------------
    void panel_funkcje_MouseDown(double X, double Y);
    void panel_funkcje_MouseMove(double X, double Y);
    void panel_funkcje_MouseUp();
    // The panel's place on the canvas, in twips: where its holder lies.
    double LewoPanelu() const;
    double GoraPanelu() const;
    void UmiescPanel(double lewo, double gora);
    void Pictur_MouseDown(int Button, double X, double Y);
    void Pictur_MouseMove(int Button, double X, double Y);
    void Pictur_MouseUp(int Button, double X, double Y);

    // --- the inverse mapping and the exercises ------------------------------------------
    void fun_odwrot_Click();
    void cwicenia_Click();
    void cwic_Click();
    void trud_Click();
    void star_Click();
    void cwicenie1();
    void cwicenie2();
    void cwicenie3();
    void Sprawdzenie_Click();
    void text_fun_bis_Click();
    // The calculator's share of exercise 1: a pupil is solving it, and a
    // computed k=y/x answers it with the formula of the task.
    bool CwiczenieProcentowe() const;
    void OdpowiedzZKalkulatora();

    // --- the test and the plot ----------------------------------------------------
    void sprawdz_czy_funkcja();
    // The pairs into the data table and onto the plane in `kolor`; -1 is
    // the drawing colour that the colour box chooses.
    void rysowanie_funkcji(long kolor);

    // --- the panel's state -----------------------------------------------------------
    std::array<ElementPanelu, odwzorowania::kWiersze + 1> ElementyPanelu;
    odwzorowania::TabelaZwierzat zwierzeta;
    std::string WzorOdwzorowania;
    bool FunkcjaDwuArg = false, FunkcjaGromada = false, FunkcjaDlugosc = false;
    std::string ListaArgumentow = "*", ListaWartosci = "*", KolejnoscWartosci = "12345678";
    bool ZachowajZbiory = false, ResetPrzyciskiem = false, UkrywanieZablokowane = false;
    std::array<bool, odwzorowania::kWiersze + 1> ArgumentPolaczony{};
    int LiczbaPolaczen = 0, LiczbaUsunietych = 0, LiczbaNieokreslonych = 0;
    bool GrafJestFunkcja = false, FunkcjaRoznowartosciowa = false, OdwrotnaPokazana = false;
    bool ZadanieZamkniete = true, BlednaProba = false, PokazRozwiazanie = false, ZadanieProcentowe = false;
    bool PunktyNarysowane = false;
    std::string WartoscPrzedEdycja, WartoscEdytowana, NazwyDoWymiany;
    bool OdswiezanieZapisane = false;
    std::string OdwrotnaOczekiwana;
    // The task bags, one for each exercise kind and level (kind * 10 + level),
    // and the bag of constant terms of exercise 1, level 2.
    std::map<int, std::string> PulaZadan;
    std::string PulaWyrazuWolnego;
    // The colour of the plotted pairs: the second colour while the inverse is shown.
    Kolor KolorBiezacy = 0;
    // Moving the panel and the arrow gesture.
    bool PanelPrzesuwany = false;
    int ChwytPaneluX = 0;
    float ChwytPaneluY = 0;
    float BiezacyX = 0, BiezacyY = 0;
    // Editing of an argument box.
    std::string ArgumentPrzedEdycja, ArgumentEdytowany, TekstPrzedEdycja;
    bool ArgumentZatwierdzony = false, WartoscZatwierdzona = false, WzorZatwierdzony = false;

private:
    odwzorowania::Dziedzina WybranaDziedzina() const;
    bool Cwiczenie(int kind) const;  // exercise mode with cwic(kind) chosen
    bool WCwiczeniach() const;       // the exercise box is ticked
    bool Komputer() const;
    bool ZwyklyWzor() const;  // a formula that is not two-argument, len or grom
    void WybierzDziedzine(odwzorowania::Dziedzina d);
    // Drawing on Pictur.
    double XArgumentu() const;
    double XWartosci() const;
    void Kropka(double x, int wiersz, bool widoczna);
    void Strzalka(int wiersz, int nrWartosci, bool widoczna);
    void KropkiPol();
    // Opening and closing.
    void UlozKalkulator(bool obokPanelu);
    void PodTekstemPanelu();
    void ZamknijPanel();
    void OtworzPanel();
    // The values.
    void WartosciBezWzoru();
    void WartosciZeWzoru();
    void PolaczZWartoscia(int i, int p, const std::string& v, bool szukajOdKonca);
    // Editing.
    void zakoncz_ext1(int i);
    void zakoncz_ext12(int i);
    void zakoncz_ext2(int i);
    void PrzyjmijWzor();
    std::string PostacArgumentu(const std::string& tekst) const;
    void PokazNazwyDoWymiany();
    void WerdyktPunktow(bool czyscGdyNie);
    void PoZmianie();
    void PokazKomunikatOdmowy(const char* polski, const char* angielski);
    // The next visible and enabled box of a column after box i.
    void EnterWPolu(const std::array<QLineEdit*, odwzorowania::kWiersze + 1>& pola, int i,
                    void (Odwzorowania::*usun)(int), const std::function<void()>& zakoncz);
    static void ZaznaczCalosc(QLineEdit* e);
    static int NastepneDostepne(const std::array<QLineEdit*, odwzorowania::kWiersze + 1>& pola, int i);

    // Arrows.
    QPointF Przyciagnij(double X, double Y) const;
    void Gumka();
    void Polacz(QPointF koniec);
    // The inverse.
    void UkryjKalkulator();
    bool PokazPary() const;
    void PokazOdwrotna();
    void PrzywrocOdwzorowanie();
    void OdwrocWiersze();
    void RysujProstaYX();
    // Exercises.
    struct Zadanie {
        std::string wzor, warunek, odwrotna, warunekOdwrotnej;
        bool pustaLinia = false;
    };
    int Poziom() const;
    int Rodzaj() const;
    int LosujZadanie(int rodzaj, const char* uzupelnienie);
    void ZerujZadanie();
    void UsunWzory();
    void PoczatekProcentowego();
    void PoczatekOdwrotnej();
    void ZadanieOdwrotnej(const Zadanie& z);
    bool ZgodnaOdpowiedz(const std::string& wzor, int cyfry);

    OknoOdwzorowan okno_;
    QObject kontekst_;
    // An edit is being finished: the clear command and the message boxes it
    // runs take the focus from the box, and that loss of focus must not
    // finish or restore the box a second time.
    bool edycja_ = false;
    struct StrazEdycji {
        explicit StrazEdycji(bool& f) : f_(f), byla_(f) { f_ = true; }
        ~StrazEdycji() { f_ = byla_; }
        bool& f_;
        bool byla_;
    };
};

}  // namespace narvoA
