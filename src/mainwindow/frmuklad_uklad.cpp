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
#include <cmath>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "mainwindow/frmuklad.h"
#include "mainwindow/tworzenie.h"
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

void UstawKroj(QWidget* w, const QString& nazwa, double rozmiar = 0, int pogrubiony = -1)
{
    QFont f = w->font();
    f.setFamily(nazwa);
    if (rozmiar > 0)
        f.setPointSizeF(rozmiar);
    if (pogrubiony >= 0)
        f.setBold(pogrubiony != 0);
    w->setFont(f);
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
void PodzielLewo(QWidget* w, double s) { UstawLewo(w, Lewo(w) / s); }
void PodzielSzer(QWidget* w, double s) { UstawSzer(w, Szer(w) / s); }

}  // namespace

void frmuklad::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int wysokoscMenu = menu->sizeHint().height();
    menu->setGeometry(0, 0, width(), wysokoscMenu);
    obszar_->setGeometry(0, wysokoscMenu, width(), std::max(0, height() - wysokoscMenu));
    Form_Resize();
}

double frmuklad::SzerokoscWnetrza() const { return Szer(obszar_); }
double frmuklad::WysokoscWnetrza() const { return Wys(obszar_); }

void frmuklad::Form_Resize()
{
    if (OknoUstawione == 1)
        BlokPelny();
    UkladZawsze();
    if (!stan.CzcionkiUstawione)
        UkladCzcionek();
    UkladKoncowy();
}

void frmuklad::RysujKropkiOdwzorowania(double x1, double x2)
{
    Pictur->UstawGruboscPiora(6);
    Pictur->UstawTrybRysowania(TrybRysowania::Kopiuj);
    for (int y = 1; y <= 8; ++y) {
        Pictur->PunktRysuj(x1, y);
        Pictur->PunktRysuj(x2, y);
    }
    Pictur->UstawGruboscPiora(1);
}

void frmuklad::BlokPelny()
{
    stan.SkalaPaneluInfo = 0.763201f;
    stan.SkalaUkladuX = 1;
    stan.SkalaUkladuY = 1;

    Pictur->UstawSkale(0, 0, 5, 9);
    RysujKropkiOdwzorowania(2, 3);
    stan.UkladPelny = true;
    panel_funkcje->move(0, 0);

    UstawNapis(epsilon, FormatOgolny(0.2));
    UstawNapis(promien, FormatOgolny(0.5));

    UstawRozmiaryWzorow(stan);

    const double W = SzerokoscWnetrza();
    const double H = WysokoscWnetrza();
    SkalaOknaX = W / kSzerokoscProjektu;
    SkalaOknaY = H / kWysokoscProjektu;
    CzcionkaTekstu = ZUnicode(Text1->font().family());

    const QString symbolb = QString::fromLatin1(kCzcionkaSymbolb);
    for (QWidget* w : std::initializer_list<QWidget*>{granica_minus, granica_plus, eps_name, otocz_prom, td_rowd[0],
                                                      td_rowd[1], td_rowdd})
        UstawKroj(w, symbolb);
    for (QWidget* w : std::initializer_list<QWidget*>{t_ot[1], t_ot[3], t0_row[2]})
        UstawKroj(w, symbolb, 11);

    zmiany_liceum_podsta();
    uklady_wspolrzedne->setChecked(!liceum_podsta[2]->isChecked());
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
    UstawLewo(Panel3D4, W - Szer(Panel3D4));
    for (QWidget* w : std::initializer_list<QWidget*>{pnlopcje, pnlFunkcjeSpecjalne, Panel_przek, calka_pan})
        UstawLewo(w, Lewo(Panel3D4));
    UstawSzer(pic1, W - Szer(Panel3D4));
    UstawGore(Frame1, H - Wys(Frame1));
    UstawWys(pic1, Gora(Frame1) - 10);
    UstawGore(Grid1, Gora(Frame1) + 20);
    UstawLewo(Grid1, 0);
    UstawGore(grid2, Gora(Grid1));
    WysrodkujW(mis, pic1);
    Umiesc(obok2, Szer(pic1), Gora(pnlopcje) + Wys(pnlopcje) + 20, Szer(pnlopcje), H - Gora(pnlopcje) - Wys(pnlopcje));
    UstawSzer(Frame2, 0.485 * Szer(pic1));
    UstawSzer(Frame6, Szer(Frame2));
    UstawLewo(info1, (Szer(pic1) - Szer(info1)) / 2);
    UstawGore(info1, (Wys(pic1) - Wys(info1)) / 4);
}

