#pragma once
// The texts of the lesson's explanations, in the program's bytes.
#include <string>

namespace narvoA::ujemne_teksty {

// The rules of the menu "&tekst" and the signs of products of "&Info",
// line by line, each line ended by CR LF.
std::string Reguly();
std::string Info();

// The window that shows a - b as a + (-b).
extern const char* const kTytulDlaczego;
extern const char* const kZdanieDlaczego;
extern const char* const kPolecenieDlaczego;
extern const char* const kLacznosc;
// The window of facts on absolute values: its title and its sentences.
extern const char* const kTytulWartoWiedziec;
extern const char* const kWartoWiedziec[5];

}  // namespace narvoA::ujemne_teksty
