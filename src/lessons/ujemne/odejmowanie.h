#pragma once
// The steps of the window that shows a - b as a + (-b): texts only, no value
// is computed.
#include <string>
#include <string_view>

namespace narvoA::ujemne_liczby {

struct ZamianaOdejmowania {
    std::string odjemnik;  // the subtrahend box afterwards: "-3" becomes "(-3)"
    std::string suma;      // a + (-b)
};
// Start with the minuend and the subtrahend as typed.
ZamianaOdejmowania NaDodawanie(std::string_view odjemna, std::string_view odjemnik);

struct KrokLacznosci {
    std::string pierwszy;  // a
    std::string drugi;     // (-b)+b
};
// The sum "a+(-b)" split at its first "+" and the subtrahend added to its
// second part; nothing happens (both empty) when the sum has no "+".
KrokLacznosci Lacznosc(std::string_view suma, std::string_view odjemnik);

}  // namespace narvoA::ujemne_liczby
