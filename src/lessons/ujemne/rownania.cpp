/*
 * Draws and solves the equations and inequalities of the lesson, and brings answers to a form that
 * can be compared. LosujRownanie makes tasks with an absolute value, and the two functions for
 * letter tasks make linear ones; each starts from random numbers and derives the texts, the
 * solution and the marker positions from them. RozwiazWlasne solves a relation typed by the pupil.
 * FormyRozwiazania, NormalizujOdpowiedz and JednaZForm work as a chain: accepted forms, cleaned
 * answer, comparison. Nothing here touches a widget or keeps state between calls.
 */
#include "lessons/ujemne/rownania.h"

#include <cmath>

#include "common/tablice.h"
#include "engine/tekst.h"
#include "lessons/ujemne/os_liczbowa.h"
#include "lessons/ujemne/zadania.h"

namespace narvoA::ujemne_liczby {

namespace {

// The first `co` at or after the 1-based position `od` becomes `czym`; a
// search that finds nothing leaves the text as it was.
void ZamienPierwsze(std::string& s, std::string_view co, std::string_view czym, int od = 1)
{
    // Positions count from 1 and 0 means not found. Removing first and inserting at the same place
    // lets the two texts differ in length.
    const int p = InStr(s, co, od);
    if (p == 0) return;
    UsunZnaki(s, static_cast<int>(co.size()), p);
    WstawZnaki(s, czym, p);
}

std::string BezSpacji(std::string s)
{
    return Replace(s, " ", "");
}

// The relation of kind 0, 1, 2.
const char* RelacjaRodzaju(int rodzaj)
{
    return rodzaj == 0 ? "=" : rodzaj == 1 ? ">" : "<";
}

// Solves |x| against c and expects c > 0. For 7, "=" gives -7 or 7, ">" the two outer rays, and
// anything else the stretch between -7 and 7. The two parts are joined by SlowoLub or SlowoI,
// which FormyRozwiazania later looks for.
std::string Rozwiazanie(std::string_view relacja, double c, std::string_view poRownasie)
{
    const std::string l = "  " + SlowoLub + "  ", i = "    " + SlowoI + "    ";
    if (relacja == "=") return "x = " + Tekst(-c) + l + "x" + std::string(poRownasie) + Tekst(c);
    if (relacja == ">") return "x < " + Tekst(-c) + l + "x > " + Tekst(c);
    return "x > " + Tekst(-c) + i + "x < " + Tekst(c);
}

char LosowaLitera()
{
    return "abcxyz"[Los(6)];
}

}  // namespace

Rownanie LosujRownanie(int poziom)
{
    Rownanie r;
    // From 3 to 14, so the right side is positive and the solution has two ends.
    const double c = Los(12) + 3;
    const int rodzaj = Los(3);
    r.WyrazenieZadania = "|x|";
    r.ZnakZadania = RelacjaRodzaju(rodzaj);
    r.OdpowiedzDruga = rodzaj == 1 ? ZMiejscemNaZnak(c) : Tekst(c);
    r.Rozwiazanie1 = Rozwiazanie(r.ZnakZadania, c, "= ");
    r.LiczbaGorna = -c;
    r.LiczbaDolna = c;
    if (poziom >= 2) {
        // The limit keeps |a| + c at 19 or less: with c = 14 the shift is at most 5. The shifted
        // ends thus stay on the line, and a is never 0.
        double a = Los(19 - r.LiczbaDolna) + 1;
        if (Los(2) == 0) a = -a;
        r.Przesuniecie = a;
        const std::string d = a > 0 ? "+" + Tekst(a) : Tekst(a);
        r.WyrazenieZadania = "|x" + d + "|";
        const std::string y = "x" + d;
        r.Rozwiazanie2 = r.Rozwiazanie1;
        r.Rozwiazanie1 = y + r.Rozwiazanie1.substr(1);
        // The search starts at 2 to skip the x already replaced. For |x+4| = 7 both parts then
        // speak of x+4.
        ZamienPierwsze(r.Rozwiazanie1, "x", y, 2);
        ZamienPierwsze(r.Rozwiazanie2, Tekst(r.LiczbaGorna), Tekst(r.LiczbaGorna - a));
        int slowo = InStr(r.Rozwiazanie2, SlowoLub);
        if (slowo == 0) slowo = InStr(r.Rozwiazanie2, SlowoI);
        // The second number is looked for only after the joining word, since the first may contain
        // its digits. With c = 3 and a = 10 the first end becomes -13, and a search for "3" from
        // the start would hit that.
        ZamienPierwsze(r.Rozwiazanie2, Tekst(r.LiczbaDolna), Tekst(r.LiczbaDolna - a), std::max(slowo, 1));
        if (poziom == 3) {
            r.PrawaStrona = c;
            // Both markers start at the centre -a; the right side is kept apart as the distance
            // they will travel.
            r.LiczbaGorna = r.LiczbaDolna = -a;
        }
    }
    r.SkalaOsi = SkalaOsi({r.LiczbaDolna, r.LiczbaGorna});
    // The scale has to fit the place where the markers end up, not where they start.
    if (poziom == 2) r.SkalaOsi = SkalaOsi({r.LiczbaDolna - r.Przesuniecie, r.LiczbaGorna - r.Przesuniecie});
    if (poziom == 3) r.SkalaOsi = SkalaOsi({r.LiczbaDolna + r.PrawaStrona, r.LiczbaGorna - r.PrawaStrona});
    return r;
}

// Settles the cases without two ends first. A negative right side makes ">" true for any x and "="
// or "<" impossible; "<" with 0 is impossible too. An unknown relation gives an empty result.
WlasneRownanie RozwiazWlasne(std::string_view relacja, double c)
{
    static const std::string kNieujemna =
        "Warto\x9C\xE6 bezwzgl\xEA"
        "dna liczby jest zawsze nieujemna.";
    static const std::string kDowolna =
        "x mo\xBF"
        "e by\xE6 dowoln\xB9 liczb\xB9.";
    if (relacja != "=" && relacja != "<" && relacja != ">") return {};
    if (c < 0 || (c == 0 && relacja == "<")) {
        if (relacja == ">") return {kDowolna, true, false};
        return {kNieujemna, true, true};
    }
    if (c == 0) return {relacja == "=" ? "x = 0" : "x < 0 " + SlowoLub + " x > 0"};
    return {Rozwiazanie(relacja, c, " = ")};
}

// Returns the solution without spaces and, if it has two parts, adds after "!" the same with the
// parts swapped, so the pupil may give them in either order.
std::string FormyRozwiazania(std::string rozwiazanie)
{
    rozwiazanie = BezSpacji(rozwiazanie);
    for (const std::string& slowo : {SlowoLub, SlowoI}) {
        const int p = InStr(rozwiazanie, slowo);
        if (p == 0) continue;
        return rozwiazanie + "!" + rozwiazanie.substr(p - 1 + slowo.size()) + slowo + rozwiazanie.substr(0, p - 1);
    }
    return rozwiazanie;
}

std::string NormalizujOdpowiedz(std::string_view odpowiedz)
{
    std::string t = Trim(MaleLitery(odpowiedz));
    // Polish joining words are changed to "or" and "and", so "x = -7 lub x = 7" becomes
    // "x=-7orx=7".
    ZamienPierwsze(t, "lub", "or");
    ZamienPierwsze(t, "i", "and");
    return BezSpacji(t);
}

bool JednaZForm(std::string_view t, std::string_view formy)
{
    const std::size_t p = formy.find('!');
    if (p == std::string_view::npos) return t == formy;
    return t == formy.substr(0, p) || t == formy.substr(p + 1);
}

ZadanieLiterowe LosujZadanieDodawania()
{
    ZadanieLiterowe z;
    const std::string L(1, LosowaLitera());
    const int neg = Los(2), sc = Los(2);
    z.Litera = neg == 0 ? "-" + L : L;
    double c = Los(12) + 3;
    const int rodzaj = Los(3);
    if (sc == 0) c = -c;
    z.OdpowiedzDruga = rodzaj == 1 ? ZMiejscemNaZnak(c) : Tekst(c);
    const std::string R = RelacjaRodzaju(rodzaj);
    z.ZnakZadania = R;
    // As |c| + |s| is at most 19, the solution c - s or s - c fits on the line.
    double s = Los(19 - std::abs(c)) + 1;
    if (Los(2) == 0) s = -s;
    z.Przesuniecie = s;
    z.WyrazenieZadania = z.Litera + (s > 0 ? "+" + Tekst(s) : Tekst(s));
    z.PrawaStrona = c;
    z.LiczbaGorna = z.LiczbaDolna = -s;
    if (neg != 0) {
        // From a+4 > 7 follows a > 3, and the turned form is 3 < a.
        z.FormyRozwiazania2 = L + R + Tekst(c - s);
        z.FormaOdwrocona = Tekst(c - s) + OdwrocRelacje(R) + L;
    } else {
        // A minus before the letter turns the relation: -a+4 > 7 gives a < -3, or -3 > a read from
        // the other side.
        z.FormyRozwiazania2 = L + OdwrocRelacje(R) + Tekst(s - c);
        z.FormaOdwrocona = Tekst(s - c) + R + L;
    }
    // Half of the tasks have their sides swapped, and the relation must turn with them: a+4 > 7 is
    // shown as 7 < a+4.
    if (Los(2) == 0) {
        z.lewy = z.OdpowiedzDruga;
        z.znak = OdwrocRelacje(R);
        z.prawy = z.WyrazenieZadania;
    } else {
        z.lewy = z.WyrazenieZadania;
        z.znak = R;
        z.prawy = z.OdpowiedzDruga;
    }
    return z;
}

ZadanieLiterowe LosujZadanieMnozenia(std::string_view znakDzielenia)
{
    ZadanieLiterowe z;
    const std::string L(1, LosowaLitera());
    z.Litera = L;
    const int sc = Los(2);
    double c = Los(8) + 3;
    const int forma = Los(6);
    if (sc == 0) c = -c;
    z.WyrazenieZadania = L;
    z.OdpowiedzDruga = forma == 1 ? ZMiejscemNaZnak(c) : Tekst(c);
    // Forms 0 to 2 multiply the letter by c, forms 3 to 5 divide it by c.
    const bool iloraz = forma >= 3;
    const std::string dz(znakDzielenia);
    z.Rozwiazanie2 = iloraz ? L + dz + WNawiasie(c) : Tekst(c) + L;
    const std::string R = forma == 0 || forma == 3 ? "=" : forma == 1 || forma == 5 ? ">" : "<";
    z.ZnakZadania = R;
    z.LiczbaGorna = c;
    // Multiplying or dividing both sides by a negative c turns the relation, so the solution uses
    // Rp while the task itself keeps R.
    const std::string Rp = c > 0 ? R : OdwrocRelacje(R);
    z.ZnakPoprawny = Rp;
    double k = iloraz ? Los(7) + 3 : Los(19 - std::abs(c)) + 1;
    if (Los(2) == 0) k = -k;
    z.Przesuniecie = k;
    // The numbers are built backwards from k to keep them whole. With c = -4 and k = 3, the
    // product -4a > -12 gives a < 3, and the quotient a:(-4) > 3 gives a < -12.
    const double wynik = iloraz ? c * k : k;
    z.LiczbaDolna = iloraz ? k : c * k;
    z.WyrazenieZadania = Tekst(z.LiczbaDolna);
    z.WartoscLiterowa = wynik;
    z.FormyRozwiazania2 = L + Rp + Tekst(wynik);
    z.FormaOdwrocona = Tekst(wynik) + OdwrocRelacje(Rp) + L;
    z.WynikLiterowy = L + " " + Rp + " " + Tekst(wynik);
    const std::string T = z.Rozwiazanie2;
    // The step written out for the pupil: a quotient has both sides multiplied by c, a product has
    // both divided by it, with brackets around a negative c.
    if (iloraz)
        z.KrokLiterowy = Tekst(c) + T + " " + Rp + " " + WNawiasie(c) + "\x95" + WNawiasie(k);
    else if (c > 0)
        z.KrokLiterowy = T + dz + Tekst(c) + " " + Rp + " " + Tekst(c * k) + dz + Tekst(c);
    else
        z.KrokLiterowy = T + ":(" + Tekst(c) + ") " + Rp + " " + Tekst(c * k) + dz + "(" + Tekst(c) + ")";
    // Products reach 90 in size, which gives Int(90 / 20) + 1 = 5.
    z.SkalaOsi = iloraz ? SkalaOsi({c * k}) : SkalaOsi({z.LiczbaDolna, z.LiczbaGorna});
    if (Los(2) == 0) {
        z.lewy = z.WyrazenieZadania;
        z.znak = OdwrocRelacje(R);
        z.prawy = T;
        // Filled only for swapped sides; UstawOdpowiedzRownania takes a non-empty text as the sign
        // that one more answer line is needed.
        z.ZadanieWprost = T + " " + R + " " + z.WyrazenieZadania;
    } else {
        z.lewy = T;
        z.znak = R;
        z.prawy = z.WyrazenieZadania;
    }
    return z;
}

}  // namespace narvoA::ujemne_liczby
