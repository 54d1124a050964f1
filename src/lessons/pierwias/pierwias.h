#pragma once
// The square-root window: Heron's sequence as a flowchart run step by step
// by a ball, or at once, with the terms collected in a list. The window has
// no border and no title bar; it is moved by dragging its background and
// closed by its exit button.
#include <string>

#include "lessons/kit/okno_lekcji.h"
#include "lessons/pierwias/heron.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace narvoA {

class Przycisk;
class Schemat;

class pierwias : public OknoLekcji {
    Q_OBJECT
public:
    enum Blok { Start = 0, Pierwszy, Poprzedni, Nastepny, Test, Wynik, Stop };

    pierwias();
    ~pierwias() override;
    // The window's size in twips, which the opener takes from the main
    // canvas; never smaller than the chart.
    void UstawRozmiarOkna(double szerokosc, double wysokosc);

    void star_Click();
    void Command3D1_Click();
    void Command3d2_Click();
    void koniec_Click();

    Schemat* Picture1() const { return schemat_; }
    QLineEdit* tek(int i) const { return tek_[i]; }
    QListWidget* List1() const { return lista_; }
    bool TrwaObliczanie() const { return trwa_; }

protected:
    void Form_Resize() override;
    void Form_Unload(bool& Cancel) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void UtworzSchemat();
    void UtworzPola();
    void tlumaczenie();
    bool Animacja() const;
    void Dodaj(const std::string& wiersz);
    void Otwarcie(double x);
    void BiegAnimowany(Heron& h);
    void BiegBezAnimacji(double a);
    void Zamkniecie();
    // The ball along line i (backwards: from its end); a paused leg waits
    // the speed bar's time before every step.
    void Jedz(int linia, bool pauza = true, bool wstecz = false);

    Schemat* schemat_ = nullptr;
    QLineEdit* tek_[10] = {};
    QPushButton* star_ = nullptr;
    Przycisk *animacja_ = nullptr, *tekst_ = nullptr, *koniecPrzycisk_ = nullptr;
    QScrollBar* scrol_ = nullptr;
    QListWidget* lista_ = nullptr;
    QPlainTextEdit* teksty_ = nullptr;

    bool trwa_ = false;
    bool tekstGotowy_ = false;
    double epsilon_ = 0;
    int miejscaEps_ = 0;
    std::string tekstA_;
    QPoint chwyt_;
};

}  // namespace narvoA
