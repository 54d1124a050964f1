#pragma once
// The texts of a control array at once, in the program's bytes.
#include <array>
#include <cstddef>
#include <string>

#include "platform/napisy.h"

namespace narvoA {

template <class Kontrolka, std::size_t N>
std::array<std::string, N> NapisyKontrolek(const std::array<Kontrolka*, N>& kontrolki)
{
    std::array<std::string, N> teksty;
    for (std::size_t i = 0; i < N; ++i)
        teksty[i] = Napis(kontrolki[i]);
    return teksty;
}

// A control whose text is already the one given is left alone (its caret stays).
template <class Kontrolka, std::size_t N>
void UstawNapisyKontrolek(const std::array<Kontrolka*, N>& kontrolki, const std::array<std::string, N>& teksty)
{
    for (std::size_t i = 0; i < N; ++i)
        if (Napis(kontrolki[i]) != teksty[i]) UstawNapis(kontrolki[i], teksty[i]);
}

}  // namespace narvoA
