// The picture of a sum: each addend a square of hatched strips, both
// squares divided to a common grid, and the result as a third square (and a
// fourth above 1), one stage per press of Next, each stage uncovering the
// next written steps of the sum.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/tablice.h"
#include "engine/ulamek.h"
#include "lessons/ulamki/pola.h"
#include "lessons/ulamki/ulamki.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

namespace {

// In these colour values blue is the high byte and red the low one.
constexpr long kNiebieski = 0xFF0000, kCzerwony = 0x0000FF;
constexpr double kSzerokosc = 14400, kWysokosc = 9200;

// The side is 14400 / 4.8 = 3000 and the gap 600, so the four squares start at 200, 3800, 7400 and
// 11000 and the last ends at 14000, inside the width.
double Bok()
{
    return kSzerokosc / 4.8;
}
double LewyKwadratu(int j)
{
    const double W = Bok(), G = W / 5;
    return G / 3 + j * (W + G);
}
double GoraKwadratow()
{
    return 100 + kWysokosc / 2;
}

bool Calkowite(double x)
{
    return x == std::floor(x);
}

// The common grid of the result: columns and rows.
std::pair<double, double> Siatka(double D1, double D2, double rd)
{
    const double g = nwd(D1, D2);
    if (g > 1 && rd < D1 * D2) return {std::min(D1, D2), std::max(D1, D2) / g};
    return {D1, D2};
}

}  // namespace

// Divides square j into n equal columns or rows and hatches the first zaznaczone of them, or none
// when tylkoObrys is set. Pen width and colour stay set afterwards, and stage 3 of cwicz1 reads
// them back.
void ulamki::Paski(int j, int n, int zaznaczone, bool pionowe, long kolor, int grubosc, bool tylkoObrys)
{
    // Also keeps krok from being a division by zero.
    if (n <= 0) return;
    const double W = Bok(), x = LewyKwadratu(j), y = GoraKwadratow(), krok = W / n;
    tlo->UstawGruboscPiora(grubosc);
    tlo->UstawKolorPiora(kolor);
    for (int i = 0; i < n; ++i) {
        tlo->UstawStylWypelnienia(!tylkoObrys && i < zaznaczone ? StylWypelnienia::KrzyzUkosny
                                                                : StylWypelnienia::Przezroczyste);
        if (pionowe)
            tlo->Prostokat(x + i * krok, y, x + (i + 1) * krok, y + W);
        else
            tlo->Prostokat(x, y + i * krok, x + W, y + (i + 1) * krok);
    }
    tlo->UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
}

void ulamki::Kwadrat(int j, long kolor, int grubosc)
{
    tlo->UstawGruboscPiora(grubosc);
    tlo->UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
    tlo->Prostokat(LewyKwadratu(j), GoraKwadratow(), LewyKwadratu(j) + Bok(), GoraKwadratow() + Bok(), kolor);
}

// Slots 0 and 1 hold the addends themselves, so written steps begin at 2 and other numbers are
// ignored.
void ulamki::OdslonPole(int s)
{
    if (s < 2 || s > 20) return;
    znak[0]->show();
    PokazPole(s);
}

// The counter moves on even when no label is shown, so later calls keep their numbering.
void ulamki::OdslonRownosc()
{
    if (RownoscDoOdslony <= 10) znak[RownoscDoOdslony]->show();
    ++RownoscDoOdslony;
}

void ulamki::OdslonZnak()
{
    // An empty sign is passed over but still counted, which keeps the labels in step with the
    // fractions they precede.
    if (ZnakDoOdslony <= 10 && !Napis(znak_d[ZnakDoOdslony]).empty()) znak_d[ZnakDoOdslony]->show();
    ++ZnakDoOdslony;
}

