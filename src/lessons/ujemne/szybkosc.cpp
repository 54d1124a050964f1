/*
 * Reads and writes the animation speed as a 16-bit setting, checking its range on reading only.
 */
#include "lessons/ujemne/szybkosc.h"

#include "common/ustawienia.h"
#include "platform/pliki.h"

namespace narvoA::ujemne_liczby {

std::optional<int> CzytajSzybkosc(const std::string& plik)
{
    if (!PlikIstnieje(plik)) return std::nullopt;
    const auto v = CzytajInteger(plik, PlikParametrow::kSzybkosc);
    // 0 and 20 pass; -1, 21 or an unreadable value give nothing.
    if (!v || *v < 0 || *v > 20) return std::nullopt;
    return *v;
}

bool ZapiszSzybkosc(const std::string& plik, int szybkosc)
{
    using namespace PlikParametrow;
    return ZapiszInteger(PlikPol{plik, kDlugosc, NowyPlik()}, kSzybkosc, static_cast<std::int16_t>(szybkosc));
}

}  // namespace narvoA::ujemne_liczby
