#pragma once
// Qt's own texts (the file dialogs, the message boxes' standard buttons, the
// line boxes' context menu) in the program's language: Polish from Qt's
// Polish translation, English as Qt writes them.
namespace narvoA {

// Whether the translation was found; without it Qt's texts stay English.
bool UstawJezykQt(bool polski);

}  // namespace narvoA
