#pragma once
// The text of a box of the fractions window in the program's bytes, and
// the number it holds: its leading number, with either decimal sign; an
// empty or non-numeric text reads as 0.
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

inline double WartoscPola(const QLineEdit* pole)
{
    return LiczbaWpisana(TekstPola(pole));
}

}  // namespace narvoA
