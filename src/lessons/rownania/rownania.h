#pragma once
// The bisection window: the method drawn as a flowchart, run at once or
// step by step with a ball running along its lines, over the formula and
// the interval the main window hands over. It opens modally over the
// visible main window.
#include <QDialog>
#include <string>

#include "common/tablice.h"
#include "engine/wzor.h"
#include "lessons/rownania/polowienie.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace narvoA {

class Przycisk;
class Schemat;

// What the main window hands over: the working formula of the graph drawn
// last, which the window shows and solves, and the marked interval (equal
// ends: none marked).
struct DaneRownania {
    std::string wzor;
    Przedzial przedzial{0, 0};
};

class rownania : public QDialog {
    Q_OBJECT
public:
    // The blocks of the flowchart, numbered as its shapes.
    enum Blok {
        Start = 0,
        Dane,
        Srodek,
        Decyzja,
        Znak,
        CzyZero,
        NoweA,
        NoweB,
        Przyblizone,
        Dokladne,
        Stop,
    };

    explicit rownania(DaneRownania dane, QWidget* rodzic = nullptr);
    ~rownania() override;

    void star_Click();
    void Command3D1_Click();
    void Command3D2_Click();
    void koniec_Click();

    // For the tests: the controls by their names and the chart.
    Schemat* Picture1() const { return schemat_; }
    QLineEdit* tek(int i) const { return tek_[i]; }
    bool TrwaObliczanie() const { return trwa_; }
    // How the last run ended, and the iterations it took.
    KoniecPolowienia Zakonczenie() const { return koniec_; }
    int Iteracje() const { return iteracje_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void UtworzSchemat();
    void UtworzPanelDanych();
    void tlumaczenie();
    void Form_Activate();
    bool Animacja() const;
    // One value of the formula; undefined as the engine's 1E10.
    std::optional<double> f(double x);
    double fLiczba(double x);

    // The run: without animation from the current a and b, and animated.
    void BiegBezAnimacji(Polowienie& p);
    void BiegAnimowany(Polowienie& p);
    void Zakoncz(Polowienie& p, KoniecPolowienia k, bool testKonca);
    void TestKonca();
    void PokazC(double c);
    void Zapal(int blok, bool jasny);

    // The ball along line i (backwards: from its end to its start).
    void Jedz(int linia, bool wstecz = false);

    DaneRownania dane_;
    Wzor wzor_;
    Dokladnosc eps_;
    QFrame* ramka_ = nullptr;
    Schemat* schemat_ = nullptr;
    QFrame* panelDanych_ = nullptr;
    QLabel* etykiety_[6] = {};
    QLineEdit* tek_[12] = {};
    QPushButton* star_ = nullptr;
    Przycisk *animacja_ = nullptr, *info_ = nullptr, *koniecPrzycisk_ = nullptr;
    QScrollBar* scrol_ = nullptr;
    QPlainTextEdit* teksty_ = nullptr;

    bool trwa_ = false;
    bool infoGotowe_ = false;
    KoniecPolowienia koniec_ = KoniecPolowienia::Brak;
    int iteracje_ = 0;
};

}  // namespace narvoA
