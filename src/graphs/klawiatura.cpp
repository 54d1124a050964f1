/*
 * Turns the equation panel into the entry form of the chosen curve family and keeps the typed
 * coefficient texts per family. A press on a key first changes the key's state, then
 * PrzygotujPanel resets the panel, and Klawisze runs UstawRodzine (kind, stored texts, labels,
 * boxes, picture) followed by DokonczPanel (point or coefficient boxes, focus). That order
 * matters, because PrzygotujPanel and DokonczPanel read the key's state to decide what to show.
 * Texts go into TekstyWspolczynnikow or TekstyWspOgolnych when a box loses focus or Enter is
 * typed, and are loaded from there when the family is chosen again.
 */
#include "graphs/klawiatura.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <string>

#include "common/narvoA.h"
#include "common/rodzaje.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/znaki.h"
#include "graphs/prosta_przez_punkt.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykresy.h"
#include "graphs/okno_wykresow.h"
#include "panels/panele.h"
#include "common/stan_okna.h"
#include "panels/kontrolki.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// Labels, boxes and pattern picture of one entry form of a family.
struct UkladRodziny {
    // Only the first `pola` entries are set; the rest are null, so a reader must stop at `pola`.
    const char* etykiety[4];
    int pola;  // boxes danie(0 .. pola - 1), or danie_rp(0..2) in a general form
    // Index into the pictures dania(1..16); 0 means that the family's own number is the index.
    int wzorzec;
};

constexpr UkladRodziny kUkladTrygonometryczny{{"a=", "p=", "q=", "r="}, 4, 0};
// Indexed directly by the family number, so the order of the rows must follow it; row 0 only fills
// the place. The last four rows share one layout and, through picture 0, still get pictures 7 to
// 10.
constexpr UkladRodziny kUklady[11] = {
    {{}, 0, 0},
    {{"a=", "b="}, 2, 1},
    {{"a=", "p=", "q="}, 3, 2},
    {{"a=", "b=", "c=", "d="}, 4, 3},
    {{"a=", "n="}, 2, 4},
    {{"a="}, 1, 5},
    {{"a="}, 1, 6},
    kUkladTrygonometryczny,
    kUkladTrygonometryczny,
    kUkladTrygonometryczny,
    kUkladTrygonometryczny,
};
constexpr UkladRodziny kProstaOgolna{{"A=", "B=", "C="}, 3, 15};
constexpr UkladRodziny kKwadratowaOgolna{{"a=", "b=", "c="}, 3, 16};

// Gives null outside 1..10, as callers also pass the current kind, which need not be a family.
KlawiszObrazkowy* Klawisz(OknoWykresow& o, int i)
{
    return i >= 1 && i <= 10 ? o.pasek.klawisz[static_cast<std::size_t>(i)] : nullptr;
}

bool KlawiszWcisniety(OknoWykresow& o, int i)
{
    return Wcisniety(Klawisz(o, i));
}

// Makes the keys exclusive. Only a family key can be the exception; the conic keys, fun_dowolna
// and otoczenie are raised in each case.
void PodniesInneKlawisze(OknoWykresow& o, int wyjatek)
{
    for (KlawiszObrazkowy* k : o.pasek.row_klawisz)
        Wcisnij(k, false);
    for (int j = 1; j <= 10; ++j)
        if (j != wyjatek) Wcisnij(Klawisz(o, j), false);
    Wcisnij(o.pasek.fun_dowolna, false);
    Wcisnij(o.pasek.otoczenie, false);
}

// Steps shared by the press and the release of a family key.
void PrzygotujPanel(OknoWykresow& o, int i)
{
    // DokonczPanel hides Text3 at the end of a key press, so this branch runs again on the next
    // one unless something has shown the box in between.
    if (!Widoczny(o.pasek.Text3)) {
        o.uslugi.KlawiszFunkcyjny(12, 0);
        if (o.pasek.Text2) UstawNapis(o.pasek.Text2, ZmiennaY + "=");
    }
    Pokaz(o.pasek.Text5, false);
    Pokaz(o.pasek.Text4, false);
    if (o.pasek.PanelTekst) o.pasek.PanelTekst->clear();
    RuchKat = RuchX2 = RuchY1 = RuchY2 = 0;
    NrPunktuNaKrzywej = 0;
    // The Info button belongs to key 1 while it is down, so the caller has to change the key's
    // state before this call.
    const bool info = i == 1 && KlawiszWcisniety(o, 1);
    Pokaz(o.pasek.InfoLiniowa, info);
    if (!info) Pokaz(o.panelDefinicji.InfoLinia, false);
}