// The statistics tables, their headings and column widths.
void frmuklad::UkladTabel()
{
    for (Siatka* s : {Grid1, grid2}) {
        s->UstawRowHeight(0, 230);
        s->UstawRowHeight(1, 230);
        s->UstawColAlignment(0, Siatka::SrodekGora);
    }
    Grid1->UstawTextMatrix(0, 0, "x");
    Grid1->UstawTextMatrix(1, 0, "y");
    grid2->UstawTextMatrix(0, 0, "Vx");
    grid2->UstawTextMatrix(1, 0, "Vy");
    UstawSzer(Grid1, Szer(pic1) - 30);
    stan.SzerokoscKolumny = static_cast<float>(Szer(Grid1) / (16 * SkalaOknaX) + 50);
    const double kolumna0 = std::round((80.0 * static_cast<double>(ZmiennaY.size()) + 160) * SkalaOknaX);
    Grid1->UstawColWidth(0, kolumna0);
    grid2->UstawColWidth(0, std::round(1.2 * kolumna0));
    for (Siatka* s : {Grid1, grid2})
        for (int k = 1; k <= 200; ++k) {
            s->UstawColAlignment(k, Siatka::SrodekGora);
            s->UstawColWidth(k, std::round(stan.SzerokoscKolumny));
        }
    UstawLewo(grid2, 2 * Szer(Grid1) / 3.5);
    UstawSzer(grid2, Szer(pic1) - Lewo(grid2) - 30);
}

// The size brackets, chosen by the window's height.
void frmuklad::UkladPrzedzialow()
{
    const double S = SkalaOknaX;
    if (S == 1) {
        UstawSzer(Grid1, Szer(pic1));
        UstawSzer(grid2, Szer(pic1) - Lewo(grid2));
        return;
    }
    obok2->show();
    const double h = Wys(obok2);
    const double klawisz = Wys(a_wyw[0]);
    if (SkalaOknaY < 1.3) {
        katyw->UstawNapis(NapisStopnieKrotki);
        UstawRozmiar(Text1, 9);
        UkladKlawiszyBocznych((h - 3 * klawisz) / 2, h / 3.5, 0, 2);
        UstawSzer(Frame2, 0.48 * Szer(pic1) / S + 500);
        UstawSzer(Frame6, Szer(Frame2));
        stan.SkalaUkladuX = 0.94;
        stan.SkalaUkladuY = 0.8f;
        UstawNapis(fun_odwrot, "Fun. odwrotna");
        for (QWidget* w : std::initializer_list<QWidget*>{cmd_oblicz, info_usun, katyw})
            PodzielSzer(w, S);
        for (QLineEdit* p : info_tekst)
            UstawRozmiar(p, 9);
        for (QLineEdit* p : info_tekst2)
            UstawRozmiar(p, 9);
        UkladOdwzorowanMaly(S);
    } else if (SkalaOknaY > 1.3 && SkalaOknaY < 1.7) {
        for (Przycisk* k : a_wyw)
            UstawWys(k, h / 7);
        const double wysokosc = Wys(a_wyw[0]);
        UkladKlawiszyBocznych((h - 6.5 * wysokosc) / 2, h / 6.5, 0, 1);
        a_wyw[4]->show();
        a_wyw[5]->show();
    } else if (SkalaOknaY >= 1.7) {
        // The statistics panel goes below key 5, so the step leaves it room.
        const double start = klawisz + 150;
        const double miejsce = h - start - klawisz - Wys(statyk_panel) - 90;
        const double krok = std::clamp(miejsce / 5, klawisz + 30, 2 * klawisz);
        UkladKlawiszyBocznych(start, krok, 0, 1);
        UkladKlawiszyBocznych(start, krok, 4, 1);
        a_wyw[4]->show();
        a_wyw[5]->show();
    }
}

