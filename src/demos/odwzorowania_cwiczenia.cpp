// The mapping exercises: the exercise switches, the start button and the
// three generators (the formula of a mapping, the inverse of a linear,
// quadratic or root function, the inverse of a homographic one), and the
// check that grades the pupil's formula and keeps the score.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

#include "common/kolory.h"
#include "common/tablice.h"
#include "demos/odwzorowania.h"
#include "demos/odwzorowania_ocena.h"
#include "demos/odwzorowania_zadania.h"
#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/tekst.h"
#include "engine/wzor.h"
#include "engine/zmienne.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "platform/napisy.h"

namespace narvoA {

using namespace kontrolki;
using namespace odwzorowania;

namespace {

// Scales LiczbaLosowa() by `ile` and cuts off the fraction, so draws from 0 up to but not
// including 1 give 0 to ile-1. Callers add 1 where 0 must not come out: Losowa(3) + 1 gives 1, 2
// or 3.
int Losowa(int ile)
{
    return static_cast<int>(static_cast<float>(ile) * LiczbaLosowa());
}

// The number negated when it is not 0 and a coin gives 1.
int ZeZnakiem(int n)
{
    // The coin is tossed before n is looked at, so a zero uses up a random number as well.
    return Losowa(2) == 1 && n != 0 ? -n : n;
}

// Puts the left side before a bare formula. One that already has "=" is returned unchanged, so a
// second call does no harm, and an empty text stays empty, which keeps "no inverse" apart from a
// formula.
std::string Pelny(const std::string& wzor)
{
    return wzor.empty() || InStr(wzor, "=") > 0 ? wzor : ZmiennaY + "=" + wzor;
}

}  // namespace

// The level is 1 to 3; 3 is also the answer when neither of the first two buttons is chosen. It
// selects the task bag and is the number of points for a right answer.
int Odwzorowania::Poziom() const
{
    const PanelOdwzorowan& p = okno_.panel;
    return Zaznaczony(p.trud[0]) ? 1 : Zaznaczony(p.trud[1]) ? 2 : 3;
}

// Kinds are numbered from 1 here, one more than the index of their button; 0 means that none is
// chosen, and star_Click then sets no task.
int Odwzorowania::Rodzaj() const
{
    const PanelOdwzorowan& p = okno_.panel;
    return Zaznaczony(p.cwic[0]) ? 1 : Zaznaczony(p.cwic[1]) ? 2 : Zaznaczony(p.cwic[2]) ? 3 : 0;
}

// Each generator and level draws from a bag of its own, so that no level
// draws a digit that only another one knows.
int Odwzorowania::LosujZadanie(int rodzaj, const char* uzupelnienie)
{
    // Kind 2 at level 3 uses key 23. A key asked for the first time gets an empty bag, which the
    // next line fills.
    std::string& worek = PulaZadan[rodzaj * 10 + Poziom()];
    if (worek.empty()) worek = uzupelnienie;
    return LosujZWorka(worek) - '0';
}

// --- switches ---------------------------------------------------------------------------

// What choosing the exercise mode or a kind starts from: no task, score 0.
void Odwzorowania::ZerujZadanie()
{
    PanelOdwzorowan& p = okno_.panel;
    UstawNapis(p.ocena[0], "");
    UstawNapis(p.ocena[1], "0");
    UkryjKalkulator();
    ZadanieProcentowe = false;
    // A closed task makes star_Click set a new one and Sprawdzenie_Click ignore the answer.
    ZadanieZamkniete = true;
    BlednaProba = false;
    Wlacz(p.fun_odwrot, true);
}

// Clears the formulas in both places, the boxes and the stored texts, so that no later step picks
// up the formula of an earlier task.
void Odwzorowania::UsunWzory()
{
    PanelOdwzorowan& p = okno_.panel;
    p.text_fun->clear();
    p.text_fun_bis->clear();
    WzorOdwzorowania.clear();
    OdwrotnaOczekiwana.clear();
}

// Runs both when the box is ticked and when it is unticked. The first part is common to both:
// score and task are reset and the ten calculator lines emptied; then the two cases part.
void Odwzorowania::cwicenia_Click()
{
    PanelOdwzorowan& p = okno_.panel;
    ukrywanie_klawisza();
    ZerujZadanie();
    p.funkcje_tekst->setReadOnly(true);
    Wlacz(p.losow_wybor[0], !WCwiczeniach());
    for (int n = 0; n <= 9; ++n)
        if (okno_.linia_kalkulatora) okno_.linia_kalkulatora(n, "");
    if (!WCwiczeniach()) {
        // A solved task ends with the exercises: the arrows of the next
        // formula are the program's again, and its graph is judged by them.
        PokazRozwiazanie = false;
        UsunWzory();
        Pokaz(p.text_fun_bis, false);
        us_Click();
        return;
    }
    // Remembered before the flags are cleared below: a panel that showed one of the special
    // mappings goes over to domain N once us_Click has run, while any other keeps its domain.
    const bool szczegolny = FunkcjaDwuArg || FunkcjaGromada || FunkcjaDlugosc;
    UsunWzory();
    FunkcjaDwuArg = FunkcjaGromada = FunkcjaDlugosc = false;
    us_Click();
    if (szczegolny) WybierzDziedzine(Dziedzina::N);
    Fokus(p.star);
}

// Another kind of exercise starts again from score 0. Outside the exercises the formulas are left
// alone, as they are then not those of a task.
void Odwzorowania::cwic_Click()
{
    ZerujZadanie();
    FunkcjaDwuArg = false;
    PokazRozwiazanie = false;
    if (!WCwiczeniach()) return;
    UsunWzory();
    Fokus(okno_.panel.star);
}

// A change of level only moves the focus to the start button; the score, the formulas and a task
// still open stay as they are.
void Odwzorowania::trud_Click()
{
    if (WCwiczeniach()) Fokus(okno_.panel.star);
}

void Odwzorowania::star_Click()
{
    PanelOdwzorowan& p = okno_.panel;
    Pokaz(p.text_fun_bis, false);
    const int rodzaj = WCwiczeniach() ? Rodzaj() : 0;
    if (rodzaj == 0) return;
    Pokaz(p.text_fun_bis, true);
    p.text_fun_bis->raise();
    // While the pupil's task is open, pressing start again keeps it and only brings the answer box
    // back. The computer gets a new task at each press.
    const bool nowe = Komputer() || ZadanieZamkniete;
    if (nowe) {
        p.text_fun_bis->clear();
        UstawNapis(p.ocena[0], "");
        if (rodzaj != 1) PokazRozwiazanie = false;
        rodzaj == 1 ? cwicenie1() : rodzaj == 2 ? cwicenie2() : cwicenie3();
        // In exercise 1 the computer's task is closed at once, since nothing is left to answer.
        // The flag is set after the generator has run, so the new task opens only when it is
        // complete.
        ZadanieZamkniete = rodzaj == 1 && Komputer();
        BlednaProba = false;
    }
    if (rodzaj != 1 || Komputer()) return;
    // At level 1 with the calculator visible its box 4 is tried first; if it cannot take the
    // focus, the answer box gets it. Exercises 2 and 3 have set their own focus in
    // ZadanieOdwrotnej.
    if (!(Poziom() == 1 && Widoczny(okno_.kalk.Frame2) && Fokus(okno_.kalk.info_tekst2[4]))) Fokus(p.text_fun_bis);
}

// --- exercise 1: the formula of the diagram --------------------------------------------------

void Odwzorowania::cwicenie1()
{
    PanelOdwzorowan& p = okno_.panel;
    const std::string& x = Zmienna;
    const std::string& y = ZmiennaY;
    UkryjKalkulator();
    OdwrotnaOczekiwana.clear();
    WzorOdwzorowania.clear();
    ZadanieProcentowe = false;
    const int poziom = Poziom();
    std::string zadanie;
    bool bezOdwrotnej = false;
    int wariant = -1;
    Dziedzina dziedzina = WybranaDziedzina() == Dziedzina::T ? Dziedzina::N : WybranaDziedzina();
    if (poziom == 1) {
        wariant = LosujZadanie(1, "012");
        // The percentage runs from 10 to 209. 100 is replaced by 90, because k would be 1 and the
        // formula would say nothing about percentages.
        int procent = Losowa(200) + 10;
        if (procent == 100) procent = 90;
        const std::string k = FormatOgolny(procent / 100.0), pr = std::to_string(procent);
        // The literal is broken after \xB3 because the next letter, a, is a hexadecimal digit and
        // would be read as part of the escape. The other broken literals below have the same
        // reason.
        const std::string ulamek =
            "\r\n(Procent przedstaw w postaci u\xB3"
            "amka dziesi\xEAtnego.)";
        // With 45 per cent, variant 1 asks for the number of which x is 45%, so the formula is
        // x/0.45 and the inverse 0.45x. Variants 0 and 2 have these two the other way round and
        // differ only in the wording of the task.
        if (wariant == 1) {
            zadanie = "Przedstaw wzorem funkcj\xEA, kt\xF3ra wyznacza liczb\xEA, kt\xF3rej " + pr + "%" +
                      " r\xF3wna si\xEA " + x + ulamek;
            WzorOdwzorowania = x + "/" + k;
            OdwrotnaOczekiwana = k + x;
        } else {
            WzorOdwzorowania = k + x;
            OdwrotnaOczekiwana = x + "/" + k;
            zadanie = wariant == 0 ? "Zbuduj wz\xF3r funkcji, kt\xF3ra wyznacza " + pr + "%" + " z liczby " + x + ulamek
                                   : "Znajd\x9F liczb\xEA k, kt\xF3ra okre\x9Cla jaki procent liczby " + x +
                                         " stanowi liczba " + y +
                                         " . Znalezion\xB9 liczb\xEA wpisz w miejsce litery k. Liczb\xEA k przedstaw w "
                                         "postaci u\xB3"
                                         "amka dziesi\xEAtnego.\r\n(Litery: " +
                                         x + " i " + y +
                                         " oznaczaj\xB9 zmienne, a litera k oznacza sta\xB3\xB9 i nazywamy j\xB9 "
                                         "parametrem.)";
            ZadanieProcentowe = wariant == 2;
        }
    } else {
        zadanie = "Na podstawie grafu,tabeli lub wykresu zbuduj wz\xF3r funkcji kt\xF3r\xB9 ten graf przedstawia.";
        if (poziom == 2) {
            // The coefficient and the constant term come from separate bags, so one does not fix
            // the other. Digits 2 and 1 with coins 1 and 0 give a = -2 and b = 1.
            const int a = ZeZnakiem(LosujZadanie(1, "012"));
            if (PulaWyrazuWolnego.empty()) PulaWyrazuWolnego = "012";
            const int b = ZeZnakiem(LosujZWorka(PulaWyrazuWolnego) - '0');
            WzorOdwzorowania = Liniowa(a, b, x);
            OdwrotnaOczekiwana = LiniowaOdwrotna(a, b, x);
        } else {
            const int rodzina = LosujZadanie(1, "12");
            // Three draws make up a level 3 task: s chooses the shape, c the sign or the variant
            // of it, and m the size 1 or 2. For the first family c also decides the domain.
            const int c = Losowa(2) + 1, s = Losowa(3) + 1, m = Losowa(2) + 1;
            dziedzina = c == 1 ? Dziedzina::R : Dziedzina::N;
            if (rodzina == 1) {
                // The pairs (qa, qb) are (1, 1) or (-1, 0) for s = 1, (m, 0) or (-m, 0) for s = 2,
                // and (1, m) or (1, -m) for s = 3. So c = 2, s = 3, m = 2 gives 1 and -2.
                const int qa = s == 1 ? (c == 1 ? 1 : -1) : s == 2 ? (c == 1 ? m : -m) : 1;
                const int qb = s == 1 ? (c == 1 ? 1 : 0) : s == 2 ? 0 : (c == 1 ? m : -m);
                WzorOdwzorowania = Kwadratowa(qa, qb, x);
                OdwrotnaOczekiwana = Pierwiastek(qa, qb, x);
            } else {
                // An absolute value takes the same value at two arguments, so there is no inverse
                // to offer. The domain is R here whatever c was.
                bezOdwrotnej = true;
                dziedzina = Dziedzina::R;
                const std::string bar = "|" + x + "|", ms = std::to_string(m);
                // With x as the variable and m = 2, s = 1 and c = 2 give -|x|+2, s = 2 and c = 2
                // give -2|x|, and s = 3 and c = 1 give |x+2|.
                WzorOdwzorowania = s == 1   ? (c == 1 ? bar + "-" + ms : "-" + bar + "+" + ms)
                                   : s == 2 ? (c == 1 ? "" : "-") + (m == 1 ? bar : "2" + bar)
                                            : "|" + x + (c == 1 ? "+" : "-") + ms + "|";
            }
        }
    }
    UstawNapis(p.funkcje_tekst, zadanie);
    Pokaz(p.funkcje_tekst, true);
    p.funkcje_tekst->raise();
    WybierzDziedzine(dziedzina);
    losow_wybor_Click(0);
    losow_wybor_Click(1);
    // At level 1 the formula is the answer itself, so it is not written out while a pupil is
    // solving.
    if (!(poziom == 1 && !Komputer())) UstawNapis(p.text_fun, Pelny(WzorOdwzorowania));
    Pokaz(p.text_fun_bis, !Komputer() || wariant == 2);
    // Has to follow the choice of the domain and the two draws above, as it reads the argument
    // boxes and their arrows.
    if (wariant == 2) PoczatekProcentowego();
    // For a pupil the inverse stays locked until Sprawdzenie_Click accepts the answer.
    Wlacz(p.fun_odwrot, Komputer() && !bezOdwrotnej);
    OdwrotnaOczekiwana = Pelny(OdwrotnaOczekiwana);
}

// The percentage task: the template to fill in and the calculator lines of
// the first argument that is not 0.
void Odwzorowania::PoczatekProcentowego()
{
    PanelOdwzorowan& p = okno_.panel;
    UstawNapis(p.text_fun_bis, ZmiennaY + "=k" + Zmienna);
    int j = 1;
    // An argument 0 is passed over because k is found as y/x. The search ends at the last row at
    // the latest, so j is a valid row even when nothing suits.
    while (j < kWiersze && Napis(p.ext1[j]) == "0")
        ++j;
    if (!okno_.linia_kalkulatora) return;
    // 0 means that the argument has no arrow; the line for y then ends after the equals sign.
    const int nr = ElementyPanelu[j].NrWartosci;
    okno_.linia_kalkulatora(0, Zmienna + "=" + Napis(p.ext1[j]));
    okno_.linia_kalkulatora(2, ZmiennaY + "=" + (nr > 0 ? Napis(p.ext2[nr]) : ""));
    if (Komputer()) {
        okno_.linia_kalkulatora(4, "k=" + ZmiennaY + "/" + Zmienna);
        if (okno_.cmd_oblicz_Click) okno_.cmd_oblicz_Click();
        return;
    }
    // The pupil gets only the beginning of the line and has to enter the quotient; the calculator
    // is brought up if it is not visible.
    okno_.linia_kalkulatora(4, "k=");
    if (!Widoczny(okno_.kalk.Frame2) && okno_.a_wyw_Click) okno_.a_wyw_Click(1);
}

// --- exercises 2 and 3: the inverse of a function ----------------------------------------------

void Odwzorowania::ZadanieOdwrotnej(const Zadanie& z)
{
    PanelOdwzorowan& p = okno_.panel;
    const std::string& x = Zmienna;
    const std::string& y = ZmiennaY;
    WzorOdwzorowania = z.wzor;
    OdwrotnaOczekiwana = Pelny(z.odwrotna);
    // The bare formula is needed here; it gets its left side in the member only further down.
    // Exchanging the variables turns y=2x+1 into x=2y+1, the equation that the pupil is told to
    // solve for y.
    const std::string glowa = y + "=" + z.wzor;
    std::string t = "Zbuduj wz\xF3r funkcji odwrotnej do funkcji:\r\n" + glowa +
                    (z.warunek.empty() ? "" : "   i   " + z.warunek) + "\r\n";
    if (z.pustaLinia) t += "\r\n";
    t += "Aby znale\x9F\xE6 funkcj\xEA odwrotn\xB9, wystarczy \xBF"
         "e w tym wzorze zamienisz zmienn\xB9\r\n" +
         x + " na " + y + " i " + y + " na " + x + ".\r\nOtrzymasz w\xF3wczas r\xF3wno\x9C\xE6: \r\n" +
         ZamienZmienne(glowa, x, y) +
         ",\r\n z r\xF3wno\x9C"
         "ci tej wyznacz zmienn\xB9 " +
         y + ".\r\n";
    UstawNapis(p.funkcje_tekst, t);
    Pokaz(p.funkcje_tekst, true);
    p.funkcje_tekst->raise();
    p.funkcje_tekst->setReadOnly(false);
    Pokaz(p.text_fun_bis, true);
    p.text_fun_bis->setReadOnly(false);
    WzorOdwzorowania = Pelny(WzorOdwzorowania);
    if (WybranaDziedzina() == Dziedzina::T) WybierzDziedzine(Dziedzina::N);
    losow_wybor_Click(0);
    losow_wybor_Click(1);
    UstawNapis(p.text_fun, WzorOdwzorowania);
    Pokaz(p.text_fun_bis, true);
    // Set before fun_odwrot_Click is called below, together with the expected inverse, so that the
    // command finds the whole task in place.
    PokazRozwiazanie = Komputer();
    if (Komputer()) {
        UstawNapis(p.funkcje_tekst, Napis(p.funkcje_tekst) + "\r\n" + OdwrotnaOczekiwana +
                                        (z.warunekOdwrotnej.empty() ? "" : "   i   " + z.warunekOdwrotnej));
        UstawNapis(p.text_fun_bis, OdwrotnaOczekiwana);
    }
    fun_odwrot_Click();
    // The pupil works the inverse out in the task text: the focus goes there
    // once the panel is drawn, as drawing it gives the focus to the canvas.
    if (!Komputer()) {
        Fokus(p.funkcje_tekst);
        p.funkcje_tekst->moveCursor(QTextCursor::End);
    }
}

// Common start of exercises 2 and 3. Levels 2 and 3 work on domain N, while level 1 keeps the
// pupil's choice, apart from T, which ZadanieOdwrotnej replaces by N.
void Odwzorowania::PoczatekOdwrotnej()
{
    if (Poziom() >= 2) WybierzDziedzine(Dziedzina::N);
    UkryjKalkulator();
    OdwrotnaOczekiwana.clear();
    WzorOdwzorowania.clear();
    okno_.panel.funkcje_tekst->setReadOnly(true);
    Wlacz(okno_.panel.fun_odwrot, true);
}

void Odwzorowania::cwicenie2()
{
    PoczatekOdwrotnej();
    // The digit matters only at level 1, where 2 exchanges the formula and its inverse.
    const int cyfra = LosujZadanie(2, "12");
    const std::string& x = Zmienna;
    Zadanie z;
    if (Poziom() == 1) {
        // a is from 1 to 3 with either sign and never 0, as a constant function would have no
        // inverse; b runs from -3 to 3.
        const int a = ZeZnakiem(Losowa(3) + 1), b = ZeZnakiem(Losowa(4));
        z.wzor = Liniowa(a, b, x);
        z.odwrotna = LiniowaOdwrotna(a, b, x);
        if (cyfra != 1) std::swap(z.wzor, z.odwrotna);
    } else if (Poziom() == 2) {
        const int a = ZeZnakiem(Losowa(3) + 1), b = ZeZnakiem(Losowa(4));
        z = {Kwadratowa(a, b, x), "", Pierwiastek(a, b, x), WarunekPierwiastka(a, b, x), false};
    } else {
        // The pair of level 2 turned round: the root is given together with its condition, and the
        // quadratic is the answer. Here a is only positive.
        const int a = Losowa(3) + 1, b = ZeZnakiem(Losowa(4));
        z = {Pierwiastek(a, b, x), WarunekPierwiastka(a, b, x), Kwadratowa(a, b, x), "", true};
    }
    ZadanieOdwrotnej(z);
}

void Odwzorowania::cwicenie3()
{
    PoczatekOdwrotnej();
    const int cyfra = LosujZadanie(3, "12");
    const std::string& x = Zmienna;
    Zadanie z;
    if (Poziom() == 1) {
        const int a = ZeZnakiem(Losowa(3) + 1), b = ZeZnakiem(Losowa(4));
        Zadanie h1{Hiperbola1(a, b, x), WarunekHiperboli1(b, x), Hiperbola2(a, b, x), WarunekHiperboli2(x), false};
        // Each condition moves together with its formula. The braced value is built from copies
        // before it is assigned, so no field is overwritten while it is still to be read.
        if (cyfra != 1) h1 = {h1.odwrotna, h1.warunekOdwrotnej, h1.wzor, h1.warunek, false};
        z = h1;
    } else {
        // Adding 1 before the sign keeps all three numbers away from 0: a is at most 3 in size, c
        // and d at most 4.
        const int a = ZeZnakiem(Losowa(3) + 1), c = ZeZnakiem(Losowa(4) + 1), d = ZeZnakiem(Losowa(4) + 1);
        const Homograficzna h = ZadanieHomograficzne(a, c, d, x);
        z = {h.wzor, h.warunek, h.odwrotna, h.warunekOdwrotnej, true};
    }
    ZadanieOdwrotnej(z);
}

// --- the check ------------------------------------------------------------------------------------

// The answer agrees with the arrows at every numeric argument, rounded to
// `cyfry` decimals or to the three the values are shown with. An answer
// that meets no numeric argument is not right: it was checked at nothing.
bool Odwzorowania::ZgodnaOdpowiedz(const std::string& wzor, int cyfry)
{
    PanelOdwzorowan& p = okno_.panel;
    Wzor odpowiedz(wzor);
    // Accepts the decimal separator of the display by changing it to the point that the number
    // reader is given.
    const auto Liczba = [](const std::string& t) {
        return Wzor::N(Replace(Trim(t), SeparatorDziesietny, ".")).Wartosc(std::string_view{});
    };
    int sprawdzone = 0;
    for (int i = 1; i <= kWiersze; ++i) {
        const ElementPanelu& e = ElementyPanelu[i];
        if (!e.CzyLiczba) continue;
        const std::optional<double> x = Liczba(Napis(p.ext1[i]));
        // A numeric argument without an arrow makes the answer wrong, whatever the formula gives
        // there.
        if (!x || e.NrWartosci < 1) return false;
        const std::optional<double> y = odpowiedz.Wartosc(ZaokraglijParzyscie(*x, 3));
        // The value is looked up by the number of the value box, not by the argument's row: if the
        // arrow of argument 2 leads to box 5, row 5 holds the value.
        const std::optional<double> v = Liczba(ElementyPanelu[e.NrWartosci].Wartosc);
        if (!y || !v || !ZgodnaWartosc(*y, *v, cyfry)) return false;
        ++sprawdzone;
    }
    return sprawdzone > 0;
}

void Odwzorowania::Sprawdzenie_Click()
{
    PanelOdwzorowan& p = okno_.panel;
    if (ZadanieZamkniete || Komputer()) return;
    const int punkty = Poziom();
    const int rodzaj = Rodzaj();
    const std::string pelna = Trim(Napis(p.text_fun_bis));
    if (pelna.empty()) return;
    // Only the part after the first equals sign is checked: y=2x is compared as 2x, and 2x alone
    // is accepted too.
    const int rowna = InStr(pelna, "=");
    const std::string wzor = rowna > 0 ? Mid(pelna, rowna + 1) : pelna;
    // The homographic inverse is steep where the task's values crowd
    // together, so the values shown to three decimals agree only in whole numbers.
    if (!ZgodnaOdpowiedz(wzor, rodzaj == 3 ? 0 : 1)) {
        // Remembered until the task is solved: a later right answer closes the task but earns no
        // points.
        BlednaProba = true;
        UstawNapis(p.ocena[0], OcenaPopraw);
        ZadanieZamkniete = false;
        Fokus(p.text_fun_bis);
        return;
    }
    if (rodzaj != 1) {
        // The pupil's accepted formula takes the place of the expected one, so the inverse shown
        // from now on is in the pupil's own form. It is stored before the two calls, and the
        // solution is switched on between them.
        OdwrotnaOczekiwana = Pelny(pelna);
        fun_odwrot_Click();
        PokazRozwiazanie = true;
        fun_odwrot_Click();
        Pokaz(p.fun_odwrot, true);
    }
    ZadanieZamkniete = true;
    UstawNapis(p.ocena[0], OcenaDobrze);
    // The score is kept only in its label, so it is read back from there: 3 with a right first
    // answer at level 2 becomes 5.
    if (!BlednaProba) UstawNapis(p.ocena[1], std::to_string(static_cast<int>(Val(Napis(p.ocena[1]))) + punkty));
    BlednaProba = false;
    // Opens the inverse that cwicenie1 locked, except for the absolute values of level 3, which
    // have none.
    if (rodzaj == 1)
        Wlacz(p.fun_odwrot, !(Poziom() == 3 && WybranaDziedzina() == Dziedzina::R && InStr(WzorOdwzorowania, "|") > 0));
    Fokus(p.star);
}

// Cwiczenie counts from 0, so its 0 is the kind that Rodzaj calls 1.
bool Odwzorowania::CwiczenieProcentowe() const
{
    return Widoczny(okno_.panel.Framep) && Cwiczenie(0) && !Komputer();
}

// The formula must already be in text_fun when this is called; it is copied to the answer box and
// graded like a typed answer, with the same points.
void Odwzorowania::OdpowiedzZKalkulatora()
{
    UstawNapis(okno_.panel.text_fun_bis, Napis(okno_.panel.text_fun));
    Sprawdzenie_Click();
}

// Puts away the template that the computer's percentage task leaves over the panel. Clearing the
// flag makes further clicks do nothing until the next such task.
void Odwzorowania::text_fun_bis_Click()
{
    if (!Komputer() || !ZadanieProcentowe) return;
    Pokaz(okno_.panel.text_fun_bis, false);
    ZadanieProcentowe = false;
}

}  // namespace narvoA
