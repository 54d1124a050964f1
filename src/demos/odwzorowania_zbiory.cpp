/*
 * Supplies the mapping panel with its random and default contents and with the text lists it works
 * on. Draws without repetition treat a string as a bag from which LosujZWorka removes one
 * character at a time. Sets of values are strings with a star on both sides of each entry, so that
 * a search matches whole entries only. Rows count from 1, and text positions do too, which is why
 * many offsets carry a +1 or -1.
 */
#include "demos/odwzorowania_zbiory.h"

#include <utility>

#include "engine/losowe.h"
#include "engine/tekst.h"
#include "engine/znaki.h"

namespace narvoA::odwzorowania {

namespace {

// Each row holds both languages, and gromadka picks one pair, so an animal has the same row number
// in either.
struct WierszTabeli {
    const char *nazwa, *gromada, *name, *klass;
};

// The orca is a mammal; the fire-bellied toad has a name of its own, so no
// two English names are alike.
constexpr WierszTabeli kZwierzeta[kLiczbaZwierzat] = {
    {"delfin", "ssak", "dolphin", "mammal"},
    {"kaszalot", "ssak", "cachalot", "mammal"},
    {"nietoperz", "ssak", "bat", "mammal"},
    {"narwal", "ssak", "narwhal", "mammal"},
    {"orka", "ssak", "orca", "mammal"},
    {"stynka", "ryba", "sparling", "fish"},
    {"sum", "ryba", "catfish", "fish"},
    {"dorsz", "ryba", "cod", "fish"},
    {"kazuar", "ptak", "cassowary", "bird"},
    {"tukan", "ptak", "tucan", "bird"},
    {"drop", "ptak", "bustard", "bird"},
    {"ibis", "ptak", "ibis", "bird"},
    {"kameleon", "gad", "chameleon", "reptile"},
    {"aligator", "gad", "alligator", "reptile"},
    {"kobra", "gad", "cobra", "reptile"},
    {"gekon", "gad", "gecko", "reptile"},
    {"ropucha",
     "p\xB3"
     "az",
     "toad", "amphibian"},
    {"salamandra",
     "p\xB3"
     "az",
     "salamandra", "amphibian"},
    {"traszka",
     "p\xB3"
     "az",
     "newt", "amphibian"},
    {"rzekotka",
     "p\xB3"
     "az",
     "treeFrog", "amphibian"},
    {"kumak",
     "p\xB3"
     "az",
     "fireBelliedToad", "amphibian"},
    {"gawial", "gad", "gavial", "reptile"},
    {"legwan", "gad", "legwan", "reptile"},
    {"kajman", "gad", "cayman", "reptile"},
    {"pingwin", "ptak", "penguin", "bird"},
    {"marabut", "ptak", "marabut", "bird"},
    {"suhak", "ssak", "saiga", "mammal"},
    {"manat", "ssak", "manat", "mammal"},
    {"tumak", "ssak", "tumak", "mammal"},
    {"kulik", "ptak", "curlew", "bird"},
};

// True for the lower half of the range of LiczbaLosowa, false for the upper.
bool Moneta()
{
    return static_cast<int>(LiczbaLosowa() * 2) == 0;
}

// For a random number from 0 up to but not including 1 the result runs from 0 to ile-1, so
// Losowa(7) + 1 picks one of the rows 1 to 7.
int Losowa(int ile)
{
    return static_cast<int>(static_cast<float>(ile) * LiczbaLosowa());
}

// The lower-case letter 17 codes above a digit character: a for 0 ... j for 9.
std::string Litera(char cyfra, int przesuniecie = 0)
{
    // '0' has code 48, and 48 + 17 = 65 is 'A', which MalaLitera lowers; a shift of 4 makes the
    // same digit an 'e'.
    return std::string(1, static_cast<char>(MalaLitera(static_cast<unsigned char>(cyfra + 17 + przesuniecie))));
}

}  // namespace

// Beside the rows it builds two search texts, "delfin kaszalot ..." and
// "delfin-ssak*kaszalot-ssak*...". The space after the last name is needed, because UsunNazwe
// looks for a name with a space behind it.
TabelaZwierzat gromadka(bool polski)
{
    TabelaZwierzat t;
    for (int i = 1; i <= kLiczbaZwierzat; ++i) {
        const WierszTabeli& w = kZwierzeta[i - 1];
        t.Zwierzeta[i] = polski ? Zwierze{w.nazwa, w.gromada} : Zwierze{w.name, w.klass};
        t.NazwyZwierzat += t.Zwierzeta[i].Nazwa + " ";
        t.GromadyZwierzat += t.Zwierzeta[i].Nazwa + "-" + t.Zwierzeta[i].Gromada + "*";
    }
    return t;
}

std::string GromadaZwierzecia(const std::string& GromadyZwierzat, const std::string& nazwa)
{
    // Anchored at the asterisk before the name, so that a name inside
    // another one ("cod" in a longer name) never finds the other's class.
    const std::string lista = "*" + GromadyZwierzat;
    const int p = InStr(lista, "*" + Trim(nazwa) + "-");
    // An unknown or blank name gives an empty class.
    if (p == 0 || Trim(nazwa).empty()) return {};
    // The 2 skips the star and the hyphen: "delfin" is found at 1, its class starts at 1 + 6 + 2 =
    // 9, and the next star at 13 leaves the four letters of "ssak".
    const int od = p + static_cast<int>(Trim(nazwa).size()) + 2;
    const int koniec = InStr(lista, "*", od);
    return Mid(lista, od, koniec == 0 ? -1 : koniec - od);
}

// Rows start at 1, which leaves 0 free to mean that the name is not in the table.
int NumerZwierzecia(const TabelaZwierzat& t, const std::string& nazwa)
{
    for (int i = 1; i <= t.LiczbaZwierzat; ++i)
        if (t.Zwierzeta[i].Nazwa == nazwa) return i;
    return 0;
}

void UsunNazwe(std::string& nazwy, const std::string& nazwa)
{
    // The space put in front lets the first name match and makes p the name's position in nazwy
    // itself. In "bat cod " the name "cod" gives p = 5, and four characters go, the trailing space
    // included.
    const int p = InStr(" " + nazwy, " " + nazwa + " ");
    if (p > 0 && !nazwa.empty()) UsunZnaki(nazwy, static_cast<int>(nazwa.size()) + 1, p);
}

std::array<int, kWiersze + 1> LosujZwierzeta()
{
    // The characters of this bag are the row numbers themselves, codes 1 to 30, and not readable
    // text.
    std::string worek;
    for (int n = 1; n <= kLiczbaZwierzat; ++n)
        worek += static_cast<char>(n);
    std::array<int, kWiersze + 1> rzedy{};
    for (int i = 1; i <= kWiersze; ++i)
        rzedy[i] = LosujZWorka(worek);
    return rzedy;
}

// The bag must not be empty. The drawn character is removed from the caller's string, so repeated
// calls on one bag of distinct characters never give the same one twice.
char LosujZWorka(std::string& worek)
{
    const int p = Losowa(static_cast<int>(worek.size())) + 1;
    const char c = worek[static_cast<std::size_t>(p - 1)];
    UsunZnaki(worek, 1, p);
    return c;
}

// The result is a permutation of the digits 1 to 8, so no two rows are given the same value box.
std::string LosujKolejnosc()
{
    std::string worek = "12345678", kolejnosc;
    for (int i = 1; i <= kWiersze; ++i)
        kolejnosc += LosujZWorka(worek);
    return kolejnosc;
}

bool NaLiscie(const std::string& lista, const std::string& x)
{
    return InStr(lista, "*" + x + "*") > 0;
}

// Expects the entry with both its stars and deletes one character less, so one star stays between
// the neighbours: "*3*5*7*" without "*5*" becomes "*3*7*". Only the first match goes.
void UsunZListy(std::string& lista, const std::string& gwiazdkowany)
{
    if (gwiazdkowany.empty()) return;
    const int p = InStr(lista, gwiazdkowany);
    if (p > 0) UsunZnaki(lista, static_cast<int>(gwiazdkowany.size()) - 1, p);
}

// Does not look for duplicates; a caller that wants a set asks NaLiscie first. A list that lacks
// its opening star is given one.
void DodajDoListy(std::string& lista, const std::string& x)
{
    lista = lista.empty() ? "*" + x + "*" : lista + x + "*";
    if (lista[0] != '*') lista.insert(0, "*");
}

std::string ListaZWierszy(const WierszePanelu& teksty)
{
    std::string lista = "*";
    for (int i = 1; i <= kWiersze; ++i)
        if (!teksty[i].empty()) lista += teksty[i] + "*";
    return lista;
}

// R gives -3 to 4 and N gives 0 to 7, or the pairs "0;7" to "7;0" for two arguments; the flag has
// no effect on R and T.
WierszePanelu ArgumentyDomyslne(Dziedzina d, bool dwuArg)
{
    WierszePanelu w;
    for (int i = 1; i <= kWiersze; ++i) {
        switch (d) {
        case Dziedzina::R: w[i] = std::to_string(i - 4); break;
        case Dziedzina::N:
            w[i] = dwuArg ? std::to_string(i - 1) + ";" + std::to_string(8 - i) : std::to_string(i - 1);
            break;
        case Dziedzina::T: w[i] = Litera(static_cast<char>('0' + i - 1)); break;
        }
    }
    // Row 8 takes the letter after h, as the panel always has.
    if (d == Dziedzina::T) w[8] = "i";
    return w;
}

WierszePanelu ArgumentyLosowe(Dziedzina d, bool dwuArg, bool bezPi)
{
    WierszePanelu w;
    std::string worek = "0123456789";
    if (d == Dziedzina::T) {
        // Row 5 comes last, from the letters e..n that no other row shows.
        for (int i = 1; i <= kWiersze; ++i)
            if (i != 5) w[i] = Litera(LosujZWorka(worek));
        std::string wolne;
        // With the shift of 4 the ten digits stand for e to n. The other rows use only a to j, so
        // k to n are always free and the bag wolne cannot be empty.
        for (char c = '0'; c <= '9'; ++c)
            if (!NaLiscie(ListaZWierszy(w), Litera(c, 4))) wolne += c;
        w[5] = Litera(LosujZWorka(wolne), 4);
        return w;
    }
    // For R the shift turns the digits 0 to 9 into -5 to 4.
    const int przesuniecie = d == Dziedzina::R ? 5 : 0;
    for (int i = 1; i <= kWiersze; ++i)
        w[i] = std::to_string(LosujZWorka(worek) - '0' - przesuniecie);
    // "pi" replaces a number in one of the rows 1 to 7 and never in row 8.
    if (d == Dziedzina::R && !bezPi) w[Losowa(7) + 1] = "pi";
    if (dwuArg) {
        // The second components come from a full bag again, so they differ from each other but may
        // equal a first component.
        worek = "0123456789";
        for (int i = 1; i <= kWiersze; ++i)
            w[i] += ";" + std::to_string(LosujZWorka(worek) - '0' - przesuniecie);
        if (d == Dziedzina::R) {
            const int r = Losowa(7) + 1;
            // The whole row is overwritten, both components: r = 3 leaves "3;pi".
            w[r] = std::to_string(r) + ";pi";
        }
    }
    return w;
}

WierszePanelu WartosciLosowe(Dziedzina d)
{
    WierszePanelu w;
    if (d == Dziedzina::T) {
        std::string worek = "0123456789";
        for (int i = 1; i <= kWiersze; ++i)
            w[i] = Litera(LosujZWorka(worek));
        return w;
    }
    std::string worek = "0123456";
    for (int i = 1; i <= kWiersze; ++i) {
        // Seven digits serve eight rows, so row 8 finds the bag empty and gets "pi".
        std::string v = worek.empty() ? "pi" : std::string(1, LosujZWorka(worek));
        // The sign is tossed for R only, and 0 is left out so that "-0" cannot appear; "pi" may
        // become "-pi".
        if (d == Dziedzina::R && Moneta() && v != "0") v = "-" + v;
        w[i] = v;
    }
    // Moves the "pi" from row 8 to one of the rows 1 to 7.
    std::swap(w[8], w[Losowa(7) + 1]);
    return w;
}

DwuArg RodzajDwuArg(const std::string& wzor)
{
    // A formula is recognised by how it begins. Brak is left out of the loop because its empty
    // name would match any text.
    for (DwuArg r : {DwuArg::Suma, DwuArg::Roznica, DwuArg::Iloczyn, DwuArg::Iloraz})
        if (wzor.rfind(NazwaDwuArg(r), 0) == 0) return r;
    return DwuArg::Brak;
}

const char* NazwaDwuArg(DwuArg r)
{
    switch (r) {
    case DwuArg::Suma: return "suma";
    case DwuArg::Roznica: return "r\xF3\xBFnica";
    case DwuArg::Iloczyn: return "iloczyn";
    case DwuArg::Iloraz: return "iloraz";
    case DwuArg::Brak: break;
    }
    return "";
}

std::string WyrazenieDwuArg(DwuArg r, std::string& pole)
{
    // The three tables are indexed by the enum value, so their entries must follow the order of
    // DwuArg.
    static constexpr const char* kDzialanie[] = {"", ")+(", ")-(", ")*(", ")/("};
    static constexpr const char* kNeutralny[] = {"", "+0", "-0", "*1", "/1"};
    static constexpr const char* kDrugi[] = {"", ";0", ";0", ";1", ";1"};
    const auto k = static_cast<std::size_t>(r);
    if (pole.empty() || r == DwuArg::Brak) return pole;
    // A single number is completed with the operation's neutral element: for Iloraz "3" returns
    // "3/1" and leaves "3;1" in pole.
    if (InStr(pole, ";") == 0) {
        const std::string wyrazenie = pole + kNeutralny[k];
        pole += kDrugi[k];
        return wyrazenie;
    }
    // Brackets around both parts keep a sign with its number: "2;-3" for Iloczyn becomes
    // "(2)*(-3)".
    return "(" + Replace(pole, ";", kDzialanie[k]) + ")";
}

bool Powtorzony(const WierszePanelu& pokazane, int i, const std::string& x)
{
    // The row itself and an empty text are skipped, so blank boxes do not count as repeats of each
    // other.
    for (int k = 1; k <= kWiersze; ++k)
        if (k != i && !x.empty() && pokazane[k] == x) return true;
    return false;
}

int KlawiszPola(int KeyAscii, bool maleLitery)
{
    // A typed star would split an entry in the starred lists, so another character takes its
    // place.
    if (KeyAscii == '*') return Znak::Kropka;
    return maleLitery ? MalaLitera(static_cast<unsigned char>(KeyAscii)) : KeyAscii;
}

}  // namespace narvoA::odwzorowania
