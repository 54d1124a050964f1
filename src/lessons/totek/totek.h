#pragma once
// The window `totek`: the 6-of-49 lottery drawn again and again until the
// wanted number of the pupil's numbers comes up, with a text on why no
// choice is better than another and one on how computers make pseudo-random
// numbers; it opens the modular-arithmetic window, which shows it again.
#include "lessons/kit/okno_lekcji.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;

namespace narvoA {

class Przycisk;

class totek : public OknoLekcji {
    Q_OBJECT

public:
    totek();
    ~totek() override;

    QMenuBar* menu;
    QAction *tekst, *pseudo, *info, *koniec;
    QLabel *Label2, *Label3, *Label5, *Label4;
    QLineEdit* Text1[6];
    QLineEdit *Text2, *Text4;
    Przycisk *Command3D1, *Command3d2;
    QPlainTextEdit* Text3;

    void Command3D1_Click();
    void Command3d2_Click();
    void pseudo_Click();
    void info_Click();
    void tekst_Click();
    bool LosowanieTrwa() const { return losowanieTrwa_; }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& Cancel) override;

private:
    void UtworzKontrolki();
    void teksty();
    void Odblokuj();
    void Text3_MouseUp();

    bool losowanieTrwa_ = false;
    bool zamykane_ = false;
};

}  // namespace narvoA
