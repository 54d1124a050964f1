// Cached evaluation of school formulas by the main and the twin engine, by
// muParser on the same mathematics and by native C++, over the points of a
// plot; and the first compile of each formula against muParser's parse. The
// summary at the end gives the engine's time per value as a ratio to
// muParser's, measured in turns: main/mu and twin/mu for the cached call one
// x at a time, batch/mu for the main engine's many-x entry over a run of
// 2,001 samples, and nat/mu for native C++ over the same run, the floor that
// a formula whose time is in a library call (sin, pow) cannot go below.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/silnik.h"
#include "engine/wzor.h"

namespace {

using namespace narvoA;

struct Wzor {
    const char* nazwa;
    std::string narvo;  // canonical notation
    std::string muparser;
    std::function<double(double, double)> natywnie;
};

const std::string kY = "\xE0";

const std::vector<Wzor>& Wzory()
{
    static const std::vector<Wzor> w = {
        {"polynomial", "x^3-2*x^2+x-5", "x^3-2*x^2+x-5",
         [](double x, double) { return x * x * x - 2 * x * x + x - 5; }},
        {"sin(x)*x^2+3*x-1", "sin(x)*x^2+3*x-1", "sin(x)*x^2+3*x-1",
         [](double x, double) { return std::sin(x) * x * x + 3 * x - 1; }},
        {"quotient with a pole", "(x+1)/(x-2)", "(x+1)/(x-2)", [](double x, double) { return (x + 1) / (x - 2); }},
        {"absolute values", "abs(x-1)+abs(x+1)", "abs(x-1)+abs(x+1)",
         [](double x, double) { return std::fabs(x - 1) + std::fabs(x + 1); }},
        {"root", "sqr(x^2+1)", "sqrt(x^2+1)", [](double x, double) { return std::sqrt(x * x + 1); }},
        {"logarithm", "log(x^2+1)", "ln(x^2+1)", [](double x, double) { return std::log(x * x + 1); }},
        {"variable exponent", "2^(x/2)", "2^(x/2)", [](double x, double) { return std::pow(2.0, x / 2); }},
        {"exponential", "{_}(-x^2)", "exp(-x^2)", [](double x, double) { return std::exp(-x * x); }},
        {"relation in x and y", "((x^2+" + kY + "^2)<(4))", "x^2+y^2<4",
         [](double x, double y) { return x * x + y * y < 4 ? 1.0 : 0.0; }},
        {"logic formula", "((x)>(-1))and((x)<(1))", "(x>-1)&&(x<1)",
         [](double x, double) { return x > -1 && x < 1 ? 1.0 : 0.0; }},
    };
    return w;
}

// n steps over -4..4.
std::vector<double> Przedzial(int n)
{
    std::vector<double> v;
    for (int i = 0; i <= n; ++i)
        v.push_back(-4 + 8.0 / n * i);
    return v;
}

// The x of a plot of 200 steps, as the draw command samples it.
const std::vector<double>& Punkty()
{
    static const std::vector<double> p = Przedzial(200);
    return p;
}

// The samples of one stroke at a tenth of the step, for the many-x entry.
const std::vector<double>& PunktySerii()
{
    static const std::vector<double> p = Przedzial(2000);
    return p;
}

constexpr double kY0 = 1.5;

struct Stosunki {
    double glowny = 0, blizniaczy = 0, seria = 0, natywnaSeria = 0;
};

// Ratios to muParser measured in turns, by formula.
std::map<std::string, Stosunki> stosunki;

void Glowny(benchmark::State& s, const Wzor& w)
{
    WartoscY = static_cast<float>(kY0);
    std::string t = w.narvo;
    WzorGotowy = false;
    WartoscFunkcji(t, 0.0);
    for (auto _ : s)
        for (const double x : Punkty()) {
            WartoscFunkcji(t, x);
            benchmark::DoNotOptimize(Wynik);
        }
    s.SetItemsProcessed(static_cast<int64_t>(s.iterations() * Punkty().size()));
}

void Blizniaczy(benchmark::State& s, const Wzor& w)
{
    WartoscY = static_cast<float>(kY0);
    NrWzoru = 1;
    std::string t = w.narvo;
    WzorGotowyN = false;
    WartoscFunkcjiN(t, 0.0);
    for (auto _ : s)
        for (const double x : Punkty()) {
            WartoscFunkcjiN(t, x);
            benchmark::DoNotOptimize(WynikN);
        }
    s.SetItemsProcessed(static_cast<int64_t>(s.iterations() * Punkty().size()));
}

// The main engine through the formula handle, for its cost over the entry point.
void Uchwyt(benchmark::State& s, const Wzor& w)
{
    WartoscY = static_cast<float>(kY0);
    narvoA::Wzor uchwyt(w.narvo);
    uchwyt.Wartosc(0.0);
    for (auto _ : s)
        for (const double x : Punkty())
            benchmark::DoNotOptimize(uchwyt.Wartosc(x));
    s.SetItemsProcessed(static_cast<int64_t>(s.iterations() * Punkty().size()));
}

void MuParser(benchmark::State& s, const Wzor& w)
{
    double x = 0, y = kY0;
    mu::Parser p;
    p.DefineVar("x", &x);
    p.DefineVar("y", &y);
    p.SetExpr(w.muparser);
    p.Eval();
    for (auto _ : s)
        for (const double px : Punkty()) {
            x = px;
            benchmark::DoNotOptimize(p.Eval());
        }
    s.SetItemsProcessed(static_cast<int64_t>(s.iterations() * Punkty().size()));
}

void Natywnie(benchmark::State& s, const Wzor& w)
{
    for (auto _ : s)
        for (const double x : Punkty())
            benchmark::DoNotOptimize(w.natywnie(x, kY0));
    s.SetItemsProcessed(static_cast<int64_t>(s.iterations() * Punkty().size()));
}

void Kompilacja(benchmark::State& s, const Wzor& w)
{
    for (auto _ : s) {
        std::string t = w.narvo;
        WzorGotowy = false;
        WartoscFunkcji(t, 1.0);
        benchmark::DoNotOptimize(Wynik);
    }
    s.SetItemsProcessed(static_cast<int64_t>(s.iterations()));
}

void ParsowanieMuParser(benchmark::State& s, const Wzor& w)
{
    double x = 1, y = kY0;
    mu::Parser p;
    p.DefineVar("x", &x);
    p.DefineVar("y", &y);
    for (auto _ : s) {
        p.SetExpr(w.muparser);
        benchmark::DoNotOptimize(p.Eval());
    }
    s.SetItemsProcessed(static_cast<int64_t>(s.iterations()));
}

double Mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The evaluations in turns within one benchmark, so that a busy machine
// slows all of them alike: the counters are the ratios to muParser per value,
// the median over the turns, so that a turn that the machine interrupts does
// not move them.
void Naprzemiennie(benchmark::State& s, const Wzor& w)
{
    using Zegar = std::chrono::steady_clock;
    WartoscY = static_cast<float>(kY0);
    NrWzoru = 1;
    std::string t = w.narvo, tn = w.narvo;
    WzorGotowy = WzorGotowyN = false;
    WartoscFunkcji(t, 0.0);
    WartoscFunkcjiN(tn, 0.0);
    double x = 0, y = kY0;
    mu::Parser p;
    p.DefineVar("x", &x);
    p.DefineVar("y", &y);
    p.SetExpr(w.muparser);
    p.Eval();
    const std::vector<double>& serie = PunktySerii();
    std::vector<double> wartosci(serie.size()), posrednie(serie.size());
    const std::unique_ptr<bool[]> okreslone(new bool[serie.size()]);
    const Probki probki{serie, wartosci, posrednie, {okreslone.get(), serie.size()}};
    std::vector<double> glowny, blizniaczy, seria, natywnaSeria;
    const auto stosunek = [](Zegar::duration a, Zegar::duration b) {
        return static_cast<double>(a.count()) / static_cast<double>(b.count());
    };
    for (auto _ : s) {
        const auto t0 = Zegar::now();
        for (const double px : Punkty()) {
            WartoscFunkcji(t, px);
            benchmark::DoNotOptimize(Wynik);
        }
        const auto t1 = Zegar::now();
        for (const double px : Punkty()) {
            WartoscFunkcjiN(tn, px);
            benchmark::DoNotOptimize(WynikN);
        }
        const auto t2 = Zegar::now();
        for (const double px : Punkty()) {
            x = px;
            benchmark::DoNotOptimize(p.Eval());
        }
        const auto t3 = Zegar::now();
        WartosciFunkcji(t, probki);
        benchmark::DoNotOptimize(wartosci.data());
        const auto t4 = Zegar::now();
        for (const double px : serie) {
            x = px;
            benchmark::DoNotOptimize(p.Eval());
        }
        const auto t5 = Zegar::now();
        for (const double px : serie)
            benchmark::DoNotOptimize(w.natywnie(px, kY0));
        const auto t6 = Zegar::now();
        glowny.push_back(stosunek(t1 - t0, t3 - t2));
        blizniaczy.push_back(stosunek(t2 - t1, t3 - t2));
        seria.push_back(stosunek(t4 - t3, t5 - t4));
        natywnaSeria.push_back(stosunek(t6 - t5, t5 - t4));
    }
    Stosunki& r = stosunki[w.nazwa];
    r = {Mediana(glowny), Mediana(blizniaczy), Mediana(seria), Mediana(natywnaSeria)};
    s.counters["main/mu"] = r.glowny;
    s.counters["twin/mu"] = r.blizniaczy;
    s.counters["batch/mu"] = r.seria;
    s.counters["nat/mu"] = r.natywnaSeria;
}

// Collects the time per item of every run and prints the ratios at the end.
class Podsumowanie : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            const auto it = r.counters.find("items_per_second");
            if (it != r.counters.end() && it->second.value > 0) ns_[r.benchmark_name()] = 1E9 / it->second.value;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %8s %8s %8s %8s %7s %7s %8s %7s | %9s %9s %7s\n", "formula (ns/value)", "main", "twin",
                    "muParser", "native", "main/mu", "twin/mu", "batch/mu", "nat/mu", "compile", "mu parse", "ratio");
        std::printf("%-22s %8s %8s %8s %8s %32s | %9s %9s %7s\n", "", "", "", "", "", "(in turns)", "(ns)", "(ns)", "");
        for (size_t i = 0; i < Wzory().size(); ++i) {
            const auto t = [&](const char* rodzaj) { return ns_[std::string(rodzaj) + "/" + std::to_string(i)]; };
            const Stosunki& r = stosunki[Wzory()[i].nazwa];
            std::printf("%-22s %8.1f %8.1f %8.1f %8.1f %7.2f %7.2f %8.2f %7.2f | %9.0f %9.0f %7.2f\n", Wzory()[i].nazwa,
                        t("main"), t("twin"), t("muParser"), t("native"), r.glowny, r.blizniaczy, r.seria,
                        r.natywnaSeria, t("compile"), t("muParserParse"), t("compile") / t("muParserParse"));
        }
    }

private:
    std::map<std::string, double> ns_;
};

}  // namespace

int main(int argc, char** argv)
{
    for (size_t i = 0; i < Wzory().size(); ++i) {
        const auto& w = Wzory()[i];
        const std::string n = "/" + std::to_string(i);
        benchmark::RegisterBenchmark(("main" + n).c_str(), Glowny, w);
        benchmark::RegisterBenchmark(("twin" + n).c_str(), Blizniaczy, w);
        benchmark::RegisterBenchmark(("handle" + n).c_str(), Uchwyt, w);
        benchmark::RegisterBenchmark(("muParser" + n).c_str(), MuParser, w);
        benchmark::RegisterBenchmark(("native" + n).c_str(), Natywnie, w);
        benchmark::RegisterBenchmark(("inTurns" + n).c_str(), Naprzemiennie, w);
        benchmark::RegisterBenchmark(("compile" + n).c_str(), Kompilacja, w);
        benchmark::RegisterBenchmark(("muParserParse" + n).c_str(), ParsowanieMuParser, w);
    }
    benchmark::Initialize(&argc, argv);
    Podsumowanie raport;
    benchmark::RunSpecifiedBenchmarks(&raport);
    benchmark::Shutdown();
    return 0;
}