// Covers the first two point boxes only; the third is hidden by UstawParametryTypu.
void PokazPolaPunktu(OknoWykresow& o, bool widoczne)
{
    for (int i = 0; i < 2; ++i) {
        Pokaz(o.pasek.t0_row[static_cast<std::size_t>(i)], widoczne);
        Pokaz(o.pasek.t_row[static_cast<std::size_t>(i)], widoczne);
    }
}

void UkryjPolaWspolczynnikow(OknoWykresow& o)
{
    for (QLineEdit* p : o.pasek.danie)
        Pokaz(p, false);
    for (int i = 1; i <= 4; ++i)
        Pokaz(o.pasek.dan[static_cast<std::size_t>(i)], false);
    Pokaz(o.pasek.Panel3D1, false);
    for (QLineEdit* p : o.pasek.danie_rp)
        Pokaz(p, false);
}

// Base 0 and base 1 are never offered to the exponential and the logarithm.
void PoprawPodstawe(OknoWykresow& o, int rodzaj)
{
    if (rodzaj != wykres::Wykladnicza && rodzaj != wykres::Logarytmiczna) return;
    // The text is compared, not its value: an empty box or "0" becomes "2", and "1" does so for
    // the logarithm only.
    const std::string t = o.pasek.danie[0] ? Napis(o.pasek.danie[0]) : "";
    if (t.empty() || t == "0" || (rodzaj == wykres::Logarytmiczna && t == "1")) {
        if (o.pasek.danie[0]) UstawNapis(o.pasek.danie[0], "2");
        // Setting the box does not run danie_LostFocus, so the table is changed here too;
        // otherwise the next choice of this family would load the old base.
        TekstyWspolczynnikow[rodzaj][0] = "2";
    }
}

}  // namespace

// Only the left button changes the keys. Any other button still sets up the panel, for the key as
// it stands.
void klawisz_MouseDown(OknoWykresow& o, int Index, int Button, int Shift)
{
    if (Button == kPrzyciskLewy) {
        Wcisnij(Klawisz(o, Index), true);
        PodniesInneKlawisze(o, Index);
    }
    PrzygotujPanel(o, Index);
    Pokaz(o.oknoTekstu.scrol2, KlawiszWcisniety(o, Index));
    Klawisze(o, Index, Shift);
    // The last Polish line is split after \xB3 because a hex escape takes every hex digit that
    // follows, and the "ad" of "adu" would be read as part of it.
    UstawNapis(o.oknoTekstu.Text1, PoJezyku("Lewy Alt + strza\xB3ki (punkt na krzywej)\r\n"
                                            "Prawy Alt + strza\xB3ki (styczna do krzywej)\r\n"
                                            "Ctrl + strza\xB3ki (przesuwanie uk\xB3"
                                            "adu)\r\n",
                                            "Left Alt and arrows (the point on the curve)\r\n"
                                            "Right Alt and arrows (tangent to the curve)\r\n"
                                            "Ctrl and arrow (shift system)\r\n"));
    UstawNapis(o.menus.teksty, "tekst (+)");
}

void klawiszN_MouseDown(OknoWykresow& o, int Index, int Button, int Shift)
{
    if (Button != kPrzyciskLewy) return;
    UstawNapis(o.menus.teksty, "Tekst");
    UstawNapis(o.oknoTekstu.Text1, "");
    // Raised before the calls below, so that PrzygotujPanel hides the Info button and DokonczPanel
    // shows the point boxes.
    Wcisnij(Klawisz(o, Index), false);
    PrzygotujPanel(o, Index);
    Pokaz(o.oknoTekstu.scrol2, false);
    Klawisze(o, Index, Shift);
}

