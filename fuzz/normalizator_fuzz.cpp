// Arbitrary bytes as a formula through the normaliser, in every mode the
// first byte selects. A crash, a sanitizer report or a text that never
// finishes normalising is a fault; a rejected formula ("!") is not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/normalizator.h"
#include "engine/okno_wzoru.h"
#include "engine/zmienne.h"

namespace {

// The window state is chosen by the first byte's bits; the rest is the formula.
void UstawTryb(std::uint8_t tryb, narvoA::OknoWzoruProste& okno, const std::string& wzor)
{
    using namespace narvoA;
    TrybZbiorow = tryb & 1;
    RozwinImplikacje = tryb & 2;
    okno.Text3Widoczne = !(tryb & 4);
    okno.Text3_bisWidoczne = tryb & 8;
    okno.Text3Tekst = (tryb & 16) ? wzor : std::string();
    okno.Text3_bisTekst = (tryb & 16) ? wzor : std::string();
    SeparatorDziesietny = (tryb & 32) ? "," : ".";
    BladPokazany = tryb & 64;
    if (tryb & 128)
        UzyteLosowe.clear();
    SkalaUkladu = 1;
}

}  // namespace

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
    if (UzyteLosowe.size() > 1000)
        UzyteLosowe.clear();

    NormalizujWzor(wzor);
    return 0;
}
