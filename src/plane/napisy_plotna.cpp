/*
 * Keeps canvas texts in a list whose last entry is the current one, and turns typed keys into sign
 * codes. Rozpocznij opens a text, Dopisz and Cofnij work at its end, and PorzucPusty removes it
 * while it is still empty. The character taken off by Cofnij is remembered until a character is
 * added, a text is started or the store is cleared. The key maps share no state with the store.
 */
#include "plane/napisy_plotna.h"

#include <string>
#include <string_view>

#include "engine/tekst.h"
#include "engine/zapis.h"
#include "engine/znaki.h"

namespace narvoA {

void NapisyPlotna::Zeruj()
{
    napisy_.clear();
    cofniety_.reset();
}

bool NapisyPlotna::Rozpocznij(double x, Kolor kolor)
{
    if (NrNapisu() >= kMaksNapisow) return false;
    napisy_.push_back({x, kolor, {}});
    cofniety_.reset();
    return true;
}

bool NapisyPlotna::Dopisz(const ZnakNapisu& z)
{
    // Places run from 0 to 60, so a text holds 61 characters: at 60 one more is accepted, at 61 it
    // is refused.
    if (napisy_.empty() || NrZnaku() > kMaksZnakowNapisu) return false;
    napisy_.back().znaki.push_back(z);
    cofniety_.reset();
    return true;
}

std::optional<ZnakNapisu> NapisyPlotna::Cofnij()
{
    if (napisy_.empty() || napisy_.back().znaki.empty()) return std::nullopt;
    // Copied before pop_back, which destroys the stored character.
    cofniety_ = napisy_.back().znaki.back();
    napisy_.back().znaki.pop_back();
    return cofniety_;
}

bool NapisyPlotna::PorzucPusty()
{
    if (napisy_.empty() || !napisy_.back().znaki.empty()) return false;
    napisy_.pop_back();
    return true;
}

int ZnakKlawiszaNapisu(int k, bool lacinskie, bool wzoryGotyckie)
{
    switch (k) {
    // These four come before the Gothic test, so they do not depend on the formula face.
    case '*': return static_cast<int>(Znak::Kropka);
    case '\\': return static_cast<int>(Znak::Negacja);
    case '`': return static_cast<int>(Znak::Rownowaznosc);
    case '@': return lacinskie ? static_cast<int>(Znak::Zlozenie) : k;
    default: break;
    }
    if (!wzoryGotyckie) return k;
    switch (k) {
    case '_': return static_cast<int>(Znak::OkoloRowne);
    case '#': return static_cast<int>(Znak::MniejszeRowne);
    case '$': return static_cast<int>(Znak::WiekszeRowne);
    case '\'': return static_cast<int>(Znak::Pi);
    case '&': return static_cast<int>(Znak::Rozne);
    case '!': return static_cast<int>(Znak::Implikacja);
    default: return k;
    }
}

int ZnakGotycki(int k)
{
    constexpr std::string_view kLitery = "CNOPRnoprz";
    const bool mapowany = (k >= 33 && k <= 64) || (k >= 90 && k <= 96) || (k >= 123 && k <= 125) ||
                          k == static_cast<int>(Znak::Kropka) ||
                          kLitery.find(static_cast<char>(k)) != std::string_view::npos;
    if (!mapowany) return k;
    ZnakSpecjalny(k);
    if (k == 112 || k == Znak::DomknietyPrawy || k == 185 || k == Znak::DomknietyLewy) return k;
    const std::string duza = WielkieLitery(std::string(1, static_cast<char>(k)));
    // The unsigned cast keeps codes above 127 positive; where char is signed, 200 would otherwise
    // come back as -56.
    return duza.empty() ? k : static_cast<unsigned char>(duza[0]);
}

}  // namespace narvoA
