// What the mapping panel says of its diagram and how it shows it elsewhere:
// the function test with its verdict line and inverse button, and the pairs
// in the data table and as points on the plane.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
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
#include "platform/siatka.h"

namespace narvoA {

using namespace kontrolki;
using namespace odwzorowania;

// Reduces the panel to eight rows of "is an argument" and "linked to box", lets OcenGraf judge
// them, and turns the result into the verdict text, the two flags and the state of the inverse
// button.
void Odwzorowania::sprawdz_czy_funkcja()
{
    PanelOdwzorowan& p = okno_.panel;
    std::array<WierszGrafu, kWiersze + 1> wiersze;
    for (int i = 1; i <= kWiersze; ++i) {
        const QLineEdit* a = p.ext1[i];
        // A row counts as an argument only if its box has text, is enabled and is visible; a row
        // whose value is undefined is disabled and so drops out.
        wiersze[i] = {!a->text().isEmpty() && a->isEnabled() && Widoczny(a), ElementyPanelu[i].NrWartosci};
    }
    const OcenaGrafu ocena = OcenGraf(wiersze, {!WzorOdwzorowania.empty(), Komputer(), WCwiczeniach(),
                                                LiczbaNieokreslonych + LiczbaPolaczen + LiczbaUsunietych});
    GrafJestFunkcja = ocena.Funkcja();
    // The button is hidden first, so each way out that does not show it again leaves it hidden.
    Pokaz(p.fun_odwrot, false);
    FunkcjaRoznowartosciowa = ocena.roznowartosciowa;
    UstawNapis(p.txt_polecenie, TekstWerdyktu(ocena.werdykt, Jezyk == 1));
    if (!GrafJestFunkcja) {
        okno_.plaszczyzna.cmdstart_Click();
        return;
    }
    zbior_wartosci_Click();
    // Being one-to-one is not enough: with a formula the button also waits for the solution,
    // Komputer() or exercise 0.
    if (FunkcjaRoznowartosciowa && (PokazRozwiazanie || Komputer() || WzorOdwzorowania.empty() || Cwiczenie(0)))
        Pokaz(p.fun_odwrot, true);
}

// Writes the pairs to Grid1, arguments in row 0 and values in row 1, and draws those with two
// numbers as points. A kolor of -1 stands for the current drawing colour.
void Odwzorowania::rysowanie_funkcji(long kolor)
{
    PanelOdwzorowan& p = okno_.panel;
    Siatka* g = okno_.tabele.Grid1;
    PunktyNarysowane = false;
    // All eight columns are emptied first, since this run may fill fewer of them than the last.
    for (int r = 0; r <= 1; ++r)
        for (int c = 1; c <= kWiersze; ++c)
            g->UstawTextMatrix(r, c, "");
    Wcisnij(okno_.kolumnaPrawa.rezerwa, true);
    KolorRysowania = Zaznaczony(okno_.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorWykresu2;
    if (kolor == -1) kolor = static_cast<long>(KolorRysowania);
    okno_.pic1->UstawGruboscPiora(okno_.stan.RozmiarKropki);

    const bool litery = Zaznaczony(p.dziedzina_wybor[2]);
    // Decides whether all pairs are shown; if not, only rows marked in ArgumentPolaczony are.
    const bool wszystkie = (WzorOdwzorowania.empty() && !Komputer()) || PokazRozwiazanie || OdwrotnaPokazana ||
                           (Komputer() && !WCwiczeniach()) ||
                           (Komputer() && !Zaznaczony(p.cwic[1]) && !Zaznaczony(p.cwic[2]));
    // A plain number of the panel, as the twin engine reads it.
    const auto Liczba = [&](const std::string& t) -> std::optional<double> {
        if (FunkcjaDwuArg || litery || !LiczbaZwykla(t)) return std::nullopt;
        return Wzor::N(Replace(t, SeparatorDziesietny, ".")).Wartosc(std::string_view{});
    };
    // The column moves on only when a row is written, so skipped rows leave no gaps in the table.
    int kolumna = 0;
    for (int i = 1; i <= kWiersze; ++i) {
        ElementPanelu& e = ElementyPanelu[i];
        if (!wszystkie && !ArgumentPolaczony[i]) continue;
        if (const std::optional<double> x = Liczba(e.Argument)) {
            e.WartoscArgumentu = *x;
            e.CzyLiczba = true;
        }
        const int nr = e.NrWartosci;
        if (nr == 0) {
            // A disabled box means an undefined value and gets "#"; an enabled one without a link
            // is simply not joined yet and is left out.
            if (!e.Argument.empty() && !p.ext1[i]->isEnabled()) {
                ++kolumna;
                g->UstawTextMatrix(0, kolumna, e.Argument);
                g->UstawTextMatrix(1, kolumna, "#");
            }
            continue;
        }
        // The argument comes from row i but its value from row nr, the box the arrow points to.
        const std::string& wartosc = ElementyPanelu[nr].Wartosc;
        if (e.Argument.empty() || wartosc.empty()) continue;
        ++kolumna;
        g->UstawTextMatrix(0, kolumna, e.Argument);
        g->UstawTextMatrix(1, kolumna, TekstTabeli(wartosc));
        std::optional<double> y = Liczba(wartosc);
        if (!y) y = LiczbaZapisu(wartosc);
        // The test comes after the table is written, so a pair without numbers is still listed and
        // only its point is missing.
        if (FunkcjaDwuArg || !e.WartoscArgumentu || !y || !e.CzyLiczba) continue;
        PunktyNarysowane = true;
        okno_.pic1->PunktRysuj(*e.WartoscArgumentu, *y, kolor);
        Obiekty& o = okno_.obiekty;
        // At most 17 dots are kept, at indexes 0 to 16; later points are drawn but not remembered.
        // losow_wybor_Click sets the count back to 0.
        if (o.LiczbaKropek < 17 && !okno_.plaszczyzna.PanelPrzekWidoczny()) {
            Punkt& k = o.Kropki[static_cast<std::size_t>(o.LiczbaKropek)];
            k.x = *e.WartoscArgumentu;
            k.y = *y;
            k.kolor = kolor;
            k.grubosc = okno_.stan.RozmiarKropki;
            ++o.LiczbaKropek;
        }
    }
}

}  // namespace narvoA
