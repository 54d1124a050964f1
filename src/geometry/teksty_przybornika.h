#pragma once
// The tools of the drawing toolbox and the help text of each.
#include <string>

namespace narvoA {

enum class Narzedzie { Odcinek = 0, Okrag = 1, Punkt = 2, Prosta = 3, Zadne = -1 };

// The tool's sentences, each ending with a line break; empty for no tool.
std::string TekstPomocyNarzedzia(Narzedzie n);

}  // namespace narvoA
