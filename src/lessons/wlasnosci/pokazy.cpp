// The law pictures that move with their scroll bars, law 9's premise cycle
// and the dots that run along the arrows of the inverse laws.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include "engine/losowe.h"
#include "lessons/wlasnosci/ksztalt.h"
#include "lessons/wlasnosci/reguly.h"
#include "lessons/wlasnosci/wlasnosci.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"

namespace narvoA {

using namespace wlasnosci_reguly;

namespace {

constexpr long kZolty = 0x00FFFF, kNiebieski = 0xC00000, kPomaranczowy = 0x0080FF;

void Pod(QWidget* litera, QWidget* pasek)
{
    UstawLewo(litera, PodSrodkiem(Lewo(pasek), Szer(pasek), Szer(litera)));
}

void KolorLitery(QLineEdit* litera, long kolor)
{
    QPalette p = litera->palette();
    p.setColor(QPalette::Text, QColor(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF));
    litera->setPalette(p);
}

}  // namespace

void wlasnosci::scrol_Change(int v)
{
    UstawSzer(Shape1[0], v);
    UstawSzer(Shape1[3], SzerokoscB(DlugoscPaskow, v, Szer(Shape1[3])));
    Pod(znak[3], Shape1[0]);
    UstawLewo(znak[4], Lewo(Shape1[0]) + Szer(Shape1[0]) + (Szer(Shape1[3]) - Szer(znak[4])) / 2);
    Pod(znak[5], Shape1[3]);
    UstawLewo(znak[6], Lewo(Shape1[3]) + Szer(Shape1[3]) + (Szer(Shape1[0]) - Szer(znak[6])) / 2);
}

void wlasnosci::UlozPaski0()
{
    scrol_Change(scrol->value());
}

void wlasnosci::scrol3_Change(int v)
{
    Umiesc(Shape2[0], Lewo(Shape2[0]), Gora(Shape2[0]), v, WysokoscProstokata(v));
    Umiesc(Shape2[1], Lewo(Shape2[1]), Gora(Shape2[1]), Wys(Shape2[0]), v);
    for (int i : {0, 1}) {
        Ksztalt* s = Shape2[i];
        QLineEdit* gora = znak[21 + 2 * i];
        QLineEdit* bok = znak[22 + 2 * i];
        Pod(gora, s);
        UstawGore(bok, Gora(s) + (Wys(s) - Wys(bok)) / 2);
    }
}

void wlasnosci::scrol2_Change(int v)
{
    Paski2 p;
    for (int i = 0; i < 6; ++i) {
        p.lewy[i] = Lewo(Shape1[4 + i]);
        p.szerokosc[i] = Szer(Shape1[4 + i]);
    }
    const int regula = PrzesunPaski2(p, v);
    for (int i = 0; i < 6; ++i)
        UstawLewo(Shape1[4 + i], p.lewy[i]);
    // Letter k + 6 stands under bar k.
    if (regula == 1) {
        Pod(znak[11], Shape1[5]);
        Pod(znak[15], Shape1[9]);
    } else if (regula == 2) {
        for (int k : {6, 8, 9})
            Pod(znak[k + 6], Shape1[k]);
    }
}

void wlasnosci::scrol5_Change(int v)
{
    Ksztalt *a = Shape2[3], *b = Shape2[2];
    UstawLewo(b, Lewo(a) + Szer(a) + v);
    UstawLewo(znak[28], Lewo(b) + Szer(b));
    Pod(znak[29], b);
    Pod(znak[31], a);
    if (v < 1) {
        a->UstawWypelnienie(kPomaranczowy);
        a->UstawObramowanie(kPomaranczowy);
        znak[28]->hide();
        b->UstawWypelnienie(kPomaranczowy);
        UstawSzer(a, SzerokoscA4(SzerokoscProstokata, LiczbaLosowa()));
        UstawSzer(b, SzerokoscProstokata - Szer(a));
        UstawLewo(b, Lewo(a) + Szer(a));
        LiteryPrawa4();
        znak[32]->show();
        znak_n->hide();
    } else {
        znak[32]->hide();
        const double przerwa = Lewo(b) - (Lewo(a) + Szer(a));
        UstawLewo(znak_n, Lewo(a) + Szer(a) + (przerwa - Szer(znak_n)) / 2 + 15);
        znak[28]->show();
        a->UstawWypelnienie(kZolty);
        a->UstawObramowanie(kZolty);
        KolorLitery(znak[31], kZolty);
        b->UstawWypelnienie(kNiebieski);
        znak_n->show();
    }
    KolorLitery(znak[31], a->Wypelnienie());
    KolorLitery(znak[29], b->Wypelnienie());
    b->UstawObramowanie(b->Wypelnienie());
}

void wlasnosci::LiteryPrawa4()
{
    const double l = Lewo(Shape2[3]), s = SzerokoscProstokata;
    UstawLewo(znak[31], l + (s - Szer(znak[31])) / 3);
    UstawLewo(znak[29], l + 2 * (s - Szer(znak[29])) / 3);
    UstawLewo(znak[32], l + (s - Szer(znak[32])) / 2);
}

void wlasnosci::UlozPrawo9()
{
    const double maks = MaksimumScrol6(Szer(frame1[9]), Lewo(Shape1[10]), Szer(Shape1[10]));
    scrol6->setMaximum(std::max(0, static_cast<int>(maks)));
    UstawLewo(Shape1[12], Lewo(Shape1[10]) + Szer(Shape1[10]));
    UstawLewo(Shape1[13], Lewo(Shape1[11]) + Szer(Shape1[11]));
    Pod(znak[49], Shape1[10]);
    Pod(znak[51], Shape1[11]);
}

void wlasnosci::scrol6_Change(int)
{
    ZastosujC();
}

void wlasnosci::ZastosujC()
{
    for (int i : {12, 13})
        UstawSzer(Shape1[i], scrol6->value());
    Pod(znak[50], Shape1[12]);
    Pod(znak[52], Shape1[13]);
}

void wlasnosci::znak_Click(int Index)
{
    if (Index != 44 || Napis(znak[47]) == "?") return;
    Przeslanka9 p{Napis(znak[44]), Napis(znak[47]), Szer(Shape1[10]), Szer(Shape1[11])};
    if (!NastepnaPrzeslanka(p)) return;
    UstawNapis(znak[44], p.przeslanka);
    UstawNapis(znak[47], p.znak);
    UstawSzer(Shape1[10], p.a);
    UstawSzer(Shape1[11], p.b);
    UlozPrzeslanke9();
}

void wlasnosci::UlozPrzeslanke9()
{
    UstawLewo(Shape1[12], Lewo(Shape1[10]) + Szer(Shape1[10]));
    UstawLewo(Shape1[13], Lewo(Shape1[11]) + Szer(Shape1[11]));
    Pod(znak[49], Shape1[10]);
    Pod(znak[50], Shape1[12]);
    Pod(znak[51], Shape1[11]);
    Pod(znak[52], Shape1[13]);
}

void wlasnosci::StartKropek(int prawo)
{
    auto& obrazy = prawo == 5 ? image2 : image3;
    obrazy[0]->UstawNieprzezroczysty(false);
    obrazy[26]->UstawNieprzezroczysty(false);
    (prawo == 5 ? KrokKropkiDodawania : KrokKropkiMnozenia) = 0;
    (prawo == 5 ? zegar : zegar2)->start();
}

void wlasnosci::StopKropek(int prawo)
{
    auto& obrazy = prawo == 5 ? image2 : image3;
    int& k = prawo == 5 ? KrokKropkiDodawania : KrokKropkiMnozenia;
    for (int i : KropkiNaWidoku(k))
        obrazy[i]->UstawNieprzezroczysty(false);
    k = 0;
    (prawo == 5 ? zegar : zegar2)->stop();
}

void wlasnosci::KrokKropek(int prawo)
{
    auto& obrazy = prawo == 5 ? image2 : image3;
    int& k = prawo == 5 ? KrokKropkiDodawania : KrokKropkiMnozenia;
    const auto krok = Krok(k);
    for (int i : krok.pokaz)
        obrazy[i]->UstawNieprzezroczysty(true);
    for (int i : krok.ukryj)
        obrazy[i]->UstawNieprzezroczysty(false);
    k = krok.nastepny;
}

void wlasnosci::zegar_Timer()
{
    KrokKropek(5);
}

void wlasnosci::zegar2_Timer()
{
    KrokKropek(6);
}

}  // namespace narvoA
