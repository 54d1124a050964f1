#pragma once
// The text of a box of the fractions window in the program's bytes, and
// the number it holds: its leading number, the locale's separator read as
// the decimal point; an empty or non-numeric text reads as 0.
#include <QLineEdit>
#include <string>

#include "engine/liczby.h"
#include "engine/tekst.h"
#include "platform/napisy.h"

namespace narvoA {

inline std::string TekstPola(const QLineEdit* pole)
{
    return Napis(pole);
}

inline double WartoscTekstu(std::string t)
{
    if (const std::size_t p = t.find(SeparatorDziesietny); !SeparatorDziesietny.empty() && p != std::string::npos)
        t.replace(p, SeparatorDziesietny.size(), ".");
    return Val(t);
}

inline double WartoscPola(const QLineEdit* pole)
{
    return WartoscTekstu(TekstPola(pole));
}

}  // namespace narvoA
