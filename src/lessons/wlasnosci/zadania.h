#pragma once
// The exercises of the properties lesson without a window: the task of each
// law drawn for a mode and a level, with its worked solution and what the
// check accepts, the bags that deal the task types, and the check itself.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/wlasnosci/reguly.h"

namespace narvoA::wlasnosci_zadania {

// The draws of a task: Int(n · Rnd), a whole number from 0 to n − 1.
class Los {
public:
    virtual ~Los() = default;
    virtual int operator()(int n) = 0;
};

// The program's one random generator, seeded once at start-up.
class LosProgramu : public Los {
public:
    int operator()(int n) override;
};

// What the generator is asked for.
struct Warunki {
    bool liczby = true;           // "Arytmetyka." rather than letters
    int poziom = 1;               // 1..3
    bool polski = true;           // the language of the captions
    std::string dzielenie = ":";  // the division sign of the lesson texts
};

struct Zadanie {
    std::string tresc;  // the task box
    // The worked solution, written into the law's answer boxes in their
    // order: the intermediate lines and then the result.
    std::vector<std::string> rozwiazanie;
    bool liczbowe = false;
    double OdpowiedzLiczbowa = 0;
    std::array<std::string, 8> Odpowiedz{};  // Odpowiedz1 .. Odpowiedz8
    // A coefficient 1 before a letter may be left out (1ab+5b or ab+5b).
    bool jedynkaZbedna = false;
    std::optional<std::string> napis;  // the caption of the exercise frame
    // Laws 5 and 6: the solution lines on show and the picture's arrows.
    int linie = 0;
    std::optional<wlasnosci_reguly::Strzalki> strzalki;
};

// The bags of task types, each as long as the window lives.
struct Pule {
    std::string PulaTypowPrzemiennosciDodawania3;
    std::array<std::string, 3> PulaTypowPrzemiennosciMnozenia, PulaTypowJednomianu;
    std::array<std::string, 2> PulaTypowLacznosciDodawania;
    std::array<std::string, 3> PulaTypowLacznosciMnozenia, PulaTypowRozdzielnosci, PulaTypowJedynki;
    std::string PulaTypow;  // laws 5 and 6 together
    std::string PulaTypowZera1, PulaTypowZera2;
};

// One type from the bag, refilled with `zestaw` when it is empty; each type
// of a cycle comes once before the next cycle.
int TypZPuli(std::string& pula, const char* zestaw, Los& los);

// The task of law 0 .. 8 (laws 9 and 10 set theirs in the rational-numbers
// lesson).
Zadanie Prawo0(const Warunki& w, Pule& pule, Los& los);
Zadanie Prawo1(const Warunki& w, Pule& pule, Los& los);
Zadanie Prawo2(const Warunki& w, Pule& pule, Los& los);
Zadanie Prawo3(const Warunki& w, Pule& pule, Los& los);
Zadanie Prawo4(const Warunki& w, Pule& pule, Los& los);
Zadanie Prawo5(const Warunki& w, Pule& pule, Los& los);
Zadanie Prawo6(const Warunki& w, Pule& pule, Los& los);
Zadanie Prawo7(const Warunki& w, Pule& pule, Los& los);
Zadanie Prawo8(const Warunki& w, Pule& pule, Los& los);
Zadanie ZadaniePrawa(int prawo, const Warunki& w, Pule& pule, Los& los);

// How many accepted answers the check compares for a law and level.
int Porownywane(int prawo, int poziom);

// The pupil's answer to the open task of `prawo` at `poziom`: a number read
// by its leading digits, or a text compared without blanks and case.
bool OdpowiedzDobra(const Zadanie& z, int prawo, int poziom, std::string_view odpowiedz);

// The forms the templates of the tasks use, for a whole k and a letter L.
namespace formy {
std::string N(long k);
std::string Pierwszy(long k, const std::string& L);  // 3a, a, -a
std::string Nastepny(long k, const std::string& L);  // +3a, +a, -a, -4a
std::string NastepnaLiczba(long k);                  // +5, -5, nothing for 0
std::string Wspolczynnik(long k);                    // nothing for 1, "-" for -1
std::string Nawias(long k);                          // (-3), 3
std::string Znak(long k);                            // "-" below 0
std::string Alfabetycznie(const std::string& a, const std::string& b);
}  // namespace formy

// The two kinds of task that the distributivity law and the law of 1 share:
// taking a factor out of a sum (type 0: n, 1: -n, 2: the first letter, 3:
// minus the second letter; X before Y for types 2 and 3), and multiplying a
// bracket out (type 0: by a monomial h·Y, 1: (kX±p)·f, 2: f(kX±p); negative
// f and h put in brackets).
struct WylaczIWymnoz {
    std::string tresc, krok;
    std::vector<std::string> odpowiedzi;
};
WylaczIWymnoz Wylacz(int typ, int n, const std::string& S, const std::string& X, const std::string& Y);
WylaczIWymnoz Wymnoz(int typ, int k, const std::string& X, const std::string& S, int p, int f, int h,
                     const std::string& Y);

}  // namespace narvoA::wlasnosci_zadania
