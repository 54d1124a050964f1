#pragma once
// A lesson window's menu bar along its top and its design area below it.
// The window takes the area's size in twips plus the bar's height; Miejsce
// places a control given by its design place in twips within the area.
#include <QRect>

class QAction;
class QMenuBar;
class QPlainTextEdit;
class QTextDocument;
class QWidget;

namespace narvoA {

class ObszarOkna {
public:
    ObszarOkna(QWidget* okno, double szerokosc, double wysokosc);

    // A top-level item of the bar, named as its handlers name it, without a
    // caption until the window's caption routine gives it one.
    QAction* Pozycja(const char* nazwa) const;
    QRect Miejsce(double lewy, double gora, double szerokosc, double wysokosc) const;
    // The height of the bar in pixels.
    int Gora() const { return gora_; }

    QMenuBar* menu;

private:
    int gora_;
};

// The window in the middle of the primary screen.
void WysrodkujNaEkranie(QWidget* okno);

// Every line of the document centred in the width of its box, whatever text
// is set or typed into it later.
void WysrodkujWiersze(QTextDocument* dokument);

// The hidden text panel of a lesson (its information or its story): a
// read-only multi-line box with its lines centred, in the face and size given.
QPlainTextEdit* PanelTekstu(QWidget* rodzic, const char* nazwa, const char* twarz, double punkty);

}  // namespace narvoA
