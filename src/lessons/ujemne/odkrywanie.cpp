// The explorer: the number x on the line, its order chain down to 0, its
// absolute value, its counters and bar, and the opposite number; and the
// markers held on a task's numbers outside the explorer.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "common/narvoA.h"
#include "engine/tekst.h"
#include "lessons/ujemne/os_liczbowa.h"
#include "lessons/ujemne/ujemne.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace ujemne_liczby;

namespace {
// Counters and bars are hidden by painting them in this window colour; the widgets themselves are
// not hidden.
constexpr Kolor kTloOkna = 0x0080C0FF;
}

void ujemne::KolorujLicznik(QFrame* licznik, Kolor kolor)
{
    QPalette p = licznik->palette();
    p.setColor(QPalette::Window, KolorZWin(static_cast<long>(kolor)));
    licznik->setPalette(p);
}

void ujemne::UkryjLiczniki()
{
    for (auto* rzad : {&czarne, &biale})
        for (QFrame* l : *rzad)
            KolorujLicznik(l, kTloOkna);
}

// The light bar rises from the dark bar's top; the dark one hangs from it.
void ujemne::UstawSlupek(int i, double wysokosc, Kolor kolor)
{
    KolorujLicznik(slup[i], kolor);
    UstawWys(slup[i], wysokosc);
    if (i == 1) UstawGore(slup[1], Gora(slup[0]) - wysokosc);
}

bool ujemne::TrybOdkrywania() const
{
    return !CWICZENIA->isChecked() && !s_.AnimacjaTrwa && WybranyTyp() < 0;
}

// Rebuilds the whole explorer picture from the text in liczba[0], after hiding what
// przeciwny_Click showed. A number beyond kZakres is replaced by 0, not cut to the limit. setValue
// may come back here through suwak_Change, but Qt reports just a changed value, so the nested call
// goes no deeper.
void ujemne::ustaw()
{
    const double W = SzerokoscOkna, s = SkalaOknaX, t = SkalaOknaY;
    for (QWidget* w : std::initializer_list<QWidget*>{liczba[3], liczba[4], text_przeciw, tekst})
        w->hide();
    UkryjLiczniki();

    const long long n = LiczbaZPola(Napis(liczba[0]));
    if (std::llabs(n) > kZakres) {
        UstawNapis(liczba[0], "0");
        suwak[0]->setValue(0);
    } else {
        suwak[0]->setValue(static_cast<int>(n));
    }

    // The bound keeps the counter indexes and the chain lookup within their tables.
    const int x = std::clamp(suwak[0]->value(), -kZakres, kZakres);
    if (x == 0) {
        UstawNapis(liczba[1], Trim(Napis(liczba[0])) + " = 0");
        UstawSzer(liczba[1], SzerokoscLancucha(0));
        UstawLewo(liczba[1], (W - Szer(liczba[1])) / 2);
        UstawLewo(liczba[2], (W - Szer(liczba[2])) / 2);
    } else {
        UstawNapis(liczba[1], LancuchPorzadku(x));
        UstawSzer(liczba[1], SzerokoscLancucha(x));
        UstawLewo(liczba[1], x < 0 ? W / 2 - Szer(liczba[1]) : W / 2);
        UstawLewo(liczba[2], x < 0 ? (W / 2 - Szer(liczba[2])) / 2 - 200 : W / 2 + (W / 2 - Szer(liczba[2])) / 2);
    }
    for (int k = 0; k < std::abs(x); ++k)
        KolorujLicznik(x < 0 ? czarne[k] : biale[k], x < 0 ? s_.KolorCzarnych : s_.KolorBialych);
    // The bar of the other sign keeps its height and takes the window colour. For x = -4 the dark
    // bar is 180 * t high.
    UstawSlupek(0, x < 0 ? 45 * t * -x : Wys(slup[0]), x < 0 ? s_.KolorCzarnych : kTloOkna);
    UstawSlupek(1, x > 0 ? 45 * t * x : Wys(slup[1]), x > 0 ? s_.KolorBialych : kTloOkna);

    UstawNapis(liczba[2], TekstModulu(Napis(liczba[0]), x));
    const double w0 = Szer(liczba[0]);
    // Each unit moves the field by 0.85 * s of half its width: at x = -4 it stands 1.7 * s * w0 to
    // the left of the centre.
    UstawLewo(liczba[0], (W - w0) / 2 + x * 0.85 * s * w0 / 2);
}