namespace {

// The key's family becomes the current kind, with its coefficient boxes
// (Ctrl on the linear or the quadratic key gives the general form).
void UstawRodzine(OknoWykresow& o, int index, int shift, bool etykietaA)
{
    Wcisnij(o.pasek.row_param, false);
    Wcisnij(o.pasek.row_biegun, false);
    // KodRodzaju and RodzajWykresu are set together; danie_rp_LostFocus later recovers the kind
    // from the text.
    o.stan.KodRodzaju = std::to_string(index);
    o.stan.RodzajWykresu = index;
    for (int i = 1; i <= 16; ++i)
        Pokaz(o.pasek.dania[static_cast<std::size_t>(i)], false);
    // Ctrl must be the only modifier: Ctrl with Shift gives the ordinary form. Both flags have to
    // be set before UstawParametryTypu, which picks the layout from them.
    o.wykres->LiniowaOgolna = shift == kCtrl && index == wykres::Liniowa;
    o.wykres->KwadratowaOgolna = shift == kCtrl && index == wykres::Kwadratowa;
    if (o.wykres->KwadratowaOgolna) {
        Pokaz(o.pasek.danie[4], false);
        Pokaz(o.pasek.dan[4], false);
    }
    // The stored texts go in before UstawParametryTypu, because its last steps check the base
    // already standing in danie(0).
    if (index >= 0 && index <= 16)
        for (int i = 0; i < 4; ++i)
            if (o.pasek.danie[static_cast<std::size_t>(i)])
                UstawNapis(o.pasek.danie[static_cast<std::size_t>(i)], TekstyWspolczynnikow[index][i]);
    Pokaz(o.pasek.Panel3D1, true);
    // Lasts only for a kind at which UstawParametryTypu returns early; for a family the label from
    // its layout replaces it.
    if (etykietaA) UstawNapis(o.pasek.dan[1], "a=");
    UstawParametryTypu(o, index);
}

// A raised key leaves the point boxes to type in, a pressed one the
// coefficient boxes; the formula boxes go either way.
void DokonczPanel(OknoWykresow& o, int index)
{
    if (o.stan.RodzajWykresu != wykres::Parametryczny) Pokaz(o.oknoTekstu.scrol, false);
    // During the trigonometric animation the family keys are momentary.
    if (Zaznaczony(o.menus.animacja) && Wcisniety(o.kolumnaPrawa.rib_pole[0]))
        Wcisnij(Klawisz(o, o.stan.RodzajWykresu), false);
    else if (Widoczny(o.pasek.danie_rp[0]))
        Fokus(o.pasek.danie_rp[0]);
    // The state is read only now, since the animation step above may just have raised this very
    // key and so sent it to the raised branch.
    if (!KlawiszWcisniety(o, index)) {
        UkryjPolaWspolczynnikow(o);
        PokazPolaPunktu(o, true);
        OpiszPolaPunktu(o);
        // The vector option is ticked and the point box focused only when a graph exists, the
        // animation is off and the `pan` key is up.
        if (IndeksWykresu >= 0 && !Zaznaczony(o.menus.animacja) && !Wcisniety(o.kolumnaPrawa.pan)) {
            Zaznacz(o.narzedzia.check_wektor, true);
            Fokus(o.pasek.t_row[0]);
        }
    } else {
        PokazPolaPunktu(o, false);
        Fokus(o.pasek.danie[0]);
    }
    for (QLineEdit* p : {o.pasek.Text2, o.pasek.Text3, o.pasek.text2_bis, o.pasek.Text3_bis})
        Pokaz(p, false);
}

}  // namespace

// UstawRodzine comes first: DokonczPanel looks at the kind and at the danie_rp boxes that it has
// just set.
void Klawisze(OknoWykresow& o, int index, int shift)
{
    UstawRodzine(o, index, shift, true);
    DokonczPanel(o, index);
}

