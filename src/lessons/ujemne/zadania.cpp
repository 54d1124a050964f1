/*
 * Draws the numbers, texts and expected answers of the comparison, sum, product and quotient
 * tasks, and judges typed answers. The generators return filled structures and leave showing them
 * to the caller; LosujSume also uses up a bag of cases that the caller keeps between calls. Drawn
 * and own sums both end in PoliczSume, which derives the parts shown from the two numbers.
 * Products and quotients share Zapis and Wypelnij, and Zapis has to run before the result is
 * computed because it may change the number. Answers are compared through their printed form, not
 * as raw doubles.
 */
#include "lessons/ujemne/zadania.h"

#include <cmath>
#include <utility>

#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/silnik.h"
#include "engine/wzor.h"
#include "engine/zmienne.h"
#include "engine/tekst.h"
#include "lessons/ujemne/os_liczbowa.h"

namespace narvoA::ujemne_liczby {

namespace {

const std::string kKropkaMnozenia = "\x95";

// 0 to 20 with a sign drawn by a coin (0 makes it negative).
double ZeZnakiem(double v)
{
    return Los(2) == 0 ? -v : v;
}

// Gives -1, 0 or 1. Zero has a sign of its own, so SumaPoziomu2 counts 3 and 0 as differing in
// sign.
int Znak(double v)
{
    return (v > 0) - (v < 0);
}

// The sum's expressions of a level-3 comparison: the bare number, the text,
// the value and the number the marker runs to.
struct Wyrazenie {
    std::string tekst;
    double wartosc, liczba;
};

}  // namespace

// For a draw from 0 up to but not including 1, the result runs from 0 to k - 1: 0.99 with k = 21
// gives 20.79, so 20.
int Los(double k)
{
    return static_cast<int>(std::floor(LiczbaLosowa() * k));
}

// The exact == suits LosujPorownanie, whose compared values are whole numbers; even for a quotient
// it passes the number drawn, not the result of a division.
std::string Relacja(double a, double b)
{
    return a > b ? ">" : a == b ? "=" : "<";
}

// The relation as it reads with the two sides exchanged. "=" and any other text, an empty one
// included, come back unchanged.
std::string OdwrocRelacje(std::string_view r)
{
    if (r == "<") return ">";
    if (r == ">") return "<";
    return std::string(r);
}

// The space stands where the minus would, so 5 and -5 take the same number of characters.
std::string ZMiejscemNaZnak(double v)
{
    return v < 0 ? Tekst(v) : " " + Tekst(v);
}

Porownanie LosujPorownanie(int poziom, int grupa)
{
    Porownanie p;
    if (poziom == 1) {
        const double a = ZeZnakiem(Los(21));
        // Puts the two absolute values on different sides of 10: for a = -7 the other is 11 to 20,
        // for a = 15 it is 0 to 10. Level 1 therefore never gives equal numbers.
        const double m = std::abs(a) <= 10 ? Los(10) + 11 : Los(11);
        const double b = ZeZnakiem(m);
        p.LiczbaGorna = p.WartoscLewa = a;
        p.LiczbaDolna = p.WartoscPrawa = b;
        p.lewy = Tekst(a);
        p.prawy = Tekst(b);
    } else if (poziom == 2) {
        const double a = ZeZnakiem(Los(21));
        const double b = ZeZnakiem(Los(21));
        p.LiczbaGorna = a;
        p.LiczbaDolna = b;
        // The markers run to the signed numbers while the answer compares absolute values, so -5
        // and 5 give "=".
        p.WartoscLewa = std::abs(a);
        p.WartoscPrawa = std::abs(b);
        p.lewy = "|" + Tekst(a) + "|";
        p.prawy = "|" + Tekst(b) + "|";
    } else {
        // 0 sum, 1 difference, 2 product, 3 quotient of a number and c.
        const int k = Los(2) + grupa;
        // Quotients get smaller numbers because the text shows the dividend: with at most 21 on
        // the right and a divisor of at most 12 it stays within 252.
        double a = k < 3 ? Los(20) : Los(10);
        const double c = k < 3 ? Los(50) + 45 : Los(12) + 1;
        p.PorownanieIlorazow = k == 3;
        double czynnik = c;
        // One coin settles the signs of a product: either the factor turns negative or a does, so
        // the left product is never above 0. A quotient's divisor has its own coin below.
        if (Los(2) == 1) {
            if (k == 2) czynnik = -c;
        } else {
            a = -a;
        }
        if (k == 3 && Los(2) == 1) czynnik = -c;
        const std::string f = WNawiasie(czynnik);
        // Both sides share k, c and the factor, and differ only in x. For a quotient x is the
        // result: x = 4 with factor -3 writes the dividend -12, has the value 4 and sends the
        // marker to -12.
        const auto Zbuduj = [&](double x) -> Wyrazenie {
            switch (k) {
            case 0: return {Tekst(x) + " + " + Tekst(c), x + c, x};
            case 1: return {Tekst(x) + " - " + Tekst(c), x - c, x};
            case 2: return {Tekst(x) + " " + kKropkaMnozenia + " " + f, x * czynnik, x};
            default: return {Tekst(czynnik * x) + " : " + f, x, czynnik * x};
            }
        };
        const Wyrazenie lewe = Zbuduj(a);
        const Wyrazenie prawe = Zbuduj(ZeZnakiem(Los(21) + 1));
        p.lewy = lewe.tekst;
        p.prawy = prawe.tekst;
        p.WartoscLewa = lewe.wartosc;
        p.WartoscPrawa = prawe.wartosc;
        p.LiczbaGorna = lewe.liczba;
        p.LiczbaDolna = prawe.liczba;
        // The value is the marker's number minus this shift: 5 + 50 has the shift -50 and the
        // value 55, 5 - 50 the shift 50 and the value -45.
        if (k == 0) p.Przesuniecie = -c;
        if (k == 1) p.Przesuniecie = c;
        if (k >= 2) p.CzynnikWspolny = czynnik;
        if (k == 3) p.DzielnaA = lewe.liczba;
        p.LiczbaA = p.LiczbaGorna;
        p.LiczbaB = p.LiczbaDolna;
        // The relation before the operation, which a negative factor reverses: 2 < 3, but with the
        // factor -50 the values are -100 > -150.
        p.ZnakLiczb = Relacja(p.LiczbaA, p.LiczbaB);
        if (k < 3) p.SkalaOsi = SkalaOsi({p.WartoscLewa, p.WartoscPrawa});
    }
    p.ZnakPoprawny = Relacja(p.WartoscLewa, p.WartoscPrawa);
    if (poziom < 3 || p.PorownanieIlorazow) p.SkalaOsi = SkalaOsi({p.LiczbaGorna, p.LiczbaDolna});
    return p;
}

// Keeps a and b in their order and sets WartoscLewa and WartoscPrawa by absolute value, the larger
// on the left. For 3 and -8 with "-" these are -8 and 3, the sum is -5 and the middle step reads
// -(8-3). A term of 0 clears the sign and so leaves out that step.
Suma PoliczSume(double a, double b, std::string o, bool skalaZLiczb)
{
    Suma s;
    s.a = a;
    s.b = b;
    s.o = std::move(o);
    if (a == 0 || b == 0) s.o.clear();
    s.WartoscLewa = a;
    s.WartoscPrawa = b;
    if (std::abs(a) < std::abs(b)) std::swap(s.WartoscLewa, s.WartoscPrawa);
    s.WiekszyModul = std::abs(s.WartoscLewa);
    s.Suma = a + b;
    if (!s.o.empty()) {
        const std::string srodek = Tekst(std::abs(s.WartoscLewa)) + s.o + Tekst(std::abs(s.WartoscPrawa));
        s.ZapisPosredni = s.Suma < 0 ? "-(" + srodek + ")" : srodek;
    }
    if (skalaZLiczb) {
        s.SkalaOsi = SkalaOsi({a});
        // Raises the scale when the sum would leave the line: 45 gives at least 3, and so does 40.
        if (std::abs(s.Suma) > 20) s.SkalaOsi = std::max(s.SkalaOsi, std::floor(std::abs(s.Suma) / 20) + 1);
    }
    return s;
}

Suma LosujSume(std::string& worek, bool duzy, bool skalaZLiczb)
{
    // p counts from 1, hence the p - 1 below. The bag must not be empty on entry; it is refilled
    // after its last case, so all nine come up before one repeats.
    const int p = Los(static_cast<double>(worek.size())) + 1;
    const char przypadek = worek[p - 1];
    UsunZnaki(worek, 1, p);
    if (worek.empty()) worek = "012345678";
    // With 20 the ranges below keep each sum between -20 and 20; two numbers of the same sign are
    // limited to 10 each for that reason.
    const double R = duzy ? 100 : 20;
    double a = 0, b = 0;
    std::string o;
    switch (przypadek) {
    case '1':
        a = Los(20) + 1;
        b = -(Los(R) + 1);
        o = "-";
        break;
    case '2':
    case '4':
        a = -(Los(10) + 1);
        b = -(Los(R / 2) + 1);
        o = "+";
        break;
    case '3':
        a = Los(10) + 1;
        b = Los(R / 2) + 1;
        break;
    case '5': b = -(Los(20) + 1); break;
    case '7':
        a = -(Los(10) + 1);
        b = -a;
        o = "-";
        break;
    default:  // 0, 6 and 8
        a = -(Los(20) + 1);
        b = Los(R) + 1;
        o = "-";
        break;
    }
    if (duzy && Los(2) == 1) {
        a /= 10;
        b /= 10;
    }
    return PoliczSume(a, b, o, skalaZLiczb);
}

Suma WlasnaSuma(double x, double y)
{
    // The sign joins the absolute values, not the numbers: -3 and -4 give "+", 3 and -4 give "-".
    // Two positive numbers need no middle step.
    std::string o = (x < 0) == (y < 0) ? "+" : "-";
    if (x > 0 && y > 0) o.clear();
    return PoliczSume(x, y, o, true);
}

std::string Ograniczona(std::string_view t)
{
    const double v = Wartosc(t);
    if (v > 10000) return "1000";
    if (v < -10000) return "-1000";
    return std::string(t);
}

// m and n have to be absolute values, since the minus before the bracket comes from r alone: 3, 4
// and -12 give -(3, the sign d, 4).
std::string ZapisPosredniDzialania(double m, double n, double r, std::string_view d)
{
    if (r == 0) return "0";
    const std::string srodek = Tekst(m) + std::string(d) + Tekst(n);
    return r < 0 ? "-(" + srodek + ")" : srodek;
}

namespace {

// Level 3 writes a number between bars on a coin and takes its absolute
// value; else the first number plain and the second bracketed.
std::string Zapis(double& v, bool drugi, bool poziom3)
{
    if (poziom3 && Los(2) == 1) {
        const std::string t = "|" + Tekst(v) + "|";
        // The caller's number changes too: after "|-6|" it is 6, and the result must be computed
        // from that.
        v = std::abs(v);
        return t;
    }
    return drugi ? WNawiasie(v) : Tekst(v);
}

// Level 2 exercises turn the task round: the result is given and both numbers are left blank.
// Other exercises leave the middle step and the result unset, and a demonstration fills them in.
void Wypelnij(Dzialanie& d, int poziom, bool cwiczenia, double wynik, std::string_view znak)
{
    if (poziom == 2 && cwiczenia) {
        d.liczba0.clear();
        d.liczba1.clear();
        d.posredni = wynik == 0 ? "0" : "";
        d.wynik = Tekst(wynik);
        return;
    }
    if (cwiczenia) return;
    d.posredni = ZapisPosredniDzialania(d.m, d.n, wynik, znak);
    // A result of 0 is not written again, as the middle step already reads "0".
    if (wynik != 0) d.wynik = Tekst(wynik);
}

}  // namespace

Dzialanie LosujIloczyn(int poziom, bool cwiczenia)
{
    const int u = Los(2);
    double a = Los(11);
    double b = u == 1 ? Los(11) : -Los(11);
    // Two positive numbers never come up: a stays positive only beside a negative b, and on a coin
    // even then.
    if (!(b < 0 && Los(2) == 1)) a = -a;
    Dzialanie d;
    d.liczba0 = Zapis(a, false, poziom == 3);
    d.liczba1 = Zapis(b, true, poziom == 3);
    d.Iloczyn = a * b;
    d.m = std::abs(a);
    d.n = std::abs(b);
    Wypelnij(d, poziom, cwiczenia, d.Iloczyn, kKropkaMnozenia);
    return d;
}

Dzialanie LosujIloraz(int poziom, bool cwiczenia, std::string_view znakDzielenia)
{
    const int u = Los(2);
    double q = Los(11);
    double v = u == 1 ? Los(10) + 1 : -(Los(10) + 1);
    if (!(v < 0 && Los(2) == 1)) q = -q;
    // The dividend is built from the quotient, so the division comes out even, and v is never 0.
    double dzielna = v * q;
    Dzialanie d;
    d.liczba0 = Zapis(dzielna, false, poziom == 3);
    d.liczba1 = Zapis(v, true, poziom == 3);
    d.Iloczyn = dzielna;
    // Divided anew because bars may have removed a sign: -28 : (-4) is 7, but |-28| : (-4) is -7.
    d.Iloraz = dzielna / v;
    d.m = std::abs(dzielna);
    d.n = std::abs(v);
    Wypelnij(d, poziom, cwiczenia, d.Iloraz, znakDzielenia);
    return d;
}

double WartoscWNawiasie(std::string_view t)
{
    return Wartosc(!t.empty() && t.front() == '(' ? t.substr(1) : t);
}

// Turns a subtraction into adding the opposite: "5" becomes "-5", "(-5)" becomes "5", and 0 stays
// without a minus.
std::string PrzeciwnyOdjemnik(std::string_view y)
{
    const std::string_view bez = !y.empty() && y.front() == '(' ? y.substr(1) : y;
    const double v = Wartosc(bez);
    return v > 0 ? "-" + std::string(bez) : Tekst(std::abs(v));
}

bool SumaPoziomu2(std::string_view x, std::string_view y, double cel, bool odejmowanie)
{
    const double vx = WartoscWNawiasie(x);
    const double vy = odejmowanie ? Wartosc(PrzeciwnyOdjemnik(y)) : WartoscWNawiasie(y);
    // Besides the right sum, the two terms must differ in sign: for 3, the pair 5 and -2 passes
    // while 1 and 2 does not. In a subtraction the second term is already the opposite one.
    return Tekst(vx + vy) == Tekst(cel) && Znak(vx) != Znak(vy);
}

bool WynikDzialania(double odpowiedz, std::string_view zapis, double oczekiwany)
{
    if (Tekst(odpowiedz) == Tekst(oczekiwany)) return true;
    // A whole result has to match exactly. Otherwise the answer may be shortened to the decimals
    // typed: for 1/3, "0.33" is compared at two places. The text is needed because the number
    // alone does not tell how many were typed.
    if (oczekiwany == std::floor(oczekiwany)) return false;
    std::size_t kropka = zapis.find_first_of(".,");
    if (kropka == std::string_view::npos) return false;
    int miejsca = 0;
    while (kropka + 1 + miejsca < zapis.size() && zapis[kropka + 1 + miejsca] >= '0' &&
           zapis[kropka + 1 + miejsca] <= '9')
        ++miejsca;
    return miejsca > 0 && FormatStaly(oczekiwany, miejsca) == FormatStaly(odpowiedz, miejsca);
}

std::optional<double> WartoscFormuly(const std::string& tekst, bool& zgloszono)
{
    // The engine's own report would also mark the main window's formula bad.
    const bool byl = BladPokazany;
    BladPokazany = true;
    Wzor w(tekst);
    const std::optional<double> v = w.Wartosc(0.0);
    // Restores the earlier value instead of clearing it, so an error already reported stays
    // marked. zgloszono limits the message to one for all boxes read with the same flag.
    BladPokazany = byl;
    if (w.Zly() && !zgloszono) {
        zgloszono = true;
        KomunikatBleduWyrazenia();
    }
    return v;
}

}  // namespace narvoA::ujemne_liczby
