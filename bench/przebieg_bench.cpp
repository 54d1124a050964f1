// The charts of the analysis at the default zoom: the truth chart of a
// relation in x over the default view and the dot hatching of a condition
// in x and y, each as the draw command makes it on an offscreen main window
// (translation, domain analysis and chart) and as the chart routine alone
// into a recorder that draws nothing. The counter per_punkt is the time per
// evaluated point; the hatching must stay interactive (under 100 ms).
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

#include "analysis/przebieg.h"
#include "common/narvoA.h"
#include "common/stan_rysunku.h"
#include "engine/komunikat.h"
#include "engine/silnik.h"
#include "engine/tokeny.h"
#include "engine/zmienne.h"
#include "engine/znaki.h"
#include "graphs/wykresy.h"
#include "mainwindow/frmuklad.h"
#include "okno_bench.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/strona_kodowa.h"

namespace {

using namespace narvoA;

struct Nic : RysunekPrzebiegu {
    void Kropka(double, double, int) override { ++kropki; }
    void Kolko(double, bool) override {}
    void Prostokat(double, double, double, double) override {}
    long kropki = 0;
};

const std::string kWarunek = std::string(1, static_cast<char>(Znak::ZmiennaY)) + ">x^2";

// The condition over the view the window shows at the default zoom.
UstawieniaKreskowania WidokOkna()
{
    const Plaszczyzna& pl = Okno().okno->plaszczyzna();
    UstawieniaKreskowania u;
    u.dol = pl.pd.y.Wartosc();
    u.gora = pl.lg.y.Wartosc();
    return u;
}

void Rysuj(const char* wzor)
{
    frmuklad& o = *Okno().okno;
    o.plaszczyzna().cmdstart_Click();
    UstawNapis(o.pasek.Text3, wzor);
    o.wykresy().cmdrysujf_Click();
}

// The time per point of all the runs, which evaluated `punkty` points in all.
void NaPunkt(benchmark::State& state, double punkty)
{
    state.counters["per_punkt"] = benchmark::Counter(punkty, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A draw of the window as the pupil asks for it; `punkty` points a draw.
void RysujOkno(benchmark::State& state, const char* wzor, int punkty)
{
    for (auto _ : state)
        Rysuj(wzor);
    state.counters["punkty"] = punkty;
    NaPunkt(state, static_cast<double>(punkty) * static_cast<double>(state.iterations()));
}

void BM_WykresPrawdyOkna(benchmark::State& state)
{
    Rysuj("x^2<4");
    RysujOkno(state, "x^2<4", LiczbaPunktowWykresu);
}
BENCHMARK(BM_WykresPrawdyOkna)->Unit(benchmark::kMillisecond);

void BM_KreskowanieOkna(benchmark::State& state)
{
    Nic zliczanie;
    RysujOkno(state, "y>x^2", Kreskowanie(kWarunek, WidokOkna(), zliczanie));
}
BENCHMARK(BM_KreskowanieOkna)->Unit(benchmark::kMillisecond);

void BM_WykresPrawdy(benchmark::State& state)
{
    Rysuj("x^2<4");
    const std::string wzor = WzorBiezacy;
    long punkty = 0;
    for (auto _ : state) {
        Nic r;
        punkty += WykresPrawdy(wzor, UstawieniaPrawdy{}, r).punkty;
    }
    NaPunkt(state, static_cast<double>(punkty));
}
BENCHMARK(BM_WykresPrawdy)->Unit(benchmark::kMicrosecond);

void BM_Kreskowanie(benchmark::State& state)
{
    const UstawieniaKreskowania u = WidokOkna();
    long punkty = 0;
    for (auto _ : state) {
        Nic r;
        punkty += Kreskowanie(kWarunek, u, r);
    }
    NaPunkt(state, static_cast<double>(punkty));
}
BENCHMARK(BM_Kreskowanie)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return narvoA::UruchomBenchmarki(argc, argv);
}
