// The sum or difference of two numeric fractions laid out in the step row:
// the fractions brought to a common denominator, the combined numerator, the
// reduced result and the whole part, each step after an "=".
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/tekst.h"
#include "engine/ulamek.h"
#include "lessons/ulamki/litery.h"
#include "lessons/ulamki/pola.h"
#include "lessons/ulamki/ulamki.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

namespace {

// The room between a whole part and the fraction after it: in exercises
// both are the pupil's boxes, each of them to be seen apart.
constexpr double kOdstepCalosci = 60;

// Mostly applied to a quotient, where it tells whether one number divides the other: 8 / 4 passes,
// 8 / 3 does not.
bool Calkowite(double x)
{
    return x == std::floor(x);
}

// The number with the larger value sets the width for both boxes, at 200 twips a character: 12/5
// takes 400.
double SzerokoscUlamka(const std::string& l, const std::string& m)
{
    return 200.0 * static_cast<double>(Val(m) < Val(l) ? l.size() : m.size());
}

}  // namespace

// Tells whether the task can be drawn: chart on, no leading minus, result above 0 and below 2,
// denominator at most 100, given fractions not above 1. It reads TablicaUlamkow, so the answer
// follows the values suma_ulamkow has stored so far. The zero test must stay ahead of the
// division.
bool ulamki::WarunekRysunku() const
{
    const Ulamek &T0 = TablicaUlamkow[0], &T1 = TablicaUlamkow[1], &T2 = TablicaUlamkow[IndeksWyniku];
    if (!grafika->isChecked() || Napis(znak_d[0]) == "-" || T2.Mianownik == 0) return false;
    const double r = T2.Licznik / T2.Mianownik;
    return r > 0 && r < 2 && T2.Mianownik <= 100 && T0.Licznik <= T0.Mianownik && T1.Licznik <= T1.Mianownik;
}

// Outside exercises a task that can be drawn has its row laid out but left hidden, and the placing
// methods ask here before showing anything.
bool ulamki::Ukryte() const
{
    return WarunekRysunku() && !cwiczenia->isChecked();
}

void ulamki::RysujKreske(int k)
{
    Picture1->UstawGruboscPiora(2);
    Picture1->Linia(Lewo(licznik[k]), PoziomKreski, Lewo(licznik[k]) + Szer(licznik[k]), PoziomKreski, 0);
}

void ulamki::PokazPole(int k)
{
    licznik[k]->show();
    mianownik[k]->show();
    RysujKreske(k);
}

// A minus sits 20 twips higher than a plus. A sign with no width or no text is placed but hidden,
// so its index stays in step with the fractions.
void ulamki::PostawZnak(int s, double lewo, double szerokosc)
{
    Umiesc(znak_d[s], lewo, Napis(znak_d[s]) == "+" ? GoraZnaku - 10 : GoraZnaku - 30, szerokosc, 300);
    znak_d[s]->setVisible(szerokosc > 0 && !Napis(znak_d[s]).empty() && !Ukryte());
}

// Places a fraction and returns its right edge, from which the next item continues. From 100, a
// sign of 375 and a two-digit fraction of 400 give 875. A negative s means no sign at all.
double ulamki::PostawUlamek(int k, int s, double lewo, const std::string& l, const std::string& m,
                            double szerokoscZnaku)
{
    if (s >= 0) {
        PostawZnak(s, lewo, szerokoscZnaku);
        lewo += szerokoscZnaku;
    }
    UstawNapis(licznik[k], l);
    UstawNapis(mianownik[k], m);
    const double szer = SzerokoscUlamka(l, m);
    Umiesc(licznik[k], lewo, GoraLicznika, szer, 330);
    Umiesc(mianownik[k], lewo, PoziomKreski + OdstepMianownika, szer, 330);
    if (!Ukryte()) PokazPole(k);
    return lewo + szer;
}

