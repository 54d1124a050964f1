// The canvas and the panels that lie over it: the calculator, the
// definitions, the text window, the drawing toolbox, the scroll bars and the
// function-mapping panel.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "mainwindow/frmuklad.h"
#include "mainwindow/obrazki.h"
#include "mainwindow/panels/tworzenie.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {

void frmuklad::UtworzNakladki()
{
    pic1 = new Plotno(obszar_);
    pic1->setObjectName("pic1");
    Umiesc(pic1, 0, 0, 8040, 5060);
    pic1->setFocusPolicy(Qt::StrongFocus);
    mis = Nowe::Etykieta(obszar_, "mis", -1, 3270, 1780, 1500, 1500);
    info1 = Nowe::Etykieta(obszar_, "info1", -1, 2020, 960, 4000, 1200);
    info1->setFrameShape(QFrame::Box);
    info1->setWordWrap(true);
    info1->setAutoFillBackground(true);

    kalk.Frame2 = Nowe::Ramka(obszar_, "Frame2", "", 4140, 50, 3900, 2600);
    kalk.info_panel2 = Nowe::Panel(kalk.Frame2, "info_panel2", 0, -20, 3900, 2600);
    kalk.Label1 = Nowe::Etykieta(kalk.info_panel2, "Label1", -1, 20, 60, 3820, 255);
    kalk.Label1->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 10; ++i) {
        double lewo = 40, gora = 0, szer = 1200;
        if (i < 6) {
            lewo = 40 + (i % 3) * 1260;
            gora = 360 + (i / 3) * 360;
        } else if (i < 8) {
            lewo = 40 + (i - 6) * 1920;
            gora = 1080;
            szer = 1900;
        } else {
            gora = 1440 + (i - 8) * 360;
            szer = 3820;
        }
        kalk.info_tekst2[i] = Nowe::Pole(kalk.info_panel2, "info_tekst2", i, lewo, gora, szer, 330);
    }
    kalk.cmd_oblicz = Nowe::Guzik(kalk.info_panel2, "cmd_oblicz", -1, 70, 2180, 900, 330, "");
    kalk.info_usun = Nowe::Guzik(kalk.info_panel2, "info_usun", -1, 1630, 2180, 600, 330, "");
    kalk.katyw = Nowe::Guzik(kalk.info_panel2, "katyw", -1, 2300, 2180, 1500, 330, "");

    panelDefinicji.Frame6 = Nowe::Ramka(obszar_, "Frame6", "", 10, 50, 3900, 1155);
    panelDefinicji.info_panel = Nowe::Panel(panelDefinicji.Frame6, "info_panel", 0, -30, 3900, 1155);
    for (int i = 0; i < 6; ++i)
        panelDefinicji.info_tekst[i] = Nowe::Pole(panelDefinicji.info_panel, "info_tekst", i, 40, 90 + (i % 3) * 345,
                                                  3820, 330);
    panelDefinicji.InfoLinia = Nowe::Pole(panelDefinicji.info_panel, "InfoLinia", -1, 0, 0, 3895, 1150);
    panelDefinicji.InfoLinia->hide();

    oknoTekstu.FrameTekst1 = Nowe::Ramka(obszar_, "FrameTekst1", "", 10, -90, 2680, 2430);
    oknoTekstu.Text1 = new QPlainTextEdit(oknoTekstu.FrameTekst1);
    oknoTekstu.Text1->setObjectName("Text1");
    Umiesc(oknoTekstu.Text1, 100, 120, 2560, 2290);

    oknoTekstu.scrol = new QScrollBar(Qt::Horizontal, obszar_);
    oknoTekstu.scrol->setObjectName("scrol");
    Umiesc(oknoTekstu.scrol, 0, 4805, 8040, 255);
    oknoTekstu.scrol2 = new QScrollBar(Qt::Horizontal, obszar_);
    oknoTekstu.scrol2->setObjectName("scrol2");
    Umiesc(oknoTekstu.scrol2, 0, 4805, 8040, 255);

    narzedzia.przybornik = Nowe::Panel(obszar_, "przybornik", 0, 4220, 8040, 840);
    UtworzPrzybornik();
    narzedzia.check_odcinek = Nowe::Opcja(narzedzia.przybornik, "check_odcinek", -1, 60, 90, 560, 270, "");
    narzedzia.check_odcinek->setIcon(Nowe::Ikona(Obrazki::Wektory(false), 20, 14));
    narzedzia.check_odcinek->setChecked(true);
    narzedzia.check_wektor = Nowe::Opcja(narzedzia.przybornik, "check_wektor", -1, 660, 90, 560, 270, "");
    narzedzia.check_wektor->setIcon(Nowe::Ikona(Obrazki::Wektory(true), 20, 14));
    narzedzia.suma_wek = Nowe::Guzik(narzedzia.przybornik, "suma_wek", -1, 1260, 60, 540, 330, "");
    for (int i = 0; i < 2; ++i) {
        narzedzia.wektory_row[i] =
            Nowe::Guzik(narzedzia.przybornik, "wektory_row", i, 1860 + i * 420, 60, 360, 330, "",
                        Obrazki::Napis(i == 0 ? QStringLiteral("\u2225") : QStringLiteral("\u2225\u2192"), 0.55));
        narzedzia.wektory_pros[i] =
            Nowe::Guzik(narzedzia.przybornik, "wektory_pros", i, 2700 + i * 420, 60, 360, 330, "",
                        Obrazki::Napis(i == 0 ? QStringLiteral("\u22A5") : QStringLiteral("\u22A5\u2192"), 0.55));
    }
    narzedzia.OdcinkiPunkty = Nowe::Pole(narzedzia.przybornik, "OdcinkiPunkty", -1, 3900, 60, 1500, 330);
    narzedzia.Label2 = Nowe::Etykieta(narzedzia.przybornik, "Label2", -1, 5400, 60, 300, 330, "=");
    narzedzia.Label2->setAlignment(Qt::AlignCenter);
    narzedzia.DlugoscOdcinka = Nowe::Pole(narzedzia.przybornik, "DlugoscOdcinka", -1, 5700, 60, 1200, 330);
    narzedzia.InfoEdycja = Nowe::Guzik(narzedzia.przybornik, "InfoEdycja", -1, 7340, 60, 600, 330, "Info");

    for (QWidget* w :
         std::initializer_list<QWidget*>{mis, info1, kalk.Frame2, panelDefinicji.Frame6, oknoTekstu.FrameTekst1,
                                         oknoTekstu.scrol, oknoTekstu.scrol2, narzedzia.przybornik})
        w->hide();
    UtworzPanelOdwzorowan();
}

