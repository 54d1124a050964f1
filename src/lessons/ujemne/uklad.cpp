// The layout of the rational-numbers window from the shared window geometry.
// The widths that grow with the scale are taken from their design values,
// so a second run of the layout gives the same places.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <algorithm>

#include "common/narvoA.h"
#include "lessons/kit/skala.h"
#include "lessons/ujemne/ujemne.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {
// The design top of the number-line band.
constexpr double kGoraPasma = 480;

double W()
{
    return SzerokoscOkna;
}
// Heights are counted in the same 1/1.5 share of the shared window that Form_Resize asks for when
// it places this window, so H() stands for this window's height and not the shared one's.
double H()
{
    return WysokoscOkna / 1.5;
}
// Reads the width the control has at this moment, so any new width must be set before the call.
// The top is left as it is.
void Wysrodkuj(QWidget* w)
{
    UstawLewo(w, (W() - Szer(w)) / 2);
}
double Prawo(const QWidget* w)
{
    return Lewo(w) + Szer(w);
}
}  // namespace

void ujemne::Form_Resize()
{
    // Placing the window can raise another resize that lands here again; the flag makes that inner
    // call return at once. It is cleared before the controls are placed, so the outer call alone
    // lays them out.
    static bool wUkladzie = false;
    if (wUkladzie) return;
    wUkladzie = true;
    PrzeliczSkaleOkna();
    UmiescWedlugOknaWspolnego(*this, 1, 1 / 1.5);
    wUkladzie = false;
    const double s = SkalaOknaX, t = SkalaOknaY;
    menu->setGeometry(0, 0, width(), menu->sizeHint().height());
    obszar->setGeometry(0, menu->height(), width(), height() - menu->height());

    // Widened by 300 * s and then centred, the band starts at -150 * s and ends 150 * s past the
    // right edge.
    UstawSzer(label, W() + 300 * s);
    Wysrodkuj(label);
    // The upper marker's value box stands whole above it, below the menu.
    UstawGore(label, std::max(kGoraPasma, Wys(suw_text[1]) + Wys(suwak[1])));
    // The band runs past both edges of the window; the markers take its
    // width within the window, so that their arrows stay in sight.
    const double szerokoscObszaru = PikseleNaTwipy(obszar->width());
    for (QScrollBar* m : suwak) {
        UstawLewo(m, std::max(Lewo(label), 0.0));
        UstawSzer(m, std::min(Lewo(label) + Szer(label), szerokoscObszaru) - Lewo(m));
    }
    UstawGore(suwak[0], Gora(label) + Wys(label));
    UstawGore(suwak[1], Gora(label) - Wys(suwak[1]));
    // Covers the left half of the band, the negative side of a line that has 0 in its middle.
    Umiesc(pole, Lewo(label), Gora(label), Szer(label) / 2, Wys(label));
    UstawWys(informacje, 3 * H() / 4);
    UstawSzer(informacje, W() / 3);

    // The width comes before the loop that centres this box; liczba[4] copies it afterwards.
    UstawSzer(liczba[2], 1125 * s);
    for (int i = 0; i < 3; ++i)
        Wysrodkuj(liczba[i]);
    UstawGore(liczba[3], Gora(liczba[0]));
    UstawGore(liczba[4], Gora(liczba[2]));
    UstawSzer(liczba[4], Szer(liczba[2]));

    // The first counter of each set places the others: a step of 1.3 widths leaves a gap of 0.3,
    // and counters k and k + 10 share a column.
    UstawLewo(biale[0], W() / 2);
    UstawLewo(czarne[0], Lewo(label) + 300 * s);
    for (auto* licznik : {&czarne, &biale}) {
        for (int k = 1; k < 10; ++k)
            UstawLewo((*licznik)[k], Lewo((*licznik)[k - 1]) + 1.3 * Szer((*licznik)[k - 1]));
        for (int k = 0; k < 10; ++k)
            UstawLewo((*licznik)[k + 10], Lewo((*licznik)[k]));
    }
    UkryjLiczniki();

    UstawLewo(klawisz, Wys(klawisz) / 2);
    // Leaves room at both sides of the centred frame. With both side controls of width w and a
    // button height h, each side gets w + 0.75 * h, while klawisz ends at w + 0.5 * h.
    UstawSzer(Frame1, W() - (Szer(klawisz) + Szer(CWICZENIA) + 1.5 * Wys(klawisz)));
    Wysrodkuj(Frame1);
    UstawGore(Frame1, H() - 2.3 * Wys(Frame1));
    for (int k = 0; k < 6; ++k) {
        UstawSzer(cwicz[k], Szer(Frame1) / 6 - 50);
        if (k > 0) UstawLewo(cwicz[k], Prawo(cwicz[k - 1]));
    }
    UstawGore(klawisz, Gora(Frame1) + (Wys(Frame1) - Wys(klawisz)) / 2);
    UstawGore(CWICZENIA, Gora(klawisz));
    UstawLewo(CWICZENIA, W() - Szer(CWICZENIA));
    // At 0.6 of the button's height, with the slider 1.5 of its own heights below the shared top,
    // a gap of half its height stays between the two.
    UstawWys(CWICZENIA, 0.6 * Wys(klawisz));
    UstawLewo(suwak_szybkosci, Lewo(CWICZENIA));
    UstawGore(suwak_szybkosci, Gora(klawisz) + 1.5 * Wys(CWICZENIA));
    UstawSzer(suwak_szybkosci, 0.9 * Szer(CWICZENIA));

    if (s == 1 && Jezyk == 1) {
        // The fourth caption is split into two literals because "e" is a hexadecimal digit:
        // written in one piece, it would be read as part of the \xBF escape.
        const char* krotkie[6] = {"por\xF3wnaj",
                                  "dodawanie",
                                  "odejmow.",
                                  ("mno\xBF"
                                   "enie"),
                                  "dzielenie",
                                  "r\xF3w.i nier."};
        for (int k = 0; k < 6; ++k)
            UstawNapis(cwicz[k], krotkie[k]);
    }

    Wysrodkuj(Frame2);
    UstawGore(Frame2, Gora(Frame1) - Wys(Frame2));
    UstawLewo(Frame3, Prawo(Frame2) + 200);
    UstawGore(Frame3, Gora(Frame2));
    UstawGore(Sprawdzenie, Gora(Frame1) - 1.3 * Wys(Sprawdzenie));
    UstawLewo(Sprawdzenie, Lewo(Frame2) - 1.2 * Szer(Sprawdzenie));

    // The height is taken first because the top is worked out from it: with equal heights, znak
    // stands 3.5 of them above Frame3.
    UstawWys(znak, Wys(licz_ba[0]));
    UstawGore(znak, Gora(Frame3) - Wys(znak) - 2.5 * Wys(licz_ba[0]));
    // Needs the top of znak set just above, which the rows copy. The lines after it read the
    // places it gives: text_war_bez[0] takes its top from text_liczba[2].
    UstawZnakNaMiejscu((W() - Szer(znak)) / 2);
    PostawZnakPorownania();

    UstawLewo(text_war_bez[0], Prawo(znak));
    UstawGore(text_war_bez[0], Gora(text_liczba[2]));
    Wysrodkuj(text_war_bez[1]);
    Wysrodkuj(text_war_bez[2]);
    // The answer lines stand directly below each other, not 1.2 lines apart
    // as designed: so the second line ends above the frames of the level and
    // the score instead of covering their captions.
    for (int i = 1; i < 4; ++i)
        UstawGore(text_war_bez[i], Gora(text_war_bez[i - 1]) + Wys(text_war_bez[i - 1]));
    UstawLewo(text_war_bez[3], Lewo(text_war_bez[2]));
    text_war_bez[3]->hide();
    Wysrodkuj(Frame4);
    // Centres Frame4 between the top of the second answer line and the top of Frame2, so both must
    // have their final places by now.
    UstawGore(Frame4, Gora(text_war_bez[1]) + (Gora(Frame2) - Gora(text_war_bez[1]) - Wys(Frame4)) / 2);

    UstawGore(suw_text[1], Gora(suwak[1]) - Wys(suw_text[1]));
    UstawGore(suw_text[0], Gora(suwak[0]) + Wys(suwak[0]));
    for (QLineEdit* p : suw_text)
        UstawSzer(p, 1.22 * 375);

    Wysrodkuj(przeciwny);
    UstawGore(przeciwny, Gora(liczba[2]) + 3 * Wys(liczba[2]));
    Wysrodkuj(text_przeciw);
    UstawGore(text_przeciw, Gora(przeciwny) + 2 * Wys(przeciwny));
    UstawLewo(tekst, Lewo(text_przeciw));
    UstawGore(tekst, Gora(Frame1) - Wys(Frame1));

    for (QLabel* l : slup) {
        UstawLewo(l, 400 * s);
        UstawSzer(l, 160 * s);
    }
    UstawGore(slup[0], Gora(Frame1) - 1530 * t);
    UstawGore(slup[1], Gora(text_przeciw) + Wys(text_przeciw) / 2);

    // Keeps the widths the four boxes have now as base values, the two terms' a tenth larger. This
    // layout itself does not change those widths.
    s_.SzerokoscBazowa0 = 1.1 * Szer(text_liczba[0]);
    s_.SzerokoscBazowa1 = 1.1 * Szer(text_liczba[1]);
    s_.SzerokoscBazowa2 = Szer(text_liczba[2]);
    s_.SzerokoscBazowa3 = Szer(text_liczba[3]);

    // Each full layout ends with the focus on the lower marker and the task marked as finished.
    suwak[0]->setFocus();
    s_.ZadanieZakonczone = true;
}

