#include "graphs/krzywa_parametryczna.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <cmath>

#include "analysis/analiza.h"
#include "analysis/miejsca_zerowe.h"
#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/rodzaje.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "engine/liczby.h"
#include "engine/silnik.h"
#include "engine/wzor.h"
#include "engine/tekst.h"
#include "engine/zapis.h"
#include "common/tablice.h"
#include "engine/zmienne.h"
#include "common/obiekty.h"
#include "graphs/definicje.h"
#include "graphs/dziedzina.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "graphs/krzywe_okno.h"
#include "graphs/okno_wykresow.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykresy.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "platform/napisy.h"
#include "platform/pauzy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

constexpr double kKoniecRzutu = 10;
constexpr int kEnter = 13;
// The counted delay of the slider (50 counts a slider step) in microseconds
// of a timed wait: 1 000 000 counts, the value the demonstration sets,
// wait 10 ms a point.
constexpr long kLiczenNaMikrosekunde = 100;

// The thrown body: a dot drawn in exclusive-or mode, so that drawing it
// again at the same place takes it away.
class CialoRzutu {
public:
    CialoRzutu(Plotno* c, int rozmiar, double x, double y) : c_(c), rozmiar_(rozmiar), x_(x), y_(y) { Kropka(); }
    void Przesun(double x, double y)
    {
        if (!c_) return;
        Kropka();
        x_ = x, y_ = y;
        Kropka();
    }
    void Usun()
    {
        if (c_ && c_->isVisible()) Kropka();
        c_ = nullptr;
    }
    // Waits while the events go on; false when the canvas went or the
    // slant-throw lesson ended while it waited.
    bool Czekaj(long opoznienie)
    {
        QPointer<Plotno> plotno(c_);
        const long us = opoznienie / kLiczenNaMikrosekunde;
        if (us >= 1000)
            Sleep(static_cast<int>(us / 1000));
        else
            DoEvents();
        if (!plotno || !plotno->isVisible() || NrLekcji != demo::RzutUkosny) {
            c_ = plotno;
            return false;
        }
        return true;
    }

private:
    void Kropka()
    {
        if (!c_) return;
        const TrybRysowania tryb = c_->Tryb();
        const int grubosc = c_->GruboscPiora();
        c_->UstawTrybRysowania(static_cast<TrybRysowania>(TrybXor));
        c_->UstawGruboscPiora(rozmiar_);
        c_->PunktRysuj(x_, y_, static_cast<long>(KolorWykresu2));
        c_->UstawTrybRysowania(tryb);
        c_->UstawGruboscPiora(grubosc);
    }
    Plotno* c_;
    int rozmiar_;
    double x_, y_;
};

bool NaLiscie(const std::string& lista, const std::string& klucz)
{
    return !lista.empty() && InStr(lista, klucz) > 0;
}

}  // namespace

void WektorRzutu(OknoWykresow& o, double v, double kat, bool nowy)
{
    Obiekty& ob = o.obiekty;
    o.stan.WektorVx = static_cast<float>(v * std::cos(kat));
    o.stan.WektorVy = static_cast<float>(v * std::sin(kat));
    ob.PoczatekX = ob.PoczatekY = 0;
    ob.KlikX = ob.KlikY = 0;
    if (nowy) ob.LiczbaWektorow = ob.LiczbaWektorowSkladowych = ob.LiczbaPunktowPomocniczych = 0;
    ob.TrybRownoleglosci = 2;
    o.uslugi.rownolegle_MouseUp(0, 0, 0, 0);
    int enter = kEnter;
    o.plaszczyzna.pic1_KeyDown(enter, 0);
}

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

    // The slant throw walks until the body lands, at least to t = 10.
    const bool rzut = NrLekcji == demo::RzutUkosny;
    if (Widoczny(o.panelDefinicji.info_tekst[0])) {
        const LinieDefinicji przeczytane = CzytajLinie(o.panelDefinicji, 0);
        LinieDefinicji linie = przeczytane;
        PodstawParametry(wx, linie, true, Zmienna);
        PodstawParametry(wy, linie, true, Zmienna);
        ZapiszLinie(o.panelDefinicji, 0, linie, przeczytane);
        // The throw's speed and angle stand in its first two lines.
        if (rzut) {
            const auto wartosc = [](const std::string& linia) {
                return Wzor(WartoscParametru(linia)).Wartosc(0.0).value_or(0.0);
            };
            o.analiza.RuchNachylenie = wartosc(linie[0]);
            o.obiekty.KatObrotu = wartosc(linie[1]);
            WektorRzutu(o, o.analiza.RuchNachylenie, o.obiekty.KatObrotu, true);
        }
    }
    wx = MaleLitery(wx);
    wy = MaleLitery(wy);
    ZamienTnaX(wx);
    ZamienTnaX(wy);
    WzorGotowy = WzorGotowyN = false;

    double t0 = 0, t1 = 0;
    if (!CzytajZakres(o, t0, t1)) return;
    if (rzut && t1 < kKoniecRzutu) t1 = kKoniecRzutu;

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

    double dt = rzut ? Pi / 180 : funkcja ? 0.04 : Pi / 70;
    if (!rzut) {
        if (t0 > t1) dt = -dt;
        OpiszKierunek(o, dt > 0);
    }
    if (c) c->UstawKolorPiora(static_cast<long>(KolorRysowania));
    CialoRzutu cialo(rzut ? c : nullptr, o.stan.RozmiarKropki, xp, yp);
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
            cialo.Przesun(x, y);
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
        if (rzut) {
            // The body has landed, or the window or another lesson took the
            // plane away while it flew.
            if (y < 0) {
                UstawNapis(o.pasek.td_rowd[1], FormatOgolny(ZaokraglijParzyscie(t, 2)));
                break;
            }
            if (!cialo.Czekaj(o.stan.Opoznienie)) break;
        } else {
            oddawanie.Moze();
        }
    }
    cialo.Usun();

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
