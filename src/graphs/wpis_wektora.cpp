// The entry boxes below the canvas as a point or a vector: Enter in a box,
// or the draw command while both hold text, evaluates them and draws the
// point or the vector from the current point; the boxes' focus keeps their
// texts per mode.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/wzor.h"
#include "engine/zapis.h"
#include "engine/zmienne.h"
#include "engine/znaki.h"
#include "geometry/wektory.h"
#include "graphs/okno_wykresow.h"
#include "graphs/przesuniecie_wzoru.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykresy.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/filtr_pola.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/siatka.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

using namespace kontrolki;

namespace {

std::string Szesc(double v)
{
    return FormatOgolny(ZaokraglijParzyscie(v, 6));
}

bool WykresStatystyczny(const OknoWykresow& o)
{
    return Zaznaczony(o.menus.wykres_statyk[1]) || Zaznaczony(o.menus.wykres_statyk[2]);
}

bool KrzywaWTrybie(const OknoWykresow& o)
{
    const int r = o.stan.RodzajWykresu;
    return Wcisniety(o.pasek.row_param) || Wcisniety(o.pasek.row_biegun) || r == wykres::Parametryczny ||
           r == wykres::Biegunowy;
}

}  // namespace

// Both boxes are read whichever was confirmed, so that a component in x
// (the y box x^2 beside the x box 2) takes the x box's value.
std::string Wykresy::WpisWektora(int k)
{
    OknoWykresow& o = okno_;
    Obiekty& ob = o.obiekty;
    Plotno* p = o.pic1;
    QLineEdit* pole = o.pasek.t_row[static_cast<std::size_t>(k)];
    KolorRysowania = Zaznaczony(o.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorWykresu2;
    if (p) p->UstawKolorPiora(static_cast<long>(KolorRysowania));
    ob.OdcinekX1 = ob.OdcinekX2;
    ob.OdcinekY1 = ob.OdcinekY2;
    if (p) p->window()->setWindowTitle(QStringLiteral("Narvo 4.0"));
    if (o.pasek.Text3 && Trim(Napis(o.pasek.Text3)).empty()) o.pasek.Text3->clear();
    o.plaszczyzna.rysunek.WzorPrzesuniety = 0;

    // A box that cannot be evaluated shows its error and leaves the current
    // formula as it was (the engine marks it bad), so that the series of
    // vectors goes on as before the error.
    const std::string wzorPrzed = WzorBiezacy;
    const auto blad = [&wzorPrzed] {
        WzorBiezacy = wzorPrzed;
        return std::string("#");
    };
    const bool obaPola = !Napis(o.pasek.t_row[0]).empty() && !Napis(o.pasek.t_row[1]).empty();
    const bool statystyka = WykresStatystyczny(o);
    if (k == 1 && !Napis(o.pasek.t_row[0]).empty() && !statystyka)
        if (const auto x = Wzor(TekstSkladowej(Napis(o.pasek.t_row[0]))).Wartosc(0.0)) WartoscPolaWpisu = *x;
    Wzor wzor(TekstSkladowej(Napis(pole)));
    const auto v = wzor.Wartosc(k == 1 ? WartoscPolaWpisu : 0.0);
    if (!v) {
        if (!wzor.Zly()) BladWyrazenia();
        return blad();
    }
    const std::string wynik = Szesc(*v);
    if (k != 2 && o.pasek.t_row[1]) o.pasek.t_row[1]->selectAll();
    if (k == 0) {
        WartoscPolaWpisu = *v;
        ob.PoczatekX = static_cast<float>(*v);
        if (!Napis(o.pasek.t_row[1]).empty() && !statystyka) {
            Wzor y(TekstSkladowej(Napis(o.pasek.t_row[1])));
            const auto vy = y.Wartosc(*v);
            if (!vy) {
                if (y.Zly()) return blad();
                ob.PoczatekY = 0;
                BladWyrazenia();
                return blad();
            }
            ob.PoczatekY = static_cast<float>(*vy);
        }
    } else if (k == 1) {
        ob.PoczatekY = static_cast<float>(*v);
        if (!Napis(o.pasek.t_row[0]).empty() && !statystyka) {
            Wzor x(TekstSkladowej(Napis(o.pasek.t_row[0])));
            const auto vx = x.Wartosc(WartoscPolaWpisu);
            if (!vx) {
                if (!x.Zly()) ob.PoczatekX = 0;
                return blad();
            }
            ob.PoczatekX = static_cast<float>(*vx);
            WartoscPolaWpisu = *vx;
        }
    }
    const bool wektorowo = Zaznaczony(o.narzedzia.check_wektor);
    if (k == 2 || !obaPola || statystyka) {
        if (wektorowo) PrzesunOkragRodziny();
        return wynik;
    }
    ob.OdcinekX1 = ob.KlikX;
    ob.OdcinekY1 = ob.KlikY;
    if (!wektorowo) {
        WpiszPunkt();
        return wynik;
    }
    WpiszWektor();
    // A vector of no length moves nothing.
    if (o.stan.WektorVx != 0 || o.stan.WektorVy != 0) PrzesunWykres();
    PrzesunOkragRodziny();
    return wynik;
}

// A point entered by the boxes: a dot in the second colour that becomes the
// current point, and the centre of the circle family.
void Wykresy::WpiszPunkt()
{
    OknoWykresow& o = okno_;
    Obiekty& ob = o.obiekty;
    const double x = ob.PoczatekX, y = ob.PoczatekY;
    ob.ZrodloPunktu = -1;
    if (Plotno* p = o.pic1) {
        p->UstawGruboscPiora(o.stan.RozmiarKropki);
        p->PunktRysuj(x, y, static_cast<long>(KolorDrugi));
        p->UstawGruboscPiora(static_cast<int>(GruboscPiora));
    }
    if (Punkt* d = ob.NowaKropka()) {
        d->x = static_cast<float>(x);
        d->y = static_cast<float>(y);
        d->kolor = KolorDrugi;
        d->grubosc = o.stan.RozmiarKropki;
    }
    ob.KoniecX = ob.KlikX = ob.ZaznaczonyX = x;
    ob.KoniecY = ob.KlikY = ob.ZaznaczonyY = y;
    ob.PunktBazowyX = static_cast<float>(x);
    ob.PunktBazowyY = static_cast<float>(y);
    ob.ZmianaObiektow = 0;
    Fokus(o.pic1);
    TekstyWspolczynnikow[11][0] = Szesc(x);
    TekstyWspolczynnikow[11][1] = Szesc(y);
}

// A vector entered by its components. While a graph is current it only
// shows the translation: once at the point the mouse gave, otherwise near
// the corner of the view it points away from; without one it is the next
// side of the series.
void Wykresy::WpiszWektor()
{
    OknoWykresow& o = okno_;
    Obiekty& ob = o.obiekty;
    Plotno* p = o.pic1;
    const double vx = ob.PoczatekX, vy = ob.PoczatekY;
    o.stan.WektorVx = static_cast<float>(vx);
    o.stan.WektorVy = static_cast<float>(vy);
    const bool kropki = Zaznaczony(o.kolumnaPrawa.styl);
    if (p) {
        p->UstawStylLinii(kropki ? StylLinii::Kropkowana : StylLinii::Ciagla);
        p->UstawGruboscPiora(kropki ? 1 : static_cast<int>(GruboscPiora));
    }
    const auto strzalka = [&](double x1, double y1) {
        if (p) p->Linia(x1, y1, x1 + vx, y1 + vy, static_cast<long>(KolorRysowania));
        o.uslugi.RysujWektor(x1, y1, x1 + vx, y1 + vy);
    };
    if (!WzorBiezacy.empty()) {
        if (ob.ZrodloPunktu != -1) {
            const ObszarWidoku v = Obszar();
            ob.OdcinekX1 = 0.9 * (vx >= 0 ? DziedzinaRysowania.Lewy : DziedzinaRysowania.Prawy);
            ob.OdcinekY1 = 0.9 * (vy >= 0 ? v.ymin : v.ymax);
        }
        ob.ZrodloPunktu = 1;
        strzalka(ob.OdcinekX1, ob.OdcinekY1);
    } else {
        if (p)
            p->Linia(ob.OdcinekX1, ob.OdcinekY1, ob.OdcinekX1 + vx, ob.OdcinekY1 + vy,
                     static_cast<long>(KolorRysowania));
        if (!Widoczny(o.boczny.Panel_przek)) {
            o.uslugi.RysujWektor(ob.OdcinekX1, ob.OdcinekY1, ob.OdcinekX1 + vx, ob.OdcinekY1 + vy);
            const auto f = [](double d) { return static_cast<float>(d); };
            WektorDoSerii(ob, Wektor{f(ob.OdcinekX1), f(ob.OdcinekY1), f(ob.OdcinekX1 + vx), f(ob.OdcinekY1 + vy),
                                     KolorRysowania, p ? static_cast<int>(p->Styl()) : 0});
            if (!Zaznaczony(o.menus.funkcje_rysowania))
                UstawNapis(o.kolumnaPrawa.Check[3], PoJezyku("rys(", "dra(") + std::to_string(ob.LiczbaBokow) + ")");
        }
    }
    ob.KlikX = ob.PoczatekX = static_cast<float>(ob.OdcinekX1);
    ob.KlikY = ob.PoczatekY = static_cast<float>(ob.OdcinekY1);
    ob.OdcinekX2 = ob.KoniecX = ob.OdcinekX1 + vx;
    ob.OdcinekY2 = ob.KoniecY = ob.OdcinekY1 + vy;
    ob.ZmianaObiektow = 0;
}

// The current graph moved by the entered vector: a typed formula or a
// family's rewritten into the y= box for the draw command, which then plots
// it in the other colour; a circle of the circle family by its centre; a
// parametric curve by its two component formulas.
void Wykresy::PrzesunWykres()
{
    OknoWykresow& o = okno_;
    StanOknaGlownego& s = o.stan;
    const bool klawisz = o.pasek.fun_dowolna && o.pasek.fun_dowolna->Wlaczony();
    const bool animacja = Zaznaczony(o.menus.animacja);
    const int rodzaj = s.RodzajWykresu;
    const std::string tekstY = o.pasek.Text3 ? Napis(o.pasek.Text3) : std::string();
    if (rodzaj == demo::FunkcjaWPrzedziale) WzorPoprzedni = WzorBiezacy;
    const bool wzor = (!ProstaPionowa && rodzaj != wykres::Okrag && !WzorPoprzedni.empty()) ||
                      (!tekstY.empty() && rodzaj == wykres::Wpisany);
    const bool wykresWzoru = klawisz && !animacja && JestWykres && wzor;
    const std::string tx = Napis(o.pasek.t_row[0]), ty = Napis(o.pasek.t_row[1]);
    if (wykresWzoru && !WzorZdanie && !WzorRelacja && !TrybZbiorow) {
        const bool kawalki = InStr(tekstY, "dla") > 0 || InStr(tekstY, "for") > 0;
        const std::string f = kawalki ? Replace(tekstY, " ", "") : wykres.WzorOpisWykresu;
        if (const auto przesuniety = PrzesunietyWzor(f, tx, ty, s.WektorVx, s.WektorVy)) {
            UstawNapis(o.pasek.Text3, *przesuniety);
            o.plaszczyzna.rysunek.WzorPrzesuniety = -1;
            wykres.WykresPrzesuniety = true;
        }
    }
    if (wykresWzoru) {
        Wcisnij(o.pasek.fun_dowolna, true);
        funDowN();
        Fokus(o.pasek.Text3);
    }
    if (rodzaj == wykres::Okrag && !WzorPoprzedni.empty()) {
        PrzesunOkragRodziny();
        Wcisnij(o.pasek.row_klawisz[0], true);
        wykres.WykresPrzesuniety = true;
        Fokus(o.pic1);
    }
    if (rodzaj == wykres::Parametryczny && ParametrycznaNarysowana) {
        Wcisnij(o.pasek.row_param, true);
        const auto dopisz = [](const std::string& t) {
            return t == "0" ? std::string() : t.starts_with('-') ? t : "+" + t;
        };
        for (int i = 0; i < 2; ++i) {
            const std::string skladowa = dopisz(i == 0 ? tx : ty);
            TekstyXY[2][i] += skladowa;
            QLineEdit* pole = o.pasek.t_row[static_cast<std::size_t>(i)];
            UstawNapis(pole, Napis(pole) + skladowa);
        }
        wykres.RysujPonownie = true;
    }
}

// The centre of the first circle moved by the current vector, as the circle
// family's centre.
void Wykresy::PrzesunOkragRodziny()
{
    Obiekty& ob = okno_.obiekty;
    ob.OkragX = ob.Okregi[0].sx + okno_.stan.WektorVx;
    ob.OkragY = ob.Okregi[0].sy + okno_.stan.WektorVy;
    TekstyWspolczynnikow[11][0] = Szesc(ob.OkragX);
    TekstyWspolczynnikow[11][1] = Szesc(ob.OkragY);
    ob.PoczatekX = ob.OkragX;
    ob.PoczatekY = ob.OkragY;
}

void Wykresy::t_row_KeyPress(int Index, int& KeyAscii)
{
    OknoWykresow& o = okno_;
    QLineEdit* pole = o.pasek.t_row[static_cast<std::size_t>(Index)];
    KeyAscii = MalaLitera(static_cast<unsigned char>(KeyAscii));
    if (KeyAscii == '*') KeyAscii = Znak::Kropka;
    o.obiekty.KrokWektoraEsc = 0;
    if (KeyAscii == 'x' && SkalaK && Widoczny(o.pasek.td_rowd[0]) && !Napis(pole).ends_with('e')) KeyAscii = 't';
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    if (KrzywaWTrybie(o)) {
        t_row_LostFocus(Index);
        cmdrysujf_Click();
        return;
    }
    if (Napis(pole).empty()) return;
    const std::string wynik = WpisWektora(Index);
    if (wynik == "#") return;
    UstawNapis(pole, wynik);
    if (!WykresStatystyczny(o)) {
        Fokus(o.pic1);
        return;
    }
    if (Siatka* g = o.tabeleStatystyki.Grid1) {
        const int k = std::max(0, g->currentColumn());
        const std::string x = Napis(o.pasek.t_row[0]);
        g->UstawTextMatrix(0, k, Index == 0 || x == "0" ? std::to_string(k) : x);
        g->UstawTextMatrix(1, k, wynik);
        if (k < g->Cols() - 1) g->setCurrentCell(std::max(0, g->currentRow()), k + 1);
    }
    cmdrysujf_Click();
    pole->selectAll();
    Fokus(pole);
}

void Wykresy::t_row_LostFocus(int Index)
{
    OknoWykresow& o = okno_;
    QLineEdit* pole = o.pasek.t_row[static_cast<std::size_t>(Index)];
    UstawNapis(pole, MaleLitery(Napis(pole)));
    if (Index == 0 && !Napis(pole).empty()) {
        std::string t = Napis(pole);
        ZamienTnaX(t);
        Wzor w(t);
        const auto v = w.Wartosc(0.0);
        if (w.Zly()) {
            PokazKomunikat(PoJezyku("B\xB3\xEA"
                                    "dne wyra\xBF"
                                    "enie. Popraw.",
                                    "Wrong expression. Correct."),
                           IkonaKomunikatu::Informacja);
            Fokus(pole);
            return;
        }
        if (!v) return;
        WartoscPolaWpisu = *v;
    }
    if (Index > 1 || o.obiekty.ParamPrzekA != -1) return;
    o.obiekty.ParamPrzekA = 0;
    const int tryb = Wcisniety(o.pasek.row_param) ? 2 : Zaznaczony(o.narzedzia.check_odcinek) ? 0 : 1;
    TekstyXY[tryb][0] = Napis(o.pasek.t_row[0]);
    TekstyXY[tryb][1] = TekstSkladowej(Napis(o.pasek.t_row[1]));
}

void Wykresy::t_row_GotFocus(int Index)
{
    static constexpr int kKody[3] = {4, 2, 6};
    KodFokusuWzoru = kKody[Index];
}

void Wykresy::PolaczPolaWpisu()
{
    for (int i = 0; i <= 2; ++i)
        if (QLineEdit* pole = okno_.pasek.t_row[static_cast<std::size_t>(i)])
            new FiltrPolaWzoru(
                &kontekst_, pole, [this, i](int& k) { t_row_KeyPress(i, k); }, [this, i] { t_row_GotFocus(i); },
                [this, i] { t_row_LostFocus(i); });
}

}  // namespace narvoA
