#pragma once
// The multiplication-table drill without a widget: the pool of tasks, the
// draw, the four checks and the score, the ratio a test leaves.
#include <optional>
#include <string>
#include <string_view>

namespace narvoA {

// The ranges of the option buttons zakres(0)..zakres(9): the tables of 2 to
// 10, and the mixed range of the factors 2 to 10.
constexpr int kZakresMieszany = 9;

// Items of five characters, "0307x" for 3 x 7: ten for a table (the second
// factor 1 to 10), 81 for the mixed range.
std::string TworzZbior(int zakres);
int LiczbaZadan(const std::string& zbior);

struct Czynniki {
    int a = 0, b = 0;
};
// Draws an item with r uniform in [0, 1): index round(r (n - 1)) + 1, a
// half to the even one. The item leaves the pool unless help was used on
// the task before, which keeps the next task in it.
Czynniki Losuj(std::string& zbior, float r, bool pomocUzyta);

enum class Odpowiedz { Brak, Dobra, Zla };
// Tests 1 and 4: the value typed is the product (empty or 0: no answer).
Odpowiedz SprawdzIloczyn(std::string_view wynik, Czynniki z);
// Test 2: the text typed is b in digits, so 04 for 4 is wrong.
Odpowiedz SprawdzCzynnik(std::string_view liczba2, Czynniki z);
// Test 3: the value typed is the quotient b.
Odpowiedz SprawdzIloraz(std::string_view liczba2, Czynniki z);

// The score of a test: errors stop at 10.
struct WynikTestu {
    int punkty = 0, bledy = 0;
    void Blad() { bledy = bledy < 10 ? bledy + 1 : 10; }
    std::string Tekst() const { return std::to_string(punkty) + "/" + std::to_string(bledy); }
    // points / (points + errors); none before any answer.
    std::optional<float> Stosunek() const;
};

}  // namespace narvoA