// Side-bar keys from `od` on: key i goes to row (i / kolumny) of the walk,
// in column (i % kolumny) of the bar.
void frmuklad::UkladKlawiszyBocznych(double start, double krok, int od, int kolumny)
{
    const double szerokosc = (Szer(obok2) - 120) / kolumny;
    for (int i = od; i < 6; ++i) {
        Przycisk* k = a_wyw[i];
        const int kolumna = i % kolumny;
        UstawGore(k, start + (i / kolumny) * krok);
        if (kolumny > 1) {
            UstawSzer(k, szerokosc - 60);
            UstawLewo(k, 60 + kolumna * szerokosc);
        } else {
            UstawLewo(k, (Szer(obok2) - Szer(k)) / 2);
        }
    }
    for (Przycisk* wlaczony : {a_wyw3N, a_wyw5N}) {
        const Przycisk* wzor = wlaczony == a_wyw3N ? a_wyw[3] : a_wyw[5];
        wlaczony->setGeometry(wzor->geometry());
    }
}

// Small bracket: the mapping panel shrinks back by the window scale.
void frmuklad::UkladOdwzorowanMaly(double S)
{
    RysujKropkiOdwzorowania(2 * stan.SkalaUkladuX, 3 * stan.SkalaUkladuY);
    for (int i = 1; i <= 8; ++i) {
        PodzielSzer(ext1[i], S);
        UstawSzer(ext2[i], Szer(ext1[i]));
        UstawSzer(ext2_bis[i], Szer(ext1[i]));
        PodzielLewo(ext2[i], S);
        UstawLewo(ext2_bis[i], Lewo(ext2[i]));
    }
    PodzielLewo(ext3[1], S);
    for (QWidget* w : std::initializer_list<QWidget*>{zbior_wartosci, fun_odwrot, Label_fun, fr_punktacja, ocena[0],
                                                      ocena[1], ukrycie, text_fun_bis, text_fun}) {
        PodzielLewo(w, S);
        PodzielSzer(w, S);
    }
    PodzielSzer(txt_polecenie, S);
    PodzielSzer(Pictur, S);
}

