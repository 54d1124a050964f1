#pragma once
// The window `frmfrak`: recursion shown by three drawings that grow figure
// by figure (the Sierpiński triangle, circles of half radius, a random
// tree), with a slider for their pace and a text on recursion.
#include <functional>

#include "lessons/frmfrak/figury.h"
#include "lessons/kit/okno_lekcji.h"

class QLineEdit;
class QPlainTextEdit;
class QScrollBar;

namespace narvoA {

class Plotno;
class Przycisk;

class frmfrak : public OknoLekcji, private fraktale::Rysowanie {
    Q_OBJECT

public:
    frmfrak();
    ~frmfrak() override;

    Plotno* plotno;  // the window's own surface, behind its controls
    Przycisk *command3d1, *command3d4, *command3d6, *command3d3, *command3d2, *Command3d5;
    QLineEdit* Text2;
    QScrollBar* suwak;
    QPlainTextEdit* Text1;

    void Command3D1_Click();
    void Command3D4_Click();
    void command3d6_Click();
    void Command3D3_Click();
    void Command3d5_Click();
    bool RysowanieTrwa() const { return rysowanieTrwa_; }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& Cancel) override;

private:
    void UtworzKontrolki();
    void teksty();
    void tekst_rekurencja();
    void UmiescKontrolki();
    // The start the three drawings share; false while one is running.
    bool PoczatekRysunku(const char* tytul, long kolor);
    // Text2's number, at least 50, written back.
    double MinimalnyRozmiar(bool zaokraglij);
    // False when the window went while it drew.
    bool Rysuj(const std::function<bool()>& rysunek);

    double Opoznienie() const override { return opoznienie_; }
    bool Czekaj(int razy) override;
    void Punkt(double x, double y) override;
    void Linia(double x1, double y1, double x2, double y2) override;
    void Okrag(double x, double y, double r) override;

    double opoznienie_ = 1;
    long kolor_ = 0xFFFFFF;
    bool OknoFraktaliPrzeskalowane = false;
    bool rysowanieTrwa_ = false;
    bool przerwij_ = false;
};

}  // namespace narvoA
