#include "engine/zapis.h"

#include "engine/tekst.h"
#include "engine/znaki.h"

namespace narvoA {

namespace {
struct Klawisz {
    int kod;
    int znak;
};
// Keys with a meaning in sets first, then the signs only the fonts give a meaning.
constexpr Klawisz kKlawisze[] = {
    {'+', Znak::Suma},
    {Znak::Kropka, Znak::Iloczyn},
    {'R', Znak::Rzeczywiste},
    {'r', Znak::Rzeczywiste},
    {'<', Znak::DomknietyLewy},
    {'>', Znak::DomknietyPrawy},
    {'?', Znak::Nieskonczonosc},
    {'z', 'Z'},
    {'n', 'N'},
    {'C', 'Z'},
    {'c', 'Z'},
    {'\\', Znak::Negacja},
    {'o', Znak::ZbiorPusty},
    {'O', Znak::ZbiorPusty},
    {'P', 'p'},
    {'[', Znak::Zawieranie},
    {']', 201},
    {'\'', 203},
    {'!', 219},
    {'@', 215},
    {'"', 187},
    {'#', 220},
    {'$', 221},
    {'%', 223},
    {'&', 206},
    {'|', 207},
    {'_', 176},
    {'{', 197},
    {'}', 196},
    {':', 185},
};
}  // namespace

void ZnakSpecjalny(int& kod)
{
    for (const auto& k : kKlawisze)
        if (k.kod == kod) {
            kod = k.znak;
            return;
        }
}

void ZamienTnaX(std::string& wzor)
{
    wzor = Replace(wzor, " ", "");
    for (int k = InStr(wzor, "t"); k > 0; k = InStr(wzor, "t", k + 1)) {
        // The floor function int keeps its t too: int(t) is the floor of x;
        // the t after sin (sin t, blanks gone) is the parameter.
        const bool wInt = k > 2 && Mid(wzor, k - 2, 3) == "int" && !(k > 3 && wzor[static_cast<size_t>(k - 4)] == 's');
        const bool wNazwie = (k > 1 && (Mid(wzor, k - 1, 3) == "ctg" || Mid(wzor, k - 1, 3) == "atn")) || wInt ||
                             Mid(wzor, k, 3) == "tan" || Mid(wzor, k, 2) == "tg";
        if (!wNazwie) wzor[static_cast<size_t>(k - 1)] = 'x';
    }
}

}  // namespace narvoA
