#pragma once
// The rational-numbers lesson: a number line from -20 to 20 with a marker,
// the order of the numbers down to 0, the absolute value, counters, bars and
// the opposite number; six task types shown on the line in demonstration and
// exercise modes; and the explanations of its menus.
#include <array>

#include "lessons/kit/okno_lekcji.h"
#include "lessons/ujemne/stan.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QRadioButton;
class QScrollBar;
class QTextEdit;
class QTimer;

namespace narvoA {

class Przycisk;

class ujemne : public OknoLekcji {
    Q_OBJECT

public:
    ujemne();

    // --- the controls, named as the handlers name them ---------------------
    QMenuBar* menu = nullptr;
    QAction *teksty = nullptr, *dlaczego_plus = nullptr, *warto_wiedziec = nullptr, *info = nullptr, *wyjscie = nullptr;
    QWidget* obszar = nullptr;  // the inner area below the menu bar
    QLabel *label = nullptr, *pole = nullptr;
    std::array<QScrollBar*, 2> suwak{};
    QScrollBar* suwak_szybkosci = nullptr;
    std::array<QLineEdit*, 2> suw_text{};
    std::array<QLineEdit*, 5> liczba{};
    std::array<QFrame*, 20> czarne{}, biale{};
    std::array<QLabel*, 2> slup{};
    Przycisk *przeciwny = nullptr, *klawisz = nullptr, *Sprawdzenie = nullptr;
    QLineEdit *text_przeciw = nullptr, *tekst = nullptr;
    QTextEdit* informacje = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;
    std::array<QRadioButton*, 6> cwicz{};
    std::array<QRadioButton*, 3> trud{};
    std::array<QRadioButton*, 2> Opt{};
    QCheckBox* CWICZENIA = nullptr;
    std::array<QLineEdit*, 2> ocena{};
    QLineEdit *znak = nullptr, *znak_por = nullptr, *znak_minus = nullptr;
    std::array<QLineEdit*, 2> licz_ba{}, licz_ba_por{}, liczba_ujemna{}, przesuw_text{};
    std::array<QLineEdit*, 4> text_liczba{}, text_war_bez{};
    std::array<QLabel*, 3> znak_rowna{};
    // zegar, zegar2 .. zegar8.
    std::array<QTimer*, 8> zegary{};

    // --- handlers ------------------------------------------------------
    void wyjscie_Click();
    void tlumaczenie();
    void suwak_szybkosci_Change();

    // The explorer.
    void ustaw();
    void suwak_Change(int Index);
    void suwak_KeyPress(int Index, int& KeyAscii);
    void suwak_LostFocus(int Index);
    void liczba_KeyPress(int Index, int& KeyAscii);
    void liczba_LostFocus(int Index);
    void liczba_MouseDown(int Index);
    void przeciwny_Click();

    // The modes and the screens of the task types.
    void cwicz_Click(int Index);
    void CWICZENIA_Click();

    // The explanations.
    void teksty_Click();
    void info_Click();
    void dlaczego_plus_Click();
    void warto_wiedziec_Click();

    // The task flow: the Start / Next button, the levels, the check, the
    // comparison kind and the animations' timers.
    void klawisz_Click();
    void trud_Click(int Index);
    void Opt_Click(int Index);
    void Sprawdzenie_Click();
    void zegar_Timer(int numer);

    // The task type chosen (0..5), -1 while none is.
    int WybranyTyp() const;
    // The phase and the Start / Next caption drawn from it.
    void UstawFaze(FazaZadania faza);
    TrybUruchomienia Tryb() const;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& Cancel) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void UtworzKontrolki();
    void PolaczZdarzenia();
    void ZapiszSzybkoscGdyZmieniona();
    void UstawZnakNaMiejscu(double lewo);
    void UlozRownanie();
    void PostawZnakPorownania();
    void UkryjLiczniki();
    void KolorujLicznik(QFrame* licznik, Kolor kolor);
    void UstawSlupek(int i, double wysokosc, Kolor kolor);
    void PostawZnaczniki(int zakres, int wartosc, bool widoczne);
    void WyczyscTypy();
    // The explorer is on: no task type, no exercises, no animation.
    bool TrybOdkrywania() const;
    void CofnijZnaczniki();
    void PokazTekst(const char* tresc);

    StanUjemnych& s_;
};

}  // namespace narvoA
