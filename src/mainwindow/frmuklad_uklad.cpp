// Form_Resize: the layout of the main window for the size the start window
// gave it. Panels keep their design sizes; the canvas and the tables take
// the rest. The full layout runs once per sizing by the start window, the
// fonts once per run, the rest every time.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "mainwindow/frmuklad.h"
#include "panels/tworzenie.h"
#include "platform/czcionki.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/siatka.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

// The design size of the window's inner area, in twips.
constexpr double kSzerokoscProjektu = 9600;
constexpr double kWysokoscProjektu = 6630;

// The text keeps its program bytes, which the new face draws as its own signs.
void UstawKroj(QWidget* w, const QString& nazwa, double rozmiar = 0, int pogrubiony = -1)
{
    const std::string tekst = Napis(w);
    QFont f = w->font();
    UstawTwarz(f, nazwa);
    if (rozmiar > 0) f.setPointSizeF(rozmiar);
    if (pogrubiony >= 0) f.setBold(pogrubiony != 0);
    w->setFont(f);
    if (!tekst.empty()) UstawNapis(w, tekst);
}

void UstawRozmiar(QWidget* w, double rozmiar)
{
    QFont f = w->font();
    f.setPointSizeF(rozmiar);
    w->setFont(f);
}

void WysrodkujW(QWidget* w, const QWidget* wzgledem)
{
    UstawLewo(w, (Szer(wzgledem) - Szer(w)) / 2);
    UstawGore(w, (Wys(wzgledem) - Wys(w)) / 2);
}

// The formula faces' sizes and the line width: the full layout needs them
// before the fonts are first set.
void UstawRozmiaryWzorow(StanOknaGlownego& stan)
{
    RozmiarMini = 8.25f;
    RozmiarSredni = 11;
    RozmiarMaly = 9.75f;
    RozmiarDuzy = 12;
    RozmiarWielki = 14;
    stan.GruboscLinii = 2;
}

// Divides a control's left or width by the window scale (small bracket).
void PodzielLewo(QWidget* w, double s)
{
    UstawLewo(w, Lewo(w) / s);
}
void PodzielSzer(QWidget* w, double s)
{
    UstawSzer(w, Szer(w) / s);
}

}  // namespace

void frmuklad::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int wysokoscMenu = menus.menu->sizeHint().height();
    menus.menu->setGeometry(0, 0, width(), wysokoscMenu);
    obszar_->setGeometry(0, wysokoscMenu, width(), std::max(0, height() - wysokoscMenu));
    Form_Resize();
}

double frmuklad::SzerokoscWnetrza() const
{
    return Szer(obszar_);
}
double frmuklad::WysokoscWnetrza() const
{
    return Wys(obszar_);
}

void frmuklad::Form_Resize()
{
    if (OknoUstawione == 1) BlokPelny();
    UkladZawsze();
    if (!stan.CzcionkiUstawione) UkladCzcionek();
    UkladKoncowy();
}

void frmuklad::RysujKropkiOdwzorowania(double x1, double x2)
{
    odwzorowania.Pictur->UstawGruboscPiora(6);
    odwzorowania.Pictur->UstawTrybRysowania(TrybRysowania::Kopiuj);
    for (int y = 1; y <= 8; ++y) {
        odwzorowania.Pictur->PunktRysuj(x1, y);
        odwzorowania.Pictur->PunktRysuj(x2, y);
    }
    odwzorowania.Pictur->UstawGruboscPiora(1);
}

