#pragma once
// The pieces the generators of the laws share inside the lesson.
#include <string>

#include "lessons/wlasnosci/zadania.h"

namespace narvoA::wlasnosci_zadania {

// The multiplication dot of the lesson's texts.
inline const std::string K = "\x95";

// The two letters of a task, drawn from "abcxyz", the second from the five
// the first leaves.
struct Litery {
    std::string X, Y;
};
Litery DwieLitery(Los& los);

// "Take ... out before the bracket", the Polish caption of the four kinds of
// `Wylacz`.
std::string WylaczPolski(int typ, int n, const std::string& X, const std::string& Y);

// A coin: 0 or 1.
inline int Moneta(Los& los)
{
    return los(2);
}

// The accepted answers into Odpowiedz1, Odpowiedz2, ...; the worked
// solution the step and then the first accepted answer.
inline void Wpisz(Zadanie& z, const WylaczIWymnoz& w)
{
    z.tresc = w.tresc;
    for (std::size_t i = 0; i < w.odpowiedzi.size() && i < z.Odpowiedz.size(); ++i)
        z.Odpowiedz[i] = w.odpowiedzi[i];
    z.rozwiazanie = {w.krok, w.odpowiedzi.front()};
}

}  // namespace narvoA::wlasnosci_zadania
