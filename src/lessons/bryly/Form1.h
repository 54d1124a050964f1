#pragma once
// The solids lesson: a prism or a pyramid (a cylinder or a cone for a round
// base) turned, tilted, raised and shifted by the keys, its hidden edges
// dotted; segments drawn on it stay fastened to its edges; a section
// outline is completed and hatched; texts and letter tags label the two
// drawing boxes; a ten-line calculator computes the solid's measures in
// named lines (its grammar is the engine's, Form1_kalkulator.cpp); the
// menu keeps the panel's text and the drawings in files (Form1_pliki.cpp).
#include <array>
#include <string>
#include <vector>

#include "engine/kalkulator.h"
#include "lessons/bryly/bryla.h"
#include "lessons/bryly/plik_rysunku.h"
#include "lessons/bryly/przekroj.h"
#include "lessons/kit/okno_lekcji.h"
#include "platform/dialogi.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace narvoA {

class KlawiszObrazkowy;
class Plotno;

// The texts typed on the drawing boxes: where each character of a text was
// printed, so that Backspace can erase it. The window keeps its own, so
// that the main window's canvas texts stay as they are.
struct NapisyNaRysunku {
    static constexpr int kNapisow = 61, kZnakow = 61, kZnakowBiezacych = 101;
    int NrNapisu = 0;
    int NrZnaku = 0;
    std::string NapisBiezacy;
    float NapisX[kNapisow][kZnakow] = {};
    float NapisY[kNapisow][kZnakow] = {};
    float ZnakLiterowy[kZnakowBiezacych] = {};
    bool PoCofnieciu = false;

    // The place of character k of the current text, when it has one.
    bool MaMiejsce(int k) const { return NrNapisu < kNapisow && k >= 0 && k < kZnakow; }
};

class Form1 : public OknoLekcji {
    Q_OBJECT

public:
    Form1();
    ~Form1() override;

    // --- the controls, named as the handlers name them ---------------------
    QMenuBar* menu = nullptr;
    QMenu *zbiory = nullptr, *edycja = nullptr;
    std::array<QAction*, 5> odczytzapis{};  // 2 is the separator
    QAction *schowajtekst = nullptr, *wstawtekst = nullptr, *usuntext = nullptr, *odswiezanie = nullptr;
    QAction *Text = nullptr, *Wyjscie = nullptr, *katyw = nullptr;
    QWidget* obszar = nullptr;  // the window below its menu
    std::array<Plotno*, 2> Picture1{};
    QFrame *Panel3D3 = nullptr, *info_panel2 = nullptr, *Panel3D1 = nullptr, *Frame1 = nullptr, *info1 = nullptr;
    QPlainTextEdit* dane = nullptr;
    QLabel* info0 = nullptr;
    std::array<QFrame*, bryly::kLiczbaLiterek> frame_literki{};
    std::array<QLineEdit*, bryly::kLiczbaLiterek> literki{};
    QPushButton *rysuj = nullptr, *Oblicz = nullptr, *row_pow = nullptr, *Command1 = nullptr;
    std::array<QPushButton*, 2> cmdczysc{};
    KlawiszObrazkowy *pusz1 = nullptr, *pusz2 = nullptr, *litery = nullptr;
    std::array<KlawiszObrazkowy*, 2> wypel{};
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    std::array<QRadioButton*, 2> linia{};
    QCheckBox *klawisz_kol = nullptr, *styl = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLineEdit*, kLiczbaLiniiKalkulatora> info_tekst2{};

    // --- the state of the solid ------------------------------------------
    bryly::StanBryly bryla;
    int LiczbaWierzcholkow = 0;
    long KolorPisaka = 0;
    int GruboscPisaka = 1;
    long KolorTlaRysunku = 0xFFFFFF;
    int AktywnePole = 0;
    std::vector<bryly::Odcinek> Krawedzie;
    std::vector<bryly::OdcinekNaBryle> OdcinkiNaBryle;
    bool RysunekWczytany = false;
    float OdstepKresek = 10;

    // --- the mouse, the outline and the texts -------------------------------
    bryly::Obrys obrys;
    bryly::Punkt KoniecGumki;
    bool PominPuszczenie = false;
    bool NapisZaczety = false;
    // A left press has given the texts a point to begin at.
    bool PunktPisania = false;
    NapisyNaRysunku napisy;
    std::array<QPointF, 31> ChwytLiterki{};

    bool Graniastoslup() const;
    int LiczbaKrawedzi() const { return static_cast<int>(Krawedzie.size()); }

    // --- handlers ---------------------------------------------------------
    void RysujBryle();
    void Command1_Click();
    void rysuj_Click();
    void pusz_MouseDown(bool graniastoslup, int Button);
    void cmdczysc_Click(int Index);
    void Picture1_KeyDown(int Index, int KeyCode, int Shift);
    void Picture1_KeyPress(int Index, int KeyAscii);
    void Picture1_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void Picture1_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void Picture1_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void Picture1_Click(int Index);
    void Text2_KeyDown(int KeyCode, int Shift);
    void Text2_GotFocus();
    void Text2_LostFocus();
    void row_pow_Click();
    void przelicz();
    void wypel_MouseDown(int Index, bool wcisniety, int Button);
    void ZmianaLiter();
    void KlawiszeF(int Nr, int Shift);
    void frame_literki_MouseDown(int Index, double X, double Y);
    void frame_literki_MouseMove(int Index, int Button, double X, double Y);
    void literki_LostFocus(int Index);
    void text_Click();
    void schowajtekst_Click();
    void wstawtekst_Click();
    void usuntext_Click();
    void odswiezanie_Click();
    void klawisz_kol_Click();
    void linia_Click(int Index);
    // The calculator: the lines as it keeps them, with full-precision results.
    LinieKalkulatoraTablica LinieKalkulatora;
    void Oblicz_Click();
    void katyw_Click();
    void info_tekst2_KeyPress(int Index, int& KeyAscii);
    void info_tekst2_LostFocus();
    bool info_tekst2_KeyDown(int KeyCode);
    // Degree mode: the angle item shows a degree caption.
    bool KatyWStopniach() const;
    // The files of the window: the path of the last dialog, and the dialogs
    // (tests put their own in).
    std::string SciezkaPliku;
    DialogPliku Dialog;
    void odczytzapis_Click(int Index);
    void ZapiszOdczytaj(int Tryb);

    // The colour of marked segments and sections: the drawing colour that
    // the pen is not.
    long KolorDrugiegoPisaka() const;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& Cancel) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void UtworzKontrolki();
    void UtworzMenu();
    void UtworzPasek();
    void UtworzLiterki();
    void UtworzKalkulator();
    bryly::DaneRysunku DaneDoZapisu() const;
    bool ZapiszRysunek();
    void OdczytajRysunek();
    void UlozKalkulator(double P);
    void CzcionkaKalkulatora();
    void PolaczZdarzenia();
    void teksty();
    void LiterkiNaPasek(int Index);
    void ZakonczObrys();
    void PokazLiczbeBokow();
    void KlawiszF(int KeyCode, int Shift);
    void PrzypnijOdcinek(const bryly::Odcinek& o, float delta, float tol);

    bool przeskalowane_ = false;
    // What the window changes of the main window's look, given back at
    // its unload.
    unsigned kolorRysowania_ = 0, kolorDrugi_ = 0, kolorWykresu1_ = 0, kolorWykresu2_ = 0;
    std::string czcionkaLiter_;
};

}  // namespace narvoA
