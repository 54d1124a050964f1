// The lesson's flow: Start / Next and Remove, the tasks drawn at random,
// the keys of the fraction boxes, and the check of the pupil's answer with
// its verdict and points.
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>
#include <utility>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/losowe.h"
#include "engine/tekst.h"
#include "engine/ulamek.h"
#include "lessons/ulamki/litery.h"
#include "lessons/ulamki/pola.h"
#include "lessons/ulamki/ulamki.h"
#include "lessons/ulamki/wpisywanie.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

namespace {

// A whole number from 0 to n - 1.
int R(int n)
{
    // The cast drops the fraction, so R(3) gives 0, 1 or 2; the upper bound holds as long as
    // LiczbaLosowa stays below 1.
    return static_cast<int>(n * LiczbaLosowa());
}

// The test is exact, with no tolerance: 6.0 / 3 passes and 7.0 / 3 does not. A NaN fails it, an
// infinity passes.
bool Calkowite(double x)
{
    return x == std::floor(x);
}

}  // namespace

// A hidden label keeps its text, so the wording alone would still report the last verdict; both
// conditions are needed.
bool ulamki::OcenaDobraWidoczna() const
{
    return ocena->isVisible() && Napis(ocena) == OcenaDobrze;
}

// Besides hiding the verdict this opens a new task in the scoring, so callers skip it while a
// pupil is still correcting an answer.
void ulamki::UkryjOcene()
{
    ocena->hide();
    punktacja_.NoweZadanie(komputer->isChecked());
}

