// The free-formula translator stage of the standard engine: the passes of
// graphs/tlumacz.h in their order, the piecewise check, and the preparation
// of the plot loop (the first defined x, the relation flags, the compiled
// formula in the engine's cache).
#include <QLabel>
#include <QPushButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "common/rodzaje.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/wzor.h"
#include "engine/tekst.h"
#include "engine/znaki.h"
#include "graphs/dziedzina.h"
#include "graphs/dziedzina_czesci.h"
#include "graphs/krzywe_okno.h"
#include "graphs/stan_wykresu.h"
#include "graphs/tabela_wykresow.h"
#include "graphs/tlumacz.h"
#include "graphs/wykresy.h"
#include "engine/zmienne.h"
#include "common/narvoA.h"
#include "platform/przycisk.h"
#include "analysis/miejsca_zerowe.h"
#include "graphs/okno_wykresow.h"
#include "panels/panele.h"
#include "common/stan_okna.h"
#include "panels/kontrolki.h"
#include "platform/napisy.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// The analysis gets a copy, so WzorBiezacy keeps its text whatever is done to the argument.
// RozwinImplikacje is on for this call alone and ends as false, whatever it was before.
void AnalizujKopie(OknoWykresow& o, std::optional<ZebraneWyrazenia>& pamiec)
{
    RozwinImplikacje = true;
    std::string kopia = WzorBiezacy;
    AnalizaDziedziny(&o, kopia, &pamiec);
    RozwinImplikacje = false;
}

// The text is painted in the field's background colour, so it disappears from view but stays in
// the field.
void UkryjEtykiete(QLineEdit* Text2)
{
    if (!Text2) return;
    QPalette p = Text2->palette();
    p.setColor(QPalette::Text, p.color(QPalette::Base));
    Text2->setPalette(p);
}

}  // namespace