void frmuklad::BlokPelny()
{
    stan.SkalaPaneluInfo = 0.763201f;
    stan.SkalaUkladuX = 1;
    stan.SkalaUkladuY = 1;

    odwzorowania.Pictur->UstawSkale(0, 0, 5, 9);
    RysujKropkiOdwzorowania(2, 3);
    stan.UkladPelny = true;
    odwzorowania.panel_funkcje->move(0, 0);

    UstawNapis(boczny.epsilon, FormatOgolny(0.2));
    UstawNapis(boczny.promien, FormatOgolny(0.5));

    UstawRozmiaryWzorow(stan);

    const double W = SzerokoscWnetrza();
    const double H = WysokoscWnetrza();
    SkalaOknaX = W / kSzerokoscProjektu;
    SkalaOknaY = H / kWysokoscProjektu;
    CzcionkaTekstu = ZUnicode(TwarzCzcionki(oknoTekstu.Text1->font()));

    const QString symbolb = QString::fromLatin1(kCzcionkaSymbolb);
    for (QWidget* w :
         std::initializer_list<QWidget*>{boczny.granica_minus, boczny.granica_plus, boczny.eps_name, boczny.otocz_prom,
                                         pasek.td_rowd[0], pasek.td_rowd[1], pasek.td_rowdd})
        UstawKroj(w, symbolb);
    for (QWidget* w : std::initializer_list<QWidget*>{pasek.t_ot[1], pasek.t_ot[3], pasek.t0_row[2]})
        UstawKroj(w, symbolb, 11);

    zmiany_liceum_podsta();
    menus.uklady_wspolrzedne->setChecked(!menus.liceum_podsta[2]->isChecked());
    const int kropka = static_cast<int>(std::floor(8 * SkalaOknaX));
    stan.KorektaTekstuY = static_cast<float>(0.5 / SkalaOknaX);
    stan.RozmiarKropkiNorm = static_cast<int>(ZaokraglijParzyscie(1 + kropka / 2.0));
    stan.RozmiarKropki = stan.RozmiarKropkiNorm;

    UkladKolumnyIPlotna(W, H);
    UkladTabel();

    const char* definicje[2][3] = {{"a = 1", "b = 0", "c = 0"},
                                   {"A = {x: x>-1}", "B= {x: x<=2}", "E= {x: x>-1 i x<=2}"}};
    for (int m = 0; m < 2; ++m)
        for (int i = 0; i < 3; ++i)
            stan.DefinicjeTekst[m][i] = definicje[m][i];

    UkladPrzedzialow();
    UkladPaneli();
}

// The right-hand column beside the canvas and the formula bar below it.
void frmuklad::UkladKolumnyIPlotna(double W, double H)
{
    UstawLewo(kolumnaPrawa.Panel3D4, W - Szer(kolumnaPrawa.Panel3D4));
    for (QWidget* w : std::initializer_list<QWidget*>{kolumnaPrawa.pnlopcje, kolumnaPrawa.pnlFunkcjeSpecjalne,
                                                      boczny.Panel_przek, boczny.calka_pan})
        UstawLewo(w, Lewo(kolumnaPrawa.Panel3D4));
    UstawSzer(pic1, W - Szer(kolumnaPrawa.Panel3D4));
    UstawGore(pasek.Frame1, H - Wys(pasek.Frame1));
    // The speed bars run along the canvas's foot below it: over the canvas
    // they hid the plane's lowest row, where a minimum may lie.
    UstawWys(pic1, Gora(pasek.Frame1) - 10 - Wys(oknoTekstu.scrol));
    UstawGore(tabeleStatystyki.Grid1, Gora(pasek.Frame1) + 20);
    UstawGore(tabeleStatystyki.grid2, Gora(tabeleStatystyki.Grid1));
    WysrodkujW(mis, pic1);
    Umiesc(boczny.obok2, Szer(pic1), Gora(kolumnaPrawa.pnlopcje) + Wys(kolumnaPrawa.pnlopcje) + 20,
           Szer(kolumnaPrawa.pnlopcje), H - Gora(kolumnaPrawa.pnlopcje) - Wys(kolumnaPrawa.pnlopcje));
    UstawSzer(kalk.Frame2, 0.485 * Szer(pic1));
    UstawSzer(panelDefinicji.Frame6, Szer(kalk.Frame2));
    UstawLewo(info1, (Szer(pic1) - Szer(info1)) / 2);
    UstawGore(info1, (Wys(pic1) - Wys(info1)) / 4);
}

