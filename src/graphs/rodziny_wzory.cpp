/*
 * Turns evaluated coefficients into the displayed equations of the graph families and of their
 * inverses. Each builder assembles its text from the same small helpers, which drop a factor 1,
 * fold signs in and write numbers with the locale's separator. The builders for straight lines
 * also set the direction of the vector tool, reset its point fields and may store two points and a
 * slope in the object store. A builder with no inverse to write puts a fixed sentence in the text
 * instead, and BrakOdwrotnej lets a caller tell that sentence from a formula.
 */
#include "graphs/rodziny_wzory.h"

#include <cmath>
#include <cstdio>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/rodzaje.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"

namespace narvoA {

const char* const kBrakOdwrotnej = "Nie istnieje funkcja odwrotna.";

std::string BrakOdwrotnejTrygonometrycznej()
{
    return PoJezyku("Funkcja odwrotna nie istnieje.", "The inverse function does not exist.");
}

bool BrakOdwrotnej(const std::string& tekst)
{
    // Compares the whole text, so the literals must stay equal to the pair in
    // BrakOdwrotnejTrygonometrycznej. Both languages are tested, which keeps a sentence
    // recognisable after the language has been switched.
    return tekst == kBrakOdwrotnej || tekst == "Funkcja odwrotna nie istnieje." ||
           tekst == "The inverse function does not exist.";
}

namespace {

std::string ZSeparatorem(std::string t)
{
    // Works on text fresh from snprintf with its decimal point. A number without a point passes
    // through unchanged.
    const auto kropka = t.find('.');
    if (kropka != std::string::npos) t.replace(kropka, 1, SeparatorDziesietny);
    return t;
}

// A factor k in front of a term: the term alone for 1, "-" for -1.
std::string Czynnik(double k, const std::string& wyraz)
{
    if (k == 1) return wyraz;
    if (k == -1) return "-" + wyraz;
    return SzescMiejsc(k) + wyraz;
}

// An additive constant after a term; nothing for 0.
std::string Stala(double c)
{
    if (c > 0) return "+" + SzescMiejsc(c);
    // A negative number brings its own minus, so no sign is added: 3 gives "+3,000000" and -3
    // gives "-3,000000" where the separator is a comma.
    if (c < 0) return SzescMiejsc(c);
    return {};
}

// The cleared fields of the vector tool and the point-mode texts.
void WyczyscPunktyNarzedzi(Obiekty& ob)
{
    ob.KlikX = ob.KlikY = 0;
    ob.OdcinekX1 = ob.OdcinekY1 = 0;
    ob.PunktBazowyX = ob.PunktBazowyY = 0;
    TekstyXY[0][0] = "0";
    TekstyXY[0][1] = "0";
}

bool ZapisujProsta(const KontekstWzorow& k)
{
    // With one of these options on, the graph is folded, stepped or made of separate points, so
    // two points and a slope would not describe it.
    return !k.Abs && !k.Int && !k.Calkowite;
}

}  // namespace

std::string SzescMiejsc(double v)
{
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%.6f", ZaokraglijParzyscie(v, 6));
    return ZSeparatorem(bufor);
}

std::string KrotkaLiczba(double v, int cyfry)
{
    double z = ZaokraglijParzyscie(v, cyfry);
    if (z == 0) z = 0;  // no "-0"
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%.*f", cyfry, z);
    std::string t(bufor);
    // Zeros are stripped only behind a decimal point; with cyfry = 0 the text "10" has none and
    // must not shrink to "1". The point also stops the loop: "2.00" becomes "2." and then "2".
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0')
            t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    return ZSeparatorem(t);
}

bool ZapiszProsta(Obiekty& ob, float x1, float y1, float x2, float y2, float a, int styl)
{
    Prosta* nowa = ob.NowaProsta();
    // A null pointer means the list has no room. Returning here leaves JestObraz as it was, since
    // no line was added. The builders ignore the result and still write their text.
    if (!nowa) return false;
    Prosta& p = *nowa;
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    p.a = a;
    p.styl = styl;
    p.kolor = KolorRysowania;
    ob.JestObraz = false;
    return true;
}

void WzorKlawisza1(double a, double b, double, std::string& tekst, const std::string& x, KontekstWzorow& k)
{
    // The direction (1, a) follows from the slope. Its display text is the coefficient's own text
    // from TekstyWspolczynnikow, not the evaluated number.
    k.stan.WektorVx = 1;
    k.stan.WektorVy = static_cast<float>(a);
    WyczyscPunktyNarzedzi(k.obiekty);
    TekstyXY[1][0] = "1";
    TekstyXY[1][1] = TekstyWspolczynnikow[1][0];
    if (ZapisujProsta(k)) {
        // A line through the origin has both intercepts at (0, 0), which would give one point
        // twice, so the second point is taken at x = 1. For a = 2, b = 0 the points are (0, 0) and
        // (1, 2); for a = 2, b = 4 they are (-2, 0) and (0, 4).
        const bool przezZero = b == 0;
        ZapiszProsta(k.obiekty, static_cast<float>(a != 0 ? -b / a : k.LgX), 0, przezZero ? 1.0f : 0.0f,
                     static_cast<float>(przezZero ? a : b), static_cast<float>(a), k.Styl);
    }
    tekst = ZmiennaY + "=";
    if (a == 0) {
        tekst += SzescMiejsc(b);
        return;
    }
    tekst += Czynnik(a, x) + Stala(b);
}

void WzorKlawisza1Odwr(double a, double b, std::string& tekst, const std::string& x, KontekstWzorow& k)
{
    // The inverse swaps the axes, so the direction is (a, 1). It is set before the test for a = 0,
    // and therefore also when no inverse exists.
    k.stan.WektorVx = static_cast<float>(a);
    k.stan.WektorVy = 1;
    WyczyscPunktyNarzedzi(k.obiekty);
    TekstyXY[1][0] = TekstyWspolczynnikow[1][0];
    TekstyXY[1][1] = "1";
    // This must come before the line is stored, because the slope and the second point divide by
    // a.
    if (a == 0) {
        tekst = kBrakOdwrotnej;
        return;
    }
    if (ZapisujProsta(k)) {
        const bool przezZero = b == 0;
        // For a = 2, b = 4 the inverse is (x - 4) / 2: the stored points are (4, 0) and (0, -2),
        // the slope is 0.5 and the text is y=(x-4,000000)/2,000000.
        ZapiszProsta(k.obiekty, static_cast<float>(b), 0, przezZero ? 1.0f : 0.0f,
                     static_cast<float>(przezZero ? 1 / a : -b / a), static_cast<float>(1 / a), k.Styl);
    }
    const std::string pb = SzescMiejsc(std::fabs(b));
    // (x - b) written with the sign of b folded in.
    const std::string roznica = b > 0 ? x + "-" + pb : b < 0 ? x + "+" + pb : x;
    std::string prawa;
    if (a == 1) {
        prawa = roznica;
    } else if (a == -1) {
        // The minus is multiplied into the difference, so y = -x + 3 gives back -x+3,000000
        // without brackets.
        prawa = b > 0 ? "-" + x + "+" + pb : b < 0 ? "-" + x + "-" + pb : "-" + x;
    } else {
        const std::string minus = a < 0 ? "-" : "";
        const std::string dzielnik = SzescMiejsc(std::fabs(a));
        prawa = b != 0 ? minus + "(" + roznica + ")/" + dzielnik : minus + x + "/" + dzielnik;
    }
    tekst = ZmiennaY + "=" + prawa;
}

void WzorKlawisza2(double a, double p, double q, std::string& tekst, const std::string& x)
{
    tekst = ZmiennaY + "=";
    if (a == 0) {
        tekst += SzescMiejsc(q);
        return;
    }
    // The bracket opens inside the argument of Czynnik, so the factor lands in front of it. A
    // positive p is subtracted: a = 2, p = 3, q = -1 gives y=2,000000(x-3,000000)^2-1,000000.
    if (p != 0)
        tekst += Czynnik(a, "(" + x) + (p > 0 ? "-" : "+") + SzescMiejsc(std::fabs(p)) + ")^2";
    else
        tekst += Czynnik(a, x + "^2");
    tekst += Stala(q);
}

// Solves y = a(x - p)^2 + q for x and keeps the root with the plus sign, which is the half of the
// parabola with x >= p.
void WzorKlawisza2Odwr(double a, double p, double q, std::string& tekst, const std::string& x)
{
    if (a == 0) {
        tekst = kBrakOdwrotnej;
        return;
    }
    // (x - q) / a written without a negative divisor.
    const std::string fa = SzescMiejsc(std::fabs(a));
    const std::string fq = SzescMiejsc(std::fabs(q));
    std::string r;
    if (q == 0) {
        r = a == 1 ? x : a == -1 ? "-" + x : a > 0 ? x + "/" + fa : "-" + x + "/" + fa;
    } else {
        // x - q for a > 0, -x + q for a < 0.
        const std::string licznik = a > 0 ? x + (q < 0 ? "+" : "-") + fq : "-" + x + (q < 0 ? "-" : "+") + fq;
        r = (a == 1 || a == -1) ? licznik : "(" + licznik + ")/" + fa;
    }
    tekst = ZmiennaY + "=sqr(" + r + ")" + Stala(p);
}

void WzorKlawisza3(double a, double b, double c, double d, std::string& tekst, const std::string& x)
{
    std::string licznik = a == 0 ? SzescMiejsc(b) : Czynnik(a, x) + Stala(b);
    std::string mianownik = c == 0 ? SzescMiejsc(d) : Czynnik(c, x) + Stala(d);
    if (a != 0 && b != 0) licznik = "(" + licznik + ")";
    // The denominator stays bare only as x alone or as a constant that is not negative. A product
    // such as 2x needs its brackets, otherwise the division would be read as ending at the 2.
    if ((c != 0 && (d != 0 || c != 1)) || (c == 0 && d < 0)) mianownik = "(" + mianownik + ")";
    tekst = ZmiennaY + "=" + licznik + "/" + mianownik;
}

void WzorKlawisza4(double a, double n, std::string& tekst, const std::string& x)
{
    tekst = ZmiennaY + "=";
    if (a == 0) {
        tekst += "0";
        return;
    }
    tekst += Czynnik(a, x);
    // A negative exponent is bracketed so that its minus does not follow "^" directly; exponent 1
    // is left out.
    if (n != 1) tekst += "^" + (n > 0 ? SzescMiejsc(n) : "(" + SzescMiejsc(n) + ")");
}

void WzorKlawisza4Odwr(double a, double n, std::string& tekst, const std::string& x)
{
    // With a = 0 or n = 0 the function is constant, and 1/n or x/a would divide by zero.
    if (a == 0 || n == 0) {
        tekst = kBrakOdwrotnej;
        return;
    }
    const std::string fa = SzescMiejsc(std::fabs(a));
    if (n == 1) {
        // The base alone, without its brackets: y=x/2,000000 or y=-x.
        const std::string baza = a == 1 ? x : a == -1 ? "-" + x : a > 0 ? x + "/" + fa : "-" + x + "/" + fa;
        tekst = ZmiennaY + "=" + baza;
        return;
    }
    // Solves y = a*x^n as (x/a)^(1/n): a = 2, n = 3 gives y=(x/2,000000)^(1/3,000000).
    const std::string baza = a == 1    ? x + "^"
                             : a == -1 ? "(-" + x + ")^"
                             : a > 0   ? "(" + x + "/" + fa + ")^"
                                       : "(-" + x + "/" + fa + ")^";
    const std::string wykladnik = n == -1 ? "(-1)"
                                  : n > 0 ? "(1/" + SzescMiejsc(n) + ")"
                                          : "(-1/" + SzescMiejsc(std::fabs(n)) + ")";
    tekst = ZmiennaY + "=" + baza + wykladnik;
}

void WzorKlawisza7do10(double a, double p, double q, double r, const std::string& nazwa, std::string& tekst,
                       const std::string& x)
{
    tekst = ZmiennaY + "=";
    if (a == 0) {
        tekst += SzescMiejsc(r);
        return;
    }
    // nazwa already ends in an opening bracket, so each branch below has to close it. With p = 0
    // and q = 0 a "0" is written to keep the argument from being empty.
    tekst += Czynnik(a, nazwa);
    if (p != 0) tekst += Czynnik(p, x);
    if (p == 0 && q == 0)
        tekst += "0)";
    else if (q > 0 && p != 0)
        tekst += "+" + SzescMiejsc(q) + ")";
    else if (q != 0)
        tekst += SzescMiejsc(q) + ")";
    else
        tekst += ")";
    tekst += Stala(r);
}

void WzorKlawisza7do10Odwr(double a, double p, double q, double r, const std::string& nazwa, std::string& tekst)
{
    // With a = 0 or p = 0 the function is constant. This case also opens a message box, unlike the
    // other inverse builders.
    if (a == 0 || p == 0) {
        tekst = BrakOdwrotnejTrygonometrycznej();
        PokazKomunikat(tekst, IkonaKomunikatu::Informacja);
        return;
    }
    // Undoes y = a*f(px + q) + r from the outside in: subtract r, divide by a, apply the inverse
    // function, subtract q, divide by p. For a = 2, p = 3, q = 1, r = 1 this gives y=(arc
    // sin((x-1)/2)-1)/3. Numbers are rounded to two places here, not six.
    const std::string& x = Zmienna;
    std::string t = x;
    if (r > 0) t = "(" + x + "-" + KrotkaLiczba(r, 2) + ")";
    if (r < 0) t = "(" + x + "+" + KrotkaLiczba(std::fabs(r), 2) + ")";
    if (a == 1)
        t = r == 0 ? nazwa + "(" + t + ")" : nazwa + t;
    else if (a == -1)
        t = nazwa + "(-" + t + ")";
    else if (a > 0)
        t = nazwa + "(" + t + "/" + KrotkaLiczba(a, 2) + ")";
    else
        t = nazwa + "(" + t + "/(" + KrotkaLiczba(a, 2) + "))";
    if (q > 0) t += "-" + KrotkaLiczba(q, 2);
    if (q < 0) t += "+" + KrotkaLiczba(std::fabs(q), 2);
    if (p == -1)
        t = "-(" + t + ")";
    else if (p > 0 && p != 1)
        t = "(" + t + ")/" + KrotkaLiczba(p, 2);
    else if (p < 0)
        t = "-(" + t + ")/(" + KrotkaLiczba(std::fabs(p), 2) + ")";
    tekst = ZmiennaY + "=" + t;
}

void WzorOgolnyTekst(int rodzaj, double A, double B, double C, std::string& tekst, const std::string& x,
                     KontekstWzorow& k)
{
    // (B, -A) runs along the line Ax + By + C = 0, since A*B + B*(-A) = 0.
    k.stan.WektorVx = static_cast<float>(B);
    k.stan.WektorVy = static_cast<float>(-A);
    WyczyscPunktyNarzedzi(k.obiekty);
    TekstyXY[1][0] = TekstyWspOgolnych[1][0];
    TekstyXY[1][1] = TekstyWspOgolnych[1][1];
    // A = B = 0 is no line at all: nothing is stored for it.
    if (rodzaj == wykres::Liniowa && !k.Calkowite && (A != 0 || B != 0)) {
        const auto f = [](double v) { return static_cast<float>(v); };
        // The cases avoid dividing by a zero coefficient: a vertical line spans the view's height
        // and is stored with slope 0, a horizontal one spans its width. Otherwise the intercepts
        // serve, so 2x + y - 4 = 0 gives (2, 0), (0, 4) and slope -2. With C = 0 they coincide,
        // and (1, -A/B) replaces the second.
        if (B == 0)
            ZapiszProsta(k.obiekty, f(-C / A), f(k.LgY), f(-C / A), f(k.PdY), 0, k.Styl);
        else if (A == 0)
            ZapiszProsta(k.obiekty, f(k.LgX), f(-C / B), f(k.PdX), f(-C / B), 0, k.Styl);
        else if (C != 0)
            ZapiszProsta(k.obiekty, f(-C / A), 0, 0, f(-C / B), f(-A / B), k.Styl);
        else
            ZapiszProsta(k.obiekty, f(-C / A), 0, 1, f(-A / B), f(-A / B), k.Styl);
    }
    if (rodzaj == wykres::Liniowa) {
        tekst = A == 1 ? x : A == -1 ? "-" + x : A == 0 ? "" : SzescMiejsc(A) + x;
        const std::string& y = ZmiennaY;
        tekst += B == 1    ? "+" + y
                 : B == -1 ? "-" + y
                 : B > 0   ? "+" + SzescMiejsc(B) + y
                 : B < 0   ? SzescMiejsc(B) + y
                           : "";
        tekst += Stala(C) + "=0";
        return;
    }
    tekst = ZmiennaY + "=";
    tekst += A == 1 ? x + "^2" : A == -1 ? "-" + x + "^2" : SzescMiejsc(A) + "*" + x + "^2";
    tekst += B == 1 ? "+" + x : B == -1 ? "-" + x : B > 0 ? "+" + SzescMiejsc(B) + x : B < 0 ? SzescMiejsc(B) + x : "";
    tekst += Stala(C);
}

}  // namespace narvoA
