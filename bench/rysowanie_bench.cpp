// The draw command on an offscreen main window: a typed formula from the y=
// box to the canvas, at the default zoom (step 0.04) and at the finest step
// (0.02). Beside the time per draw, vs_raster: the draw against the time its
// own drawing calls spent in the rasteriser (the stroke, its end circles and
// asymptotes, with their pens and modes: the floor of a draw), the median
// over the iterations; vs_stroke: the draw against drawing the stroke's
// segments alone, with its pen in one batch on a copy of the same canvas;
// and the engine's share: the same number of cached evaluations (and of
// domain-condition tests for a piecewise formula) timed on their own. The
// summary at the end gives the ratios by case.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "analysis/analiza.h"
#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/silnik.h"
#include "engine/zmienne.h"
#include "geometry/geometria.h"
#include "graphs/wykresy.h"
#include "mainwindow/frmuklad.h"
#include "okno_bench.h"
#include "plane/plaszczyzna.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/strona_kodowa.h"

namespace {

using namespace narvoA;

const char* const kWzory[] = {"sin(x)*x", "1/x", "x^2 dla x<0 lub y=x dla x>=0"};

// The engine alone over the samples of the last draw.
double CzasSilnika(int probki)
{
    const double krok = KrokX;
    std::string wzor = WzorBiezacy, warunek = WarunekDziedziny;
    WzorGotowy = false;
    WartoscFunkcji(wzor, DziedzinaRysowania.Lewy);
    if (!warunek.empty()) {
        WzorGotowyN = false;
        WartoscFunkcjiN(warunek, DziedzinaRysowania.Lewy);
    }
    const auto start = std::chrono::steady_clock::now();
    std::string pusty;
    Waluta x = DziedzinaRysowania.Lewy;
    for (int i = 0; i < probki; ++i, x += Waluta(krok)) {
        if (!warunek.empty()) WartoscFunkcjiN(pusty, x);
        WartoscFunkcji(pusty, x);
    }
    benchmark::DoNotOptimize(Wynik);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The segments of the stroke just drawn, in pixels: neighbouring samples of
// the sample table, as the plot loop joins them where the later one lies
// within twice the view.
std::vector<QLineF> OdcinkiRysunku(const Plotno& p)
{
    std::vector<QLineF> odcinki;
    const double ymin = p.SkalaGora() + p.SkalaWysokosc(), ymax = p.SkalaGora();
    for (int i = 1; i < LiczbaPunktowWykresu; ++i) {
        const double x0 = PunktyWykresuX[i][0], y0 = PunktyWykresuY[i][0];
        const double x1 = PunktyWykresuX[i + 1][0], y1 = PunktyWykresuY[i + 1][0];
        if (std::abs(x1 - x0 - KrokX) > KrokX / 2 || !(y1 > 2 * ymin && y1 < 2 * ymax)) continue;
        odcinki.emplace_back(p.NaPiksele(x0, y0), p.NaPiksele(x1, y1));
    }
    return odcinki;
}

// Draws the segments with the stroke's pen in one batch on a copy of the
// canvas; the seconds it took.
double CzasRastra(const Plotno& p, const std::vector<QLineF>& odcinki)
{
    QImage obraz = p.Obraz().copy();
    const auto start = std::chrono::steady_clock::now();
    {
        QPainter malarz(&obraz);
        QPen pioro(KolorZWin(static_cast<long>(KolorRysowania)));
        pioro.setCosmetic(true);
        pioro.setWidthF(GruboscPiora * obraz.devicePixelRatio());
        malarz.setPen(pioro);
        malarz.drawLines(odcinki.data(), static_cast<int>(odcinki.size()));
    }
    const double czas = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(obraz.constBits());
    return czas;
}

double Mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

struct Wiersz {
    int probki = 0, odcinki = 0;
    double rysowanie = 0, raster = 0, wzgledem = 0, kreska = 0, wzgledemKreski = 0, silnik = 0;
};
std::map<std::string, Wiersz> wiersze;

void BM_RysowanieWzoru(benchmark::State& state)
{
    OknoRysowania& o = Okno();
    const bool najdrobniej = state.range(1) != 0;
    o.okno->plaszczyzna().cmdstart_Click();
    if (najdrobniej) o.okno->plaszczyzna().cmdZoom_in_Click();
    UstawNapis(o.okno->pasek.Text3, kWzory[state.range(0)]);
    double rysowanie = 0, silnik = 0, raster = 0, kreska = 0;
    std::vector<double> wzgledem, wzgledemKreski;
    int probki = 0, odcinki = 0;
    for (auto _ : state) {
        // A new drawing each time: the table and the plane start empty.
        state.PauseTiming();
        o.okno->plaszczyzna().ZerujStanRysunku();
        UstawNapis(o.okno->pasek.Text3, kWzory[state.range(0)]);
        double r = 0;
        o.okno->pic1->LiczCzasRastraDo(&r);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        o.okno->wykresy().cmdrysujf_Click();
        // The lines still waiting in the canvas's batch are drawn too.
        benchmark::DoNotOptimize(o.okno->pic1->Obraz().constBits());
        const double czas = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        rysowanie += czas;
        o.okno->pic1->LiczCzasRastraDo(nullptr);
        raster += r;
        wzgledem.push_back(r > 0 ? czas / r : 0);
        state.PauseTiming();
        probki = static_cast<int>((DziedzinaRysowania.Prawy - DziedzinaRysowania.Lewy) / KrokX) + 1;
        silnik += CzasSilnika(probki);
        const std::vector<QLineF> odc = OdcinkiRysunku(*o.okno->pic1);
        odcinki = static_cast<int>(odc.size());
        const double k = CzasRastra(*o.okno->pic1, odc);
        kreska += k;
        wzgledemKreski.push_back(k > 0 ? czas / k : 0);
        state.ResumeTiming();
    }
    const std::string etykieta = std::string(kWzory[state.range(0)]) + (najdrobniej ? ", krok 0.02" : ", krok 0.04");
    state.SetLabel(etykieta);
    const auto n = static_cast<double>(state.iterations());
    Wiersz& w = wiersze[etykieta];
    w = {probki,
         odcinki,
         rysowanie / n,
         raster / n,
         Mediana(wzgledem),
         kreska / n,
         Mediana(wzgledemKreski),
         rysowanie > 0 ? silnik / rysowanie : 0};
    state.counters["probki"] = probki;
    state.counters["vs_raster"] = w.wzgledem;
    state.counters["vs_stroke"] = w.wzgledemKreski;
    state.counters["udzial_silnika"] = w.silnik;
    if (najdrobniej) o.okno->plaszczyzna().cmdzoom_out_Click();
}
BENCHMARK(BM_RysowanieWzoru)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

// One step of the arrow keys on a graph of 2000 samples: the old mark erased,
// the next sample found, the new mark drawn; Alt the dot with its
// projections, right Alt the secant across the view as well. The canvas
// reaches the screen once per turn of the event loop, which is part of a step.
void BM_KrokStrzalki(benchmark::State& state)
{
    OknoRysowania& o = Okno();
    o.okno->plaszczyzna().cmdstart_Click();
    UstawNapis(o.okno->pasek.Text3, "sin(x)");
    o.okno->wykresy().cmdrysujf_Click();
    const int s = std::max(IndeksWykresu, 0);
    for (int i = 1; i <= kMaksPunktowWykresu; ++i) {
        PunktyWykresuX[i][s] = -4 + i * 0.004;
        PunktyWykresuY[i][s] = std::sin(PunktyWykresuX[i][s]);
    }
    LiczbaPunktowWykresu = kMaksPunktowWykresu;
    NrPunktuNaKrzywej = 0;
    o.okno->geometria().obiekty.KlikX = 1;
    o.okno->geometria().obiekty.KlikY = std::sin(1.0);
    const int modyfikator = state.range(0) ? kCtrl | kAlt : kAlt;
    for (auto _ : state) {
        o.okno->analiza().RuchStrzalkami(39, modyfikator);
        QApplication::processEvents();
    }
    state.SetLabel(state.range(0) ? "prawy Alt: sieczna" : "Alt: punkt");
    state.counters["probki"] = LiczbaPunktowWykresu;
}
BENCHMARK(BM_KrokStrzalki)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A parametric circle over the ordinary range and over 0..10^7, whose walk
// stops where more samples would add nothing the canvas can show.
void BM_KrzywaParametryczna(benchmark::State& state)
{
    static const char* const kKonce[] = {"2p", "10^7"};
    OknoRysowania& o = Okno();
    PasekWzorow& p = o.okno->pasek;
    o.okno->plaszczyzna().cmdstart_Click();
    if (!p.row_param->JestWcisniety()) emit p.row_param->Podniesiony()->MouseDown(1, 0, 0, 0);
    UstawNapis(p.t_row[0], "cos(t)");
    UstawNapis(p.t_row[1], "sin(t)");
    UstawNapis(p.td_rowd[0], "0");
    for (auto _ : state) {
        UstawNapis(p.td_rowd[1], kKonce[state.range(0)]);
        o.okno->wykresy().cmdrysujf_Click();
        benchmark::DoNotOptimize(o.okno->pic1->Obraz().constBits());
    }
    state.SetLabel(std::string("cos(t), sin(t), t = 0..") + kKonce[state.range(0)]);
    if (p.row_param->JestWcisniety()) emit p.row_param->Wcisniety()->MouseDown(1, 0, 0, 0);
}
BENCHMARK(BM_KrzywaParametryczna)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void Podsumowanie()
{
    std::printf("\n%-42s %7s %8s %10s %11s %9s %11s %9s %7s\n", "draw", "samples", "segments", "draw (us)",
                "raster (us)", "vs_raster", "stroke (us)", "vs_stroke", "engine");
    for (const auto& [etykieta, w] : wiersze)
        std::printf("%-42s %7d %8d %10.1f %11.1f %9.2f %11.1f %9.2f %6.0f%%\n", etykieta.c_str(), w.probki, w.odcinki,
                    w.rysowanie * 1E6, w.raster * 1E6, w.wzgledem, w.kreska * 1E6, w.wzgledemKreski, w.silnik * 100);
}

}  // namespace

int main(int argc, char** argv)
{
    return narvoA::UruchomBenchmarki(argc, argv, Podsumowanie);
}
