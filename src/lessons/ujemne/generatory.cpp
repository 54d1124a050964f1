// The generators of the rational-numbers lesson in its window: each draws a
// task (or reads the pupil's own numbers), writes it into the row of its
// screen and leaves the expected results and the markers' targets in the
// shared values.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "lessons/kit/skala.h"
#include "lessons/ujemne/os_liczbowa.h"
#include "lessons/ujemne/rownania.h"
#include "lessons/ujemne/ujemne.h"
#include "lessons/ujemne/widocznosc.h"
#include "lessons/ujemne/zadania.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace ujemne_kontrolki;
namespace ul = ujemne_liczby;

namespace {
// Turns a drawn or typed task into screen text and shared values. The ul functions do the drawing
// and the arithmetic; the methods here choose the arguments from the level and the exercises box,
// place the row and copy the result into s_, from which the markers and the check work.
// Comparison, sums, products with quotients, and equations each have their own entry, and own
// numbers go through CzytajPare, suma_wlasna or the WlasneLiczby flag. Values must reach s_ before
// suwanie or klawisz_Click is called, since those calls act on the new task.
double Prawo(const QWidget* w)
{
    return Lewo(w) + Szer(w);
}

// What the check and the markers read of a drawn or an own addition.
void PrzyjmijSume(StanUjemnych& st, const ul::Suma& s)
{
    // The operands are not copied here: each caller stores LiczbaGorna, LiczbaDolna and LiczbaB
    // itself.
    st.WartoscLewa = s.WartoscLewa;
    st.WartoscPrawa = s.WartoscPrawa;
    st.WiekszyModul = s.WiekszyModul;
    st.Suma = s.Suma;
    st.ZapisPosredni = s.ZapisPosredni;
    st.SkalaOsi = s.SkalaOsi;
}
}  // namespace

// Draws a pair and asks for the sign between the numbers. Unlike the equations, it calls suwanie
// in exercises as well as in demonstrations.
void ujemne::porownaj()
{
    const int poziom = Poziom();
    s_.ZadanieZakonczone = false;
    UstawNapis(znak, "?");
    znak->setEnabled(true);
    s_.WlasneLiczby = false;
    UstawNapis(ocena[0], "");
    for (QLineEdit* p : licz_ba)
        UstawSzer(p, poziom == 3 ? 1500 : s_.SzerokoscBazowa0);
    // Must follow the change of width, as the box ends where the sign begins: with the sign at
    // 6000 and a width of 1500 the box starts at 4500.
    UstawLewo(licz_ba[0], Lewo(znak) - Szer(licz_ba[0]));

    const ul::Porownanie p = ul::LosujPorownanie(poziom, Opt[0]->isChecked() ? 0 : 2);
    UstawNapis(licz_ba[0], p.lewy);
    UstawNapis(licz_ba[1], p.prawy);
    s_.WartoscLewa = p.WartoscLewa;
    s_.WartoscPrawa = p.WartoscPrawa;
    s_.LiczbaGorna = p.LiczbaGorna;
    s_.LiczbaDolna = p.LiczbaDolna;
    s_.ZnakPoprawny = p.ZnakPoprawny;
    s_.Przesuniecie = p.Przesuniecie;
    s_.CzynnikWspolny = p.CzynnikWspolny;
    s_.PorownanieIlorazow = p.PorownanieIlorazow;
    s_.SkalaOsi = p.SkalaOsi;
    if (poziom == 3) {
        // DzielnaA keeps its older value when no quotients are compared, so it has a meaning only
        // while PorownanieIlorazow is true.
        if (p.PorownanieIlorazow) s_.DzielnaA = p.DzielnaA;
        s_.LiczbaA = p.LiczbaA;
        s_.LiczbaB = p.LiczbaB;
        s_.ZnakLiczb = p.ZnakLiczb;
        UstawNapis(licz_ba_por[0], ul::Tekst(p.LiczbaA));
        UstawNapis(licz_ba_por[1], ul::Tekst(p.LiczbaB));
        UstawNapis(znak_por, p.ZnakLiczb);
    } else {
        s_.PierwszaLiczba = p.LiczbaGorna;
        s_.DrugaLiczba = p.LiczbaDolna;
    }
    znak->setFocus();
    // With the question mark selected, the first typed character replaces it.
    znak->selectAll();
    suwanie();
}

