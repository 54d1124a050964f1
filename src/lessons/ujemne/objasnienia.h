#pragma once
// The two small windows of the lesson's explanations: why a subtraction
// a - b may be replaced by the addition a + (-b), step by step on the
// pupil's own numbers; and facts about absolute values.
#include <QPointer>
#include <array>

#include "lessons/kit/okno_lekcji.h"

class QLabel;
class QLineEdit;
class QMenuBar;
class QAction;

namespace narvoA {

class Przycisk;

class dlaczego1 : public OknoLekcji {
    Q_OBJECT

public:
    dlaczego1();

    QMenuBar* menu = nullptr;
    QAction* wyjscie = nullptr;
    std::array<QLabel*, 2> Label2{};
    std::array<QLabel*, 6> Label1{};
    std::array<QLabel*, 8> znak{};
    std::array<QLineEdit*, 6> Text1{};
    Przycisk *SSCommand1 = nullptr, *command = nullptr;

    void Text1_GotFocus(int Index);
    void Text1_KeyPress(int Index, int& KeyAscii);
    void Text1_Click(int Index);
    void SSCommand1_Click();
    void command_Click();
    void wyjscie_Click();

    // 0 while the pupil enters the numbers, 1 after Start, 2 after the
    // associativity step.
    int Etap = 0;

protected:
    void Form_Resize() override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

class warto_wiedz : public OknoLekcji {
    Q_OBJECT

public:
    warto_wiedz();

    std::array<QLabel*, 5> Text1{};
    // The window it was opened from, shown again when this one closes.
    QPointer<QWidget> wlasciciel;
    std::array<QLineEdit*, 8> Text2{};

    void teksty();

protected:
    void Form_Load() override;
    void Form_Unload(bool& Cancel) override;
};

}  // namespace narvoA
