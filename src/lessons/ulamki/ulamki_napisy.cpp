// The fractions window's captions in both languages and its advice text.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "common/narvoA.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/ulamki/ulamki.h"
#include "platform/napisy.h"

namespace narvoA {

void ulamki::tekstyU()
{
    // Each row holds a control, its Polish text and its English text, so a new caption needs both
    // languages. The rows read the control pointers at the moment of the call, and the class
    // starts them as null, so the controls must be created first. The exercise captions do not
    // follow the array order: cwicz[0] reads Exercise 2 and cwicz[1] Exercise 1, while from index
    // 2 on the number shown is the index plus one.
    UstawNapisy({
        {this,
         "U\xB3"
         "amki",
         "Fractions"},
        {klawisz[2], "Usu\xF1", "Remove"},
        {ocena, "Bardzo dobrze", "Very good"},
        {opis,
         "Skr\xF3\xE6 u\xB3"
         "amek",
         "Shorten fraction"},
        {Oblicz, "Oblicz warto\x9C\xE6", "calculate the value"},
        {Label[0],
         "sta\xB3"
         "a",
         "constants"},
        {Label[1],
         "sta\xB3"
         "a",
         "constants"},
        {Label[2],
         "sta\xB3"
         "a",
         "constants"},
        {Label[3],
         "sta\xB3"
         "a",
         "constants"},
        {Label[4], "zmienna", "variable"},
        {Label[5], "zmienna", "variable"},
        {wybor[0],
         "Jaki to u\xB3"
         "amek",
         "What is a fraction"},
        {wybor[1], "Dodawanie i odejmowanie", "Addition and subtraction"},
        {cwiczenia, "\xC6wiczenia", "Exercises"},
        {komputer, "Liczy komputer", "Computer counts"},
        {cwicz[0], "\xC6wiczenie 2", "Exercise 2"},
        {cwicz[1], "\xC6wiczenie 1", "Exercise 1"},
        {cwicz[2], "\xC6wiczenie 3", "Exercise 3"},
        {cwicz[3], "\xC6wiczenie 4", "Exercise 4"},
        {cwicz[4], "\xC6wiczenie 5", "Exercise 5"},
        {Frame3, "Obliczenia", "Calculations"},
        {grafika, "Grafika", "Graphics"},
        {Label1, "Punktacja", "Punctation"},
        {Text_zero, "Istnieje dla:", "It exists for:"},
        {informacje,
         "Litery w matematyce mog\xB9 oznacza\xE6 dowolne liczby\r\n"
         "i nazywamy je w\xF3wczas zmiennymi.\r\n"
         "Je\xBF"
         "eli przyjmiemy umow\xEA, \xBF"
         "e litera ma oznacza\xE6 tylko jedn\xB9 liczb\xEA,\r\n"
         "to nazywamy j\xB9 sta\xB3\xB9.",
         "Letters in math can mean any number\r\n"
         "and call them the variables.\r\n"
         "f we accept an agreement that the letter is meant only one number,\r\n"
         "to call it permanent."},
    });
}

// Works as a switch: one click shows the advice box and the next hides it. The text is put
// together again at each click, so it follows the language in force then.
void ulamki::info_Click()
{
    // The Polish bytes are Windows-1250 codes. A hex escape swallows every hex digit after it, so
    // a literal is closed and reopened where the next letter is a to f: "\xB3" followed directly
    // by "a" would be read as one number too large for a char. Keep these breaks when editing a
    // sentence.
    const char* pl[] = {
        "Wykonuj\xB9"
        "c samodzielnie dzia\xB3"
        "ania na u\xB3"
        "amkach, wykonuj je 'sprytnie'.",
        "Sprytnie - to znaczy tak aby jak najmniej si\xEA napracowa\xE6, a uzyskany wynik by\xB3 prawid\xB3owy.",
        "Z pewno\x9C"
        "ci\xB9 w niekt\xF3rych przyk\xB3"
        "adach znajdziesz szybszy spos\xF3"
        "b oblicze\xF1, ni\xBF robi to "
        "program komputerowy.",
        "My\x9Cl\xEA, \xBF"
        "e wynajdywanie takich sposob\xF3w da Ci du\xBFo satysfakcji.",
        "Jeste\x9C wszak istot\xB9 my\x9Cl\xB9"
        "c\xB9, a nie maszynk\xB9 do liczenia.",
        "W tym programie mo\xBF"
        "esz tak\xBF"
        "e u\xBFywa\xE6 liter, kt\xF3re oznaczaj\xB9 dowolne liczby.",
        "Tak rozumiane litery nazywamy zmiennymi.",
        "Litera mo\xBF"
        "e zast\xB9pi\xE6 ka\xBF"
        "d\xB9 liczb\xEA, wi\xEA"
        "c jeden zapis z literami m\xF3wi naraz o "
        "niesko\xF1"
        "czenie wielu przyk\xB3"
        "adach.",
        "Na oznaczenie zmiennych lub niewiadomych u\xBFywa si\xEA zwykle ostatnich liter alfabetu.",
        "Na oznaczenie sta\xB3ych lub wiadomych pocz\xB9tkowe litery.",
        "W r\xF3wno\x9C"
        "ci y=ax litery 'x' i 'y' rozumiemy wi\xEA"
        "c jako zmienne, a liter\xEA 'a' jako sta\xB3\xB9.",
    };
    // Sentence i here must match sentence i of the Polish array, as one index picks from both.
    const char* en[] = {
        "Performing alone operations with fractions, carry them 'cleverly'.",
        "Cleverly - that is, so that as little as possible to work hard, and the result was normal.",
        "Certainly, in some examples, you can find a faster way of calculations than does the computer program.",
        "I think that inventing these methods will give you a lot of satisfaction.",
        "You are, after all, a thinking being, not counting the razor.",
        "In this program, you can also use letters to denote any numbers.",
        "So we understood the letters are called variables.",
        "A letter may stand for every number, so one record with letters speaks of infinitely many examples at once.",
        "Variables or unknowns are usually denoted by the last letters of the alphabet.",
        "On the designation of permanent or obvious initial letters.",
        "The equality y = ax letters 'x' and 'y' understand so as variables, and the letter 'a' as a constant.",
    };
    std::string tekst;
    // The bound is the length of both arrays, so adding or removing a sentence means changing the
    // two arrays and this 11 together. A comma lost between sentences would merge two of them and
    // leave the last index past the end.
    for (int i = 0; i < 11; ++i) {
        // The break goes before every sentence but the first, so the text neither opens nor ends
        // with an empty line.
        if (i > 0) tekst += "\r\n";
        tekst += PoJezyku(pl[i], en[i]);
    }
    UstawNapis(teksty, tekst);
    // The new state is the opposite of what is on screen now, so no separate flag has to be kept
    // in step.
    teksty->setVisible(!teksty->isVisible());
    // The box shares the window with other controls, and raising it keeps them from covering the
    // text.
    teksty->raise();
}

}  // namespace narvoA
