// Arbitrary bytes through the normaliser alone, many times faster than the
// whole formula path, so that its stages' loops meet far more texts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/losowe.h"
#include "engine/normalizator.h"
#include "tryb_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    using namespace narvoA;
    if (rozmiar == 0)
        return 0;
    static OknoWzoruProste okno;
    UstawOknoWzoru(&okno);
    std::string wzor(reinterpret_cast<const char*>(dane + 1), rozmiar - 1);
    UstawTryb(dane[0], okno, wzor);
    UstawZiarnoLosowe(dane[0]);
    NormalizujWzor(wzor);
    return 0;
}
