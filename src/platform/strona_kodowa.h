#pragma once
// The one place where the program's single-byte texts meet Unicode. Texts are
// Windows-1250 plus the symbol codes that the formula faces draw as signs, so
// a byte means a different character in each face: the conversion takes the
// face the text is shown in.
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

namespace narvoA {

// How a face draws the bytes 128..255 (and a few below): ordinary faces show
// Windows-1250, "Gothic" shows the formula signs, "Symbolb" shows Latin
// letters as Greek ones and the set codes as set signs.
enum class Kroj { Zwykly, Gothic, Symbolb };

// The face family named by a font name: "Gothic", "Symbolb", anything else
// ordinary (compared without regard to case).
Kroj KrojCzcionki(const QString& nazwaCzcionki);
// The face family of the design face a font was made for.
Kroj KrojCzcionki(const QFont& czcionka);

// Every byte becomes one character, so a text converts back unchanged.
QString NaUnicode(std::string_view tekst, Kroj kroj = Kroj::Zwykly);
// Typed or shown Unicode back to the program's bytes: the face's own signs
// first, then Windows-1250; a character neither knows becomes "?".
std::string ZUnicode(const QString& tekst, Kroj kroj = Kroj::Zwykly);

// One byte as the character the face draws for it.
char32_t ZnakKroju(unsigned char bajt, Kroj kroj = Kroj::Zwykly);

}  // namespace narvoA
