// The canvas and the panels that lie over it: the calculator, the
// definitions, the text window, the drawing toolbox, the scroll bars and the
// function-mapping panel.
#include <QButtonGroup>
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
#include "panels/tworzenie.h"
#include "platform/kreski_tekstu.h"
#include "platform/pasek_przewijania.h"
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
    // The help of the Info key: its lines over the whole panel, each broken
    // at words, and scrolled where they do not fit.
    panelDefinicji.InfoLinia = new QPlainTextEdit(panelDefinicji.info_panel);
    panelDefinicji.InfoLinia->setObjectName("InfoLinia");
    Umiesc(panelDefinicji.InfoLinia, 0, 0, 3895, 1150);
    panelDefinicji.InfoLinia->setReadOnly(true);
    panelDefinicji.InfoLinia->setWordWrapMode(QTextOption::WordWrap);
    panelDefinicji.InfoLinia->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelDefinicji.InfoLinia->hide();

    oknoTekstu.FrameTekst1 = Nowe::Ramka(obszar_, "FrameTekst1", "", 10, -90, 2680, 2430);
    oknoTekstu.Text1 = new QPlainTextEdit(oknoTekstu.FrameTekst1);
    oknoTekstu.Text1->setObjectName("Text1");
    Umiesc(oknoTekstu.Text1, 100, 120, 2560, 2290);
    // Lines break between words only, as a classic text box breaks them: a
    // lesson's rule of "=" signs, wider than the window in our faces, stays
    // one rule, drawn closer to end at the box's edge, instead of a rule and
    // a stray mark.
    oknoTekstu.Text1->setWordWrapMode(QTextOption::WordWrap);
    oknoTekstu.Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KreskiNaSzerokosc(oknoTekstu.Text1);

    oknoTekstu.scrol = new PasekPrzewijania(Qt::Horizontal, obszar_);
    oknoTekstu.scrol->setObjectName("scrol");
    Umiesc(oknoTekstu.scrol, 0, 4805, 8040, 255);
    oknoTekstu.scrol2 = new PasekPrzewijania(Qt::Horizontal, obszar_);
    oknoTekstu.scrol2->setObjectName("scrol2");
    Umiesc(oknoTekstu.scrol2, 0, 4805, 8040, 255);
    oknoTekstu.scrol->setRange(0, 32767);
    oknoTekstu.scrol->setValue(800);
    oknoTekstu.scrol->hide();
    oknoTekstu.przerwa0 = Nowe::Polecenie(obszar_, "przerwa0", -1, 6000, 120, 1200, 300, "");
    oknoTekstu.przerwa0->hide();

    narzedzia.przybornik = Nowe::Panel(obszar_, "przybornik", 0, 4220, 8040, 840);
    UtworzPrzybornik();
    // The second pair serves the transformations; the first sits with the
    // special functions.
    narzedzia.wektory_row[1] = Nowe::Guzik(narzedzia.przybornik, "wektory_row", 1, 2280, 60, 360, 330, "",
                                           Obrazki::Napis(QStringLiteral("\u2225\u2192"), 0.55));
    narzedzia.wektory_pros[1] = Nowe::Guzik(narzedzia.przybornik, "wektory_pros", 1, 3120, 60, 360, 330, "",
                                            Obrazki::Napis(QStringLiteral("\u22A5\u2192"), 0.55));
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
    PanelOdwzorowan& o = odwzorowania;
    // The holder and the help text lie over the canvas as the canvas's
    // siblings, which the canvas starts at the corner of: inside the canvas
    // they would lie below the calculator, the definitions panel and the text
    // window. The holder follows the panel, so that a drag never clips it.
    o.Framep = Nowe::Ramka(obszar_, "Framep", "", 0, 0, 8694, 3961);
    o.panel_funkcje = Nowe::Panel(o.Framep, "panel_funkcje", 0, 0, 8700, 3960);
    o.txt_polecenie = Nowe::Pole(o.panel_funkcje, "txt_polecenie", -1, 50, 50, 8535, 405);
    // The info and end keys lie on the line's two ends: the verdict stands in
    // the middle, or its "nie" would be read as nothing.
    o.txt_polecenie->setAlignment(Qt::AlignCenter);
    o.info_funkcje = Nowe::Polecenie(o.panel_funkcje, "info_funkcje", -1, 160, 120, 705, 240, "info");
    o.koniecF = Nowe::Polecenie(o.panel_funkcje, "koniecF", -1, 7850, 120, 600, 240, "end");
    o.Pictur = new Plotno(o.panel_funkcje);
    o.Pictur->setObjectName("Pictur");
    Umiesc(o.Pictur, 50, 550, 8535, 3280);
    QWidget* p = o.Pictur;
    for (int i = 1; i <= 8; ++i) {
        const double gora = 120 + 360 * (i - 1);
        o.ext1[i] = Nowe::Pole(p, "ext1", i, 2340, gora, 1020, 360);
        o.ext2[i] = Nowe::Pole(p, "ext2", i, 5130, gora, i == 1 ? 1020 : 1005, 360);
        o.ext2_bis[i] = Nowe::Pole(p, "ext2_bis", i, 5130, gora, i == 1 ? 1020 : 1005, 360);
        o.ext2_bis[i]->hide();
    }
    o.ext3[0] = Nowe::Etykieta(p, "ext3", 0, 1870, 0, 375, 3180);
    o.ext3[1] = Nowe::Etykieta(p, "ext3", 1, 6240, 0, 375, 3180);
    for (QLabel* e : o.ext3)
        e->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    o.text_fun = Nowe::Pole(p, "text_fun", -1, 6840, 1320, 1455, 375);
    o.text_fun_bis = Nowe::Pole(p, "text_fun_bis", -1, 6840, 1320, 1455, 375);
    o.text_fun_bis->hide();
    o.Label_fun = Nowe::Etykieta(p, "Label_fun", -1, 7080, 1080, 1095, 255);
    o.zbior_wartosci = Nowe::Polecenie(p, "zbior_wartosci", -1, 6720, 210, 1695, 300, "");
    o.fun_odwrot = Nowe::Polecenie(p, "fun_odwrot", -1, 6720, 630, 1695, 300, "");
    o.fr_punktacja = Nowe::Ramka(p, "fr_punktacja", "", 6720, 1860, 1695, 1335);
    for (int i = 0; i < 2; ++i)
        o.ocena[i] = Nowe::Pole(o.fr_punktacja, "ocena", i, 120, 360 + 480 * i, 1455, 375);
    o.ukrycie = Nowe::Wybor(p, "ukrycie", -1, 5175, 3010, 915, 195, "");
    o.ukrycie->hide();
    o.Fram = Nowe::Ramka(p, "Fram", "", 120, 0, 1695, 1095);
    o.Frame5 = Nowe::Ramka(o.Fram, "Frame5", "", 900, 0, 780, 1095);
    for (int i = 0; i < 3; ++i) {
        o.cwic[i] = Nowe::Opcja(o.Fram, "cwic", i, 80, 240 + 240 * i, 800, 255, "");
        o.trud[i] = Nowe::Opcja(o.Frame5, "trud", i, 60, 240 + 240 * i, 675, 255, "");
    }
    // The levels' frame lies inside the kinds' frame: each array is a group
    // of its own, or a level would take the check of a kind.
    for (auto* opcje : {&o.cwic, &o.trud}) {
        auto* grupa = new QButtonGroup(o.Fram);
        for (QRadioButton* r : *opcje)
            grupa->addButton(r);
    }
    o.cwic[0]->setChecked(true);
    o.trud[0]->setChecked(true);
    o.cwicenia = Nowe::Wybor(p, "cwicenia", -1, 120, 1200, 800, 255, "");
    o.komputer = Nowe::Wybor(p, "komputer", -1, 1050, 1200, 760, 255, "");
    o.Frame4 = Nowe::Ramka(p, "Frame4", "", 120, 1440, 1695, 855);
    const char* dziedziny[3] = {"R", "N", "T"};
    const double lewe[3] = {120, 600, 1200};
    for (int i = 0; i < 3; ++i)
        o.dziedzina_wybor[i] = Nowe::Opcja(o.Frame4, "dziedzina_wybor", i, lewe[i], 240, 450, 195, dziedziny[i]);
    o.dziedzina_wybor[0]->setChecked(true);
    o.losow_wybor[0] = Nowe::Polecenie(o.Frame4, "losow_wybor", 0, 120, 480, 1455, 240, "");
    o.losow_wybor[1] = Nowe::Polecenie(p, "losow_wybor", 1, 120, 2400, 800, 300, "");
    o.us = Nowe::Polecenie(p, "us", -1, 1000, 2400, 795, 300, "");
    o.star = Nowe::Polecenie(p, "star", -1, 105, 2835, 795, 300, "Start");
    o.sprawdzenie = Nowe::Polecenie(p, "sprawdzenie", -1, 1000, 2835, 795, 300, "");
    // The option captions keep to their design widths in a smaller face.
    for (QWidget* w : std::initializer_list<QWidget*>{o.Fram, o.Frame4, o.cwicenia, o.komputer, o.ukrycie}) {
        QFont f = w->font();
        f.setPointSizeF(7.5);
        w->setFont(f);
    }
    o.funkcje_tekst = new QPlainTextEdit(obszar_);
    o.funkcje_tekst->setObjectName("funkcje_tekst");
    Umiesc(o.funkcje_tekst, 3045, 0, 5096, 3975);
    o.funkcje_tekst->hide();
    o.Framep->hide();
}

}  // namespace narvoA
