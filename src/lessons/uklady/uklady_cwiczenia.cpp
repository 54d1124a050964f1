// The four graded exercises on the abacus: reading the digits, multiplying
// and dividing by a power of the base, the sum of products, and comparing
// two numerals; each with its own task typed by the pupil, and the score.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <chrono>
#include <cmath>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/tekst.h"
#include "engine/wzor.h"
#include "lessons/uklady/uklady.h"
#include "panels/tworzenie.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"
#include "platform/siatka.h"

namespace narvoA {

using namespace uklady_liczenia;

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;
// Points for exercises 0 to 3, indexed by the exercise number, so Dobrze must never be given 4,
// the written arithmetic.
constexpr int kPunkty[] = {1, 2, 3, 1};

// A fresh uniform number in [0, 1) and the whole part that every draw takes.
double Los()
{
    return LiczbaLosowa();
}
double Cale(double x)
{
    return std::floor(x);
}

// A negative n gives an empty string; without the clamp the cast to size_t would turn it into a
// huge length.
std::string Zera(int n)
{
    return std::string(static_cast<std::size_t>(std::max(0, n)), '0');
}

// The wording follows what SprawdzCwiczenie accepts: a sum of products in base 10, and in other
// bases also the plain decimal value.
const char* InstrukcjaCwiczenia3(bool dziesietny)
{
    return dziesietny
               ? PoJezyku("Przedstaw w postaci sumy iloczyn\xF3w.", "Present in the form of the sum of products.")
               : PoJezyku("Podaj posta\xE6 dziesi\xEAtn\xB9 liczby.", "Enter the decimal figure of the number.");
}

}  // namespace

// Reads ZapisCyfrowy as the digits of a number scaled by the fraction places and puts the
// separator back: with base 10 and two places, the digits 1234 become 1234 / 100 = 12.34. Calling
// it twice on the same text would scale it twice.
std::string uklady::ZapisZPrzecinkiem() const
{
    return TekstLiczby(LiczbaTekstu(stan.ZapisCyfrowy) / Potega(stan.PodstawaUkladu, stan.CyfrPoPrzecinku));
}

// Drawing or building a task passes false and its own index as pominiete, so the other exercises
// are locked and the current button keeps its state. The default -1 matches no button, so all five
// are set.
void uklady::WlaczWyborCwiczen(bool wlacz, int pominiete)
{
    for (int i = 0; i < 5; ++i)
        if (i != pominiete) k.cwicz[i]->setEnabled(wlacz);
    k.cwiczenia->setEnabled(wlacz);
}

// Serves both entering and leaving the exercises. The common part clears the score and the number
// first, then TrybCwiczen decides which way to go; the entering branch returns early.
void uklady::CWICZENIA_Click()
{
    UkryjZnakiPaneluCztery();
    c.grid->hide();
    for (QRadioButton* o : c.wybor_cztery)
        o->setEnabled(true);
    for (QRadioButton* o : c.poziom_cztery)
        o->setEnabled(true);
    k.ulamki2->setEnabled(true);
    WyczyscDodawanie();

    UstawNapis(k.ocena[1], "0");
    SumaPunktow = 0;
    k.ocena[0]->clear();
    stan.Liczba = 0;
    pokaz_liczbe(0);
    k.cyfr->setReadOnly(false);

    if (TrybCwiczen()) {
        if (k.mnu_cwicz0->isChecked()) {
            WybierzPodstawe(5);
            k.Zmiana->show();
        }
        // Written arithmetic, the mnu_cwicz0 mode and fractions all work with option 5 alone, so
        // the other bases are switched off and that one is turned back on.
        if (WybraneCwiczenie() == 4 || k.mnu_cwicz0->isChecked() || stan.TrybUlamkow()) {
            WlaczOpcje(false, false);
            k.Option1[5]->setEnabled(true);
        }
        for (QWidget* w : std::initializer_list<QWidget*>{k.Frame3, k.Frame4, k.Klawisz, k.Sprawdzenie, k.komputer})
            w->show();
        ZadanieZamkniete = true;
        BylBlad = false;
        FokusNaPolaLiczby(1, 0);
        SumaPunktow = 0;
        UstawNapis(k.ocena[1], "0");
        for (QLineEdit* e : k.text_liczba)
            e->clear();
        return;
    }
    // setChecked on a button that is already checked emits no signal, so in that case the handler
    // is called directly; either way the layout goes back to that of exercise 0.
    if (k.cwicz[0]->isChecked())
        cwicz_Click(0);
    else
        k.cwicz[0]->setChecked(true);
    k.Zmiana->hide();
    // Tasks lock these boxes against typing, so leaving the exercises has to unlock them. Box 2 is
    // not in the list because cwicz_Click sets it by exercise.
    for (int i : {0, 1, 3})
        k.text_liczba[i]->setReadOnly(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{k.Frame3, k.Frame4, k.Klawisz, k.Sprawdzenie, k.informacja, k.komputer})
        w->hide();
    WlaczOpcje(true, stan.TrybUlamkow());
    FokusNaPolaLiczby();
}

