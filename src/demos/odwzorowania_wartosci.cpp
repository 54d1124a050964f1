// The two columns of the mapping panel: the domain choice that draws
// arguments, "Zmiana", "Wartości" with and without a formula, and the value
// set that hides what no argument reaches.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/tablice.h"
#include "demos/odwzorowania.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/wzor.h"
#include "engine/zmienne.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;
using namespace odwzorowania;

// Selects a domain option from the program: its handler runs when the
// option was not selected, as a click would run it.
void Odwzorowania::WybierzDziedzine(Dziedzina d)
{
    // The enum value is the index into dziedzina_wybor, so the order of Dziedzina and the order of
    // the buttons must stay the same.
    QRadioButton* o = okno_.panel.dziedzina_wybor[static_cast<std::size_t>(d)];
    if (o->isChecked()) return;
    {
        // With its signals blocked setChecked emits nothing, so the handler runs once, through the
        // direct call below.
        const QSignalBlocker b(o);
        o->setChecked(true);
    }
    dziedzina_wybor_Click(static_cast<int>(d));
}

// Refills the eight argument rows for the domain Index and resets what hangs on them: the cover
// boxes, the order of value boxes, the joined marks and the pool of spare names. It computes no
// values; losow_wybor_Click does that in a later step.
void Odwzorowania::dziedzina_wybor_Click(int Index)
{
    PanelOdwzorowan& p = okno_.panel;
    // While a task is open, or after a failed attempt, the click only moves the focus to
    // text_fun_bis and leaves the arguments as they are.
    if (WCwiczeniach() && !Komputer() && (!ZadanieZamkniete || BlednaProba)) {
        for (QRadioButton* c : p.cwic)
            if (Zaznaczony(c)) Fokus(p.text_fun_bis);
        return;
    }
    UkrywanieZablokowane = false;
    for (int i = 1; i <= kWiersze; ++i) {
        p.ext2_bis[i]->clear();
        Pokaz(p.ext2_bis[i], Zaznaczony(p.ukrycie));
    }
    // With a formula in exercise 0 all rows count as joined from the start, and rysowanie_funkcji
    // then lists them without waiting for the pupil.
    const bool preset = !WzorOdwzorowania.empty() && Cwiczenie(0);
    // Digit i of this order is the number of the value box for row i, so with "31524678" the value
    // of row 1 goes to box 3. WartosciZeWzoru reads it later.
    KolejnoscWartosci = LosujKolejnosc();
    for (int i = 1; i <= kWiersze; ++i)
        ArgumentPolaczony[i] = preset;
    NazwyDoWymiany = zwierzeta.NazwyZwierzat;
    UstawNapis(p.text_fun, WzorOdwzorowania);
    // FunkcjaGromada works on names only, so any other choice is turned back to option 2. The
    // button changes silently and Index is corrected by hand, which lets this same run go on
    // instead of starting a second one.
    if (Index != 2 && FunkcjaGromada) {
        usun_zbior();
        const QSignalBlocker b(p.dziedzina_wybor[2]);
        p.dziedzina_wybor[2]->setChecked(true);
        Index = 2;
    }

    const auto d = static_cast<Dziedzina>(Index);
    Plaszczyzna& pl = okno_.plaszczyzna;
    // The plane's handler is called only when UkladR() disagrees with the new domain, since it is
    // a click handler and not a setter.
    if (d == Dziedzina::R && !pl.UkladR()) pl.uklady_wspolrzedne_Click();
    if (d == Dziedzina::N && !WCwiczeniach() && pl.UkladR()) pl.uklady_wspolrzedne_Click();

    WierszePanelu argumenty;
    std::array<int, kWiersze + 1> rzedy{};
    const bool zwierzeta_ = d == Dziedzina::T && (FunkcjaDlugosc || FunkcjaGromada);
    if (zwierzeta_) {
        Zaznacz(p.cwicenia, false);
        // The drawn row numbers are kept, because the class stored further down must come from the
        // same table row as the name.
        rzedy = LosujZwierzeta();
        for (int i = 1; i <= kWiersze; ++i)
            argumenty[i] = zwierzeta.Zwierzeta[rzedy[i]].Nazwa;
    } else {
        // The last parameter keeps "pi" out of the draw in exercises 1 and 2.
        argumenty = ArgumentyLosowe(d, FunkcjaDwuArg && d != Dziedzina::T, Cwiczenie(1) || Cwiczenie(2));
    }
    for (int i = 1; i <= kWiersze; ++i) {
        ElementPanelu& e = ElementyPanelu[i];
        UstawNapis(p.ext1[i], argumenty[i]);
        Pokaz(p.ext1[i], true);
        e.Argument = argumenty[i];
        e.CzyLiczba = d != Dziedzina::T;
        e.WartoscArgumentu.reset();
        // A pair such as "3;5" is not one number, so with two arguments the value stays empty
        // until WartosciZeWzoru evaluates the pair.
        if (e.CzyLiczba && !FunkcjaDwuArg) e.WartoscArgumentu = argumenty[i] == "pi" ? Pi : Val(argumenty[i]);
        if (zwierzeta_) {
            e.Wartosc = zwierzeta.Zwierzeta[rzedy[i]].Gromada;
            // Names now in the panel leave the pool, so NazwyDoWymiany offers only animals that no
            // row shows.
            if (FunkcjaGromada) UsunNazwe(NazwyDoWymiany, argumenty[i]);
        }
    }
    ListaArgumentow = ListaZWierszy(argumenty);
    if (zwierzeta_ && FunkcjaGromada) PokazNazwyDoWymiany();
    if (!WCwiczeniach() && !FunkcjaGromada) Pokaz(p.funkcje_tekst, false);
}

