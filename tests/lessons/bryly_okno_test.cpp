/*
 * Drives the solids window through drawing, turning, marking segments, hatching a section,
 * lettering and clearing, and once opens it from the main window's menu. The tests call its
 * handlers directly or send real key and mouse events, then read its public fields or count pixels
 * in a picture. Krawedzie holds the solid's own edges first and the marked segments after them, so
 * on the nine-edge prism index 9 is the first marked segment. Picture 0 carries the solid and
 * picture 1 is the free one for lettering. The lesson changes global drawing settings, and the
 * menu test checks that closing it gives them back.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <numbers>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "lessons/bryly/Form1.h"
#include "mainwindow/glowne_okno.h"
#include "okno_bryl.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/strona_kodowa.h"

namespace narvoA {
namespace {

TEST_F(BrylyTest, OtwieraSieGraniastoslupemTrojkatnym)
{
    EXPECT_EQ(Napis(okno->Text2), "3");
    EXPECT_TRUE(okno->Graniastoslup());
    // A triangular prism has 3 edges in each base and 3 between them, 9 in all.
    EXPECT_EQ(okno->LiczbaKrawedzi(), 9);
    EXPECT_GT(Piksele(KolorRysowania), 100) << "drawn in the pen colour";
    EXPECT_EQ(CzcionkaLiter, "Gothic");
}

TEST_F(BrylyTest, OstroslupPieciokatnyObracanyIPochylanyKlawiszami)
{
    UstawNapis(okno->Text2, "5");
    okno->pusz_MouseDown(false, kPrzyciskLewy);
    EXPECT_FALSE(okno->Graniastoslup());
    EXPECT_EQ(ZUnicode(okno->windowTitle()), "Ostros\xB3up");
    // Five edges round the base and five up to the apex.
    EXPECT_EQ(okno->LiczbaKrawedzi(), 10);
    // Copied by value, because turning the solid fills Krawedzie anew and a reference would show
    // the new edge.
    const bryly::Odcinek przed = okno->Krawedzie[0];
    QTest::keyClick(Bryla(), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(okno->bryla.KatBryly, std::numbers::pi / 30);
    EXPECT_NE(okno->Krawedzie[0], przed) << "drawn again turned";
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(Bryla(), Qt::Key_PageUp);
    EXPECT_DOUBLE_EQ(okno->bryla.Nachylenie, 3);
}

TEST_F(BrylyTest, LiczbaPozaZakresemDajeWalecIZeroWPolu)
{
    UstawNapis(okno->Text2, "16");
    // The box must hold the focus first, or moving to the picture would bring no loss of focus and
    // 16 would stay uncorrected.
    okno->Text2->setFocus();
    okno->Picture1[1]->setFocus();
    EXPECT_EQ(Napis(okno->Text2), "0");
    okno->rysuj_Click();
    // Zero in the box selects the cylinder: it has no vertices but is still drawn from a list of
    // straight lines.
    EXPECT_EQ(okno->LiczbaWierzcholkow, 0);
    EXPECT_EQ(okno->LiczbaKrawedzi(), 102);
}

TEST_F(BrylyTest, KlawiszePoWyczyszczeniuZmieniajaWidokBezRysowania)
{
    okno->cmdczysc_Click(0);
    EXPECT_EQ(okno->LiczbaKrawedzi(), 0);
    // With nothing drawn, the key still changes the stored angle by its usual pi/30 but leaves the
    // edge list empty. The same kind of key sent to the vertex-count box below fills the list with
    // the prism's 9 edges.
    QTest::keyClick(Bryla(), Qt::Key_Right);
    EXPECT_EQ(okno->LiczbaKrawedzi(), 0);
    EXPECT_DOUBLE_EQ(okno->bryla.KatBryly, std::numbers::pi / 30);
    QTest::keyClick(okno->Text2, Qt::Key_Left);
    EXPECT_EQ(okno->LiczbaKrawedzi(), 9) << "the vertex-count box always draws";
}

TEST_F(BrylyTest, OdcinekMiedzyKrawedziamiIdzieZaBrylaAWWolnymPoluNie)
{
    QTest::keyClick(Bryla(), Qt::Key_End);  // shifted: the shift is taken off before the look-up
    Przeciagnij(0, Srodek(0), Srodek(4));
    ASSERT_EQ(okno->OdcinkiNaBryle.size(), 1u);
    // The marked segment joins the prism's 9 edges in the same list.
    EXPECT_EQ(okno->LiczbaKrawedzi(), 10);
    EXPECT_EQ(Napis(okno->Text3), "1");
    Przeciagnij(0, Srodek(9), Srodek(1));  // starts on the marked segment
    EXPECT_EQ(okno->OdcinkiNaBryle.size(), 2u);
    // A segment may begin on an earlier one and stores that one's index in the list, so the order
    // of the list has to stay stable.
    EXPECT_EQ(okno->OdcinkiNaBryle[1].KrawedzPoczatku, 9);

    // Turning moves the edges, and the segment's ends must move with them. The points are taken
    // afresh after the key, and the segment is expected to end on them within 0.3 of a pixel.
    QTest::keyClick(Bryla(), Qt::Key_Right);
    const bryly::Punkt a = Srodek(0), b = Srodek(4);
    const bryly::Odcinek& znaczony = okno->Krawedzie[9];
    EXPECT_NEAR(znaczony.x1, a.x, 0.3);
    // The edges are kept without the picture's vertical shift, so Przesuniecie is added before
    // comparing with a point in the picture.
    EXPECT_NEAR(znaczony.y2 + okno->bryla.Przesuniecie, b.y, 0.3);

    // A drag in the free picture never binds to the solid.
    Przeciagnij(1, {10, 10}, {80, 60});
    EXPECT_EQ(okno->OdcinkiNaBryle.size(), 2u);
    Przeciagnij(0, Srodek(0), {2, 2});  // one end in empty space
    EXPECT_EQ(okno->OdcinkiNaBryle.size(), 2u);
}

TEST_F(BrylyTest, PrzekrojTrzechPunktowKreskowanyIPrzypietyRazPoRysowaniuZnow)
{
    const long c = okno->KolorDrugiegoPisaka();
    // The second pen's colour may already be present, so hatching is measured as growth over this
    // count.
    const int przed = Piksele(c);
    // Corners on three edges of the prism, so the sides fasten to it.
    for (int k : {0, 4, 5})
        Klik(0, Srodek(k));
    EXPECT_EQ(Napis(okno->Text3), "3");
    okno->wypel_MouseDown(0, false, kPrzyciskLewy);
    EXPECT_TRUE(okno->wypel[0]->JestWcisniety());
    okno->row_pow_Click();
    const int kreskowanie = Piksele(c);
    EXPECT_GT(kreskowanie, przed + 200);
    // Hatching also turns the three sides of the section into segments bound to the solid. The
    // second press must still leave 3, not 6.
    EXPECT_EQ(okno->OdcinkiNaBryle.size(), 3u);
    okno->row_pow_Click();
    EXPECT_EQ(okno->OdcinkiNaBryle.size(), 3u) << "sides bound before are not bound again";

    // Drawing again starts the picture over, so the hatching survives only if the window repeats
    // it. At least four fifths of the former pixels are asked for, not an equal count.
    okno->rysuj_Click();
    EXPECT_GT(Piksele(c), kreskowanie * 8 / 10) << "drawing the solid again hatches the section again";

    okno->wypel_MouseDown(1, false, kPrzyciskLewy);
    EXPECT_FALSE(okno->wypel[0]->JestWcisniety()) << "one hatching key at a time";
}

TEST_F(BrylyTest, PisanieZeZnakamiICofaniem)
{
    Klik(1, {100, 100});
    // The star is stored as the dot byte and # as another single byte. The expected literals are
    // split so that b and c are not swallowed as hex digits.
    for (int k : {'a', '*', 'b', '#'})
        okno->Picture1_KeyPress(1, k);
    const NapisyNaRysunku& n = okno->napisy;
    EXPECT_EQ(n.NapisBiezacy,
              "a\x95"
              "b\x8A");
    EXPECT_EQ(n.NrNapisu, 1);
    // Texts are numbered from 1 and their characters from 0. The press at 100, 100 puts the first
    // character 5 pixels left and 12 above it.
    EXPECT_FLOAT_EQ(n.NapisX[1][0], 95);
    EXPECT_FLOAT_EQ(n.NapisY[1][0], 88);
    const float x2 = n.NapisX[1][2];
    // Two Backspaces take off the # byte and b, so c lands at index 2, where b stood.
    okno->Picture1_KeyPress(1, 8);
    okno->Picture1_KeyPress(1, 8);
    okno->Picture1_KeyPress(1, 'c');
    EXPECT_EQ(n.NapisBiezacy,
              "a\x95"
              "c");
    EXPECT_FLOAT_EQ(n.NapisX[1][2], x2) << "goes on where the second erased character stood";

    // Enter goes through the key-down handler, not the key-press one. The next character returns
    // to the text's left edge at 95, and 88 + 16 gives 104.
    okno->Picture1_KeyDown(1, 13, 0);
    okno->Picture1_KeyPress(1, 'd');
    EXPECT_FLOAT_EQ(n.NapisX[1][3], 95);
    EXPECT_FLOAT_EQ(n.NapisY[1][3], 104) << "Enter goes 16 pixels down";

    Klik(1, {50, 50});
    okno->Picture1_KeyPress(1, 8);
    EXPECT_EQ(n.NrNapisu, 2) << "Backspace after a press starts a text and erases nothing";
    EXPECT_EQ(n.NrZnaku, 0);
}

// A text begins at the point of a press: before the first one, the letters
// typed into a box have no place to go and wait for it.
TEST_F(BrylyTest, PisanieCzekaNaPierwszeKlikniecie)
{
    Plotno* wolne = okno->Picture1[1];
    // Gives the smallest rectangle holding every pixel that is not white, empty for a blank
    // picture. The conversion to RGB32 gives each pixel full alpha, which the comparison with qRgb
    // needs.
    const auto tusz = [wolne] {
        const QImage obraz = wolne->ObrazTrwaly().convertToFormat(QImage::Format_RGB32);
        QRect r;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if (obraz.pixel(x, y) != qRgb(255, 255, 255)) r |= QRect(x, y, 1, 1);
        return r;
    };
    ASSERT_TRUE(tusz().isEmpty());
    wolne->setFocus();
    QTest::keyClicks(wolne, "Ab");
    EXPECT_TRUE(tusz().isEmpty()) << "drawn at " << tusz().x() << ", " << tusz().y();
    EXPECT_EQ(okno->napisy.NrNapisu, 0);

    QTest::mouseClick(wolne, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::keyClicks(wolne, "Ab");
    const QRect litery = tusz();
    EXPECT_TRUE(QRect(80, 80, 60, 40).contains(litery)) << "the letters stand at the press";
    // Just Ab, not AbAb: the letters typed before the press are not replayed after it.
    EXPECT_EQ(okno->napisy.NapisBiezacy, "Ab");
}

TEST_F(BrylyTest, LiterkiIPanelTekstu)
{
    // The box displays the Greek letter, while Napis returns the plain a that stands for it in the
    // symbol face.
    EXPECT_EQ(okno->literki[22]->text(), QString(QChar(0x03B1))) << "the symbol face draws its letter a as alpha";
    EXPECT_EQ(Napis(okno->literki[22]), "a");
    okno->literki[15]->setFocus();
    // An emptied letter box gets its default letter back when it loses the focus, which is why it
    // is focused first.
    okno->literki[15]->clear();
    okno->Text2->setFocus();
    EXPECT_EQ(Napis(okno->literki[15]), "P");

    okno->frame_literki[3]->move(30, 200);
    okno->cmdczysc_Click(0);
    EXPECT_EQ(okno->frame_literki[3]->y(), okno->frame_literki[4]->y()) << "back on the strip";

    okno->dane->setPlainText("abc");
    okno->text_Click();
    EXPECT_TRUE(okno->Frame1->isVisible());
    // The button shows and hides the panel without touching its text; usuntext_Click is what
    // empties it.
    okno->text_Click();
    EXPECT_FALSE(okno->Frame1->isVisible());
    EXPECT_EQ(okno->dane->toPlainText(), "abc");
    okno->usuntext_Click();
    EXPECT_TRUE(okno->dane->toPlainText().isEmpty());
}

TEST_F(GlowneOknoTest, BrylyOtwierajaSieZMenuIOddajaWygladGlownegoOkna)
{
    Otworz();
    // Both globals get values of the test's own, so that the final checks can tell a restored
    // setting from one the lesson left behind.
    CzcionkaLiter = "Arial";
    KolorRysowania = 0x123456;
    okno->menus.bryly->trigger();
    Form1* lekcja = nullptr;
    // The lesson is found among the application's top-level windows; asking for a visible one
    // passes over any closed Form1 still waiting to be deleted.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form1*>(w); f && f->isVisible()) lekcja = f;
    ASSERT_NE(lekcja, nullptr);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(CzcionkaLiter, "Gothic");
    lekcja->close();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(CzcionkaLiter, "Arial");
    EXPECT_EQ(KolorRysowania, 0x123456u);
    // No event loop runs here, so deletions put off until later are carried out by hand before the
    // test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace narvoA
