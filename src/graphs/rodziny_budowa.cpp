// The family builder of the plot engines: the coefficient boxes evaluated,
// the displayed equation TekstRownania and the plotted formula WzorBiezacy
// of the current keypad family, conic or general form.
#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

#include "common/rodzaje.h"
#include "common/narvoA.h"
#include "analysis/miejsca_zerowe.h"
#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/silnik.h"
#include "engine/wzor.h"
#include "engine/tekst.h"
#include "graphs/rodziny_okno.h"
#include "graphs/rodziny_wzory.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykresy.h"
#include "graphs/okno_wykresow.h"
#include "panels/panele.h"
#include "common/stan_okna.h"
#include "panels/kontrolki.h"
#include "platform/napisy.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// The text after the y name and its "=".
std::string PoRownaSie(const std::string& tekst)
{
    // Mid counts from 1, so the start is the name's length plus one for "=" plus one more: for
    // "y=2*x" it is 3 and the result is "2*x".
    return Mid(tekst, static_cast<int>(ZmiennaY.size()) + 2);
}

void UsunKoncowySeparator(std::string& tekst)
{
    // With a comma as separator "2," becomes "2", so that a "^" or a bracket can follow the number
    // directly.
    if (!tekst.empty() && tekst.substr(tekst.size() - 1) == SeparatorDziesietny) tekst.pop_back();
}

void ZamienPierwsze(std::string& tekst, const std::string& co, const std::string& czym)
{
    const auto poz = tekst.find(co);
    // An empty search text is refused, since find would report it at position 0 and czym would be
    // inserted at the front.
    if (!co.empty() && poz != std::string::npos) tekst.replace(poz, co.size(), czym);
}

// The display shows at most two decimals: the first six-decimal form of
// each value gives way to its short form.
void ZaokraglijWyswietlane(std::string& tekst, std::initializer_list<double> wartosci)
{
    // Searching by the absolute value finds the number whatever sign stands before it. One match
    // is replaced per value, so equal coefficients rely on their own passes of the loop.
    for (double v : wartosci)
        ZamienPierwsze(tekst, SzescMiejsc(std::fabs(v)), KrotkaLiczba(std::fabs(v), 2));
}

// A box's text evaluated as a coefficient; false after a bad formula.
bool Wspolczynnik(const std::string& tekst, float& wartosc)
{
    // The box may hold a whole formula, evaluated with the argument 10; wartosc stays as it was on
    // failure.
    Wzor w(tekst);
    w.Wartosc(10.0);
    if (w.Zly()) return false;
    wartosc = static_cast<float>(w.Wynik());
    return true;
}

void PokazBladWyrazenia()
{
    // After the first message further failures stay silent until BladPokazany is cleared
    // elsewhere.
    if (!BladPokazany) {
        BladPokazany = true;
        BladWyrazenia();
    }
}