// Index 0 draws new arguments and returns; another Index computes the values for the present
// arguments, then draws arrows, judges the graph and refreshes the plane. The order of that second
// part matters, as each step reads what the one before left in ElementyPanelu.
void Odwzorowania::losow_wybor_Click(int Index)
{
    if (Index == 0) {
        PanelOdwzorowan& p = okno_.panel;
        usun_zbior();
        UstawNapis(p.ocena[0], "");
        if (!WCwiczeniach()) UstawNapis(p.ocena[1], "0");
        // sprawdz_czy_funkcja passes the sum of these counters to the verdict, so they may not
        // outlive the old arguments.
        LiczbaPolaczen = LiczbaUsunietych = LiczbaNieokreslonych = 0;
        // A formula other than len or grom needs numbers, so the choice of letters gives way to
        // option 1. Signals are blocked because the handler is called right below in any case.
        if (!WzorOdwzorowania.empty() && WzorOdwzorowania.rfind("len", 0) != 0 &&
            WzorOdwzorowania.rfind("grom", 0) != 0 && WybranaDziedzina() == Dziedzina::T) {
            const QSignalBlocker b(p.dziedzina_wybor[1]);
            p.dziedzina_wybor[1]->setChecked(true);
        }
        // The option is switched off and on again: its handler runs once.
        dziedzina_wybor_Click(static_cast<int>(WybranaDziedzina()));
        if (!WzorOdwzorowania.empty())
            for (int i = 1; i <= kWiersze; ++i)
                p.ext2[i]->setReadOnly(true);
        return;
    }

    PanelOdwzorowan& p = okno_.panel;
    // The pen colour is remembered before any drawing and put back before each arrow.
    const long kolor = p.Pictur->KolorPiora();
    okno_.obiekty.LiczbaKropek = 0;
    LiczbaNieokreslonych = 0;
    UkrywanieZablokowane = true;
    if (!Zaznaczony(p.ukrycie))
        for (int i = 1; i <= kWiersze; ++i)
            Pokaz(p.ext2_bis[i], false);
    // The list starts as a single star, so each added value ends up between two stars, as in
    // "*3*5*", the form NaLiscie looks for.
    ListaWartosci = "*";
    // Rows disabled by an earlier formula must be enabled before WartosciZeWzoru, which disables
    // again those that have no value now.
    for (int i = 1; i <= kWiersze; ++i)
        Wlacz(p.ext1[i], true);
    p.Pictur->Czysc();
    czysc();

    if (Trim(Napis(p.text_fun)).empty()) {
        WartosciBezWzoru();
    } else {
        WartosciZeWzoru();
        // Only linked rows get an arrow, and only when the solution may be seen, the row is
        // already joined, or exercise 0 is on. Otherwise the joining is left to the pupil.
        for (int i = 1; i <= kWiersze; ++i)
            if (ElementyPanelu[i].NrWartosci > 0 &&
                (PokazRozwiazanie || Komputer() || ArgumentPolaczony[i] || (!Komputer() && Cwiczenie(0)))) {
                p.Pictur->UstawKolorPiora(kolor);
                Strzalka(i, ElementyPanelu[i].NrWartosci, true);
            }
    }

    // This has to follow the computing of values, because it reads NrWartosci, the enabled state
    // of the rows and LiczbaNieokreslonych.
    sprawdz_czy_funkcja();
    p.Pictur->UstawTrybRysowania(TrybRysowania::Kopiuj);
    Wcisnij(okno_.kolumnaPrawa.rezerwa, true);
    KolorRysowania = Zaznaczony(okno_.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorWykresu2;
    if (!WzorOdwzorowania.empty()) {
        okno_.plaszczyzna.cmdstart_Click();
        // In exercises 1 and 2 the points would give the answer away, so they wait for
        // PokazRozwiazanie or Komputer().
        if (PokazRozwiazanie || !WCwiczeniach() || !(Zaznaczony(p.cwic[1]) || Zaznaczony(p.cwic[2])) || Komputer())
            rysowanie_funkcji(static_cast<long>(KolorRysowania));
    }
    okno_.pic1->UstawGruboscPiora(1);
    // sprawdz_czy_funkcja makes this call only for a function; here the other graphs get their
    // label and boxes too.
    zbior_wartosci_Click();
    // A hidden box must not keep a value in ElementyPanelu, or rysowanie_funkcji and
    // PolaczZWartoscia could still find it.
    for (int i = 1; i <= kWiersze; ++i)
        if (!Widoczny(p.ext2[i])) ElementyPanelu[i].Wartosc.clear();
    // Each visible value box gets an empty cover, raised above its siblings; hidden boxes get
    // none.
    if (Zaznaczony(p.ukrycie) && Widoczny(p.ukrycie))
        for (int i = 1; i <= kWiersze; ++i) {
            p.ext2_bis[i]->clear();
            Pokaz(p.ext2_bis[i], Widoczny(p.ext2[i]));
            p.ext2_bis[i]->raise();
        }
}

// Without a formula the panel starts again from its default arguments and
// draws eight values for the pupil to join.
void Odwzorowania::WartosciBezWzoru()
{
    us_Click();
    // The domain is read after us_Click, so the values fit the domain that call leaves selected.
    const WierszePanelu w = WartosciLosowe(WybranaDziedzina());
    for (int i = 1; i <= kWiersze; ++i) {
        UstawNapis(okno_.panel.ext2[i], w[i]);
        DodajDoListy(ListaWartosci, w[i]);
    }
}

// Links argument i to value box p that shows v; a v already shown links to
// the box that holds it.
void Odwzorowania::PolaczZWartoscia(int i, int p, const std::string& v, bool szukajOdKonca)
{
    // The search runs from box 8 down and stops at the first match; without a match the box passed
    // in p is used.
    for (int j = kWiersze; j >= 1 && szukajOdKonca; --j)
        if (ElementyPanelu[j].Wartosc == v) {
            p = j;
            break;
        }
    // Two indexes meet in one array: NrWartosci and Argument belong to argument row i, Wartosc to
    // value box p. Confusing them mixes up arguments and values.
    ElementyPanelu[i].NrWartosci = p;
    ElementyPanelu[i].Argument = Napis(okno_.panel.ext1[i]);
    ElementyPanelu[p].Wartosc = v;
    UstawNapis(okno_.panel.ext2[p], v);
}

// Evaluates the formula for each non-empty row and links the row to a value box. Length and class
// work on the text itself; other formulas first evaluate the argument as an expression, then the
// formula at that number.
void Odwzorowania::WartosciZeWzoru()
{
    PanelOdwzorowan& p = okno_.panel;
    const std::string tekst = Napis(p.text_fun);
    // Only the part after "=" is evaluated: "y=2x+1" gives "2x+1", and a text without "=" is taken
    // whole.
    const int rowna = InStr(tekst, "=");
    std::string f = Trim(rowna > 0 ? Mid(tekst, rowna + 1) : tekst);
    const bool dlugosc = WzorOdwzorowania.rfind("len", 0) == 0, gromada = WzorOdwzorowania.rfind("grom", 0) == 0;
    // This must come before teksty is filled, because WybierzDziedzine can replace the contents of
    // the ext1 boxes.
    if (WybranaDziedzina() == Dziedzina::T && !dlugosc && !gromada) {
        usun_zbior();
        WybierzDziedzine(Dziedzina::N);
    }
    const DwuArg dwa = RodzajDwuArg(WzorOdwzorowania);
    WierszePanelu teksty;
    for (int i = 1; i <= kWiersze; ++i)
        teksty[i] = Trim(Napis(p.ext1[i]));
    if (dwa != DwuArg::Brak) {
        WzorOdwzorowania = std::string(NazwaDwuArg(dwa)) + "(" + Zmienna + ";" + ZmiennaY + ")";
        UstawNapis(p.text_fun, WzorOdwzorowania);
        for (int i = 1; i <= kWiersze; ++i) {
            std::string pole = teksty[i];
            // WyrazenieDwuArg may also complete pole: for a sum "3" becomes "3;0" in the box,
            // while the row is evaluated as "3+0".
            teksty[i] = WyrazenieDwuArg(dwa, pole);
            UstawNapis(p.ext1[i], pole);
        }
        // Each row text now holds the whole operation, such as "(3)+(5)", so the formula left to
        // evaluate is the bare variable.
        f = Zmienna;
    }
    if (FunkcjaDlugosc) {
        WzorOdwzorowania = "len(" + Zmienna + ")";
        UstawNapis(p.text_fun, WzorOdwzorowania);
    }
    if (FunkcjaGromada) {
        WzorOdwzorowania = "grom(" + Zmienna + ")";
        UstawNapis(p.text_fun, WzorOdwzorowania);
    }
    // Old values go before the loop, since PolaczZWartoscia searches Wartosc for equal texts and
    // could link a row to a stale box.
    for (int i = 1; i <= kWiersze; ++i)
        ElementyPanelu[i].Wartosc = FunkcjaDlugosc ? "0" : "";

    // Values already seen stand between letters A, as in "A3A12A", so a search for "A2A" does not
    // stop inside 12.
    std::string widziane = "A";
    Wzor wzor(f);
    for (int i = 1; i <= kWiersze; ++i) {
        const std::string& t = teksty[i];
        if (t.empty()) continue;
        const int poz = KolejnoscWartosci[static_cast<std::size_t>(i - 1)] - '0';
        ElementPanelu& e = ElementyPanelu[i];
        if (dlugosc || gromada) {
            // The length is the count of bytes in the trimmed text: "delfin" gives 6.
            const std::string v = dlugosc ? std::to_string(t.size()) : GromadaZwierzecia(zwierzeta.GromadyZwierzat, t);
            PolaczZWartoscia(i, poz, v, true);
            e.CzyLiczba = false;
            e.WartoscArgumentu.reset();
            continue;
        }
        std::string v = "#";
        Wzor argument = Wzor::N(Replace(t, SeparatorDziesietny, "."));
        if (const std::optional<double> x = argument.Wartosc(std::string_view{})) {
            // The argument passes through its TrzyMiejsca text before the formula gets it, so the
            // value belongs to that written number and not to the raw x.
            e.WartoscArgumentu = Val(Replace(TrzyMiejsca(*x), SeparatorDziesietny, "."));
            e.CzyLiczba = true;
            if (const std::optional<double> y = wzor.Wartosc(*e.WartoscArgumentu)) v = TrzyMiejsca(*y);
        } else {
            e.CzyLiczba = false;
        }
        if (v != "#") {
            // A value seen for the first time takes the row's own box; a repeated one searches for
            // the box that already shows it, so equal values share a box.
            const bool nowa = InStr(widziane, "A" + v + "A") == 0;
            if (nowa) widziane += v + "A";
            PolaczZWartoscia(i, poz, v, !nowa);
        } else {
            // An undefined value disables the argument box, and that state is the mark the other
            // methods read: no argument for sprawdz_czy_funkcja, "#" in the table for
            // rysowanie_funkcji. Clearing box poz harms no other row, because the order gives each
            // row a box of its own.
            Wlacz(p.ext1[i], false);
            p.ext2[poz]->clear();
            Pokaz(p.ext2[poz], false);
            e.NrWartosci = 0;
            e.Argument = Napis(p.ext1[i]);
            ElementyPanelu[poz].Wartosc.clear();
            ++LiczbaNieokreslonych;
        }
    }
    // The list is rebuilt from the boxes, so a value shared by several arguments stands in it
    // once.
    ListaWartosci = "*";
    for (int j = 1; j <= kWiersze; ++j)
        if (!ElementyPanelu[j].Wartosc.empty() && !NaLiscie(ListaWartosci, ElementyPanelu[j].Wartosc))
            DodajDoListy(ListaWartosci, ElementyPanelu[j].Wartosc);
}

// Shows the boxes that some argument reaches, hides and empties the rest, and labels the column as
// value set or codomain to match.
void Odwzorowania::zbior_wartosci_Click()
{
    PanelOdwzorowan& p = okno_.panel;
    p.Pictur->UstawGruboscPiora(6);
    int ukryte = 0;
    // The condition comes down to this: the graph is a function, or a formula is set and
    // Komputer() is false.
    if ((!Komputer() && !WzorOdwzorowania.empty() && !GrafJestFunkcja) || GrafJestFunkcja) {
        // While the inverse is shown, a row without a value keeps no argument box.
        for (int i = 1; i <= kWiersze && !OdwrotnaPokazana; ++i)
            Pokaz(p.ext1[i], true);
        for (int j = 1; j <= kWiersze; ++j) {
            bool osiagana = false;
            for (int i = 1; i <= kWiersze; ++i)
                osiagana = osiagana || ElementyPanelu[i].NrWartosci == j;
            if (osiagana) {
                Pokaz(p.ext2[j], true);
                continue;
            }
            // The entry is built from the box text, so it has to be taken before the box is
            // cleared.
            WartoscPrzedEdycja = "*" + Napis(p.ext2[j]) + "*";
            UsunZListy(ListaWartosci, WartoscPrzedEdycja);
            Pokaz(p.ext2[j], false);
            p.ext2[j]->clear();
            ++ukryte;
        }
        UstawNapis(p.ext3[1], okno_.stan.NapisZbiorWartosci);
    } else {
        UstawNapis(p.ext3[1], okno_.stan.NapisPrzeciwdziedzina);
    }
    // With no value reached nothing would remain on screen, so new arguments are drawn. For Index
    // 0 that method returns before its own call of this one.
    if (ukryte == kWiersze) {
        losow_wybor_Click(0);
        UstawNapis(p.ext3[1], okno_.stan.NapisPrzeciwdziedzina);
    }
    p.Pictur->UstawGruboscPiora(1);
    czysc();
}

}  // namespace narvoA