// The statistics tables, their headings and column widths.
void frmuklad::UkladTabel()
{
    for (Siatka* s : {tabeleStatystyki.Grid1, tabeleStatystyki.grid2}) {
        s->UstawRowHeight(0, 230);
        s->UstawRowHeight(1, 230);
        s->UstawColAlignment(0, Siatka::SrodekGora);
        // Both rows stay in sight above the horizontal scroll bar: the
        // table takes the band from the canvas's foot down to the x= and y=
        // boxes, which stay whole. The speed bar runs in that band and lies
        // wholly under the tables while they are open.
        const double gora = Gora(pic1) + Wys(pic1);
        UstawGore(s, gora);
        UstawWys(s, Gora(pasek.Frame1) + Gora(pasek.Panel3D2) + Gora(pasek.t_row[0]) - gora);
    }
    tabeleStatystyki.Grid1->UstawTextMatrix(0, 0, "x");
    tabeleStatystyki.Grid1->UstawTextMatrix(1, 0, "y");
    tabeleStatystyki.grid2->UstawTextMatrix(0, 0, "Vx");
    tabeleStatystyki.grid2->UstawTextMatrix(1, 0, "Vy");
    // The column unit and the vector table's left edge follow the table as
    // wide as the canvas; opening the tables puts them in the formula row.
    const double szerokosc = Szer(pic1) - 30;
    stan.SzerokoscKolumny = static_cast<float>(szerokosc / (16 * SkalaOknaX) + 50);
    const double kolumna0 = std::round((80.0 * static_cast<double>(ZmiennaY.size()) + 160) * SkalaOknaX);
    tabeleStatystyki.Grid1->UstawColWidth(0, kolumna0);
    tabeleStatystyki.grid2->UstawColWidth(0, std::round(1.2 * kolumna0));
    for (Siatka* s : {tabeleStatystyki.Grid1, tabeleStatystyki.grid2})
        for (int k = 1; k <= 200; ++k) {
            s->UstawColAlignment(k, Siatka::SrodekGora);
            s->UstawColWidth(k, std::round(stan.SzerokoscKolumny));
        }
    UstawLewo(tabeleStatystyki.grid2, 2 * szerokosc / 3.5);
}

// The size brackets, chosen by the window's height.
void frmuklad::UkladPrzedzialow()
{
    const double S = SkalaOknaX;
    if (S == 1) return;
    boczny.obok2->show();
    const double h = Wys(boczny.obok2);
    const double wysKlawisza = Wys(boczny.a_wyw[0]);
    if (SkalaOknaY < 1.3) {
        kalk.katyw->UstawNapis(NapisStopnieKrotki);
        UstawRozmiar(oknoTekstu.Text1, 9);
        // Three rows spread over the whole bar leave the panels below key 5
        // no room at all, and the last row ends below the window.
        UkladKlawiszyCiasny(wysKlawisza, 3, 2);
        UstawSzer(kalk.Frame2, 0.48 * Szer(pic1) / S + 500);
        UstawSzer(panelDefinicji.Frame6, Szer(kalk.Frame2));
        stan.SkalaUkladuX = 0.94;
        stan.SkalaUkladuY = 0.8f;
        UstawNapis(odwzorowania.fun_odwrot, "Fun. odwrotna");
        for (QWidget* w : std::initializer_list<QWidget*>{kalk.cmd_oblicz, kalk.info_usun, kalk.katyw})
            PodzielSzer(w, S);
        for (QLineEdit* p : panelDefinicji.info_tekst)
            UstawRozmiar(p, 9);
        for (QLineEdit* p : kalk.info_tekst2)
            UstawRozmiar(p, 9);
        UkladOdwzorowanMaly(S);
    } else if (SkalaOknaY > 1.3 && SkalaOknaY < 1.7) {
        // Keys a seventh of the bar tall fill it, and the panels that open
        // below key 5 would lie below the window. Keys 0..2 go under the
        // panels that cover the bar's top, keys 3..5 right below those, and
        // the panels below key 5 fit under it: every key is whole, or wholly
        // under a panel.
        const double odstep = 30;
        const double pod = DolPaneliNadPaskiem() + odstep;
        const double wysokosc = std::min(h / 7, (DolKlawiszyBocznych() - pod - 2 * odstep) / 3);
        if (wysokosc >= wysKlawisza) {
            for (Przycisk* k : boczny.a_wyw)
                UstawWys(k, wysokosc);
            UkladKlawiszyBocznych(pod - 3 * (wysokosc + odstep), wysokosc + odstep, 0, 1);
        } else {
            UkladKlawiszyCiasny(wysKlawisza, 6, 1);
        }
        boczny.a_wyw[4]->show();
        boczny.a_wyw[5]->show();
    } else if (SkalaOknaY >= 1.7) {
        // The statistics panel goes below key 5, so the step leaves it room.
        const double start = wysKlawisza + 150;
        const double miejsce = h - start - wysKlawisza - Wys(boczny.statyk_panel) - 90;
        const double krok = std::clamp(miejsce / 5, wysKlawisza + 30, 2 * wysKlawisza);
        UkladKlawiszyBocznych(start, krok, 0, 1);
        UkladKlawiszyBocznych(start, krok, 4, 1);
        boczny.a_wyw[4]->show();
        boczny.a_wyw[5]->show();
    }
}

