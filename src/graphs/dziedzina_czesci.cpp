#include "graphs/dziedzina_czesci.h"

#include <algorithm>

#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/normalizator.h"
#include "engine/silnik.h"
#include "engine/wzor.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "graphs/tabela_wykresow.h"

namespace narvoA {

namespace {

// The text after each "dla" up to the next y name and "=", the last to the
// end; with `bezLub` the three characters of the "lub" before it go too.
std::vector<std::string> TekstyCzesci(const std::string& wzor, const std::string& y, bool bezLub)
{
    std::vector<std::string> czesci;
    const std::string przedrostek = y + "=";
    for (int p = InStr(wzor, "dla"); p > 0;) {
        const int od = p + 3;
        const int nastepny = y.empty() ? 0 : InStr(wzor, przedrostek, od);
        if (nastepny > 0)
            czesci.push_back(Mid(wzor, od, std::max(0, nastepny - od - (bezLub ? 3 : 0))));
        else
            czesci.push_back(Mid(wzor, od));
        if (static_cast<int>(czesci.size()) > kMaksCzesci) break;
        p = InStr(wzor, "dla", od);
    }
    return czesci;
}

// The value of the joint test at x: 1 or more where two conditions hold
// together. An undefined value counts as no overlap.
bool CzesciNachodza(const std::string& suma)
{
    const double krok = 5 * KrokX * MnoznikZakresu;
    if (krok <= 0) return false;
    Wzor test(suma);
    const Waluta prawy(DziedzinaRysowania.Prawy), skok(krok);
    for (Waluta x = DziedzinaRysowania.Lewy; x <= prawy; x += skok) {
        const std::optional<double> v = test.Wartosc(x);
        if (test.Zly() || WzorBiezacy == "!") return false;
        if (v && *v >= 1) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> WarunkiCzesci(const std::string& wzor, const std::string& y)
{
    return TekstyCzesci(wzor, y, true);
}

std::string SumaPrzeciec(const std::vector<std::string>& warunki)
{
    std::string suma;
    for (size_t i = 0; i < warunki.size(); ++i)
        for (size_t j = i + 1; j < warunki.size(); ++j) {
            if (!suma.empty()) suma += "+";
            suma += "((" + warunki[i] + ")and(" + warunki[j] + "))";
        }
    return suma;
}

void policz_dziedzine(std::string& txt2, bool& bladyk)
{
    LiczbaCzesci = 0;
    WarunekDziedziny.clear();
    NrWierszaWykresu = std::min(NrWierszaWykresu + 1, 2);
    WartoscX = DziedzinaRysowania.Lewy;
    WzorGotowy = false;
    Zamiany(txt2, {{"or", "lub"}});

    const std::vector<std::string> warunki = WarunkiCzesci(txt2, ZmiennaY);
    if (static_cast<int>(warunki.size()) > kMaksCzesci) {
        txt2 = "!";
        BladWyrazenia();
        return;
    }
    // The joint test runs before the pieces are counted: with more than one
    // piece counted the engine skips a failing step instead of giving an
    // undefined value, and an undefined condition is no overlap.
    if (warunki.size() > 1) {
        const std::string suma = SumaPrzeciec(warunki);
        if (CzesciNachodza(suma)) {
            LiczbaCzesci = static_cast<int>(warunki.size());
            bladyk = true;
            WarunekDziedziny.clear();
            return;
        }
    }
    LiczbaCzesci = static_cast<int>(warunki.size());

    WzorGotowy = false;
    WartoscX = DziedzinaRysowania.Lewy;
    std::string warunek;
    for (const std::string& c : TekstyCzesci(txt2, ZmiennaY, false))
        warunek += c;
    NormalizujWzor(warunek);
    Zamiany(warunek, {{"@", "<="}, {"`", ">="}, {"~", "<>"}});
    WarunekDziedziny = warunek;
    if (NrWierszaWykresu >= 0) {
        TabelaWykresow[NrWierszaWykresu][kolumna::Wiersz] = std::to_string(NrWierszaWykresu);
        TabelaWykresow[NrWierszaWykresu][kolumna::Warunek] = WarunekDziedziny;
    }
    WzorGotowyN = false;
}

}  // namespace narvoA
