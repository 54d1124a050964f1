#pragma once
// The main window with its mapping panel, and the steps a pupil takes on it.
#include <QLineEdit>
#include <QTest>

#include "demos/odwzorowania.h"
#include "engine/liczby.h"
#include "mainwindow/glowne_okno.h"
#include "panels/panele.h"
#include "platform/napisy.h"

namespace narvoA {

class OdwzorowaniaTest : public GlowneOknoTest {
protected:
    void Otworz(int jezyk = 1, int szerokosc = 983, int wysokosc = 737)
    {
        GlowneOknoTest::Otworz(szerokosc, wysokosc, jezyk);
        SeparatorDziesietny = ".";
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    }
    PanelOdwzorowan& p() { return okno->odwzorowania; }
    Odwzorowania& o() { return okno->odwzorowania_panel(); }
    void OtworzPanel() { okno->menus.funkcje_wprowadzenie->trigger(); }
    void Wpisz(QLineEdit* e, const char* tekst)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(tekst));
    }
    void Enter(QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }
    // Only the given arguments, in rows 1.., the other boxes empty.
    void Argumenty(std::initializer_list<const char*> a)
    {
        int i = 1;
        for (const char* t : a) {
            UstawNapis(p().ext1[static_cast<std::size_t>(i)], t);
            o().ElementyPanelu[static_cast<std::size_t>(i++)].Argument = t;
        }
        for (; i <= 8; ++i) {
            p().ext1[static_cast<std::size_t>(i)]->clear();
            o().ElementyPanelu[static_cast<std::size_t>(i)].Argument.clear();
        }
    }
    void Wzor(const char* w)
    {
        Wpisz(p().text_fun, w);
        Enter(p().text_fun);
    }
    // The value its arrow reaches, for argument row i.
    std::string Wartosc(int i)
    {
        const int nr = o().ElementyPanelu[static_cast<std::size_t>(i)].NrWartosci;
        return nr > 0 ? Napis(p().ext2[static_cast<std::size_t>(nr)]) : "";
    }
};

}  // namespace narvoA
