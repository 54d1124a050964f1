// Inputs no pupil should type: however long or odd, a formula ends as a
// value, "#" or "!", within the slot tables and without hanging.
#include <cstdlib>
#include <random>

#include "engine/tekst.h"
#include "etapy_pomoc.h"
#include "silnik_pomoc.h"

namespace narvoA::test {
namespace {

std::string Powtorz(const std::string& s, int n)
{
    std::string w;
    for (int i = 0; i < n; ++i)
        w += s;
    return w;
}

// The list is the same on every run, because the random texts come from a generator with a fixed
// seed, so a failing formula can be reproduced.
std::vector<std::string> ZleDane()
{
    std::vector<std::string> w = {
        "",
        "  ",
        "!!O",
        Powtorz("(", 5000) + "x" + Powtorz(")", 5000),
        Powtorz("(", 5000),
        Powtorz(")", 5000),
        Powtorz("sin(", 400) + "x" + Powtorz(")", 400),
        Powtorz("sin(", 260) + "x" + Powtorz(")", 260),
        Powtorz("abs(", 200) + "x" + Powtorz(")", 200),
        Powtorz("(", 256) + "x" + Powtorz(")", 256),
        "x" + Powtorz("+x", 300),
        "1" + Powtorz("+1", 254),
        "x" + Powtorz("^x", 200),
        Powtorz("-", 10000) + "x",
        Powtorz("9", 400),
        Powtorz("0", 5000),
        Powtorz("1.", 1000),
        "1E+308*10",
        "1E+400",
        Powtorz("x", 300),
        Powtorz("DD\x7F", 300),
        Powtorz("ff\x01", 100) + Powtorz("DD\x03", 100),
        "FF\xFF"
        "DD\x10",
        "gg\x05+GG\xFF",
        Powtorz("(x)and", 150) + "(x)",
        Powtorz("IMP((1)(", 80) + "0" + Powtorz("))", 80),
        Powtorz("x<", 100) + "x",
        Powtorz("(x)lub(", 120) + "x" + Powtorz(")", 120),
        "\xE0\xE0\xE0",
        Powtorz("{_}(", 30) + "x" + Powtorz(")", 30),
    };
    std::string wszystkie;
    // Byte 0 is left out, here and in the random texts below. Each other byte is tried alone, as
    // an operand, as a function name and inside brackets, and then all 255 stand in one text.
    for (int c = 1; c <= 255; ++c) {
        const std::string z(1, static_cast<char>(c));
        wszystkie += z;
        w.push_back(z);
        w.push_back("x+" + z);
        w.push_back(z + "(x)");
        w.push_back("(" + z + ")*2");
    }
    w.push_back(wszystkie);
    std::mt19937 g(99);
    for (int i = 0; i < 2000; ++i) {
        std::string s(1 + g() % 60, ' ');
        for (auto& c : s)
            c = static_cast<char>(1 + g() % 255);
        w.push_back(s);
    }
    return w;
}

// A number counts only when strtod reads the text to its end: "12a" stops at the a and is refused.
// The test for empty text is needed because strtod then leaves koniec at the start, which is also
// the end. Spellings such as "inf" and "nan" pass, since strtod reads them.
bool JestWynikiem(const std::string& t)
{
    if (t == "!" || t == "#") return true;
    char* koniec = nullptr;
    std::strtod(t.c_str(), &koniec);
    return !t.empty() && koniec == t.c_str() + t.size();
}

using ZleDaneTest = SilnikTest;

TEST_F(ZleDaneTest, EntryPointsEndWithAValueAHashOrABang)
{
    for (const auto& wzor : ZleDane()) {
        for (const bool lagodny : {false, true}) {
            WzorZdanie = WzorRelacja = lagodny;
            for (const double x : {0.0, -1.0}) {
                // Cleared before each evaluation, so that a flag raised by one formula does not
                // carry over to the next.
                BladPokazany = false;
                const std::string g = Glowny(wzor, x, x);
                ASSERT_TRUE(JestWynikiem(g)) << g << " from " << Czytelnie(wzor);
                ASSERT_GE(LicznikKomorek, 0);
                ASSERT_LE(LicznikKomorek, kOstatniaKomorka);
                // The remainder keeps the formula number within 0 to 98 for a text of any length:
                // the 10001 characters of the long run of minus signs give 2. Numbers outside the
                // range are tried separately in CallerErrorsAreRunTimeFailuresNotOverruns.
                NrWzoru = static_cast<int>(wzor.size() % 99);
                const std::string b = Blizniaczy(wzor, x, x);
                ASSERT_TRUE(JestWynikiem(b)) << b << " from " << Czytelnie(wzor);
                ASSERT_LE(LicznikKomorek, kOstatniaKomorka);
            }
        }
    }
}

TEST_F(ZleDaneTest, TheStagesBelowTheNormaliserHoldOnRawInput)
{
    for (const auto& wzor : ZleDane()) {
        for (const bool glowny : {true, false}) {
            WzorZdanie = WzorRelacja = !glowny;
            const std::string w = Wartosc(wzor, 1, glowny);
            ASSERT_TRUE(JestWynikiem(w)) << w << " from " << Czytelnie(wzor);
            ASSERT_LE(LicznikKomorek, kOstatniaKomorka);
        }
        // TablicaNawiasow gets a copy, so that the brackets counted in the handler are those of
        // the original text.
        std::string t = wzor;
        try {
            TablicaNawiasow(t);
        } catch (const BladWykonania&) {
            // Throwing is accepted only for a text with more opening brackets than the limit; a
            // shorter one that throws fails here.
            EXPECT_GT(std::count(wzor.begin(), wzor.end(), '('), kNajwiecejNawiasow);
        }
    }
}

TEST_F(ZleDaneTest, CallerErrorsAreRunTimeFailuresNotOverruns)
{
    EXPECT_EQ(Blizniaczy("x+1", 1), "2");
    for (const int zly : {-1, 101, 100000}) {
        NrWzoru = zly;
        std::string w = "x";
        EXPECT_THROW(WartoscFunkcjiN(w, 1), BladWykonania) << zly;
    }
    // A valid number again, so that the last throw can come only from the cell count set on the
    // next line.
    NrWzoru = 0;
    LicznikKomorekZapisN = 300;
    std::string w = "x";
    EXPECT_THROW(WartoscFunkcjiN(w, 1), BladWykonania);
}

// A text that normalises to nothing, as the first formula of a run: the
// programs kept by the fast path must not pass for its decoded program before
// anything was decoded. A fresh process gives the first formula of a run.
TEST(PierwszyWzorTest, AnEmptyFirstFormulaIsEvaluatedNotCrashed)
{
    // In this style the child process starts the test program anew and runs just this test, so no
    // earlier formula has left any state behind.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit code 0 is reached only after all six calls return; a crash or an uncaught exception
    // ends the child in another way and fails the test.
    EXPECT_EXIT(
        {
            for (const char* t : {"", "  ", "!!O"}) {
                std::string w = t;
                WzorGotowy = false;
                WartoscFunkcji(w, 1.0);
                std::string n = t;
                WzorGotowyN = false;
                WartoscFunkcjiN(n, 1.0);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace narvoA::test
