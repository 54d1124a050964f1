// The arrow keys and the tangent key on the real main window: keys are
// synthesised on the canvas as a user presses them, the canvas is read back.
#include <QAction>
#include <QGroupBox>
#include <QRadioButton>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "analysis/analiza.h"
#include "common/obiekty.h"
#include "common/rodzaje.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "engine/tekst.h"
#include "graphs/klawiatura_okno.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

class StrzalkiTest : public KlawiaturaTest {
protected:
    void SetUp() override
    {
        KlawiaturaTest::SetUp();
        okno->plaszczyzna().cmdstart_Click();
        for (int i : {1, 2})
            okno->kolumnaPrawa.rib_pole[i]->UstawWcisniety(false);
    }
    void RysujWzor(const char* wzor)
    {
        okno->pasek.Text3->clear();
        okno->pasek.Text3->setFocus();
        QTest::keyClicks(okno->pasek.Text3, QString::fromLatin1(wzor));
        QTest::mouseClick(okno->kolumnaPrawa.cmdrysujf, Qt::LeftButton);
    }
    void Klawisz(Qt::Key k, Qt::KeyboardModifiers m, int razy = 1)
    {
        for (int i = 0; i < razy; ++i)
            QTest::keyClick(okno->pic1, k, m);
    }
    QImage Obraz() const { return okno->pic1->Obraz().copy(); }
    Plaszczyzna& pl() { return okno->plaszczyzna(); }
};

// Every pixel that differs from the picture without marks lies on the
// marker's dot or on its two projections to the axes.
void TylkoZnacznik(const QImage& bez, const QImage& z, QPointF kropka)
{
    int rozne = 0;
    for (int y = 0; y < bez.height(); ++y)
        for (int x = 0; x < bez.width(); ++x) {
            if (bez.pixel(x, y) == z.pixel(x, y)) continue;
            ++rozne;
            const bool przy = std::fabs(x - kropka.x()) <= 4 || std::fabs(y - kropka.y()) <= 4;
            ASSERT_TRUE(przy) << x << "," << y << " far from the marker at " << kropka.x() << "," << kropka.y();
        }
    EXPECT_GT(rozne, 0);
}

