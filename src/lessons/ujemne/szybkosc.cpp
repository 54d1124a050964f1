#include "lessons/ujemne/szybkosc.h"

#include "common/ustawienia.h"
#include "platform/pliki.h"

namespace narvoA::ujemne_liczby {

namespace {
void WpiszInteger(std::string& bajty, int pozycja, int wartosc)
{
    bajty[pozycja - 1] = static_cast<char>(wartosc & 0xFF);
    bajty[pozycja] = static_cast<char>((wartosc >> 8) & 0xFF);
}
}  // namespace

std::optional<int> CzytajSzybkosc(const std::string& plik)
{
    if (!PlikIstnieje(plik)) return std::nullopt;
    const auto v = CzytajInteger(plik, PlikParametrow::kSzybkosc);
    if (!v || *v < 0 || *v > 20) return std::nullopt;
    return *v;
}

bool ZapiszSzybkosc(const std::string& plik, int szybkosc)
{
    using namespace PlikParametrow;
    std::string bajty;
    if (PlikIstnieje(plik)) {
        const auto stary = CzytajPlik(plik);
        if (!stary) return false;
        bajty = stary->substr(0, kDlugosc);
    }
    // The language is the format's last field, so a short file lacks it; of
    // the start window's defaults only its one differs from zero.
    static_assert(kJezyk + 1 == kDlugosc);
    if (bajty.size() < static_cast<std::size_t>(kDlugosc)) {
        bajty.resize(kDlugosc, '\0');
        WpiszInteger(bajty, kJezyk, 1);
    }
    WpiszInteger(bajty, kSzybkosc, szybkosc);
    return ZapiszPlik(plik, bajty) == WynikZapisu::Zapisany;
}

}  // namespace narvoA::ujemne_liczby
