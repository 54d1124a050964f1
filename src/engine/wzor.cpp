#include "engine/wzor.h"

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
}

// A twin-engine formula compiled before goes back into the engine.
bool Wzor::PrzywrocZapisany()
{
    if (glowny_ || wersja_ == 0) return false;
    WzorSkompilowanyN = zapis_;
    LicznikKomorekZapisN = licznik_;
    NrWzoru = wiersz_;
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
