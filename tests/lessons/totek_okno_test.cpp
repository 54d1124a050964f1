// The lotto window: a bad proposal, the draws until the wanted hits or Stop,
// and the modular-arithmetic window that hides it while open.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <set>

#include "lessons/modulo/modulo.h"
#include "lessons/totek/totek.h"
#include "okno_lekcji.h"
#include "platform/przycisk.h"
#include "zaslanianie.h"

namespace narvoA {
namespace {

using Totek = OknoLekcjiTest<totek>;

// Fills the boxes from the first one on. A shorter list leaves the later boxes as they were, and a
// list must not be longer than Text1.
void Propozycja(totek& t, std::initializer_list<const char*> liczby)
{
    int i = 0;
    for (const char* l : liczby)
        UstawNapis(t.Text1[i++], l);
}

// The text panel leaves the draw key below it whole, as the Stop key in its place.
TEST_F(Totek, PanelTekstuNieZaslaniaKlawiszaLosowania)
{
    for (QAction* pozycja : {okno->tekst, okno->info}) {
        pozycja->trigger();
        ASSERT_TRUE(okno->Text3->isVisible());
        // The two keys take turns in one place, so each is shown alone before its whole rectangle
        // is checked for a covering widget.
        for (Przycisk* k : {okno->Command3D1, okno->Command3d2}) {
            okno->Command3D1->setVisible(k == okno->Command3D1);
            okno->Command3d2->setVisible(k == okno->Command3d2);
            EXPECT_EQ(ZaslaniaObszar(k, k->rect()), nullptr)
                << k->objectName().toStdString() << " under the panel of " << pozycja->objectName().toStdString();
        }
        // Back to the idle state: the draw key is shown, and the second trigger closes the panel
        // so that the next menu item opens it afresh.
        okno->Command3D1->show();
        okno->Command3d2->hide();
        pozycja->trigger();
    }
}

TEST_F(Totek, LiczbaZLiteraToKomunikatIOdblokowanePola)
{
    Propozycja(*okno, {"3", "12", "7a", "34", "45", "47"});
    okno->Command3D1_Click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_NE(komunikaty[0].find("7a"), std::string::npos);
    EXPECT_FALSE(okno->Text2->isReadOnly());
    for (QLineEdit* p : okno->Text1)
        EXPECT_FALSE(p->isReadOnly());
    EXPECT_TRUE(Napis(okno->Label4).empty()) << "nothing was drawn";
}

TEST_F(Totek, LosowaniaDoTrafieniaZPolamiZLosowania)
{
    Propozycja(*okno, {"3", "", "20", "34", "45", "47"});
    // A wanted number of hits below 1 is raised to 1, which also lets the draws end soon.
    UstawNapis(okno->Text2, "0");
    okno->Command3D1_Click();
    EXPECT_EQ(Napis(okno->Text2), "1");
    std::set<std::string> wylosowane;
    for (QLineEdit* p : okno->Text1)
        wylosowane.insert(Napis(p));
    EXPECT_EQ(wylosowane.size(), 6u) << "an empty box replaces all six by drawn numbers";
    const std::string wynik = Napis(okno->Label4);
    // A search limited to position 0 tests that the text starts this way. The byte F1 is the
    // Polish n with an acute accent in code page 1250.
    EXPECT_EQ(wynik.rfind("Liczba losowa\xF1 - ", 0), 0u) << wynik;
    EXPECT_NE(wynik.find("Trafiono -  "), std::string::npos);
    EXPECT_FALSE(okno->Text2->isReadOnly());
    EXPECT_TRUE(okno->Command3D1->isVisible());
}

TEST_F(Totek, StopKonczyLosowania)
{
    Propozycja(*okno, {"1", "2", "3", "4", "5", "6"});
    UstawNapis(okno->Text2, "9");
    // The timer has to be set before the click, because the click handler returns after the draws
    // have ended. Asking for 9 hits is cut to 6, a result rare enough for Stop to come first.
    QTimer::singleShot(30, okno.data(), [this] { okno->Command3d2_Click(); });
    okno->Command3D1_Click();
    EXPECT_EQ(Napis(okno->Text2), "6");
    EXPECT_FALSE(okno->LosowanieTrwa());
    EXPECT_FALSE(Napis(okno->Label4).empty());
}

TEST_F(Totek, ZamkniecieOknaKonczyLosowania)
{
    Propozycja(*okno, {"1", "2", "3", "4", "5", "6"});
    UstawNapis(okno->Text2, "6");
    QTimer::singleShot(30, okno.data(), [this] { okno->close(); });
    okno->Command3D1_Click();
    // Deferred deletion waits for the event loop, so the test delivers it by hand. By then the
    // click handler has returned, and the window isn't destroyed while its own draw is still
    // running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull());
}

TEST_F(Totek, UlamkiUkrywajaLottoDoZamkniecia)
{
    Propozycja(*okno, {"1", "2", "3", "4", "5", "6"});
    okno->pseudo_Click();
    // A guarded pointer suits a window that may be deleted after it closes. The lotto window is
    // merely hidden meanwhile, so its proposal is still in the boxes afterwards.
    QPointer<modulo> m = &JednoOkno<modulo>();
    EXPECT_TRUE(m->isVisible());
    EXPECT_FALSE(okno->isVisible());
    m->close();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(Napis(okno->Text1[5]), "6");
}

}  // namespace
}  // namespace narvoA
