// The multiplication-table window: the ball rectangle and its transpose,
// test 4 with every cell of the target product, the result recorded once
// per test, the reward picture and the reward links.
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include "lekcja_test.h"
#include "prawdziwy_komunikat.h"
#include "lessons/kit/pytanie.h"
#include "lessons/tabliczkaM/pliki_tabliczki.h"
#include "lessons/tabliczkaM/tabliczkaM.h"
#include "lessons/tabliczkaM/wykres_postepow.h"
#include "platform/napisy.h"
#include "platform/pliki.h"
#include "platform/przycisk.h"
#include "platform/siatka.h"
#include "platform/strona_kodowa.h"
#include "engine/tekst.h"

namespace narvoA {
namespace {

class TabliczkaMOkno : public LekcjaTest<tabliczkaM> {
protected:
    void SetUp() override
    {
        Sciezka = folder.path().toStdString() + "/";
        QDir(folder.path()).mkdir("img");
        stare_ = UstawZadawaniePytania([this](const std::string& t) {
            pytania.push_back(t);
            return true;
        });
        LekcjaTest::SetUp();
    }
    void TearDown() override
    {
        LekcjaTest::TearDown();
        UstawZadawaniePytania(stare_);
    }

    // Tests on, with test `test`, the animations done.
    void Testy(int test)
    {
        okno->WybierzTest(test);
        okno->findChild<QCheckBox*>("Check1")->setChecked(true);
        okno->Check1_Click();
        okno->DokonczAnimacje();
    }
    int Malowane() const
    {
        int n = 0;
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c)
                n += okno->Malowana(r, c);
        return n;
    }