// Reads both boxes into two values each: where the marker stands and what the number is worth in
// the comparison. They differ only for a modulus.
void ujemne::CzytajPare(bool zRuchem)
{
    const auto Czytaj = [](const std::string& t, double& marker, double& wartosc) {
        // For |-5| the marker goes to -5 while the compared value is 5, so against 3 the relation
        // is "greater" although the marker lies further left. The length test keeps a lone bar,
        // which is both first and last character, out of this branch.
        if (t.size() >= 2 && t.front() == '|' && t.back() == '|') {
            // Only the opening bar is cut off; the closing one stays in the text, so this counts
            // on Wartosc reading just the number in front of it.
            marker = ul::Wartosc(std::string_view(t).substr(1));
            wartosc = std::abs(marker);
        } else {
            marker = wartosc = ul::Wartosc(t);
        }
    };
    Czytaj(Napis(licz_ba[0]), s_.LiczbaGorna, s_.WartoscLewa);
    Czytaj(Napis(licz_ba[1]), s_.LiczbaDolna, s_.WartoscPrawa);
    s_.ZnakPoprawny = ul::Relacja(s_.WartoscLewa, s_.WartoscPrawa);
    // Equations need the values alone: cw5 works out their scale and starts the markers itself.
    if (WybranyTyp() == Rownania) return;
    s_.SkalaOsi = ul::SkalaOsi({s_.LiczbaGorna, s_.LiczbaDolna});
    if (zRuchem && !CWICZENIA->isChecked()) suwanie();
}

// A demonstration moves its markers to the newly read pair at once; an exercise just gets its
// expected relation and scale updated.
void ujemne::liczba_lost()
{
    CzytajPare(true);
}

// The row of the four operations from znak at `lewo`, every box at its base
// width.
void ujemne::UlozWiersz(double lewo)
{
    // suma_wlasna may have widened the boxes for long numbers, so the base widths come back before
    // the row is placed again.
    const double baza[4] = {s_.SzerokoscBazowa0, s_.SzerokoscBazowa1, s_.SzerokoscBazowa2, s_.SzerokoscBazowa3};
    for (int i = 0; i < 4; ++i)
        UstawSzer(text_liczba[i], baza[i]);
    UstawZnakNaMiejscu(lewo);
}

// With no middle step the result follows the first equals sign.
void ujemne::WynikBezPosredniego()
{
    Ukryj({text_liczba[2], znak_rowna[1]});
    // Reads the place of the first equals sign, so it must run after the row is laid out and again
    // whenever the sign is moved. An equals sign at 7000 with a width of 400 puts the result at
    // 7400.
    UstawLewo(text_liczba[3], Prawo(znak_rowna[0]));
}

// Draws a sum a + b for both types. Subtraction is the same sum seen from the other side, with the
// opposite of b written as the number taken away.
void ujemne::dodawanie()
{
    const bool odejmowanie = WybranyTyp() == Odejmowanie, cwiczenia = CWICZENIA->isChecked();
    const int poziom = Poziom();
    s_.SkalaOsi = 1;
    s_.ZadanieZakonczone = false;
    s_.WlasneLiczby = false;
    UlozWiersz(SzerokoscOkna / (odejmowanie ? 2 : 3));
    // Hidden first, since only an exercise shows the result boxes again below; a demonstration
    // leaves this method with them still hidden.
    Ukryj({text_liczba[2], text_liczba[3], znak_rowna[1]});
    UkryjLiczniki();

    const ul::Suma s = ul::LosujSume(s_.WorekZadan, poziom == 3 && cwiczenia, poziom == 3);
    // Both markers are given the first addend, and the second is kept apart in LiczbaB.
    s_.LiczbaGorna = s_.LiczbaDolna = s.a;
    s_.LiczbaB = s.b;
    // What is given depends on the mode: level 2 exercises give the sum and ask for the operands,
    // other subtraction exercises give the difference to be rewritten, and the remaining cases
    // give both addends.
    if (cwiczenia && poziom == 2) {
        UstawNapis(text_liczba[3], ul::Tekst(s.Suma));
        UstawNapis(text_liczba[0], "");
        UstawNapis(text_liczba[1], "");
    } else if (cwiczenia && odejmowanie) {
        UstawNapis(text_liczba[0], "");
        UstawNapis(text_liczba[1], "");
        UstawNapis(liczba_ujemna[0], ul::Tekst(s.a));
    } else {
        UstawNapis(text_liczba[0], ul::Tekst(s.a));
        UstawNapis(text_liczba[1], ul::WNawiasie(s.b));
        UstawNapis(text_liczba[3], "");
    }
    PrzyjmijSume(s_, s);
    if (!s.o.empty()) {
        if (cwiczenia) Pokaz({text_liczba[2], text_liczba[3], znak_rowna[1]});
    } else {
        WynikBezPosredniego();
        if (cwiczenia) text_liczba[3]->show();
    }
    if (odejmowanie && !cwiczenia) UstawNapis(liczba_ujemna[0], Napis(text_liczba[0]));
    // The subtracted number is the opposite of b: b = 3 is written as (-3) and b = -3 as 3, so a -
    // 3 stands beside a + (-3).
    UstawNapis(liczba_ujemna[1], s.b > 0 ? "(-" + ul::Tekst(s.b) + ")" : ul::Tekst(std::abs(s.b)));
}

