#include "lessons/ulamki/wpisywanie.h"

#include <algorithm>

#include "engine/tekst.h"
#include "lessons/ulamki/litery.h"

namespace narvoA {

namespace {

constexpr int kBackspace = 8, kPlus = 43, kMinus = 45, kDaszek = 94;

bool Cyfra(int k)
{
    return k >= '0' && k <= '9';
}

// A minus is the first character of the text and its only one.
bool MinusNaPoczatku(const std::string& wynik, int pozycja)
{
    return pozycja == 0 && std::count(wynik.begin(), wynik.end(), '-') == 1;
}

}  // namespace

int FiltrKlawisza(RodzajPola pole, int k, const std::string& wynik, int pozycja, bool zablokowane)
{
    if (zablokowane) return 0;
    if (k == kBackspace) return k;
    const bool dany = pole == RodzajPola::LicznikDany || pole == RodzajPola::MianownikDany;
    const bool licznik = pole == RodzajPola::LicznikDany || pole == RodzajPola::LicznikOdpowiedzi;
    const bool calosc = pole == RodzajPola::Calosc;
    if (k < 48) {
        if (k == kPlus && !(licznik && !dany) && !calosc) return 0;
        if (k == kMinus && (dany || !licznik) && !calosc && !MinusNaPoczatku(wynik, pozycja)) return 0;
        if (k != kPlus && k != kMinus) return 0;
    }
    if (k >= 58 && k <= 64) return 0;
    if (k == kDaszek && !calosc) return 0;
    if (dany && Cyfra(k)) {
        // Nothing follows a leading 0, and no digit follows a leading letter.
        const std::string rdzen = !wynik.empty() && wynik[0] == '-' ? wynik.substr(1) : wynik;
        if (rdzen.size() > 1 && (rdzen[0] == '0' || Litera(static_cast<unsigned char>(rdzen[0])))) return 0;
    }
    if (k > 64) return MalaLitera(static_cast<unsigned char>(k));
    return k;
}

}  // namespace narvoA
