#pragma once
// A text window that breaks its lines between words only takes a rule of
// one repeated sign ("=====") for one word: wider than the window, it runs
// past the right edge, and broken anywhere it reads as a rule and a stray
// mark. The window draws such a rule with its signs closer together, so
// that it ends at its right edge; the text itself stays as it is.
class QPlainTextEdit;
class QString;

namespace narvoA {

// A line of at least five of one sign that underlines or parts a text.
bool Kreska(const QString& t);

// From now on, whatever text the window shows and however wide it is.
void KreskiNaSzerokosc(QPlainTextEdit* okno);

}  // namespace narvoA