// Rebuilds the sum from typed numbers, reading the pair of boxes that belongs to the type, and
// fits the widths to the text.
void ujemne::suma_wlasna()
{
    const bool odejmowanie = WybranyTyp() == Odejmowanie, cwiczenia = CWICZENIA->isChecked();
    s_.SkalaOsi = 1;
    std::string t1 = ul::Ograniczona(Trim(Napis(odejmowanie ? liczba_ujemna[0] : text_liczba[0])));
    if (!odejmowanie) UstawNapis(text_liczba[0], t1);
    const double x = ul::WartoscWNawiasie(t1);
    std::string t2 = ul::Ograniczona(Trim(Napis(odejmowanie ? liczba_ujemna[1] : text_liczba[1])));
    double y = ul::WartoscWNawiasie(t2);
    if (odejmowanie) {
        if (ul::Wartosc(t2) < 0) UstawNapis(liczba_ujemna[1], "(" + t2 + ")");
        // From here on a difference is a sum: 5 - 3 gives x = 5, y = -3 and the sum 2. LiczbaB
        // therefore holds the negated number.
        y = -y;
    } else {
        UstawNapis(text_liczba[1], t2);
    }
    s_.LiczbaGorna = s_.LiczbaDolna = x;
    s_.LiczbaB = y;
    const ul::Suma s = ul::WlasnaSuma(x, y);
    // In a subtraction exercise these two boxes hold the pupil's rewriting, so they are not
    // overwritten.
    if (!(odejmowanie && cwiczenia)) {
        UstawNapis(text_liczba[0], ul::Tekst(x));
        UstawNapis(text_liczba[1], ul::WNawiasie(y));
    }
    PrzyjmijSume(s_, s);

    // Up to two characters fit the base width; longer text is measured by its length, so -125 in
    // the first box gets 4 * 300 = 1200.
    const auto Szerokosc = [this](int i, double baza, double naZnak) {
        const std::size_t n = Napis(text_liczba[i]).size();
        UstawSzer(text_liczba[i], n < 3 ? baza : naZnak * static_cast<double>(n));
    };
    Szerokosc(0, s_.SzerokoscBazowa0, 300);
    Szerokosc(1, s_.SzerokoscBazowa1, 250);
    // A middle step of nine characters gets (9 - 2) * 200 + 100 = 1500.
    UstawSzer(text_liczba[2], s.ZapisPosredni.size() > 7 ? (static_cast<double>(s.ZapisPosredni.size()) - 2) * 200 + 100
                                                         : s_.SzerokoscBazowa2);
    const std::size_t nWyniku = Napis(text_liczba[3]).size();
    // The text in the box decides whether to widen, but the computed sum gives the width, so an
    // empty result box stays at its base width.
    UstawSzer(text_liczba[3], nWyniku < 3 ? s_.SzerokoscBazowa3 : 350 * static_cast<double>(ul::Tekst(s.Suma).size()));
    // The sign stays where it is; placing it again lets its neighbours follow the new widths. The
    // result is moved afterwards, because it depends on the equals sign.
    UstawZnakNaMiejscu(Lewo(znak));
    if (s.o.empty()) WynikBezPosredniego();
}