// The panels over the canvas, the formula bar's boxes, the toolbox.
void frmuklad::UkladPaneli()
{
    const double S = SkalaOknaX;
    const double g = std::round(Szer(pic1) - Szer(Frame1));
    a_wyw[1]->setVisible(!a_wyw[0]->isHidden());

    UstawLewo(Frame2, Szer(pic1) - Szer(Frame2));
    UstawGore(Frame2, 50);
    UstawLewo(Frame6, 10);
    UstawGore(Frame6, 50);
    UstawSzer(info_panel2, Szer(Frame2));
    info_panel2->move(0, TwipyNaPiksele(-20));
    UstawWys(Frame2, Wys(info_panel2));
    UstawSzer(info_panel, Szer(Frame6));
    info_panel->move(0, TwipyNaPiksele(-30));
    UstawWys(Frame6, Wys(info_panel));
    for (QLineEdit* p : info_tekst)
        UstawSzer(p, Szer(info_panel) - 80);
    UstawSzer(InfoLinia, Szer(info_panel) - 5);
    UstawWys(InfoLinia, Wys(info_panel) - 5);
    UstawSzer(Label1, Szer(info_panel2) - 80);
    UstawLewo(Label1, 20);
    for (int i = 0; i < 10; ++i)
        UstawSzer(info_tekst2[i], i < 6 ? (Szer(info_panel2) - 120) / 3
                                  : i < 8 ? (Szer(info_panel2) - 100) / 2 : Szer(info_panel2) - 80);
    for (int i : {1, 2}) {
        UstawLewo(info_tekst2[i], Lewo(info_tekst2[i - 1]) + Szer(info_tekst2[i - 1]) + 20);
        UstawLewo(info_tekst2[i + 3], Lewo(info_tekst2[i]));
    }
    UstawLewo(info_tekst2[7], Lewo(info_tekst2[6]) + Szer(info_tekst2[6]) + 20);
    UstawLewo(cmd_oblicz, 70 * S);
    UstawLewo(katyw, Szer(info_panel2) - Szer(katyw) - 100 * S);

    UstawSzer(Frame1, Szer(pic1));
    UstawSzer(Panel3D2, Szer(Panel3D2) + g);
    UstawLewo(InfoLiniowa, Szer(Panel3D2) - 1.2 * Szer(InfoLiniowa));
    UstawGore(InfoLiniowa, (Wys(Panel3D2) - Wys(InfoLiniowa)) / 2);
    UstawLewo(row_pow, Lewo(row_pow) + g - 10);
    UstawLewo(wypel[0], Lewo(row_pow));
    UstawLewo(wypel[1], Lewo(wypel[1]) + g - 10);
    UstawLewo(row_param, 0);
    UstawLewo(row_biegun, 0);
    UstawSzer(Text3, Szer(Text3) + g);
    UstawSzer(Text4, Szer(Text4) + g);
    UstawSzer(t_row[0], Szer(t_row[0]) + g / 2);
    UstawSzer(t_row[1], Szer(t_row[1]) + g / 2);
    UstawSzer(t_row[2], Szer(t_row[2]) + g);
    UstawLewo(t0_row[1], Lewo(t0_row[1]) + g / 2);
    UstawLewo(t_row[1], Lewo(t_row[1]) + g / 2);
    UkladWspolczynnikow(g);
    for (int i = 1; i <= 16; ++i)
        WysrodkujW(dania[i], Panel3D1);

    for (QScrollBar* s : {scrol, scrol2})
        Umiesc(s, 0, Wys(pic1) - Wys(scrol), Szer(pic1), Wys(s));
    Umiesc(przybornik, 0, Wys(pic1) - Wys(przybornik), Szer(pic1), Wys(przybornik));
    UstawLewo(InfoEdycja, Szer(przybornik) - Szer(InfoEdycja) - 100 * S);
    UstawLewo(DlugoscOdcinka, Lewo(InfoEdycja) - Szer(OdcinkiPunkty) - 100 * S);
    UstawLewo(Label2, Lewo(DlugoscOdcinka) - Szer(Label2));
    UstawLewo(OdcinkiPunkty, Lewo(Label2) - Szer(OdcinkiPunkty));

    UstawUklad();
    pic1->show();
    QPalette tlo = obszar_->palette();
    tlo.setColor(QPalette::Window, Panel_przek->palette().color(QPalette::Window));
    obszar_->setPalette(tlo);
    for (QWidget* w : std::initializer_list<QWidget*>{pnlFunkcjeSpecjalne, pnlopcje, Panel3D4, Panel3D2, row_pow})
        w->show();
    for (KlawiszObrazkowy* k : wypel)
        k->Podnies();
    pan->Podnies();
    Umiesc(pan_ot, Lewo(Text3) + Szer(Text3) - Szer(pan_ot), Gora(Text3), Szer(pan_ot), Wys(Text3));
    UstawSzer(info_usun, Szer(cmd_oblicz) * 2 / 3);
    UstawGore(info_usun, Gora(cmd_oblicz));
    UstawWys(info_usun, Wys(cmd_oblicz));
    UstawLewo(info_usun, Lewo(Label1) + (Szer(Label1) - Szer(info_usun)) / 2);
}

// The coefficient boxes widen by a quarter of the gain, each label
// right after the box before it.
void frmuklad::UkladWspolczynnikow(double g)
{
    for (QLineEdit* p : danie)
        UstawSzer(p, Szer(p) + g / 4);
    UstawLewo(danie[0], Lewo(dan[1]) + Szer(dan[1]));
    for (int i = 2; i <= 4; ++i) {
        UstawLewo(dan[i], Lewo(danie[i - 2]) + Szer(danie[i - 2]));
        UstawLewo(danie[i - 1], Lewo(dan[i]) + Szer(dan[i]));
    }
    UstawLewo(danie[4], Lewo(dan[3]) + Szer(dan[4]));
    for (int i = 0; i < 3; ++i) {
        UstawSzer(danie_rp[i], Szer(danie[1]));
        UstawLewo(danie_rp[i], Lewo(danie[i]));
    }
}

