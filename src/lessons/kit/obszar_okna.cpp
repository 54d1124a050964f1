/*
 * Sets up a lesson window from design sizes in twips, with a menu bar on top, and adds helpers
 * that centre a window or text. The constructor fixes gora_, the bar's height, by which Miejsce
 * shifts each design rectangle down.
 */
#include "lessons/kit/obszar_okna.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <algorithm>

#include "lessons/kit/skala.h"
#include "platform/nazwy.h"
#include "platform/twipy.h"

namespace narvoA {

ObszarOkna::ObszarOkna(QWidget* okno, double szerokosc, double wysokosc) : menu(Nazwij(new QMenuBar(okno), "menu"))
{
    // The bar's own hint counts only the captions it has, and those come later.
    gora_ = std::max(menu->sizeHint().height(), menu->fontMetrics().height() + 10);
    const QRect obszar = ProstokatZTwipow(0, 0, szerokosc, wysokosc);
    // A bar 25 pixels high above a 300-pixel area gives a window 325 pixels high.
    okno->setFixedSize(obszar.width(), obszar.height() + gora_);
    menu->setGeometry(0, 0, obszar.width(), gora_);
}

QAction* ObszarOkna::Pozycja(const char* nazwa) const
{
    QAction* a = menu->addAction(QString());
    a->setObjectName(QString::fromLatin1(nazwa));
    return a;
}

QRect ObszarOkna::Miejsce(double lewy, double gora, double szerokosc, double wysokosc) const
{
    return ProstokatZTwipow(lewy, gora, szerokosc, wysokosc).translated(0, gora_);
}

void WysrodkujNaEkranie(QWidget* okno)
{
    const QScreen* ekran = QGuiApplication::primaryScreen();
    if (!ekran) return;
    const QRect e = ekran->geometry();
    // The frame is centred, not the bare window, since move places the frame's corner.
    const QRect ramka = okno->frameGeometry();
    okno->move(e.left() + (e.width() - ramka.width()) / 2, e.top() + (e.height() - ramka.height()) / 2);
}

void WysrodkujWiersze(QTextDocument* dokument)
{
    // Copies the default option and changes only the alignment, so the document's other text
    // settings survive.
    QTextOption srodek = dokument->defaultTextOption();
    srodek.setAlignment(Qt::AlignHCenter);
    dokument->setDefaultTextOption(srodek);
}

QPlainTextEdit* PanelTekstu(QWidget* rodzic, const char* nazwa, const char* twarz, double punkty)
{
    auto* t = Nazwij(new QPlainTextEdit(rodzic), nazwa);
    t->setReadOnly(true);
    t->setFont(CzcionkaLekcji(twarz, punkty));
    WysrodkujWiersze(t->document());
    t->hide();
    return t;
}

}  // namespace narvoA
