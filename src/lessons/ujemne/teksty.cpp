/*
 * Turns two tables of lines into the long explanation texts and defines the short titles and
 * sentences. Reguly and Info hand their table and its length to Wiersze, which joins the lines
 * afresh on each call; the other texts are constants that callers read directly. Polish letters
 * are single bytes written as hex escapes, so the strings need the matching code page to be
 * displayed.
 */
#include "lessons/ujemne/teksty.h"
#include <iterator>

// The lesson's texts exist in Polish only; they are shown in Polish in
// both languages.
namespace narvoA::ujemne_teksty {

namespace {
// A literal is split where a hex escape is followed by a character that is itself a hex digit;
// unsplit, the c of "ci" would be read into the escape \x9C. Adjacent literals join, so the commas
// alone separate lines, and a lost comma merges two of them without an error. An empty string
// gives a blank line.
const char* const kReguly[] = {
    "Symbol |x| czytamy: Warto\x9C\xE6 bezwgl\xEA"
    "dna  liczby x.",
    "",
    "Warto\x9C"
    "ci\xB9 bezwzgl\xEA"
    "dn\xB9 liczby nieujemnej jest ta sama liczba.",
    "Warto\x9C"
    "ci\xB9 bezwzgl\xEA"
    "dn\xB9 liczby ujemnej jest przeciwna do niej liczba dodatnia.",
    "",
    "Informacje te mo\xBFna zapisa\xE6 kr\xF3tko:",
    "|x| = x gdy x >=0",
    "|x| = -x gdy x < 0",
    "",
    "Dodawanie",
    "1) Aby doda\xE6 dwie liczby o tych samych znakach, wystarczy:",
    "Doda\xE6 ich warto\x9C"
    "ci bezwzgl\xEA"
    "dne, a sum\xEA opatrzy\xE6 takim znakiem jak ka\xBF"
    "da z dodawanych liczb.",
    "2) Aby doda\xE6 dwie liczby o r\xF3\xBFnych znakach, wystarczy:",
    "Od wi\xEAkszej warto\x9C"
    "ci bezwzgl\xEA"
    "dnej odj\xB9\xE6 mniejsz\xB9 warto\x9C\xE6 bezwzgl\xEA"
    "dn\xB9,",
    "a r\xF3\xBFnic\xEA opatrzy\xE6 takim znakiem, jaki ma liczba o wi\xEAkszej warto\x9C"
    "ci bezwzgl\xEA"
    "dnej.",
    "",
    "Odejmowanie",
    "Aby od jednej liczby odj\xB9\xE6 drug\xB9 liczb\xEA, wystarczy:",
    "Do odjemnej doda\xE6 liczb\xEA przeciwn\xB9 do odjemnika.",
    "",
    "Mno\xBF"
    "enie",
    "Iloczyn pary liczb o tych samych znakach, r\xF3wna si\xEA iloczynowi ich warto\x9C"
    "ci bezwzgl\xEA"
    "dnych.",
    "Iloczyn pary liczb o r\xF3\xBFnych znakach, jest liczb\xB9 przeciwn\xB9 do iloczynu ich warto\x9C"
    "ci bezwzgl\xEA"
    "dnych.",
    "Iloczyn dowolnej liczby i zera, jest r\xF3wny zero.",
    "",
    "Dzielenie",
    "Iloraz pary liczb o tych samych znakach, r\xF3wna si\xEA ilorazowi ich warto\x9C"
    "ci bezwzgl\xEA"
    "dnych.",
    "Iloraz pary liczb o r\xF3\xBFnych znakach, jest liczb\xB9 przeciwn\xB9 do ilorazu ich warto\x9C"
    "ci bezwzgl\xEA"
    "dnych.",
    "Iloraz zera przez dowoln\xB9 liczb\xEA , jest r\xF3wny zero.",
    "Dzielenie dowolnej liczby przez zero nie jest wykonalne.",
};
// Digits after \x95 need the split as well: \x95 directly followed by 2 would be the single escape
// \x952, too large for a char.
const char* const kInfo[] = {
    "",
    "Wiedz\xB9"
    "c, \xBF"
    "e w zbiorze liczb wymiernych zachodzi prawo rodzielno\x9C"
    "ci mno\xBF"
    "enia wzgl\xEA"
    "dem dodawania, mo\xBFna wykaza\xE6, \xBF"
    "e: 3\x95(-2)=-(3\x95"
    "2)",
    "Utw\xF3rzmy sum\xEA : 3\x95(-2)+3\x95"
    "2 i zastosujmy do tej sumy rozdzielno\x9C\xE6 mno\xBF"
    "enia wzgl\xEA"
    "dem dodawania.",
    "3\x95(-2)+3\x95"
    "2=3\x95(-2+2)=3\x95"
    "0=0",
    "Poniewa\xBF suma 3\x95(-2)+3\x95"
    "2 r\xF3wna si\xEA zero, wobec tego liczby 3\x95(-2) i 3\x95"
    "2 musz\xB9 by\xE6 liczbami przeciwnymi, czyli:",
    "3\x95(-2)=-(3\x95"
    "2)",
    "Uwaga:Zapis -(3\x95"
    "2) oznacz liczb\xEA przeciwn\xB9 do liczby 3\x95"
    "2.",
    "Podobnie mo\xBF"
    "emy wykaza\xE6, \xBF"
    "e (-3)\x95(-2)=3\x95"
    "2",
    "W tym celu tworzymy sum\xEA: (-3)\x95(-2)+(-3)\x95"
    "2 i zastosujemy do tej sumy rozdzielno\x9C\xE6 mno\xBF"
    "enia wzgl\xEA"
    "dem dodawania.",
    "(-3)\x95(-2)+(-3)\x95"
    "2=-3\x95(-2+2)=-3*0=0",
    "Poniewa\xBF wynik tego dodawania jest r\xF3wny zero st\xB9"
    "d wniosek:",
    "Liczby (-3)\x95(-2) i (-3)\x95"
    "2 s\xB9 liczbami przeciwnymi.",
    "Poprzednio wykazali\x9Cmy, \xBF"
    "e (-3)\x95"
    "2=-(3\x95"
    "2), a zatem:",
    "(-3)\x95(-2)=3\x95"
    "2.",
    "",
    "Stosuj\xB9"
    "c podobne rozumowanie mo\xBFna te\xBF pokaza\xE6, \xBF"
    "e: -8:2=-(8:2) i (-8):(-2)=8:2.",
    "My\x9Cl\xEA, \xBF"
    "e poradzisz sobie z tym samodzielnie.",
};

// Ends each line, the last included, with CR LF, so the text closes with a line break and a count
// of 0 gives an empty string. Entries must not be null, since each is made into a std::string.
std::string Wiersze(const char* const* linie, std::size_t ile)
{
    std::string t;
    for (std::size_t i = 0; i < ile; ++i)
        t += std::string(linie[i]) + "\r\n";
    return t;
}
}  // namespace

std::string Reguly()
{
    // std::size takes the count from the array type, so lines can be added without changing a
    // number; inside Wiersze the table is a bare pointer.
    return Wiersze(kReguly, std::size(kReguly));
}

std::string Info()
{
    return Wiersze(kInfo, std::size(kInfo));
}

// A const at namespace scope is local to its file unless declared extern first, so these texts can
// be linked from elsewhere because teksty.h is included above.
const char* const kTytulDlaczego = "Dlaczego odejmowanie mo\xBFna zast\xB9pi\xE6 dodawaniem.";
const char* const kZdanieDlaczego =
    "Wiadomo, \xBF"
    "e poprawno\x9C\xE6 odejmowania mo\xBFna sprawdzi\xE6 dodawaniem.";
const char* const kPolecenieDlaczego =
    "Wpisz dowoln\xB9 odjemn\xB9 i odjemnik, a nast\xEApnie naci\x9Cnij klawisz 'Start'";
const char* const kLacznosc =
    "Zastosujmy jeszcze \xB3\xB9"
    "czno\x9C\xE6 dodawania";
const char* const kTytulWartoWiedziec = "warto wiedzie\xE6";
// The size 5 also stands in teksty.h, and the two must change together. An initializer left out
// would still compile and leave a null pointer at the end.
const char* const kWartoWiedziec[5] = {
    "Liczby przeciwne maj\xB9 r\xF3wne warto\x9C"
    "ci bezwzgl\xEA"
    "dne.",
    "Zapis |5-2|=3 .oznacza, \xBF"
    "e odleg\xB3o\x9C\xE6 mi\xEA"
    "dzy liczbami 5 i 3 na osi liczbowej jest r\xF3wna 3.",
    "Rozwi\xB9zanie r\xF3wnania |x-2|=3 mo\xBF"
    "e polega\xE6 na szukaniu takich liczb na osi,\r\nkt\xF3rych odleg\xB3o\x9C\xE6 od liczby 2 jest r\xF3wna 3.",
    "Aby rozwi\xB9za\xE6 r\xF3wnanie |x+4|=3 przekszta\xB3"
    "camy je najpierw do postaci: |x-(-4)|=3.",
    "Aby rozwi\xB9za\xE6 r\xF3wnanie |-x+5|=3 przekszta\xB3"
    "camy je najpierw do postaci: |x-5|=3.",
};

}  // namespace narvoA::ujemne_teksty
