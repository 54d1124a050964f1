// The two modes and the exercise choice of the fractions window, and the
// what-fraction tasks: naming the hatched part of a square, and extending
// or reducing a fraction.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/losowe.h"
#include "engine/ulamek.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/ulamki/litery.h"
#include "lessons/ulamki/pola.h"
#include "lessons/ulamki/ulamki.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

namespace {

constexpr long kNiebieski = 0xFF0000, kCzerwony = 0x0000FF;

// Truncation gives 0 to n - 1 as long as LiczbaLosowa stays below 1, so 1 + R(6) spans 1 to 6.
int R(int n)
{
    return static_cast<int>(n * LiczbaLosowa());
}

}  // namespace

// Switches the window between its two modes. Score, message and fraction fields are reset first,
// then the five shared exercise buttons are enabled and relabelled for the mode, and
// klawisz_Click(0) runs once they are set.
void ulamki::wybor_Click(int Index)
{
    punktacja_.Zeruj();
    UstawNapis(punkty, "0");
    informacje->hide();
    UstawNapis(ocena, "");
    klawisz_Click(2);
    for (int i = 0; i < 2; ++i) {
        licznik[i]->hide();
        mianownik[i]->hide();
        znak_d[i]->hide();
    }
    Picture1->Czysc();
    znak[0]->hide();
    Picture1->hide();
    // Buttons 0 and 1 trade places because cwicz[1] is Exercise 1 in one mode, while in the other
    // cwicz[0] carries the lower number, 3. The swap is unconditional, so two calls in a row with
    // the same Index put the buttons back.
    const double gora0 = Gora(cwicz[0]);
    UstawGore(cwicz[0], Gora(cwicz[1]));
    UstawGore(cwicz[1], gora0);
    if (Index == 0) {
        // A choice among buttons 2 to 4 would stay on a disabled button, so it moves to cwicz[1],
        // labelled Exercise 1 here.
        if (!cwicz[0]->isChecked() && !cwicz[1]->isChecked()) {
            cwicz[1]->setEnabled(true);
            cwicz[1]->setChecked(true);
        }
        for (int i = 2; i < 5; ++i)
            cwicz[i]->setEnabled(false);
        UstawNapisy({{cwicz[0], "\xC6wiczenie 2", "Exercise 2"},
                     {cwicz[1], "\xC6wiczenie 1", "Exercise 1"},
                     {cwicz[2], "\xC6wiczenie 3", "Exercise 3"},
                     {cwicz[3], "\xC6wiczenie 4", "Exercise 4"},
                     {cwicz[4], "\xC6wiczenie 5", "Exercise 5"}});
        grafika->hide();
        klawisz_Click(0);
    } else {
        // Starts at 1 because cwicz[0] is not disabled by either branch.
        for (int i = 1; i < 5; ++i)
            cwicz[i]->setEnabled(true);
        UstawNapisy({{cwicz[0], "\xE6wiczenie 3", "Exercise 3"},
                     {cwicz[1], "\xE6wiczenie 4", "Exercise 4"},
                     {cwicz[2], "\xE6wiczenie 5", "Exercise 5"},
                     {cwicz[3], "\xE6wiczenie 1", "Exercise 1"},
                     {cwicz[4], "\xE6wiczenie 2", "Exercise 2"}});
        grafika->show();
        cwicz[3]->setChecked(true);
        // One empty field is enough to restore both, so numerator and denominator come from the
        // same remembered pair.
        if (TekstPola(licznik[1]).empty() || TekstPola(mianownik[1]).empty()) {
            UstawNapis(licznik[1], ZapamietanyLicznik);
            UstawNapis(mianownik[1], ZapamietanyMianownik);
        }
        for (int i = 0; i < 2; ++i) {
            licznik[i]->show();
            mianownik[i]->show();
            znak_d[i]->show();
        }
        Picture1->Czysc();
        Picture1->show();
        UstawGore(znak[0], GoraPierwszejRownosci);
        UstawLewo(znak[0], Lewo(licznik[1]) + Szer(licznik[1]));
        znak[0]->show();
        klawisz_Click(0);
    }
    if (cwiczenia->isChecked()) {
        // Setting a checked box to true again emits no change in Qt, so it goes off and on to
        // signal one.
        cwiczenia->setChecked(false);
        cwiczenia->setChecked(true);
    }
    klawisz[0]->setFocus();
}

// Both directions clear the score. Turning exercises on locks klawisz[2] and clears the task flags
// before klawisz_Click(0) runs; turning them off unlocks the button and hides the score.
void ulamki::CWICZENIA_Click()
{
    UstawNapis(ocena, "");
    punktacja_.Zeruj();
    UstawNapis(punkty, "0");
    klawisz_Click(2);
    if (cwiczenia->isChecked()) {
        klawisz[2]->setEnabled(false);
        ZadanieTrwa = ZadanieWlasne = false;
        Label1->show();
        punkty->show();
        klawisz_Click(0);
        UstawNapis(znak_d[0], "");
    } else {
        klawisz[2]->setEnabled(true);
        ZadanieTrwa = false;
        Label1->hide();
        punkty->hide();
    }
    klawisz[0]->setFocus();
}

