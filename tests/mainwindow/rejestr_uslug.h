/*
 * Implements the window's worker interface without doing any work. The calls of interest are
 * turned into short texts and appended to a single list, while the remaining ones do nothing or
 * return an empty answer. Since different kinds of call share the list, it also shows their order
 * relative to one another.
 */
#pragma once
// Services that write down what the key rules handed to the workers, one
// line per call ("Funkcyjny 5 0"), so a test sees each call and its count.
#include <string>
#include <vector>

#include "plane/uslugi.h"

namespace narvoA {

class RejestrUslug final : public UslugiOkna {
public:
    // Nothing here empties the list, so a test with several steps has to clear it or count on from
    // the earlier lines.
    std::vector<std::string> wywolania;

    void AnimacjaKrok(int krok) override { Zapisz("Animacja " + std::to_string(krok)); }
    void ZakonczAnimacje() override {}
    void RuchStrzalkami(int k, int s) override { Zapisz("Strzalki " + std::to_string(k) + " " + std::to_string(s)); }
    // The texts are compared word for word by tests, so a changed word or space here breaks them.
    void KlawiszFunkcyjny(int nr, int s) override
    {
        Zapisz("Funkcyjny " + std::to_string(nr) + " " + std::to_string(s));
    }
    void ZmianaLiter() override { Zapisz("Litery"); }
    // Silent, as are the other empty overrides: whether they were called cannot be seen from the
    // list.
    void PrzelaczPanelInfo() override {}
    void RysujOkragRodziny(double, double, double) override {}
    void UsunObiekt(int rodzaj) override { Zapisz("Usun " + std::to_string(rodzaj)); }
    void RysujProstaPrzezPunkt(int n) override { Zapisz("Prosta " + std::to_string(n)); }
    void pic1_DblClick() override { Zapisz("DblClick"); }

    void cmdrysujf_Click() override {}
    void RysujWykresy() override {}
    void DziedzinaZWidoku() override {}
    void OpiszPolaPunktu() override {}
    void ZerujWykresy() override {}
    void CzyscWykresy() override {}
    void PrzerysujWszystko() override {}
    void RysujFigurePrzek() override {}
    void funkcje_rysowania_Click() override {}
    void ZaznaczOkregi() override {}
    void RysujWektor(double, double, double, double) override {}
    void prostopadle_MouseUp(int, int, double, double) override {}
    void rownolegle_MouseUp(int, int, double, double) override {}
    void ZamienPoleWzoru() override {}
    void ZerujGraniceAsymptot() override {}
    void wzor_teksty() override {}
    // The answers from here on describe a window with no family, no value and no formula, so
    // callers take their paths for missing data.
    RodzinaWykresu Rodzina() override { return {}; }
    std::optional<double> WartoscRodziny() override { return std::nullopt; }
    void funDow() override {}
    void klawiszeZamknij() override {}
    void ParametryOkregu(double, double, double) override {}
    std::string WzorFunkcji() override { return {}; }
    bool ZakonczPrzesuniecie() override { return false; }
    void rezerwaclick() override {}

private:
    // The text is taken by value and moved into the list, so the temporaries built above are not
    // copied.
    void Zapisz(std::string s) { wywolania.push_back(std::move(s)); }
};

}  // namespace narvoA