// The tool keys and the construction buttons, in the toolbox's second row.
void frmuklad::UtworzPrzybornik()
{
    constexpr double kGora = 450, kKrok = 420, kBok = 360;
    const auto napis = [](const char16_t* t) { return Obrazki::Napis(QString::fromUtf16(t), 0.6); };
    const struct {
        KlawiszObrazkowy*& klawisz;
        const char *nazwa, *nazwaN;
        const char16_t* obraz;
    } klawisze[] = {{narzedzia.PrzybornikOdc, "PrzybornikOdc", "PrzybornikOdcN", u"\u2215"},
                    {narzedzia.PrzybornikOkregi, "PrzybornikOkregi", "PrzybornikOkregiN", u"\u25CB"},
                    {narzedzia.PrzybornikPkt, "PrzybornikPkt", "PrzybornikPktN", u"\u2022A"},
                    {narzedzia.przybornikProsta, "przybornikProsta", "przybornikProstaN", u"\u2194"}};
    double x = 60;
    for (const auto& k : klawisze) {
        k.klawisz = Nowe::Klawisz(narzedzia.przybornik, k.nazwa, k.nazwaN, -1, x, kGora, kBok, kBok, napis(k.obraz));
        x += kKrok;
    }
    const struct {
        Przycisk*& guzik;
        const char* nazwa;
        const char16_t* obraz;
    } guziki[] = {{narzedzia.PrzybornikKwadrat, "PrzybornikKwadrat", u"\u25A1"},
                  {narzedzia.PrzybornikTrojkat, "PrzybornikTrojkat", u"\u25B3"},
                  {narzedzia.Przybornik_rownolegle, "Przybornik_rownolegle", u"\u2225"},
                  {narzedzia.PrzybornikWystawProstop, "PrzybornikWystawProstop", u"\u22A5"},
                  {narzedzia.Przybornik_prostop, "Przybornik_prostop", u"\u22BE"},
                  {narzedzia.Przybornik_dwus, "Przybornik_dwus", u"\u2220"},
                  {narzedzia.Przybornik_sym, "Przybornik_sym", u"\u2195"}};
    x += kKrok;
    for (const auto& g : guziki) {
        g.guzik = Nowe::Guzik(narzedzia.przybornik, g.nazwa, -1, x, kGora, kBok, kBok, "", napis(g.obraz));
        x += kKrok;
    }
}