// Families 5 and 6: the base is written as typed; a negative base loses its
// minus in the box and in the stored text.
void WzorWykladniczy(OknoWykresow& o, int K, double& a, bool odwrotna)
{
    std::string& T = o.wykres->TekstRownania;
    const std::string& x = Zmienna;
    const std::string& y = ZmiennaY;
    // The text in the box wins over the stored one, which serves when there is no box.
    std::string tekst = o.pasek.danie[0] ? Napis(o.pasek.danie[0]) : TekstyWspolczynnikow[K][0];
    if (a < 0) {
        a = std::fabs(a);
        if (!tekst.empty()) tekst.erase(0, 1);
        if (o.pasek.danie[0]) UstawNapis(o.pasek.danie[0], tekst);
        TekstyWspolczynnikow[K][0] = tekst;
    }
    // True when the typed text is the number itself. "1/2" evaluates to 0.5 while Val reads just
    // the leading 1, so it counts as a formula and gets brackets below. Both sides are float
    // because the coefficient was read through a float.
    const bool jakWpisana = static_cast<float>(a) == static_cast<float>(Val(tekst));
    const bool calkowita = a == std::floor(a);
    const std::string logarytm = static_cast<float>(a) == static_cast<float>(StalaE)
                                     ? "log(" + x + ")"
                                     : "log(" + x + ")/log(" + FormatOgolny(a) + ")";
    // True for the exponential itself and for the inverse of the logarithm; the other two pairings
    // are written as logarithms.
    const bool potega = (K == wykres::Wykladnicza) != odwrotna;
    if (potega) {
        // The power must apply to the whole base, so the exponential shows "y=2^x" for 2 but
        // "y=(1/2)^x" for 1/2.
        const bool bezNawiasu = K == wykres::Wykladnicza ? (a > 0 && calkowita && jakWpisana) : jakWpisana;
        T = y + "=" + (bezNawiasu ? tekst : "(" + tekst + ")");
        UsunKoncowySeparator(T);
        T += "^" + x;
        WzorBiezacy = PoRownaSie(T);
        return;
    }
    // The constants 0^x and 1^x have no inverse, so a notice takes the equation's place and the
    // formula is left empty.
    if (K == wykres::Wykladnicza && (a == 0 || a == 1)) {
        T = kBrakOdwrotnej;
        WzorBiezacy.clear();
        return;
    }
    const bool wNawiasie = K == wykres::Wykladnicza || (jakWpisana && !calkowita);
    T = y + "=log" + (wNawiasie ? "(" + tekst + ")" : tekst);
    UsunKoncowySeparator(T);
    T += "(" + x + ")";
    // Display and formula differ here: base 2 is shown as "y=log2(x)" but stored as
    // "log(x)/log(2)", a change of base.
    WzorBiezacy = logarytm;
}

// The circle: its equation for the display and its upper half for the
// plot engines; false when the radius has no value.
bool WzorOkregu(OknoWykresow& o, double a, double b, double& c)
{
    // The radius is the fifth text, which the common loop over four coefficients does not reach,
    // so it is read here and overwrites the c passed in.
    std::string& r = TekstyWspolczynnikow[11][4];
    r = MaleLitery(r);
    if (o.pasek.danie[4]) UstawNapis(o.pasek.danie[4], MaleLitery(Napis(o.pasek.danie[4])));
    WzorBiezacy.clear();
    Wzor promien(r);
    const std::optional<double> v = promien.Wartosc(10.0);
    // A radius formula that cannot be read sets BladWspolczynnika; one that reads well but has no
    // value shows the message instead.
    if (promien.Zly()) {
        Fokus(o.pasek.danie[4]);
        o.wykres->BladWspolczynnika = -1;
        return false;
    }
    if (!v) {
        PokazBladWyrazenia();
        Fokus(o.pasek.danie[4]);
        return false;
    }
    c = static_cast<float>(*v);
    const std::string& x = Zmienna;
    const std::string& y = ZmiennaY;
    const auto nawias = [](const std::string& zmienna, double v) {
        return "(" + zmienna + (v > 0 ? "-" : "+") + KrotkaLiczba(std::fabs(v), 2) + ")^2";
    };
    std::string& T = o.wykres->TekstRownania;
    // Centre (3, -2) and radius 2 give "(x-3)^2+(y+2)^2=4" here and "sqr(4-(x-3)^2)-2" as the
    // plotted half. The display rounds to two decimals, the plotted text to six.
    T = (a == 0 ? x + "^2" : nawias(x, a)) + "+" + (b == 0 ? y + "^2" : nawias(y, b)) + "=" + KrotkaLiczba(c * c, 2);
    const std::string kwadrat = KrotkaLiczba(c * c, 6);
    WzorBiezacy = a == 0 ? "sqr(" + kwadrat + "-" + x + "^2)"
                         : "sqr(" + kwadrat + "-(" + x + (a < 0 ? "+" : "-") + KrotkaLiczba(std::fabs(a), 6) + ")^2)";
    if (b != 0) WzorBiezacy += (b < 0 ? "-" : "+") + KrotkaLiczba(std::fabs(b), 6);
    return true;
}

}  // namespace

