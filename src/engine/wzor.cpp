#include "engine/wzor.h"

#include <algorithm>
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
struct Klucz {
    std::string tekst;
    bool glowny;
    int wiersz;
    double x;
    float y;
    bool rozwin, text3;
    std::string separator;
    bool operator==(const Klucz&) const = default;
};

bool MoznaZapamietac(const std::string& tekst)
{
    if (ObliczanieKrokowe || BiezaceOknoWzoru().TrybZbiorow()) return false;
    const std::string male = MaleLitery(tekst);
    return male.find('m') == std::string::npos && male.find("rnd") == std::string::npos;
}

Klucz KluczTeraz(const std::string& tekst, bool glowny, int wiersz)
{
    return {tekst,
            glowny,
            glowny ? 0 : wiersz,
            WartoscX.Wartosc(),
            WartoscY,
            RozwinImplikacje,
            BiezaceOknoWzoru().Widoczne(PoleWzoru::Text3),
            SeparatorDziesietny};
}

// A compiled formula and what its compiling left: its slots up to the saved
// count in the value row and the shadow row, the description, and the
// compiler's marks.
struct Zapis {
    Klucz klucz;
    std::string program;
    int licznik;
    std::vector<double> komorki, cien;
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

// Puts a kept compiled formula of the key into its engine; false when none
// is kept.
bool PrzywrocZPamieci(const Klucz& klucz)
{
    const bool glowny = klucz.glowny;
    const int wiersz = klucz.wiersz;
    const auto z = std::find_if(zapisy.begin(), zapisy.end(), [&](const Zapis& e) { return e.klucz == klucz; });
    if (z == zapisy.end()) return false;
    // A new version, as a compile gives: a caller that cleared the cache
    // mark sees a fresh compile.
    (glowny ? WzorSkompilowany : WzorSkompilowanyN) = z->program;
    (glowny ? LicznikKomorekZapis : LicznikKomorekZapisN) = z->licznik;
    if (!glowny) NrWzoru = wiersz;
    std::copy(z->komorki.begin(), z->komorki.end(), RzadWartosci(glowny, wiersz));
    std::copy(z->cien.begin(), z->cien.end(), RzadCienia(glowny));
    WzorOpis = z->opis;
    RozwinImplikacje = z->rozwin;
    FunkcjeZakodowane = z->zakodowane;
    LiczbaFunkcji = z->funkcje;
    (glowny ? WzorGotowy : WzorGotowyN) = true;
    return true;
}

// Called right after the first evaluation compiled the text, with the key
// taken before it. A formula of one token is left out: its compiling clears
// the relation marks, which a restored one would not.
void Zapamietaj(const Klucz& klucz)
{
    const bool glowny = klucz.glowny;
    const int wiersz = klucz.wiersz;
    const SkompilowanyWzor& program = glowny ? WzorSkompilowany : WzorSkompilowanyN;
    if (program.str().size() < 6) return;
    const int licznik = glowny ? LicznikKomorekZapis : LicznikKomorekZapisN;
    const std::ptrdiff_t n = Zajete(licznik);
    const double* wartosci = RzadWartosci(glowny, wiersz);
    const double* cien = RzadCienia(glowny);
    if (zapisy.size() >= kNajwiecejZapisow) zapisy.erase(zapisy.begin());
    zapisy.push_back({klucz, program.str(), licznik, std::vector<double>(wartosci, wartosci + n),
                      std::vector<double>(cien, cien + n), WzorOpis, RozwinImplikacje, FunkcjeZakodowane,
                      LiczbaFunkcji});
}

}  // namespace

Wzor::Wzor(std::string tekst) : Wzor(std::move(tekst), true, 0) {}

Wzor::Wzor(std::string tekst, bool glowny, int wiersz) : tekst_(std::move(tekst)), glowny_(glowny), wiersz_(wiersz) {}

Wzor Wzor::N(std::string tekst, int wiersz)
{
    return Wzor(std::move(tekst), false, wiersz);
}

Wzor Wzor::Biezacy(std::string tekst)
{
    Wzor w(std::move(tekst));
    w.PrzejmijSilnik();
    return w;
}

void Wzor::PrzejmijSilnik()
{
    if (glowny_) {
        if (WzorGotowy) wersja_ = WzorSkompilowany.Wersja();
        return;
    }
    if (!WzorGotowyN) return;
    zapis_ = WzorSkompilowanyN;
    licznik_ = LicznikKomorekZapisN;
    wersja_ = zapis_.Wersja();
    const std::ptrdiff_t n = Zajete(licznik_);
    const auto& wiersz = KomorkiN.at(static_cast<size_t>(wiersz_));
    const auto& cien = KomorkiN[kWierszCieniaN];
    komorki_.assign(wiersz.begin(), wiersz.begin() + n);
    cien_.assign(cien.begin(), cien.begin() + n);
}

// A twin-engine formula compiled before goes back into the engine.
bool Wzor::PrzywrocZapisany()
{
    if (glowny_ || wersja_ == 0) return false;
    WzorSkompilowanyN = zapis_;
    LicznikKomorekZapisN = licznik_;
    NrWzoru = wiersz_;
    std::copy(komorki_.begin(), komorki_.end(), KomorkiN.at(static_cast<size_t>(wiersz_)).begin());
    std::copy(cien_.begin(), cien_.end(), KomorkiN[kWierszCieniaN].begin());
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
    const Klucz klucz = zapamietac ? KluczTeraz(tekst_, glowny_, wiersz_) : Klucz{};
    if (zapamietac && PrzywrocZPamieci(klucz)) {
        PrzejmijSilnik();
        return PoliczZapisany(x);
    }
    (glowny_ ? WzorGotowy : WzorGotowyN) = false;
    if (!glowny_) NrWzoru = wiersz_;
    kopia_ = tekst_;
    glowny_ ? WartoscFunkcji(kopia_, x) : WartoscFunkcjiN(kopia_, x);
    if (kopia_ == "!") return Odrzucony();
    if (zapamietac) Zapamietaj(klucz);
    PrzejmijSilnik();
    return !WynikTekst().Nieokreslony();
}

template bool Wzor::Policz(double);
template bool Wzor::Policz(std::string_view);

}  // namespace narvoA
