#include "lessons/ulamki/wpisywanie.h"

#include "engine/liczby.h"
#include "engine/tekst.h"

namespace narvoA {

namespace {

constexpr int kBackspace = 8, kPlus = 43, kMinus = 45, kDaszek = 94;

bool Cyfra(int k)
{
    return k >= '0' && k <= '9';
}

}  // namespace

int FiltrKlawisza(RodzajPola pole, int k, const std::string& tekst, bool zablokowane)
{
    if (zablokowane) return 0;
    if (k == kBackspace) return k;
    const bool dany = pole == RodzajPola::LicznikDany || pole == RodzajPola::MianownikDany;
    const bool licznik = pole == RodzajPola::LicznikDany || pole == RodzajPola::LicznikOdpowiedzi;
    const bool calosc = pole == RodzajPola::Calosc;
    if (k < 48) {
        if (k == kPlus && !(licznik && !dany) && !calosc) return 0;
        // A minus only opens a given fraction's box or a denominator.
        if (k == kMinus && (dany || !licznik) && !calosc && !tekst.empty()) return 0;
        if (k != kPlus && k != kMinus) return 0;
    }
    if (k >= 58 && k <= 64) return 0;
    if (k == kDaszek && !calosc) return 0;
    // Nothing follows a leading 0, and no digit follows a leading letter.
    if (dany && Cyfra(k) && !tekst.empty() && tekst != "-" && Val(tekst) == 0) return 0;
    if (k > 64) return MalaLitera(static_cast<unsigned char>(k));
    return k;
}

}  // namespace narvoA
