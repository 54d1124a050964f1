/*
 * Does the lesson's algebra on plain strings: a monomial is split into a coefficient and a letter
 * part, the two are worked on separately, then joined back into text. RozbierzJednomian does the
 * splitting for reduction, common denominator, expansion and addition, and TekstLiczby writes the
 * numbers again. An expansion takes the denominator found by WspolnyMianownikTekstow, and
 * ZsumujLiczniki then adds two expanded numerators. Letter parts are compared after PosortujZnaki,
 * so "ab" and "ba" count as the same. No state is kept between calls.
 */
#include "lessons/ulamki/litery.h"

#include <algorithm>
#include <cmath>

#include "common/narvoA.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/ulamek.h"

namespace narvoA {

namespace {

int Ranga(unsigned char z)
{
    if (z == '-') return 0;
    if (z == '+') return 1;
    if (z >= '0' && z <= '9') return 3;
    if (Litera(z)) return 4;
    return 2;
}

bool Cyfry(const std::string& t)
{
    return !t.empty() && std::none_of(t.begin(), t.end(), [](unsigned char z) { return Litera(z); });
}

// Deletes the first occurrence of z from t; false when there is none.
bool UsunPierwszy(std::string& t, char z)
{
    const std::size_t p = t.find(z);
    if (p == std::string::npos) return false;
    t.erase(p, 1);
    return true;
}

// Cancels the letters the two parts share, once per pair.
void SkrocLitery(std::string& n, std::string& d)
{
    // The loop walks a copy because n shrinks inside it. For "aab" over "abb" the first a and the
    // b find partners, the second a does not, which leaves "a" over "b".
    const std::string kopia = n;
    for (char z : kopia)
        if (d.find(z) != std::string::npos) {
            UsunPierwszy(n, z);
            UsunPierwszy(d, z);
        }
}

}  // namespace

bool ZnakPrzed(unsigned char a, unsigned char b)
{
    const int ra = Ranga(a), rb = Ranga(b);
    if (ra != rb) return ra < rb;
    if (ra == 4) {
        const unsigned char ma = MalaLitera(a), mb = MalaLitera(b);
        if (ma != mb) return ma < mb;
    }
    return a < b;
}

std::string PosortujZnaki(std::string tekst)
{
    std::stable_sort(tekst.begin(), tekst.end(), [](char a, char b) {
        return ZnakPrzed(static_cast<unsigned char>(a), static_cast<unsigned char>(b));
    });
    return tekst;
}

std::string PostacPorownania(const std::string& tekst)
{
    std::string t = Trim(tekst);
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    t = PosortujZnaki(t);
    // "3 + a - b" sorts to "-+3ab" and ends as "-3ab".
    if (t.rfind("-+", 0) == 0) t.erase(1, 1);
    return t;
}

Jednomian RozbierzJednomian(const std::string& tekst)
{
    Jednomian j;
    j.wspolczynnik = Val(tekst);
    // Without a leading number, or with a zero one, the whole text becomes the letter part, so "0"
    // yields the letters "0".
    if (j.wspolczynnik == 0) {
        j.litery = tekst;
        return j;
    }
    // The cut is as long as the coefficient when written out again, so the number must be spelled
    // the way TekstLiczby writes it.
    const std::size_t cyfry = TekstLiczby(j.wspolczynnik).size();
    j.litery = cyfry < tekst.size() ? tekst.substr(cyfry) : std::string();
    return j;
}

void skrot_tekst(std::string& n, std::string& d)
{
    Jednomian a = RozbierzJednomian(n), b = RozbierzJednomian(d);
    // With both coefficients above 1 the numbers reduce too: "6ab" over "4b" becomes "3a" over
    // "2". A coefficient reduced to 1 is written only when no letters remain.
    if (a.wspolczynnik > 1 && b.wspolczynnik > 1) {
        SkrocLitery(a.litery, b.litery);
        skroc_ulamek(a.wspolczynnik, b.wspolczynnik);
        auto zloz = [](const Jednomian& j) {
            return j.wspolczynnik > 1 || j.litery.empty() ? TekstLiczby(j.wspolczynnik) + j.litery : j.litery;
        };
        n = zloz(a);
        d = zloz(b);
        return;
    }
    // The digits stay where they are; only the letters after them cancel.
    const std::string cyfryN = n.substr(0, n.size() - a.litery.size());
    const std::string cyfryD = d.substr(0, d.size() - b.litery.size());
    SkrocLitery(a.litery, b.litery);
    n = cyfryN + a.litery;
    d = cyfryD + b.litery;
    if (n.empty()) n = "1";
    if (d.empty()) d = "1";
}

WspolnyMianownik WspolnyMianownikTekstow(const std::string& d1, const std::string& d2)
{
    const Jednomian a = RozbierzJednomian(d1), b = RozbierzJednomian(d2);
    WspolnyMianownik w;
    // 4 and 6 give 4 * 6 / 2 = 12. If one side has no coefficient the other's is taken, and 0
    // remains when neither has one.
    if (a.wspolczynnik > 0 && b.wspolczynnik > 0)
        w.wspolczynnik = a.wspolczynnik * b.wspolczynnik / nwd(a.wspolczynnik, b.wspolczynnik);
    else
        w.wspolczynnik = a.wspolczynnik > 0 ? a.wspolczynnik : b.wspolczynnik;
    std::string razem = a.litery + b.litery, la = a.litery, lb = b.litery;
    const std::string kopia = razem;
    // razem starts with both letter parts and loses one letter per shared pair: "a" and "ab" give
    // "aab", then "ab".
    for (char z : kopia)
        if (la.find(z) != std::string::npos && lb.find(z) != std::string::npos) {
            UsunPierwszy(razem, z);
            UsunPierwszy(la, z);
            UsunPierwszy(lb, z);
        }
    w.litery = PosortujZnaki(razem);
    if (w.wspolczynnik == 0)
        w.tekst = w.litery;
    else if (w.wspolczynnik == 1 && !w.litery.empty())
        w.tekst = w.litery;
    else
        w.tekst = TekstLiczby(w.wspolczynnik) + w.litery;
    return w;
}

std::string RozszerzonyLicznik(const std::string& licznik, const std::string& mianownik, const WspolnyMianownik& w)
{
    const Jednomian n = RozbierzJednomian(licznik), d = RozbierzJednomian(mianownik);
    // The numerator grows by L / cD, a missing coefficient counting as 1. "5b" over "4a" brought
    // to "12ab" gets 12 * 5 / 4 = 15 and the lacking b, so "15bb".
    const double L = w.wspolczynnik, cN = n.wspolczynnik, cD = d.wspolczynnik > 0 ? d.wspolczynnik : 1;
    std::string wsp;
    if (L >= 1 && cN >= 1)
        wsp = TekstLiczby(L * cN / cD);
    else if (L == 0 && cN >= 1)
        wsp = TekstLiczby(cN);
    else if (L >= 1 && cN == 0)
        wsp = TekstLiczby(L / cD);
    std::string litery = n.litery;
    for (char z : w.litery)
        if (mianownik.find(z) == std::string::npos) litery += z;
    std::string wynik = wsp + PosortujZnaki(litery);
    // A coefficient of exactly 1 is dropped before letters ("1b" to "b"), while a lone "1" and
    // "12b" stay.
    if (wynik.size() > 1 && wynik[0] == '1' && Val(wynik) == 1) wynik.erase(0, 1);
    return wynik;
}

std::optional<SumaLicznikow> ZsumujLiczniki(const std::string& l1, const std::string& l2, bool minusPierwszy,
                                            bool odejmowanie)
{
    const Jednomian a = RozbierzJednomian(l1), b = RozbierzJednomian(l2);
    double wartosc;
    std::string litery;
    if (Cyfry(l1) && Cyfry(l2)) {
        wartosc = (minusPierwszy ? -Val(l1) : Val(l1)) + (odejmowanie ? -Val(l2) : Val(l2));
    } else if (PosortujZnaki(a.litery) == PosortujZnaki(b.litery)) {
        // A bare letter part counts as one of its kind: "ab" minus "3ba" gives -2, returned as
        // ujemna with the text "2ab".
        const double c1 = a.wspolczynnik == 0 ? 1 : a.wspolczynnik, c2 = b.wspolczynnik == 0 ? 1 : b.wspolczynnik;
        wartosc = (minusPierwszy ? -c1 : c1) + (odejmowanie ? -c2 : c2);
        litery = PosortujZnaki(a.litery);
    } else {
        return std::nullopt;
    }
    SumaLicznikow s;
    s.ujemna = wartosc < 0;
    const double m = std::fabs(wartosc);
    if (m == 0)
        s.tekst = "0";
    else if (litery.empty())
        s.tekst = TekstLiczby(m);
    else
        s.tekst = (m == 1 ? std::string() : TekstLiczby(m)) + litery;
    return s;
}

std::string TekstLiczby(double x)
{
    return FormatOgolny(x);
}

}  // namespace narvoA