// Returns where the next fraction starts. The "=" number 0 stands beside the given fractions,
// outside the row, so the row then begins at its own left margin of 100. Past number 10 there is
// no label left, and the position comes back unchanged.
double ulamki::PostawRownosc(int r, double lewo)
{
    if (r > 10) return lewo;
    if (r == 0) {
        UstawLewo(znak[0], Lewo(licznik[1]) + Szer(licznik[1]));
        UstawGore(znak[0], GoraPierwszejRownosci);
        znak[0]->setVisible(!Ukryte());
        return 100;
    }
    UstawLewo(znak[r], lewo);
    UstawGore(znak[r], GoraRownosci);
    znak[r]->setVisible(!Ukryte());
    return lewo + Szer(znak[r]);
}

// Works in two layers: TablicaUlamkow carries the exact values, while the text boxes carry what is
// shown, and later steps read the last placed boxes back. For 4/8 + 6/9 the row becomes 1/2 + 2/3
// = 3/6 + 4/6 = 7/6 = 1 1/6.
void ulamki::suma_ulamkow()
{
    // Clearing must come first, because it resets the row's indices to the first free box, sign
    // and "=".
    klawisz_Click(2);
    auto& T = TablicaUlamkow;
    Ulamek& T2 = T[IndeksWyniku];
    T2.Mianownik = 1;
    for (int v = 0; v < 2; ++v) {
        T[v] = {WartoscPola(licznik[v]), WartoscPola(mianownik[v])};
        // An empty box reads as 0 and so ends here too, before any division by the denominator.
        if (T[v].Mianownik == 0) {
            PokazKomunikat(
                PoJezyku("Mianowniki u\xB3"
                         "amk\xF3w musz\xB9 by\xE6 r\xF3\xBFne od zera.Popraw.",
                         "Denominators fractions must be different from zero. Correct."));
            return;
        }
        // A fraction worth a whole number becomes that number over 1: 8/4 turns into 2/1 and 0/5
        // into 0/1.
        if (!Calkowite(T[v].Licznik / T[v].Mianownik))
            skroc_ulamek(T[v].Licznik, T[v].Mianownik);
        else
            T[v] = {T[v].Licznik / T[v].Mianownik, 1};
        T2.Mianownik *= T[v].Mianownik;
    }
    // The product divided by the common divisor is the least common denominator: for 4 and 6, 24 /
    // 2 = 12.
    const double g = nwd(T[0].Mianownik, T[1].Mianownik);
    T2.Mianownik /= g;
    if ((g != 1 && T[0].Licznik == 0) || T[1].Licznik == 0) WynikSkracany = true;
    T2.Licznik = 0;
    for (int v = 0; v < 2; ++v) {
        if (Napis(znak_d[v]) == "-") T[v].Licznik = -T[v].Licznik;
        T2.Licznik += T[v].Licznik * T2.Mianownik / T[v].Mianownik;
    }
    const double G = T2.Licznik == 0 ? 0 : nwd(T2.Licznik, T2.Mianownik);
    if (WartoscPola(licznik[0]) > 0 && WartoscPola(licznik[1]) > 0) {
        const double g0 = nwd(WartoscPola(licznik[0]), WartoscPola(mianownik[0]));
        const double g1 = nwd(WartoscPola(licznik[1]), WartoscPola(mianownik[1]));
        // k is the ratio of the factors cancelled in the two given fractions. For 2/12 + 4/24 the
        // factors are 2 and 4, so k = 2; the sum 2/6 has G = 2, divisible by k, and becomes 1/3.
        const double k = Calkowite(g1 / g0) ? g1 / g0 : Calkowite(g0 / g1) ? g0 / g1 : 0;
        if (k > 1 && Calkowite(G / k)) {
            T2 = {T2.Licznik / k, T2.Mianownik / k};
            WynikSkracany = true;
        }
    }
    if (T[0].Licznik != 0 && T[1].Licznik != 0) posrednie();

    if (T[0].Licznik != 0 || T[1].Licznik != 0) {
        // These are the last two fractions placed. When posrednie placed none, IndeksPola is still
        // 2 and the given boxes 0 and 1 are read instead.
        double x1 = WartoscPola(licznik[IndeksPola - 2]), x2 = WartoscPola(licznik[IndeksPola - 1]);
        if (Napis(znak_d[0]) == "-") x1 = -x1;
        if (Napis(znak_d[1]) == "-") x2 = -x2;
        const std::string m = TekstPola(licznik[1]) == "0" ? TekstPola(mianownik[IndeksPola - 2])
                                                           : TekstPola(mianownik[IndeksPola - 1]);
        const bool ujemny = T2.Licznik < 0;
        UstawNapis(znak_d[IndeksZnaku], ujemny ? "-" : "");
        double lewo = IndeksRownosci > 0
                          ? PostawRownosc(IndeksRownosci, Lewo(licznik[IndeksPola - 1]) + Szer(licznik[IndeksPola - 1]))
                          : PostawRownosc(0, 0);
        PostawUlamek(IndeksPola, IndeksZnaku, lewo, TekstLiczby(std::fabs(x1 + x2)), m, ujemny ? 375 : 0);
        ++IndeksRownosci;
        ++IndeksPola;
        ++IndeksZnaku;
        if (T2.Licznik > 0 && nwd(T2.Licznik, T2.Mianownik) > 1) WynikSkracany = true;
        skroc_ulamek(T2.Licznik, T2.Mianownik);
        const bool calkowity = Calkowite(T2.Licznik / T2.Mianownik);
        // The reduced fraction appears when it differs from the combined one just shown. The
        // indices are not advanced after it, so a mixed number that follows takes over the same
        // "=" and boxes: 14/12 is followed by 1 1/6, without 7/6 in between.
        if (!calkowity && TekstLiczby(std::fabs(T2.Licznik)) != Trim(TekstPola(licznik[IndeksPola - 1]))) {
            UstawNapis(znak_d[IndeksZnaku], ujemny ? "-" : "");
            lewo = PostawRownosc(IndeksRownosci, Lewo(licznik[IndeksPola - 1]) + Szer(licznik[IndeksPola - 1]));
            PostawUlamek(IndeksPola, IndeksZnaku, lewo, TekstLiczby(std::fabs(T2.Licznik)), TekstLiczby(T2.Mianownik),
                         ujemny ? 375 : 0);
        }
    }
    for (int v = 0; v < 2; ++v)
        if (T[v].Licznik == 0) UstawNapis(licznik[v], "0");

    // The whole part.
    const bool calkowity = Calkowite(T2.Licznik / T2.Mianownik);
    // The box is as wide as its text, 350 twips a digit and 180 for a minus, so "-1" takes 530.
    auto postawCalosc = [this](const std::string& tekst, double lewo) {
        QLineEdit* c = calkowita[IndeksCalosci];
        UstawNapis(c, tekst);
        const std::string cyfry = tekst[0] == '-' ? tekst.substr(1) : tekst;
        const double szer = 350.0 * static_cast<double>(cyfry.size()) + (tekst[0] == '-' ? 180 : 0);
        Umiesc(c, lewo, GoraCalosci, szer, 600);
        c->setVisible(!Ukryte());
        return lewo + szer;
    };
    if (!calkowity && std::fabs(T2.Licznik) > T2.Mianownik) {
        // The whole part is taken from the absolute value, so -7/6 splits into -1 and 1/6 rather
        // than -2 and 5/6.
        const double w = std::floor(std::fabs(T2.Licznik) / T2.Mianownik);
        CaloscPokazana = true;
        double lewo = PostawRownosc(IndeksRownosci, Lewo(licznik[IndeksPola - 1]) + Szer(licznik[IndeksPola - 1]));
        lewo = postawCalosc(TekstLiczby(T2.Licznik < 0 ? -w : w), lewo) + kOdstepCalosci;
        // The whole part carries the sign; the fraction after it is the remainder.
        UstawNapis(znak_d[IndeksZnaku], "");
        PostawUlamek(IndeksPola, IndeksZnaku, lewo, TekstLiczby(std::fabs(T2.Licznik) - w * T2.Mianownik),
                     TekstLiczby(T2.Mianownik), 0);
        JestCalosc = true;
    } else if (calkowity) {
        WynikSkracany = true;
        CaloscPokazana = true;
        const double lewo = IndeksRownosci > 0 ? PostawRownosc(IndeksRownosci, Lewo(licznik[IndeksPola - 1]) +
                                                                                   Szer(licznik[IndeksPola - 1]))
                                               : PostawRownosc(0, 0);
        postawCalosc(TekstLiczby(T2.Licznik / T2.Mianownik), lewo);
        ++IndeksRownosci;
        ++IndeksCalosci;
    }

    // The answer boxes copy places and visibility, so this has to wait until the whole row is laid
    // out.
    PokazPolaOdpowiedzi();

    const Ulamek &T0 = T[0], &T1 = T[1];
    // A task fit for drawing starts its steps at once: the button changes to Next and cwicz1 makes
    // the first step. In exercises this holds for indices 0, 3 and 4.
    if (Napis(znak_d[0]) != "-" && Napis(znak_d[IndeksZnaku - 1]) != "-" && T2.Licznik / T2.Mianownik < 2 &&
        T2.Mianownik <= 100 && T0.Licznik <= T0.Mianownik && T1.Licznik <= T1.Mianownik) {
        const int c = WybraneCwiczenie();
        if (grafika->isChecked() && (!cwiczenia->isChecked() || c == 0 || c == 3 || c == 4)) {
            KrokCwiczenia = 0;
            UstawNapis(klawisz[0], NapisDalej);
            cwicz1();
        } else {
            KrokCwiczenia = -1;
        }
    }
}

