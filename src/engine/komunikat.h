#pragma once
// How the plain-C++ layers show a message box. The platform layer installs
// the real box at start-up; tests install a recorder.
#include <functional>
#include <string>

namespace narvoA {

enum class IkonaKomunikatu { Brak, Informacja, Ostrzezenie, Pytanie };

// Texts are single-byte Windows-1250 strings; an empty title means the
// program's title.
using PokazywanieKomunikatu =
    std::function<void(const std::string& tekst, IkonaKomunikatu ikona, const std::string& tytul)>;

// Installs the function that shows boxes; returns the one it replaces.
PokazywanieKomunikatu UstawPokazywanieKomunikatu(PokazywanieKomunikatu f);
// Shows a box with an OK button through the installed function (none: nothing).
void PokazKomunikat(const std::string& tekst, IkonaKomunikatu ikona = IkonaKomunikatu::Brak,
                    const std::string& tytul = {});

}  // namespace narvoA