void frmuklad::UkladZawsze()
{
    UstawLewo(t_ot[0], 0);
    for (int i = 1; i < 4; ++i)
        UstawLewo(t_ot[i], Lewo(t_ot[i - 1]) + Szer(t_ot[i - 1]));
    UstawWys(Text5, 0.7 * Wys(Text3));
    UstawGore(Text5, Gora(Text3) + (Wys(Text3) - Wys(Text5)) / 2);
    UstawLewo(Text5, Lewo(Text3) + Szer(Text3) - 50 - Szer(Text5));
    QPalette p = Text5->palette();
    p.setColor(QPalette::Base, Text3->palette().color(QPalette::Base));
    Text5->setPalette(p);
    wymie->setEnabled(true);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    OknoUstawione = 2;
    Umiesc(text2_bis, Lewo(Text2), Gora(Text2), 480, Wys(text2_bis));
    Umiesc(Text3_bis, Lewo(text2_bis) + Szer(text2_bis), Gora(Text3), Szer(Panel3D2) - 480 - 120, Wys(Text3_bis));
}

// The faces and sizes of the formula boxes, once per run.
void frmuklad::UkladCzcionek()
{
    UstawRozmiaryWzorow(stan);
    CzcionkaWzorow = kCzcionkaGothic;
    CzcionkaLiter = CzcionkaWzorow;
    const QString wzory = QString::fromLatin1(CzcionkaWzorow.c_str());
    const QString symbolb = QString::fromLatin1(kCzcionkaSymbolb);
    UstawKroj(Text3, wzory, RozmiarSredni);
    UstawKroj(Text2, wzory, RozmiarSredni);
    pic1->UstawCzcionke(CzcionkaWzorow);
    pic1->UstawRozmiarCzcionki(RozmiarDuzy);
    UstawKroj(funkcje_tekst, QStringLiteral("calibri"), 12);
    UstawKroj(text2_bis, symbolb, RozmiarSredni, 1);
    UstawKroj(Text3_bis, symbolb, RozmiarSredni, 1);
    for (int i = 0; i < 6; ++i)
        UstawKroj(info_tekst[i], i < 3 ? wzory : symbolb, i < 3 ? RozmiarSredni - 0.5 : RozmiarSredni);
    for (QLineEdit* p : info_tekst2)
        UstawKroj(p, wzory, RozmiarSredni - 0.5);
    stan.CzcionkiUstawione = true;
    cmdstart_Click();
}

void frmuklad::UkladKoncowy()
{
    UstawSzer(PanelTekst, Szer(Panel3D2));
    UstawLewo(funkcje_tekst, Szer(panel_funkcje));
    UstawSzer(funkcje_tekst, Szer(pic1) - Szer(panel_funkcje));
    if (fun_dowolna->Wlaczony())
        fun_dowolna->Wcisnij();
    Umiesc(FrameTekst1, 10, -90, Szer(pic1) / 3, Wys(pic1) / 2 - 100);
    QPalette p = FrameTekst1->palette();
    p.setColor(QPalette::Window, Text1->palette().color(QPalette::Base));
    FrameTekst1->setPalette(p);
    Umiesc(Text1, 100, 120, Szer(FrameTekst1) - 120, Wys(FrameTekst1) - 140);
    obok2->update();
    UstawLewo(statyk_panel, -10);
    UstawGore(statyk_panel, Gora(a_wyw[5]) + Wys(a_wyw[5]) + 30);
    for (QWidget* w : std::initializer_list<QWidget*>{calka_pan, Panel_przek})
        w->move(statyk_panel->pos());
    panel_otocz->move(TwipyNaPiksele(-10), TwipyNaPiksele(-10));
    UstawGore(przerwa0, 10);
    UstawLewo(koniecF, Szer(panel_funkcje) - Szer(koniecF) - 250);
}

}  // namespace narvoA