// Answer box k + 9 covers computed box k, so 2 pairs with 11 and 10 with 19. The computed boxes
// stay filled underneath, where Sprawdz can compare letter answers with them.
void ulamki::PokazPolaOdpowiedzi()
{
    for (int k = 2; k <= 10; ++k) {
        licznik[k + 9]->setGeometry(licznik[k]->geometry());
        mianownik[k + 9]->setGeometry(mianownik[k]->geometry());
    }
    calkowita[1]->setGeometry(calkowita[0]->geometry());
    // A letter task may come out as digits alone; it is answered as a numeric one.
    if (!cwiczenia->isChecked() || komputer->isChecked()) return;
    for (int k = 2; k <= 10; ++k) {
        licznik[k + 9]->setVisible(licznik[k]->isVisible());
        mianownik[k + 9]->setVisible(mianownik[k]->isVisible());
        if (licznik[k]->isVisible()) {
            // Without raising, the computed box could lie on top and show the pupil the answer.
            licznik[k + 9]->raise();
            mianownik[k + 9]->raise();
        }
    }
    calkowita[1]->setVisible(calkowita[0]->isVisible());
    calkowita[1]->raise();
}

// Lays out the steps before the fractions are combined: first both reduced or matched, then both
// over a common denominator. suma_ulamkow calls it when neither numerator is zero.
void ulamki::posrednie()
{
    // Moves a minus typed in a box into the sign label: + with -3/4 becomes - with 3/4, while
    // -3/-4 keeps its sign. The stored values in TablicaUlamkow were computed before and are not
    // touched.
    for (int i = 0; i < 2; ++i) {
        const bool lUjemny = WartoscPola(licznik[i]) < 0, mUjemny = WartoscPola(mianownik[i]) < 0;
        if (lUjemny != mUjemny) UstawNapis(znak_d[i], Napis(znak_d[i]) == "-" ? "+" : "-");
        if (lUjemny || mUjemny) {
            UstawNapis(licznik[i], TekstLiczby(std::fabs(WartoscPola(licznik[i]))));
            UstawNapis(mianownik[i], TekstLiczby(std::fabs(WartoscPola(mianownik[i]))));
        }
    }
    double a = WartoscPola(licznik[0]), b = WartoscPola(mianownik[0]), c = WartoscPola(licznik[1]),
           d = WartoscPola(mianownik[1]);
    if (IndeksRownosci == 0) PostawRownosc(0, 0);
    auto dzieli = [](double k, double x) { return Calkowite(x / k); };
    if (Calkowite(b / d) || Calkowite(d / b)) {
        const double k = Calkowite(b / d) ? b / d : d / b;
        // When one denominator divides the other, the larger fraction is reduced to the smaller
        // denominator if that works: 2/8 + 1/4 becomes 1/4 + 1/4. Otherwise the smaller
        // denominator is raised: 1/2 + 3/8 becomes 4/8 + 3/8.
        if (b == k * d && dzieli(k, a) && dzieli(k, b)) {
            a /= k;
            b /= k;
        } else if (d == k * b && dzieli(k, c) && dzieli(k, d)) {
            c /= k;
            d /= k;
        } else if (b == k * d) {
            c *= k;
            d *= k;
        } else {
            a *= k;
            b *= k;
        }
        PosrednieZmienione = true;
    } else {
        PosrednieZmienione = false;
        if (nwd(a, b) != 1) {
            skroc_ulamek(a, b);
            PosrednieZmienione = true;
        }
        if (nwd(c, d) != 1) {
            skroc_ulamek(c, d);
            PosrednieZmienione = true;
        }
    }
    // One pair of fractions after the last "=": the first sign is dropped
    // when empty (or, with `plusZnika`, when "+").
    auto postawPare = [this](double l1, double m1, double l2, double m2, bool plusZnika) {
        double lewo = IndeksRownosci == 0 ? 100 : Lewo(znak[IndeksRownosci]) + Szer(znak[IndeksRownosci]);
        for (int i = 0; i < 2; ++i) {
            // Each pair uses two signs, so the matching sign of the previous pair lies two places
            // back.
            const std::string z = Napis(znak_d[IndeksZnaku - 2]);
            UstawNapis(znak_d[IndeksZnaku], z);
            const bool bezZnaku = i == 0 && (z.empty() || (plusZnika && z == "+"));
            if (bezZnaku) UstawNapis(znak_d[IndeksZnaku], "");
            lewo = PostawUlamek(IndeksPola, IndeksZnaku, lewo, TekstLiczby(i == 0 ? l1 : l2),
                                TekstLiczby(i == 0 ? m1 : m2), bezZnaku ? 0 : 375);
            ++IndeksPola;
            ++IndeksZnaku;
        }
        ++IndeksRownosci;
    };
    if (a != WartoscPola(licznik[0]) || c != WartoscPola(licznik[1])) postawPare(a, b, c, d, true);

    const double d1 = WartoscPola(mianownik[IndeksPola - 2]), d2 = WartoscPola(mianownik[IndeksPola - 1]);
    if (d1 != d2) {
        // Both fractions are brought to the least common denominator: 1/4 and 1/6 become 3/12 and
        // 2/12.
        const double m = d1 * d2 / nwd(d1, d2);
        const double x1 = WartoscPola(licznik[IndeksPola - 2]) * m / d1,
                     x2 = WartoscPola(licznik[IndeksPola - 1]) * m / d2;
        PostawRownosc(IndeksRownosci, Lewo(licznik[IndeksPola - 1]) + Szer(licznik[IndeksPola - 1]));
        postawPare(x1, m, x2, m, false);
    } else {
        Ulamek& T2 = TablicaUlamkow[IndeksWyniku];
        // With equal denominators on show, the stored result is scaled to them, so it matches the
        // step the pupil sees: 2/8 + 2/8 is stored as 2/4 and becomes 4/8.
        T2.Licznik = T2.Licznik * d1 / T2.Mianownik;
        T2.Mianownik = d1;
    }
}

}  // namespace narvoA