// One entry for both buttons: 0 is Start / Next, 2 is Remove. The caption of button 0 serves as
// state: while it reads NapisDalej a press advances the current steps, otherwise it starts a task.
// suma_ulamkow and the key handlers also call this with 2 to clear the row.
void ulamki::klawisz_Click(int Index)
{
    licznik[1]->setReadOnly(false);
    mianownik[1]->setReadOnly(false);
    UstawZiarnoZZegara(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    if (komputer->isChecked()) ZadanieTrwa = false;
    if (Index == 2) {
        Usun();
        return;
    }
    if (wybor[0]->isChecked()) {
        if (SkalaOknaX == 1) {
            UstawLewo(ocena, Lewo(opis));
            UstawGore(ocena, Gora(klawisz[0]) - 1.5 * Wys(ocena));
        }
        // Usun puts the caption back to "Start" and the step to -1, so the caption is set after it
        // and the increment below makes the first step 0. An unfinished exercise skips this block
        // and keeps its task.
        if (Napis(klawisz[0]) != NapisDalej && (!cwiczenia->isChecked() || !ZadanieTrwa)) {
            Usun();
            UstawNapis(klawisz[0], NapisDalej);
            ZadanieTrwa = true;
        }
        ++KrokCwiczenia;
        if (Napis(klawisz[0]) == NapisDalej) cwiczenia0();
        return;
    }
    if (SkalaOknaX == 1) {
        UstawLewo(ocena, Lewo(klawisz[2]) + Szer(klawisz[2]) + 50);
        UstawGore(ocena, Gora(klawisz[0]));
    }
    // In an exercise a verdict asking for a correction stays through the press, because UkryjOcene
    // would also open a new task in the scoring.
    if (!(Napis(ocena) == OcenaPopraw && cwiczenia->isChecked())) UkryjOcene();
    if (Napis(klawisz[0]) == NapisDalej) {
        ++KrokCwiczenia;
        if (TrybLiter)
            suma_tekst();
        else
            cwicz1();
        return;
    }
    // Slots 0 and 1 of TablicaUlamkow hold the given fractions, so the result goes to slot 2.
    IndeksWyniku = 2;
    const int c = WybraneCwiczenie();
    // Numbers are drawn when no task is pending and the pupil typed none of their own. With no
    // exercise selected c is -1 and the boxes keep what they hold.
    if (!ZadanieTrwa && !ZadanieWlasne && cwiczenia->isChecked()) {
        if (c == 2) {
            LosujZadanieLiter();
            suma_tekst();
        } else if (c >= 0) {
            LosujZadanie();
        }
    } else if (ZadanieWlasne && cwiczenia->isChecked() && c == 2) {
        suma_tekst();
    }
    sprawdz_tekst();
    if (licznik[11]->isVisible()) licznik[11]->setFocus();
    // A pending exercise without a verdict is not laid out again, since suma_ulamkow would first
    // clear the answers typed so far.
    if (!ZadanieTrwa || ocena->isVisible() || !cwiczenia->isChecked()) {
        if (TrybLiter == 0)
            suma_ulamkow();
        else
            suma_tekst();
        ZadanieTrwa = true;
    }
    if (licznik[11]->isVisible()) licznik[11]->setFocus();
}

// Empties the step row and resets the state that goes with it. Boxes 0 and 1, the given fractions,
// are left alone, so the same task can be laid out again from them.
void ulamki::Usun()
{
    KrokCwiczenia = -1;
    tlo->Czysc();
    opis->hide();
    UstawNapis(klawisz[0], "Start");
    if (!(Napis(ocena) == OcenaPopraw && cwiczenia->isChecked())) UkryjOcene();
    Picture1->Czysc();
    for (int k = 2; k <= 20; ++k) {
        if (k <= 10) {
            Umiesc(znak[k], 4000, 0, Szer(znak[k]), Wys(znak[k]));
            Umiesc(znak_d[k], 5000, 0, 375, 300);
            znak[k]->hide();
            znak_d[k]->hide();
        }
        UstawLewo(licznik[k], 4080);
        UstawGore(licznik[k], 480);
        UstawLewo(mianownik[k], 4080);
        UstawGore(mianownik[k], 840);
        for (QLineEdit* p : {licznik[k], mianownik[k]}) {
            p->hide();
            p->clear();
        }
    }
    for (QLineEdit* c : calkowita) {
        UstawLewo(c, 4080);
        UstawGore(c, 1320);
        c->hide();
        c->clear();
    }
    PamiecRysunku = 0;
    znak[1]->hide();
    JestCalosc = CaloscPokazana = PosrednieZmienione = WynikSkracany = false;
    if (wybor[1]->isChecked()) Picture1->show();
    ZerujIndeksyWiersza();
    RownoscDoOdslony = 0;
    ZnakDoOdslony = 2;
    for (QLabel* z : {znak_dzial[0], znak_dzial[1], znak_rowna})
        z->hide();
}

// Each fraction is built as k times a small numerator over k times a small denominator, so a
// common factor k is there to cancel. With k = 3, a = 3 * 2 and b = 3 * 4 give 6/12.
void ulamki::LosujZadanie()
{
    if (++LicznikLosowan > 10) LicznikLosowan = 0;
    OdpowiedzBledna = false;
    const int cw = WybraneCwiczenie();
    const bool rowne = cw == 3, wielokrotne = cw == 4;
    // In the first draws of a cycle a zero numerator is drawn again. Once a zero is accepted the
    // counter returns to 0, so the second fraction of the same task cannot be zero too.
    auto licznikBezZera = [this](int k, int zakres) {
        int x;
        do
            x = k * R(zakres);
        while (LicznikLosowan < 5 && x == 0);
        if (x == 0) LicznikLosowan = 0;
        return x;
    };
    int k = rowne || wielokrotne ? R(2) + 1 : R(3) + 2;
    int a = licznikBezZera(k, wielokrotne ? 3 : 4);
    int b = k * (R(3) + (wielokrotne ? 3 : 4));
    k = wielokrotne ? R(3) + 1 : R(3) + 2;
    int c = licznikBezZera(k, 4);
    int d = k * (R(3) + 4);
    const int s = R(3), t = R(3) + 2;
    // These overrides break the c < d guarantee of the draw: with b = 4 and c = 12 the equal
    // denominator makes d = 4, and c is then cut to 3.
    if (rowne) d = b;
    if (wielokrotne) d = t * b;
    // Both fractions proper (numerator below denominator) before the order is
    // chosen, so a swap never brings an improper one to the front.
    if ((rowne || wielokrotne) && c >= d) c = d - 1;
    // About one task in three is a subtraction. The larger fraction goes first so the result is
    // not negative: 2/8 - 4/8 becomes 4/8 - 2/8. Equal fractions stay and give 0.
    if (s == 0) {
        UstawNapis(znak_d[1], "-");
        if (static_cast<double>(a) / b < static_cast<double>(c) / d) {
            std::swap(a, c);
            std::swap(b, d);
        }
    } else {
        UstawNapis(znak_d[1], "+");
    }
    UstawNapis(licznik[0], std::to_string(a));
    UstawNapis(mianownik[0], std::to_string(b));
    UstawNapis(licznik[1], std::to_string(c));
    UstawNapis(mianownik[1], std::to_string(d));
}

void ulamki::LosujZadanieLiter()
{
    UstawNapis(znak_d[0], "");
    UstawNapis(znak_d[1], R(3) == 0 ? "-" : "+");
    // A third of the characters are digits and the rest letters. The denominators' digit set
    // starts at 1, so a drawn denominator is not zero.
    auto znak = [](const char* cyfry) {
        const char* zbior = R(3) == 0 ? cyfry : "abcdxyz";
        return std::string(1, zbior[R(6)]);
    };
    UstawNapis(licznik[0], znak("0123456"));
    UstawNapis(licznik[1], znak("0123456"));
    UstawNapis(mianownik[0], znak("1234568"));
    UstawNapis(mianownik[1], znak("1234568"));
}

void ulamki::Sprawdz(int)
{
    // Finds the last visible answer box: with 11 to 13 showing, j is 13. If box 11 is hidden j
    // becomes 10, which the later j >= 11 tests take as no fraction answered.
    int j = 20;
    for (int i = 11; i <= 20; ++i)
        if (!licznik[i]->isVisible()) {
            j = i - 1;
            break;
        }
    ZadanieWlasne = false;
    UstawNapis(klawisz[0], "Start");
    KrokCwiczenia = -1;
    bool dobrze = false;
    if (TrybLiter) {
        if (!cwicz[2]->isChecked()) return;
        // A letter answer is compared with the computed text rather than worked out again. Answer
        // box j lies over computed box j - 9, the pairing made by PokazPolaOdpowiedzi.
        if (calkowita[1]->isVisible())
            dobrze = PostacPorownania(TekstPola(calkowita[0])) == PostacPorownania(TekstPola(calkowita[1]));
        else
            dobrze = j >= 11 &&
                     PostacPorownania(TekstPola(licznik[j - 9])) == PostacPorownania(TekstPola(licznik[j])) &&
                     PostacPorownania(TekstPola(mianownik[j - 9])) == PostacPorownania(TekstPola(mianownik[j]));
    } else {
        double a = WartoscPola(licznik[0]), b = WartoscPola(mianownik[0]), c = WartoscPola(licznik[1]),
               d = WartoscPola(mianownik[1]);
        // Reduces both given fractions in place through the pointers; a zero numerator gets
        // denominator 1 instead.
        for (auto [l, m] : {std::pair<double*, double*>{&a, &b}, {&c, &d}}) {
            if (*l == 0)
                *m = 1;
            else
                skroc_ulamek(*l, *m);
        }
        // The plain product serves as common denominator, as the result is reduced later: 1/4 +
        // 1/6 gives 10/24, then 5/12.
        double M = d * b;
        if (Napis(znak_d[0]) == "-") a = -a;
        double N = Napis(znak_d[1]) != "+" ? d * a - b * c : d * a + b * c;
        const double znakWyniku = N < 0 ? -1 : 1;
        N = std::fabs(N);
        const double l = j >= 11 ? WartoscPola(licznik[j]) : 0, m = j >= 11 ? WartoscPola(mianownik[j]) : 0;
        // The text is compared here because an empty box also reads as the number 0 and would pass
        // as an answer.
        if (N == 0) {
            dobrze = Trim(TekstPola(calkowita[1])) == "0";
        } else if (Calkowite(N / M)) {
            dobrze = WartoscPola(calkowita[1]) == znakWyniku * N / M;
        } else {
            skroc_ulamek(N, M);
            // An improper result must be given as a mixed number: for 7/4 the pupil needs 1 and
            // 3/4, for -7/4 the whole part is -1.
            if (N > M) {
                const double w = std::floor(N / M);
                N = std::fmod(N, M);
                dobrze = WartoscPola(calkowita[1]) == znakWyniku * w && l == N && m == M;
            } else {
                // The step row shows the minus before the pupil's boxes.
                dobrze = l == N && m == M;
            }
        }
    }
    OdpowiedzBledna = !dobrze;
    Werdykt(dobrze);
}

void ulamki::SprawdzJakiUlamek()
{
    const int c = WybraneCwiczenie();
    bool dobrze;
    if (c == 0) {
        dobrze = Trim(TekstPola(licznik[2])) == Trim(TekstPola(licznik[11])) &&
                 Trim(TekstPola(mianownik[2])) == Trim(TekstPola(mianownik[11]));
        // The answer is judged before this press, so whatever the next step changes in the boxes
        // cannot affect it.
        if (KrokCwiczenia == 0) klawisz_Click(0);
    } else if (c == 1 || c == 3 || c == 4) {
        if (TekstPola(licznik[1]).empty() || TekstPola(mianownik[1]).empty()) return;
        double x = WartoscPola(licznik[1]), y = std::round(WartoscPola(mianownik[1]));
        skroc_ulamek(x, y);
        // Both sides are reduced, so 2/4 is accepted where 1/2 is expected. The expected members
        // themselves stay reduced afterwards.
        skroc_ulamek(OczekiwanyLicznik, OczekiwanyMianownik);
        dobrze = x == OczekiwanyLicznik && y == OczekiwanyMianownik;
    } else {
        return;
    }
    Werdykt(dobrze);
    if (dobrze) opis->hide();
}

// Shared end of both checks: scores the answer, shows the verdict and decides what Start does
// next. A right answer ends the task, so Start brings a new one; a wrong one keeps it pending for
// another try.
void ulamki::Werdykt(bool dobrze)
{
    const int c = WybraneCwiczenie();
    const int punktyZadania = wybor[0]->isChecked() ? 1 : c == 2 ? 3 : c == 1 ? 2 : 1;
    const std::string& werdykt = punktacja_.Ocen(dobrze, punktyZadania);
    UmiescOcene();
    PokazOcene(ocena, punkty, werdykt, punktacja_.Punkty());
    ocena->raise();
    if (dobrze) {
        ZadanieTrwa = false;
        KrokCwiczenia = -1;
        klawisz[0]->setFocus();
        if (wybor[0]->isChecked()) UstawNapis(klawisz[0], "Start");
    } else {
        ZadanieTrwa = true;
    }
}

// The enlarged window centres both the verdict and the task of "Jaki to
// u³amek" in the keys' row, so there the verdict takes the room between the
// keys and the task (its width within that room), where the addition exercises of the design's size put it.
void ulamki::UmiescOcene()
{
    if (SkalaOknaX == 1) return;
    // The full place and width are restored first, so a narrowing made for an earlier verdict does
    // not last.
    UstawLewo(ocena, LewoOceny);
    UstawSzer(ocena, SzerokoscOceny);
    if (!wybor[0]->isChecked() || !opis->isVisible()) return;
    UstawLewo(ocena, Lewo(klawisz[2]) + Szer(klawisz[2]) + 50);
    UstawSzer(ocena, std::min(SzerokoscOceny, Lewo(opis) - Lewo(ocena) - 50));
}

void ulamki::komputer_Click()
{
    ZadanieTrwa = false;
    klawisz_Click(2);
}

// Outside exercises a click flips the sign and works the task out again at once. An empty first
// sign stands for plus, so it turns into a minus.
void ulamki::znak_d_Click(int Index)
{
    if (Index > 1 || cwiczenia->isChecked()) return;
    if (Napis(znak_d[Index]) == "-") {
        UstawNapis(znak_d[Index], "+");
        UstawGore(znak_d[Index], GoraZnakuPierwszego);
    } else {
        UstawNapis(znak_d[Index], "-");
        UstawGore(znak_d[Index], GoraZnakuPierwszego - 20);
    }
    klawisz_Click(0);
}

// The result goes back through KeyAscii: 0 tells eventFilter to swallow the key, another value is
// the character to enter. Enter in a given box starts the pupil's own task, in an answer box it
// checks the answer.
void ulamki::KlawiszUlamka(QLineEdit* pole, int Index, int& KeyAscii, bool wLiczniku)
{
    if (!wybor[1]->isChecked()) {
        if (KeyAscii == 13) {
            SprawdzJakiUlamek();
            KeyAscii = 0;
        }
        return;
    }
    const bool dany = Index < 2;
    const bool odpowiedzi = cwiczenia->isChecked() && !komputer->isChecked();
    if (KeyAscii == 13) {
        KeyAscii = 0;
        if (dany) {
            ZadanieWlasne = true;
            ZadanieTrwa = false;
            klawisz_Click(0);
        } else if (odpowiedzi) {
            Sprawdz(Index);
        }
        return;
    }
    const RodzajPola rodzaj = wLiczniku ? (dany ? RodzajPola::LicznikDany : RodzajPola::LicznikOdpowiedzi)
                                        : (dany ? RodzajPola::MianownikDany : RodzajPola::MianownikOdpowiedzi);
    // The filter runs before the row is cleared below, because clearing can hide the verdict it
    // asks about.
    KeyAscii = FiltrKlawisza(rodzaj, KeyAscii, TekstPola(pole), OcenaDobraWidoczna());
    if (dany && cwiczenia->isChecked()) {
        klawisz_Click(2);
        UstawNapis(klawisz[0], "Start");
        ZadanieWlasne = true;
        KrokCwiczenia = -1;
    }
}

void ulamki::licznik_KeyPress(int Index, int& KeyAscii)
{
    KlawiszUlamka(licznik[Index], Index, KeyAscii, true);
}

void ulamki::mianownik_KeyPress(int Index, int& KeyAscii)
{
    KlawiszUlamka(mianownik[Index], Index, KeyAscii, false);
}

void ulamki::calkowita_KeyPress(int, int& KeyAscii)
{
    if (KeyAscii == 13) {
        KeyAscii = 0;
        if (!cwiczenia->isChecked())
            klawisz_Click(0);
        else if (!komputer->isChecked())
            Sprawdz(1);
        return;
    }
    KeyAscii = FiltrKlawisza(RodzajPola::Calosc, KeyAscii, {}, OcenaDobraWidoczna());
}

void ulamki::liczba_text_KeyPress(int, int& KeyAscii)
{
    if (KeyAscii == 13) {
        KeyAscii = 0;
        Oblicz_Click();
    }
}

void ulamki::Pole_GotFocus(QLineEdit* pole, int Index)
{
    if (!wybor[1]->isChecked()) return;
    if (Index < 2 && !cwiczenia->isChecked()) klawisz_Click(2);
    // Selecting waits for the event loop, since the mouse press that gave the focus would
    // otherwise drop the selection.
    QTimer::singleShot(0, pole, &QLineEdit::selectAll);
}

}  // namespace narvoA