void KlawiszeMouseUp(OknoWykresow& o, int index, int button, int shift)
{
    // The right button keeps the family and only arranges the panel again.
    if (button == kPrzyciskPrawy) {
        DokonczPanel(o, index);
        return;
    }
    // Read before RodzajWykresu changes below, as the condition compares the old kind with the new
    // one.
    const int biezacy = o.stan.RodzajWykresu;
    const bool trygonometryczny = wykres::Trygonometryczna(index) || wykres::Trygonometryczna(biezacy);
    // The animation branch is taken for the current key while rib_pole(0) is down, or for another
    // key when the old or the new kind is trigonometric. With rib_pole(0) down it ends after the
    // new axes and the second pair of point boxes; with it up the ordinary path follows and loads
    // the texts and boxes.
    if (Zaznaczony(o.menus.animacja) &&
        ((Wcisniety(o.kolumnaPrawa.rib_pole[0]) && index == biezacy) || (index != biezacy && trygonometryczny))) {
        o.stan.RodzajWykresu = index;
        o.plaszczyzna.NowyUklad();
        if (Wcisniety(o.kolumnaPrawa.rib_pole[0])) {
            const bool wcisniety = KlawiszWcisniety(o, index);
            Pokaz(o.pasek.t0_row[1], wcisniety);
            Pokaz(o.pasek.t_row[1], wcisniety);
            Fokus(o.pasek.t_row[0]);
            return;
        }
    }
    UstawRodzine(o, index, shift, false);
    DokonczPanel(o, index);
}

// Everything that depends on the family is hidden first, so a kind outside the families returns
// with these boxes hidden. Kind 2, for example, shows labels dan(1..3) "a=", "p=", "q=", boxes
// danie(0..2) and picture 2; in its general form the labels are "a=", "b=", "c=", the boxes
// danie_rp(0..2) and the picture 16.
void UstawParametryTypu(OknoWykresow& o, int rodzaj)
{
    for (int i = 0; i < 3; ++i) {
        Pokaz(o.pasek.t0_row[static_cast<std::size_t>(i)], false);
        Pokaz(o.pasek.t_row[static_cast<std::size_t>(i)], false);
        Pokaz(o.pasek.danie_rp[static_cast<std::size_t>(i)], false);
    }
    for (QLineEdit* p : o.pasek.td_rowd)
        Pokaz(p, false);
    Pokaz(o.pasek.td_rowdd, false);
    Pokaz(o.pasek.danie[4], false);
    if (!wykres::Rodzina(rodzaj)) return;

    const bool ogolna = (rodzaj == wykres::Liniowa && o.wykres->LiniowaOgolna) ||
                        (rodzaj == wykres::Kwadratowa && o.wykres->KwadratowaOgolna);
    const UkladRodziny& u = !ogolna ? kUklady[rodzaj] : rodzaj == wykres::Liniowa ? kProstaOgolna : kKwadratowaOgolna;
    for (int i = 0; i < 4; ++i) {
        const bool uzyty = i < u.pola;
        // Labels count from 1 and boxes from 0, so danie(i) belongs to dan(i + 1); dan_Click
        // relies on the same shift.
        QLineEdit* etykieta = o.pasek.dan[static_cast<std::size_t>(i + 1)];
        if (uzyty) UstawNapis(etykieta, u.etykiety[i]);
        Pokaz(etykieta, uzyty);
        Pokaz(o.pasek.danie[static_cast<std::size_t>(i)], uzyty && !ogolna);
    }
    o.wykres->NrWzorca = u.wzorzec != 0 ? u.wzorzec : rodzaj;
    Pokaz(o.pasek.dania[static_cast<std::size_t>(o.wykres->NrWzorca)], true);
    if (ogolna) {
        const int forma = rodzaj;
        for (int i = 0; i < 3; ++i) {
            QLineEdit* p = o.pasek.danie_rp[static_cast<std::size_t>(i)];
            UstawNapis(p, TekstyWspOgolnych[forma][i]);
            Pokaz(p, true);
        }
        Fokus(o.pasek.danie_rp[0]);
    } else if (rodzaj == wykres::Liniowa) {
        for (int i = 0; i < 2; ++i)
            UstawNapis(o.pasek.danie[static_cast<std::size_t>(i)], TekstyWspolczynnikow[wykres::Liniowa][i]);
    }
    PoprawPodstawe(o, rodzaj);
    // Follows the picture, not the family: the general line gives 15 here, the ordinary one 1.
    NrLekcji = o.wykres->NrWzorca;
}