// Demonstration mode, Enter in an operand: the pupil's own addition or
// subtraction is set up and shown.
void ujemne::WlasneDzialanie()
{
    const bool odejmowanie = WybranyTyp() == Odejmowanie;
    s_.SkalaOsi = 1;
    klawisz->show();
    if (odejmowanie) {
        Pokaz({text_liczba[0], text_liczba[1], znak_rowna[0], znak});
        for (QLineEdit* p : liczba_ujemna)
            UstawNapis(p, ul::Ograniczona(Trim(Napis(p))));
    }
    suma_wlasna();
    if (odejmowanie) {
        UstawNapis(liczba_ujemna[0], ul::Tekst(s_.LiczbaGorna));
        // LiczbaB was negated by suma_wlasna, so the sign is turned back to show the number that
        // was typed.
        UstawNapis(liczba_ujemna[1], ul::WNawiasie(-s_.LiczbaB));
        const std::size_t n = Napis(liczba_ujemna[0]).size();
        UstawSzer(liczba_ujemna[0], n < 3 ? s_.SzerokoscBazowa0 : 300 * static_cast<double>(n));
        UstawSzer(text_liczba[0], Szer(liczba_ujemna[0]));
    }
    UstawZnakNaMiejscu(SzerokoscOkna / (odejmowanie ? 2 : 3));
    // Repeated although suma_wlasna has done it, because the row has just been placed anew.
    if (s_.ZapisPosredni.empty()) WynikBezPosredniego();
    klawisz->setFocus();
    // Cleared before the button's handler runs, so that the new sum does not start from a step
    // left by the previous one.
    s_.DrugiKrokSumy = false;
    klawisz_Click();
}

// Gives no value when the text is rejected and puts the cursor in that box for correction. The
// zgloszono flag is passed on, so one flag can serve both operands of a task.
std::optional<double> ujemne::WartoscWpisana(QLineEdit* pole, bool& zgloszono)
{
    const std::optional<double> v = ul::WartoscFormuly(Trim(Napis(pole)), zgloszono);
    if (!v) pole->setFocus();
    return v;
}

// Returns false only when an own number is rejected; a drawn task always succeeds. Own numbers are
// used once, then the flag is cleared and the next call draws.
bool ujemne::IloczynLubIloraz(bool iloczyn)
{
    const bool cwiczenia = CWICZENIA->isChecked();
    const int poziom = Poziom();
    UstawNapis(ocena[0], "");
    UlozWiersz(SzerokoscOkna / 3);
    s_.ZadanieZakonczone = false;
    const std::string d = iloczyn ? std::string("\x95") : ZnakDzielenia;
    double wynik = 0;
    if (s_.WlasneLiczby) {
        bool zgloszono = false;
        const std::optional<double> a = WartoscWpisana(text_liczba[0], zgloszono);
        std::optional<double> b;
        // The second box is not read after a bad first one, so the focus stays on the first
        // mistake.
        if (a) b = WartoscWpisana(text_liczba[1], zgloszono);
        // Rounding comes before the zero test: a divisor of 0.00001 becomes 0 at four places and
        // is refused instead of giving a huge quotient.
        if (b) *b = ZaokraglijParzyscie(*b, 4);
        if (b && !iloczyn && *b == 0) {
            PokazKomunikat("Dzielnik musi by\xE6 r\xF3\xBFny od zera. Popraw.");
            text_liczba[1]->setFocus();
            b.reset();
        }
        // A rejected number leaves no task to judge, and the next Start
        // draws one.
        if (!b) {
            s_.ZadanieZakonczone = true;
            s_.WlasneLiczby = false;
            return false;
        }
        // For a division Iloczyn holds the dividend: 12 divided by 4 leaves 12 here and 3 in
        // Iloraz.
        s_.Iloczyn = iloczyn ? *a * *b : *a;
        if (!iloczyn) s_.Iloraz = *a / *b;
        wynik = iloczyn ? s_.Iloczyn : s_.Iloraz;
        // An exercise gets neither the middle step nor the result written in, as they would give
        // the answer away.
        if (!cwiczenia) UstawNapis(text_liczba[2], ul::ZapisPosredniDzialania(std::abs(*a), std::abs(*b), wynik, d));
        if (wynik != 0 && !cwiczenia) UstawNapis(text_liczba[3], ul::Tekst(wynik));
        s_.WlasneLiczby = false;
    } else {
        const ul::Dzialanie z = iloczyn ? ul::LosujIloczyn(poziom, cwiczenia) : ul::LosujIloraz(poziom, cwiczenia, d);
        UstawNapis(text_liczba[0], z.liczba0);
        UstawNapis(text_liczba[1], z.liczba1);
        UstawNapis(text_liczba[2], z.posredni);
        UstawNapis(text_liczba[3], z.wynik);
        s_.Iloczyn = z.Iloczyn;
        s_.Iloraz = z.Iloraz;
        wynik = iloczyn ? z.Iloczyn : z.Iloraz;
    }
    text_liczba[2]->show();
    // A result of zero ends the row at the middle box, so the second equals sign and the last box
    // are hidden.
    text_liczba[3]->setVisible(wynik != 0);
    znak_rowna[1]->setVisible(wynik != 0);
    return true;
}