// The bottom edge of the panels that open over the side bar's top.
double frmuklad::DolPaneliNadPaskiem() const
{
    return std::max(Gora(boczny.panel_otocz) + Wys(boczny.panel_otocz),
                    Gora(boczny.Panel_przek) + Wys(boczny.Panel_przek));
}

// The lowest the side-bar keys may end: the statistics and the integral
// panels open 30 twips below key 5 and end inside the window, whose bottom
// edge cuts the bar 20 twips above its own.
double frmuklad::DolKlawiszyBocznych() const
{
    return Wys(boczny.obok2) - 20 - std::max(Wys(boczny.statyk_panel), Wys(boczny.calka_pan)) - 30;
}

// The keys in `wiersze` rows from the bar's top, 30 twips apart and at most
// `wysokosc` tall, so that the panels below key 5 fit under them.
void frmuklad::UkladKlawiszyCiasny(double wysokosc, int wiersze, int kolumny)
{
    const double start = 60, odstep = 30;
    const double w = std::min(wysokosc, (DolKlawiszyBocznych() - start - (wiersze - 1) * odstep) / wiersze);
    for (Przycisk* k : boczny.a_wyw)
        UstawWys(k, w);
    UkladKlawiszyBocznych(start, w + odstep, 0, kolumny);
}

// Side-bar keys from `od` on: key i goes to row (i / kolumny) of the walk,
// in column (i % kolumny) of the bar.
void frmuklad::UkladKlawiszyBocznych(double start, double krok, int od, int kolumny)
{
    const double szerokosc = (Szer(boczny.obok2) - 120) / kolumny;
    for (int i = od; i < 6; ++i) {
        Przycisk* k = boczny.a_wyw[i];
        const int kolumna = i % kolumny;
        UstawGore(k, start + (i / kolumny) * krok);
        if (kolumny > 1) {
            UstawSzer(k, szerokosc - 60);
            UstawLewo(k, 60 + kolumna * szerokosc);
        } else {
            UstawLewo(k, (Szer(boczny.obok2) - Szer(k)) / 2);
        }
    }
    for (Przycisk* wlaczony : {boczny.a_wyw3N, boczny.a_wyw5N}) {
        const Przycisk* wzor = wlaczony == boczny.a_wyw3N ? boczny.a_wyw[3] : boczny.a_wyw[5];
        wlaczony->setGeometry(wzor->geometry());
    }
}

