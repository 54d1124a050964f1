/*
 * Checks a path's extension against a short list and passes only matching files to the desktop.
 * Opening goes through the same check, so callers need not make it first.
 */
#include "platform/dokumenty.h"

#include <QDesktopServices>
#include <QUrl>
#include <array>
#include <string>

#include "platform/strona_kodowa.h"

namespace narvoA {

bool DokumentDozwolony(std::string_view sciezka)
{
    // The last dot decides: "a.txt.exe" counts as "exe" and is refused.
    const std::size_t kropka = sciezka.rfind('.');
    // A slash after the dot means the dot belongs to a folder, as in "dane.txt/plik".
    if (kropka == std::string_view::npos || sciezka.find('/', kropka) != std::string_view::npos) return false;
    std::string rozszerzenie(sciezka.substr(kropka + 1));
    for (char& z : rozszerzenie)
        if (z >= 'A' && z <= 'Z') z = static_cast<char>(z - 'A' + 'a');
    constexpr std::array<std::string_view, 4> dozwolone{"txt", "htm", "html", "pdf"};
    for (std::string_view d : dozwolone)
        if (rozszerzenie == d) return true;
    return false;
}

bool OtworzDokument(std::string_view sciezka)
{
    if (!DokumentDozwolony(sciezka)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(NaUnicode(std::string(sciezka))));
}

}  // namespace narvoA
