#pragma once
// The open-file, save-file and colour dialogs that the windows share. Texts
// are the program's single-byte strings.
#include <functional>
#include <string>

class QWidget;

namespace narvoA {

// Filters are pairs of a description and a pattern, each item followed by
// "|" or NUL. The caller's filter is rewritten in place: a final "|" added
// when missing, then every "|" made NUL. `plik` is the suggested name,
// possibly padded with spaces. The result is the chosen path, or the empty
// text when the dialog is cancelled.
std::string DialogOtworz(QWidget* okno, std::string& filtr, const std::string& tytul, const std::string& folder,
                         const std::string& plik);
std::string DialogZapisz(QWidget* okno, std::string& filtr, const std::string& tytul, const std::string& folder,
                         const std::string& plik);

// The file dialogs as a window's menus call them (save or open); tests put
// their own in.
using DialogPliku = std::function<std::string(bool zapis, std::string& filtr, const std::string& tytul,
                                              const std::string& folder, const std::string& plik)>;
// The platform's dialogs, owned by `okno`.
DialogPliku DialogiPlikow(QWidget* okno);

// The filter rewrite of the dialogs, and the same filter as Qt lists it
// ("description (patterns)" joined by ";;").
void PrzygotujFiltr(std::string& filtr);
std::string FiltrQt(const std::string& filtrZNul);
// A returned file text: cut at the first NUL, the rest of the NULs removed,
// blanks trimmed.
std::string OczyscNazwePliku(std::string tekst);

// The colour dialog owned by `okno`: a Windows colour 0x00BBGGRR, or -1 when
// cancelled. Custom colours are not kept from one call to the next.
long WybierzKolor(QWidget* okno = nullptr);

}  // namespace narvoA
