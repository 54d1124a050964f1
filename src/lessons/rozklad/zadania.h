#pragma once
// The factorisation tests without a widget: the pool of numbers the tasks are
// drawn from, and the pupil's typing of factors into the answer column with
// the counts of right answers and faulty tasks.
#include <optional>
#include <string>
#include <vector>

#include "lessons/rozklad/rozklad_liczby.h"

namespace narvoA::czynniki {

enum class Tryb { JednaLiczba, Nwd, Nww };
enum class Zakres { Od2Do25, Od26Do100, Od101Do500 };

// The numbers of a range not drawn yet: they come without repeats until the
// pool runs out, and an emptied pool is filled again by the next task.
class PulaZadan {
public:
    void Oproznij() { liczby_.clear(); }
    int Pozostalo() const { return static_cast<int>(liczby_.size()); }
    // A task of two numbers needs two draws: the pool is filled again when
    // it holds fewer numbers than the task needs, so no task is refused.
    void Uzupelnij(Zakres z, int potrzeba);
    // One uniform draw, removed from the pool; the pool is not empty.
    Liczba Losuj();

private:
    std::vector<Liczba> liczby_;
};

struct Zadanie {
    Liczba a = 0, b = 0;
};
// Single-number mode draws a; the two-number modes draw x and y and multiply
// each by one of the digits 2, 3, 5 and 6.
Zadanie LosujZadanie(PulaZadan& pula, Zakres z, Tryb t);

// A test task in single-number or gcd mode: the factors still to type, the
// remainders the accepted ones leave, and the counts.
class Typowanie {
public:
    enum class Reakcja {
        Upusc,     // the key does not reach the box
        Wpisz,     // the key is typed into the box
        Przyjmij,  // the factor is accepted: the Enter starts a new line
        Zakoncz,   // the task ends with this key (an Enter starts a new line)
    };

    void Rozpocznij(Tryb t, Liczba a, Liczba b, const Czynniki& czynnikiA);
    // A mode change abandons the task without counting.
    void Przerwij();
    bool Trwa() const { return trwa_; }

    // A key pressed in the answer column (its character code).
    Reakcja Klawisz(int kod);
    // The Delete key: the digits of the current line go.
    void UsunWpisywane() { wpisywane_.clear(); }
    const std::string& Wpisywane() const { return wpisywane_; }
    // The gcd typed into the result line after its first "=".
    Reakcja WynikWLinii(const std::string& linia, Liczba nwd);
    // The factor the help types: in single-number mode the smallest one still
    // to type, in gcd mode the smallest common one, or 1 when none is left.
    std::optional<Liczba> CzynnikPomocy() const;
    // Types the help's factor as an Enter on it.
    Reakcja WpiszPomoc();

    // The line the left column gets after an accepted factor.
    std::string WierszReszty() const;
    Liczba ResztaA() const { return resztaA_; }

    int Dobrze() const { return dobrze_; }
    int Usterki() const { return usterki_; }
    void ZerujDobrze() { dobrze_ = 0; }
    // The lcm test is judged by its own check.
    void Ocen(bool dobrze);

private:
    Reakcja Enter();
    Reakcja EnterNwd(const std::string& p);
    void Przyjmij(Liczba p);
    Reakcja Koniec();
    Reakcja Usterka();
    bool DoWpisania(const std::string& p) const;

    Tryb tryb_ = Tryb::JednaLiczba;
    bool trwa_ = false;
    std::vector<Liczba> doWpisania_;
    std::string wpisywane_;
    Liczba resztaA_ = 0, resztaB_ = 0;
    bool bladWZadaniu_ = false;
    int dobrze_ = 0, usterki_ = 0;
};

}  // namespace narvoA::czynniki
