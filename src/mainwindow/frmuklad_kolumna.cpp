// The right-hand column of the main window: the tool bar, the option panels
// and the side bar with the panels that take its place (statistics, integral,
// transformations, neighbourhood).
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "mainwindow/frmuklad.h"
#include "mainwindow/obrazki.h"
#include "panels/przyciski_wektorow.h"
#include "panels/tworzenie.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/przycisk.h"

namespace narvoA {

namespace {

// Builds the controls that stand to the right of the 8040-wide canvas and keeps their pointers in
// kolumnaPrawa, boczny and narzedzia. UtworzPrawaKolumne stacks three panels from the top of the
// window's area, and UtworzPanelBoczny puts the side bar under them with four hidden panels inside
// it. Positions and sizes are design units counted from the corner of the parent control. In the
// factory calls an index of -1 goes with a control that stands alone, and 0 or more with a member
// of an array.
constexpr double kKlawisz = 360;
// Left edge of key column k; the step of 375 leaves 15 between keys of 360. Column 3 starts at 15
// + 3 * 375 = 1140 and ends at 1500, so a fifth column would not fit in the 1560 of Panel3D4.
double Kolumna(int k)
{
    return 15 + k * 375;
}
// Top edge of key row w, with 30 between rows. Row 4 starts at 30 + 4 * 390 = 1590 and ends at
// 1950, so the panel's height of 1980 holds five rows and no more.
double Wiersz(int w)
{
    return 30 + w * 390;
}

// The picture is made at 28 by 14 and the icon size is set to match, since Qt would otherwise fit
// the icon to the default size of its style. Change both together.
void IkonaOpcji(QAbstractButton* b, const Rysunek& r)
{
    b->setIcon(Nowe::Ikona(r, 28, 14));
    b->setIconSize(QSize(28, 14));
}

// Returns a painter for a level line through the middle of its rectangle, ending 2 short of either
// side. The lambda holds copies of the width and the style, because it runs after Linia has
// returned.
Rysunek Linia(double grubosc, Qt::PenStyle styl = Qt::SolidLine)
{
    return [grubosc, styl](QPainter& p, const QRectF& r) {
        p.setPen(QPen(QColor(0, 0, 160), grubosc, styl));
        p.drawLine(QPointF(r.left() + 2, r.center().y()), QPointF(r.right() - 2, r.center().y()));
    };
}

}  // namespace

// obszar_ must exist first, as it is the parent of the three panels. They meet edge to edge at
// 1980 and 2880 and end at 4110, so a change in one height means moving the panels below it, obok2
// at 4130 included.
void frmuklad::UtworzPrawaKolumne()
{
    kolumnaPrawa.Panel3D4 = Nowe::Panel(obszar_, "Panel3D4", 8040, 0, 1560, 1980);
    kolumnaPrawa.cmdrysujf = Nowe::Guzik(kolumnaPrawa.Panel3D4, "cmdrysujf", -1, Kolumna(0), Wiersz(0), kKlawisz,
                                         kKlawisz, "", Obrazki::Rysuj());
    kolumnaPrawa.cmdstart = Nowe::Guzik(kolumnaPrawa.Panel3D4, "cmdstart", -1, Kolumna(1), Wiersz(0), kKlawisz,
                                        kKlawisz, "", Obrazki::Czysc());
    kolumnaPrawa.cmdZoom_in = Nowe::Guzik(kolumnaPrawa.Panel3D4, "cmdZoom_in", -1, Kolumna(2), Wiersz(0), kKlawisz,
                                          kKlawisz, "", Obrazki::Lupa(true));
    kolumnaPrawa.cmdzoom_out = Nowe::Guzik(kolumnaPrawa.Panel3D4, "cmdzoom_out", -1, Kolumna(3), Wiersz(0), kKlawisz,
                                           kKlawisz, "", Obrazki::Lupa(false));
    // A two-state key takes a pair of names, the second with an N for its pressed half. This
    // picture is the released face.
    kolumnaPrawa.pan = Nowe::Klawisz(kolumnaPrawa.Panel3D4, "pan", "panN", -1, Kolumna(0), Wiersz(1), kKlawisz,
                                     kKlawisz, Obrazki::Napis(QStringLiteral("St"), 0.5));
    // The pressed half gets its own face, so the caption changes from St to Un while the key is
    // down. The tint goes first or it would cover the text, and adjusted(1, 1, 1, 1) shifts the
    // text by 1 right and down without resizing it.
    kolumnaPrawa.pan->Wcisniety()->UstawRysunek([](QPainter& p, const QRectF& r) {
        p.fillRect(r, QColor(200, 214, 236));
        Obrazki::Napis(QStringLiteral("Un"), 0.5)(p, r.adjusted(1, 1, 1, 1));
    });
    // The seven keys fill rows 1 and 2 from cell 5 on, counting four cells to a row, because pan
    // holds cell 4. Key 0 gives 5 % 4 = 1 and 5 / 4 = 1, next to pan; key 3 gives column 0 of row
    // 2; key 6 gives column 3 of row 2.
    for (int i = 0; i < 7; ++i)
        kolumnaPrawa.rib_pole[i] = Nowe::Klawisz(kolumnaPrawa.Panel3D4, "rib_pole", "rib_poleN", i,
                                                 Kolumna((i + 5) % 4), Wiersz((i + 5) / 4), kKlawisz, kKlawisz,
                                                 Obrazki::TrybPola(i));
    kolumnaPrawa.litery = Nowe::Klawisz(kolumnaPrawa.Panel3D4, "litery", "literyN", -1, Kolumna(0), Wiersz(3), kKlawisz,
                                        kKlawisz, Obrazki::Napis(QStringLiteral("Aa"), 0.5));
    kolumnaPrawa.rezerwa = Nowe::Klawisz(kolumnaPrawa.Panel3D4, "rezerwa", "rezerwaN", -1, Kolumna(1), Wiersz(3),
                                         kKlawisz, kKlawisz, Obrazki::Statystyka());
    kolumnaPrawa.push_przek = Nowe::Klawisz(kolumnaPrawa.Panel3D4, "push_przek", "push_przekN", -1, Kolumna(2),
                                            Wiersz(3), kKlawisz, kKlawisz, Obrazki::Przeksztalcenie());
    // This key and prostopadle share the cell of column 3, each half a key wide: 1140 to 1320 and
    // 1320 to 1500.
    kolumnaPrawa.rownolegle = Nowe::Guzik(kolumnaPrawa.Panel3D4, "rownolegle", -1, Kolumna(3), Wiersz(3), kKlawisz / 2,
                                          kKlawisz, "", Obrazki::Napis(QStringLiteral("\u2225"), 0.6));
    kolumnaPrawa.prostopadle = Nowe::Guzik(kolumnaPrawa.Panel3D4, "prostopadle", -1, Kolumna(3) + kKlawisz / 2,
                                           Wiersz(3), kKlawisz / 2, kKlawisz, "",
                                           Obrazki::Napis(QStringLiteral("\u22A5"), 0.6));
    kolumnaPrawa.cmdwart = Nowe::Guzik(kolumnaPrawa.Panel3D4, "cmdwart", -1, Kolumna(0), Wiersz(4), kKlawisz, kKlawisz,
                                       "", Obrazki::Napis(QStringLiteral("f(a)"), 0.38));
    kolumnaPrawa.cmdmonoton = Nowe::Guzik(kolumnaPrawa.Panel3D4, "cmdmonoton", -1, Kolumna(1), Wiersz(4), kKlawisz,
                                          kKlawisz, "", Obrazki::Monotonicznosc());
    kolumnaPrawa.stycz_ny = Nowe::Guzik(kolumnaPrawa.Panel3D4, "stycz_ny", -1, Kolumna(2), Wiersz(4), kKlawisz,
                                        kKlawisz, "", Obrazki::Styczna());
    kolumnaPrawa.poch_info = Nowe::Guzik(kolumnaPrawa.Panel3D4, "poch_info", -1, Kolumna(3), Wiersz(4), kKlawisz,
                                         kKlawisz, "", Obrazki::Napis(QStringLiteral("f\u2032"), 0.5));

    kolumnaPrawa.pnlFunkcjeSpecjalne = Nowe::Panel(obszar_, "pnlFunkcjeSpecjalne", 8040, 1980, 1560, 900);
    // Check(1), (3) and (4) change with the language.
    const char* opcje[5] = {"abs", "", "int", "", ""};
    // Two columns, filled row by row: even indexes at the left, odd ones at the right, in rows at
    // 45, 330 and 615. Check(4) is alone in the last row, and pole_f takes the free place beside
    // it.
    for (int i = 0; i < 5; ++i)
        kolumnaPrawa.Check[i] = Nowe::Wybor(kolumnaPrawa.pnlFunkcjeSpecjalne, "Check", i, i % 2 ? 735 : 45,
                                            45 + (i / 2) * 285, i % 2 ? 810 : 675, 255, opcje[i]);
    kolumnaPrawa.pole_f = Nowe::Guzik(kolumnaPrawa.pnlFunkcjeSpecjalne, "pole_f", -1, 840, 600, 480, 270, "");
    // The vector buttons take the places of "abs" and "int" while vector
    // mode is on: the boxes then hold components, not a formula to modify.
    narzedzia.suma_wek = Nowe::Guzik(kolumnaPrawa.pnlFunkcjeSpecjalne, "suma_wek", -1, 45, 30, 675, 285, "");
    // The pair splits the width of Check(2), which runs from 45 to 720: this button ends at 375
    // and its neighbour starts at 390. These are the elements with index 0; those with index 1
    // have przybornik as their parent.
    narzedzia.wektory_row[0] = Nowe::Guzik(kolumnaPrawa.pnlFunkcjeSpecjalne, "wektory_row", 0, 45, 315, 330, 285, "",
                                           Obrazki::Napis(QStringLiteral("\u2225"), 0.55));
    narzedzia.wektory_pros[0] = Nowe::Guzik(kolumnaPrawa.pnlFunkcjeSpecjalne, "wektory_pros", 0, 390, 315, 330, 285, "",
                                            Obrazki::Napis(QStringLiteral("\u22A5"), 0.55));
    // Starts with vector mode off. The call gets both structures, so it stands after the boxes and
    // the buttons that replace them have been created.
    PokazPrzyciskiWektorow(kolumnaPrawa, narzedzia, false);

    kolumnaPrawa.pnlopcje = Nowe::Panel(obszar_, "pnlopcje", 8040, 2880, 1560, 1230);
    // param(1) and (3) change with the language.
    const char* parametr[4] = {"::", "", "4", ""};
    // Same order as Check: param(0) and (1) in the upper row, (2) and (3) in the lower one, 285
    // further down.
    for (int i = 0; i < 4; ++i)
        kolumnaPrawa.param[i] = Nowe::Wybor(kolumnaPrawa.pnlopcje, "param", i, 60 + (i % 2) * 750, 45 + (i / 2) * 285,
                                            720, 255, parametr[i]);
    // Thin and thick are radio buttons with one parent, so Qt lets just one of them be checked.
    // Their samples differ in pen width, 1 against 3.
    kolumnaPrawa.check_cienka = Nowe::Opcja(kolumnaPrawa.pnlopcje, "check_cienka", -1, 60, 615, 720, 255, "");
    IkonaOpcji(kolumnaPrawa.check_cienka, Linia(1));
    kolumnaPrawa.check_gruba = Nowe::Opcja(kolumnaPrawa.pnlopcje, "check_gruba", -1, 810, 615, 720, 255, "");
    IkonaOpcji(kolumnaPrawa.check_gruba, Linia(3));
    // Without this neither width would be chosen at the start, as an exclusive group begins with
    // no button checked.
    kolumnaPrawa.check_cienka->setChecked(true);
    kolumnaPrawa.styl = Nowe::Wybor(kolumnaPrawa.pnlopcje, "styl", -1, 60, 900, 720, 255, "");
    IkonaOpcji(kolumnaPrawa.styl, Linia(1.5, Qt::DashLine));
    kolumnaPrawa.klawisz_kolor = Nowe::Guzik(kolumnaPrawa.pnlopcje, "klawisz_kolor", -1, 840, 885, 480, 300, "",
                                             Obrazki::Kolory());
}

// Everything here hangs under obok2, so hiding or showing that panel takes its contents along. A
// child hidden by its own hide() stays hidden when obok2 is shown, and the two hiding loops rely
// on this.
void frmuklad::UtworzPanelBoczny()
{
    boczny.obok2 = Nowe::Panel(obszar_, "obok2", 8040, 4130, 1560, 2500);
    // Keys of 360 at steps of 400; the last one starts at 60 + 5 * 400 = 2060 and ends at 2420,
    // inside the 2500 of obok2.
    for (int i = 0; i < 6; ++i)
        boczny.a_wyw[i] = Nowe::Guzik(boczny.obok2, "a_wyw", i, 330, 60 + i * 400, 900, 360, "", Obrazki::Boczny(i));
    // Lies exactly over a_wyw(3), at 60 + 3 * 400 = 1260, with the switched-on picture; a_wyw5N
    // does the same for a_wyw(5). Whoever moves a key must move its twin too.
    boczny.a_wyw3N = Nowe::Guzik(boczny.obok2, "a_wyw3N", -1, 330, 60 + 3 * 400, 900, 360, "",
                                 Obrazki::BocznyWlaczony(3));
    boczny.a_wyw5N = Nowe::Guzik(boczny.obok2, "a_wyw5N", -1, 330, 60 + 5 * 400, 900, 360, "",
                                 Obrazki::BocznyWlaczony(5));
    // Leaves keys 0 to 3 to appear when obok2 is first shown.
    for (QWidget* w : std::initializer_list<QWidget*>{boczny.a_wyw[4], boczny.a_wyw[5], boczny.a_wyw3N, boczny.a_wyw5N,
                                                      boczny.obok2})
        w->hide();

    // Starts at 900, below the first two side keys, the second of which ends at 820, so those stay
    // uncovered. At -10 and 1580 wide the panel passes obok2 by 10 on both sides, and Qt clips
    // what lies outside the parent.
    boczny.statyk_panel = Nowe::Panel(boczny.obok2, "statyk_panel", -10, 900, 1580, 2040);
    boczny.statyk_op[0] = Nowe::Opcja(boczny.statyk_panel, "statyk_op", 0, 60, 40, 1400, 255, "");
    boczny.statyk_op[1] = Nowe::Opcja(boczny.statyk_panel, "statyk_op", 1, 60, 320, 1400, 255, "histogram");
    // The captions are boxes that only show their text.
    for (int i = 0; i < 2; ++i) {
        // Indexes 0 and 1 are the captions, and the box for caption i is statyk_text(i + 2) in the
        // same row, at 640 or 960.
        boczny.statyk_text[i] = Nowe::Pole(boczny.statyk_panel, "statyk_text", i, 60, 640 + i * 320, 1000, 285);
        boczny.statyk_text[i]->setReadOnly(true);
        // Read-only alone would still let a click or Tab put the cursor into the caption.
        boczny.statyk_text[i]->setFocusPolicy(Qt::NoFocus);
    }
    boczny.statyk_text[2] = Nowe::Pole(boczny.statyk_panel, "statyk_text", 2, 1080, 640, 420, 285, "1");
    boczny.statyk_text[3] = Nowe::Pole(boczny.statyk_panel, "statyk_text", 3, 1080, 960, 420, 285, "0");
    boczny.statyk_srednia = Nowe::Polecenie(boczny.statyk_panel, "statyk_srednia", -1, 60, 1290, 600, 330, "");
    boczny.Alto = Nowe::Klawisz(boczny.statyk_panel, "Alto", "AltoN", -1, 810, 1275, kKlawisz, kKlawisz,
                                Obrazki::Napis(QStringLiteral("A"), 0.55));
    boczny.statyk_demo = Nowe::Klawisz(boczny.statyk_panel, "statyk_demo", "statyk_demoN", -1, 1200, 1275, kKlawisz,
                                       kKlawisz, Obrazki::Napis(QStringLiteral("D"), 0.55));
    boczny.statyk_koniec = Nowe::Polecenie(boczny.statyk_panel, "statyk_koniec", -1, 60, 1680, 1440, 300, "");
    // Both keys are options the draw command and the statistics file read:
    // a press only swaps the pair.
    for (KlawiszObrazkowy* k : {boczny.Alto, boczny.statyk_demo})
        k->UstawAkcje([](bool) {});

    boczny.calka_pan = Nowe::Panel(boczny.obok2, "calka_pan", -10, 900, 1580, 2400);
    // Rows of a label and its box: a, b, n, P1, P2; then P1 -/+ P2; then the keys.
    // The captions of the first three follow the language.
    const char* opisyCalki[5] = {"", "", "", "P1=", "P2="};
    const char* poczatkoweCalki[3] = {"0", "1", "5"};
    for (int i = 0; i < 5; ++i) {
        // The first three rows have long captions and short boxes, the two result rows the
        // reverse. The box takes 1440 - szer, so both kinds end at 1500: 1060 + 440 and 600 + 900.
        const double szer = i < 3 ? 1000 : 540;
        boczny.calka[i] = Nowe::Pole(boczny.calka_pan, "calka", i, 60, 60 + i * 330, szer, 300, opisyCalki[i]);
        boczny.calka_t[i] = Nowe::Pole(boczny.calka_pan, "calka_t", i, 60 + szer, 60 + i * 330, 1440 - szer, 300,
                                       i < 3 ? poczatkoweCalki[i] : "");
    }
    const char* sumaCalek[3] = {"P1", "-", "P2="};
    // Left edges of the three parts of the sum row, then of its result box. A part is as wide as
    // the distance to the next edge: 420 - 60 = 360, 600 - 420 = 180 and 1080 - 600 = 480.
    const double lewoSumy[4] = {60, 420, 600, 1080};
    for (int i = 5; i < 8; ++i)
        boczny.calka[i] = Nowe::Pole(boczny.calka_pan, "calka", i, lewoSumy[i - 5], 1710,
                                     lewoSumy[i - 4] - lewoSumy[i - 5], 300, sumaCalek[i - 5]);
    // Index 5 continues the boxes of the five rows above, while the captions of this row are
    // calka(5) to (7); from here on the two arrays no longer match by index.
    boczny.calka_t[5] = Nowe::Pole(boczny.calka_pan, "calka_t", 5, 1080, 1710, 420, 300);
    // calka(6), the sign between P1 and P2, stays open for typing. The loop uses the pointers, so
    // it has to follow both loops that create them.
    for (QLineEdit* p : boczny.calka)
        if (p != boczny.calka[6]) p->setReadOnly(true);
    for (int i = 0; i < 2; ++i)
        boczny.calka_kl[i] = Nowe::Polecenie(boczny.calka_pan, "calka_kl", i, 60 + i * 735, 2040, 705, 300, "");

    // The transformations panel covers the side bar: two rows of three keys,
    // the three parameter rows, the switches, the table key and the exit.
    boczny.Panel_przek = Nowe::Panel(boczny.obok2, "Panel_przek", -10, -10, 1580, 2640);
    // Three keys to a row: key 4 lands at 150 + 1 * 450 = 600 and 60 + 1 * 390 = 450.
    for (int i = 0; i < 6; ++i)
        boczny.przeksztalcenie[static_cast<std::size_t>(i)] = Nowe::Klawisz(boczny.Panel_przek, "przeksztalcenie",
                                                                            "przeksztalcenieN", i, 150 + (i % 3) * 450,
                                                                            60 + (i / 3) * 390, 400, 360,
                                                                            Obrazki::PrzeksztalcenieNr(i));
    // These two arrays count from 1, and element 0 is not set here, so code that walks them must
    // start at 1. The rows stand at 850, 1160 and 1470.
    for (int i = 1; i <= 3; ++i) {
        const double gora = 850 + (i - 1) * 310;
        boczny.text_prz[static_cast<std::size_t>(i)] = Nowe::Etykieta(boczny.Panel_przek, "text_prz", i, 60, gora, 560,
                                                                      300, i == 1 ? "Vx = " : (i == 2 ? "Vy = " : ""));
        boczny.text_przek[static_cast<std::size_t>(i)] = Nowe::Pole(boczny.Panel_przek, "text_przek", i, 620, gora, 880,
                                                                    300, "0");
    }
    boczny.stop_rad = Nowe::Wybor(boczny.Panel_przek, "stop_rad", -1, 60, 1800, 1440, 255, "");
    boczny.stop_rad->setChecked(true);
    boczny.rys_przek = Nowe::Wybor(boczny.Panel_przek, "rys_przek", -1, 60, 2090, 1000, 255, "");
    boczny.rys_przek->setChecked(true);
    boczny.rezerwa2 = Nowe::Klawisz(boczny.Panel_przek, "rezerwa2", "rezerwa2N", -1, 1140, 2120, kKlawisz, kKlawisz,
                                    Obrazki::Napis(QStringLiteral("x|y"), 0.4));
    boczny.przek_wyjscie = Nowe::Polecenie(boczny.Panel_przek, "przek_wyjscie", -1, 60, 2360, 1000, 270, "");

    // Same place and size as Panel_przek, and created later, so it would lie on top if both were
    // shown.
    boczny.panel_otocz = Nowe::Panel(boczny.obok2, "panel_otocz", -10, -10, 1580, 2640);
    // Qt's default Tab order follows creation, so the x row at 1920 comes before the eps row at
    // 60. Reordering these lines changes how Tab moves.
    boczny.otocz_name = Nowe::Pole(boczny.panel_otocz, "otocz_name", -1, 60, 1920, 360, 300, "x=");
    boczny.otoczenie_text = Nowe::Pole(boczny.panel_otocz, "otoczenie_text", -1, 420, 1920, 700, 300, "1");
    boczny.otoczenie_koniec = Nowe::Polecenie(boczny.panel_otocz, "otoczenie_koniec", -1, 60, 2280, 1060, 300, "");
    boczny.eps_name = Nowe::Pole(boczny.panel_otocz, "eps_name", -1, 60, 60, 360, 300, "e=");
    boczny.epsilon = Nowe::Pole(boczny.panel_otocz, "epsilon", -1, 420, 60, 700, 300);
    boczny.eps_pokaz = Nowe::Wybor(boczny.panel_otocz, "eps_pokaz", -1, 1140, 60, 420, 300, "");
    boczny.otocz_prom = Nowe::Pole(boczny.panel_otocz, "otocz_prom", -1, 60, 420, 360, 300, "d=");
    boczny.promien = Nowe::Pole(boczny.panel_otocz, "promien", -1, 420, 420, 700, 300);
    boczny.otocz_pokaz = Nowe::Wybor(boczny.panel_otocz, "otocz_pokaz", -1, 1140, 420, 420, 300, "");
    boczny.granica_minus = Nowe::Wybor(boczny.panel_otocz, "granica_minus", -1, 60, 840, 1400, 300, "");
    boczny.granica_plus = Nowe::Wybor(boczny.panel_otocz, "granica_plus", -1, 60, 1170, 1400, 300, "");
    // The two sides are the radio buttons of this panel and exclude each other; granica_minus and
    // granica_plus above are separate switches.
    boczny.granica_l = Nowe::Opcja(boczny.panel_otocz, "granica_l", -1, 60, 1530, 700, 300, "gl");
    boczny.granica_p = Nowe::Opcja(boczny.panel_otocz, "granica_p", -1, 780, 1530, 700, 300, "");
    // The right-hand limit until the pupil asks for the other side.
    boczny.granica_p->setChecked(true);
    boczny.eps_pokaz->setChecked(true);
    boczny.otocz_pokaz->setChecked(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{boczny.statyk_panel, boczny.calka_pan, boczny.Panel_przek, boczny.panel_otocz})
        w->hide();
}

}  // namespace narvoA
