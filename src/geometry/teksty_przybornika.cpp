// The help sentences of the toolbox's tools, Polish in either language.
#include "geometry/teksty_przybornika.h"

namespace narvoA {

namespace {

// Turns a tool of the toolbox into its help text, one sentence to a line. Each tool except Zadne
// has a constant array of sentences, TekstPomocyNarzedzia picks the array and Linie joins it into
// a new string, so nothing is kept between calls. The Polish letters are single bytes of
// Windows-1250 written as hex escapes. Such an escape takes in as many hex digits as follow it, so
// a literal is cut where the next letter is a to f, as in \xF1 followed by c. A comma, not the end
// of a literal, ends a sentence.
const char* const kOdcinek[] = {
    "Rysowanie odcink\xF3w o wsp\xF3lnych ko\xF1"
    "cach naj\xB3"
    "atwiej realizowa\xE6 wychodz\xB9"
    "c z edycji przez naci\x9Cni\xEA"
    "cie prawego klawisza myszki, po narysowaniu przechodzimy do edycji przez ponowne naci\x9Cni\xEA"
    "cie prawego klawisza myszki.",
    "Wielok\xB9ty foremne mo\xBF"
    "emy rysowa\xE6 przez naciskanie klawiszy F3 do F10.",
    "Klawiszem F2 rysujemy okr\xB9g opisany na tych wielok\xB9tach, a klawiszami F3 do F10 z wci\x9Cni\xEAtym "
    "klawiszem SHIFT okr\xB9g wpisany w wielok\xB9t.",
    "Tr\xF3jk\xB9t prostok\xB9tny mo\xBF"
    "emy narysowa\xE6 kre\x9Cl\xB9"
    "c odcinek z wci\x9Cni\xEAtym klawiszem CTRL.",
    "Rysuj\xB9"
    "c odcinek z wci\x9Cni\xEAtym klawiszem -lewy ALT lub z klawiszem SHIFT(dwa odcinki), otrzymamy  "
    "r\xF3wnoleg\xB3obok.",
    "Kasowanie narysowanych odcink\xF3w realizujemy przy pomocy klawisza DELETE.",
    "Po narysowaniu odcinka mo\xBF"
    "emy obr\xF3"
    "ci\xE6 go o 180 stopni przez wprowadzenie znaku '-' w okienku gdzie podana jest jego miara.",
    "Zmian\xEA d\xB3ugo\x9C"
    "ci odcinka mo\xBF"
    "emy zrealizowa\xE6 przez podanie jego nowej d\xB3ugo\x9C"
    "ci w okienku w kt\xF3rym jest ona podana. D\xB3ugo\x9C\xE6 odcinka mo\xBF"
    "e by\xE6 podana w postaci liczby niewymiernej np. sqr(2).",
    "Wszelkie operacje na odcinkach realizujemy po ich zaznaczeniu(szare ko\xF1"
    "ce).",
    "Ko\xF1"
    "com odcinka mo\xBF"
    "emy przypisa\xE6 inne litery w okienku gdzie s\xB9 one prezentowane.",
    "Narysowane odcinki mo\xBF"
    "emy obraca\xE6 dooko\xB3"
    "a jednego z ko\xF1"
    "c\xF3w lub przesuwa\xE6 w dowolne po\xB3o\xBF"
    "enie.",
    "Je\xBF"
    "eli chcemy przesuwa\xE6 odcinki to opcja 'C'(liczby ca\xB3kowite) musi by\xE6 wy\xB3\xB9"
    "czona.",
    "Naciskaj\xB9"
    "c klawisze F1 do F8 z wci\x9Cni\xEAtym klawiszem CTRL zmieniamy grubo\x9C\xE6 rysowanej linii",
};

// An array even for one sentence, because Linie takes an array and reads its length from the type.
const char* const kPunkt[] = {
    "Punkty rysujemy dla zaznaczenia sta\xB3"
    "ego punktu p\xB3"
    "aszczyzny, odcinka lub okr\xEAgu.",
};

const char* const kProsta[] = {
    "Po narysowaniu prostej mo\xBF"
    "emy przy pomocy klawiszy z rysunkiem prostych r\xF3wnoleg\xB3ych lub prostopad\xB3ych rysowa\xE6 takie proste "
    "przechodz\xB9"
    "ce przez zaznaczony punkt.",
    "Po narysowaniu prostej mo\xBF"
    "emy realizowa\xE6 przesuni\xEA"
    "cie po tej prostej odcinka, ktorego jeden z ko\xF1"
    "c\xF3w lub ca\xB3y odcinek nale\xBFy do tej prostej.",
};

const char* const kOkrag[] = {
    "Okr\xEAgi o tych samych promieniach mo\xBF"
    "emy rysowa\xE6 przy pomocy klawisza F2.",
    "Zaznaczaj\xB9"
    "c punkt na okr\xEAgu i naciskaj\xB9"
    "c klawisz z rysunkiem prostej stycznej do krzywej, otrzymamy styczn\xB9 do okr\xEAgu.",
    "Po zaznaczeniu okr\xEAg\xF3w maj\xB9"
    "cych punkty wsp\xF3lne i naciskaj\xB9"
    "c klawisz z rysunkiem prostych prostopad\xB3ych otrzymamy prost\xB9 poprowadzon\xB9 przez punkty wsp\xF3lne.",
    "Narysowany okr\xB9g kasujemy przy pomocy klawisza DELETE.",
    "Je\xBF"
    "eli koniec odcinka nale\xBFy do okr\xEAgu to b\xEA"
    "dzie on si\xEA porusza\xB3 po tym okr\xEAgu przy poruszaniu myszk\xB9.",
    "Naciskaj\xB9"
    "c klawisze ze strza\xB3kami przy wci\x9Cni\xEAtym klawisz 'ALT' mo\xBF"
    "emy realizowa\xE6 obr\xF3t punktu po okr\xEAgu.",
    "Promienie okr\xEAg\xF3w w okienku obliczeniowym oznaczamy symbolami r1,r2 itd.",
};

// N is deduced from the array passed by reference, so a sentence added to an array is picked up
// with no count to change.
template <std::size_t N>
std::string Linie(const char* const (&zdania)[N])
{
    std::string t;
    // The last sentence gets its line break too, so two sentences give two breaks. The pointer is
    // wrapped in a string first because two character pointers cannot be added.
    for (const char* z : zdania)
        t += std::string(z) + "\r\n";
    return t;
}

}  // namespace

std::string TekstPomocyNarzedzia(Narzedzie n)
{
    // Without a default branch a compiler can warn when a new enumerator has no case here.
    switch (n) {
    case Narzedzie::Odcinek: return Linie(kOdcinek);
    case Narzedzie::Okrag: return Linie(kOkrag);
    case Narzedzie::Punkt: return Linie(kPunkt);
    case Narzedzie::Prosta: return Linie(kProsta);
    case Narzedzie::Zadne: break;
    }
    // Reached for Zadne and for a value outside the enumeration.
    return {};
}

}  // namespace narvoA
