#pragma once
// The window `modulo`, opened only from the lotto window: lines of
// y = (a·x + b) mod m as numbers that look random, a fraction p/q written as
// a finite or periodic decimal, and an exercise in rounding periodic decimals.
#include <QPointer>

#include "lessons/kit/okno_lekcji.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;

namespace narvoA {

class Przycisk;

class modulo : public OknoLekcji {
    Q_OBJECT

public:
    modulo();
    ~modulo() override;

    // The window its closing shows again (the lotto window).
    QPointer<QWidget> otwierajacy;

    QMenuBar* menu;
    QAction *info, *wyjscie;
    QLineEdit* Text1[12];
    QPlainTextEdit* lista;  // Text1(3), the list of lines
    QLabel* Label1;
    QLineEdit* Text3[5];
    QLabel* Label2[3];
    QCheckBox* cwiczenia;
    QGroupBox *Frame1, *Frame3;
    QLabel* Label3;
    QLineEdit *dokladnosc, *ulamek_okresowy, *znak, *przyblizenie;
    QLineEdit* ocena[2];
    Przycisk *Command1, *Command3;

    void Command1_Click();
    void Command3_Click();
    void CWICZENIA_Click();
    void info_Click();
    bool DzielenieTrwa() const { return dzielenieTrwa_; }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& Cancel) override;

private:
    void UtworzKontrolki();
    void PodlaczZdarzenia();
    void teksty();
    bool TrybUlamkow() const;
    void Pseudolosowe();
    void Ulamek();
    void NoweZadanie();
    void sprawdzaj();
    void Text1_KeyPress(int& kod);
    void Text3_KeyPress(int& kod);
    void przyblizenie_KeyPress(int& kod);

    bool ZadanieZamkniete = true;
    int punkty_ = 0;
    bool dzielenieTrwa_ = false;
    bool zamykane_ = false;
};

}  // namespace narvoA
