/*
 * Computes and stores the lookup tables, default texts and keywords that the rest of the program
 * reads as globals. InicjujTablice drives it at load: it resets the window state, sets the decimal
 * separator, and then runs the local fill functions, which overwrite the tables completely. The
 * separator has to come before the fills that format numbers, and Jezyk must already hold the
 * language. UstawTekstyWspolne and UstawOceny can also be called alone to renew the
 * language-dependent texts.
 */
#include "common/tablice.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/narvoA.h"
#include "common/rodzaje.h"
#include "engine/liczby.h"

namespace narvoA {

std::string TablicaTryg[4][25];
std::string ListaStalychE;
std::string ListaStalychPi;
std::array<std::string, 51> NazwyStalychE;
std::array<std::string, 51> NazwyStalychPi;
std::string TekstyWspolczynnikow[17][5];
std::string TekstyWspOgolnych[3][3];
std::string ParametryPrzek[6][5];
std::string TekstyXY[3][2];
std::string Zmienna = "x";
std::string ZmiennaY = "y";
Przedzial DziedzinaRysowania;
Przedzial PrzedzialRownania;
double ZakresOsi = 4;
double MnoznikZakresu = 1;
int KrokiNaJednostke = 25;
int TrybXor = 7;
std::string SlowoPrawda, SlowoFalsz, SlowoI, SlowoLub, SlowoJesli, SlowoTo, SlowoNie, SlowoDla;
std::string OcenaDobrze, OcenaPopraw, OcenaBlad, NapisDalej;
std::string ZnakDzielenia = ":";
std::string NapisStopnie, NapisRadiany, NapisStopnieKrotki, NapisRadianyKrotki;

namespace {

// Exact texts of sin, cos, tg, ctg at k * pi / 12 for k 0..12; nullptr: the
// value itself. Half a turn on, sin and cos change sign and tg, ctg repeat.
constexpr const char* kDokladneTryg[13][4] = {
    {"0", "1", "0", "#"},
    {nullptr, nullptr, nullptr, nullptr},
    {nullptr, "sqr(3)/2", "sqr(3)/3", "sqr(3)"},
    {"sqr(2)/2", "sqr(2)/2", "1", "1"},
    {"sqr(3)/2", nullptr, "sqr(3)", "sqr(3)/3"},
    {nullptr, nullptr, nullptr, nullptr},
    {"1", "0", "#", "0"},
    {nullptr, nullptr, nullptr, nullptr},
    {"sqr(3)/2", nullptr, "-sqr(3)", "-sqr(3)/3"},
    {"sqr(2)/2", "-sqr(2)/2", "-1", "-1"},
    {nullptr, "-sqr(3)/2", "-sqr(3)/3", "-sqr(3)"},
    {nullptr, nullptr, nullptr, nullptr},
    {"0", "-1", "0", "#"},
};

// Changes the sign of an exact text: "1" becomes "-1" and "-sqr(2)/2" becomes "sqr(2)/2". Zero is
// kept, so that no "-0" gets into the table. The "#" mark must not come here, as it would turn
// into "-#".
std::string Przeciwny(const std::string& t)
{
    if (t == "0") return t;
    return t[0] == '-' ? t.substr(1) : "-" + t;
}

std::string Zaokraglone(double x, int cyfry)
{
    return FormatOgolny(ZaokraglijParzyscie(x, cyfry));
}

void WypelnijTablicaTryg()
{
    for (int k = 0; k <= 24; ++k) {
        const double kat = k * Pi / 12;
        const double tg = std::tan(kat);
        // At k = 0 the tangent is 0 and 1 / tg is infinite, and near the other poles the quotients
        // are huge. None of these reach the table, because kDokladneTryg has "#" at those places.
        const double wartosci[4] = {std::sin(kat), std::cos(kat), tg, 1 / tg};
        const bool drugaPolowa = k > 12;
        for (int f = 0; f < 4; ++f) {
            // For k = 14 row 2 is used: cos "sqr(3)/2" becomes "-sqr(3)/2" and tg stays
            // "sqr(3)/3". The missing sin is taken from the real angle as -0.5, so a computed
            // value needs no sign change.
            const char* dokladny = kDokladneTryg[drugaPolowa ? k - 12 : k][f];
            if (!dokladny)
                TablicaTryg[f][k] = Zaokraglone(wartosci[f], 6);
            else
                TablicaTryg[f][k] = drugaPolowa && f < 2 ? Przeciwny(dokladny) : dokladny;
        }
    }
}

struct Stala {
    const char* nazwa;
    double wartosc;
};

// Fills a "!"-separated list and its names, entries from 1 on.
void WypelnijStale(const Stala* stale, int ile, std::string& lista, std::array<std::string, 51>& nazwy)
{
    // The list opens and closes with "!", so each value stands between two marks and can be
    // searched for whole. With a point as separator the e list begins "!2.72!5.44!8.15!", and the
    // name of 5.44 is at index 2. Index 0 of the names stays empty.
    lista = "!";
    nazwy.fill({});
    for (int i = 0; i < ile; ++i) {
        lista += Zaokraglone(stale[i].wartosc, 2) + "!";
        nazwy[i + 1] = stale[i].nazwa;
    }
}

void WypelnijStale()
{
    const double e = StalaE;
    // The count constant and the rows must agree. A missing row would leave a null name, which
    // cannot be assigned to a std::string, and a surplus row does not compile. The name arrays
    // have room for 50 entries after index 0.
    const Stala staleE[kLiczbaStalychE] = {
        {"e", e},
        {"2e", 2 * e},
        {"3e", 3 * e},
        {"(1/2)e", e / 2},
        {"(1/3)e", e / 3},
        {"(1/4)e", e / 4},
        {"e^2", e * e},
        {"e^3", e * e * e},
        {"1/e", 1 / e},
        {"sqr(2)", std::sqrt(2.0)},
        {"sqr(e)", std::sqrt(e)},
        {"sqr(3)", std::sqrt(3.0)},
        {"(sqr(2)/2)", std::sqrt(2.0) / 2},
        {"(sqr(3)/2)", std::sqrt(3.0) / 2},
        // These two entries once held sqr(2)/2 and sqr(3)/2 again; a result
        // of 0.47 or 0.58 is what their names print.
        {"(sqr(2)/3)", std::sqrt(2.0) / 3},
        {"(sqr(3)/3)", std::sqrt(3.0) / 3},
        {"2sqr(2)", 2 * std::sqrt(2.0)},
        {"3sqr(2)", 3 * std::sqrt(2.0)},
        {"2sqr(3)", 2 * std::sqrt(3.0)},
        {"3sqr(3)", 3 * std::sqrt(3.0)},
    };
    const double p = Pi;
    const Stala stalePi[kLiczbaStalychPi] = {
        {"pi", p},
        {"2pi", 2 * p},
        {"3pi", 3 * p},
        {"(1/2)pi", p / 2},
        {"(1/3)pi", p / 3},
        {"(1/4)pi", p / 4},
        {"(2/3)pi", 2 * p / 3},
        {"(3/4)pi", 3 * p / 4},
        {"(3/2)pi", 3 * p / 2},
        {"(5/2)pi", 5 * p / 2},
        {"(4/3)pi", 4 * p / 3},
        {"(5/3)pi", 5 * p / 3},
        {"(pi+1)", p + 1},
        {"(pi-1)", p - 1},
        {"(pi/2+1)", p / 2 + 1},
        {"(pi/2-1)", p / 2 - 1},
        {"(1/pi)", 1 / p},
        {"sqr(pi)", std::sqrt(p)},
        {"4pi", 4 * p},
    };
    WypelnijStale(staleE, kLiczbaStalychE, ListaStalychE, NazwyStalychE);
    WypelnijStale(stalePi, kLiczbaStalychPi, ListaStalychPi, NazwyStalychPi);
}

void WypelnijWspolczynniki()
{
    for (auto& wiersz : TekstyWspolczynnikow)
        for (auto& t : wiersz)
            t.clear();
    // Also sets slots c, d and r to "0", so a family that needs another text there must write it
    // after this call, as rows 11 and wykres::Homograficzna do.
    const auto ustaw = [](int rodzina, const char* a, const char* b) {
        const char* teksty[5] = {a, b, "0", "0", "0"};
        for (int s = 0; s < 5; ++s)
            TekstyWspolczynnikow[rodzina][s] = teksty[s];
    };
    // Gives the whole range of families "1", "1" first; the calls below then overwrite the
    // exceptions. Rows that neither reaches keep the empty texts from the clearing.
    for (int r = wykres::Liniowa; r <= wykres::Hiperbola; ++r)
        ustaw(r, "1", "1");
    ustaw(wykres::Liniowa, "1", "0");
    ustaw(wykres::Kwadratowa, "1", "0");
    ustaw(wykres::Homograficzna, "0", "1");
    TekstyWspolczynnikow[wykres::Homograficzna][2] = "1";
    ustaw(wykres::Wykladnicza, "e", "1");
    ustaw(wykres::Logarytmiczna, "e", "1");
    ustaw(11, "0", "0");
    TekstyWspolczynnikow[11][4] = "1";
    ustaw(12, "2", "1");

    for (auto& wiersz : TekstyWspOgolnych)
        for (auto& t : wiersz)
            t.clear();
    // Form 0 stays empty. Form 1 first gets 1, 0, 0 like form 2 and is then changed to -1, 1, 0.
    for (int f = 1; f <= 2; ++f) {
        TekstyWspOgolnych[f][0] = "1";
        TekstyWspOgolnych[f][1] = "0";
        TekstyWspOgolnych[f][2] = "0";
    }
    TekstyWspOgolnych[1][0] = "-1";
    TekstyWspOgolnych[1][1] = "1";

    // The texts of row 1, one for each transformation. Rows 2 and 3 are "0", and rows 0 and 4 stay
    // empty; row 1 has to be written after the loop that puts "0" into it.
    const char* pierwszy[6] = {"1", "1", "0", "pi/4", "-1", "-2"};
    for (int p = 0; p < 6; ++p) {
        ParametryPrzek[p][0].clear();
        ParametryPrzek[p][4].clear();
        for (int w = 1; w <= 3; ++w)
            ParametryPrzek[p][w] = "0";
        ParametryPrzek[p][1] = pierwszy[p];
    }
}

// Only the folder must be there; a relative one is taken as it is.
void UstawFolderProgramu()
{
    // With no folder known the working directory stays as it is. The closing slash is needed
    // because file names are appended to the folder directly, as in PlikParametrow::Sciezka.
    if (Sciezka.empty()) return;
    if (Sciezka.back() != '/') Sciezka += '/';
    // With an error code the call does not throw, so a folder that cannot be entered leaves the
    // old working directory and the start goes on.
    std::error_code blad;
    std::filesystem::current_path(Sciezka, blad);
}

}  // namespace

void UstawOceny()
{
    OcenaDobrze = PoJezyku("Bardzo dobrze", "Very well");
    OcenaPopraw = PoJezyku("Popraw", "Correct");
    OcenaBlad = PoJezyku(
        "B\xB3\xB9"
        "d. Popraw.",
        "Error. Correct.");
}

void UstawTekstyWspolne()
{
    SlowoPrawda = "true(1)";
    SlowoFalsz = "false(0)";
    SlowoI = "and";
    SlowoLub = "or";
    SlowoJesli = "if";
    SlowoTo = "then";
    SlowoNie = "no";
    SlowoDla = "for";
    NapisDalej = "Next > >";
    UstawOceny();
    ZnakDzielenia = PoJezyku(":", "\xF7");
}

void InicjujTablice(StanOknaGlownego& stan, const std::string& separator)
{
    // Must come first: it puts the whole state back to its defaults and would wipe KrokKata and
    // OdstepKreskowaniaTekst, which are set further down.
    stan = StanOknaGlownego{};
    NapisStopnie = "K\xB9ty w stopniach";
    NapisRadiany = "K\xB9ty w radianach";
    NapisStopnieKrotki = "K\xB9ty w stop.";
    NapisRadianyKrotki = "K\xB9ty w rad.";
    KrokiNaJednostke = 25;
    TekstyXY[0][0] = TekstyXY[0][1] = "0";
    TekstyXY[1][0] = TekstyXY[1][1] = "1";
    TekstyXY[2][0].clear();
    TekstyXY[2][1].clear();

    // The tables filled from here on hold formatted numbers. Set later, the separator would leave
    // them with the old decimal sign, and lookups of newly formatted results would miss.
    SeparatorDziesietny = separator;
    WypelnijTablicaTryg();

    // A step of 30 degrees, in radians.
    stan.KrokKata = Waluta(Pi / 6);
    ZakresOsi = 4;
    MnoznikZakresu = 1;
    WypelnijWspolczynniki();
    TrybXor = 7;
    Zmienna = "x";
    ZmiennaY = "y";

    UstawFolderProgramu();
    // Back to -4..4, which matches the ZakresOsi of 4 set above.
    DziedzinaRysowania = Przedzial{};

    UstawTekstyWspolne();
    stan.OdstepKreskowaniaTekst = FormatOgolny(0.1);
    WypelnijStale();
}

}  // namespace narvoA