// Rearranges the window for the chosen exercise and starts its score from zero. Boxes are shared
// between exercises, so each branch below must both show its own and hide those of the others; a
// control left out would stay as the previous exercise had it.
void uklady::cwicz_Click(int Index)
{
    UkryjZnakiPaneluCztery();
    c.grid->hide();
    c.Start2[2]->hide();
    k.ulamki2->setEnabled(true);
    UstawNapis(k.ocena[1], "0");
    SumaPunktow = 0;
    k.ocena[0]->clear();

    const bool pisemne = Index == 4;
    if (!pisemne && !k.mnu_cwicz0->isChecked() && !stan.TrybUlamkow()) WlaczOpcje(true, false);
    for (QRadioButton* o : c.poziom_cztery)
        o->setEnabled(true);

    auto& t = k.text_liczba;
    for (int i : {3, 0, 2})
        UstawNapis(t[i], "?");
    UstawNapis(t[1], TekstLiczby(stan.Liczba));
    k.informacja->hide();
    c.panel_cztery->hide();
    // Undoes the lock that exercise 4 puts on the number of fraction digits.
    k.cyfr->setReadOnly(false);
    stan.Liczba = 0;
    pokaz_liczbe(0);
    t[2]->show();
    k.text_dzielna[0]->hide();
    k.znak_dziel->hide();
    k.text_dzielna[1]->hide();

    const bool dziesietny = stan.PodstawaUkladu == 10;
    // The comparison has three boxes of its own, so the whole ordinary row of numbers and signs
    // gives way to them.
    if (Index == 3) {
        for (QLineEdit* e : k.text_liczba_por)
            e->show();
        for (QWidget* w : std::initializer_list<QWidget*>{t[0], t[1], t[2], t[3], k.znak[0], k.znak[1], k.opis_dzies})
            w->hide();
    } else if (Index == 1) {
        t[3]->show();
        k.znak[0]->show();
        t[0]->show();
        for (QLineEdit* e : k.text_liczba_por)
            e->hide();
        if (!dziesietny)
            for (QWidget* w : std::initializer_list<QWidget*>{k.znak[1], t[1], k.opis_dzies})
                w->show();
        // The order matters, since each position is derived from the one before: the sign goes to
        // the right edge of the power box, box 3 after the sign, and its width fills the gap up to
        // the second sign. If the sign ends at 180 and the second sign starts at 400, box 3 is 220
        // wide.
        UstawLewo(k.znak[0], Lewo(k.text_dzielna[1]) + Szer(k.text_dzielna[1]));
        UstawLewo(t[3], Lewo(k.znak[0]) + Szer(k.znak[0]));
        UstawSzer(t[3], Lewo(k.znak[1]) - Lewo(t[3]));
        t[2]->hide();
        k.text_dzielna[0]->show();
        k.znak_dziel->show();
        k.text_dzielna[1]->show();
    } else {
        // Exercises 0, 2 and 4 take this branch. It repeats the chain above starting from box 2,
        // which undoes the shift made for exercise 1.
        UstawLewo(k.znak[0], Lewo(t[2]) + Szer(t[2]));
        UstawLewo(t[3], Lewo(k.znak[0]) + Szer(k.znak[0]));
        UstawSzer(t[3], Lewo(k.znak[1]) - Lewo(t[3]));
        for (QLineEdit* e : k.text_liczba_por)
            e->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{t[0], t[1], t[2], t[3], k.znak[0], k.znak[1]})
            w->show();
        if (!dziesietny) k.opis_dzies->show();
    }

    // Written arithmetic covers the row laid out above with its own panel. It fixes the base to
    // option 5 and the fraction digits to 2, and turns off the two abacus buttons, since
    // klawisz_Click and Sprawdzenie_Click have no case for it.
    if (pisemne) {
        if (stan.TrybUlamkow()) {
            OgraniczPisanie(c.Text_ilo[0], 4);
            OgraniczPisanie(c.Text_ilo[1], 4);
        }
        c.Start2[2]->setVisible(!(c.wybor_cztery[2]->isChecked() && SkalaOknaY <= 1));
        for (QWidget* w : std::initializer_list<QWidget*>{k.znak[0], k.znak[1], t[0], t[1], t[2], t[3]})
            w->hide();
        WyczyscDodawanie();
        if (Napis(k.cyfr) != "2") {
            UstawNapis(k.cyfr, "2");
            ZastosujCyfrPoPrzecinku();
        }
        k.cyfr->setReadOnly(true);
        k.Klawisz->setEnabled(false);
        k.Sprawdzenie->setEnabled(false);
        WlaczOpcje(false, false);
        k.Option1[5]->setEnabled(true);
        WybierzPodstawe(5);
        stan.Liczba = 0;
        pokaz_liczbe(0);
        c.panel_cztery->show();
        c.panel_cztery->raise();
        c.Start2[0]->setFocus();
        return;
    }
    k.Klawisz->setEnabled(true);
    k.Sprawdzenie->setEnabled(true);
    k.komputer->setEnabled(true);
    // Box 2 takes typing in exercise 2 alone, where the pupil may enter a numeral of their own.
    t[2]->setReadOnly(Index != 2);
    stan.Liczba = 0;
    pokaz_liczbe(0);
    k.Klawisz->setFocus();
}

