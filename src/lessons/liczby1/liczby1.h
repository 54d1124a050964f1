#pragma once
// The window `liczby1`: the primes up to a typed number by the sieve of
// Eratosthenes, and the sieve itself on a 10 × 10 board of 1 … 100, one cell
// a press of the space bar, the menu bar's empty item serving as a prompt.
#include <string>

#include "lessons/kit/okno_lekcji.h"
#include "lessons/liczby1/sito.h"

class QAction;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;

namespace narvoA {

class Obrazek;
class Przycisk;
class Siatka;

class liczby1 : public OknoLekcji {
    Q_OBJECT

public:
    liczby1();
    ~liczby1() override;

    QMenuBar* menu;
    QAction *nacisk, *info, *wyjscie;
    QLineEdit* Text1;
    Przycisk *start, *Command3D1;
    QListWidget* lista;
    Siatka* Grid1;
    QLineEdit* panel3d1;
    QPlainTextEdit* Text2;
    Obrazek *Image1, *Image2;

    void start_Click();
    void Command3D1_Click();
    void Grid1_KeyPress(int KeyAscii);

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void UtworzKontrolki();
    void teksty();
    void info_Click();
    void PokazPlansze();
    void PokazEtap();
    void ZaznaczText1();

    sito::Plansza plansza_;
    std::string napisyEtapow_[5];
};

}  // namespace narvoA
