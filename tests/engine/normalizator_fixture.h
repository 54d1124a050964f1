#pragma once
// A clean normaliser state for every test: default window, "." as the
// decimal separator, no marks, a recorder of message boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/normalizator.h"
#include "engine/okno_wzoru.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"

namespace narvoA {

struct Przypadek {
    const char* wejscie;
    const char* wynik;
};

inline std::ostream& operator<<(std::ostream& os, const Przypadek& p)
{
    return os << '"' << p.wejscie << "\" -> \"" << p.wynik << '"';
}

class NormalizatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        separator = SeparatorDziesietny;
        jezyk = Jezyk;
        SeparatorDziesietny = ".";
        okno.Zbiory = false;
        RozwinImplikacje = false;
        BladPokazany = false;
        UzyteLosowe.clear();
        WzorBiezacy.clear();
        WzorOpis.clear();
        okno.Skala = 1;
        Jezyk = 1;
        UstawZiarnoLosowe(7);
        UstawOknoWzoru(&okno);
        poprzednie = UstawPokazywanieKomunikatu([this](const std::string& tekst, IkonaKomunikatu, const std::string&) {
            komunikaty.push_back(tekst);
        });
    }
    void TearDown() override
    {
        UstawOknoWzoru(nullptr);
        UstawPokazywanieKomunikatu(poprzednie);
        SeparatorDziesietny = separator;
        Jezyk = jezyk;
        okno.Zbiory = false;
        RozwinImplikacje = false;
        BladPokazany = false;
    }

    // Every row from the same clean state.
    template <size_t K>
    void SprawdzTabele(const Przypadek (&tabela)[K])
    {
        for (const auto& p : tabela) {
            SCOPED_TRACE(p.wejscie);
            TearDown();
            SetUp();
            EXPECT_EQ(N(p.wejscie), Oczekiwany(p.wynik));
        }
    }

    static std::string N(std::string wzor)
    {
        NormalizujWzor(wzor);
        return wzor;
    }
    // The expected text with {P} and {E} for the texts of pi and e.
    static std::string Oczekiwany(std::string tekst)
    {
        tekst = Replace(tekst, "{P}", FormatOgolny(Pi));
        return Replace(tekst, "{E}", FormatOgolny(StalaE));
    }
    // Set mode as the W= box gives it: the y= box hidden.
    void TrybZbiorowWPoluW()
    {
        okno.Zbiory = true;
        okno.Text3Widoczne = false;
        okno.Text3_bisWidoczne = true;
    }

    OknoWzoruProste okno;
    std::vector<std::string> komunikaty;
    PokazywanieKomunikatu poprzednie;
    std::string separator;
    int jezyk = 1;
};

}  // namespace narvoA
