// AnalizaDziedziny: the formula is tidied (roots of squares, decimal commas,
// fractional exponents), normalised, its boundary expressions collected and
// compiled once each into their own rows of the twin engine; a sweep over
// the plotting interval then finds their zeros by false position.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "analysis/miejsca_zerowe.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/kompilator.h"
#include "engine/liczby.h"
#include "engine/normalizator.h"
#include "engine/wzor.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "analysis/analiza_dziedziny.h"
#include "graphs/dziedzina.h"
#include "graphs/dziedzina_pola.h"

namespace narvoA {

namespace {

std::string Liczba(double x, int cyfry)
{
    return FormatOgolny(ZaokraglijParzyscie(x, cyfry));
}

// Brackets a fractional exponent, and one that starts with a 0 not followed
// by a point, so that the normaliser reads the whole number as the exponent.
void NawiasujWykladniki(std::string& wzor)
{
    for (int p = InStr(wzor, "^"); p > 0; p = InStr(wzor, "^", p + 1)) {
        const std::string reszta = Mid(wzor, p + 1);
        const double v = Val(reszta);
        const bool zero = Left(reszta, 1) == "0" && Mid(reszta, 2, 1) != ".";
        if (v == std::floor(v) && !zero) continue;
        const int dlugosc = static_cast<int>(FormatOgolny(v, ".").size());
        WstawZnaki(wzor, ")", p + 1 + dlugosc);
        WstawZnaki(wzor, "(", p + 1);
    }
}

// The text of the grid key of a point found. A key is a whole number of
// hundredths, so its fixed point gives the text the library's printf would,
// without that call, which is the slowest step of a first analysis after
// other work.
std::string TekstKlucza(double x)
{
    const double klucz = KluczSiatki(x, KrokiNaJednostke);
    return std::fabs(klucz) < 1E9 ? FormatDwaMiejsca(Waluta(klucz)) : FormatDwaMiejsca(klucz);
}

// The signed reading of expression n at x; WynikTekstN tells "#".
double WartoscWyrazenia(int n, double x)
{
    WyrazeniaSkompilowane[static_cast<size_t>(n)].Wartosc(x);
    return Wzor::Posredni();
}

// The copies of the two lists for the first or the second graph.
void ZapiszKopie(const std::string& wykluczone, const std::string& graniczne)
{
    (JestWykres ? WykluczoneDrugi : WykluczonePierwszy) = wykluczone;
    (JestWykres ? GraniczneDrugi : GranicznePierwszy) = graniczne;
}

// One zero of expression n near x by false position on [x, x + h]; false
// when it is given up.
bool ZeroWyrazenia(int n, double x, double h, bool pierwiastek, double& zero)
{
    double a0 = x, b0 = x + h + (pierwiastek ? 0.0001 : 0);
    zero = a0;
    for (int i = 1; i <= 20; ++i) {
        const double fa = WartoscWyrazenia(n, a0);
        double fb = WartoscWyrazenia(n, b0);
        bool zastapione = false;
        if (fa == fb) {
            if (!pierwiastek) return false;
            fb = 1e-12;
            zastapione = true;
        }
        zero = (a0 * fb - b0 * fa) / (fb - fa);
        const double fx = WartoscWyrazenia(n, zero);
        if (zastapione && WynikTekstN == "#" && fx == 0) return false;
        if (!std::isfinite(zero)) return false;
        if (ZaokraglijParzyscie(fx, 11) == 0) break;
        (fx * fa < 0 ? b0 : a0) = zero;
    }
    return true;
}

// The sweep's two readings of each expression at each of its steps, taken a
// run of steps ahead for one expression after another: in the sweep's own
// order every step switches the twin engine from one expression's compiled
// formula to the next. A defined reading depends on its expression and x
// alone; an undefined one leaves the signed reading of the evaluation before
// it, and a random coefficient or the step-by-step mode makes every
// evaluation count, so only defined readings of expressions without either
// are taken ahead, each run on copies of the handles (a copy that a run
// finds bad leaves the sweep's handle as it was). Before the sweep does more
// than compare two readings, and at its end, the last pair taken ahead is
// evaluated again, so that the engines stand as the sweep's own order
// leaves them.
class OdczytyNaprzod {
public:
    OdczytyNaprzod(int liczba, Waluta krok, double h, double prawy)
        : liczba_(liczba), krok_(krok), h_(h), prawy_(prawy), wlaczone_(!ObliczanieKrokowe && krok.Jednostki() > 0)
    {
        for (int n = 1; n <= liczba && wlaczone_; ++n)
            wlaczone_ = !ZLosowymi(WyrazeniaGraniczne[static_cast<size_t>(n)]);
        if (wlaczone_) odczyty_.resize(static_cast<size_t>(liczba) * kKroki * 2);
    }