    QTemporaryDir folder;
    std::vector<std::string> pytania;
    ZadawaniePytania stare_;
};

TEST_F(TabliczkaMOkno, TheWindowHasItsBackgroundPictureAndItsIcon)
{
    EXPECT_FALSE(okno->palette().brush(QPalette::Window).texture().isNull());
    EXPECT_FALSE(okno->windowIcon().isNull());
}

TEST_F(TabliczkaMOkno, ClickPaintsTheRectangleAndEnterItsTranspose)
{
    okno->tablica_Click(3, 4);
    EXPECT_EQ(Malowane(), 12);
    EXPECT_TRUE(okno->Malowana(3, 4));
    EXPECT_FALSE(okno->Malowana(4, 3));
    EXPECT_EQ(okno->tablica()->TextMatrix(3, 4), "12");
    okno->tablica_Enter();
    EXPECT_EQ(Malowane(), 12);
    EXPECT_TRUE(okno->Malowana(4, 3));
    EXPECT_FALSE(okno->Malowana(3, 4));
    EXPECT_EQ(okno->tablica()->TextMatrix(3, 4), "") << "the previous product goes";
    EXPECT_EQ(okno->tablica()->TextMatrix(4, 3), "12");
}

TEST_F(TabliczkaMOkno, ProductTestScoresRightAndWrongAnswers)
{
    Testy(1);
    okno->start_Click();
    const Czynniki z = okno->Zadanie();
    UstawNapis(okno->wynik(), std::to_string(z.a * z.b + 1));
    okno->sprawdz_Click();
    EXPECT_EQ(Napis(okno->punkty()), "0/1");
    EXPECT_EQ(Napis(okno->ocena()), "error");
    UstawNapis(okno->wynik(), std::to_string(z.a * z.b));
    okno->sprawdz_Click();
    EXPECT_EQ(Napis(okno->punkty()), "1/1");
    EXPECT_EQ(Napis(okno->ocena()), "OK");
    EXPECT_EQ(okno->ZadaniaWPuli(), 9);
}

// Any cell of the target counts, not only the task's own: the transposed
// cell of a x b is right, a wrong cell keeps its product written.
TEST_F(TabliczkaMOkno, EveryCellOfTheTargetProductIsRightInTest4)
{
    Testy(4);
    okno->start_Click();
    const Czynniki z = okno->Zadanie();
    EXPECT_EQ(Napis(okno->wynik()), std::to_string(z.a * z.b));
    okno->tablica_Click(1, 1);
    EXPECT_EQ(Napis(okno->ocena()), "error");
    EXPECT_EQ(okno->tablica()->TextMatrix(1, 1), "1");
    okno->tablica_Click(z.b, z.a);
    EXPECT_EQ(Napis(okno->ocena()), "OK");
    EXPECT_EQ(Napis(okno->punkty()), "1/1");
}

// 04 for 4: wrong as a missing factor (the text counts), and the box keeps
// it since its value is a factor; right as a quotient.
TEST_F(TabliczkaMOkno, LeadingZeroIsWrongAsAFactorAndRightAsAQuotient)
{
    // b with a leading zero, where two digits leave room for one (b = 10 has none).
    const auto zZerem = [this] {
        const int b = okno->Zadanie().b;
        return b < 10 ? "0" + QString::number(b) : QString::number(b);
    };
    okno->WybierzZakres(2);  // the table of 4: every task is 4 x b
    Testy(2);
    okno->start_Click();
    QTest::keyClicks(okno->liczba2(), zZerem());
    QTest::keyClick(okno->liczba2(), Qt::Key_Return);
    if (okno->Zadanie().b < 10) {
        EXPECT_EQ(Napis(okno->ocena()), "error");
        EXPECT_EQ(Napis(okno->liczba2()), ZUnicode(zZerem())) << "its value is a factor: the box keeps it";
    }
    Testy(3);
    okno->start_Click();
    QTest::keyClicks(okno->liczba2(), zZerem());
    QTest::keyClick(okno->liczba2(), Qt::Key_Return);
    EXPECT_EQ(Napis(okno->ocena()), "OK");
}

TEST_F(TabliczkaMOkno, TheEndOfATestRecordsItsScoreOnce)
{
    Testy(1);
    for (int i = 0; i < 10; ++i) {
        okno->start_Click();
        UstawNapis(okno->wynik(), std::to_string(okno->Zadanie().a * okno->Zadanie().b));
        okno->sprawdz_Click();
    }
    okno->start_Click();  // the pool is empty: the test ends and the window widens
    okno->DokonczAnimacje();
    EXPECT_TRUE(okno->Szeroki());
    ASSERT_EQ(CzytajPostepy(PlikPostepow(Sciezka)).size(), 1u);
    EXPECT_FLOAT_EQ(okno->postep()->Slupek(0), 1.0f);
    QTest::keyRelease(okno->tablica(), Qt::Key_Escape);
    okno->DokonczAnimacje();
    QTest::keyRelease(okno->tablica(), Qt::Key_Escape);
    okno->DokonczAnimacje();
    EXPECT_EQ(CzytajPostepy(PlikPostepow(Sciezka)).size(), 1u) << "widening again records nothing";
}

TEST_F(TabliczkaMOkno, DroppedPictureIsKeptAndRemovedAfterTheQuestion)
{
    const QString obraz = folder.path() + "/kot.png";
    QImage(40, 20, QImage::Format_RGB32).save(obraz);
    const QString tekst = folder.path() + "/nie.png";
    QFile f(tekst);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture");
    f.close();
    okno->Image1_Drop(tekst);
    EXPECT_EQ(okno->SciezkaObrazka(), "") << "a file that is no picture changes nothing";
    okno->Image1_Drop(obraz);
    EXPECT_EQ(okno->SciezkaObrazka(), ZUnicode(obraz));
    okno->close();
    const auto pole = CzytajSciezke(PlikTabliczki(Sciezka).sciezka);
    ASSERT_TRUE(pole);
    EXPECT_EQ(pole->substr(0, 7), "kot.png") << "stored relative to the program folder";

    okno = new tabliczkaM();
    okno->Zaladuj();
    EXPECT_EQ(okno->SciezkaObrazka(), ZUnicode(obraz)) << "read back against the program folder";
    okno->Image1_Usun();
    ASSERT_EQ(pytania.size(), 1u);
    EXPECT_EQ(pytania[0], "Usu\xf1 fotk\xea.");
    EXPECT_EQ(okno->SciezkaObrazka(), "");
    EXPECT_EQ(Trim(*CzytajSciezke(PlikTabliczki(Sciezka).sciezka)), "");
}

// The real question, answered by Esc and then by Enter, leaves the window
// open and does what was answered.
TEST_F(TabliczkaMOkno, TheRealQuestionClosedByAKeyLeavesTheWindow)
{
    const ZadawaniePytania hak = UstawZadawaniePytania(nullptr);
    const QString plik = folder.path() + "/kot.png";
    QImage(40, 20, QImage::Format_RGB32).save(plik);
    okno->Image1_Drop(plik);
    const std::string obraz = okno->SciezkaObrazka();
    ASSERT_FALSE(obraz.empty());
    auto pytania = ZPrawdziwymKomunikatem([&] { okno->Image1_Usun(); }, ZamkniecieKomunikatu::Esc);
    ASSERT_EQ(pytania, std::vector<std::string>{"Usu\xf1 fotk\xea."});
    ASSERT_TRUE(okno) << "closing the question closed the window";
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->SciezkaObrazka(), obraz) << "Cancel keeps the photo";
    pytania = ZPrawdziwymKomunikatem([&] { okno->Image1_Usun(); }, ZamkniecieKomunikatu::Enter);
    ASSERT_EQ(pytania.size(), 1u);
    ASSERT_TRUE(okno);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->SciezkaObrazka(), "") << "OK removes it";
    UstawZadawaniePytania(hak);
}

