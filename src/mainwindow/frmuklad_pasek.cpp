// The formula bar along the bottom of the main window: the keypad of curve
// families and conics, the formula and coefficient boxes, the area and fill
// keys, and the statistics tables that take its place in statistics mode.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "mainwindow/frmuklad.h"
#include "mainwindow/obrazki.h"
#include "panels/tworzenie.h"
#include "graphs/dziedzina_pola.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/przycisk.h"
#include "platform/siatka.h"

namespace narvoA {

namespace {

// Keys of the keypad: 360 twips square on a pitch of 375.
constexpr double kKlawisz = 360;
constexpr double kOdstep = 375;
double Kolumna(int k)
{
    return 30 + k * kOdstep;
}
double Wiersz(int w)
{
    return 30 + w * kOdstep;
}

}  // namespace

void frmuklad::UtworzPasekWzorow()
{
    pasek.Frame1 = Nowe::Panel(obszar_, "Frame1", 0, 5070, 8040, 1560);

    for (int i = 1; i <= 10; ++i)
        pasek.klawisz[i] = Nowe::Klawisz(pasek.Frame1, "klawisz", "klawiszN", i, Kolumna((i - 1) % 5),
                                         Wiersz((i - 1) / 5), kKlawisz, kKlawisz, Obrazki::Rodzina(i));
    pasek.row_param = Nowe::Klawisz(pasek.Frame1, "row_param", "row_paramN", -1, Kolumna(0), Wiersz(2), kKlawisz,
                                    kKlawisz, Obrazki::Napis(QStringLiteral("x(t)"), 0.42));
    for (int i = 0; i < 4; ++i)
        pasek.row_klawisz[i] = Nowe::Klawisz(pasek.Frame1, "row_klawisz", "row_klawiszN", i, Kolumna(i + 1), Wiersz(2),
                                             kKlawisz, kKlawisz, Obrazki::Stozkowa(i));
    pasek.row_biegun = Nowe::Klawisz(pasek.Frame1, "row_biegun", "row_biegunN", -1, Kolumna(0), Wiersz(3), kKlawisz,
                                     kKlawisz, Obrazki::Napis(QStringLiteral("r(\u03C6)"), 0.42));
    pasek.fun_dowolna = Nowe::Klawisz(pasek.Frame1, "fun_dowolna", "Fun_dowolnaN", -1, Kolumna(1), Wiersz(3), kKlawisz,
                                      kKlawisz, Obrazki::Napis(QStringLiteral("f(x)"), 0.42));
    pasek.otoczenie = Nowe::Klawisz(pasek.Frame1, "otoczenie", "otoczenieN", -1, Kolumna(2), Wiersz(3), kKlawisz,
                                    kKlawisz, Obrazki::Otoczenie());
    pasek.wymie = Nowe::Guzik(pasek.Frame1, "wymie", -1, Kolumna(3), Wiersz(3), kKlawisz, kKlawisz, "");

    pasek.Panel3D2 = Nowe::Panel(pasek.Frame1, "Panel3D2", 1935, 30, 5100, 1500);
    pasek.Text2 = Nowe::Pole(pasek.Panel3D2, "Text2", -1, 45, 45, 480, 360, "y=");
    pasek.Text2->setReadOnly(true);
    pasek.Text3 = Nowe::Pole(pasek.Panel3D2, "Text3", -1, 525, 45, 4530, 360);
    pasek.text2_bis = Nowe::Pole(pasek.Panel3D2, "text2_bis", -1, 45, 45, 480, 360, "W=");
    PolePodpisu(pasek.text2_bis);
    pasek.Text3_bis = Nowe::Pole(pasek.Panel3D2, "Text3_bis", -1, 525, 45, 4500, 360);
    pasek.Text5 = Nowe::Pole(pasek.Panel3D2, "Text5", -1, 2800, 100, kSzerokoscPodpowiedzi, 250,
                             "Naciskaj prawy ALT+ 'strza\xB3ki'");
    pasek.Text5->setReadOnly(true);
    pasek.pan_ot = new QWidget(pasek.Panel3D2);
    pasek.pan_ot->setObjectName("pan_ot");
    Umiesc(pasek.pan_ot, 3255, 45, 1800, 360);
    pasek.pan_ot->setAutoFillBackground(true);
    // The limit in symbols: "x", where x tends, "y", where y tends.
    const double szerokosciOt[4] = {240, 660, 240, 660};
    const char* napisyOt[4] = {"x", "", "y", ""};
    for (int i = 0; i < 4; ++i) {
        pasek.t_ot[i] = Nowe::Pole(pasek.pan_ot, "t_ot", i, 0, 0, szerokosciOt[i], 360, napisyOt[i]);
        pasek.t_ot[i]->setReadOnly(true);
    }
    // The statements of where x and y tend fill their boxes in the large face.
    for (int i : {1, 3})
        PolePodpisu(pasek.t_ot[i]);

    const char* etykiety[5] = {"", "a=", "p=", "q=", "r="};
    for (int i = 1; i <= 4; ++i)
        pasek.dan[i] = Nowe::Pole(pasek.Panel3D2, "dan", i, 45 + (i - 1) * 1140, 465, 360, 330, etykiety[i]);
    for (int i = 0; i <= 4; ++i)
        pasek.danie[i] = Nowe::Pole(pasek.Panel3D2, "danie", i, 405 + std::min(i, 3) * 1140, 465, 780, 330);
    for (int i = 0; i < 3; ++i)
        pasek.danie_rp[i] = Nowe::Pole(pasek.Panel3D2, "danie_rp", i, 405 + i * 1140, 465, 780, 330);
    const char* punkty[3] = {"x=", "y=", "r="};
    for (int i = 0; i < 2; ++i) {
        pasek.t0_row[i] = Nowe::Pole(pasek.Panel3D2, "t0_row", i, 45 + i * 2205, 465, 360, 330, punkty[i]);
        pasek.t_row[i] = Nowe::Pole(pasek.Panel3D2, "t_row", i, 405 + i * 2205, 465, 1800, 330);
    }
    // The r= box takes the row of the x= and y= boxes, which the polar mode
    // hides, so that the range boxes below stay free.
    pasek.t0_row[2] = Nowe::Pole(pasek.Panel3D2, "t0_row", 2, 45, 465, 360, 330, punkty[2]);
    PolePodpisu(pasek.t0_row[2]);
    pasek.t_row[2] = Nowe::Pole(pasek.Panel3D2, "t_row", 2, 405, 465, 4200, 330);
    pasek.Text4 = Nowe::Pole(pasek.Panel3D2, "Text4", -1, 45, 465, 4560, 330);
    pasek.td_rowd[0] = Nowe::Pole(pasek.Panel3D2, "td_rowd", 0, 45, 870, 900, 330);
    pasek.td_rowdd = Nowe::Etykieta(pasek.Panel3D2, "td_rowdd", -1, 960, 870, 420, 330);
    pasek.td_rowdd->setAlignment(Qt::AlignCenter);
    pasek.td_rowd[1] = Nowe::Pole(pasek.Panel3D2, "td_rowd", 1, 1395, 870, 900, 330);
    // The pattern stands right of the domain boxes, which share its row.
    pasek.Panel3D1 = Nowe::Panel(pasek.Panel3D2, "Panel3D1", 2340, 870, 1995, 330);
    for (int i = 1; i <= 16; ++i) {
        pasek.dania[i] = new Obrazek(pasek.Panel3D1);
        pasek.dania[i]->setObjectName(QStringLiteral("dania(%1)").arg(i));
        Umiesc(pasek.dania[i], 0, 0, 3000, 300);
        pasek.dania[i]->hide();
    }
    // Beside the entry boxes, so that the pupil chooses points or vectors
    // where they are typed; a template's panel covers them.
    narzedzia.check_odcinek = Nowe::Opcja(pasek.Panel3D2, "check_odcinek", -1, 3200, 870, 560, 270, "");
    narzedzia.check_odcinek->setIcon(Nowe::Ikona(Obrazki::Wektory(false), 20, 14));
    narzedzia.check_odcinek->setChecked(true);
    narzedzia.check_wektor = Nowe::Opcja(pasek.Panel3D2, "check_wektor", -1, 3780, 870, 560, 270, "");
    narzedzia.check_wektor->setIcon(Nowe::Ikona(Obrazki::Wektory(true), 20, 14));
    narzedzia.check_wektor->lower();
    narzedzia.check_odcinek->lower();
    pasek.InfoLiniowa = Nowe::Polecenie(pasek.Panel3D2, "InfoLiniowa", -1, 4400, 585, 600, 330, "Info");
    pasek.przedzialek = Nowe::Guzik(pasek.Panel3D2, "przedzialek", -1, 4650, 870, 400, 330, "",
                                    Obrazki::Napis(QStringLiteral("[ ]"), 0.6));
    UtworzPolaDziedziny(pasek);
    pasek.PanelTekst = Nowe::Etykieta(pasek.Panel3D2, "PanelTekst", -1, 0, 1230, 5100, 255);
    pasek.PanelTekst->setIndent(4);
    pasek.PanelTekst->setFrameShape(QFrame::Panel);
    pasek.PanelTekst->setFrameShadow(QFrame::Sunken);

    pasek.row_pow = Nowe::Guzik(pasek.Frame1, "row_pow", -1, 7080, 45, 900, 420, "", Obrazki::Pole());
    for (int i = 0; i < 2; ++i)
        pasek.wypel[i] = Nowe::Klawisz(pasek.Frame1, "wypel", "wypelN", i, 7080 + i * 480, 510, 420, 420,
                                       Obrazki::Wypelnienie(i));

    // The design shows the free-formula boxes only; the other entry rows
    // appear with their keys.
    for (QWidget* w : std::initializer_list<QWidget*>{
             pasek.text2_bis, pasek.Text3_bis, pasek.Text5, pasek.pan_ot, pasek.Text4, pasek.td_rowd[0], pasek.td_rowdd,
             pasek.td_rowd[1], pasek.Panel3D1, pasek.InfoLiniowa, pasek.przedzialek, pasek.t0_row[0], pasek.t0_row[1],
             pasek.t0_row[2], pasek.t_row[0], pasek.t_row[1], pasek.t_row[2]})
        w->hide();
    for (int i = 1; i <= 4; ++i)
        pasek.dan[i]->hide();
    for (QLineEdit* p : pasek.danie)
        p->hide();
    for (QLineEdit* p : pasek.danie_rp)
        p->hide();

    tabeleStatystyki.Grid1 = new Siatka(2, 201, obszar_);
    tabeleStatystyki.Grid1->setObjectName("Grid1");
    Umiesc(tabeleStatystyki.Grid1, 0, 5090, 5000, 520);
    tabeleStatystyki.Grid1->UstawFixedCols(1);
    tabeleStatystyki.grid2 = new Siatka(2, 201, obszar_);
    tabeleStatystyki.grid2->setObjectName("grid2");
    Umiesc(tabeleStatystyki.grid2, 5100, 5090, 2900, 520);
    tabeleStatystyki.grid2->UstawFixedCols(1);
    tabeleStatystyki.Grid1->hide();
    tabeleStatystyki.grid2->hide();
}

}  // namespace narvoA