void klawiszeZamknij(OknoWykresow& o)
{
    Wcisnij(o.pasek.fun_dowolna, true);
    for (KlawiszObrazkowy* k : o.pasek.row_klawisz)
        Wcisnij(k, false);
    for (int i = wykres::Liniowa; i <= wykres::Cotangensoida; ++i)
        Wcisnij(Klawisz(o, i), false);
    Wcisnij(o.pasek.otoczenie, false);
    // Comes last, when fun_dowolna is down and the other keys are up.
    o.wykresy->funDow();
}

void danie_GotFocus(OknoWykresow& o, int Index)
{
    Pokaz(o.pasek.Text5, false);
    NrPolaWspolczynnika = Index;
}

void danie_LostFocus(OknoWykresow& o, int Index)
{
    const int rodzaj = o.stan.RodzajWykresu;
    // The limits guard the table: kinds 0..16 by boxes 0..4. The text is filed under the kind that
    // is current when the focus leaves.
    if (rodzaj < 0 || rodzaj > 16 || Index < 0 || Index > 4) return;
    TekstyWspolczynnikow[rodzaj][Index] = Napis(o.pasek.danie[static_cast<std::size_t>(Index)]);
}

void danie_rp_LostFocus(OknoWykresow& o, int Index)
{
    // The kind is taken from KodRodzaju, because KlawiszeMouseUp can change RodzajWykresu alone.
    // It is written back even when the limits below stop the storing.
    o.stan.RodzajWykresu = static_cast<int>(Val(o.stan.KodRodzaju));
    const int forma = o.stan.RodzajWykresu;
    // Only the line and the quadratic have a general form.
    if (forma < wykres::Liniowa || forma > wykres::Kwadratowa || Index < 0 || Index > 2) return;
    TekstyWspOgolnych[forma][Index] = Napis(o.pasek.danie_rp[static_cast<std::size_t>(Index)]);
}

namespace {

// Enter draws with the text just typed: it is stored first, as leaving the
// box would store it.
void KlawiszPolaWspolczynnika(OknoWykresow& o, QLineEdit* pole, int& KeyAscii, const std::function<void()>& zapisz)
{
    // The box still has the focus when Enter comes, so its text is not in the table yet; drawing
    // before `zapisz` would use the old coefficient. The 0 tells the event filter to insert
    // nothing.
    if (KeyAscii == 13) {
        zapisz();
        o.wykresy->cmdrysujf_Click();
        Fokus(pole);
        KeyAscii = 0;
        return;
    }
    if (KeyAscii == '*') {
        KeyAscii = Znak::Kropka;
        return;
    }
    KeyAscii = MalaLitera(static_cast<unsigned char>(KeyAscii));
}

}  // namespace

// Index has to be a real box, 0 to 4, because the array is read before danie_LostFocus tests its
// limits.
void danie_KeyPress(OknoWykresow& o, int Index, int& KeyAscii)
{
    KlawiszPolaWspolczynnika(o, o.pasek.danie[static_cast<std::size_t>(Index)], KeyAscii,
                             [&o, Index] { danie_LostFocus(o, Index); });
}

void danie_rp_KeyPress(OknoWykresow& o, int Index, int& KeyAscii)
{
    KlawiszPolaWspolczynnika(o, o.pasek.danie_rp[static_cast<std::size_t>(Index)], KeyAscii,
                             [&o, Index] { danie_rp_LostFocus(o, Index); });
}

// Clicking a label moves the focus to the box it names: dan(1) leads to danie(0).
void dan_Click(OknoWykresow& o, int Index)
{
    if (Index >= 1 && Index <= 4) Fokus(o.pasek.danie[static_cast<std::size_t>(Index - 1)]);
}

}  // namespace narvoA