TEST_F(TabliczkaMOkno, RewardLinksOpenOnlyWebAddressesThroughTheDesktop)
{
    // Stand in for the desktop's openers of web addresses and of files.
    QTextBrowser www, pliki;
    QDesktopServices::setUrlHandler("https", &www, "setSource");
    QDesktopServices::setUrlHandler("file", &pliki, "setSource");
    Testy(1);
    for (int i = 0; i < 10; ++i) {
        okno->start_Click();
        UstawNapis(okno->wynik(), std::to_string(okno->Zadanie().a * okno->Zadanie().b));
        okno->sprawdz_Click();
    }
    for (const char* lista : {"file:///bin/sh\r\n", "/bin/sh\r\n"}) {
        ASSERT_EQ(ZapiszPlik(ListaAdresow(Sciezka), lista), WynikZapisu::Zapisany);
        okno->Image1_DblClick();
    }
    EXPECT_TRUE(pliki.source().isEmpty());
    EXPECT_TRUE(www.source().isEmpty());
    EXPECT_TRUE(pytania.empty());
    ASSERT_EQ(ZapiszPlik(ListaAdresow(Sciezka), "https://example.org/nagroda\r\n"), WynikZapisu::Zapisany);
    okno->Image1_DblClick();
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(www.source(), QUrl("https://example.org/nagroda"));
    EXPECT_TRUE(pliki.source().isEmpty());
    ASSERT_EQ(pytania.size(), 1u);
    EXPECT_EQ(pytania[0], "https://example.org/nagroda") << "the address is shown before it opens";
}

// The test options stand side by side in their frame: each caption ends
// before the next option's mark begins, so no mark is drawn over a digit.
TEST_F(TabliczkaMOkno, EachTestOptionsCaptionEndsBeforeTheNextMark)
{
    QRadioButton* opcje[4];
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(opcje[i] = okno->findChild<QRadioButton*>(QString("Option%1").arg(i + 1)));
    const auto w_ramce = [](const QRadioButton* o, QStyle::SubElement e) {
        QStyleOptionButton s;
        s.initFrom(o);
        s.text = o->text();
        return o->style()->subElementRect(e, &s, o).translated(o->pos());
    };
    for (int i = 0; i < 4; ++i) {
        const QRect napis = w_ramce(opcje[i], QStyle::SE_RadioButtonContents);
        const int koniec = napis.left() + opcje[i]->fontMetrics().horizontalAdvance(opcje[i]->text());
        const int dalej = i < 3 ? w_ramce(opcje[i + 1], QStyle::SE_RadioButtonIndicator).left()
                                : opcje[i]->parentWidget()->width();
        EXPECT_LT(koniec, dalej) << "Option" << i + 1;
    }
}

}  // namespace
}  // namespace narvoA