// Small bracket: the mapping panel shrinks back by the window scale.
void frmuklad::UkladOdwzorowanMaly(double S)
{
    RysujKropkiOdwzorowania(2 * stan.SkalaUkladuX, 3 * stan.SkalaUkladuY);
    for (int i = 1; i <= 8; ++i) {
        PodzielSzer(odwzorowania.ext1[i], S);
        UstawSzer(odwzorowania.ext2[i], Szer(odwzorowania.ext1[i]));
        UstawSzer(odwzorowania.ext2_bis[i], Szer(odwzorowania.ext1[i]));
        PodzielLewo(odwzorowania.ext2[i], S);
        UstawLewo(odwzorowania.ext2_bis[i], Lewo(odwzorowania.ext2[i]));
    }
    PodzielLewo(odwzorowania.ext3[1], S);
    for (QWidget* w :
         std::initializer_list<QWidget*>{odwzorowania.zbior_wartosci, odwzorowania.fun_odwrot, odwzorowania.Label_fun,
                                         odwzorowania.fr_punktacja, odwzorowania.ocena[0], odwzorowania.ocena[1],
                                         odwzorowania.ukrycie, odwzorowania.text_fun_bis, odwzorowania.text_fun}) {
        PodzielLewo(w, S);
        PodzielSzer(w, S);
    }
    PodzielSzer(odwzorowania.txt_polecenie, S);
    PodzielSzer(odwzorowania.Pictur, S);
}