// Evaluates the coefficient texts into a, b, c and d, lets the branch for family K write
// TekstRownania, then takes WzorBiezacy from that text unless the branch made its own. A missing
// or unreadable coefficient is reported through BladDanej or BladWspolczynnika, not by a return
// value, and the coefficients read before it are already overwritten.
void Wykresy::BudujWzorRodziny(int K, double& a, double& b, double& c, double& d)
{
    OknoWykresow& o = okno_;
    wykres.BladDanej = 0;
    double* parametry[4] = {&a, &b, &c, &d};
    try {
        if (K <= wykres::Hiperbola) {
            // The exponential and the logarithm have just a base; the other families read four
            // texts here.
            const int n = (K == wykres::Wykladnicza || K == wykres::Logarytmiczna) ? 0 : 3;
            for (int i = 0; i <= n; ++i) {
                std::string& t = TekstyWspolczynnikow[K][i];
                // "#" stops the build before anything is evaluated and has a flag of its own,
                // BladDanej.
                if (t == "#") {
                    PokazKomunikat(PoJezyku("B\xB3\xEA"
                                            "dna dana. Popraw.",
                                            "Wrong given. Correct."),
                                   IkonaKomunikatu::Informacja);
                    wykres.BladDanej = -1;
                    return;
                }
                t = MaleLitery(t);
                if (o.pasek.danie[i]) UstawNapis(o.pasek.danie[i], MaleLitery(Napis(o.pasek.danie[i])));
                float w = 0;
                if (!Wspolczynnik(t, w)) {
                    Fokus(o.pasek.danie[i]);
                    wykres.BladWspolczynnika = -1;
                    return;
                }
                *parametry[i] = w;
            }
            WzorGotowy = false;
        }
        const double wa = a, wb = b, wc = c, wd = d;  // the values the six-decimal forms were made of
        std::string& T = wykres.TekstRownania;
        const std::string& x = Zmienna;
        const std::string& y = ZmiennaY;
        const bool odwrotna = Zaznaczony(o.kolumnaPrawa.Check[1]);
        KontekstWzorow k = KontekstZOkna(o);
        bool zTekstu = false;
        const char* const nazwy[4] = {"sin(", "cos(", "tg(", "ctg("};
        const char* const odwrotne[4] = {"arc sin", "arc cos", "arc tg", "arc ctg"};
        switch (K) {
        case wykres::Liniowa:
            if (odwrotna) {
                WzorKlawisza1Odwr(a, b, T, x, k);
            } else {
                WzorKlawisza1(a, b, c, T, x, k);
                // The ends of the line at k.LgX and k.PdX are recorded as a segment: with a = 2, b
                // = 1 and LgX = -10 the first end has y = -19.
                k.obiekty.OdcinekX1 = k.LgX;
                k.obiekty.OdcinekY1 = a * k.LgX + b;
                k.obiekty.OdcinekX2 = k.PdX;
                k.obiekty.OdcinekY2 = a * k.PdX + b;
            }
            zTekstu = true;
            break;
        case wykres::Kwadratowa:
            odwrotna ? WzorKlawisza2Odwr(a, b, c, T, x) : WzorKlawisza2(a, b, c, T, x);
            zTekstu = true;
            break;
        case wykres::Homograficzna:
            // Solving y = (ax + b)/(cx + d) for x gives (-dy + b)/(cy - a), the same form with
            // other coefficients, so the same writer serves: (2x + 1)/(x + 3) turns into (-3x +
            // 1)/(x - 2).
            odwrotna ? WzorKlawisza3(-d, b, c, -a, T, x) : WzorKlawisza3(a, b, c, d, T, x);
            zTekstu = true;
            break;
        case wykres::Potegowa:
            odwrotna ? WzorKlawisza4Odwr(a, b, T, x) : WzorKlawisza4(a, b, T, x);
            zTekstu = true;
            break;
        case wykres::Sinusoida:
        case wykres::Cosinusoida:
        case wykres::Tangensoida:
        case wykres::Cotangensoida:
            if (!odwrotna) {
                // The distance from Sinusoida picks the name, so the four constants have to stay
                // consecutive and in the order of the two tables.
                WzorKlawisza7do10(a, b, c, d, nazwy[K - wykres::Sinusoida], T, x);
                zTekstu = true;
            } else {
                // The inverse sine and cosine are drawn from their values.
                if (K <= wykres::Cosinusoida && Zaznaczony(o.kolumnaPrawa.Check[2]))
                    Zaznacz(o.kolumnaPrawa.Check[2], false);
                WzorKlawisza7do10Odwr(a, b, c, d, odwrotne[K - wykres::Sinusoida], T);
                // The inverse tangent and cotangent take their formula from the text; for the
                // inverse sine and cosine the text is for display and the formula is emptied.
                zTekstu = K >= wykres::Tangensoida;
                if (K <= wykres::Cosinusoida) WzorBiezacy.clear();
            }
            break;
        case wykres::Wykladnicza:
        case wykres::Logarytmiczna: WzorWykladniczy(o, K, a, odwrotna); break;
        case wykres::Okrag:
            // Without a usable radius the rounding and UstalWzor are skipped.
            if (!WzorOkregu(o, a, b, c)) return;
            break;
        case wykres::Elipsa:
        case wykres::Hiperbola:
            WzorBiezacy.clear();
            T = x + "^2";
            // A divisor of 1 is left out: a = 3, b = 1 gives "x^2/9+y^2=1" for the ellipse. The
            // curve is not a function of x, so WzorBiezacy stays empty.
            if (std::fabs(a) != 1) T += "/" + KrotkaLiczba(a * a, 2);
            T += (K == wykres::Elipsa ? "+" : "-") + y + "^2";
            T += std::fabs(b) == 1 ? "=1" : "/" + KrotkaLiczba(b * b, 2) + "=1";
            break;
        case wykres::Parabola:
            // The equation is y^2 = 2ax with the sign of a dropped: -2 shows "y^2=4x", 0.5 shows
            // "y^2=x" and 0 shows "y^2=0". The caller's a changes too.
            a = std::fabs(a);
            WzorBiezacy.clear();
            T = y + "^2=";
            if (a != 0 && 2 * a != 1) T += KrotkaLiczba(2 * a, 2);
            T += a != 0 ? x : "0";
            break;
        default: break;
        }
        if (zTekstu) {
            // A text saying that there is no inverse is a notice, not an equation, and must not be
            // taken for a formula.
            if (BrakOdwrotnej(T))
                WzorBiezacy.clear();
            else
                WzorBiezacy = PoRownaSie(T);
        }
        ZaokraglijWyswietlane(T, {wa, wb, wc, wd});
        // The formula is taken again from the rounded text, so the curve agrees with the numbers
        // shown. The logarithm and the circle are left out because their formula is not the tail
        // of their displayed text.
        if (!WzorBiezacy.empty() && K != wykres::Wykladnicza && K != wykres::Logarytmiczna && K != wykres::Okrag &&
            K != demo::FunkcjaWPrzedziale)
            WzorBiezacy = PoRownaSie(T);
        // The stars go after WzorBiezacy has been copied; done earlier, the formula would lose its
        // multiplication signs.
        T = Replace(T, "*", "");
        UstalWzor();
    } catch (const std::exception&) {
        PokazBladWyrazenia();
        wykres.BladWspolczynnika = -1;
    }
}

