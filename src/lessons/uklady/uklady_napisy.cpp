// The captions of the numeral-systems window in both languages, the Info
// text, and the verdict texts it sets for every window.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/uklady/uklady.h"
#include "platform/napisy.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {

// Holds the wording of the numeral-systems window as pairs of texts, Polish first and English
// second. teksty() puts the captions on the widgets and refreshes the shared verdict texts and
// NapisDalej, while mnuinfo_Click builds the Info text from this table each time the panel is
// opened. The row order matters, because TekstInfoUkladow places a gap by row number. Every
// language switch has to go through teksty(), since the captions are plain copies.
constexpr const char* kLinieInfo[][2] = {
    {"Znaki przy pomocy kt\xF3rych zapisujemy liczby nazywamy cyframi.",
     "The signs by which we write the number of call digits."},
    {"W uk\xB3"
     "adach pozycyjnych zapisu liczb ta sama cyfra mo\xBF"
     "e oznacza\xE6 r\xF3\xBFne liczby, w zale\xBFno\x9C"
     "ci od tego na jakiej pozycji jest umieszczona.",
     "In systems positional recording the same number of digits may be a different number, depending on which position "
     "is provided."},
    {"System rzymski zapisu liczb nie jest systemem pozycyjnym.",
     "The Roman system of writing numbers is not a system positional."},
    {"W uk\xB3"
     "adach pozycyjnych zapisu liczb cyfra '0' s\xB3u\xBFy, do zaznaczania pustych rz\xEA"
     "d\xF3w.",
     "In systems positional record number of digit '0' is used to select the empty rows."},
    {"W systemie rzymskim zapisu liczb nie by\xB3o znaku na oznaczenie liczby zero, bo nie by\xB3 potrzebny.",
     "The Roman system of writing numbers there was no sign to mark the number to zero, because it was not needed."},
    {"Na codzie\xF1 pos\xB3ugujemy si\xEA dziesi\xB9tkowym uk\xB3"
     "adem pozycycyjnym.",
     "On a daily basis we use the decimal system pozycycyjnym."},
    {"Komputery uwielbiaj\xB9 system dw\xF3jkowy.", "Computers love the binary system."},
    {"Informatycy cz\xEAsto pos\xB3uguj\xB9 si\xEA systemem szesnastkowym lub \xF3semkowym.",
     "Computer scientists often use the system, hexadecimal or octal."},
    {"Zasada zaokr\xB9glania u\xB3"
     "amk\xF3w dziesi\xEAtnych podczas wykonywania dzielenia.",
     "The principle of rounding decimals during sharing:"},
    {"Je\x9Cli reszta z dzielenia jest mniejsza od po\xB3owy dzielnika, to ostatni\xB9 zachowan\xB9 cyfr\xEA "
     "zostawiamy bez zmian.",
     "If the remainder is less than half of the divider, the last digit retained leave unchanged."},
    {"Je\x9Cli reszta z dzielenia jest wi\xEAksza od po\xB3owy dzielnika lub jej r\xF3wna, to ostatni\xB9 zachowan\xB9 "
     "cyfr\xEA zwi\xEAkszamy o 1.",
     "If the remainder is more than half of the divider or its equivalent, is the last preserved digit increase by 1."},
    {"(Uwaga: Zmiany warto\x9C"
     "ci liczb mo\xBF"
     "emy dokonywa\xE6 przy pomocy klawiszy z pionowymi strza\xB3kami.)",
     "(Note: Changes in the numbers can be made using the keys with vertical arrows.)"},
};

// Joins one column of kLinieInfo into a single text, starting with an empty line.
std::string TekstInfoUkladow()
{
    // Language 1 takes the first column; every other value falls back to English.
    const int jezyk = Jezyk == 1 ? 0 : 1;
    const std::string nl = "\r\n";
    std::string t = nl;
    // The limit is the number of rows in kLinieInfo. A row added there is not shown until this
    // number grows too, and a limit larger than the table would read past its end.
    for (int i = 0; i < 12; ++i) {
        t += kLinieInfo[i][jezyk];
        // Row 7 is the eighth and last line about numeral systems. Three line ends after it leave
        // two empty lines before the rounding rules; a row inserted earlier in the table would
        // shift this gap.
        t += i == 7 ? nl + nl + nl : nl;
    }
    return t;
}

}  // namespace

