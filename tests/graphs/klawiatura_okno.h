#pragma once
// The main window of a test with the keypad at hand: clicks on the picture
// keys, typing into the coefficient boxes, Enter to draw.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSize>
#include <QTest>

#include "engine/liczby.h"
#include "mainwindow/glowne_okno.h"
#include "platform/klawisz_obrazkowy.h"

namespace narvoA {

class KlawiaturaTest : public GlowneOknoTest {
protected:
    void SetUp() override
    {
        GlowneOknoTest::SetUp();
        Otworz(rozmiarOkna.width(), rozmiarOkna.height());
        SeparatorDziesietny = ",";
        // Focus moves only inside the active window.
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    }

    void Nacisnij(KlawiszObrazkowy* k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        ASSERT_NE(k, nullptr);
        QWidget* obraz = k->JestWcisniety() ? static_cast<QWidget*>(k->Wcisniety()) : k->Podniesiony();
        QTest::mouseClick(obraz, Qt::LeftButton, m);
    }
    void Rodzina(int i, Qt::KeyboardModifiers m = Qt::NoModifier) { Nacisnij(okno->pasek.klawisz[i], m); }
    void Stozkowa(int i) { Nacisnij(okno->pasek.row_klawisz[i]); }
    QLineEdit* Pole(int i) const { return okno->pasek.danie[static_cast<std::size_t>(i)]; }
    void Wpisz(QLineEdit* pole, const char* tekst)
    {
        pole->setFocus();
        pole->selectAll();
        QTest::keyClicks(pole, QString::fromLatin1(tekst));
    }
    // Types into the box and leaves it, as Tab does.
    void Ustaw(int i, const char* tekst)
    {
        Wpisz(Pole(i), tekst);
        okno->oknoTekstu.Text1->setFocus();
    }
    void Rysuj(QLineEdit* pole) { QTest::keyClick(pole, Qt::Key_Return); }
    // The circle key's circle about (x, y) with the radius r, drawn by Enter.
    void RysujOkrag(const char* x, const char* y, const char* r)
    {
        Ustaw(0, x);
        Ustaw(1, y);
        Wpisz(Pole(4), r);
        Rysuj(Pole(4));
    }
    bool Widac(QWidget* w) const { return w && !w->isHidden(); }

    QSize rozmiarOkna{983, 737};
};

}  // namespace narvoA