// A false result means that no plot may start; other kinds of graph return true at once with
// nothing changed. A new formula goes through the text passes first, while a redraw takes
// WzorBiezacy as it stands. Both then meet in the search for a starting x and the setting of the
// relation flags.
bool Wykresy::Tlumacz(double krok)
{
    OknoWykresow& o = okno_;
    if (o.stan.RodzajWykresu != wykres::Wpisany) return true;
    const bool poleY = Widoczny(o.pasek.Text3);
    std::string szukany;
    if (!PrzerysowanieWykresow) {
        // The y= box read once; read again where this stage sets it.
        std::string tekstY = Napis(o.pasek.Text3);
        WzorBiezacy = Trim(poleY ? tekstY : Napis(o.pasek.Text3_bis));
        PrzebiegWyswietlania1(WzorBiezacy);
        if (TrybZbiorow) {
            DefinicjeZbiorow();
        } else {
            // The row number is raised only further down, in the plain case, so the row to come is
            // addressed as +1 here: -1 gives row 0, and 2 stays at 2. The text is stored with its
            // blanks, before they are removed.
            TabelaWykresow[std::clamp(NrWierszaWykresu + 1, 0, 2)][kolumna::Wpisany] = WzorBiezacy;
            UsunOdstepy(WzorBiezacy, ZmiennaY);
            switch (RozpoznajKsztalt(WzorBiezacy)) {
            case KsztaltWzoru::Zbior:
                // The full text is kept aside because WzorBiezacy is about to shrink to the
                // condition alone.
                wykres.WzorZbioru = WzorBiezacy;
                WzorZWarunkiem = true;
                WzorBiezacy = WarunekZbioru(WzorBiezacy, ZmiennaY);
                break;
            case KsztaltWzoru::Czesci: {
                // A leading "=" is dropped from both the formula and the box, and tekstY is read
                // again because the equation text is built from it later.
                if (!WzorBiezacy.empty() && WzorBiezacy[0] == '=') {
                    WzorBiezacy.erase(0, 1);
                    if (o.pasek.Text3) {
                        UstawNapis(o.pasek.Text3, Mid(tekstY, 2));
                        tekstY = Napis(o.pasek.Text3);
                    }
                }
                // ZlozCzesci opens its first bracket only for a name at the very start, so a
                // missing "y=" is added. When the pupil typed the name, the label beside the box
                // is hidden instead.
                if (Left(WzorBiezacy, static_cast<int>(ZmiennaY.size())) != ZmiennaY)
                    WzorBiezacy = ZmiennaY + "=" + WzorBiezacy;
                else
                    UkryjEtykiete(o.pasek.Text2);
                UjednolicDla(WzorBiezacy);
                bool nakladanie = false;
                policz_dziedzine(WzorBiezacy, nakladanie);
                // Pieces are later added together, so at an x covered by two of them both terms
                // would count; such a text is refused before it is put together.
                if (nakladanie) {
                    PokazKomunikat(PoJezyku("Dziedziny funkcji maj\xB9 cz\xEA\x9C\xE6 wsp\xF3ln\xB9. Popraw.",
                                            "Areas of functions have a common part. Correct."));
                    Fokus(o.pasek.Text3);
                    return false;
                }
                if (WzorBiezacy == "!") {
                    WrocFokus();
                    return false;
                }
                // The controls are switched off only after both checks have passed, so a refused
                // text leaves them as they were.
                for (int i : {1, 2}) {
                    Wcisnij(o.kolumnaPrawa.rib_pole[i], false);
                    Wlacz(o.kolumnaPrawa.rib_pole[i], false);
                }
                Wlacz(o.pasek.row_pow, false);
                ZlozCzesci(WzorBiezacy, ZmiennaY);
                break;
            }
            case KsztaltWzoru::Zwykly:
                // Only a plain formula advances the row, and it stops at 2, so later formulas use
                // row 2 again. The condition left there by an earlier graph is cleared.
                NrWierszaWykresu = std::min(NrWierszaWykresu + 1, 2);
                WarunekDziedziny.clear();
                TabelaWykresow[NrWierszaWykresu][kolumna::Wiersz] = std::to_string(NrWierszaWykresu);
                TabelaWykresow[NrWierszaWykresu][kolumna::Warunek].clear();
                // The y name of a relation typed into the y= box (y>x^2) is
                // the engine's y slot, as it is in a set-builder condition.
                ZmiennaYNaKod(WzorBiezacy, ZmiennaY);
                break;
            }
            if (!WzorBiezacy.empty()) AnalizujKopie(o, zebrane_);
            if (!WzorZWarunkiem) {
                const std::string& t3 = tekstY;
                const int rowny = InStr(t3, "=");
                const bool zNazwaY = Left(t3, static_cast<int>(ZmiennaY.size())) == ZmiennaY && rowny > 0;
                // "y=x^2" gives "x^2", and a text without the y name is taken whole. UstalWzor
                // reads this field, so it must be filled first.
                wykres.TekstRownania = zNazwaY ? Mid(t3, rowny + 1) : t3;
                const std::string rownowaznosc(1, static_cast<char>(Znak::Rownowaznosc));
                if (InStr(WzorBiezacy, rownowaznosc) == 0 && InStr(WzorBiezacy, "to") == 0) UstalWzor();
            }
            DefinicjeIZlozenie(poleY, tekstY);
        }
        PrzebiegWyswietlania2(WzorBiezacy);
        kopiaRelacji_ = WzorBiezacy;
        // The rewritten negation serves the search for a starting x; the formula compiled for the
        // plot is WzorBiezacy itself.
        szukany = Replace(WzorBiezacy, "nieprawda(", "nie(");
    } else {
        szukany = WzorBiezacy;
    }

    if (szukany.empty()) {
        WrocFokus();
        return false;
    }
    WynikTekst = "#";
    Wzor wzor(szukany);
    const bool calkowite = Zaznaczony(o.kolumnaPrawa.Check[4]);
    // The search moves in coarse steps: ten plot steps, so 0.1 for a step of 0.01, or 0.5 when the
    // integer box is checked.
    const double skok = calkowite ? 0.5 : 10 * krok;
    if (TrybZbiorow) {
        wzor.Wartosc(WartoscX);
        // Set mode needs no search, so the flags are set by hand. WynikRelacja must be among them,
        // because WzorRelacja is copied from it again below.
        WynikRelacja = true;
        WzorRelacja = true;
        WzorZdanie = true;
    } else {
        // The plot starts at the first x with a value.
        for (;;) {
            // The search begins at the WartoscX found on entry. If values exist only from x = 1, a
            // start at 0 with step 0.1 tries 0, 0.1 and so on up to 1. With no value in the whole
            // range it stops just past the right edge, and that alone is not treated as a failure.
            const bool jest = wzor.Wartosc(WartoscX).has_value();
            if (wzor.Zly() || WzorBiezacy == "!" || jest) break;
            WartoscX += Waluta(skok);
            if (WartoscX.Wartosc() > DziedzinaRysowania.Prawy) break;
        }
    }
    if (wzor.Zly() || (!TrybZbiorow && WzorBiezacy == "!")) {
        WrocFokus();
        return false;
    }
    WzorRelacja = WynikRelacja;
    wykres.WykresRownosc = WynikRownosc;
    // For a one-point range the point itself is taken, since the search may already have stepped
    // beyond it.
    XStartu = DziedzinaRysowania.Lewy == DziedzinaRysowania.Prawy ? Waluta(DziedzinaRysowania.Lewy) : WartoscX;
    // A connective makes the formula a sentence and also a relation, whatever WynikRelacja said.
    if (WynikSpojnik) {
        WzorZdanie = true;
        WzorRelacja = true;
    } else {
        WzorZdanie = false;
    }
    // The text has changed since the first analysis, through the definitions and the second pass,
    // so it is analysed again; on a redraw this is the only analysis. A formula without the
    // variable is skipped.
    if (InStr(WzorBiezacy, Zmienna) > 0) AnalizujKopie(o, zebrane_);
    // The plot loop runs the formula compiled here.
    Wzor(WzorBiezacy).Wartosc(XStartu);
    // InStr gives positions, so "x+int(x)" adds 3; the sum shows that an integer part is present,
    // not how many there are.
    CzescCalkowita += InStr(WzorBiezacy, "int") + InStr(WzorBiezacy, "[");
    if (InStr(WzorBiezacy, "rnd") > 0) Zaznacz(o.kolumnaPrawa.param[0], true);
    // The search has moved WartoscX, so it returns to the left edge, while the x that was found
    // stays in XStartu. With integers an edge of -2.5 becomes -3.
    WartoscX = DziedzinaRysowania.Lewy;
    if (calkowite) WartoscX = std::floor(WartoscX.Wartosc());
    // A relation such as y>x^2 carries its own y, so the "y=" label is emptied for it.
    if (poleY && !TrybZbiorow) UstawPole(o.pasek.Text2, WzorRelacja || WzorZdanie ? std::string() : ZmiennaY + "=");
    PoprzednieY = static_cast<float>(Wynik);
    Zaznacz(o.kolumnaPrawa.Check[1], false);
    return true;
}

}  // namespace narvoA