void uklady::teksty()
{
    // Some literals are broken in the middle of a word on purpose. A \x escape takes in every
    // hexadecimal digit that follows, so a letter from a to f straight after it would become part
    // of the code; closing and reopening the quotes stops it. Keep the breaks when changing a
    // text.
    UstawNapisy({
        {this,
         "Uk\xB3"
         "ady liczenia",
         "Counting systems"},
        {k.Zmiana, "Zmiana", "Change"},
        {k.komputer, "Liczy komputer", "Computer counts"},
        {k.Sprawdzenie, "Sprawd\x9F", "Check"},
        {k.opis_dzies, "dziesi\xEAtnie", "decimal"},
        {k.mnucwicz, "\xC6wiczenia", "Exercises"},
        {k.mnu_cwicz0,
         "\xC6wiczenia tylko w uk\xB3"
         "adzie dziesi\xB9tkowym (tak).",
         "Exercises only in a decimal (yes)."},
        {k.Frame3, "Punktacja", "Punctation"},
        {k.cwicz[0], "\xC6wiczenie 1", "Exercise 1"},
        {k.cwicz[1], "\xC6wiczenie 2", "Exercise 2"},
        {k.cwicz[2], "\xC6wiczenie 3", "Exercise 3"},
        {k.cwicz[3], "\xC6wiczenie 4", "Exercise 4"},
        {k.cwicz[4], "Dzia\xB3. pisemne", "Actions written"},
        {k.cwiczenia, "\xC6wiczenia", "Exercises"},
        {k.ulamki2,
         "U\xB3"
         "amki",
         "Fractions"},
        {k.cyfr_lab, "Cyfr po przecinku", "Digits after the decimal"},
        {k.Frame2,
         "Uk\xB3"
         "ad liczenia",
         "Count system"},
        {k.Option1[0], "Dw\xF3jkowy", "Binary"},
        {k.Option1[1], "T\xF3jkowy", "Trinary"},
        {k.Option1[2], "Czw\xF3rkowy", "Of four"},
        {k.Option1[3], "Pi\xB9tkowy", "Of friday"},
        {k.Option1[4], "\xD3semkowy", "Oktal"},
        {k.Option1[5], "Dziesi\xB9tkowy", "Decimal"},
        {k.Option1[6], "Szesnastkowy", "Hexadecimal"},
        {c.Frame_dziel, "Dzielenie", "Division"},
        {c.Frame_cztery, "Dodawanie", "Addition"},
        {c.Frame5,
         "Mno\xBF"
         "enie",
         "Multiplication"},
        {k.cztery,
         "Dzia\xB3"
         "ania pisemne",
         "Written action"},
        {c.wybor_czter, "Wyb\xF3r", "Choice"},
        {c.trud_cztery,
         "Stopien trudno\x9C"
         "ci",
         "Difficulty level"},
        {c.poziom_cztery[0], "Poziom 1", "Level 1"},
        {c.poziom_cztery[1], "Poziom 2", "Level 2"},
        {c.Start2[1], "Usu\xF1", "Remove"},
        {c.Start2[2], "Tabliczka", "Plate"},
        {c.wybor_cztery[0], "Dodawanie", "Addition"},
        {c.wybor_cztery[1], "Odejmowanie", "Subtraction"},
        {c.wybor_cztery[2],
         "Mno\xBF"
         "enie",
         "Multiplication"},
        {c.wybor_cztery[3], "Dzielenie", "Division"},
    });

    // The verdict texts belong to no widget in the table, yet both panels copy them into the score
    // label or a message, so they are renewed together with the captions.
    UstawOceny();
    // The text is chosen at the moment of the call, so NapisDalej keeps the former language until
    // teksty() runs again.
    NapisDalej = PoJezyku("Dalej", "Next");
}

// Works as a switch: one click opens the Info text, the next closes it.
void uklady::mnuinfo_Click()
{
    // Unticked on both paths, so the exercises are switched off whether the text opens or closes.
    k.cwiczenia->setChecked(false);
    // isHidden asks about the widget's own state. isVisible would also be false when only a parent
    // is off the screen, and the switch would then go the wrong way.
    if (k.info_text->isHidden()) {
        // Filled just before showing, so the text follows the language in force now, even if it
        // changed since the last opening.
        UstawNapis(k.info_text, TekstInfoUkladow());
        k.info_text->show();
        // Showing alone does not change the stacking order; without this, sibling widgets lying
        // higher could cover the text.
        k.info_text->raise();
    } else {
        k.info_text->hide();
    }
}

}  // namespace narvoA