// In the explorer marker 0 drives the number; in a task the markers are put back, unless an
// animation is moving them.
void ujemne::suwak_Change(int Index)
{
    if (Index == 0 && TrybOdkrywania()) {
        UstawNapis(liczba[0], std::to_string(suwak[0]->value()));
        ustaw();
    } else if (!s_.AnimacjaTrwa && WybranyTyp() >= 0) {
        CofnijZnaczniki();
    }
}

// The markers cannot leave the task's numbers; a number the line cannot
// hold resets the task's numbers.
void ujemne::CofnijZnaczniki()
{
    const int dolny = Pozycja(s_.LiczbaDolna, s_.SkalaOsi), gorny = Pozycja(s_.LiczbaGorna, s_.SkalaOsi);
    const auto Miesci = [](const QScrollBar* m, int v) { return v >= m->minimum() && v <= m->maximum(); };
    // setValue would silently clamp a value outside the range and leave a marker at a wrong
    // number, so the range is tested first.
    if (!Miesci(suwak[0], dolny) || !Miesci(suwak[1], gorny)) {
        s_.LiczbaGorna = s_.LiczbaDolna = 0;
        suwak[0]->setValue(0);
        suwak[1]->setValue(0);
        return;
    }
    suwak[0]->setValue(dolny);
    suwak[1]->setValue(gorny);
}

void ujemne::suwak_KeyPress(int Index, int& KeyAscii)
{
    if (Index == 0 && KeyAscii == 13 && TrybOdkrywania()) przeciwny_Click();
}

void ujemne::suwak_LostFocus(int)
{
    if (!s_.AnimacjaTrwa && WybranyTyp() >= 0) CofnijZnaczniki();
}

void ujemne::liczba_KeyPress(int Index, int& KeyAscii)
{
    if (Index == 0 && KeyAscii == 13) {
        KeyAscii = 0;
        ustaw();
        // With the focus on the marker, a second Enter reaches suwak_KeyPress and shows the
        // opposite number.
        suwak[0]->setFocus();
        return;
    }
    if (!KlawiszLiczby(KeyAscii)) KeyAscii = 0;
}

void ujemne::liczba_LostFocus(int Index)
{
    if (Index == 0) ustaw();
}

void ujemne::liczba_MouseDown(int Index)
{
    if (Index >= 1) suwak[0]->setFocus();
}

// The marker moves first, since in the explorer that runs ustaw, which hides the texts and
// repaints the counters; the old number v is then added beside the new u. From v = -3, ustaw draws
// 3 with light counters, and this method adds three dark ones and the dark bar.
void ujemne::przeciwny_Click()
{
    const double W = SzerokoscOkna, t = SkalaOknaY;
    const int v = suwak[0]->value(), u = -v;
    suwak[0]->setValue(u);
    UstawNapis(text_przeciw, ZdaniePrzeciwnej(v));
    UstawNapis(tekst, PoJezyku("Symbolem -x oznaczamy liczb\xEA przeciwn\xB9 do liczby x.",
                               "The -x symbol denotes the number opposite x."));
    UstawNapis(liczba[4], ModulPrzeciwnej(v));
    if (u != 0) {
        UstawNapis(liczba[3], std::to_string(v));
        const double c = std::round((W - Szer(liczba[3])) / 2), m = (W - Szer(liczba[4])) / 2;
        // Mirrors the field about the centre: with a centred left edge of 450 and liczba[0] at
        // 500, liczba[3] goes to 400.
        UstawLewo(liczba[3], 2 * c - Lewo(liczba[0]));
        UstawLewo(liczba[4], 2 * m - Lewo(liczba[2]));
        liczba[3]->show();
        liczba[4]->show();
        for (int k = 0; k < std::min(std::abs(u), kZakres); ++k)
            KolorujLicznik(u > 0 ? czarne[k] : biale[k], u > 0 ? s_.KolorCzarnych : s_.KolorBialych);
    }
    text_przeciw->show();
    tekst->show();
    if (u > 0) UstawSlupek(0, 45 * t * u, s_.KolorCzarnych);
    if (u < 0) UstawSlupek(1, 45 * t * -u, s_.KolorBialych);
    suwak[0]->setFocus();
}

}  // namespace narvoA
