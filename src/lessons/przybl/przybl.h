#pragma once
// The rounding test window: Start draws a number and an accuracy, or the
// pupil types their own; the check compares the answer with the number
// rounded on its digits and counts right answers and faults.
#include <string>

#include "lessons/kit/okno_lekcji.h"

class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;

namespace narvoA {

class Przycisk;

class przybl : public OknoLekcji {
    Q_OBJECT
public:
    przybl();

    void CommandD1_Click();
    void CommandD2_Click();
    void info_Click();
    void Text8_Click();

    // The boxes by their names: the number, the prompt, the accuracy, the
    // answer, the verdict, the two counts.
    QLineEdit* Text(int i) const { return text_[i]; }
    Przycisk* CommandD2() const { return commandD2_; }
    QPlainTextEdit* Text10() const { return text10_; }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void teksty();
    void Text2_Change();
    bool Text2_KeyPress(QKeyEvent* k);
    bool Text9_KeyPress(QKeyEvent* k);
    std::string Pierwszy() const;

    QMenuBar* menu_ = nullptr;
    QAction *info_ = nullptr, *wyjscie_ = nullptr;
    QWidget* panel_ = nullptr;
    QLabel* obrazek_ = nullptr;
    QLineEdit* text_[10] = {};
    QPlainTextEdit* text10_ = nullptr;
    Przycisk *commandD1_ = nullptr, *commandD2_ = nullptr;

    int liczbaMiejsc_ = 0;
    bool moznaSprawdzic_ = false;
    bool dokladnoscCalkowita_ = false;
    int liczbaDobrych_ = 0;
    short liczbaUsterek_ = 0;
    int trybCalkowity_ = 0;
    bool usterkiUkryte_ = false;
};

}  // namespace narvoA
