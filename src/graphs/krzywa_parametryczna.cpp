#include "graphs/krzywa_parametryczna.h"

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

#include "analysis/analiza.h"
#include "analysis/miejsca_zerowe.h"
#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/stan_rysunku.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/zapis.h"
#include "common/tablice.h"
#include "engine/zmienne.h"
#include "graphs/dziedzina.h"
#include "graphs/krzywe_okno.h"
#include "graphs/okno_wykresow.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykresy.h"
#include "mainwindow/panels/kontrolki.h"
#include "mainwindow/panels/panele.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

bool NaLiscie(const std::string& lista, const std::string& klucz)
{
    return !lista.empty() && InStr(lista, klucz) > 0;
}

}  // namespace

void KrzywaParametryczna::Rysuj(double)
{
    OknoWykresow& o = okno_;
    Plotno* c = o.pic1;
    const PioroKrzywej pioro(o);
    WylaczOpcjeKrzywej(o);
    if (c) c->UstawStylLinii(StylLinii::Ciagla);
    ParametrycznaNarysowana = true;

    std::string wx = WzorPola(o.pasek.t_row[0]), wy = WzorPola(o.pasek.t_row[1]);
    if (InStr(wx, "rnd") > 0 || InStr(wy, "rnd") > 0) {
        Zaznacz(o.kolumnaPrawa.param[0], true);
        GruboscPiora = static_cast<float>(std::floor(8 * SkalaOknaX));
    }
    if (c) c->UstawGruboscPiora(static_cast<int>(GruboscPiora));

    if (Widoczny(o.panelDefinicji.info_tekst[0])) {
        LinieDefinicji linie = CzytajLinie(o.panelDefinicji, 0);
        PodstawParametry(wx, linie, true, Zmienna);
        PodstawParametry(wy, linie, true, Zmienna);
        ZapiszLinie(o.panelDefinicji, 0, linie);
    }
    wx = MaleLitery(wx);
    wy = MaleLitery(wy);
    ZamienTnaX(wx);
    ZamienTnaX(wy);
    WzorGotowy = WzorGotowyN = false;

    double t0 = 0, t1 = 0;
    if (!CzytajZakres(o, t0, t1)) return;

    // x(t) = t draws y(t) as a function graph over [t0, t1].
    const bool funkcja = wx == "x" && InStr(wy, "rnd") == 0;
    const Przedzial dziedzinaStart = DziedzinaRysowania;
    if (funkcja) {
        DziedzinaRysowania = {t0, t1};
        WzorGotowy = WzorGotowyN = false;
        RozwinImplikacje = true;
        std::string kopia = wy;
        AnalizaDziedziny(&o, kopia);
        RozwinImplikacje = false;
    }

    // The first point; a bad formula puts the focus into its box.
    std::string kx = wx, ky = wy;
    WzorGotowy = WzorGotowyN = false;
    WartoscFunkcji(kx, t0);
    const double x0 = Wynik;
    if (kx != "!") WartoscFunkcjiN(ky, t0);
    if (kx == "!" || ky == "!") {
        Fokus(o.pasek.t_row[kx == "!" ? 0 : 1]);
        DziedzinaRysowania = dziedzinaStart;
        return;
    }
    double xp = x0, yp = WynikN;
    Nieokreslone = NieokresloneN = false;

    double dt = funkcja ? 0.04 : Pi / 70;
    if (t0 > t1) dt = -dt;
    OpiszKierunek(o, dt > 0);
    if (c) c->UstawKolorPiora(static_cast<long>(KolorRysowania));
    const bool kropki = Zaznaczony(o.kolumnaPrawa.param[0]);
    const ZakresWidoku v = Widok(c);
    const int kroki = KrokiParametru(t0, t1, dt);
    int n = 0;
    bool podniesPioro = false;
    OddawanieZdarzen oddawanie;
    for (int i = 0; i <= kroki; ++i) {
        const double t = t0 + i * dt;
        kx.clear();
        ky.clear();
        WartoscFunkcji(kx, t);
        const double x = Wynik;
        WartoscFunkcjiN(ky, t);
        const double y = WynikN;
        if (!SkokParametryczny(xp, yp, x, y, v)) {
            if (podniesPioro) xp = x, yp = y, podniesPioro = false;
            const std::string klucz = "+" + FormatDwaMiejsca(t);
            if (NaLiscie(PunktyGraniczne, klucz) || NaLiscie(PunktyWykluczone, klucz)) {
                xp = x, yp = y;
                podniesPioro = true;
            }
            // An undefined coordinate of the previous sample lifts the pen
            // whichever way the next one lies.
            const bool podniesione = xp == kPioroPodniesione || yp == kPioroPodniesione;
            if (c && kropki)
                c->PunktRysuj(x, y);
            else if (c && !podniesione)
                c->Linia(xp, yp, x, y);
            // The tables hold 0..2000; a longer walk goes on drawing.
            if (n <= kMaksPunktowWykresu) {
                PunktyWykresuY[n][0] = x;
                PunktyWykresuX[n][0] = y;
                ++n;
            }
        }
        xp = Nieokreslone ? kPioroPodniesione : x;
        yp = NieokresloneN ? kPioroPodniesione : y;
        Nieokreslone = NieokresloneN = false;
        oddawanie.Moze();
    }

    okno_.wykres->SkokiCalkowite = false;
    okno_.wykres->TekstRownania.clear();
    if (funkcja) {
        WzorBiezacy = wy;
        if (InStr(wy, "rnd") == 0) o.analiza.RysujAsymptoty(wy, dt);
        DziedzinaRysowania = dziedzinaStart;
    }
    LiczbaPunktowKrzywej = n;
    Fokus(c);
}

}  // namespace narvoA
