#pragma once
// The window `wielokaty`: the number of diagonals of a polygon, told around
// the young Gauss who summed the numbers 1 to 100. The story in the Info
// text, a dialogue of 29 steps between two speakers with drawings of the
// polygons, a drill on n(n−3)/2 and a task with two questions.
#include <array>
#include <cstdint>
#include <string>

#include "lessons/kit/okno_lekcji.h"
#include "lessons/wielokaty/przekatne.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;

namespace narvoA {

class Obrazek;
class Plotno;
class Przycisk;

class wielokaty : public OknoLekcji {
    Q_OBJECT

public:
    wielokaty();
    ~wielokaty() override;

    QMenuBar* menu = nullptr;
    QAction *teksty = nullptr, *zadanie = nullptr, *wyjscie = nullptr;
    QWidget* obszar = nullptr;  // the window below its menu
    Plotno* pik = nullptr;
    Obrazek *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    QLabel* text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPlainTextEdit* Text3 = nullptr;
    Przycisk *Command3D1 = nullptr, *Command3D2 = nullptr, *Command3D3 = nullptr, *Command3D4 = nullptr;
    std::array<QLineEdit*, 4> zad{};
    QLineEdit* ocena = nullptr;

    // The next step of the dialogue.
    int KrokDialogu = 0;

    void Command3D1_Click();
    void Command3d2_Click();
    void Command3D3_Click();
    void Command3D4_Click();
    void teksty_Click();
    void zadanie_Click();

    // The polygon drawn with every side and diagonal, or with the diagonals
    // of its vertex n dotted under its outline.
    void rysuj_wielokat(int n);
    void rysuj_przekatne(int n);

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void UtworzKontrolki();
    void tlumaczenie();
    void UmiescText3();
    void NowePrzekatne(int n);
    void Rysuj(const std::vector<przekatne::Linia>& linie, int n, long kolor);

    // The drawing ellipse, in pixels of pik.
    double cx_ = 0, cy_ = 0, r_ = 0;
};

}  // namespace narvoA