// The panels over the canvas, the formula bar's boxes, the toolbox.
void frmuklad::UkladPaneli()
{
    const double S = SkalaOknaX;
    const double g = std::round(Szer(pic1) - Szer(pasek.Frame1));
    boczny.a_wyw[1]->setVisible(!boczny.a_wyw[0]->isHidden());

    UstawLewo(kalk.Frame2, Szer(pic1) - Szer(kalk.Frame2));
    UstawGore(kalk.Frame2, 50);
    UstawLewo(panelDefinicji.Frame6, 10);
    UstawGore(panelDefinicji.Frame6, 50);
    UstawSzer(kalk.info_panel2, Szer(kalk.Frame2));
    kalk.info_panel2->move(0, TwipyNaPiksele(-20));
    UstawWys(kalk.Frame2, Wys(kalk.info_panel2));
    UstawSzer(panelDefinicji.info_panel, Szer(panelDefinicji.Frame6));
    panelDefinicji.info_panel->move(0, TwipyNaPiksele(-30));
    UstawWys(panelDefinicji.Frame6, Wys(panelDefinicji.info_panel));
    for (QLineEdit* p : panelDefinicji.info_tekst)
        UstawSzer(p, Szer(panelDefinicji.info_panel) - 80);
    // The help box is as tall as its panel less 5 twips, from the frame's
    // top edge down, which hides the panel's first 30 twips.
    UstawSzer(panelDefinicji.InfoLinia, Szer(panelDefinicji.info_panel) - 5);
    UstawGore(panelDefinicji.InfoLinia, 30);
    UstawWys(panelDefinicji.InfoLinia, Wys(panelDefinicji.info_panel) - 5 - 30);
    UstawSzer(kalk.Label1, Szer(kalk.info_panel2) - 80);
    UstawLewo(kalk.Label1, 20);
    for (int i = 0; i < 10; ++i)
        UstawSzer(kalk.info_tekst2[i], i < 6   ? (Szer(kalk.info_panel2) - 120) / 3
                                       : i < 8 ? (Szer(kalk.info_panel2) - 100) / 2
                                               : Szer(kalk.info_panel2) - 80);
    for (int i : {1, 2}) {
        UstawLewo(kalk.info_tekst2[i], Lewo(kalk.info_tekst2[i - 1]) + Szer(kalk.info_tekst2[i - 1]) + 20);
        UstawLewo(kalk.info_tekst2[i + 3], Lewo(kalk.info_tekst2[i]));
    }
    UstawLewo(kalk.info_tekst2[7], Lewo(kalk.info_tekst2[6]) + Szer(kalk.info_tekst2[6]) + 20);
    UstawLewo(kalk.cmd_oblicz, 70 * S);
    UstawLewo(kalk.katyw, Szer(kalk.info_panel2) - Szer(kalk.katyw) - 100 * S);

    UstawSzer(pasek.Frame1, Szer(pic1));
    UstawSzer(pasek.Panel3D2, Szer(pasek.Panel3D2) + g);
    UstawLewo(pasek.InfoLiniowa, Szer(pasek.Panel3D2) - 1.2 * Szer(pasek.InfoLiniowa));
    UstawGore(pasek.InfoLiniowa, (Wys(pasek.Panel3D2) - Wys(pasek.InfoLiniowa)) / 2);
    UstawLewo(pasek.row_pow, Lewo(pasek.row_pow) + g - 10);
    UstawLewo(pasek.wypel[0], Lewo(pasek.row_pow));
    UstawLewo(pasek.wypel[1], Lewo(pasek.wypel[1]) + g - 10);
    UstawLewo(pasek.row_param, 0);
    UstawLewo(pasek.row_biegun, 0);
    UstawSzer(pasek.Text3, Szer(pasek.Text3) + g);
    UstawSzer(pasek.Text4, Szer(pasek.Text4) + g);
    UstawSzer(pasek.t_row[0], Szer(pasek.t_row[0]) + g / 2);
    UstawSzer(pasek.t_row[1], Szer(pasek.t_row[1]) + g / 2);
    UstawSzer(pasek.t_row[2], Szer(pasek.t_row[2]) + g);
    UstawLewo(pasek.t0_row[1], Lewo(pasek.t0_row[1]) + g / 2);
    UstawLewo(pasek.t_row[1], Lewo(pasek.t_row[1]) + g / 2);
    UkladWspolczynnikow(g);
    // The pattern takes the room between the domain boxes and the Info key;
    // a picture wider than that is drawn smaller.
    UstawSzer(pasek.Panel3D1, Lewo(pasek.InfoLiniowa) - 45 - Lewo(pasek.Panel3D1));
    for (int i = 1; i <= 16; ++i) {
        UstawSzer(pasek.dania[i], std::min(Szer(pasek.dania[i]), Szer(pasek.Panel3D1)));
        WysrodkujW(pasek.dania[i], pasek.Panel3D1);
    }

    for (QScrollBar* s : {oknoTekstu.scrol, oknoTekstu.scrol2})
        Umiesc(s, 0, Wys(pic1), Szer(pic1), Wys(s));
    Umiesc(narzedzia.przybornik, 0, Wys(pic1) - Wys(narzedzia.przybornik), Szer(pic1), Wys(narzedzia.przybornik));
    UstawLewo(narzedzia.InfoEdycja, Szer(narzedzia.przybornik) - Szer(narzedzia.InfoEdycja) - 100 * S);
    UstawLewo(narzedzia.DlugoscOdcinka, Lewo(narzedzia.InfoEdycja) - Szer(narzedzia.OdcinkiPunkty) - 100 * S);
    UstawLewo(narzedzia.Label2, Lewo(narzedzia.DlugoscOdcinka) - Szer(narzedzia.Label2));
    UstawLewo(narzedzia.OdcinkiPunkty, Lewo(narzedzia.Label2) - Szer(narzedzia.OdcinkiPunkty));

    UstawUklad();
    pic1->show();
    QPalette tlo = obszar_->palette();
    tlo.setColor(QPalette::Window, boczny.Panel_przek->palette().color(QPalette::Window));
    obszar_->setPalette(tlo);
    for (QWidget* w : std::initializer_list<QWidget*>{kolumnaPrawa.pnlFunkcjeSpecjalne, kolumnaPrawa.pnlopcje,
                                                      kolumnaPrawa.Panel3D4, pasek.Panel3D2, pasek.row_pow})
        w->show();
    for (KlawiszObrazkowy* k : pasek.wypel)
        k->Podnies();
    kolumnaPrawa.pan->Podnies();
    Umiesc(pasek.pan_ot, Lewo(pasek.Text3) + Szer(pasek.Text3) - Szer(pasek.pan_ot), Gora(pasek.Text3),
           Szer(pasek.pan_ot), Wys(pasek.Text3));
    UstawSzer(kalk.info_usun, std::max(Szer(kalk.cmd_oblicz) * 2 / 3, SzerokoscNapisu(kalk.info_usun)));
    UstawGore(kalk.info_usun, Gora(kalk.cmd_oblicz));
    UstawWys(kalk.info_usun, Wys(kalk.cmd_oblicz));
    UstawLewo(kalk.info_usun, Lewo(kalk.Label1) + (Szer(kalk.Label1) - Szer(kalk.info_usun)) / 2);
}