void frmuklad::UtworzPanelOdwzorowan()
{
    odwzorowania.Framep = Nowe::Ramka(obszar_, "Framep", "", 0, 0, 8040, 3660);
    odwzorowania.panel_funkcje = Nowe::Panel(odwzorowania.Framep, "panel_funkcje", 0, 0, 4860, 3600);
    odwzorowania.ext3[0] = Nowe::Etykieta(odwzorowania.panel_funkcje, "ext3", 0, 30, 60, 240, 2760);
    odwzorowania.Pictur = new Plotno(odwzorowania.panel_funkcje);
    odwzorowania.Pictur->setObjectName("Pictur");
    Umiesc(odwzorowania.Pictur, 270, 60, 1500, 2760);
    odwzorowania.ext3[1] = Nowe::Etykieta(odwzorowania.panel_funkcje, "ext3", 1, 1770, 60, 240, 2760);
    for (QLabel* e : odwzorowania.ext3)
        e->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (int i = 1; i <= 8; ++i) {
        const double gora = 60 + (i - 0.5) * 2760 / 9 - 135;
        odwzorowania.ext1[i] = Nowe::Pole(odwzorowania.panel_funkcje, "ext1", i, 300, gora, 480, 270);
        odwzorowania.ext2[i] = Nowe::Pole(odwzorowania.panel_funkcje, "ext2", i, 1260, gora, 480, 270);
        odwzorowania.ext2_bis[i] = Nowe::Pole(odwzorowania.panel_funkcje, "ext2_bis", i, 1260, gora, 480, 270);
        odwzorowania.ext2_bis[i]->hide();
    }
    odwzorowania.txt_polecenie = Nowe::Pole(odwzorowania.panel_funkcje, "txt_polecenie", -1, 2100, 60, 1980, 540);
    odwzorowania.Label_fun = Nowe::Etykieta(odwzorowania.panel_funkcje, "Label_fun", -1, 2100, 660, 1300, 255);
    odwzorowania.text_fun = Nowe::Pole(odwzorowania.panel_funkcje, "text_fun", -1, 2100, 930, 2640, 300);
    odwzorowania.text_fun_bis = Nowe::Pole(odwzorowania.panel_funkcje, "text_fun_bis", -1, 2100, 930, 2640, 300);
    odwzorowania.text_fun_bis->hide();
    odwzorowania.zbior_wartosci = Nowe::Polecenie(odwzorowania.panel_funkcje, "zbior_wartosci", -1, 2100, 1290, 1290,
                                                  330, "");
    odwzorowania.fun_odwrot = Nowe::Polecenie(odwzorowania.panel_funkcje, "fun_odwrot", -1, 3450, 1290, 1290, 330, "");
    odwzorowania.Fram = Nowe::Ramka(odwzorowania.panel_funkcje, "Fram", "", 2100, 1680, 1290, 1020);
    QWidget* poziomy = new QWidget(odwzorowania.Fram);
    Umiesc(poziomy, 660, 0, 630, 1020);
    for (int i = 0; i < 3; ++i) {
        odwzorowania.cwic[i] = Nowe::Opcja(odwzorowania.Fram, "cwic", i, 60, 240 + i * 255, 600, 255, "");
        odwzorowania.trud[i] = Nowe::Opcja(poziomy, "trud", i, 0, 240 + i * 255, 600, 255, "");
    }
    odwzorowania.cwic[0]->setChecked(true);
    odwzorowania.trud[0]->setChecked(true);
    odwzorowania.Frame4 = Nowe::Ramka(odwzorowania.panel_funkcje, "Frame4", "", 3450, 1680, 1290, 1020);
    odwzorowania.losow_wybor[0] = Nowe::Polecenie(odwzorowania.Frame4, "losow_wybor", 0, 60, 270, 1170, 330, "");
    odwzorowania.losow_wybor[1] = Nowe::Polecenie(odwzorowania.Frame4, "losow_wybor", 1, 60, 630, 1170, 330, "");
    odwzorowania.fr_punktacja = Nowe::Ramka(odwzorowania.panel_funkcje, "fr_punktacja", "", 2100, 2760, 1290, 780);
    for (int i = 0; i < 2; ++i)
        odwzorowania.ocena[i] = Nowe::Pole(odwzorowania.fr_punktacja, "ocena", i, 60, 240 + i * 255, 1170, 240);
    odwzorowania.cwicenia = Nowe::Wybor(odwzorowania.panel_funkcje, "cwicenia", -1, 3450, 2760, 700, 255, "");
    odwzorowania.komputer = Nowe::Wybor(odwzorowania.panel_funkcje, "komputer", -1, 4150, 2760, 700, 255, "");
    odwzorowania.ukrycie = Nowe::Wybor(odwzorowania.panel_funkcje, "ukrycie", -1, 3450, 3030, 700, 255, "");
    odwzorowania.us = Nowe::Polecenie(odwzorowania.panel_funkcje, "us", -1, 4150, 3000, 640, 300, "");
    odwzorowania.sprawdzenie = Nowe::Polecenie(odwzorowania.panel_funkcje, "sprawdzenie", -1, 3450, 3300, 700, 270, "");
    odwzorowania.przerwa0 = Nowe::Polecenie(odwzorowania.panel_funkcje, "przerwa0", -1, 4150, 3300, 640, 270, "");
    odwzorowania.koniecF = Nowe::Polecenie(odwzorowania.panel_funkcje, "koniecF", -1, 4360, 3300, 250, 270, "X");
    odwzorowania.funkcje_tekst = Nowe::Pole(odwzorowania.Framep, "funkcje_tekst", -1, 4860, 60, 3180, 3540);
    odwzorowania.funkcje_tekst->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    odwzorowania.Framep->hide();
}

}  // namespace narvoA
