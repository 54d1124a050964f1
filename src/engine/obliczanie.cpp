/*
 * Evaluates a compiled token string by rewriting it: the leftmost operator token and its operands
 * become one operand token, until no operator is left. The string carries only slot numbers, while
 * the values themselves pass through the engine's slot tables. Both engines share the counter
 * LicznikKomorek, which must stand at the last filled slot on entry and is left advanced by a run,
 * so a caller has to set it back before running again.
 */
#include "engine/obliczanie.h"

#include <algorithm>
#include <cstring>
#include <ostream>

#include "engine/dzialania.h"
#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/tekst.h"
#include "engine/tokeny.h"

namespace narvoA {

double Wynik = 0;
TekstWyniku WynikTekst;
bool Nieokreslone = false;
double WynikN = 0;
TekstWyniku WynikTekstN;
bool NieokresloneN = false;
// One variable for both engines: a run of either overwrites what the other left here.
double WynikOstatni = 0;
double WynikPosredni = 0;
float OstatniaLosowa = 0;

const std::string& TekstWyniku::str() const
{
    // Formatting clears the flag, so later reads reuse the stored text until a new value is set.
    if (liczba_) {
        tekst_ = FormatOgolny(wartosc_);
        liczba_ = false;
    }
    return tekst_;
}

std::ostream& operator<<(std::ostream& o, const TekstWyniku& t)
{
    return o << t.str();
}

namespace obliczanie {

int PorownajZaokraglonePowoli(double x, double y, int cyfry)
{
    const double a = ZaokraglijParzyscie(x, cyfry);
    const double b = ZaokraglijParzyscie(y, cyfry);
    return a < b ? -1 : (a > b ? 1 : 0);
}

double Losowa(double v)
{
    if (v > 0) {
        OstatniaLosowa = LiczbaLosowa();
    } else if (v < 0) {
        // The seed is the bit pattern of the single-precision value, not its number: -1 seeds with
        // 0xBF800000, and doubles that round to the same float share a seed.
        const auto f = static_cast<float>(v);
        std::uint32_t bity = 0;
        std::memcpy(&bity, &f, sizeof bity);
        UstawZiarnoLosowe(bity);
        OstatniaLosowa = LiczbaLosowa();
    }
    return OstatniaLosowa;
}

void OpublikujNieokreslone(bool glowny, bool tylkoTekst)
{
    if (glowny) {
        Nieokreslone = true;
        WynikTekst = "#";
        // With tylkoTekst the main engine keeps its previous numbers beside the new "#"; the twin
        // branch ignores the argument.
        if (!tylkoTekst) Wynik = WynikOstatni = kNieokresloneGlowny;
    } else {
        NieokresloneN = true;
        WynikTekstN = "#";
        WynikN = WynikOstatni = kNieokresloneN;
    }
}

bool ZnajdzKrok(const std::string& wzor, Krok& k)
{
    constexpr size_t brak = std::string::npos;
    size_t op = brak, p1 = brak, p2 = brak;
    // Stepping by whole segments keeps a slot byte that happens to equal 'D' from passing for an
    // operator. With operands at 0 and 3 and a two-argument operator at 6, the scan stops with p2
    // = 0, p1 = 3 and op = 6.
    for (size_t i = 0; i < wzor.size(); i += DlugoscSegmentu(wzor, i)) {
        if (JestTokenem(wzor, i) && wzor[i] == 'D') {
            op = i;
            break;
        }
        p2 = p1;
        p1 = i;
    }
    if (op == brak) return false;
    k.op = op;
    k.dzialanie = static_cast<unsigned char>(wzor[op + 2]);
    const int ile = Argumenty(k.dzialanie);
    k.jest1 = ile > 0 && p1 != brak && JestOperandem(wzor, p1);
    k.jest2 = ile == 2 && k.jest1 && p2 != brak && JestOperandem(wzor, p2);
    k.pelny = ile == 1 ? k.jest1 : k.jest2;
    // An incomplete operation still covers the operand it did find, so the rewrite removes that
    // one too.
    k.od = k.jest2 ? p2 : (k.jest1 ? p1 : op);
    k.lewy = k.pelny ? static_cast<unsigned char>(wzor[(ile == 2 ? p2 : p1) + 2]) : 0;
    k.prawy = k.pelny ? static_cast<unsigned char>(wzor[p1 + 2]) : 0;
    return true;
}

void Przebuduj(std::string& wzor, const Krok& k, int komorka, bool glowny)
{
    // The new token inherits the tag of its leftmost operand, or gets a constant's tag when there
    // was none. With od = 0 and op = 6, nine bytes shrink to three.
    std::string token = k.od == k.op ? std::string(glowny ? znacznik::Stala : znacznik::StalaN) : wzor.substr(k.od, 2);
    token += static_cast<char>(komorka);
    wzor.replace(k.od, k.op + 3 - k.od, token);
}

namespace {

// The reduction as the token string itself shows it: find the leftmost
// operator token, replace it and its operands by one operand token, repeat.
void Redukuj(std::string& wzor, const Silnik& s)
{
    if (LicznikKomorek < 0 || LicznikKomorek > kOstatniaKomorka)
        throw BladWykonania("LicznikKomorek outside the slot table");
    const bool lagodny = TrybLagodny(s.glowny);
    bool modul = false;
    int ostatnie = 0;
    Krok k;
    for (int kroki = 0; ZnajdzKrok(wzor, k);) {
        UstawFlagi(k.dzialanie, Argumenty(k.dzialanie) > 0 && k.pelny);
        ostatnie = k.dzialanie;
        if (Argumenty(k.dzialanie) > 0) {
            double wynik = 0, cien = 0;
            bool zapiszCien = true;
            if (k.pelny) {
                const Skutek skutek = Wykonaj(k.dzialanie, s.wartosci[k.lewy], s.wartosci[k.prawy], s.glowny, lagodny,
                                              modul, WynikPosredni, wynik, cien, zapiszCien);
                if (skutek != Skutek::Wartosc) {
                    OpublikujNieokreslone(s.glowny, skutek == Skutek::NieokresloneRozmiar);
                    return;
                }
            } else if (!lagodny) {
                OpublikujNieokreslone(s.glowny, false);
                return;
            }
            // Tested after Wykonaj, so a change to WynikPosredni stands even when no slot is left
            // for the result.
            if (LicznikKomorek >= kOstatniaKomorka) {
                OpublikujNieokreslone(s.glowny, false);
                return;
            }
            ++LicznikKomorek;
            s.wartosci[LicznikKomorek] = wynik;
            if (zapiszCien) s.cien[LicznikKomorek] = cien;
            Przebuduj(wzor, k, LicznikKomorek, s.glowny);
        }
        // An operator without arguments is not rewritten and would be found forever; this limit
        // ends the loop.
        if (++kroki >= kNajwiecejKrokow) {
            wzor = "!";
            break;
        }
    }
    // A string without operators publishes the slot the counter stood at on entry.
    OpublikujWartosc(s.glowny, s.wartosci[static_cast<size_t>(LicznikKomorek)], modul, ostatnie);
}

}  // namespace

void WierszPozaTablica()
{
    throw BladWykonania("row outside KomorkiN");
}

}  // namespace obliczanie

void ObliczWzor(std::string& wzor)
{
    obliczanie::Redukuj(wzor, obliczanie::SilnikGlowny());
}

void ObliczWzorN(std::string& wzor, int& wiersz)
{
    obliczanie::Redukuj(wzor, obliczanie::SilnikN(wiersz));
}

}  // namespace narvoA
