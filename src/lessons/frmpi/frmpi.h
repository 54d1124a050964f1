#pragma once
// The digits-of-pi window: as many digits as the pupil asks for, computed
// while the window stays responsive, stopped by Esc in the result box, with
// the time the work took and a text on the limits of the computation.
#include <string>

#include "lessons/kit/okno_lekcji.h"

class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;

namespace narvoA {

class Przycisk;

class frmpi : public OknoLekcji {
    Q_OBJECT
public:
    frmpi();

    void Command3D1_Click();
    void tekst_Click();

    QLineEdit* Text1() const { return text1_; }
    QPlainTextEdit* Text2() const { return text2_; }
    QPlainTextEdit* Text4() const { return text4_; }
    QLabel* Label1() const { return label1_; }
    bool Liczy() const { return liczy_; }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& Cancel) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void teksty();

    QMenuBar* menu_ = nullptr;
    QAction *tekst_ = nullptr, *wyjscie_ = nullptr;
    QLineEdit *text1_ = nullptr, *text3_ = nullptr;
    QPlainTextEdit *text2_ = nullptr, *text4_ = nullptr;
    QLabel* label1_ = nullptr;
    Przycisk* command3D1_ = nullptr;

    // The stop request: the code of the last key pressed in the result box
    // (27 Esc), looked at after every term.
    int kodKlawisza_ = 0;
    bool liczy_ = false;
    bool zamkniete_ = false;
};

}  // namespace narvoA
