#pragma once
// The window state of a fuzz input: its first byte's bits choose set mode,
// the expanded connectives, which box is shown and holds the formula, the
// decimal separator, the error mark and the language.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/okno_wzoru.h"
#include "engine/zmienne.h"

inline void UstawTryb(std::uint8_t tryb, narvoA::OknoWzoruProste& okno, const std::string& wzor)
{
    using namespace narvoA;
    okno.Zbiory = tryb & 1;
    RozwinImplikacje = tryb & 2;
    okno.Text3Widoczne = !(tryb & 4);
    okno.Text3_bisWidoczne = tryb & 8;
    okno.Text3Tekst = (tryb & 16) ? wzor : std::string();
    okno.Text3_bisTekst = (tryb & 16) ? wzor : std::string();
    SeparatorDziesietny = (tryb & 32) ? "," : ".";
    BladPokazany = tryb & 64;
    Jezyk = (tryb & 128) ? 2 : 1;
    // Every run from the same random state, so that a finding repeats.
    UzyteLosowe.clear();
    okno.Skala = 1;
}

// The formula of a fuzz input: its bytes after the first, with the window
// state and the random seed that the first byte chooses.
inline std::string WzorZWejscia(const std::uint8_t* dane, std::size_t rozmiar)
{
    using namespace narvoA;
    static OknoWzoruProste okno;
    UstawOknoWzoru(&okno);
    std::string wzor(reinterpret_cast<const char*>(dane + 1), rozmiar - 1);
    UstawTryb(dane[0], okno, wzor);
    UstawZiarnoLosowe(dane[0]);
    return wzor;
}
