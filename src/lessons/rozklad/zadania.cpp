/*
 * Draws test tasks from a pool of unused numbers and judges the factors a pupil types.
 * LosujZadanie fills the pool when needed, then draws. Rozpocznij loads the factors of a; after it
 * Klawisz gathers digits until Enter, which strikes an accepted factor from the list and divides
 * it out of the remainders. The list, the remainders and the fault flag belong to one task, while
 * the two counts run on across tasks.
 */
#include "lessons/rozklad/zadania.h"

#include <algorithm>

#include "engine/losowe.h"

namespace narvoA::czynniki {

namespace {

// A uniform whole number 0 .. n - 1.
int Indeks(int n)
{
    // The cap matters when the float product rounds up to n itself; n must be at least 1, or the
    // index would be -1.
    return std::min(n - 1, static_cast<int>(LiczbaLosowa() * static_cast<float>(n)));
}

}  // namespace

void PulaZadan::Uzupelnij(Zakres z, int potrzeba)
{
    // The range is looked at only when the pool runs short, so a newly chosen range has no effect
    // on numbers still waiting unless Oproznij is called first.
    if (Pozostalo() >= potrzeba) return;
    const auto [od, doLiczby] = z == Zakres::Od2Do25     ? std::pair{2, 25}
                                : z == Zakres::Od26Do100 ? std::pair{26, 100}
                                                         : std::pair{101, 500};
    // Leftovers are dropped before filling, otherwise a number could stand in the pool twice.
    liczby_.clear();
    for (int n = od; n <= doLiczby; ++n)
        liczby_.push_back(n);
}

Liczba PulaZadan::Losuj()
{
    const auto it = liczby_.begin() + Indeks(Pozostalo());
    const Liczba n = *it;
    liczby_.erase(it);
    return n;
}

Zadanie LosujZadanie(PulaZadan& pula, Zakres z, Tryb t)
{
    if (t == Tryb::JednaLiczba) {
        pula.Uzupelnij(z, 1);
        return {pula.Losuj(), 0};
    }
    pula.Uzupelnij(z, 2);
    const Liczba x = pula.Losuj();
    const Liczba y = pula.Losuj();
    // The multipliers give the two numbers a chance of common factors. x and y differ, but the
    // products may be equal: 4 times 3 and 6 times 2 are both 12.
    static constexpr Liczba kMnozniki[] = {2, 3, 5, 6};
    const Liczba d1 = kMnozniki[Indeks(4)];
    const Liczba d2 = kMnozniki[Indeks(4)];
    return {x * d1, y * d2};
}

void Typowanie::Rozpocznij(Tryb t, Liczba a, Liczba b, const Czynniki& czynnikiA)
{
    tryb_ = t;
    trwa_ = true;
    doWpisania_ = czynnikiA.Wszystkie();
    wpisywane_.clear();
    resztaA_ = a;
    resztaB_ = b;
    bladWZadaniu_ = false;
}

void Typowanie::Przerwij()
{
    trwa_ = false;
    doWpisania_.clear();
    wpisywane_.clear();
    resztaA_ = 1;
}

Typowanie::Reakcja Typowanie::Klawisz(int kod)
{
    constexpr int kBackspace = 8, kEnter = 13;
    if (kod == kBackspace) {
        // With no digits on the current line Backspace is dropped, so lines already accepted
        // cannot be eaten away.
        if (wpisywane_.empty()) return Reakcja::Upusc;
        wpisywane_.pop_back();
        return Reakcja::Wpisz;
    }
    if (!trwa_) return Reakcja::Upusc;
    if (kod >= '0' && kod <= '9') {
        if (tryb_ == Tryb::JednaLiczba && resztaA_ <= 1) return Reakcja::Upusc;
        wpisywane_ += static_cast<char>(kod);
        return Reakcja::Wpisz;
    }
    if (kod == kEnter) return Enter();
    return Reakcja::Upusc;
}

// Compared as text: "02" or an empty line matches nothing. A match also proves that std::stoll can
// read the text, so callers convert only after this test.
bool Typowanie::DoWpisania(const std::string& p) const
{
    return std::any_of(doWpisania_.begin(), doWpisania_.end(), [&](Liczba d) { return Zwykla(d) == p; });
}

Typowanie::Reakcja Typowanie::Enter()
{
    const std::string p = wpisywane_;
    if (tryb_ == Tryb::Nwd) return EnterNwd(p);
    if (!DoWpisania(p)) return Usterka();
    Przyjmij(std::stoll(p));
    return resztaA_ == 1 ? Koniec() : Reakcja::Przyjmij;
}

// For 12 and 18 the factors are 2, 2, 3: typing 2 leaves 6 and 9, typing 3 leaves 2 and 3. The
// remaining 2 does not divide 3, so now 1 ends the task; earlier it would be a fault.
Typowanie::Reakcja Typowanie::EnterNwd(const std::string& p)
{
    if (p == "1") {
        const bool zostalWspolny = std::any_of(doWpisania_.begin(), doWpisania_.end(),
                                               [&](Liczba d) { return resztaB_ % d == 0; });
        if (zostalWspolny) return Usterka();
        resztaA_ = 1;
        return Koniec();
    }
    if (!DoWpisania(p) || resztaB_ % std::stoll(p) != 0) return Usterka();
    const Liczba d = std::stoll(p);
    Przyjmij(d);
    resztaB_ /= d;
    return Reakcja::Przyjmij;
}

// Removes one copy only, so a repeated factor must be typed as often as it occurs. p must be in
// the list, because erasing at its end is undefined.
void Typowanie::Przyjmij(Liczba p)
{
    doWpisania_.erase(std::find(doWpisania_.begin(), doWpisania_.end(), p));
    resztaA_ /= p;
    wpisywane_.clear();
}

Typowanie::Reakcja Typowanie::Koniec()
{
    trwa_ = false;
    doWpisania_.clear();
    wpisywane_.clear();
    if (!bladWZadaniu_) ++dobrze_;
    return Reakcja::Zakoncz;
}

// At most one fault is counted per task; the typed digits stay for the pupil
// to delete.
Typowanie::Reakcja Typowanie::Usterka()
{
    if (resztaA_ > 1 && !bladWZadaniu_) {
        // The flag also stops Koniec from counting this task as right once it is finished.
        bladWZadaniu_ = true;
        ++usterki_;
    }
    return Reakcja::Upusc;
}

Typowanie::Reakcja Typowanie::WynikWLinii(const std::string& linia, Liczba nwd)
{
    const auto poz = linia.find('=');
    if (!trwa_ || tryb_ != Tryb::Nwd || poz == std::string::npos || poz + 1 == linia.size()) return Reakcja::Upusc;
    std::size_t i = poz + 1;
    while (i < linia.size() && linia[i] == ' ')
        ++i;
    Liczba n = 0;
    // Reading stops at the first character that is not a digit, and a line without digits gives 0.
    // A wrong number is refused without counting a fault.
    for (; i < linia.size() && linia[i] >= '0' && linia[i] <= '9'; ++i)
        n = n * 10 + (linia[i] - '0');
    if (n != nwd) return Reakcja::Upusc;
    return Koniec();
}

std::optional<Liczba> Typowanie::CzynnikPomocy() const
{
    if (!trwa_) return std::nullopt;
    if (tryb_ == Tryb::JednaLiczba) {
        if (doWpisania_.empty()) return std::nullopt;
        return doWpisania_.front();
    }
    // The list is ascending and removals keep its order, so the first match is the smallest common
    // factor.
    for (Liczba d : doWpisania_)
        if (resztaB_ % d == 0) return d;
    return 1;
}

Typowanie::Reakcja Typowanie::WpiszPomoc()
{
    const auto p = CzynnikPomocy();
    if (!p) return Reakcja::Upusc;
    // Replaces any digits typed so far and takes the pupil's own path through Enter, so remainders
    // and counts change in the same way.
    wpisywane_ = Zwykla(*p);
    return Enter();
}

std::string Typowanie::WierszReszty() const
{
    return tryb_ == Tryb::Nwd ? Zwykla(resztaA_) + " ; " + Zwykla(resztaB_) : Zwykla(resztaA_);
}

void Typowanie::Ocen(bool dobrze)
{
    trwa_ = false;
    doWpisania_.clear();
    bladWZadaniu_ = !dobrze;
    dobrze ? ++dobrze_ : ++usterki_;
}

}  // namespace narvoA::czynniki