// Builds the same two texts from a general form, Ax + By + C = 0 for a line, with three
// coefficients read straight from the danie_rp boxes. czytane lives outside the try so that the
// handler can focus the box that was being read.
void Wykresy::WzorZeWspolczynnikow(int rodzaj, double& A, double& B, double& C)
{
    OknoWykresow& o = okno_;
    double* wspolczynniki[3] = {&A, &B, &C};
    int czytane = 0;
    try {
        for (czytane = 0; czytane < 3; ++czytane) {
            float w = 0;
            if (!Wspolczynnik(o.pasek.danie_rp[czytane] ? Napis(o.pasek.danie_rp[czytane]) : "", w)) {
                PokazBladWyrazenia();
                Fokus(o.pasek.danie_rp[czytane]);
                wykres.BladWspolczynnika = -1;
                return;
            }
            *wspolczynniki[czytane] = w;
        }
        // The loop leaves czytane at 3, which is no box; an error from here on puts the focus on
        // the third one.
        czytane = 2;
        const bool odwrotna = Zaznaczony(o.kolumnaPrawa.Check[1]);
        KontekstWzorow k = KontekstZOkna(o);
        std::string& T = wykres.TekstRownania;
        double wyswietlane[3] = {A, B, C};
        if (rodzaj == wykres::Kwadratowa && odwrotna) {
            // Thrown before the division by 2A; the handler below turns it into the usual message.
            if (A == 0) throw BladWykonania("the inverse of a quadratic without x^2");
            const double D = B * B - 4 * A * C;
            // The inverse is written from the vertex: A = 1, B = -4, C = 3 give D = 4, p = 2 and q
            // = -1. These then replace B and C in wyswietlane, since they are the numbers passed
            // to the text.
            const double p = -B / (2 * A);
            const float q = static_cast<float>(-D / (4 * A));
            WzorKlawisza2Odwr(A, p, q, T, Zmienna);
            wyswietlane[1] = p;
            wyswietlane[2] = q;
        } else {
            WzorOgolnyTekst(rodzaj, A, B, C, T, Zmienna, k);
        }
        if (rodzaj == wykres::Liniowa) {
            if (B == 0) {
                // A vertical line has no formula for y, so flags mark it and WzorBiezacy holds its
                // x instead: 2x - 6 = 0 stores "3".
                ProstaPionowa = -1;
                (DrugiWykres || IndeksWykresu != -1 ? PionowaDruga : PionowaPierwsza) = -1;
                WzorBiezacy = A != 0 ? KrotkaLiczba(-C / A, 8) : "0";
            } else {
                // y = -(A·x + C) / B; a horizontal line through the origin is 0.
                std::string t = A == 0    ? ""
                                : A == -1 ? Zmienna
                                : A == 1  ? "-" + Zmienna
                                          : KrotkaLiczba(-A, 8) + "*" + Zmienna;
                // For C > 0 the number -C brings its own minus, while a positive term needs its
                // "+" written. The brackets let B divide the whole numerator: A = 2, B = 4, C = -6
                // gives "(-2*x+6)/(4)".
                if (C > 0)
                    t = "(" + t + KrotkaLiczba(-C, 8) + ")";
                else if (C < 0)
                    t = "(" + t + "+" + KrotkaLiczba(-C, 8) + ")";
                else if (t.empty())
                    t = "0";
                if (B != 1) t += "/(" + KrotkaLiczba(B, 8) + ")";
                WzorBiezacy = t;
            }
        } else {
            WzorBiezacy = PoRownaSie(T);
        }
        // The x of the ends comes from the drawing domain, where BudujWzorRodziny uses k.LgX and
        // k.PdX. With A = 2, B = 4, C = -6 a left edge of -5 gives y = 4.
        if (!odwrotna && wykres.LiniowaOgolna) {
            k.obiekty.OdcinekX1 = DziedzinaRysowania.Lewy;
            k.obiekty.OdcinekX2 = DziedzinaRysowania.Prawy;
            k.obiekty.OdcinekY1 = B != 0 ? -(k.obiekty.OdcinekX1 * A + C) / B : k.LgY;
            k.obiekty.OdcinekY2 = B != 0 ? -(k.obiekty.OdcinekX2 * A + C) / B : k.PdY;
        }
        ZaokraglijWyswietlane(T, {wyswietlane[0], wyswietlane[1], wyswietlane[2]});
        // A line keeps the formula built above with eight decimals; the other kinds are read again
        // from the rounded text.
        if (rodzaj != wykres::Liniowa && !WzorBiezacy.empty()) WzorBiezacy = PoRownaSie(T);
        T = Replace(T, "*", "");
        if (!WzorBiezacy.empty() && WzorBiezacy[0] == '+') WzorBiezacy.erase(0, 1);
        // With three zeros the equation describes no curve, so the formula is emptied and
        // UstalWzor is not run.
        if (A == 0 && B == 0 && C == 0)
            WzorBiezacy.clear();
        else
            UstalWzor();
    } catch (const std::exception&) {
        PokazBladWyrazenia();
        Fokus(o.pasek.danie_rp[static_cast<std::size_t>(std::min(czytane, 2))]);
        wykres.BladWspolczynnika = -1;
    }
}

}  // namespace narvoA