TEST_F(StrzalkiTest, AltArrowsTraceTheSamplesAndEraseTheOldMark)
{
    okno->narzedzia.check_odcinek->setChecked(true);
    RysujWzor("x^3-x");
    ASSERT_GT(LiczbaPunktowWykresu, 0);
    const QImage bez = Obraz();
    Klawisz(Qt::Key_Right, Qt::AltModifier, 5);
    const int i = NrPunktuNaKrzywej;
    const int s = std::max(IndeksWykresu, 0);
    const double x = PunktyWykresuX[i][s];
    EXPECT_NEAR(PunktyWykresuY[i][s], x * x * x - x, 1e-6);
    EXPECT_DOUBLE_EQ(obiekty().ZaznaczonyX, x);
    // Above the view at first: the samples up to y = ymax are skipped.
    EXPECT_LE(obiekty().ZaznaczonyY, pl().lg.y.Wartosc());
    if (okno->pasek.t_row[0]->isVisible()) {
        EXPECT_EQ(Napis(okno->pasek.t_row[0]), FormatOgolny(ZaokraglijParzyscie(x, 2)));
    }
    TylkoZnacznik(bez, Obraz(), okno->pic1->NaPiksele(x, obiekty().ZaznaczonyY) * okno->pic1->devicePixelRatioF());
    // Esc ends the walk without a mark of its own.
    Klawisz(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(NrPunktuNaKrzywej, i);
}

TEST_F(StrzalkiTest, AltArrowWithTheAnimationAndTheResetKeyPressedDoesNothing)
{
    RysujWzor("x^2");
    okno->menus.animacja->setChecked(true);
    okno->kolumnaPrawa.rib_pole[0]->UstawWcisniety(true);
    const QImage bez = Obraz();
    okno->analiza().RuchStrzalkami(39, kAlt);
    EXPECT_EQ(NrPunktuNaKrzywej, 0);
    EXPECT_EQ(Obraz(), bez);
}

TEST_F(StrzalkiTest, RightAltWalksTheSecantIntoTheTangent)
{
    RysujWzor("x^2");
    obiekty().KlikX = 1;
    obiekty().KlikY = 1;
    // AltGr reaches the worker as the right Alt: Ctrl+Alt.
    Klawisz(Qt::Key_Left, Qt::GroupSwitchModifier);
    EXPECT_GT(okno->analiza().RuchNachylenie, 2);
    int kroki = 0;
    for (; kroki < 80 && okno->analiza().StycznaX != 1; ++kroki)
        Klawisz(Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_LT(kroki, 80);
    EXPECT_NEAR(okno->analiza().RuchNachylenie, 2, 1e-3);
    EXPECT_EQ(TekstyWspolczynnikow[1][0], "2");
    EXPECT_EQ(TekstyWspolczynnikow[1][1], "-1");
    // The pressed point is given back.
    EXPECT_EQ(obiekty().KlikX, 1);
    EXPECT_EQ(obiekty().KlikY, 1);
}

TEST_F(StrzalkiTest, TangentKeyStoresTheLineAndTheLessonGivesTheDerivative)
{
    RysujWzor("x^2");
    obiekty().ZaznaczonyX = 2;
    obiekty().ZaznaczonyY = 4;
    const int proste = obiekty().LiczbaProstych;
    QTest::mouseClick(okno->kolumnaPrawa.stycz_ny, Qt::LeftButton);
    ASSERT_EQ(obiekty().LiczbaProstych, proste + 1);
    EXPECT_NEAR(obiekty().Proste[static_cast<std::size_t>(proste)].a, 4, 1e-3);
    EXPECT_EQ(okno->stan.WektorVx, 1);
    EXPECT_NEAR(okno->stan.WektorVy, 4, 1e-3);
    EXPECT_EQ(TekstyXY[1][1], "4");
    komunikaty.clear();
    okno->analiza().poch_info_Click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_NE(InStr(komunikaty[0], "f'(2)=4"), 0) << komunikaty[0];
    EXPECT_NE(InStr(komunikaty[0], "alfa=76'"), 0) << komunikaty[0];
    EXPECT_EQ(okno->stan.PlikLekcji, Sciezka + "teksty/poch.txt");
    EXPECT_EQ(Napis(okno->menus.teksty), "Tekst (+)");
    EXPECT_EQ(InStr(Napis(okno->oknoTekstu.Text1), "1) Narysuj wykres funkcji."), 1);
}

TEST_F(StrzalkiTest, NoTangentAtTheCornerOfAbs)
{
    RysujWzor("abs(x)");
    obiekty().ZaznaczonyX = 0;
    obiekty().ZaznaczonyY = 0;
    const int proste = obiekty().LiczbaProstych;
    komunikaty.clear();
    okno->analiza().stycz_ny_Click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "Styczna w tym punkcie nie istnieje.");
    EXPECT_EQ(obiekty().LiczbaProstych, proste);
    komunikaty.clear();
    okno->analiza().poch_info_Click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(InStr(komunikaty[0], "1) Narysuj wykres funkcji.\r\n2) Zaznacz"), 1) << komunikaty[0];
}

TEST_F(StrzalkiTest, FocalRadiiOfAnEllipseKeepTheirSum)
{
    Stozkowa(1);
    ASSERT_EQ(okno->stan.RodzajWykresu, 12);
    Ustaw(0, "3");
    Wpisz(Pole(1), "2");
    Rysuj(Pole(1));
    ASSERT_GT(LiczbaPunktowWykresu, 0);
    okno->panelDefinicji.Frame6->show();
    pl().rysunek.PoPrzerysowaniu = true;
    for (int k = 0; k < 12; ++k) {
        Klawisz(Qt::Key_Right, Qt::AltModifier);
        ASSERT_EQ(Napis(okno->panelDefinicji.info_tekst[2]), " r1 + r2 = 6")
            << Napis(okno->panelDefinicji.info_tekst[0]);
        auto liczba = [&](int i) {
            std::string t = Mid(Napis(okno->panelDefinicji.info_tekst[static_cast<std::size_t>(i)]), 7);
            std::replace(t.begin(), t.end(), ',', '.');
            return Val(t);
        };
        const double r1 = liczba(0), r2 = liczba(1);
        EXPECT_NEAR(r1 + r2, 6, 1e-3);
        // The point lies on the ellipse.
        EXPECT_NEAR(obiekty().ZaznaczonyX * obiekty().ZaznaczonyX / 9 +
                        obiekty().ZaznaczonyY * obiekty().ZaznaczonyY / 4,
                    1, 1e-6);
    }
}

TEST_F(StrzalkiTest, CtrlLeftShiftsTheViewByOneUnitAndRedrawsTheGraphs)
{
    RysujWzor("x");
    const double xmin = pl().lg.x.Wartosc(), ymax = pl().lg.y.Wartosc();
    QTest::keyPress(okno->pic1, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyRelease(okno->pic1, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyRelease(okno->pic1, Qt::Key_Control, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(pl().lg.x.Wartosc(), xmin + SkalaUkladu);
    EXPECT_DOUBLE_EQ(pl().lg.y.Wartosc(), ymax);
    // y = x drawn again in the shifted view: its point (2, 2) is there.
    const Plotno& c = *okno->pic1;
    const QPointF p = c.NaPiksele(2, 2);
    bool jest = false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QPointF q = c.NaJednostki(p + QPointF(dx, dy));
            jest = jest || c.Punkt(q.x(), q.y()) == static_cast<long>(KolorRysowania);
        }
    EXPECT_TRUE(jest);
}

TEST_F(StrzalkiTest, WithTheAxisShiftOnlyTheAxesMove)
{
    RysujWzor("x");
    okno->menus.przesun_wsp->setChecked(true);
    const double ymax = pl().lg.y.Wartosc();
    const QRgb linia =
        okno->pic1->Obraz().pixel((okno->pic1->NaPiksele(1, 1) * okno->pic1->devicePixelRatioF()).toPoint());
    const QImage przed = Obraz();
    Klawisz(Qt::Key_Down, Qt::ControlModifier);
    // The line y = x stays where it was on the canvas: at its old pixels.
    const QImage po = Obraz();
    int zostaly = 0, bylo = 0;
    // Every pixel of every third row: a grid in both directions can miss a
    // thin diagonal line altogether.
    for (int y = 0; y < przed.height(); y += 3)
        for (int x = 0; x < przed.width(); ++x)
            if (przed.pixel(x, y) == linia) {
                ++bylo;
                zostaly += po.pixel(x, y) == przed.pixel(x, y);
            }
    ASSERT_GT(bylo, 0);
    EXPECT_GT(zostaly, bylo * 9 / 10);
    EXPECT_DOUBLE_EQ(pl().lg.y.Wartosc(), ymax + SkalaUkladu);
}

TEST_F(StrzalkiTest, ShiftUpTurnsTheLastLineAboutTheOrigin)
{
    obiekty().LiczbaProstych = 1;
    obiekty().Proste[0] = Prosta{0, 0, 1, 1, 11.5f, 0, 0};
    ProstaZPunktu = false;
    okno->analiza().RuchStrzalkami(38, kShift);
    EXPECT_NEAR(obiekty().Proste[0].a, -12, 1e-5);
    EXPECT_EQ(obiekty().Proste[0].x2, 0);
    EXPECT_EQ(obiekty().Proste[0].y2, 0);
    EXPECT_TRUE(ProstaZPunktu);
    okno->analiza().RuchStrzalkami(39, kShift);
    EXPECT_NEAR(obiekty().Proste[0].x2, 0.05 * SkalaUkladu * MnoznikZakresu, 1e-6);
}

TEST_F(StrzalkiTest, ParametricPointWalksTheStoredSamplesAndSkipsThoseOutsideTheView)
{
    okno->stan.RodzajWykresu = 26;
    const double xs[] = {1, 2, 50, -1}, ys[] = {1, 0, 0, -1};
    for (int k = 0; k < 4; ++k) {
        PunktyWykresuY[k][0] = xs[k];
        PunktyWykresuX[k][0] = ys[k];
    }
    LiczbaPunktowKrzywej = 4;
    pl().rysunek.PoPrzerysowaniu = true;
    okno->panelDefinicji.Frame6->show();
    okno->analiza().RuchStrzalkami(37, kCtrl | kAlt);
    EXPECT_EQ(NrPunktuNaKrzywej, 1);
    EXPECT_EQ(obiekty().KlikX, 2);
    // Sample 2 lies outside the view: Left goes on to sample 3, then back to 0.
    okno->analiza().RuchStrzalkami(37, kCtrl | kAlt);
    EXPECT_EQ(NrPunktuNaKrzywej, 3);
    EXPECT_EQ(Napis(okno->panelDefinicji.info_tekst[2]), "(t)=225'");
    okno->analiza().RuchStrzalkami(37, kCtrl | kAlt);
    EXPECT_EQ(NrPunktuNaKrzywej, 0);
    // With no sample in the view the point stays where it is.
    for (int k = 0; k < 4; ++k)
        PunktyWykresuY[k][0] = 50;
    okno->analiza().RuchStrzalkami(37, kCtrl | kAlt);
    EXPECT_GE(NrPunktuNaKrzywej, 0);
    EXPECT_LT(NrPunktuNaKrzywej, 4);
}

// In the projectile lesson Alt with an arrow starts the point's clock from
// the end of the t range, typed with either decimal sign.
TEST_F(StrzalkiTest, TheProjectileClockReadsTheEndOfTheTRangeWithEitherDecimalSign)
{
    const struct {
        const char* nazwa;
        const char* separator;
        const char* koniec;
    } przypadki[] = {
        {"comma in a comma locale", ",", "6,28"},
        {"point in a comma locale", ",", "6.28"},
        {"comma in a point locale", ".", "6,28"},
        {"point in a point locale", ".", "6.28"},
    };
    okno->stan.RodzajWykresu = wykres::Parametryczny;
    NrLekcji = demo::RzutUkosny;
    for (int k = 0; k < 2; ++k)
        PunktyWykresuY[k][0] = PunktyWykresuX[k][0] = k;
    LiczbaPunktowKrzywej = 2;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        SeparatorDziesietny = p.separator;
        UstawNapis(okno->pasek.td_rowd[1], p.koniec);
        RuchX2 = 0;
        pl().rysunek.PoPrzerysowaniu = true;
        Klawisz(Qt::Key_Left, Qt::AltModifier);
        EXPECT_DOUBLE_EQ(RuchX2, 6.28);
    }
    NrLekcji = 0;
    SeparatorDziesietny = ",";
}

TEST_F(StrzalkiTest, PolarPointTurnsClockwiseWithRight)
{
    okno->stan.RodzajWykresu = 27;
    WzorXodT = "2";
    RuchKat = RuchY1 = 0;
    pl().rysunek.PoPrzerysowaniu = true;
    okno->panelDefinicji.Frame6->show();
    okno->analiza().RuchStrzalkami(39, kAlt);
    EXPECT_NEAR(RuchKat, -std::acos(-1.0) / 60, 1e-12);
    EXPECT_NEAR(obiekty().KlikY, 2 * std::sin(RuchKat), 1e-6);
    EXPECT_EQ(obiekty().KatObrotu, -3);
    EXPECT_EQ(Napis(okno->panelDefinicji.info_tekst[1]), "r=2");
}

TEST_F(StrzalkiTest, TheCycloidAndTheAstroidLeaveTheirTraceOnTheCanvas)
{
    // 54 the cycloid (a circle rolling on the x axis), 55 the astroid (one
    // rolling inside the circle of radius 2).
    for (int lekcja : {54, 55}) {
        SCOPED_TRACE(lekcja);
        okno->plaszczyzna().cmdstart_Click();
        NrLekcji = lekcja;
        okno->stan.RodzajWykresu = 0;
        LiczbaPunktowWykresu = 0;
        RuchKat = 0;
        pl().rysunek.PoPrzerysowaniu = true;
        const QImage bez = Obraz();
        for (int k = 0; k < 10; ++k)
            okno->analiza().RuchStrzalkami(39, kCtrl | kAlt);
        EXPECT_GT(RuchKat, 0);
        // Back again: the circle and the dot go, the traced curve stays.
        for (int k = 0; k < 10; ++k)
            okno->analiza().RuchStrzalkami(37, kCtrl | kAlt);
        EXPECT_NEAR(RuchKat, 0, 1e-9);
        EXPECT_NE(Obraz(), bez);
    }
    NrLekcji = 0;
}

// Alt with the arrows on an empty plane: the rectangle of perimeter 6 with
// sides x and 3 - x, and the point (x, x(3 - x)) of its area.
TEST_F(StrzalkiTest, AltArrowsOnAnEmptyPlaneWalkTheRectangleOfPerimeterSix)
{
    RuchKat = RuchY1 = 0;
    // The first step starts at x = 3 and wraps to 0; each further one adds 0.05.
    for (int i = 0; i < 31; ++i)
        okno->analiza().RuchStrzalkami(39, kAlt);
    EXPECT_NEAR(obiekty().KlikX, 1.5, 1e-9);
    EXPECT_NEAR(obiekty().KlikY, 2.25, 1e-9);
    EXPECT_NEAR(RuchY1, 1.5, 1e-9);
    okno->analiza().RuchStrzalkami(37, kAlt);
    EXPECT_NEAR(obiekty().KlikX, 1.45, 1e-9);
    EXPECT_NEAR(obiekty().KlikY, 1.45 * 1.55, 1e-9);
}

// The right Alt moves the anchor point along the current direction: along
// the x axis for a horizontal vector, along y = x for the vector (1, 1).
TEST_F(StrzalkiTest, RightAltMovesThePointAlongTheCurrentDirection)
{
    const double krok = 0.1 * SkalaUkladu * MnoznikZakresu;
    okno->stan.WektorVx = 1;
    okno->stan.WektorVy = 0;
    obiekty().PoczatekX = obiekty().PoczatekY = 0;
    pl().rysunek.PoPrzerysowaniu = true;
    okno->analiza().RuchStrzalkami(39, kCtrl | kAlt);
    EXPECT_NEAR(obiekty().KlikX, krok, 1e-6);
    EXPECT_NEAR(obiekty().KlikY, 0, 1e-6);

    okno->stan.WektorVy = 1;
    obiekty().PoczatekX = obiekty().PoczatekY = 0;
    pl().rysunek.PoPrzerysowaniu = true;
    okno->analiza().RuchStrzalkami(39, kCtrl | kAlt);
    const double s = krok * std::cos(std::atan(1.0));
    EXPECT_NEAR(obiekty().KlikX, s, 1e-6);
    EXPECT_NEAR(obiekty().KlikY, s, 1e-6);
}

// The projectile demonstration: the velocity vector rides on the stored
// path, and gravity takes the same amount off its vertical part at every
// step in time.
TEST_F(StrzalkiTest, TheProjectilesVelocityLosesTheSameVerticalSpeedAtEveryStep)
{
    NrLekcji = 56;
    okno->stan.RodzajWykresu = 26;
    for (int k = 0; k < 5; ++k) {
        PunktyWykresuY[k][0] = 0.5 * k;
        PunktyWykresuX[k][0] = 0.5 * k - 0.1 * k * k;
    }
    LiczbaPunktowKrzywej = 5;
    pl().rysunek.PoPrzerysowaniu = true;
    RuchX2 = 0;
    okno->analiza().RuchStrzalkami(37, kAlt);
    EXPECT_EQ(NrPunktuNaKrzywej, 1);
    EXPECT_EQ(obiekty().KlikX, 0.5);
    const double vy1 = okno->stan.WektorVy;
    okno->analiza().RuchStrzalkami(37, kAlt);
    EXPECT_EQ(NrPunktuNaKrzywej, 2);
    const double vy2 = okno->stan.WektorVy;
    okno->analiza().RuchStrzalkami(37, kAlt);
    const double vy3 = okno->stan.WektorVy;
    EXPECT_NEAR(vy1 - vy2, 9.81 * Pi / 180, 1e-4);
    EXPECT_NEAR(vy2 - vy3, vy1 - vy2, 1e-4);
    NrLekcji = 0;
}

}  // namespace
}  // namespace narvoA