// Draws the stage given by KrokCwiczenia: 0 the addends, 1 their red divisions, 2 the cross
// divisions, 3 the result, 4 the reduced result. The three counters PoleDoOdslony, ZnakDoOdslony
// and RownoscDoOdslony are set in stage 1 and carried through the later ones, so the stages have
// to run in order.
void ulamki::cwicz1()
{
    ZapamietanyLicznik = TekstPola(licznik[1]);
    ZapamietanyMianownik = TekstPola(mianownik[1]);
    const double W = Bok(), G = W / 5, T = GoraKwadratow();
    // The signs stand in the gaps between squares: the operation at 3300, the equals sign at 6900
    // and the second sign at 10500.
    Umiesc(znak_dzial[0], W + G / 2, T + 0.4 * W, 375, 300);
    UstawNapis(znak_dzial[0], Napis(znak_d[1]));
    Umiesc(znak_rowna, Lewo(znak_dzial[0]) + W + G, Gora(znak_dzial[0]) + 50, 375, 300);
    Umiesc(znak_dzial[1], Lewo(znak_dzial[0]) + 2 * W + 2 * G, Gora(znak_dzial[0]), 375, 300);
    if (wybor[0]->isChecked() || !wybor[1]->isChecked()) return;

    const double p1 = WartoscPola(licznik[0]), q1 = WartoscPola(mianownik[0]);
    const double p2 = WartoscPola(licznik[1]), q2 = WartoscPola(mianownik[1]);
    const Ulamek r = TablicaUlamkow[IndeksWyniku];
    double D1, D2;
    // D1 and D2 are the denominators the squares are divided by. They come from slots 2 and 3 when
    // the addends were changed first, from the addends otherwise, and from slot 2 for both when
    // one addend is zero.
    if (PosrednieZmienione && q1 != q2) {
        D1 = WartoscPola(mianownik[2]);
        D2 = WartoscPola(mianownik[3]);
    } else if (p1 != 0 && p2 != 0) {
        D1 = q1;
        D2 = q2;
    } else {
        D1 = D2 = WartoscPola(mianownik[2]);
    }
    const bool cwiczy = cwiczenia->isChecked();
    // Presses Next from code, for stages that have nothing new to show.
    auto dalej = [this] { klawisz_Click(0); };
    // A copy keeps the branches below on one stage even if dalej changes KrokCwiczenia. The last
    // line of the method reads the member itself, after any such change.
    const int krok = KrokCwiczenia;

    if (krok == 0) {
        tlo->UstawKolorWypelnienia(kNiebieski);
        // The first addend is cut into columns and the second into rows, so that dividing each the
        // other way later gives both the same grid. A zero addend is an empty red square.
        if (p1 > 0)
            Paski(0, static_cast<int>(q1), static_cast<int>(p1), true, kNiebieski, 1, false);
        else
            Kwadrat(0, kCzerwony, 2);
        if (p2 > 0) {
            Paski(1, static_cast<int>(q2), static_cast<int>(p2), false, kNiebieski, 1, false);
            if (q1 == q2 || !PosrednieZmienione) dalej();
        } else {
            Kwadrat(1, kCzerwony, 2);
            dalej();
        }
    } else if (krok == 1 && D1 > 0) {
        if (p1 > 0) Paski(0, static_cast<int>(D1), 0, true, kCzerwony, 2, true);
        if (p2 > 0) Paski(1, static_cast<int>(D2), 0, false, kCzerwony, 2, true);
        // Uncovering starts at slot 2, the sign between slots 2 and 3, and the first equals sign
        // after the addends.
        PoleDoOdslony = 2;
        ZnakDoOdslony = 3;
        RownoscDoOdslony = 1;
        if (p1 == 0 || p2 == 0 || PosrednieZmienione) {
            OdslonPole(PoleDoOdslony);
            if (q1 != q2 && p1 > 0 && p2 > 0)
                OdslonZnak();
            else if (q1 != q2 && p1 != 0 && p2 != 0)
                OdslonRownosc();
            else if (q1 == q2)
                ++PoleDoOdslony;
            if (q1 != q2 && p1 != 0 && p2 != 0) {
                OdslonPole(PoleDoOdslony + 1);
                ++PoleDoOdslony;
            }
        }
        // With equal denominators there is no cross division to draw.
        if (D1 == D2) dalej();
    } else if (krok == 2) {
        if (D1 != D2) {
            // Each square is divided by the other's denominator, less the common factor. For 4 and
            // 6 these are 3 rows across 4 columns and 2 columns across 6 rows, 12 cells in both.
            // The condition matches the one in Siatka, so the result square gets equally many
            // cells.
            double d1 = D1, d2 = D2;
            const double g = nwd(D1, D2);
            if (g > 1 && r.Mianownik < D1 * D2) {
                d1 /= g;
                d2 /= g;
            }
            if (p1 > 0 && p2 > 0) {
                Paski(0, static_cast<int>(d2), 0, false, kCzerwony, 2, true);
                if (PosrednieZmienione) {
                    OdslonRownosc();
                    // After the reduced fractions in slots 2 and 3 this uncovers slot 4, then 5.
                    // The sign before slot 4 is skipped and the one between the two fractions
                    // shown.
                    ++PoleDoOdslony;
                    OdslonPole(PoleDoOdslony);
                    ++ZnakDoOdslony;
                    OdslonZnak();
                } else {
                    OdslonPole(PoleDoOdslony);
                    OdslonZnak();
                }
                OdslonPole(PoleDoOdslony + 1);
                ++PoleDoOdslony;
                Paski(1, static_cast<int>(d1), 0, true, kCzerwony, 2, true);
            }
        } else if (r.Licznik == 0) {
            znak_rowna->show();
            KrokCwiczenia = -1;
            UstawNapis(klawisz[0], "Start");
            Kwadrat(2, kCzerwony, 2);
        }
    } else if (krok == 3) {
        if (CaloscPokazana && WartoscPola(calkowita[0]) != 0) {
            znak_rowna->show();
            if ((p1 == q1 && p2 == 0) || (p2 == q2 && p1 == 0)) {
                if (RownoscDoOdslony <= 10) znak[RownoscDoOdslony]->show();
                calkowita[0]->show();
            }
        }
        if (r.Licznik != 0) {
            int j = 3;
            if (JestCalosc && CaloscPokazana) znak_dzial[1]->show();
            znak_rowna->show();
            int slot;
            // Unless cleared below, one whole is taken off a numerator larger than its
            // denominator. 7/6 then leaves 1/6 for the fourth square, and the whole fills the
            // third.
            bool odejmijCalosc = true;
            if (IndeksPola == 3) {
                slot = 2;
            } else if (!CaloscPokazana && WartoscPola(mianownik[IndeksPola]) > 0) {
                slot = WynikSkracany ? IndeksPola - 1 : IndeksPola;
                odejmijCalosc = false;
            } else {
                slot = IndeksPola - 1;
            }
            double fn = WartoscPola(licznik[slot]);
            const double fd = WartoscPola(mianownik[slot]);
            if (odejmijCalosc && fn > fd) fn -= fd;
            // Starts from the pen the earlier drawing left, and the cases below may replace it.
            int grubosc = tlo->GruboscPiora();
            long kolor = tlo->KolorPiora();
            if (fd != 0 && Calkowite(fn / fd)) {
                j = 2;
                grubosc = 2;
            }
            if (fn > 0) {
                // A fraction that cannot be reduced, or a full square, gets the thick pen. One
                // that still reduces is drawn thin and blue, and stage 4 draws over it in red.
                if (fd == fn || nwd(fn, fd) == 1) {
                    grubosc = 2;
                } else {
                    grubosc = 1;
                    kolor = kNiebieski;
                }
            }
            // Stored for stage 4 before a zero is replaced below. Stage 4 makes the same
            // replacement itself.
            PamiecRysunku = fn;
            // Named copies: a lambda cannot capture a structured binding
            // under every compiler the project builds with.
            const std::pair<double, double> siatka = Siatka(D1, D2, r.Mianownik);
            const double kolumny = siatka.first, wiersze = siatka.second;
            if (fn == 0) fn = kolumny;
            if (!CaloscPokazana) j = 2;
            if (p1 > 0 && p2 > 0) {
                // Fills the grid row by row, hatching the first ile cells. 5 cells on a grid of 4
                // columns take the first row and one cell of the second.
                auto komorki = [&](int kwadrat, double ile, long k, int g) {
                    tlo->UstawGruboscPiora(g);
                    tlo->UstawKolorPiora(k);
                    const double sz = W / kolumny, wy = W / wiersze, x = LewyKwadratu(kwadrat);
                    int c = 0;
                    for (int w = 0; w < wiersze; ++w)
                        for (int i = 0; i < kolumny; ++i) {
                            ++c;
                            tlo->UstawStylWypelnienia(c <= ile ? StylWypelnienia::KrzyzUkosny
                                                               : StylWypelnienia::Przezroczyste);
                            tlo->Prostokat(x + i * sz, T + w * wy, x + (i + 1) * sz, T + (w + 1) * wy);
                        }
                    tlo->UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
                };
                komorki(j, fn, kolor, grubosc);
                if (JestCalosc && CaloscPokazana) komorki(2, kolumny * wiersze, kCzerwony, 2);
                if ((IndeksPola > 3 && WynikSkracany) || (q1 != q2 && !WynikSkracany)) {
                    ++PoleDoOdslony;
                    OdslonRownosc();
                    OdslonPole(PoleDoOdslony);
                    ++PoleDoOdslony;
                    if (q1 == q2 && CaloscPokazana) {
                        calkowita[0]->show();
                    } else if (q1 != q2 && CaloscPokazana) {
                        OdslonRownosc();
                        if (JestCalosc) OdslonPole(PoleDoOdslony);
                        calkowita[0]->show();
                    }
                } else if (q1 == q2 && CaloscPokazana && !JestCalosc) {
                    if (RownoscDoOdslony <= 10) znak[RownoscDoOdslony]->show();
                    calkowita[0]->show();
                }
                // Nothing is left to reduce, so the stage after this one is passed straight away.
                if (!WynikSkracany) dalej();
            }
            // With one zero addend the result repeats the other addend's strips in the same
            // direction. If they can still be reduced, WynikSkracany is set so that stage 4 has
            // work to do.
            if (p1 == 0 && p2 != 0) {
                const bool nieskracalny = nwd(p2, q2) == 1;
                if (!nieskracalny) WynikSkracany = true;
                Paski(2, static_cast<int>(q2), static_cast<int>(p2), false, nieskracalny ? kCzerwony : kNiebieski,
                      nieskracalny ? 2 : 1, false);
            } else if (p1 > 0 && p2 == 0) {
                const bool nieskracalny = nwd(p1, q1) == 1;
                if (!nieskracalny) WynikSkracany = true;
                Paski(2, static_cast<int>(q1), static_cast<int>(p1), true, nieskracalny ? kCzerwony : kNiebieski,
                      nieskracalny ? 2 : 1, false);
            }
        }
    } else if (krok == 4 && WynikSkracany) {
        double fn = PamiecRysunku;
        const int j = CaloscPokazana ? 3 : 2;
        tlo->UstawGruboscPiora(2);
        tlo->UstawKolorPiora(kCzerwony);
        if (p1 > 0 && p2 > 0) {
            // Named copies: a lambda cannot capture a structured binding
            // under every compiler the project builds with.
            const std::pair<double, double> siatka = Siatka(D1, D2, r.Mianownik);
            const double kolumny = siatka.first, wiersze = siatka.second;
            if (fn == 0) fn = kolumny;
            double a = kolumny, b = wiersze - 1;
            // h is the factor the result reduces by, and the new cells are h old columns wide.
            const double h = nwd(WartoscPola(mianownik[IndeksPola - 1]), fn);
            // For 1/2 + 1/6 the grid is 2 by 3 with 4 cells marked, and h = 2. a becomes 1 and is
            // swapped with b = 2, which gives three rows of one cell, two of them hatched: 2/3.
            if (h == a || h == b) {
                a /= h;
                if (a < b) std::swap(a, b);
            } else {
                if (Calkowite(b / h) && !Calkowite(a / h)) {
                    b /= h;
                } else if (a >= b) {
                    std::swap(a, b);
                    b /= h;
                } else {
                    a /= h;
                }
                if (b == 0) {
                    b = a / h;
                    a = 0;
                }
                if (a == 1) {
                    a = (b > 1 && D1 > D2 ? D1 : D2) - 1;
                    b = 1;
                }
            }
            const double sz = h * (W / kolumny), wy = W / wiersze, x = LewyKwadratu(j);
            fn /= h;
            int c = 0;
            // a is the last row index, hence the inclusive bound, while b is the number of cells
            // in a row.
            for (int w = 0; w <= static_cast<int>(a); ++w)
                for (int i = 0; i < static_cast<int>(b); ++i) {
                    ++c;
                    // In a grid of a single row wy equals W, and the cells get outlines without
                    // hatching.
                    tlo->UstawStylWypelnienia(c <= fn && wy != W ? StylWypelnienia::KrzyzUkosny
                                                                 : StylWypelnienia::Przezroczyste);
                    tlo->Prostokat(x + i * sz, T + w * wy, x + (i + 1) * sz, T + (w + 1) * wy);
                }
            tlo->UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
            if (!cwiczy && PoleDoOdslony <= 20 && !licznik[PoleDoOdslony]->isVisible() && nwd(D1, D2) > 1) {
                if (RownoscDoOdslony <= 10) znak[RownoscDoOdslony]->show();
                OdslonPole(PoleDoOdslony);
                if (CaloscPokazana) calkowita[0]->show();
            }
        } else {
            const bool drugi = p1 == 0 && p2 > 0;
            const double p = drugi ? p2 : p1, q = drugi ? q2 : q1;
            if (p > 0) {
                // 2/4 is redrawn as one strip of two, in the direction the addend had in stage 0.
                const double g = nwd(q, p);
                Paski(2, static_cast<int>(q / g), static_cast<int>(p / g), !drugi, kCzerwony, 2, false);
                if (!cwiczy && g > 1) {
                    if (RownoscDoOdslony <= 10) znak[RownoscDoOdslony]->show();
                    // A slot that is already visible was uncovered earlier, so the reduced
                    // fraction is in the next one.
                    if (PoleDoOdslony <= 20 && licznik[PoleDoOdslony]->isVisible()) ++PoleDoOdslony;
                    OdslonPole(PoleDoOdslony);
                }
            }
        }
    }
    znak_dzial[0]->show();
    // The button turns to "Start" after stage 4, or already at stage 3 when the result is exactly
    // one whole.
    if ((KrokCwiczenia == 3 && r.Licznik == r.Mianownik) || KrokCwiczenia == 4) UstawNapis(klawisz[0], "Start");
}

}  // namespace narvoA
