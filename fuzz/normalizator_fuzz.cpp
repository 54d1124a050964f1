// Arbitrary bytes as a formula through the normaliser and both engines, in
// every mode the first byte selects, evaluated at several x and y. A crash, a
// sanitizer report or a formula that never finishes is a fault; a rejected
// formula ("!") and an undefined value ("#") are not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/losowe.h"
#include "engine/normalizator.h"
#include "engine/silnik.h"
#include "engine/tokeny.h"
#include "tryb_fuzz.h"

namespace {

constexpr double kX[] = {0, 1, -2.5, 1e-7, 1e6};
constexpr float kY[] = {0, 2, -1};

// The main engine puts y in at every call: one compile, every x and y.
void ObliczGlownym(const std::string& wpisany)
{
    using namespace narvoA;
    WzorGotowy = false;
    for (float y : kY) {
        WartoscY = y;
        for (double x : kX) {
            std::string kopia = wpisany;
            WartoscFunkcji(kopia, x);
            if (kopia == "!") return;
        }
    }
}

// The twin engine keeps the y of its compile time.
void ObliczBliznaczym(const std::string& wpisany)
{
    using namespace narvoA;
    WzorGotowyN = false;
    WartoscY = kY[1];
    for (double x : kX) {
        std::string kopia = wpisany;
        WartoscFunkcjiN(kopia, x);
        if (kopia == "!") return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    using namespace narvoA;
    if (rozmiar == 0) return 0;
    std::string wzor = WzorZWejscia(dane, rozmiar);

    const std::string wpisany = wzor;
    NormalizujWzor(wzor);

    // The entry points normalise the formula again, each from the text as
    // typed, as the draw command hands it to them.
    BladPokazany = false;
    ObliczGlownym(wpisany);
    ObliczBliznaczym(wpisany);
    return 0;
}
