#include "engine/kalkulator_katy.h"

#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/obliczanie.h"
#include "engine/wzor.h"
#include "engine/zmienne.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace narvoA {

namespace {

// The tokens that end an unbracketed argument. A leading sign belongs to the
// argument, and "*" and "/" do not end it: sin30/2 is the sine of 15.
constexpr std::string_view kGraniceArgumentu[] = {"+",   "-",  "sin", "cos", "ctg", "tg",
                                                  "log", "ln", "sqr", "exp", "arc", "abs"};

constexpr std::string_view kDoRadianow = "*pi/180)";
constexpr std::string_view kDoStopni = "*180/pi";

// The end (index past it) of the unbracketed argument that starts at `od`.
size_t KoniecArgumentu(const std::string& w, size_t od)
{
    size_t koniec = w.size();
    for (std::string_view granica : kGraniceArgumentu)
        koniec = std::min(koniec, w.find(granica, od + 1));
    return koniec;
}

// The index of the ")" that closes the "(" at `otwarcie`; without one the
// line is a wrong expression.
size_t KoniecGrupy(std::string& w, size_t otwarcie)
{
    int glebokosc = 0;
    for (size_t i = otwarcie; i < w.size(); ++i) {
        if (w[i] == '(')
            ++glebokosc;
        else if (w[i] == ')' && --glebokosc == 0)
            return i;
    }
    w = "!";
    if (!BladPokazany) {
        BladPokazany = true;
        PokazKomunikat(Jezyk == 1 ? "B\xB3\xEA"
                                    "dne wyra\xBF"
                                    "enie. Popraw."
                                  : "Wrong expression. Correct.");
    }
    throw KoniecObliczenia{};
}

// Replaces w[poczatek, koniec) by the value of `wzor` and `przyrostek`, joined
// by "*" to a digit before it; gives the index where the search goes on. A
// negative value is bracketed, as a variable's is: the engine refuses the
// "2*-0,99" that the value of 2sin30 in radians would otherwise make.
size_t WstawWartosc(std::string& w, size_t poczatek, size_t koniec, const std::string& wzor,
                    std::string_view przyrostek = {})
{
    ObliczWKalkulatorze(wzor);
    std::string wartosc = WynikTekst.str();
    if (wartosc.starts_with('-')) wartosc = "(" + wartosc + ")";
    wartosc += przyrostek;
    if (poczatek > 0 && std::isdigit(static_cast<unsigned char>(w[poczatek - 1]))) wartosc.insert(0, "*");
    w.replace(poczatek, koniec - poczatek, wartosc);
    return poczatek + wartosc.size();
}

// Every call of `nazwa` not followed by "(" becomes the value of
// nazwa "(" argument `zaArgumentem`, then `przyrostek`.
void ZastapBezNawiasu(std::string& w, std::string_view nazwa, std::string_view zaArgumentem = ")",
                      std::string_view przyrostek = {})
{
    size_t od = 0;
    for (size_t p = w.find(nazwa); p != std::string::npos; p = w.find(nazwa, od)) {
        const size_t argument = p + nazwa.size();
        if (argument < w.size() && w[argument] == '(') {
            od = argument;
            continue;
        }
        const size_t koniec = KoniecArgumentu(w, argument);
        const std::string wzor = std::string(nazwa) + "(" + w.substr(argument, koniec - argument) +
                                 std::string(zaArgumentem);
        od = WstawWartosc(w, p, koniec, wzor, przyrostek);
    }
}

// Every call nazwa "(" group ")" becomes the value of that call followed by
// `zaGrupa`.
void ZastapZNawiasem(std::string& w, std::string_view nazwa, std::string_view zaGrupa = {})
{
    const std::string otwarcie = std::string(nazwa) + "(";
    size_t od = 0;
    for (size_t p = w.find(otwarcie); p != std::string::npos; p = w.find(otwarcie, od)) {
        const size_t zamkniecie = KoniecGrupy(w, p + nazwa.size());
        const std::string wzor = w.substr(p, zamkniecie + 1 - p) + std::string(zaGrupa);
        od = WstawWartosc(w, p, zamkniecie + 1, wzor);
    }
}

// The group of every nazwa "(" is turned from degrees into radians between
// its own brackets; the call stays for the engine. Each group once.
void GrupyNaRadiany(std::string& w, std::string_view otwarcie)
{
    size_t od = 0;
    for (size_t p = w.find(otwarcie); p != std::string::npos; p = w.find(otwarcie, od)) {
        const size_t poczatek = p + otwarcie.size();
        const size_t zamkniecie = KoniecGrupy(w, poczatek - 1);
        ObliczWKalkulatorze(w.substr(poczatek, zamkniecie - poczatek));
        if (WynikTekst == "#") throw KoniecObliczenia{};
        const std::string radiany = FormatOgolny(Wynik * Pi / 180);
        w.replace(poczatek, zamkniecie - poczatek, radiany);
        od = poczatek + radiany.size() + 1;
    }
}

}  // namespace

void ObliczWKalkulatorze(std::string wzor)
{
    Wzor w(std::move(wzor));
    w.Wartosc(std::string_view{});
    if (w.Zly()) throw KoniecObliczenia{};
}

void PrzepiszFunkcjeKatowe(std::string& w, bool stopnie)
{
    if (!stopnie) {
        ZastapBezNawiasu(w, "sin");
        ZastapBezNawiasu(w, "cos");
        ZastapZNawiasem(w, "arcctg");
        ZastapBezNawiasu(w, "arcctg");
        ZastapZNawiasem(w, "arctg");
        ZastapBezNawiasu(w, "arctg");
        ZastapBezNawiasu(w, "ctg");
        ZastapBezNawiasu(w, "tg");
        return;
    }
    GrupyNaRadiany(w, "sin(");
    ZastapBezNawiasu(w, "sin", kDoRadianow);
    GrupyNaRadiany(w, "cos(");
    ZastapBezNawiasu(w, "cos", kDoRadianow);
    ZastapZNawiasem(w, "arcctg", kDoStopni);
    ZastapBezNawiasu(w, "arcctg", ")", kDoStopni);
    ZastapZNawiasem(w, "arctg", kDoStopni);
    ZastapBezNawiasu(w, "arctg", ")", kDoStopni);
    GrupyNaRadiany(w, "tg(");  // the tangent inside ctg( as well
    ZastapBezNawiasu(w, "ctg", kDoRadianow);
    ZastapBezNawiasu(w, "tg", kDoRadianow);
}

}  // namespace narvoA
