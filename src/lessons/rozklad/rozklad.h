#pragma once
// The window `rozklad`: a number factorised into primes in the two columns
// schools write, the gcd of two numbers with its table, their lcm with the
// factor columns of both and the crossing-out of the common factors, and
// the timed tests in which the pupil does the work (rozklad_testy.cpp).
#include <QElapsedTimer>
#include <optional>
#include <string>
#include <vector>

#include "lessons/kit/okno_lekcji.h"
#include "lessons/rozklad/rozklad_liczby.h"
#include "lessons/rozklad/zadania.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QRadioButton;
class QTimer;
class QAction;

namespace narvoA {

class Obrazek;
class Przycisk;

class rozklad : public OknoLekcji {
    Q_OBJECT

public:
    rozklad();
    ~rozklad() override;

    QMenuBar* menu;
    QAction *info, *wyjscie;
    QLineEdit *Text1, *text1_bis, *okno, *okno2;
    Przycisk *Start, *ok;
    QCheckBox* nwd[2];
    QCheckBox* cwicz;
    QPlainTextEdit *Text2, *Text3, *Text4, *Text9, *text;
    Obrazek* Image2;
    // The test controls.
    QRadioButton* zakres[3];
    QLineEdit *Text5, *Text6, *Text7, *Text8;
    QTimer* zegar;
    QWidget* panel_pomoc;
    QLabel* Label1;
    Przycisk* pomoc[2];

    void start_Click();
    void ok_Click();
    void nwd_Click(int Index);
    void cwicz_Click();
    void pomoc_Click(int Index);
    void zegar_Timer();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& Cancel) override;

private:
    void UtworzKontrolki();
    void PodlaczZdarzenia();
    void teksty();
    void info_Click();
    void okno2_Click();
    void DoFokusu();
    void Text3NaKoniec();

    // Start, in named steps.
    czynniki::Tryb TrybOkna() const;
    bool TrybTestu() const;
    void UstawTrybyWlaczone(bool wlaczone);
    void CzyscWyniki();
    std::optional<czynniki::Liczba> CzytajLiczbe(QLineEdit* pole, czynniki::Liczba najwieksza);
    void BladStartu();
    void PokazKolumnyJednejLiczby(const czynniki::Czynniki& c);
    void PokazLinieRozkladu();
    // The result line's size before a factor line too long for it made it smaller.
    double rozmiarOkna_ = 0;
    void licz_nwd();
    void PokazSkreslenie();
    void UkladKolumnNww(bool nww);
    void UstawOkno2Widoczne(bool widoczne);
    bool okno2Widoczne_ = true;
    bool usterkiWidoczne_ = true;
    int pokazaneDobrze_ = 0, pokazaneUsterki_ = 0;

    // The tests (rozklad_testy.cpp).
    void LosujZadanieTestu();
    void PoStarcieTestu();
    void Text3_KeyPress(int& kod);
    bool Text3_KeyDown(int KeyCode);
    void okno_Click();
    void okno_KeyPress(int& kod);
    void Text9_DblClick();
    void SprawdzNww();
    void PoKluczu(czynniki::Typowanie::Reakcja r);
    void KoniecZadania();
    void UsunWpisywaneZText3();
    void Dopisz(QPlainTextEdit* kolumna, const std::string& tekst);
    void PokazLiczniki();
    void UstawTestWlaczony(bool wlaczony);
    czynniki::Zakres Zakres() const;
    void Text8_Click();

    std::string LiniaRozkladu, LiniaNWD, LiniaNWW;
    czynniki::Liczba a_ = 0, b_ = 0, nwdAB_ = 1;
    std::vector<czynniki::Liczba> CzynnikiA, CzynnikiB;
    std::string KolumnaB;
    QRect UkladKolumn[2];
    bool rozmieszczone_ = false;

    czynniki::PulaZadan PulaZadan;
    czynniki::Typowanie typowanie_;
    QElapsedTimer CzasOdpowiedzi;
};

}  // namespace narvoA
