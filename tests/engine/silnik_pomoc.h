#pragma once
// A clean engine state for each test, the boxes it shows, and one call of an
// entry point reduced to the text a table row expects: the value in the
// general format with ".", "#" or "!".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/silnik.h"
#include "engine/zmienne.h"

namespace narvoA::test {

struct Pudelko {
    std::string tekst;
    IkonaKomunikatu ikona;
};

class SilnikTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        poprzednie_ = UstawPokazywanieKomunikatu([this](const std::string& t, IkonaKomunikatu i, const std::string&) {
            pudelka.push_back({t, i});
        });
        separator_ = SeparatorDziesietny;
        SeparatorDziesietny = ".";
        Jezyk = 1;
        BladPokazany = false;
        WzorBiezacy.clear();
        WzorGotowy = WzorGotowyN = false;
        ObliczanieKrokowe = false;
        WartoscX = 0;
        WartoscY = 0;
        NrWzoru = 0;
        LiczbaCzesci = 0;
        RysowanieWykresu = WzorZdanie = WzorRelacja = false;
        Nieokreslone = NieokresloneN = false;
        Wynik = WynikN = 0;
    }
    void TearDown() override
    {
        UstawPokazywanieKomunikatu(std::move(poprzednie_));
        SeparatorDziesietny = separator_;
        ObliczanieKrokowe = false;
    }

    // Compiles afresh and evaluates at x (and y) with the main or the twin engine.
    static std::string Glowny(const std::string& wzor, double x = 0, double y = 0)
    {
        WzorGotowy = false;
        WartoscY = static_cast<float>(y);
        std::string kopia = wzor;
        WartoscFunkcji(kopia, x);
        return kopia == "!" ? "!" : WynikTekst.str();
    }
    static std::string Blizniaczy(const std::string& wzor, double x = 0, double y = 0)
    {
        WzorGotowyN = false;
        WartoscY = static_cast<float>(y);
        std::string kopia = wzor;
        WartoscFunkcjiN(kopia, x);
        return kopia == "!" ? "!" : WynikTekstN.str();
    }

    std::vector<Pudelko> pudelka;

private:
    PokazywanieKomunikatu poprzednie_;
    std::string separator_;
};

struct Wiersz {
    std::string wzor;
    double x;
    double y;
    const char* oczekiwane;
};

// The y variable of the canonical text.
inline const std::string Y = "\xE0";

}  // namespace narvoA::test