// The coefficient boxes widen by a quarter of the gain, each label
// right after the box before it.
void frmuklad::UkladWspolczynnikow(double g)
{
    for (QLineEdit* p : pasek.danie)
        UstawSzer(p, Szer(p) + g / 4);
    UstawLewo(pasek.danie[0], Lewo(pasek.dan[1]) + Szer(pasek.dan[1]));
    for (int i = 2; i <= 4; ++i) {
        UstawLewo(pasek.dan[i], Lewo(pasek.danie[i - 2]) + Szer(pasek.danie[i - 2]));
        UstawLewo(pasek.danie[i - 1], Lewo(pasek.dan[i]) + Szer(pasek.dan[i]));
    }
    UstawLewo(pasek.danie[4], Lewo(pasek.dan[3]) + Szer(pasek.dan[4]));
    for (int i = 0; i < 3; ++i) {
        UstawSzer(pasek.danie_rp[i], Szer(pasek.danie[1]));
        UstawLewo(pasek.danie_rp[i], Lewo(pasek.danie[i]));
    }
}

void frmuklad::UkladZawsze()
{
    UstawLewo(pasek.t_ot[0], 0);
    for (int i = 1; i < 4; ++i)
        UstawLewo(pasek.t_ot[i], Lewo(pasek.t_ot[i - 1]) + Szer(pasek.t_ot[i - 1]));
    UstawWys(pasek.Text5, 0.7 * Wys(pasek.Text3));
    UstawGore(pasek.Text5, Gora(pasek.Text3) + (Wys(pasek.Text3) - Wys(pasek.Text5)) / 2);
    UmiescPodpowiedz(pasek);
    QPalette p = pasek.Text5->palette();
    p.setColor(QPalette::Base, pasek.Text3->palette().color(QPalette::Base));
    pasek.Text5->setPalette(p);
    pasek.wymie->setEnabled(true);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    OknoUstawione = 2;
    Umiesc(pasek.text2_bis, Lewo(pasek.Text2), Gora(pasek.Text2), 480, Wys(pasek.text2_bis));
    Umiesc(pasek.Text3_bis, Lewo(pasek.text2_bis) + Szer(pasek.text2_bis), Gora(pasek.Text3),
           Szer(pasek.Panel3D2) - 480 - 120, Wys(pasek.Text3_bis));
}

// The faces and sizes of the formula boxes, once per run.
void frmuklad::UkladCzcionek()
{
    UstawRozmiaryWzorow(stan);
    CzcionkaWzorow = kCzcionkaGothic;
    CzcionkaLiter = CzcionkaWzorow;
    const QString wzory = QString::fromLatin1(CzcionkaWzorow.c_str());
    const QString symbolb = QString::fromLatin1(kCzcionkaSymbolb);
    UstawKroj(pasek.Text3, wzory, RozmiarSredni);
    UstawKroj(pasek.Text2, wzory, RozmiarSredni);
    pic1->UstawCzcionke(CzcionkaWzorow);
    pic1->UstawRozmiarCzcionki(RozmiarDuzy);
    UstawKroj(odwzorowania.funkcje_tekst, QStringLiteral("calibri"), 12);
    UstawKroj(pasek.text2_bis, symbolb, RozmiarSredni, 1);
    UstawKroj(pasek.Text3_bis, symbolb, RozmiarSredni, 1);
    for (int i = 0; i < 6; ++i)
        UstawKroj(panelDefinicji.info_tekst[i], i < 3 ? wzory : symbolb, i < 3 ? RozmiarSredni - 0.5 : RozmiarSredni);
    for (QLineEdit* p : kalk.info_tekst2)
        UstawKroj(p, wzory, RozmiarSredni - 0.5);
    stan.CzcionkiUstawione = true;
    cmdstart_Click();
}

