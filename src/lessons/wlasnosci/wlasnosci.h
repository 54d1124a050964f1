#pragma once
// The properties-of-operations lesson: eleven laws of arithmetic, each in a
// frame of its own; most ask for their missing sign first, which unlocks a
// picture that moves with a scroll bar (or, for the inverse operations, two
// running dots) and the law's exercises.
#include <QPointer>
#include <array>
#include <optional>
#include <string>

#include "lessons/kit/okno_lekcji.h"
#include "lessons/wlasnosci/reguly.h"
#include "lessons/wlasnosci/zadania.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
class QWindow;

namespace narvoA {

class Ksztalt;

class wlasnosci : public OknoLekcji {
    Q_OBJECT

public:
    wlasnosci();

    // --- the controls, named as the handlers name them ---------------------
    QMenuBar* menu = nullptr;
    QWidget* tlo = nullptr;  // the design area below the menu bar
    QAction* wyjscie = nullptr;
    QGroupBox *fr_wybor = nullptr, *fr_zastosowanie = nullptr, *Frame2 = nullptr, *fr_punktacja = nullptr;
    std::array<QRadioButton*, 11> wybor{};
    std::array<QRadioButton*, 2> zastosowanie{};
    std::array<QRadioButton*, 3> trud{};
    QCheckBox *CWICZENIA = nullptr, *komputer = nullptr;
    std::array<QLineEdit*, 2> ocena{};
    QPushButton *klawisz = nullptr, *Sprawdzenie = nullptr;

    std::array<QGroupBox*, 11> frame1{};
    std::array<QPlainTextEdit*, 11> wlasnosci_text{};
    std::array<QLineEdit*, 58> znak{};
    std::array<Ksztalt*, 14> Shape1{};
    std::array<Ksztalt*, 4> Shape2{};
    QLabel* znak_n = nullptr;
    QScrollBar *scrol = nullptr, *scrol2 = nullptr, *scrol3 = nullptr, *scrol5 = nullptr, *scrol6 = nullptr;
    std::array<QLineEdit*, 12> Text1{};
    std::array<QLineEdit*, 6> Text2{};
    QLineEdit* Text4 = nullptr;
    QWidget* Image1 = nullptr;         // the arrows of law 5
    std::array<QWidget*, 2> Image0{};  // the arrows of law 6 and of the zero question
    QWidget* Image10 = nullptr;        // the picture of law 10
    std::array<Ksztalt*, 53> image2{}, image3{};
    QTimer *zegar = nullptr, *zegar2 = nullptr;
    std::array<QGroupBox*, 9> obliczenia{};
    std::array<QLineEdit*, 38> Text3{};  // 23 and 24 do not exist
    std::array<QLabel*, 15> znaczek{};

    // --- handlers --------------------------------------------------------
    void wybor_Click(int Index);
    void zastosowanie_Click(int Index);
    // Key handlers: KeyAscii is the key's single-byte code; 0 swallows it.
    void znak_KeyPress(int Index, int& KeyAscii);
    void znak_GotFocus(int Index);
    void znak_LostFocus(int Index);
    void znak_Click(int Index);
    void scrol_GotFocus();
    void scrol2_GotFocus();
    void scrol6_LostFocus();
    void Text1_KeyPress(int Index, int& KeyAscii);
    void Text1_LostFocus(int Index);
    void Text1_GotFocus(int Index);
    void Text1_Click(int Index);
    void Text2_Click(int Index);
    void Text2_KeyPress(int Index, int& KeyAscii);
    void scrol_Change(int v);
    void scrol3_Change(int v);
    void scrol2_Change(int v);
    void scrol5_Change(int v);
    void scrol6_Change(int v);
    void zegar_Timer();
    void zegar2_Timer();
    void Form_Activate();
    void teksty();

    // The exercise flow: the exercise switch, the worked solutions, the
    // level, Start, the answer boxes and the check.
    void CWICZENIA_Click();
    void komputer_Click();
    void trud_Click(int Index);
    void klawisz_Click();
    void Sprawdzenie_Click();
    void Text3_KeyPress(int Index, int& KeyAscii);
    // The generators of the laws; Start calls the chosen law's one.
    void cwicz0();
    void cwicz1();
    void cwicz2();
    void cwicz3();
    void cwicz4();
    void cwicz5();
    void cwicz6();
    void cwicz7();
    void cwicz8();
    // Laws 9 and 10 hand their exercises to the rational-numbers lesson.
    void cwicz9();
    void cwicz10();

    // --- window-level values -------------------------------------------
    std::optional<int> WybranaWlasnosc;
    double DlugoscPaskow = 0;
    double SzerokoscProstokata = 0;
    bool ZadanieZakonczone = true;
    int BlednaProba = 0;
    int PunktyPoziomu = 1;
    int KrokKropkiDodawania = 0, KrokKropkiMnozenia = 0;
    // The open task: its accepted answers (`OdpowiedzLiczbowa`,
    // `Odpowiedz`) and its worked solution.
    wlasnosci_zadania::Zadanie BiezaceZadanie;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& Cancel) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void UtworzKontrolki();
    void UtworzLewaKolumne(QWidget* o);
    void UtworzRamkiPraw(QWidget* o);
    void UtworzPokazy();
    void UtworzStrzalki();
    void UtworzCwiczenia();
    void PolaczZdarzenia();
    void RozmiescWiersze();
    double DolPokazu(int prawo) const;
    void UstawRozmiarIMiejsce(double wysokoscRamek);

    // The sign question and the steps of each law.
    bool Odpowiedziane(int prawo) const;
    // The scroll bar of the picture of law 0, 1, 2 or 4; none for the others.
    QScrollBar* SuwakPrawa(int prawo) const;
    void ZaznaczZnak(QLineEdit* pole);
    void KrokiPrawa(int prawo);
    void TylkoLitery();
    void UstawRamkeCwiczen(int prawo);
    void PokazPrawo0();
    void PokazPrawo1();
    void PokazPrawo2();
    void PokazPrawo4();
    void DokonczWiersz(int srodek, int przed1, int przed2, int rowne, int calosc);

    // The pictures and the dots.
    void LiteryPrawa4();
    void UlozPaski0();
    void UlozPrawo9();
    void ZastosujC();
    void UlozPrzeslanke9();
    void StartKropek(int prawo);
    void StopKropek(int prawo);
    void KrokKropek(int prawo);

    // The arrows of laws 5 and 6.
    int PrawoStrzalki(int Index) const;
    wlasnosci_reguly::Strzalki CzytajStrzalki(int prawo) const;
    void PiszStrzalki(int prawo, const wlasnosci_reguly::Strzalki& s);
    void EnterStrzalki(int Index);
    void PytanieZera(int Index);

    // The exercises.
    int WybranePrawo() const;
    int Poziom() const;
    QLineEdit* PoleOceniane(int prawo) const;
    void Cwiczenie(int prawo);
    void PokazCwiczenia(int prawo);
    void PokazPokaz(int prawo);
    wlasnosci_zadania::Pule pule_;
    wlasnosci_zadania::LosProgramu los_;

    // Another window of the program was in front last, not another program.
    QPointer<QWindow> poprzednieOkno_;
};

}  // namespace narvoA
