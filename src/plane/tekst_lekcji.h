#pragma once
// The lesson texts of the text window: reading a lesson file into it, the
// names of the texts built into the program, and the keys typed into it.
// The transformation lessons read their texts from here too.
#include <string>
#include <string_view>

class QAction;

namespace narvoA {

struct OknoTekstu;

// Every byte of the file at `sciezka` becomes the text of Text1, and a text
// that is not empty sets the caption "Tekst (+)" of the menu `teksty`. A
// file that cannot be read changes nothing and says nothing.
void WczytajTekst(OknoTekstu& okno, QAction* teksty, const std::string& sciezka);

// The texts the program has built in; the user does not type into them.
bool LekcjaWbudowana(std::string_view plikLekcji);

// A key typed into Text1: "*", "`" and "@" become the symbols of product,
// equivalence and composition; 0 drops the key while a built-in text, the
// slant throw's or the integrals' lesson is shown.
int KlawiszTekstu(int KeyAscii, std::string_view plikLekcji, int nrLekcji);

}  // namespace narvoA