// znak at `lewo` and the rows that hang on it.
void ujemne::UstawZnakNaMiejscu(double lewo)
{
    // znak moves first, since the boxes beside it and the whole equation row are placed from its
    // edges. Its top is not changed here, so the caller sets it beforehand.
    UstawLewo(znak, lewo);
    UstawLewo(licz_ba[0], Lewo(znak) - Szer(licz_ba[0]));
    UstawLewo(licz_ba[1], Prawo(znak));
    for (QLineEdit* p : licz_ba)
        UstawGore(p, Gora(znak));
    UlozRownanie();
}

// Builds the row outwards from znak: to the right a term, a sign, a result, a sign and a result,
// to the left a term, a sign and the written subtraction. Each part reads its neighbour's current
// edge, so the order matters, and after a width changes the row closes up only by running this
// again.
void ujemne::UlozRownanie()
{
    const double t = SkalaOknaY;
    UstawLewo(text_liczba[0], Lewo(znak) - Szer(text_liczba[0]));
    UstawLewo(text_liczba[1], Prawo(znak));
    UstawLewo(znak_rowna[0], Prawo(text_liczba[1]));
    UstawLewo(text_liczba[2], Prawo(znak_rowna[0]));
    UstawLewo(znak_rowna[1], Prawo(text_liczba[2]));
    UstawLewo(text_liczba[3], Prawo(znak_rowna[1]));
    for (QLineEdit* p : text_liczba)
        UstawGore(p, Gora(znak));
    UstawGore(znak_rowna[0], Gora(znak) + 50 * t);
    UstawGore(znak_rowna[1], Gora(znak) + 50 * t);
    UstawLewo(znak_rowna[2], Lewo(text_liczba[0]) - Szer(znak_rowna[2]));
    UstawGore(znak_rowna[2], Gora(znak_rowna[0]));
    for (QLineEdit* p : liczba_ujemna)
        UstawGore(p, Gora(text_liczba[0]));
    UstawGore(znak_minus, Gora(znak));
    UstawWys(znak_minus, Wys(znak));
    // The written subtraction stands left of the row, each part ending at
    // the next one's left.
    UstawLewo(liczba_ujemna[1], Lewo(znak_rowna[2]) - Szer(liczba_ujemna[1]));
    UstawLewo(znak_minus, Lewo(liczba_ujemna[1]) - Szer(znak_minus));
    UstawLewo(liczba_ujemna[0], Lewo(znak_minus) - Szer(liczba_ujemna[0]));
}

// Places the second comparison row from znak's left and top, so it must run after znak has moved.
// The offset of 1.2 heights leaves 0.2 of znak's height between the two when they are equally
// tall.
void ujemne::PostawZnakPorownania()
{
    UstawLewo(znak_por, Lewo(znak));
    UstawGore(znak_por, Gora(znak) - 1.2 * Wys(znak));
    UstawLewo(licz_ba_por[0], Lewo(znak_por) - Szer(licz_ba_por[0]));
    UstawLewo(licz_ba_por[1], Prawo(znak_por));
    for (QLineEdit* p : licz_ba_por)
        UstawGore(p, Gora(znak_por));
}

}  // namespace narvoA
