// The cost of drawing the empty plane: a full redraw (clear, axes, ticks,
// labels and grid) on a 1920 x 1080 canvas, and one zoom step with its redraw.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "plane/osie.h"
#include "plane/widok.h"
#include "platform/plotno.h"
#include "platform/twipy.h"

namespace {

using namespace narvoA;

struct Plaszczyzna1080 {
    Plotno plotno;
    Widok widok;
    OpcjeOsi opcje;
    double szerokoscTwipy;

    Plaszczyzna1080()
    {
        plotno.resize(1920, 1080);
        plotno.UstawAutoRedraw(true);
        szerokoscTwipy = PikseleNaTwipy(1920);
        opcje.siatkaZaznaczona = true;
        opcje.siatkaLiniami = true;
        WidokR(widok, 4, 1080.0 / 1920.0);
        Skala();
    }
    void Skala()
    {
        plotno.UstawSkale(widok.lg.x, widok.lg.y, widok.pd.x, widok.pd.y);
        PrzeliczJednostki(widok, szerokoscTwipy, true);
    }
    void Przerysuj()
    {
        plotno.Czysc();
        RysujOsieStandardowe(plotno, widok, opcje, opcje.kolorOsi, opcje.kolorDrugi, true);
        benchmark::DoNotOptimize(plotno.Obraz().constBits());
    }
};

void BM_PrzerysowaniePustejPlaszczyzny(benchmark::State& state)
{
    Plaszczyzna1080 p;
    p.opcje.siatkaLiniami = state.range(0) != 0;
    for (auto _ : state)
        p.Przerysuj();
}
BENCHMARK(BM_PrzerysowaniePustejPlaszczyzny)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Zoom out and back in by turns, so every step redraws a view of the same kind.
void BM_KrokZoomu(benchmark::State& state)
{
    Plaszczyzna1080 p;
    bool pomniejsz = true;
    for (auto _ : state) {
        if (pomniejsz) {
            PodwojWidok(p.widok, false);
            p.opcje.skala *= 2;
        } else {
            PolowWidok(p.widok, false);
            p.opcje.skala /= 2;
        }
        pomniejsz = !pomniejsz;
        p.Skala();
        p.Przerysuj();
    }
}
BENCHMARK(BM_KrokZoomu)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
