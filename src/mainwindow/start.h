#pragma once
// The start window: the start picture with the flag of the chosen language.
// Its first resize sizes and loads the main window; a click on the picture
// or any key closes it and shows the main window.
#include <QDialog>

namespace narvoA {

class Obrazek;

class start : public QDialog {
    Q_OBJECT

public:
    explicit start(QWidget* parent = nullptr);

    // Takes Jezyk from the visible flag and stores it in the settings file.
    void jez();

    Obrazek* Image1;
    Obrazek* Jezyki;   // the Polish flag, shown while Polish is chosen
    Obrazek* JezykiE;  // the English flag

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void Form_Resize();
    void Form_KeyDown(int KeyCode, int Shift);
    void Image1_Click();
    void Jezyki_MouseDown(int Button, int Shift, double X, double Y);
    void JezykiE_MouseDown(int Button, int Shift, double X, double Y);
    void PokazFlage(bool polska);
    // A click on a flag shows the other one and stores its language.
    void ZmienJezyk(bool polski);

    bool zamkniete_ = false;
};

}  // namespace narvoA
