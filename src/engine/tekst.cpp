/*
 * Editing, searching and case mapping work by turning 1-based positions into the 0-based offsets
 * of the standard string and back. The two editing routines and Zamiany change the caller's text
 * in place, while the others return a new value. Zamiany and ZamienDoSkutku both build on the
 * single pass of Replace. Nothing is remembered between calls, so they may come in any order.
 */
#include "engine/tekst.h"

#include <algorithm>

namespace narvoA {

void UsunZnaki(std::string& tekst, int ile, int poz)
{
    if (poz < 1) throw BladWykonania("UsunZnaki: position below 1");
    // A negative count must stop here, since as size_t it would be huge and erase everything to
    // the end.
    if (ile <= 0 || poz > static_cast<int>(tekst.size())) return;
    tekst.erase(static_cast<size_t>(poz - 1), static_cast<size_t>(ile));
}

void WstawZnaki(std::string& tekst, std::string_view wstawka, int poz)
{
    if (poz < 1 || poz > static_cast<int>(tekst.size()) + 1) throw BladWykonania("WstawZnaki: position out of range");
    tekst.insert(static_cast<size_t>(poz - 1), wstawka);
}

std::string Mid(std::string_view s, int poz, int ile)
{
    if (poz < 1) throw BladWykonania("Mid: position below 1");
    // Returning early keeps substr from throwing its own exception on a start past the end. A
    // count that runs over is cut: Mid("abcd", 3, 5) gives "cd".
    if (poz > static_cast<int>(s.size()) || ile == 0) return {};
    const auto od = static_cast<size_t>(poz - 1);
    return std::string(s.substr(od, ile < 0 ? std::string_view::npos : static_cast<size_t>(ile)));
}

std::string Left(std::string_view s, int ile)
{
    return std::string(s.substr(0, static_cast<size_t>(std::max(ile, 0))));
}

std::string Right(std::string_view s, int ile)
{
    // Capping at the length keeps the subtraction below from wrapping around zero.
    const auto n = std::min(static_cast<size_t>(std::max(ile, 0)), s.size());
    return std::string(s.substr(s.size() - n));
}

int InStr(std::string_view s, std::string_view szukany, int od)
{
    if (od < 1) throw BladWykonania("InStr: start below 1");
    // A start just past the end is still searched, so an empty pattern is found there:
    // InStr("abc", "", 4) gives 4.
    if (od > static_cast<int>(s.size()) + 1) return 0;
    const auto p = s.find(szukany, static_cast<size_t>(od - 1));
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

int InStrRev(std::string_view s, std::string_view szukany)
{
    const auto p = s.rfind(szukany);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

bool MaWiersz(std::string_view tekst, std::string_view wiersz)
{
    for (size_t od = 0; od < tekst.size();) {
        // A last line without CR LF ends at the text's end. No empty line is seen after a closing
        // CR LF.
        const size_t koniec = std::min(tekst.find("\r\n", od), tekst.size());
        if (tekst.substr(od, koniec - od) == wiersz) return true;
        od = koniec + 2;
    }
    return false;
}

std::string Replace(std::string_view s, std::string_view co, std::string_view czym)
{
    // An empty pattern would match without advancing and loop forever.
    if (co.empty()) return std::string(s);
    std::string wynik;
    wynik.reserve(s.size());
    size_t od = 0;
    // Inserted text is not scanned again, so replacing "--" by "+" in "---" gives "+-".
    for (size_t p; (p = s.find(co, od)) != std::string_view::npos; od = p + co.size()) {
        wynik.append(s.substr(od, p - od));
        wynik.append(czym);
    }
    wynik.append(s.substr(od));
    return wynik;
}

void Zamiany(std::string& tekst, std::initializer_list<std::pair<std::string_view, std::string_view>> reguly)
{
    for (const auto& [co, czym] : reguly)
        if (tekst.find(co) != std::string::npos) tekst = Replace(tekst, co, czym);
}

std::string ZamienDoSkutku(std::string_view s, std::string_view co, std::string_view czym)
{
    std::string wynik(s);
    if (co.empty()) return wynik;
    while (wynik.find(co) != std::string::npos) {
        std::string nastepny = Replace(wynik, co, czym);
        const bool krotszy = nastepny.size() < wynik.size();
        wynik = std::move(nastepny);
        // "****" with "**" to "*" shrinks to "**", then "*". Without this stop, "a" to "aa" would
        // grow endlessly.
        if (!krotszy) break;
    }
    return wynik;
}

std::string Trim(std::string_view s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

// Windows-1250 pairs of capital and small letters above 127.
namespace {
// These pairs are not 32 apart, so the arithmetic in the two mappings cannot cover them.
constexpr unsigned char kPary[][2] = {
    {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F},
    {0xA3, 0xB3}, {0xA5, 0xB9}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xBC, 0xBE},
};
}  // namespace

unsigned char MalaLitera(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    // 0xD7 is the multiplication sign, not a letter.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    for (const auto& p : kPary)
        if (c == p[0]) return p[1];
    return c;
}

unsigned char WielkaLitera(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    // 0xF7 is the division sign.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    for (const auto& p : kPary)
        if (c == p[1]) return p[0];
    return c;
}

std::string MaleLitery(std::string_view s)
{
    std::string w(s);
    for (auto& c : w)
        c = static_cast<char>(MalaLitera(static_cast<unsigned char>(c)));
    return w;
}

std::string WielkieLitery(std::string_view s)
{
    std::string w(s);
    for (auto& c : w)
        c = static_cast<char>(WielkaLitera(static_cast<unsigned char>(c)));
    return w;
}

}  // namespace narvoA
