// The labyrinth: the level box, the ball that no key takes through a wall,
// the clock and the record, and the walk along one wall.
#include <QLineEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include "common/narvoA.h"
#include "engine/losowe.h"
#include "lessons/labi/labi.h"
#include "okno_lekcji.h"
#include "platform/plotno.h"

namespace narvoA {
namespace {

constexpr int kLewo = 37, kGora = 38, kPrawo = 39;

class Labi : public OknoLekcjiTest<labi> {
protected:
    void SetUp() override
    {
        SkalaOknaY = 1.5;  // a scale too large for the window: the ball still fits a cell
        OknoLekcjiTest<labi>::SetUp();
    }
    void Poziom(const char* poziom)
    {
        UstawNapis(okno->Text1, poziom);
        Enter(okno->Text1);
    }
    QPointF Srodek() const
    {
        return {okno->KulaX() + okno->KulaSzerokosc() / 2, okno->KulaY() + okno->KulaWysokosc() / 2};
    }
    // A wall pixel of the drawing as it was before a move, on the way
    // between two centres of the ball.
    bool PrzezSciane(const QImage& obraz, QPointF a, QPointF b) const
    {
        for (int i = 1; i < 20; ++i) {
            const QPointF p = a + (b - a) * (i / 20.0);
            const QPoint piksel = (okno->plotno->NaPiksele(p.x(), p.y()) * obraz.devicePixelRatio()).toPoint();
            if (obraz.pixelColor(piksel) == Qt::white) return true;
        }
        return false;
    }
    void DoWyjscia()
    {
        okno->Image2_Click();
        ASSERT_GT(okno->KulaX(), okno->Uklad().Prawa()) << "the walk reaches the exit";
        okno->Text1_KeyDown(kPrawo);
    }
};

TEST_F(Labi, PoziomZPola)
{
    Poziom("0");
    EXPECT_EQ(Napis(okno->Text1), "1");
    EXPECT_EQ(okno->Uklad().Bok(), 2);
    Poziom("9");
    EXPECT_EQ(Napis(okno->Text1), "5");
    EXPECT_EQ(okno->Uklad().Bok(), 32);
}

TEST_F(Labi, KulaNiePrzechodziPrzezSciany)
{
    for (const char* poziom : {"5", "3"}) {
        Poziom(poziom);
        UstawZiarnoLosowe(9);
        int ruchy = 0;
        for (int i = 0; i < 3000; ++i) {
            const int klawisz = kLewo + static_cast<int>(LiczbaLosowa() * 4);
            const QPointF przed = Srodek();
            const QImage obraz = okno->plotno->ObrazTrwaly();
            okno->Text1_KeyDown(klawisz);
            if (Srodek() == przed) continue;
            ++ruchy;
            ASSERT_FALSE(PrzezSciane(obraz, przed, Srodek())) << "level " << poziom << " move " << i;
        }
        EXPECT_GT(ruchy, 50) << "level " << poziom;
    }
}

TEST_F(Labi, PierwszyKlawiszWPrawoUruchamiaZegar)
{
    Poziom("5");
    EXPECT_FALSE(okno->ZegarChodzi());
    okno->Text1_KeyDown(kGora);
    EXPECT_FALSE(okno->ZegarChodzi());
    okno->Text1_KeyDown(kPrawo);
    EXPECT_TRUE(okno->ZegarChodzi());
    okno->zegar_Timer();
    EXPECT_EQ(Napis(okno->Text2), "czas: 0 min  1 sek");
    okno->CofnijStartZegara(65);
    okno->zegar_Timer();
    EXPECT_EQ(Napis(okno->Text2), "czas: 1 min  5 sek");
}

TEST_F(Labi, MetaZatrzymujeZegarIZapisujeRekord)
{
    Poziom("4");
    okno->Text1_KeyDown(kPrawo);  // into the maze: the walk from here may earn a record
    okno->CofnijStartZegara(65);
    okno->zegar_Timer();
    DoWyjscia();
    EXPECT_FALSE(okno->ZegarChodzi());
    EXPECT_EQ(okno->NajlepszyCzas(4), 65);
    EXPECT_EQ(okno->NapisRekordu(4), "rekord: 1 min  5 sek");
    EXPECT_EQ(okno->windowTitle(), "rekord: 1 min  5 sek");

    // A slower finish keeps the record.
    Poziom("4");
    okno->Text1_KeyDown(kPrawo);
    okno->CofnijStartZegara(70);
    okno->zegar_Timer();
    DoWyjscia();
    EXPECT_EQ(okno->NajlepszyCzas(4), 65);
}

TEST_F(Labi, PrzejscieOdWejsciaBezRekorduNaPrzemianReki)
{
    Poziom("5");
    DoWyjscia();
    EXPECT_EQ(okno->NajlepszyCzas(5), 30000);
    EXPECT_TRUE(okno->NapisRekordu(5).empty());
    EXPECT_EQ(okno->KolorScian(), 0x800000) << "after a walk the ball no longer moves";
    Poziom("2");
    DoWyjscia();
    EXPECT_FALSE(okno->PrzejscieTrwa());
}

TEST_F(Labi, PiatyPoziomPonizejMinutyOdslaniaOdpowiedz)
{
    Poziom("5");
    okno->Text1_KeyDown(kPrawo);
    okno->CofnijStartZegara(59);
    okno->zegar_Timer();
    DoWyjscia();
    EXPECT_TRUE(okno->Text3->isVisible());
    EXPECT_TRUE(okno->Text3->toPlainText().startsWith("Wystarczy"));
    okno->Image2_Click();  // the ball is past the exit: no walk, only the hint
    EXPECT_TRUE(okno->Label1->isVisible());
}

TEST_F(Labi, ZamkniecieOknaKonczyPrzejscie)
{
    Poziom("5");
    okno->scrol->setValue(20000);  // 100 ms a step
    QTimer::singleShot(50, okno.data(), [this] { okno->close(); });
    okno->Image2_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull());
}

}  // namespace
}  // namespace narvoA