void ujemne::mnozenie()
{
    // The returned flag is not needed: after a rejected number the task has already been closed
    // inside.
    IloczynLubIloraz(true);
}

void ujemne::dzielenie()
{
    IloczynLubIloraz(false);
}

// An own equation with nothing to solve ends at once: the choices come back.
void ujemne::RownanieZKomunikatem()
{
    // Undoes the lock cw5 put on the levels and leaves no task open, so the pupil can choose again
    // at once.
    s_.WlasneLiczby = false;
    s_.ZadanieZakonczone = true;
    s_.AnimacjaTrwa = false;
    WlaczPoziomy(true);
    WlaczTypy(true);
    klawisz->setFocus();
}

// Sets an equation or inequality: the pupil's own when it has a solution text, otherwise a drawn
// one. Own ones are accepted at level 1 alone.
void ujemne::cw5()
{
    // Leaves before the levels are locked, so the letter tasks keep the level choice as it was.
    if (Frame1->isHidden()) {
        ZadanieZLitera();
        return;
    }
    const bool cwiczenia = CWICZENIA->isChecked();
    const int poziom = Poziom();
    WlaczPoziomy(false);
    bool wlasne = s_.WlasneLiczby && poziom == 1;
    if (wlasne) {
        CzytajPare(false);
        const double c = s_.LiczbaDolna;
        const std::string relacja = Trim(Napis(znak));
        const ul::WlasneRownanie w = ul::RozwiazWlasne(relacja, c);
        // An own task without a relation is not a task: one is drawn.
        wlasne = !w.Rozwiazanie1.empty();
        if (wlasne) {
            // The markers take the two ends of the modulus: |x| = 5 sends one to -5 and the other
            // to 5.
            s_.LiczbaGorna = -std::abs(c);
            s_.WartoscLewa = s_.LiczbaGorna;
            s_.WartoscPrawa = s_.LiczbaDolna;
            s_.ZnakZadania = relacja;
            s_.Rozwiazanie1 = w.Rozwiazanie1;
            if (Napis(licz_ba[0]).empty()) UstawNapis(licz_ba[0], "|x|");
            // Nothing is left to solve, so the answer goes straight into its box and neither the
            // markers nor the check are started.
            if (w.komunikat) {
                UstawNapis(text_war_bez[1], w.Rozwiazanie1);
                if (w.zeruj) s_.LiczbaGorna = s_.LiczbaDolna = s_.WartoscLewa = s_.WartoscPrawa = 0;
                RownanieZKomunikatem();
                return;
            }
            s_.SkalaOsi = ul::SkalaOsi({s_.LiczbaDolna, s_.LiczbaGorna});
            s_.TrybPokazu = !cwiczenia;
            if (!cwiczenia) suwanie();
        }
    }
    if (!wlasne) {
        // Also reached when an own equation was refused, so its flag must not survive into the
        // next start.
        s_.WlasneLiczby = false;
        UstawNapis(text_war_bez[1], "?");
        const ul::Rownanie r = ul::LosujRownanie(poziom);
        s_.WyrazenieZadania = r.WyrazenieZadania;
        s_.ZnakZadania = r.ZnakZadania;
        s_.OdpowiedzDruga = r.OdpowiedzDruga;
        s_.Rozwiazanie1 = r.Rozwiazanie1;
        s_.Rozwiazanie2 = r.Rozwiazanie2;
        s_.LiczbaGorna = r.LiczbaGorna;
        s_.LiczbaDolna = r.LiczbaDolna;
        s_.Przesuniecie = r.Przesuniecie;
        s_.PrawaStrona = r.PrawaStrona;
        s_.SkalaOsi = r.SkalaOsi;
        PostawZadanie(r.WyrazenieZadania, r.ZnakZadania, r.OdpowiedzDruga);
    }
    if (!cwiczenia) return;
    if (poziom == 1) {
        // Spaces go before the accepted forms are built, so "x = 5" yields them from "x=5". Level
        // 1 is judged by the first solution, the higher levels by the second.
        s_.Rozwiazanie1 = Replace(s_.Rozwiazanie1, " ", "");
        s_.FormyRozwiazania1 = ul::FormyRozwiazania(s_.Rozwiazanie1);
    } else {
        s_.ZadanieZakonczone = false;
        s_.Rozwiazanie2 = Replace(s_.Rozwiazanie2, " ", "");
        s_.FormyRozwiazania2 = ul::FormyRozwiazania(s_.Rozwiazanie2);
    }
}

