// Arbitrary bytes through the normaliser alone, many times faster than the
// whole formula path, so that its stages' loops meet far more texts. Besides
// crashes it checks what every accepted text longer than one character has
// lost on its way, whatever the input: blanks, bars, floor brackets and
// operand separators. (A run of six "`" may still come out: deleting the
// separators last can join shorter runs of that relation code.)
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <string>

#include "engine/losowe.h"
#include "engine/normalizator.h"
#include "tryb_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    using namespace narvoA;
    if (rozmiar == 0) return 0;
    std::string wzor = WzorZWejscia(dane, rozmiar);
    NormalizujWzor(wzor);
    if (wzor != "!" && wzor.size() > 1 && wzor.find_first_of(" |[O") != std::string::npos) std::abort();
    return 0;
}
