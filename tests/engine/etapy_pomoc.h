#pragma once
// The engine's stages after the normaliser, run one by one on a canonical
// text, and a readable form of token strings ("ff1 * FF3 + ff2").
#include <string>

#include "engine/silnik.h"

namespace narvoA::test {

inline std::string Czytelnie(const std::string& t)
{
    std::string o;
    for (size_t i = 0; i < t.size(); i += DlugoscSegmentu(t, i)) {
        if (!o.empty()) o += ' ';
        if (JestTokenem(t, i))
            o += t.substr(i, 2) + std::to_string(static_cast<unsigned char>(t[i + 2]));
        else
            o += t[i];
    }
    return o;
}

inline std::string Tokeny(std::string wzor, bool glowny = true)
{
    LicznikKomorek = 0;
    glowny ? TokenyWzoru(wzor) : TokenyWzoruN(wzor);
    return wzor;
}

// Tokenises and compiles as a first call does, without its checks.
inline std::string Skompiluj(const std::string& kanoniczny, bool glowny = true)
{
    std::string t = Tokeny(kanoniczny, glowny);
    LiczbaFunkcji = 1;
    FunkcjeZakodowane = false;
    if (t.size() == 5 && t[0] == '(' && t[4] == ')') t = t.substr(1, 3);
    const auto nawias = [&] { return ZawieraWTokenach(t, "(") || ZawieraWTokenach(t, ")"); };
    for (int tura = 0; tura < 255 && t != "!" && (t.size() >= 6 || nawias()); ++tura) {
        KompilujWzor(t);
        if (!ZawieraWTokenach(t, "(")) break;
    }
    if (t != "!" && t.size() > 5) KompilujWzor(t);
    return t;
}

// The value text of a canonical formula at x, reduced step by step.
inline std::string Wartosc(const std::string& kanoniczny, double x, bool glowny = true)
{
    std::string t = Skompiluj(kanoniczny, glowny);
    if (t == "!") return t;
    double* const wartosci = glowny ? Komorki.data() : KomorkiN[static_cast<size_t>(NrWzoru)].data();
    for (size_t i = 0; i < t.size(); i += DlugoscSegmentu(t, i))
        if (JestTokenem(t, i) && t.compare(i, 2, glowny ? znacznik::X : znacznik::XN) == 0)
            wartosci[static_cast<unsigned char>(t[i + 2])] = x;
    glowny ? ObliczWzor(t) : ObliczWzorN(t, NrWzoru);
    if (t == "!") return t;
    return glowny ? WynikTekst.str() : WynikTekstN.str();
}

}  // namespace narvoA::test
