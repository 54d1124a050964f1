// The motion demonstrations of the second menu: the rectangle of a fixed
// perimeter explored with the arrow keys, the cycloid and the astroid, and
// the slant throw with its velocity vector. The user draws or moves; the
// branches and the item handler only set the scene.
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <cmath>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QPlainTextEdit>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "demos/pokazy.h"
#include "engine/zmienne.h"
#include "graphs/dziedzina.h"
#include "graphs/dziedzina_pola.h"
#include "graphs/krzywa_parametryczna.h"
#include "graphs/okno_wykresow.h"
#include "graphs/wykresy.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "panels/tworzenie.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

constexpr double kPredkoscRzutu = 12;
constexpr const char* kSymbol = "Symbolb";

}  // namespace

bool Pokazy::GalazRuchu(int numer)
{
    switch (numer) {
    case demo::PoleProstokata: Prostokat(); break;
    case demo::Cykloida:
    case demo::Asteroida: Krzywa(numer); break;
    default: Rzut(); break;
    }
    return false;
}

void Pokazy::Prostokat()
{
    OknoWykresow& w = o();
    PasekWzorow& p = w.pasek;
    const bool polski = Jezyk == 1;
    ZmiennaY = polski ? "pole" : "field";
    UlozEtykieteY(140);
    for (QWidget* e : std::initializer_list<QWidget*>{p.Text2, p.Text3, p.text2_bis, p.Text3_bis})
        Pokaz(e, false);
    const double dlugosc = static_cast<double>(ZmiennaY.size());
    UstawSzer(p.t0_row[1], 140 * (dlugosc + 2) * SkalaOknaX);
    UstawLewo(p.t_row[1], Lewo(p.t0_row[1]) + Szer(p.t0_row[1]) - 10);
    UstawSzer(p.t_row[1],
              Szer(p.Panel3D2) - (Szer(p.t0_row[0]) + Szer(p.t_row[0]) + Szer(p.t0_row[1])) - 150 * SkalaOknaX);
    DziedzinaOdUstalona = true;
    DziedzinaDoUstalona = true;
    UstawNapis(p.text_dz[0], "0");
    text_dz_LostFocus(w, 0);
    UstawNapis(p.text_dz[2], "3");
    text_dz_LostFocus(w, 2);
    wykresy_.OpiszPolaPunktu();
    PiszLinie(pokazy::LinieProstokata(polski), 0);
    PokazDefinicje();
    Fokus(p.t_row[0]);
}

// The origin in the lower left, the x range about -M..7M.
void Pokazy::WidokProstokata()
{
    NumerDemo = demo::Brak;
    SkalaUkladu = 1;
    WidokKwadratowy(4 * MnoznikZakresu);
    o().plaszczyzna.PrzesunUklad(2, -3 * MnoznikZakresu, -2 * MnoznikZakresu);
}

void Pokazy::WidokKwadratowy(double polowa)
{
    Plaszczyzna& pl = o().plaszczyzna;
    pl.lg.x = -polowa;
    pl.pd.x = polowa;
    if (pl.SzerokoscPola > 0) pl.lg.y = polowa * pl.WysokoscPola / pl.SzerokoscPola;
    pl.pd.y = -pl.lg.y.Wartosc();
    pl.UstawSkalePlotna();
    const double szerokosc = pl.pd.x.Wartosc() - pl.lg.x.Wartosc();
    if (pl.SzerokoscPola > 0) pl.JednNaTwip.x = pl.JednNaTwip.y = szerokosc / pl.SzerokoscPola;
    KrokX = szerokosc / o().stan.LiczbaKrokow;
}

