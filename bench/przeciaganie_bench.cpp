// One mouse move of a drag on the offscreen main window with 100 segments
// and 20 circles stored, every segment end on a circle's rim: the circle's
// band erased and drawn again, the attached ends moved, and the whole plane
// redrawn, as a drag that redraws at every move costs. It must stay well
// under one frame (16 ms).
#include <QCheckBox>
#include <benchmark/benchmark.h>
#include <cmath>

#include "common/obiekty.h"
#include "geometry/geometria.h"
#include "geometry/przywiazania.h"
#include "geometry/tolerancja.h"
#include "plane/plaszczyzna.h"
#include "okno_bench.h"
#include "platform/plotno.h"

namespace {

using namespace narvoA;

void BM_RuchPrzeciagania(benchmark::State& state)
{
    // Every run starts from an empty plane: the runs share one window.
    frmuklad* okno = Okno().okno.get();
    okno->plaszczyzna().cmdstart_Click();
    okno->kolumnaPrawa.Check[3]->setChecked(true);
    Geometria& g = okno->geometria();
    Obiekty& o = g.obiekty;
    if (!okno->menus.funkcje_rysowania->isChecked()) g.funkcje_rysowania_Click();
    for (int c = 0; c < 20; ++c) {
        Okrag* k = o.NowyOkrag();
        *k = Okrag{static_cast<float>(-3 + 0.3 * c), 0, 0.5f, 1, 1, 0, KolorRysowania, "O"};
    }
    for (int i = 0; i < 100; ++i) {
        const Okrag& k = o.Okregi[static_cast<std::size_t>(i % 20)];
        const double t = 0.06 * i;
        g.NowyOdcinek(k.sx + k.r * std::cos(t), k.sy + k.r * std::sin(t), k.sx - k.r * std::cos(t),
                      k.sy - k.r * std::sin(t));
    }
    SprNaOkreguSaOdc(o, Tolerancja(1));
    SprCzyOdcPrzywiaz(o, Tolerancja(1));
    g.WybierzNarzedzie(Narzedzie::Okrag, kPrzyciskLewy);
    const Okrag& pierwszy = o.Okregi[0];
    g.pic1_MouseDown(kPrzyciskLewy, 0, pierwszy.sx, pierwszy.sy);
    double x = pierwszy.sx;
    for (auto _ : state) {
        x += 0.01;
        g.pic1_MouseMove(kPrzyciskLewy, 0, x, 0);
        o.Okregi[0].sx = static_cast<float>(x);
        RysOdcPrzywiazOkregow(o, 0);
        okno->plaszczyzna().odswiez();
        benchmark::DoNotOptimize(okno->pic1->Obraz().constBits());
    }
}
BENCHMARK(BM_RuchPrzeciagania)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return narvoA::UruchomBenchmarki(argc, argv);
}
