#include "engine/wzor.h"

#include <algorithm>

namespace narvoA {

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
    const auto n = static_cast<std::ptrdiff_t>(std::clamp(licznik_ + 1, 0, kOstatniaKomorka + 1));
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
    // The first evaluation, or the main engine's formula was replaced.
    (glowny_ ? WzorGotowy : WzorGotowyN) = false;
    if (!glowny_) NrWzoru = wiersz_;
    kopia_ = tekst_;
    glowny_ ? WartoscFunkcji(kopia_, x) : WartoscFunkcjiN(kopia_, x);
    if (kopia_ == "!") return Odrzucony();
    PrzejmijSilnik();
    return !WynikTekst().Nieokreslony();
}

template bool Wzor::Policz(double);
template bool Wzor::Policz(std::string_view);

}  // namespace narvoA