void Pokazy::Krzywa(int numer)
{
    OknoWykresow& w = o();
    PasekWzorow& p = w.pasek;
    const bool cykloida = numer == demo::Cykloida;
    if (!Wcisniety(p.row_param)) Wcisnij(p.row_param, true);
    const char* wzory[2] = {cykloida ? "t+pi-sin t" : "2(cos t)^3", cykloida ? "1-cos t" : "2(sin t)^3"};
    const char* zakres[2] = {cykloida ? "-11" : "0", cykloida ? "10" : "2p"};
    for (std::size_t i = 0; i < 2; ++i) {
        UstawNapis(p.t_row[i], wzory[i]);
        TekstyXY[2][i] = wzory[i];
        UstawNapis(p.td_rowd[i], zakres[i]);
    }
    UstawOpcje(w.kolumnaPrawa.param[2], cykloida);
    UstawPodpowiedz(p, pokazy::PodpowiedzKrzywej(numer, Jezyk == 1));
    Pokaz(p.Text5, true);
}

void Pokazy::Rzut()
{
    OknoWykresow& w = o();
    Plaszczyzna& pl = w.plaszczyzna;
    if (pl.AutoredrawWlaczony()) pl.odswiezanie_Click();
    UstawOpcje(w.kolumnaPrawa.param[2], false);
    UstawNapis(w.pasek.td_rowd[0], "0");
    UstawNapis(w.pasek.td_rowd[1], "2p");
    PiszLinie(pokazy::LinieRzutu(Jezyk == 1, CzcionkaWzorow == "Gothic"), 0);
}

// The scene of the throw: the view from the origin up and right, the
// parametric curve of the path in the point boxes, the velocity vector from
// the origin with its components, and their labels.
void Pokazy::ScenaRzutu()
{
    OknoWykresow& w = o();
    PasekWzorow& p = w.pasek;
    Plaszczyzna& pl = w.plaszczyzna;
    Pokaz(w.oknoTekstu.scrol, true);
    if (pl.AutoredrawWlaczony()) pl.odswiezanie_Click();
    PokazDefinicje();
    SkalaUkladu = 4;
    WidokKwadratowy(16 * MnoznikZakresu);
    UstawOpcje(w.kolumnaPrawa.param[1], false);
    pl.PrzesunUklad(2, -12, -8);
    w.stan.PlikLekcji = "parabola.txt";
    Wcisnij(p.row_param, true);
    UstawNapis(p.t_row[0], "t vcos(alfa)");
    UstawNapis(p.t_row[1], "t vsin(alfa)-gt^2/2");
    Tekst(pokazy::Wyjasnienie(demo::RzutUkosny));
    UstawNapis(w.menus.teksty, "Tekst (+)");
    for (std::size_t i = 0; i < 2; ++i)
        TekstyXY[2][i] = Napis(p.t_row[i]);

    WektorRzutu(w, kPredkoscRzutu, Pi / 3, false);

    Plotno* c = w.pic1;
    if (!c) return;
    const double vx = w.stan.WektorVx, vy = w.stan.WektorVy;
    PiszNaPlotnie(1, 1, "a", true, true);
    PiszNaPlotnie(2, 6, "V", false, true);
    PiszNaPlotnie(-1.5, vy / 2, "Vy", false, true);
    PiszNaPlotnie(vx / 3, -0.5, "Vx", false, true);
    for (const auto& [y, napis] : {std::pair{20.0, "Vx = Vcos("}, std::pair{19.3, "Vy = Vsin("}}) {
        PiszNaPlotnie(12, y, napis, false, false);
        PiszNaPlotnie(c->BiezaceX(), y + 0.1, "a", true, false);
        PiszNaPlotnie(c->BiezaceX(), y, ")", false, true);
    }
    c->UstawBiezaceX(12);
    c->Pisz(PoJezyku("t - czas w sek.", "t - time in sec."));
}

// A label at (x, y): the symbol face draws "a" as alpha. Bold stays on
// after the first label.
void Pokazy::PiszNaPlotnie(double x, double y, const std::string& tekst, bool symbol, bool koniecLinii)
{
    Plotno* c = o().pic1;
    c->UstawCzcionke(symbol ? std::string(kSymbol) : CzcionkaLiter);
    c->UstawRozmiarCzcionki(symbol ? RozmiarWielki : RozmiarDuzy);
    c->UstawPogrubienie(true);
    c->UstawBiezace(x, y);
    if (koniecLinii)
        c->Pisz(tekst);
    else
        c->PiszDalej(tekst);
}

}  // namespace narvoA