void uklady::klawisz_Click()
{
    // Fine enough that two quick presses still draw different tasks.
    UstawZiarnoZZegara(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // An open task has to be answered or dropped through Zmiana_Click first, so pressing again
    // cannot swap a hard task for an easier one.
    if (!ZadanieZamkniete) return;
    ZadanieWlasne = 0;
    for (int i : {0, 1, 3})
        k.text_liczba[i]->setReadOnly(false);
    BylBlad = false;
    // Fractions and the mnu_cwicz0 mode keep to option 5. Otherwise the draw falls in 0 to 6: with
    // seven columns and a draw of 0.5, floor(3.5) selects option 3.
    const int indeks = stan.TrybUlamkow() || k.mnu_cwicz0->isChecked() ? 5 : static_cast<int>(Cale(kKolumny * Los()));
    WybierzPodstawe(indeks);
    k.ocena[0]->clear();
    // Has to follow the choice of the base and precede the tasks, which size their draws by
    // stan.Maksimum.
    stan.UstawGranice();
    switch (WybraneCwiczenie()) {
    case 0: ZadanieCwiczenia1(); break;
    case 1: ZadanieCwiczenia2(); break;
    case 2: ZadanieCwiczenia3(); break;
    case 3: ZadanieCwiczenia4(); break;
    default: break;
    }
}

// Shows a number on the beads and waits in box 0 for its digits. The expected answer is not stored
// separately: the check compares with stan.ZapisCyfrowy, so nothing may change that between here
// and the answer.
void uklady::ZadanieCwiczenia1()
{
    ZadanieZamkniete = false;
    WlaczWyborCwiczen(false, 0);
    k.text_liczba[1]->setReadOnly(true);
    k.text_liczba[3]->setReadOnly(true);
    UstawNapis(k.informacja, "Podaj zapis cyfrowy liczby.");
    k.informacja->show();
    const double b = stan.PodstawaUkladu;
    const int kk = stan.CyfrPoPrzecinku;
    if (!stan.TrybUlamkow()) {
        // In base 10 this gives 12 to 1011; the added 12 keeps out the smallest numbers.
        stan.Liczba = Cale(Los() * Potega(b, 3)) + 12;
    } else {
        // q runs from 0 to kk - 1, so the divisor is between b and b to the power kk and the
        // number needs no more places than the abacus has. With base 10 and kk = 2 the result lies
        // in 0.47 to 100.46 or in 4.7 to 1004.6.
        const int q = static_cast<int>(Cale(kk * Los()));
        stan.Liczba = (Cale(Los() * Potega(b, 4)) + 47) / Potega(b, kk - q);
    }
    pokaz_liczbe(stan.Liczba);
    // pokaz_liczbe also writes into the number boxes, so the question marks must come after it, or
    // the answer would stay on view.
    for (int i : {3, 2, 1, 0})
        UstawNapis(k.text_liczba[i], "?");
    ZaznaczPole(k.text_liczba[0]);
}

// Draws a multiplication or division by 1 followed by n zeros, which is the n-th power of the base
// in any base. It leaves the answer as text in WynikOczekiwany, and SprawdzCwiczenie compares box
// 3 with that text.
void uklady::ZadanieCwiczenia2()
{
    WlaczWyborCwiczen(false, 1);
    k.text_liczba[0]->setReadOnly(true);
    k.text_liczba[1]->setReadOnly(true);
    k.text_liczba[3]->setReadOnly(false);
    ZadanieZamkniete = false;

    const double b = stan.PodstawaUkladu;
    const int kk = stan.CyfrPoPrzecinku;
    const bool dzielenie = Cale(2 * Los()) == 1;
    int n = static_cast<int>(Cale(3 * Los())) + 1;
    const double cc = Cale(b * b / 2) + 1;
    const bool ulamki = stan.TrybUlamkow();
    // Dividing Maksimum by b to the power n + 1 leaves room for the n zeros added later. With base
    // 10, n = 3 and a Maksimum of 9999999, the draw is 0 to 998 plus cc = 51, at most 1049, and
    // 1049000 still fits.
    if (!ulamki) stan.Liczba = Cale(Cale(stan.Maksimum / Potega(b, n + 1)) * Los()) + cc;
    if (ulamki && !dzielenie) {
        // The two shapes of number alternate from task to task. With kk = 2, n = 1 and draws of
        // 0.5, variant 1 gives (5000 + 4 + 1) / 100 + 1 = 51.05.
        WariantMnozenia = WariantMnozenia == 1 ? 2 : 1;
        if (WariantMnozenia == 1)
            stan.Liczba = Cale(Potega(b, 6 - kk) * Los() + Cale(8 * Los()) + 1) / Potega(b, n + 1) + (kk < 5 ? 1 : 0);
        else
            stan.Liczba = Cale(Potega(b, 6 - kk - n) * Los() + Cale(8 * Los()) + 1) / Potega(b, n + 1) +
                          (kk < 5 ? Cale(8 * Los()) : 0);
        // The power is drawn anew from 1 to n + 1, where n + 1 is the number of places the number
        // was divided by.
        n = static_cast<int>(Cale((n + 1) * Los())) + 1;
    }

    std::string znakDzialania;
    if (dzielenie) {
        if (!ulamki) {
            // The quotient is drawn first and the dividend made from it by adding zeros, so the
            // division is exact: 57 with n = 2 becomes 5700 divided by 100.
            stan.ZapisCyfrowy = zmiana_ukladu(stan.Liczba, stan.PodstawaUkladu);
            WynikOczekiwany = stan.ZapisCyfrowy;
            stan.ZapisCyfrowy += Zera(n);
        } else {
            // Three kinds of dividend take turns. For a quotient of 3.45 with n = 2 they are 3450
            // by 1000, 345 by 100 and 34.5 by 10.
            WariantDzielenia = WariantDzielenia % 3 + 1;
            // Variant 3 needs a quotient with at least two places, which one fraction digit cannot
            // hold.
            if (WariantDzielenia == 3 && kk == 1) WariantDzielenia = 2;
            n = static_cast<int>(Cale(kk * Los())) + 1;
            // With n = 1 variant 3 would shift by zero places and ask for a division by 1.
            if (WariantDzielenia == 3 && n == 1) n = 2;
            stan.Liczba = Cale(Potega(b, 6 - kk) * Los() + Cale(10 * Los())) / Potega(b, n);
            WynikOczekiwany = TekstLiczby(stan.Liczba);
            const int przesuniecie = WariantDzielenia == 1 ? n + 1 : (WariantDzielenia == 2 ? n : n - 1);
            stan.ZapisCyfrowy = TekstLiczby(Potega(b, przesuniecie) * stan.Liczba);
            n = przesuniecie;
        }
        UstawNapis(k.text_liczba[0], stan.ZapisCyfrowy);
        UstawNapis(k.text_dzielna[0], stan.ZapisCyfrowy);
        znakDzialania = ZnakDzielenia;
        if (stan.PodstawaUkladu == 10)
            stan.Liczba = LiczbaTekstu(stan.ZapisCyfrowy);
        else
            stan.zamien(stan.ZapisCyfrowy);
        pokaz_liczbe(stan.Liczba);
        // pokaz_liczbe leaves the digits of the scaled value in ZapisCyfrowy, while the
        // instruction below has to quote the number with its separator.
        if (ulamki) stan.ZapisCyfrowy = ZapisZPrzecinkiem();
    } else {
        znakDzialania = std::string(1, kKropka);
        pokaz_liczbe(stan.Liczba);
        if (ulamki) stan.ZapisCyfrowy = ZapisZPrzecinkiem();
        // In fractions the product is worked out from the numeral just read back from the abacus,
        // not from the drawn value, which may have more places than are shown. In whole numbers,
        // adding zeros to the numeral multiplies by the power in any base.
        WynikOczekiwany = ulamki ? TekstLiczby(Potega(b, n) * LiczbaTekstu(stan.ZapisCyfrowy))
                                 : stan.ZapisCyfrowy + Zera(n);
        UstawNapis(k.text_liczba[0], stan.ZapisCyfrowy);
        UstawNapis(k.text_dzielna[0], stan.ZapisCyfrowy);
    }
    const char* przed = dzielenie ? PoJezyku("Podziel liczb\xEA ", "Divide the number ")
                                  : PoJezyku("Pomn\xF3\xBF liczb\xEA ", "Multiply the number ");
    UstawNapis(k.informacja, przed + stan.ZapisCyfrowy + PoJezyku(" przez 1", " by 1") + Zera(n));
    k.informacja->show();
    UstawNapis(k.text_dzielna[1], "1" + Zera(n));
    UstawNapis(k.znak_dziel, znakDzialania);
    UstawNapis(k.text_liczba[3], "?");
    UstawNapis(k.text_liczba[1], "?");
    ZaznaczPole(k.text_liczba[3]);
}

void uklady::ZadanieCwiczenia3()
{
    ZadanieZamkniete = false;
    WlaczWyborCwiczen(false, 2);
    k.text_liczba[0]->setReadOnly(true);
    const double b = stan.PodstawaUkladu;
    const double cc = Cale(b / 2) + 1;
    // In base 10 with a Maksimum of 9999999 this draws 6 to 10004, as cc is 6; in fractions the
    // result is then moved right by the places of the abacus.
    stan.Liczba = Cale(Cale(stan.Maksimum / Potega(b, 3)) * Los()) + cc;
    if (stan.TrybUlamkow()) stan.Liczba /= Potega(b, stan.CyfrPoPrzecinku);
    pokaz_liczbe(stan.Liczba);
    if (stan.TrybUlamkow()) stan.ZapisCyfrowy = ZapisZPrzecinkiem();
    UstawNapis(k.informacja, InstrukcjaCwiczenia3(stan.PodstawaUkladu == 10));
    UstawNapis(k.text_liczba[2], stan.ZapisCyfrowy);
    UstawNapis(k.text_liczba[0], stan.ZapisCyfrowy);
    UstawNapis(k.text_liczba[3], "?");
    UstawNapis(k.text_liczba[1], "?");
    k.informacja->show();
    ZaznaczPole(k.text_liczba[3]);
}

void uklady::ZadanieCwiczenia4()
{
    UstawNapis(k.text_liczba_por[1], "?");
    ZadanieZamkniete = false;
    const double b = stan.PodstawaUkladu;
    const double a = Cale(20 * Los()) + 1;
    // Each pair sets the ranges of the left and right number; a larger exponent means a smaller
    // range. In base 10 with a Maksimum of 9999999, 4 gives steps of 0 to 998, 5 gives 0 to 98 and
    // 6 gives 0 to 8. Both sides share the offset a, so equal numbers can come up too.
    constexpr int kWykladniki[4][2] = {{4, 6}, {6, 4}, {5, 5}, {4, 5}};
    const auto& e = kWykladniki[static_cast<int>(Cale(4 * Los()))];
    // Both numbers get the fraction scale whole, so that neither side of the
    // comparison is nearly always the smaller one.
    const double skala = Potega(b, stan.CyfrPoPrzecinku);
    LiczbaLewa = (Cale(Cale(stan.Maksimum / Potega(b, e[0])) * Los()) + a) / skala;
    LiczbaPrawa = (Cale(Cale(stan.Maksimum / Potega(b, e[1])) * Los()) + a) / skala;
    ZnakOczekiwany = LiczbaLewa < LiczbaPrawa ? "<" : (LiczbaLewa == LiczbaPrawa ? "=" : ">");
    const bool dziesietny = stan.PodstawaUkladu == 10;
    UstawNapis(k.text_liczba_por[0],
               dziesietny ? TekstLiczby(LiczbaLewa) : zmiana_ukladu(LiczbaLewa, stan.PodstawaUkladu));
    UstawNapis(k.text_liczba_por[2],
               dziesietny ? TekstLiczby(LiczbaPrawa) : zmiana_ukladu(LiczbaPrawa, stan.PodstawaUkladu));
    WlaczWyborCwiczen(false, 3);
    UstawNapis(k.informacja,
               PoJezyku("Kt\xF3ry zapis przedstawia wi\xEAksz\xB9 liczb\xEA?", "Which record represents more?"));
    k.informacja->show();
}

void uklady::Sprawdzenie_Click()
{
    const int cw = WybraneCwiczenie();
    if (cw < 4) SprawdzCwiczenie(cw);
}

// Grades the current answer. With the computer's help ticked, every exercise goes to Dobrze, which
// shows the solution without points. Without it a closed task matches no branch, so pressing again
// after a right answer cannot score twice.
void uklady::SprawdzCwiczenie(int cwiczenie)
{
    const bool komputer = k.komputer->isChecked();
    const bool otwarte = !ZadanieZamkniete;
    const double b = stan.PodstawaUkladu;
    const auto pole = [this](int i) { return Trim(Napis(k.text_liczba[i])); };
    switch (cwiczenie) {
    case 0: {
        ZadanieWlasne = 0;
        // The digits of the scaled value are turned into the written number once per task. After a
        // wrong try BylBlad is set and the text already has its separator; another pass would turn
        // 12.34 into 0.1234.
        if (stan.TrybUlamkow() && otwarte && !BylBlad) stan.ZapisCyfrowy = ZapisZPrzecinkiem();
        if (komputer || (otwarte && pole(0) == stan.ZapisCyfrowy))
            Dobrze(0);
        else if (otwarte)
            Zle(0);
        break;
    }
    case 1: {
        if (ZadanieWlasne == -1) ZadanieWlasne = 0;
        // Texts are compared, not values, so 057 is not taken for 57.
        if (komputer || (otwarte && pole(3) == WynikOczekiwany)) {
            Dobrze(1);
            ZadanieWlasne = 0;
            stan.ZapisCyfrowy = WynikOczekiwany;
            if (b == 10)
                stan.Liczba = LiczbaTekstu(stan.ZapisCyfrowy);
            else
                stan.zamien(stan.ZapisCyfrowy);
            // A product may exceed what the columns can show. The abacus is then cleared to 0 and
            // box 0 gets the expected text instead of a numeral read from the beads.
            const bool miesciSie = stan.Liczba <= stan.Maksimum;
            pokaz_liczbe(miesciSie ? stan.Liczba : 0);
            if (stan.TrybUlamkow()) stan.ZapisCyfrowy = ZapisZPrzecinkiem();
            UstawNapis(k.text_liczba[1], TekstLiczby(stan.Liczba));
            if (miesciSie) {
                UstawNapis(k.text_liczba[0], stan.ZapisCyfrowy);
                UstawNapis(k.text_liczba[3], stan.ZapisRozwiniety());
            } else {
                UstawNapis(k.text_liczba[0], WynikOczekiwany);
            }
        } else if (otwarte) {
            Zle(1);
            ZaznaczPole(k.text_liczba[3]);
        }
        break;
    }
    case 2: {
        if (ZadanieWlasne == -1) ZadanieWlasne = 0;
        std::optional<double> wynik;
        if (!komputer) {
            WzorGotowy = false;
            Wzor suma(pole(3));
            wynik = suma.Wartosc(std::string_view());
        }
        // A sum the engine rejects (or leaves undefined) is a wrong sum, not
        // the value of whatever was evaluated before it.
        const bool D = Napis(k.text_liczba[3]).find(kKropka) != std::string::npos;
        // Rounding both sides to 15 places forgives the binary residue of adding fractions such as
        // 0.1 and 0.2.
        const bool E = wynik && ZaokraglijParzyscie(*wynik, 15) == ZaokraglijParzyscie(stan.Liczba, 15);
        const bool T = pole(1) == TekstLiczby(stan.Liczba);
        const bool rozne = !wynik || *wynik != stan.Liczba;
        // In base 10 the sum must contain a product dot (D), so retyping the number itself does
        // not pass. In other bases the decimal value in box 1 (T) is enough on its own.
        if (komputer || (otwarte && ((D && E) || (b != 10 && T)))) {
            Dobrze(2);
            ZadanieWlasne = 0;
            UstawNapis(k.text_liczba[1], TekstLiczby(stan.Liczba));
            if (komputer) UstawNapis(k.text_liczba[3], stan.ZapisRozwiniety());
        } else if (otwarte && ((b == 10 && (!D || rozne)) || (b != 10 && !E && !T))) {
            Zle(2);
            ZaznaczPole(k.text_liczba[3]);
        }
        break;
    }
    case 3: {
        // The pupil's own pair of numbers is read at the moment of checking, so ZnakOczekiwany has
        // to be worked out here, before the comparison.
        if (ZadanieWlasne == -1) {
            ZadanieWlasne = 0;
            cwicz3();
        }
        if (komputer || (otwarte && Napis(k.text_liczba_por[1]) == ZnakOczekiwany)) {
            Dobrze(3);
            UstawNapis(k.text_liczba_por[1], ZnakOczekiwany);
        } else if (otwarte) {
            Zle(3);
            ZaznaczPole(k.text_liczba_por[1]);
        }
        break;
    }
    default: break;
    }
}

void uklady::Dobrze(int cwiczenie)
{
    ZadanieZamkniete = true;
    UstawNapis(k.ocena[0], OcenaDobrze);
    // Points go to an answer that is right at the first try and without help. After a mistake the
    // praise still appears but the sum stays: exercise 2 adds 3 points or nothing.
    if (!k.komputer->isChecked() && !BylBlad) {
        SumaPunktow += kPunkty[cwiczenie];
        UstawNapis(k.ocena[1], TekstLiczby(SumaPunktow));
    }
    WlaczWyborCwiczen(true);
    if (cwiczenie < 3) k.Klawisz->setFocus();
    // Exercise 0 hid all four boxes behind question marks, so they are filled in here; the other
    // exercises fill theirs in SprawdzCwiczenie.
    if (cwiczenie == 0) {
        UstawNapis(k.text_liczba[2], stan.ZapisCyfrowy);
        UstawNapis(k.text_liczba[0], stan.ZapisCyfrowy);
        UstawNapis(k.text_liczba[1], TekstLiczby(stan.Liczba));
        UstawNapis(k.text_liczba[3], stan.ZapisRozwiniety());
    }
}

// Leaves the task open, so the pupil can correct the answer, while BylBlad takes away its points.
void uklady::Zle(int cwiczenie)
{
    UstawNapis(k.ocena[0], OcenaPopraw);
    BylBlad = true;
    if (cwiczenie == 0) ZaznaczPole(k.text_liczba[0]);
}

// Runs on each accepted key of a task the pupil types. The error flag is cleared only if the
// previous task was closed; otherwise editing an open task after a mistake would win back its
// points. The value -1 tells the Enter handlers that the task is still to be built.
void uklady::OznaczWlasneZadanie()
{
    if (ZadanieZamkniete) BylBlad = false;
    ZadanieZamkniete = false;
    ZadanieWlasne = -1;
}

// Gives up the open task without a grade: the exercises are unlocked and the points collected so
// far remain.
void uklady::Zmiana_Click()
{
    WlaczWyborCwiczen(true);
    k.ocena[0]->clear();
    BylBlad = false;
    ZadanieZamkniete = true;
}

void uklady::informacja_Click()
{
    FokusNaPolaLiczby(1, 0);
}

// Setting KeyAscii to 0 swallows the key. Enter either builds the pupil's own task or checks the
// answer, depending on the box; other keys are filtered by the role the box has in the current
// exercise.
void uklady::text_liczba_KeyPressCwiczenia(int Index, int& KeyAscii)
{
    const int cw = WybraneCwiczenie();
    const bool ulamki = stan.TrybUlamkow();
    if (KeyAscii == kEnter) {
        KeyAscii = 0;
        // In exercise 2, Enter in boxes 0 to 2 sets up the typed numeral as a task; Enter in box
        // 3, where the answer goes, always checks.
        if (cw == 2 && Index <= 2 && !ZadanieZamkniete && ZadanieWlasne == -1)
            cwicz2();
        else if (Index == 3 || (Index == 0 && cw == 0))
            SprawdzCwiczenie(cw);
        return;
    }
    if (Index == 2 && cw == 2) {
        if (!CyfraUkladu(KeyAscii, stan.PodstawaUkladu, ulamki)) {
            KeyAscii = 0;
            return;
        }
        OznaczWlasneZadanie();
        // A hidden instruction means that no task has been announced yet, so the first digit typed
        // brings up the instruction and resets the answers.
        const bool pierwszy = k.informacja->isHidden();
        if (pierwszy) {
            UstawNapis(k.informacja, InstrukcjaCwiczenia3(stan.PodstawaUkladu == 10));
            k.informacja->show();
        }
        if (pierwszy || stan.PodstawaUkladu == 16) {
            UstawNapis(k.text_liczba[3], "?");
            UstawNapis(k.text_liczba[1], "?");
        }
        return;
    }
    if (Index == 3 && cw == 1) {
        if (!CyfraUkladu(KeyAscii, stan.PodstawaUkladu, ulamki)) KeyAscii = 0;
        return;
    }
    KeyAscii = FiltrPolaLiczby(Index, KeyAscii, stan.PodstawaUkladu, ulamki);
}

void uklady::text_dzielna_KeyPress(int Index, int& KeyAscii)
{
    if (KeyAscii == kEnter) {
        KeyAscii = 0;
        if (!ZadanieZamkniete && ZadanieWlasne == -1) cwicz1();
        return;
    }
    // Tasks typed by the pupil in exercise 1 are decimal, so the first key switches the abacus to
    // base 10.
    if (stan.PodstawaUkladu != 10) WybierzPodstawe(5);
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 'a' - 'A';
    const bool ulamki = stan.TrybUlamkow();
    if (Index == 0) {
        if (!CyfraUkladu(KeyAscii, stan.PodstawaUkladu, true)) {
            KeyAscii = 0;
            return;
        }
        OznaczWlasneZadanie();
        if (!ulamki && KeyAscii != kBackspace && !(KeyAscii >= '0' && KeyAscii <= '9')) KeyAscii = 0;
        return;
    }
    // An empty box takes 1 and a filled one takes zeros, so typing builds 1, 10, 100 and so on;
    // cwicz1 then gets the exponent from the length of the text.
    const bool pusty = Napis(k.text_dzielna[1]).empty();
    const bool przyjety = KeyAscii == kBackspace || KeyAscii == (pusty ? '1' : '0');
    if (!przyjety) {
        KeyAscii = 0;
        return;
    }
    OznaczWlasneZadanie();
}

void uklady::znak_dziel_KeyPress(int& KeyAscii)
{
    if (KeyAscii == kEnter) {
        KeyAscii = 0;
        if (!ZadanieZamkniete && ZadanieWlasne == -1) cwicz1();
        return;
    }
    if (KeyAscii == kBackspace) {
        OznaczWlasneZadanie();
        return;
    }
    if (KeyAscii == ':' || KeyAscii == '*') {
        // The box holds one sign: the typed one replaces it.
        UstawNapis(k.znak_dziel, KeyAscii == ':' ? std::string(":") : std::string(1, kKropka));
        OznaczWlasneZadanie();
    }
    KeyAscii = 0;
}

void uklady::znak_dziel_DblClick()
{
    const std::string kropka(1, kKropka);
    // Whatever is not the division sign turns into it, so an empty box starts with division.
    UstawNapis(k.znak_dziel, Napis(k.znak_dziel) == ZnakDzielenia ? kropka : ZnakDzielenia);
    OznaczWlasneZadanie();
}

// In whole numbers the answer box takes no separator, so a division that
// leaves a fraction could never be answered: it is refused before anything
// of the task changes, and the typed numbers stay to be corrected.
bool uklady::DzielenieZResztaOdrzucone()
{
    const bool dzielenie = Napis(k.znak_dziel) == ZnakDzielenia;
    const std::string dzielnik = Napis(k.text_dzielna[1]);
    const std::string liczba = Trim(Napis(k.text_dzielna[0]));
    // The exponent is the number of zeros: 100 gives 2. An empty box gives -1 and a lone 1 gives
    // 0, and neither is refused here. With 100, the number 5730 leaves 30 and is refused, while
    // 5700 passes.
    const int n = static_cast<int>(dzielnik.size()) - 1;
    if (!dzielenie || stan.TrybUlamkow() || n <= 0 ||
        std::fmod(LiczbaTekstu(liczba), Potega(stan.PodstawaUkladu, n)) == 0)
        return false;
    PokazKomunikat(Jezyk == 1 ? "Liczba " + liczba + " nie dzieli si\xEA przez " + dzielnik + " bez reszty. Popraw."
                              : "The number " + liczba + " cannot be divided by " + dzielnik +
                                    " without a remainder. Correct.");
    // Closing the task makes Enter do nothing until a further key is accepted; OznaczWlasneZadanie
    // then reopens it and clears the error.
    ZadanieZamkniete = true;
    BylBlad = true;
    ZaznaczPole(k.text_dzielna[0]);
    return true;
}

// Builds the task from the pupil's number, sign and power, the counterpart of ZadanieCwiczenia2.
// The refusal must come first, before any box is locked or overwritten.
void uklady::cwicz1()
{
    if (DzielenieZResztaOdrzucone()) return;
    k.text_liczba[0]->setReadOnly(true);
    k.text_liczba[1]->setReadOnly(true);
    k.text_liczba[3]->setReadOnly(false);
    k.ocena[0]->clear();
    stan.UstawGranice();
    WlaczWyborCwiczen(false, 1);
    const bool dzielenie = Napis(k.znak_dziel) == ZnakDzielenia;
    const int n = static_cast<int>(Napis(k.text_dzielna[1]).size()) - 1;
    stan.ZapisCyfrowy = Trim(Napis(k.text_dzielna[0]));
    UstawNapis(k.text_liczba[0], stan.ZapisCyfrowy);
    stan.Liczba = LiczbaTekstu(stan.ZapisCyfrowy);
    pokaz_liczbe(stan.Liczba);
    const double b = stan.PodstawaUkladu;
    // The exponent comes from the length of the power box: 5700 divided by 100 has n = 2 and
    // expects 57.
    WynikOczekiwany = TekstLiczby(dzielenie ? stan.Liczba / Potega(b, n) : Potega(b, n) * stan.Liczba);
    const char* przed = dzielenie ? PoJezyku("Podziel liczb\xEA ", "Divide the number ")
                                  : PoJezyku("Pomn\xF3\xBF liczb\xEA ", "Multiply the number ");
    UstawNapis(k.informacja, przed + Napis(k.text_dzielna[0]) + PoJezyku(" przez 1", " by 1") + Zera(n));
    UstawNapis(k.text_dzielna[1], "1" + Zera(n));
    UstawNapis(k.text_liczba[3], "?");
    UstawNapis(k.text_liczba[1], "?");
    k.informacja->show();
    k.text_liczba[3]->setSelection(0, 1);
    k.text_liczba[3]->setFocus();
    stan.ZapisCyfrowy = WynikOczekiwany;
    k.cwiczenia->setEnabled(false);
}

// Builds exercise 2 from the numeral typed in box 2, read in the current base, and asks for its
// sum of products or its decimal value.
void uklady::cwicz2()
{
    WlaczWyborCwiczen(false, 2);
    k.text_liczba[0]->setReadOnly(true);
    stan.UstawGranice();
    std::string t = Napis(k.text_liczba[2]);
    stan.ZapisCyfrowy = t;
    stan.Liczba = 0;
    // InStr counts from 1 and gives 0 when nothing is found, hence the - 1. With a comma as the
    // separator, 12,5 has it at position 3 and becomes 12.5 before it is read as a number.
    const int poz = InStr(t, SeparatorDziesietny);
    if (poz > 0) t.replace(static_cast<std::size_t>(poz - 1), SeparatorDziesietny.size(), ".");
    stan.Liczba = stan.PodstawaUkladu == 10 ? Val(t) : WartoscZapisu(t, stan.PodstawaUkladu);
    if (stan.Liczba > stan.Maksimum) {
        pokaz_liczbe(0);
        // The Polish text is split after \xBF because a hex escape takes in every hex digit that
        // follows, and the next letter, a, is one.
        PokazKomunikat(
            PoJezyku("Za du\xBF"
                     "a liczba. Popraw.",
                     "Excessive number. Correct."));
        UstawNapis(k.text_liczba[3], "?");
        UstawNapis(k.text_liczba[0], "1");
        UstawNapis(k.text_liczba[1], "0");
        // The refused number closes the task, so the next digit typed in box 2 starts a new one
        // with the error flag cleared.
        ZadanieZamkniete = true;
        BylBlad = true;
        ZaznaczPole(k.text_liczba[2]);
        return;
    }
    pokaz_liczbe(stan.Liczba);
    // The abacus keeps the digits of the scaled value; the box shows the number.
    if (stan.TrybUlamkow()) stan.ZapisCyfrowy = ZapisZPrzecinkiem();
    UstawNapis(k.text_liczba[0], stan.ZapisCyfrowy);
    UstawNapis(k.informacja,
               stan.PodstawaUkladu == 10
                   ? PoJezyku("Przedstaw w postaci sumy iloczyn\xF3w.", "Present in the form of a sum of products.")
                   : PoJezyku("Podaj posta\xE6 dziesi\xEAtn\xB9 liczby.", "Give the form of a decimal number."));
    k.informacja->show();
    UstawNapis(k.text_liczba[3], "?");
    UstawNapis(k.text_liczba[1], "?");
    k.cwiczenia->setEnabled(false);
    k.text_liczba[3]->setSelection(0, 1);
    k.text_liczba[3]->setFocus();
}

// Reads both numerals in the current base and works out the sign between them. SprawdzCwiczenie
// calls it when the pupil has typed either number, since the sign drawn with the previous task no
// longer applies.
void uklady::cwicz3()
{
    const auto odczytaj = [this](QLineEdit* e) {
        const std::string t = Trim(Napis(e));
        return stan.PodstawaUkladu == 10 ? LiczbaTekstu(t) : WartoscZapisu(t, stan.PodstawaUkladu);
    };
    LiczbaLewa = odczytaj(k.text_liczba_por[0]);
    LiczbaPrawa = odczytaj(k.text_liczba_por[2]);
    ZnakOczekiwany = LiczbaLewa < LiczbaPrawa ? "<" : (LiczbaLewa == LiczbaPrawa ? "=" : ">");
    k.cwiczenia->setEnabled(false);
}

void uklady::text_liczba_por_KeyPress(int Index, int& KeyAscii)
{
    if (KeyAscii == kEnter) {
        KeyAscii = 0;
        SprawdzCwiczenie(3);
        return;
    }
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 'a' - 'A';
    if (Index == 1) {
        // The sign replaces the whole content of the box and the key is swallowed, so the box
        // holds one sign and never two side by side.
        if (KeyAscii == '=' || KeyAscii == '<' || KeyAscii == '>') {
            UstawNapis(k.text_liczba_por[1], std::string(1, static_cast<char>(KeyAscii)));
            KeyAscii = 0;
        } else if (KeyAscii != kBackspace) {
            KeyAscii = 0;
        }
        return;
    }
    const bool ulamki = stan.TrybUlamkow();
    if (!CyfraUkladu(KeyAscii, stan.PodstawaUkladu, stan.PodstawaUkladu != 16)) {
        KeyAscii = 0;
        return;
    }
    // Of the keys that passed the filter above, whatever is not Backspace, a digit or A to F
    // counts as a separator. It is refused in whole numbers before the key can mark the task as
    // the pupil's own.
    const bool separator = KeyAscii != kBackspace && !(KeyAscii >= '0' && KeyAscii <= '9') &&
                           !(KeyAscii >= 'A' && KeyAscii <= 'F');
    if (separator && !ulamki) {
        KeyAscii = 0;
        return;
    }
    OznaczWlasneZadanie();
}

void uklady::text_liczba_por_Click(int Index)
{
    // Clicking the middle box goes round the signs: from the question mark to <, then =, then >
    // and back to <. Other text is left alone.
    if (Index != 1) return;
    const std::string t = Napis(k.text_liczba_por[1]);
    if (t == "?" || t == ">")
        UstawNapis(k.text_liczba_por[1], "<");
    else if (t == "<")
        UstawNapis(k.text_liczba_por[1], "=");
    else if (t == "=")
        UstawNapis(k.text_liczba_por[1], ">");
}

// Closes the abacus task and clears ZadanieTrwa before Start2_Click runs. A task begun under one
// setting of the help box therefore cannot be finished for points under the other.
void uklady::komputer_Click()
{
    ZadanieZamkniete = true;
    BylBlad = false;
    ZadanieTrwa = 0;
    Start2_Click(1);
}

}  // namespace narvoA