void ulamki::cwicz_Click(int)
{
    UstawNapis(ocena, "");
    punktacja_.Zeruj();
    UstawNapis(punkty, "0");
    if (cwiczenia->isChecked()) {
        cwiczenia->setChecked(false);
        cwiczenia->setChecked(true);
    }
    if (wybor[0]->isChecked() && Napis(klawisz[0]) == NapisDalej) UstawNapis(klawisz[0], "Start");
}

// Performs one step of the chosen exercise. Step 0 draws a new task. In exercise 0, step 1 shows
// the solution of the stored task and sets the step to -1; exercise 1 does its work in step 0 and
// leaves the step at 1.
void ulamki::cwiczenia0()
{
    // The square's side is the width divided by 3.5, and it is centred: a width of 7000 gives S =
    // 2000 and L = 2500.
    const double szer = Szerokosc(), S = szer / 3.5, L = (szer - S) / 2, T = Gora(Picture1) + Wys(Picture1) + 200;
    licznik[1]->setReadOnly(true);
    mianownik[1]->setReadOnly(true);
    Text_zero->hide();
    Frame3->hide();
    for (QWidget* w : {static_cast<QWidget*>(licznik[1]), static_cast<QWidget*>(mianownik[1]),
                       static_cast<QWidget*>(znak[0]), static_cast<QWidget*>(Picture1)})
        w->hide();
    double n = 0, d = 0;
    if (KrokCwiczenia == 0) {
        // Gives a proper fraction in lowest terms: 6 and 4 are swapped to 4/6 and reduced to 2/3,
        // while 2 and 2 become 1/2. Lowering n on a tie cannot reach 0, because d is at least 2.
        n = 1 + R(6);
        d = 2 + R(6);
        if (d == n) --n;
        if (n > d) std::swap(n, d);
        skroc_ulamek(n, d);
        // Wrapping from 99 to 0 keeps odd and even alternating, so extending and reducing tasks
        // take turns.
        if (++LicznikZadan > 99) LicznikZadan = 0;
    }
    const bool nieparzysty = LicznikZadan % 2 == 1;
    auto prostokat = [&](double x1, double y1, double x2, double y2, bool zaznaczony) {
        tlo->UstawStylWypelnienia(zaznaczony ? StylWypelnienia::KrzyzUkosny : StylWypelnienia::Przezroczyste);
        tlo->Prostokat(x1, y1, x2, y2);
    };
    // The task's square: q columns with the first p hatched, and k rows when
    // the counter is even.
    auto obrazek = [&](double p, double q, double k) {
        tlo->UstawGruboscPiora(1);
        tlo->UstawKolorWypelnienia(kNiebieski);
        tlo->UstawKolorPiora(kNiebieski);
        for (int i = 0; i < q; ++i)
            prostokat(L + i * S / q, T, L + (i + 1) * S / q, T + S, i < p);
        // For 2/3 with k = 4 the rows cut the three columns into 12 cells, 8 of them hatched,
        // which matches the unreduced 8/12.
        if (!nieparzysty)
            for (int i = 0; i < k; ++i)
                prostokat(L, T + i * S / k, L + S, T + (i + 1) * S / k, false);
        tlo->UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
    };
    const bool odpowiada = cwiczenia->isChecked() && !komputer->isChecked();
    const int c = WybraneCwiczenie();
    if (c == 0) {
        UstawSzer(opis, SzerokoscOpisu);
        UstawLewo(opis, (szer - SzerokoscOpisu) / 2);
        for (QWidget* w : {static_cast<QWidget*>(licznik[1]), static_cast<QWidget*>(mianownik[1]),
                           static_cast<QWidget*>(znak[0]), static_cast<QWidget*>(Picture1)})
            w->show();
        std::string wpisLicznika, wpisMianownika;
        if (KrokCwiczenia == 0) {
            if (nieparzysty) {
                Mnoznik = 2 + R(5);
                // Picks what the learner is given: 0 the factor in words, 1 the new numerator, 2
                // the new denominator. For 2/3 and factor 4 these are 4, 8 and 12. Outside
                // exercise mode the text names the factor whatever v is.
                const int v = R(3);
                const std::string k = std::to_string(Mnoznik);
                const std::string przez = std::string(PoJezyku("Rozszerz u\xB3"
                                                               "amek przez ",
                                                               "Extend a fraction of the ")) +
                                          " " + k + ".";
                UstawNapis(opis, v == 0 || !cwiczenia->isChecked() ? przez
                                                                   : std::string(PoJezyku("Rozszerz u\xB3"
                                                                                          "amek.",
                                                                                          "Extend fraction")));
                if (v == 1) wpisLicznika = TekstLiczby(Mnoznik * n);
                if (v == 2) wpisMianownika = TekstLiczby(Mnoznik * d);
                TablicaUlamkow[1] = {n, d};
            } else {
                Mnoznik = 2 + R(4);
                UstawNapis(opis, PoJezyku("Skr\xF3\xE6 ulamek.", "Shorten fraction."));
                // The stored fraction is already multiplied, so reducing it later gives n and d
                // back: 2/3 with factor 4 is stored as 8/12.
                TablicaUlamkow[1] = {Mnoznik * n, Mnoznik * d};
            }
            UstawNapis(licznik[1], TekstLiczby(TablicaUlamkow[1].Licznik));
            UstawNapis(mianownik[1], TekstLiczby(TablicaUlamkow[1].Mianownik));
            opis->show();
            obrazek(n, d, Mnoznik);
        }
        // In exercise mode the result is worked out already in step 0, so that the fields with
        // index 2 hold the correct answer; the red drawing waits for step 1.
        if (KrokCwiczenia == 1 || cwiczenia->isChecked()) {
            const Ulamek t = TablicaUlamkow[1];
            const double k = Mnoznik;
            double rl, rm;
            tlo->UstawGruboscPiora(2);
            tlo->UstawKolorPiora(kCzerwony);
            if (nieparzysty) {
                rl = k * t.Licznik;
                rm = k * t.Mianownik;
                if (KrokCwiczenia == 1) {
                    for (int i = 0; i < t.Mianownik; ++i)
                        prostokat(L + i * S / t.Mianownik, T, L + (i + 1) * S / t.Mianownik, T + S, false);
                    for (int i = 0; i < k; ++i)
                        prostokat(L, T + i * S / k, L + S, T + (i + 1) * S / k, false);
                }
            } else {
                rl = t.Licznik;
                rm = t.Mianownik;
                skroc_ulamek(rl, rm);
                if (KrokCwiczenia == 1) {
                    prostokat(L, T, L + S, T + S, false);
                    for (int i = 0; i < rm; ++i)
                        prostokat(L + i * S / rm, T, L + (i + 1) * S / rm, T + S, false);
                }
            }
            const std::string ml = TekstLiczby(rm);
            // Each digit takes 300 units. A reduced denominator is at most 7, hence one digit; an
            // extended one can reach 7 * 6 = 42 and takes 600. The numerator is smaller, so the
            // same width fits it.
            const double szerPola = 300.0 * static_cast<double>(nieparzysty ? ml.size() : 1);
            UstawNapis(licznik[2], TekstLiczby(rl));
            UstawNapis(mianownik[2], ml);
            Umiesc(licznik[2], 100, GoraLicznika, szerPola, 330);
            Umiesc(mianownik[2], 100, PoziomKreski + OdstepMianownika, szerPola, 330);
            PokazPole(2);
        }
        if (KrokCwiczenia == 1) {
            KrokCwiczenia = -1;
            UstawNapis(klawisz[0], "Start");
        }
        if (odpowiada) {
            // The answer fields, index 11, are laid exactly over the result fields and raised,
            // which covers the solution already written there.
            for (int i : {0, 1}) {
                QLineEdit* z = i == 0 ? licznik[2] : mianownik[2];
                QLineEdit* na = i == 0 ? licznik[11] : mianownik[11];
                na->setGeometry(z->geometry());
                na->show();
                na->raise();
            }
            // Only the given part is filled in; focus then goes to the numerator if it is empty,
            // otherwise to the denominator.
            if (!wpisLicznika.empty()) UstawNapis(licznik[11], wpisLicznika);
            if (!wpisMianownika.empty()) UstawNapis(mianownik[11], wpisMianownika);
            (TekstPola(licznik[11]).empty() ? licznik[11] : mianownik[11])->setFocus();
        } else if (KrokCwiczenia == -1) {
            opis->hide();
        }
    } else if (c == 1) {
        UstawNapis(opis, PoJezyku("Przedstaw w postaci u\xB3"
                                  "amka zaznaczon\xB9 cz\xEA\x9C\xE6 kwadratu.",
                                  "Present in the form of a fraction of the selected part of the square."));
        UstawSzer(opis, 2.5 * SzerokoscOpisu);
        UstawLewo(opis, (szer - 2.5 * SzerokoscOpisu) / 2);
        opis->show();
        licznik[1]->show();
        mianownik[1]->show();
        if (KrokCwiczenia == 0) {
            // An odd task asks for n/d itself; an even one has rows as well and expects the count
            // of cells, such as 8/12 for 2/3 with factor 4.
            Mnoznik = nieparzysty ? 2 + R(5) : 2 + R(4);
            const Ulamek zadanie = nieparzysty ? Ulamek{n, d} : Ulamek{Mnoznik * n, Mnoznik * d};
            if (odpowiada) {
                OczekiwanyLicznik = zadanie.Licznik;
                OczekiwanyMianownik = zadanie.Mianownik;
                licznik[1]->clear();
                mianownik[1]->clear();
                // Both fields were locked at the start of the method; here the learner types the
                // answer straight into them.
                licznik[1]->setReadOnly(false);
                mianownik[1]->setReadOnly(false);
                licznik[1]->setFocus();
            } else {
                UstawNapis(licznik[1], TekstLiczby(zadanie.Licznik));
                UstawNapis(mianownik[1], TekstLiczby(zadanie.Mianownik));
            }
            obrazek(n, d, Mnoznik);
            KrokCwiczenia = 1;
            UstawNapis(klawisz[0], "Start");
        }
    }
}

}  // namespace narvoA
