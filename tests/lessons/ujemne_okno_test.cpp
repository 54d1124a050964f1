// The rational-numbers window driven as a pupil drives it: the explorer, the
// modes and screens, the explanations and the speed kept between runs.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "lessons/ujemne/objasnienia.h"
#include "ujemne_okno.h"
#include "mainwindow/folder_programu.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "sprawdzenie_ukladu.h"

namespace narvoA {
namespace {

TEST_F(UjemneTest, ZnacznikNaMinusCztery)
{
    Otworz();
    // Moving the marker is enough to redraw everything: the number, the chain, the absolute value
    // and the coloured segments.
    okno->suwak[0]->setValue(-4);
    EXPECT_EQ(Tekst(okno->liczba[0]), "-4");
    EXPECT_EQ(Tekst(okno->liczba[1]), " -4< -3< -2< -1<  0");
    // The window is 12800 wide, so 6400 is its middle, where zero stands. A negative chain must
    // end there, which ties its position to the computed text width.
    EXPECT_NEAR(Lewo(okno->liczba[1]) + Szer(okno->liczba[1]), 6400, 20);  // ends at the middle
    EXPECT_EQ(Tekst(okno->liczba[2]), "|-4| = 4");
    EXPECT_LT(Lewo(okno->liczba[2]), 3200);
    // Four steps from zero colour four dark segments. The light segments belong to the positive
    // side and stay plain.
    EXPECT_EQ(Ciemne(), 4);
    EXPECT_EQ(Jasne(), 0);
    EXPECT_TRUE(Kolor(okno->slup[0], 0x00800000));
    EXPECT_NEAR(Wys(okno->slup[0]), 180, 15);
    EXPECT_FALSE(Kolor(okno->slup[1], 0x00C0FFFF));
}

TEST_F(UjemneTest, WpisanaLiczbaPrzesuwaZnacznik)
{
    Otworz();
    Wpisz("12");
    EXPECT_EQ(okno->suwak[0]->value(), 12);
    EXPECT_EQ(Jasne(), 12);
    EXPECT_EQ(Tekst(okno->liczba[2]), "|12| = 12");
    // An expression with bars is worked out first, and the box is then rewritten with its value,
    // so the marker goes to 7 and not to -7.
    Wpisz("|-7|");
    EXPECT_EQ(okno->suwak[0]->value(), 7);
    EXPECT_EQ(Tekst(okno->liczba[0]), "7");
    // The line ends at 20, so 25 resets the explorer to zero instead of stopping at the edge.
    Wpisz("25");
    EXPECT_EQ(okno->suwak[0]->value(), 0);
    EXPECT_EQ(Tekst(okno->liczba[0]), "0");
    EXPECT_EQ(Tekst(okno->liczba[1]), "0 = 0");
    // The value is zero either way, but the typed sign survives in both sentences.
    Wpisz("-0");
    EXPECT_EQ(Tekst(okno->liczba[1]), "-0 = 0");
    EXPECT_EQ(Tekst(okno->liczba[2]), "|-0| = 0");
}

TEST_F(UjemneTest, LiterNieDaSieWpisac)
{
    Otworz();
    okno->liczba[0]->setFocus();
    okno->liczba[0]->clear();
    QTest::keyClicks(okno->liczba[0], "a +1-|x");
    // Keys are filtered one at a time. What remains need not be a number: "1-|" passes here and is
    // judged when the text is read.
    EXPECT_EQ(Tekst(okno->liczba[0]), "1-|");
}

TEST_F(UjemneTest, LiczbaPrzeciwnaDoSzesciu)
{
    Otworz();
    okno->suwak[0]->setValue(6);
    // The place is read before Enter, because the number box then moves with the marker to -6 and
    // the opposite number takes over the old place.
    const double miejsce = Lewo(okno->liczba[0]);
    okno->suwak[0]->setFocus();
    QTest::keyClick(okno->suwak[0], Qt::Key_Return);  // Enter on the marker is the button
    EXPECT_EQ(okno->suwak[0]->value(), -6);
    EXPECT_EQ(Tekst(okno->liczba[0]), "-6");
    EXPECT_FALSE(okno->liczba[3]->isHidden());
    EXPECT_EQ(Tekst(okno->liczba[3]), "6");
    EXPECT_NEAR(Lewo(okno->liczba[3]), miejsce, 20);
    EXPECT_EQ(Tekst(okno->liczba[4]), "|6|=6");
    EXPECT_EQ(Tekst(okno->text_przeciw),
              "Je\xBF"
              "eli  x = 6  to  -x = -6");
    EXPECT_EQ(Tekst(okno->tekst), "Symbolem -x oznaczamy liczb\xEA przeciwn\xB9 do liczby x.");
    // Both sides are coloured now, six segments each, to show that 6 and -6 are equally far from
    // zero.
    EXPECT_EQ(Ciemne(), 6);
    EXPECT_EQ(Jasne(), 6);
    // The next redraw takes the opposite number away again.
    okno->suwak[0]->setValue(2);
    EXPECT_TRUE(okno->liczba[3]->isHidden());
    EXPECT_EQ(Ciemne(), 0);
}

TEST_F(UjemneTest, SzybkoscZapisanaPrzyZamknieciuBezZmianInnychBajtow)
{
    QByteArray b(92, '\0');
    for (int i = 0; i < 92; ++i)
        b[i] = static_cast<char>(100 + i);
    // The speed field is set to a valid 0; the pattern would have put 170 and 171 there, which is
    // no usable speed. The other bytes keep the pattern, so any change to them is noticed.
    b[70] = 0;
    b[71] = 0;
    ZapiszParametry(b);
    Otworz();
    okno->suwak_szybkosci->setValue(5);
    EXPECT_DOUBLE_EQ(StanOknaUjemnych().OpoznienieRuchu, 250000);
    // Leaving through the menu closes the window, and the speed is in the file by the next line.
    okno->wyjscie->trigger();
    const QByteArray po = Parametry();
    EXPECT_EQ(po[70], 5);
    EXPECT_EQ(po[71], 0);
    b[70] = 5;
    EXPECT_EQ(po, b);
    // The closed window has to be gone before Otworz, so that the second one is built anew and
    // reads the speed from the file.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Otworz();
    EXPECT_EQ(okno->suwak_szybkosci->value(), 5);
}

TEST_F(UjemneTest, StrzalkaWPrawoPodnosiSuwakSzybkosci)
{
    Otworz();
    okno->activateWindow();
    // Key events follow the focus, which needs an active window, and activation by the window
    // system takes a moment.
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
    QScrollBar* suwak = okno->suwak_szybkosci;
    suwak->show();
    suwak->setFocus();
    suwak->setValue(5);
    QTest::keyClick(suwak, Qt::Key_Right);
    EXPECT_EQ(suwak->value(), 6);
    QTest::keyClick(suwak, Qt::Key_Left);
    QTest::keyClick(suwak, Qt::Key_Left);
    EXPECT_EQ(suwak->value(), 4);
}

TEST_F(UjemneTest, BezPlikuUstawienCzytanieGoNieTworzyAZapisDajeJezykPolski)
{
    Otworz();
    EXPECT_EQ(okno->suwak_szybkosci->value(), 0);
    // The speed was not changed, so closing writes nothing and the file still doesn't exist. After
    // the change to 3 the whole 92-byte file is made, with 1 as the language at index 90.
    okno->close();
    EXPECT_FALSE(QFile::exists(SciezkaParametrow()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Otworz();
    okno->suwak_szybkosci->setValue(3);
    okno->close();
    const QByteArray po = Parametry();
    ASSERT_EQ(po.size(), 92);
    EXPECT_EQ(po[70], 3);
    EXPECT_EQ(po[90], 1);
}

TEST_F(UjemneTest, NapisyAngielskie)
{
    Jezyk = 0;
    // The shared texts were set in SetUp, before the language changed, so they must be set again
    // before the window loads.
    UstawTekstyWspolne();
    Otworz();
    EXPECT_EQ(okno->windowTitle(), "Rational numbers");
    EXPECT_EQ(Tekst(okno->Sprawdzenie), "Check");
    EXPECT_EQ(Tekst(okno->cwicz[5]), "equations and ineq.");
    EXPECT_EQ(Tekst(okno->Opt[1]), "intersections or quotients");
    EXPECT_EQ(Tekst(okno->info), "&Info");
    EXPECT_EQ(Tekst(okno->klawisz), "Start");
}

TEST_F(UjemneTest, KrotkieNapisyTypowPrzySkaliJeden)
{
    Otworz();
    EXPECT_EQ(Tekst(okno->cwicz[2]), "odejmow.");
    okno->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Captions are chosen while the window loads, so the scale has to change before the second
    // Otworz. At 1.2 there is room for the full word.
    SkalaOknaX = 1.2;
    Otworz();
    EXPECT_EQ(Tekst(okno->cwicz[2]), "odejmowanie");
}

TEST_F(UjemneTest, CwiczeniaBezTypuDajaPorownanie)
{
    Otworz();
    okno->CWICZENIA->setChecked(true);
    // Turning the exercises on without a chosen type selects type 0; turning them off returns to
    // -1, which means no type.
    EXPECT_EQ(okno->WybranyTyp(), 0);
    EXPECT_EQ(Tekst(okno->ocena[1]), "0");
    EXPECT_FALSE(okno->Sprawdzenie->isHidden());
    EXPECT_FALSE(okno->Frame3->isHidden());
    EXPECT_FALSE(okno->licz_ba[0]->isHidden());
    // Tasks place the marker in tenths of a scale unit, so the end of the line is 20 x 10 = 200.
    // The explorer moves in whole numbers and ends at 20.
    EXPECT_EQ(okno->suwak[0]->maximum(), 200);
    // Back to the explorer.
    okno->CWICZENIA->setChecked(false);
    EXPECT_EQ(okno->WybranyTyp(), -1);
    EXPECT_EQ(okno->suwak[0]->maximum(), 20);
    EXPECT_FALSE(okno->przeciwny->isHidden());
    EXPECT_TRUE(okno->Frame3->isHidden());
    EXPECT_EQ(Tekst(okno->liczba[1]), "0 = 0");
}

TEST_F(UjemneTest, EkranyTypow)
{
    Otworz();
    okno->cwicz[3]->setChecked(true);
    // The byte 95 is the bullet in code page 1250, used here as the multiplication sign.
    EXPECT_EQ(Tekst(okno->znak), "\x95");
    EXPECT_TRUE(okno->suwak[0]->isHidden());
    EXPECT_TRUE(okno->info->isVisible());
    EXPECT_FALSE(okno->dlaczego_plus->isVisible());

    okno->cwicz[2]->setChecked(true);
    EXPECT_TRUE(okno->dlaczego_plus->isVisible());
    EXPECT_FALSE(okno->info->isVisible());
    // Outside the exercises the sign is centred, so half of its own width is taken off. In the
    // exercises its left edge stands at the middle.
    EXPECT_NEAR(Lewo(okno->znak), (SzerokoscOkna - Szer(okno->znak)) / 2, 20);
    EXPECT_FALSE(okno->liczba_ujemna[0]->isHidden());
    okno->CWICZENIA->setChecked(true);
    // Another type is selected in between because a radio button that is already checked sends no
    // signal when checked again, and the screen would not be rebuilt.
    okno->cwicz[1]->setChecked(true);
    okno->cwicz[2]->setChecked(true);
    EXPECT_NEAR(Lewo(okno->znak), SzerokoscOkna / 2, 20);

    okno->trud[2]->setChecked(true);
    okno->cwicz[5]->setChecked(true);
    EXPECT_TRUE(okno->warto_wiedziec->isVisible());
    EXPECT_FALSE(okno->text_war_bez[2]->isHidden());
    okno->trud[0]->setChecked(true);
    okno->cwicz[4]->setChecked(true);
    okno->cwicz[5]->setChecked(true);
    // The extra help and the third condition text depend on the difficulty: they appear with
    // trud[2] and go again with trud[0].
    EXPECT_FALSE(okno->warto_wiedziec->isVisible());
    EXPECT_TRUE(okno->text_war_bez[2]->isHidden());
}

TEST_F(UjemneTest, DzielenieAngielskieMaZnakDzielenia)
{
    Jezyk = 0;
    UstawTekstyWspolne();
    Otworz();
    okno->cwicz[4]->setChecked(true);
    EXPECT_EQ(Tekst(okno->znak), "\xF7");
}

TEST_F(UjemneTest, PodczasAnimacjiOdznaczenieZostawiaEkran)
{
    Otworz();
    okno->CWICZENIA->setChecked(true);
    // The flag stands in for a running animation. While it is set, unchecking the exercises
    // changes neither the type nor the screen. It is shared state, so it is lowered again before
    // TearDown closes the window.
    StanOknaUjemnych().AnimacjaTrwa = true;
    okno->CWICZENIA->setChecked(false);
    EXPECT_EQ(okno->WybranyTyp(), 0);
    EXPECT_FALSE(okno->Frame3->isHidden());
    StanOknaUjemnych().AnimacjaTrwa = false;
}

TEST_F(UjemneTest, ZnacznikWracaNaLiczbeZadania)
{
    Otworz();
    okno->cwicz[0]->setChecked(true);
    StanOknaUjemnych().SkalaOsi = 3;
    StanOknaUjemnych().LiczbaDolna = 45;
    okno->suwak[0]->setValue(10);
    // The marker can't be dragged away from the task's number: it springs back to 45 / 3 x 10 =
    // 150.
    EXPECT_EQ(okno->suwak[0]->value(), 150);
    // A number the line cannot hold resets the task's numbers.
    StanOknaUjemnych().LiczbaDolna = 900;
    okno->suwak[0]->setValue(10);
    EXPECT_EQ(okno->suwak[0]->value(), 0);
    EXPECT_EQ(StanOknaUjemnych().LiczbaDolna, 0);
}

TEST_F(UjemneTest, FazaNieZalezyOdNapisuDalej)
{
    Otworz();
    okno->cwicz[1]->setChecked(true);
    NapisDalej = "Dalej";
    okno->UstawFaze(FazaZadania::Dalej);
    // The phase is stored as its own value. If it were worked out by comparing the key's caption
    // with the shared text, this rewrite would lose it. Choosing another type starts from the
    // first phase again.
    NapisDalej = "Next";  // another lesson rewrites the shared text
    EXPECT_EQ(StanOknaUjemnych().Faza, FazaZadania::Dalej);
    okno->cwicz[2]->setChecked(true);
    EXPECT_EQ(StanOknaUjemnych().Faza, FazaZadania::Start);
    EXPECT_EQ(Tekst(okno->klawisz), "Start");
    UstawTekstyWspolne();
}

TEST_F(UjemneTest, KlawiszDalejMaCalyNapisWKazdymBrzmieniu)
{
    Otworz();
    okno->cwicz[1]->setChecked(true);
    for (const char* dalej : {"Next > >", "Dalej", "Next"}) {
        NapisDalej = dalej;
        okno->UstawFaze(FazaZadania::Dalej);
        // The layout check covers the whole window, but just the faults reported for this key
        // count here. The captions differ in length, so each is tried.
        for (const Usterka& u : SprawdzUklad(okno))
            EXPECT_NE(u.kontrolka, "klawisz") << Raport({u});
    }
    UstawTekstyWspolne();
}

TEST_F(UjemneTest, TekstyMenuPrzelaczajaJednoPole)
{
    Jezyk = 0;
    Otworz();
    okno->teksty->trigger();
    EXPECT_FALSE(okno->informacje->isHidden());
    EXPECT_TRUE(okno->informacje->toPlainText().startsWith(QString::fromUtf8("Symbol |x| czytamy: Wartość")));
    // The two menu items share one text field. Either item switches its visibility and also
    // replaces the text, so this call hides the field although the other item opened it. The texts
    // are Polish even with the English setting.
    okno->info->trigger();
    EXPECT_TRUE(okno->informacje->isHidden());
    EXPECT_TRUE(okno->informacje->toPlainText().contains(QString::fromUtf8("3•(-2)=-(3•2)")));
    okno->info->trigger();
    EXPECT_FALSE(okno->informacje->isHidden());
}

class Dlaczego1Test : public UjemneTest {
protected:
    void TearDown() override
    {
        // The explanation window isn't opened through Otworz, so it is deleted here. Deleting
        // through the guarded pointer does no harm if the window is already gone.
        delete d.data();
        UjemneTest::TearDown();
    }
    void Start(const char* a, const char* b)
    {
        d->Text1[0]->setFocus();
        // The handler is called directly because a focus event may not arrive while the window is
        // inactive. Start needs a number box to have been entered first.
        d->Text1_GotFocus(0);
        UstawNapis(d->Text1[0], a);
        UstawNapis(d->Text1[1], b);
        d->SSCommand1_Click();
    }
    std::string Wiersz() const
    {
        std::string w;
        for (int i = 0; i < 6; ++i)
            w += Napis(d->Text1[i]) + (i < 5 ? "|" : "");
        return w;
    }
    // Built together with the fixture object, so before SetUp runs: its constructor sees the
    // shared values as they were then.
    QPointer<dlaczego1> d = new dlaczego1();
};

TEST_F(Dlaczego1Test, OdejmowanieKrokPoKroku)
{
    d->show();
    // An empty subtrahend leaves the explanation at stage 0, so the next Start can begin normally.
    Start("7", "");
    EXPECT_EQ(d->Etap, 0);
    Start("7", "-3");
    // The boxes read 7 - (-3) = 7+3, then (7+3) + (-3) = 7. The subtrahend gets its brackets on
    // the way.
    EXPECT_EQ(Wiersz(), "7|(-3)|7+3|7+3|(-3)|7");
    EXPECT_FALSE(d->command->isHidden());
    UstawNapis(d->Text1[0], "9");
    d->SSCommand1_Click();  // a second Start waits for a number box
    EXPECT_EQ(Wiersz(), "9|(-3)|7+3|7+3|(-3)|7");
    d->Text1_Click(4);
    EXPECT_EQ(Napis(d->Text1[4]), "(-3)");
    // Regrouping moves 3 from the first part to the second: 7+3 and (-3) become 7 and 3+(-3). The
    // pair adds up to zero, which the click on the last box then shows.
    d->command_Click();
    EXPECT_EQ(d->Etap, 2);
    EXPECT_EQ(Napis(d->Text1[3]), "7");
    EXPECT_EQ(Napis(d->Text1[4]), "3+(-3)");
    EXPECT_TRUE(d->command->isHidden());
    d->Text1_Click(5);
    EXPECT_EQ(Napis(d->Text1[4]), "0");
}

TEST_F(UjemneTest, WartoWiedziecUkrywaLekcjeDoZamkniecia)
{
    Jezyk = 0;
    Otworz();
    okno->warto_wiedziec_Click();
    // The click has already opened this window, so the call fetches the existing one and makes no
    // second copy. The lesson stays hidden until it closes.
    warto_wiedz& w = JednoOkno<warto_wiedz>();
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(w.windowTitle(), "Good to know.");
    EXPECT_EQ(Napis(w.Text1[0]),
              "Liczby przeciwne maj\xB9 r\xF3wne warto\x9C"
              "ci bezwzgl\xEA"
              "dne.");
    w.close();
    EXPECT_TRUE(okno->isVisible());
}

}  // namespace
}  // namespace narvoA