// The text window at the canvas's top left corner, or right below the
// definitions panel while that is shown: a story over the panel's left part
// would leave the ends of its lines in sight and its boxes pressable there.
void frmuklad::UlozOknoTekstu()
{
    const QWidget* definicje = panelDefinicji.Frame6;
    const double gora = definicje->isHidden() ? -90 : Gora(definicje) + Wys(definicje);
    Umiesc(oknoTekstu.FrameTekst1, 10, gora, Szer(pic1) / 3, Wys(pic1) / 2 - 100);
    Umiesc(oknoTekstu.Text1, 100, 120, Szer(oknoTekstu.FrameTekst1) - 120, Wys(oknoTekstu.FrameTekst1) - 140);
}

// The neighbourhood panel's switches end where the design ends them and
// take the width their caption needs from the box beside them, which keeps
// room for its number.
void frmuklad::UkladPrzelacznikowOtoczenia()
{
    const std::pair<QCheckBox*, QLineEdit*> pary[] = {{boczny.eps_pokaz, boczny.epsilon},
                                                      {boczny.otocz_pokaz, boczny.promien}};
    for (const auto& [przelacznik, pole] : pary) {
        const double prawa = Lewo(przelacznik) + Szer(przelacznik);
        UstawSzer(przelacznik, std::max(Szer(przelacznik), SzerokoscNapisu(przelacznik)));
        UstawLewo(przelacznik, prawa - Szer(przelacznik));
        UstawSzer(pole, Lewo(przelacznik) - 20 - Lewo(pole));
    }
}

void frmuklad::UkladKoncowy()
{
    // The mapping panel's caption of the formula box takes the width its
    // caption needs, within the panel.
    UstawSzer(odwzorowania.Label_fun,
              std::min(std::max(Szer(odwzorowania.Label_fun), SzerokoscNapisu(odwzorowania.Label_fun)),
                       Szer(odwzorowania.Pictur) - Lewo(odwzorowania.Label_fun)));
    UstawSzer(pasek.PanelTekst, Szer(pasek.Panel3D2));
    UstawLewo(odwzorowania.funkcje_tekst, Szer(odwzorowania.panel_funkcje));
    UstawSzer(odwzorowania.funkcje_tekst, Szer(pic1) - Szer(odwzorowania.panel_funkcje));
    if (pasek.fun_dowolna->Wlaczony()) pasek.fun_dowolna->Wcisnij();
    UlozOknoTekstu();
    QPalette p = oknoTekstu.FrameTekst1->palette();
    p.setColor(QPalette::Window, oknoTekstu.Text1->palette().color(QPalette::Base));
    oknoTekstu.FrameTekst1->setPalette(p);
    boczny.obok2->update();
    UstawLewo(boczny.statyk_panel, -10);
    UstawGore(boczny.statyk_panel, Gora(boczny.a_wyw[5]) + Wys(boczny.a_wyw[5]) + 30);
    boczny.calka_pan->move(boczny.statyk_panel->pos());
    for (QWidget* w : std::initializer_list<QWidget*>{boczny.panel_otocz, boczny.Panel_przek})
        w->move(TwipyNaPiksele(-10), TwipyNaPiksele(-10));
    UkladPrzelacznikowOtoczenia();
    // The step key at the canvas's top right, clear of the definitions panel.
    Umiesc(oknoTekstu.przerwa0, Lewo(pic1) + Szer(pic1) - Szer(oknoTekstu.przerwa0) - 120, 10,
           Szer(oknoTekstu.przerwa0), Wys(oknoTekstu.przerwa0));
    UstawLewo(odwzorowania.koniecF, Szer(odwzorowania.panel_funkcje) - Szer(odwzorowania.koniecF) - 250);
}

}  // namespace narvoA