// The letter tasks of the properties lesson's monotonicity laws, at level 1.
void ujemne::ZadanieZLitera()
{
    const TrybUruchomienia tryb = Tryb();
    // At another level or in another mode nothing changes, neither the row nor the shared values.
    if (Poziom() != 1 ||
        (tryb != TrybUruchomienia::MonotonicznoscDodawania && tryb != TrybUruchomienia::MonotonicznoscMnozenia))
        return;
    const ul::ZadanieLiterowe z = tryb == TrybUruchomienia::MonotonicznoscDodawania
                                      ? ul::LosujZadanieDodawania()
                                      : ul::LosujZadanieMnozenia(ZnakDzielenia);
    UstawNapis(text_war_bez[1], "?");
    s_.Litera = z.Litera;
    s_.WyrazenieZadania = z.WyrazenieZadania;
    s_.OdpowiedzDruga = z.OdpowiedzDruga;
    s_.ZnakZadania = z.ZnakZadania;
    s_.FormyRozwiazania2 = z.FormyRozwiazania2;
    s_.FormaOdwrocona = z.FormaOdwrocona;
    s_.LiczbaGorna = z.LiczbaGorna;
    s_.LiczbaDolna = z.LiczbaDolna;
    s_.Przesuniecie = z.Przesuniecie;
    s_.SkalaOsi = z.SkalaOsi;
    // Each law fills only its own fields and leaves the other's as they were, so these values may
    // be read only under the matching mode.
    if (tryb == TrybUruchomienia::MonotonicznoscDodawania) {
        s_.PrawaStrona = z.PrawaStrona;
    } else {
        s_.ZnakPoprawny = z.ZnakPoprawny;
        s_.Rozwiazanie2 = z.Rozwiazanie2;
        s_.WartoscLiterowa = z.WartoscLiterowa;
        s_.WynikLiterowy = z.WynikLiterowy;
        s_.KrokLiterowy = z.KrokLiterowy;
        s_.ZadanieWprost = z.ZadanieWprost;
    }
    PostawZadanie(z.lewy, z.znak, z.prawy);
}

// A drawn equation on screen: a demonstration runs it, an exercise opens it.
void ujemne::PostawZadanie(const std::string& lewy, const std::string& relacja, const std::string& prawy)
{
    const bool cwiczenia = CWICZENIA->isChecked();
    // The caller must have filled s_ already: in a demonstration suwanie is called before the row
    // is written, while the boxes still hold the previous text.
    s_.TrybPokazu = !cwiczenia;
    if (cwiczenia)
        s_.ZadanieZakonczone = false;
    else
        suwanie();
    UstawNapis(licz_ba[0], lewy);
    UstawNapis(znak, relacja);
    UstawNapis(licz_ba[1], prawy);
}

}  // namespace narvoA
