#include "engine/wzor.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/kompilator.h"
#include "engine/okno_wzoru.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"

namespace narvoA {

namespace {

// Everything compiling a text reads besides the text: the x and y the
// tokeniser puts into their slots, the form implications take, whether the
// y= box is shown, and the decimal separator. Texts with random coefficients
// ("m", rnd), set mode and the step-by-step mode are never kept.
struct StanKompilacji {
    bool glowny;
    int wiersz;
    double x;
    float y;
    bool rozwin, text3;
    std::string separator;
    bool operator==(const StanKompilacji&) const = default;
};

bool MoznaZapamietac(const std::string& tekst)
{
    return !ObliczanieKrokowe && !BiezaceOknoWzoru().TrybZbiorow() && !ZLosowymi(tekst);
}

StanKompilacji StanTeraz(bool glowny, int wiersz)
{
    return {glowny,
            glowny ? 0 : wiersz,
            WartoscX.Wartosc(),
            WartoscY,
            RozwinImplikacje,
            BiezaceOknoWzoru().Widoczne(PoleWzoru::Text3),
            SeparatorDziesietny};
}

// A compiled formula and what its compiling left: its slots in the value
// row and the shadow row, the description, and the compiler's marks.
struct Zapis {
    std::string tekst;
    StanKompilacji stan;
    std::string program;
    std::shared_ptr<const SlotyWzoru> sloty;
    std::string opis;
    bool rozwin, zakodowane;
    int funkcje;
};

// A few recent formulas: a redraw compiles the plotted formula and the
// helper formulas of its passes, a dozen or so.
constexpr size_t kNajwiecejZapisow = 64;
std::vector<Zapis> zapisy;

// The slots a compiled formula owns: up to its saved count.
std::ptrdiff_t Zajete(int licznik)
{
    return std::clamp(licznik + 1, 0, kOstatniaKomorka + 1);
}

double* RzadWartosci(bool glowny, int wiersz)
{
    return glowny ? Komorki.data() : KomorkiN.at(static_cast<size_t>(wiersz)).data();
}
double* RzadCienia(bool glowny)
{
    return KomorkiN[glowny ? kWierszCieniaGlowny : kWierszCieniaN].data();
}

// The engine's slots up to its saved count, in the formula's row and in
// the shadow row.
std::shared_ptr<const SlotyWzoru> SlotySilnika(bool glowny, int wiersz)
{
    const int licznik = glowny ? LicznikKomorekZapis : LicznikKomorekZapisN;
    const std::ptrdiff_t n = Zajete(licznik);
    const double* wartosci = RzadWartosci(glowny, wiersz);
    const double* cien = RzadCienia(glowny);
    return std::make_shared<const SlotyWzoru>(SlotyWzoru{licznik, std::vector<double>(wartosci, wartosci + n),
                                                         std::vector<double>(cien, cien + n)});
}

// Puts a kept compiled formula of the text and state into its engine; none
// when none is kept.
const Zapis* PrzywrocZPamieci(const std::string& tekst, const StanKompilacji& stan)
{
    const bool glowny = stan.glowny;
    const int wiersz = stan.wiersz;
    const auto z = std::find_if(zapisy.begin(), zapisy.end(),
                                [&](const Zapis& e) { return e.tekst == tekst && e.stan == stan; });
    if (z == zapisy.end()) return nullptr;
    // A new version, as a compile gives: a caller that cleared the cache
    // mark sees a fresh compile.
    (glowny ? WzorSkompilowany : WzorSkompilowanyN) = z->program;
    (glowny ? LicznikKomorekZapis : LicznikKomorekZapisN) = z->sloty->licznik;
    if (!glowny) NrWzoru = wiersz;
    std::copy(z->sloty->komorki.begin(), z->sloty->komorki.end(), RzadWartosci(glowny, wiersz));
    std::copy(z->sloty->cien.begin(), z->sloty->cien.end(), RzadCienia(glowny));
    WzorOpis = z->opis;
    RozwinImplikacje = z->rozwin;
    FunkcjeZakodowane = z->zakodowane;
    LiczbaFunkcji = z->funkcje;
    (glowny ? WzorGotowy : WzorGotowyN) = true;
    return &*z;
}

// Called right after the first evaluation compiled the text, with the state
// taken before it; the slots it keeps, none when it keeps nothing. A
// formula of one token is left out: its compiling clears the relation
// marks, which a restored one would not.
std::shared_ptr<const SlotyWzoru> Zapamietaj(const std::string& tekst, const StanKompilacji& stan)
{
    const bool glowny = stan.glowny;
    const SkompilowanyWzor& program = glowny ? WzorSkompilowany : WzorSkompilowanyN;
    if (program.str().size() < 6) return nullptr;
    if (zapisy.size() >= kNajwiecejZapisow) zapisy.erase(zapisy.begin());
    zapisy.push_back({tekst, stan, program.str(), SlotySilnika(glowny, stan.wiersz), WzorOpis, RozwinImplikacje,
                      FunkcjeZakodowane, LiczbaFunkcji});
    return zapisy.back().sloty;
}

}  // namespace

bool ZLosowymi(const std::string& tekst)
{
    // The engine's lower-casing takes no byte but the capital to a small
    // ASCII letter, so setting the case bit reads the letters as it does,
    // without a call for every character.
    const auto jest = [&](size_t i, char litera) { return (tekst[i] | 0x20) == litera; };
    for (size_t i = 0; i < tekst.size(); ++i) {
        if (jest(i, 'm')) return true;
        if (jest(i, 'r') && i + 2 < tekst.size() && jest(i + 1, 'n') && jest(i + 2, 'd')) return true;
    }
    return false;
}

Wzor::Wzor(std::string tekst) : Wzor(std::move(tekst), true, 0) {}

Wzor::Wzor(std::string tekst, bool glowny, int wiersz) : tekst_(std::move(tekst)), glowny_(glowny), wiersz_(wiersz) {}

Wzor Wzor::N(std::string tekst, int wiersz)
{
    return Wzor(std::move(tekst), false, wiersz);
}

Wzor Wzor::Biezacy(std::string tekst)
{
    Wzor w(std::move(tekst));
    w.PrzejmijSilnik(nullptr);
    return w;
}

void Wzor::PrzejmijSilnik(std::shared_ptr<const SlotyWzoru> sloty)
{
    if (glowny_) {
        if (WzorGotowy) wersja_ = WzorSkompilowany.Wersja();
        return;
    }
    if (!WzorGotowyN) return;
    zapis_ = WzorSkompilowanyN;
    wersja_ = zapis_.Wersja();
    sloty_ = sloty ? std::move(sloty) : SlotySilnika(false, wiersz_);
}

// A twin-engine formula compiled before goes back into the engine.
bool Wzor::PrzywrocZapisany()
{
    if (glowny_ || wersja_ == 0) return false;
    WzorSkompilowanyN = zapis_;
    LicznikKomorekZapisN = sloty_->licznik;
    NrWzoru = wiersz_;
    std::copy(sloty_->komorki.begin(), sloty_->komorki.end(), KomorkiN.at(static_cast<size_t>(wiersz_)).begin());
    std::copy(sloty_->cien.begin(), sloty_->cien.end(), KomorkiN[kWierszCieniaN].begin());
    WzorGotowyN = true;
    return true;
}

bool Wzor::Odrzucony()
{
    zly_ = true;
    wersja_ = 0;
    return false;
}

template <class X>
bool Wzor::Policz(X x)
{
    if (zly_) return false;
    if (Trzyma() || PrzywrocZapisany()) return PoliczZapisany(x);
    // The first evaluation, or the main engine's formula was replaced. A
    // text as x reads the tokeniser's slots, so it always compiles.
    constexpr bool liczba = std::is_same_v<X, double>;
    const bool zapamietac = liczba && MoznaZapamietac(tekst_);
    const StanKompilacji stan = zapamietac ? StanTeraz(glowny_, wiersz_) : StanKompilacji{};
    if (const Zapis* z = zapamietac ? PrzywrocZPamieci(tekst_, stan) : nullptr) {
        PrzejmijSilnik(z->sloty);
        return PoliczZapisany(x);
    }
    (glowny_ ? WzorGotowy : WzorGotowyN) = false;
    if (!glowny_) NrWzoru = wiersz_;
    kopia_ = tekst_;
    glowny_ ? WartoscFunkcji(kopia_, x) : WartoscFunkcjiN(kopia_, x);
    if (kopia_ == "!") return Odrzucony();
    PrzejmijSilnik(zapamietac ? Zapamietaj(tekst_, stan) : nullptr);
    return !WynikTekst().Nieokreslony();
}

template bool Wzor::Policz(double);
template bool Wzor::Policz(std::string_view);

}  // namespace narvoA