    // The readings of expression n at x and x + h, when both were taken
    // ahead and defined.
    bool Daj(int n, Waluta x, double& a, double& b)
    {
        if (!wlaczone_) return false;
        std::int64_t d = x.Jednostki() - od_.Jednostki();
        if (d < 0 || d % krok_.Jednostki() != 0 || d / krok_.Jednostki() >= ile_) {
            Licz(x);
            d = 0;
        }
        if (ile_ == 0) return false;
        const size_t i = Indeks(n, static_cast<int>(d / krok_.Jednostki()));
        const Odczyt& oa = odczyty_[i];
        const Odczyt& ob = odczyty_[i + 1];
        if (!oa.okreslony || !ob.okreslony) return false;
        a = oa.wartosc;
        b = ob.wartosc;
        winna_ = {n, x};
        return true;
    }

    // The last pair given from ahead, evaluated in the sweep's order.
    void Dogon()
    {
        if (!winna_) return;
        const auto [n, x] = *winna_;
        winna_.reset();
        const Waluta zapis = WartoscX;
        WartoscX = x;
        WartoscWyrazenia(n, x.Wartosc());
        WartoscWyrazenia(n, x.Wartosc() + h_);
        WartoscX = zapis;
    }

private:
    static constexpr int kKroki = 64;
    struct Odczyt {
        double wartosc;
        bool okreslony;
    };
    struct Para {
        int n;
        Waluta x;
    };

    size_t Indeks(int n, int krok) const
    {
        return (static_cast<size_t>(n - 1) * kKroki + static_cast<size_t>(krok)) * 2;
    }

    // The readings of every expression over the steps from `od`, WartoscX
    // standing at each step as in the sweep. The steps' numbers are divided
    // out of their fixed point once for all the expressions.
    void Licz(Waluta od)
    {
        od_ = od;
        ile_ = 0;
        for (Waluta x = od; ile_ < kKroki; x += krok_) {
            const double xa = x.Wartosc();
            if (!(xa <= prawy_)) break;
            xa_[static_cast<size_t>(ile_++)] = xa;
        }
        if (ile_ == 0) return;
        const Waluta zapis = WartoscX;
        for (int n = 1; n <= liczba_; ++n) {
            Wzor w = WyrazeniaSkompilowane[static_cast<size_t>(n)];
            const auto odczyt = [&w](double x) {
                const bool jest = w.Wartosc(x).has_value();
                return Odczyt{Wzor::Posredni(), jest};
            };
            Waluta x = od;
            double poprzednieB = 0;
            for (int k = 0; k < ile_; ++k, x += krok_) {
                WartoscX = x;
                const double xa = xa_[static_cast<size_t>(k)], xb = xa + h_;
                const size_t i = Indeks(n, k);
                // Most steps start where the one before ended.
                odczyty_[i] = k > 0 && xa == poprzednieB ? odczyty_[i - 1] : odczyt(xa);
                odczyty_[i + 1] = odczyt(xb);
                poprzednieB = xb;
            }
        }
        WartoscX = zapis;
    }

    int liczba_;
    Waluta krok_;
    double h_, prawy_;
    bool wlaczone_;
    std::vector<Odczyt> odczyty_;
    std::array<double, kKroki> xa_{};
    Waluta od_;
    int ile_ = 0;
    std::optional<Para> winna_;
};

// The bracket tables as a collection left them, or back as they were.
void ZapiszNawiasy(ZebraneWyrazenia& z)
{
    z.nawiasy = std::min(LiczbaNawiasow, kNajwiecejNawiasow);
    const auto od = static_cast<std::ptrdiff_t>(1), ile = static_cast<std::ptrdiff_t>(z.nawiasy);
    z.otwarcia.assign(NawiasOtw.begin() + od, NawiasOtw.begin() + od + ile);
    z.zamkniecia.assign(NawiasZam.begin() + od, NawiasZam.begin() + od + ile);
    z.grupy.assign(GrupyNawiasow.begin() + od, GrupyNawiasow.begin() + od + ile);
}
void PrzywrocNawiasy(const ZebraneWyrazenia& z)
{
    LiczbaNawiasow = z.nawiasy;
    std::copy(z.otwarcia.begin(), z.otwarcia.end(), NawiasOtw.begin() + 1);
    std::copy(z.zamkniecia.begin(), z.zamkniecia.end(), NawiasZam.begin() + 1);
    std::copy(z.grupy.begin(), z.grupy.end(), GrupyNawiasow.begin() + 1);
}

// The expressions of the normalised formula, from the caller's memory when
// it was made from the same texts and x name. A collection that fills the
// bracket tables (a bracketed power, a relation) is kept only when the
// matching wrote every group it counts: a rejected power stops the
// matcher halfway, and a relation text without a relation found may have
// been rejected too. Out of line, so that the compiler still inlines the
// evaluations of the sweep below.
[[gnu::noinline]] WyrazeniaDziedziny Zbierz(const std::string& wzor, const std::string& nieznormalizowany,
                                            std::optional<ZebraneWyrazenia>* pamiec)
{
    if (pamiec && *pamiec && (*pamiec)->wzor == wzor && (*pamiec)->nieznormalizowany == nieznormalizowany &&
        (*pamiec)->zmienna == Zmienna) {
        if ((*pamiec)->nawiasy >= 0) PrzywrocNawiasy(**pamiec);
        return (*pamiec)->wyrazenia;
    }
    WyrazeniaDziedziny w = ZbierzWyrazenia(wzor, nieznormalizowany);
    if (!pamiec) return w;
    const bool relacje = nieznormalizowany.find_first_of("=<>") != std::string::npos;
    if (w.odrzucony || (relacje && w.relacje == 0)) {
        pamiec->reset();
        return w;
    }
    *pamiec = ZebraneWyrazenia{wzor, nieznormalizowany, Zmienna, w, -1, {}, {}, {}};
    if (w.potegi || relacje) ZapiszNawiasy(**pamiec);
    return w;
}

}  // namespace

void AnalizaDziedziny(OknoWykresow* o, std::string& wzor, std::optional<ZebraneWyrazenia>* pamiec)
{
    if (PunktyWykluczoneStare.empty()) PunktyWykluczoneStare = PunktyWykluczone;
    LiczbaGranicznych = LiczbaPierwiastkow = LiczbaLogarytmow = LiczbaWykluczonych = 0;
    LiczbaAsymptotPionowych = 0;
    NrWzoru = 0;
    PunktyWykluczone.clear();
    PunktyGraniczne.clear();
    PunktyGraniczneX.fill(0);
    WykluczoneX.assign(1, 0);

    if (wzor.find("sqr(") != std::string::npos) {
        const std::string kwadrat = "sqr(" + Zmienna + "^2)";
        for (int p = InStr(wzor, kwadrat); p > 0; p = InStr(wzor, kwadrat)) {
            UsunZnaki(wzor, static_cast<int>(kwadrat.size()), p);
            WstawZnaki(wzor, "abs(" + Zmienna + ")", p);
            WzorBiezacy = wzor;
        }
    }
    if (wzor.find(',') != std::string::npos) wzor = Replace(wzor, ",", ".");
    NawiasujWykladniki(wzor);
    WzorBiezacy = wzor;
    const std::string nieznormalizowany = wzor;

    NormalizujWzor(wzor);
    if (WzorRelacja || TrybZbiorow) {
        if (o) przedzialek_Click(*o);
        XStartu = o ? LewyWidoku(*o) : DziedzinaRysowania.Lewy;
    }

    WyrazeniaDziedziny zebrane = Zbierz(wzor, nieznormalizowany, pamiec);
    if (zebrane.odrzucony) return;
    if (zebrane.potegi) ++LiczbaAsymptotPionowych;
    std::vector<std::string>& e = zebrane.wyrazenia;
    // Beyond the rows of the twin engine the last excluded-point expressions
    // give way, so that every relation keeps its boundary.
    if (static_cast<int>(e.size()) > kMaksWyrazen) {
        const int relacje = std::min(zebrane.relacje, kMaksWyrazen);
        e.erase(e.begin() + (kMaksWyrazen - relacje), e.end() - relacje);
        zebrane.relacje = relacje;
    }
    const int liczba = static_cast<int>(e.size());
    const int wykluczajace = liczba - zebrane.relacje;
    LiczbaPierwiastkow = std::min(zebrane.pierwiastki, wykluczajace);
    LiczbaLogarytmow = zebrane.logarytmy;
    LiczbaGranicznych = zebrane.relacje;
    KodyRelacji = zebrane.kody;

    if (liczba == 0) {
        if (o) UstawPioroCiagle(*o);
        NrWzoru = 0;
        ZapiszKopie("", "");
        WartoscX = DziedzinaRysowania.Lewy;
        return;
    }

    for (int n = 1; n <= liczba; ++n) {
        WyrazeniaGraniczne[static_cast<size_t>(n)] = e[static_cast<size_t>(n - 1)];
        Wzor& w = WyrazeniaSkompilowane[static_cast<size_t>(n)] = Wzor::N(e[static_cast<size_t>(n - 1)], n);
        w.Wartosc(2.0);
    }

    const double h = KrokX <= 0.1 ? 0.1 : KrokX;
    const bool pierwiastek = InStr(WzorBiezacy, "sqr(") > 0;
    // The sweep's steps in the fixed point, rounded once rather than at
    // every step.
    const Waluta krok(h), krokPoZmianie(pierwiastek ? 2 * h : h);
    const int pierwiastkiWyrazen = LiczbaPierwiastkow;
    int punktyPierwiastkow = 0, punktyGraniczne = 0;
    std::vector<double> wykluczone;  // in list order
    std::set<std::string> znalezioneGraniczne;
    // The formula the main engine holds from the translator; compiled from
    // this text when a range box has cleared the cache mark since.
    Wzor f = Wzor::Biezacy(wzor);
    WartoscX = XStartu - Waluta(1);
    OdczytyNaprzod naprzod(liczba, krok, h, DziedzinaRysowania.Prawy);
    while (WartoscX.Wartosc() <= DziedzinaRysowania.Prawy) {
        for (int n = 1; n <= liczba; ++n) {
            double a = 0, b = 0;
            if (!naprzod.Daj(n, WartoscX, a, b)) {
                naprzod.Dogon();
                const double x = WartoscX.Wartosc();
                a = WartoscWyrazenia(n, x);
                b = WartoscWyrazenia(n, x + h);
            }
            if (a == b || a * b > 0) continue;
            naprzod.Dogon();
            const double xs = WartoscX.Wartosc();

            const bool lewaNieokreslona = !f.Wartosc(xs - 0.01);
            const bool prawaNieokreslona = !f.Wartosc(xs + 1.3 * h);
            if (BladPokazany) {
                WzorGotowy = false;
                return;
            }
            if (lewaNieokreslona && prawaNieokreslona) continue;

            double zero = 0;
            if (ZeroWyrazenia(n, xs, h, pierwiastek, zero)) {
                if (n <= wykluczajace) {
                    zero = PrzyciagnijStala(zero);
                    const std::string klucz = "+" + TekstKlucza(zero);
                    if (InStr(PunktyWykluczone, klucz) == 0) {
                        if (n <= pierwiastkiWyrazen) {
                            const double r = ZaokraglijParzyscie(zero, 12);
                            PunktyWykluczone = klucz + "*" + FormatOgolny(r) + "||" + PunktyWykluczone;
                            wykluczone.insert(wykluczone.begin(), r);
                            ++punktyPierwiastkow;
                        } else {
                            const double r = ZaokraglijParzyscie(zero, 10);
                            PunktyWykluczone += klucz + "*" + FormatOgolny(r) + "||";
                            wykluczone.push_back(r);
                        }
                        if (LiczbaCzesci > 1 && punktyGraniczne < kMaksGranicznych)
                            PunktyGraniczneX[static_cast<size_t>(++punktyGraniczne)] = zero;
                    }
                } else {
                    const int relacja = n - wykluczajace;
                    if (Right(KodyRelacji, 1) != "=") KodyRelacji += "=";
                    const std::string znacznik = "=" + std::to_string(relacja) + "=";
                    const int p = InStr(KodyRelacji, znacznik);
                    const std::string kod = p > 0 ? Mid(KodyRelacji, p + static_cast<int>(znacznik.size()), 2) : "";
                    const std::string siatka = TekstKlucza(zero);
                    const std::string klucz = "+" + siatka + "*" + Liczba(zero, 8) + kod;
                    if (znalezioneGraniczne.insert(klucz).second && punktyGraniczne < kMaksGranicznych) {
                        ++punktyGraniczne;
                        PunktyGraniczne += "+" + siatka + "*" + std::to_string(relacja) + "=" +
                                           std::to_string(punktyGraniczne) + "=" + kod;
                        PunktyGraniczneX[static_cast<size_t>(punktyGraniczne)] = zero;
                    }
                }
            }
            WartoscX += krokPoZmianie;
        }
        WartoscX += krok;
    }
    naprzod.Dogon();

    WykluczoneX.assign(1, 0);
    WykluczoneX.insert(WykluczoneX.end(), wykluczone.begin(), wykluczone.end());
    LiczbaWykluczonych = static_cast<int>(wykluczone.size());
    LiczbaPierwiastkow = punktyPierwiastkow;
    LiczbaGranicznych = punktyGraniczne;
    NrWzoru = 0;
    WartoscX = DziedzinaRysowania.Lewy;
    ZapiszKopie(PunktyWykluczone, PunktyGraniczne);
}

}  // namespace narvoA
