// The integral key and its panel on the main window: the trapezoids of
// analysis/calka.h drawn on the canvas, P1, P2 and their combination, the
// result box that marks a point, and the lesson text.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "analysis/analiza.h"
#include "analysis/calka.h"
#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/wzor.h"
#include "engine/zmienne.h"
#include "engine/znaki.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/filtr_pola.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// A box's expression at x = 0, the compiled formula forgotten first.
std::optional<double> WartoscPola(const QLineEdit* pole)
{
    WzorGotowy = false;
    Wzor f(MaleLitery(Napis(pole)));
    return f.Wartosc(0.0);
}

void PrzekroczonyZakres()
{
    PokazKomunikat(PoJezyku("Przekroczony zakres.", "Range is exceeded."), IkonaKomunikatu::Informacja);
}

}  // namespace

// Widgets that do not exist are skipped. The lambdas copy their index, since the loop variable is
// gone when the event comes, and the key code goes by reference so that a handler can change it or
// set it to 0.
void Analiza::PolaczCalke()
{
    PanelBoczny& b = okno_.boczny;
    if (Przycisk* k = okno_.kolumnaPrawa.pole_f)
        QObject::connect(k, &Przycisk::Click, &kontekst_, [this] { pole_f_Click(); });
    for (int i = 0; i < 2; ++i)
        if (QPushButton* k = b.calka_kl[static_cast<std::size_t>(i)])
            QObject::connect(k, &QPushButton::clicked, &kontekst_, [this, i] { calka_kl_Click(i); });
    for (int i = 0; i < 6; ++i)
        if (QLineEdit* p = b.calka_t[static_cast<std::size_t>(i)])
            new FiltrPolaWzoru(
                &kontekst_, p, [this, i](int& k) { calka_t_KeyPress(i, k); }, {}, [this] { calka_t_LostFocus(); });
    if (b.calka[6]) new FiltrPolaWzoru(&kontekst_, b.calka[6], [this](int& k) { calka_KeyPress(k); }, {}, {});
}

// Works as a switch: with either panel showing it hides the integral panel and leaves the rest to
// UstawOpcjeCalki, otherwise it opens the panel with the lesson. Clearing NumerWspolrzednej makes
// the next value confirmed in the result box an x.
void Analiza::pole_f_Click()
{
    OknoAnalizy& o = okno_;
    PanelBoczny& b = o.boczny;
    NumerWspolrzednej = 0;
    if (Widoczny(b.calka_pan) || Widoczny(b.Panel_przek)) {
        Pokaz(b.calka_pan, false);
        UstawOpcjeCalki();
        return;
    }
    Wlacz(b.calka_pan, true);
    Pokaz(b.calka_pan, true);
    o.stan.PlikLekcji = Sciezka + "teksty/" + o.stan.PoziomSzkoly + "28.txt";
    UstawNapis(o.oknoTekstu.Text1, LekcjaCalki());
    UstawNapis(o.menus.teksty, "Tekst (+)");
    NrLekcji = 28;
    if (Napis(b.calka_t[5]).empty()) UstawNapis(b.calka_t[5], "0");
    if (Fokus(b.calka_t[5])) b.calka_t[5]->selectAll();
}

void Analiza::calka_kl_Click(int Index)
{
    OknoAnalizy& o = okno_;
    // The colour is set before the drawing, because RysujTrapezy changes only the line style.
    KolorRysowania = Zaznaczony(o.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorWykresu2;
    if (o.pic1) o.pic1->UstawKolorPiora(static_cast<long>(KolorRysowania));
    if (Index == 0) {
        ObliczCalke();
        return;
    }
    Pokaz(o.boczny.calka_pan, false);
    UstawOpcjeCalki();
}

// The area and its decimal places are both settled before RysujTrapezy runs, so an undefined point
// brings the message and leaves the canvas and the result boxes as they were.
void Analiza::ObliczCalke()
{
    OknoAnalizy& o = okno_;
    PanelBoczny& b = o.boczny;
    if (WzorBiezacy.empty()) {
        PokazKomunikat(PoJezyku("Dla tego wykresu nie potrafi\xEA obliczy\xE6 pola.\r\nNarysuj najpierw wykres funkcji "
                                "przy pomocy opcji 'F' lub innych klawiszy funkcyjnych.",
                                "For this graph can not calculate the field.\r\nDraw a graph of the function first."),
                       IkonaKomunikatu::Informacja);
        return;
    }
    std::optional<double> a = WartoscPola(b.calka_t[0]), b_ = WartoscPola(b.calka_t[1]);
    const std::optional<double> liczba = LiczbaZapisu(Napis(b.calka_t[2]));
    if (!a || !b_ || !liczba) return PrzekroczonyZakres();
    const int n = CzesciCalki(*liczba);
    // A count moved by the limits is written back: 1 as 2, 50000 as 20000.
    if (n != std::floor(std::fabs(*liczba))) UstawNapis(b.calka_t[2], std::to_string(n));
    // PoliczTrapezy expects a <= b. The texts are exchanged along with the values so that the
    // boxes match; limits 3 and 1 give the integral from 1 to 3, with no change of sign.
    if (*a > *b_) {
        std::swap(a, b_);
        const std::string t0 = Napis(b.calka_t[0]);
        UstawNapis(b.calka_t[0], Napis(b.calka_t[1]));
        UstawNapis(b.calka_t[1], t0);
    }
    // Reading the limits compiled other expressions, hence the reset before the graph's formula.
    // The lambda below refers to f and must not be used after this method ends.
    WzorGotowy = false;
    Wzor f(MaleLitery(WzorBiezacy));
    const FunkcjaCalki funkcja = [&f](double x) { return f.Wartosc(x); };
    const std::optional<Trapezy> t = PoliczTrapezy(funkcja, *a, *b_, n);
    const std::optional<int> miejsca = t ? MiejscaCalki(funkcja, *t, n) : std::nullopt;
    if (!miejsca) return PrzekroczonyZakres();
    RysujTrapezy(*t);

    const std::string wynik = ZapiszCalke(t->pole, *miejsca);
    // The number is read back from the rounded text, so that P1 and P2 are combined as they are
    // shown.
    const auto liczbaZapisu = [](const std::string& s) { return Val(Replace(s, SeparatorDziesietny, ".")); };
    // The first graph's area is kept with its places for a later run on the second graph, and the
    // P2 box is emptied because its value belonged to an earlier P1.
    if (!DrugiWykres) {
        FormatP1 = *miejsca;
        UstawNapis(b.calka_t[3], wynik);
        CalkaP1 = static_cast<float>(liczbaZapisu(wynik));
        UstawNapis(b.calka_t[5], wynik);
        UstawNapis(b.calka_t[4], "");
        return;
    }
    UstawNapis(b.calka_t[4], wynik);
    const double P2 = liczbaZapisu(wynik);
    const double suma = Napis(b.calka[6]) == "-" ? CalkaP1 - P2 : CalkaP1 + P2;
    // The combination gets no more places than the coarser part: 2.345 minus 1.2 is written with
    // one place, as 1.1.
    UstawNapis(b.calka_t[5], ZapiszCalke(suma, std::min(FormatP1, *miejsca)));
    if (Fokus(b.calka_t[5])) b.calka_t[5]->selectAll();
}

// The chords solid, the vertical edges in the style of the option "sl".
void Analiza::RysujTrapezy(const Trapezy& t)
{
    Plotno* p = okno_.pic1;
    if (!p) return;
    const StylLinii krawedz = Zaznaczony(okno_.kolumnaPrawa.styl) ? StylLinii::Kropkowana : StylLinii::Ciagla;
    p->UstawStylLinii(krawedz);
    // n parts have n + 1 vertical edges: the first is drawn here, and each turn of the loop adds a
    // chord and the edge at its right end.
    p->Linia(t.x[0], 0, t.x[0], t.y[0]);
    for (std::size_t k = 1; k < t.x.size(); ++k) {
        p->UstawStylLinii(StylLinii::Ciagla);
        p->Linia(t.x[k - 1], t.y[k - 1], t.x[k], t.y[k]);
        p->UstawStylLinii(krawedz);
        p->Linia(t.x[k], t.y[k], t.x[k], 0);
    }
    // The pen is left solid, whatever style the edges had.
    p->UstawStylLinii(StylLinii::Ciagla);
}

void Analiza::calka_t_KeyPress(int Index, int& KeyAscii)
{
    if (KeyAscii == '*') KeyAscii = Znak::Kropka;
    if (KeyAscii != 13) {
        // The cast through unsigned char keeps codes above 127 from turning negative.
        KeyAscii = static_cast<unsigned char>(MaleLitery(std::string(1, static_cast<char>(KeyAscii)))[0]);
        return;
    }
    KeyAscii = 0;
    if (Index != 5) return;
    OknoAnalizy& o = okno_;
    QLineEdit* pole = o.boczny.calka_t[5];
    const std::optional<double> v = WartoscPola(pole);
    if (!v) {
        UstawNapis(pole, "#");
        return;
    }
    UstawNapis(pole, FormatOgolny(ZaokraglijParzyscie(*v, 6)));
    pole->selectAll();
    // The turn runs 0, 1, 2, 1 and so on, x before y. A value outside the visible range marks
    // nothing but still uses up its turn.
    NumerWspolrzednej = NumerWspolrzednej == 1 ? 2 : 1;
    const Plaszczyzna& pl = o.plaszczyzna;
    const double x = *v;
    if (NumerWspolrzednej == 1 && pl.lg.x.Wartosc() <= x && x <= pl.pd.x.Wartosc()) o.obiekty.ZaznaczonyX = x;
    if (NumerWspolrzednej == 2 && pl.pd.y.Wartosc() <= x && x <= pl.lg.y.Wartosc()) o.obiekty.ZaznaczonyY = x;
    WzorGotowy = false;
}

void Analiza::calka_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 13) return;
    if (KeyAscii != '+') KeyAscii = '-';
    // Emptying the box lets the new sign replace the old one; ObliczCalke subtracts on "-" and
    // adds otherwise.
    UstawNapis(okno_.boczny.calka[6], "");
}

void Analiza::calka_t_LostFocus()
{
    // For kind 22 the four range boxes stay; for the others, leaving any of the six boxes hides
    // them.
    if (okno_.stan.RodzajWykresu == 22) return;
    for (auto* pola : {&okno_.pasek.t0_row, &okno_.pasek.t_row})
        for (int i : {0, 1})
            Pokaz((*pola)[static_cast<std::size_t>(i)], false);
}

// Runs after the panel is hidden and brings the range boxes back only if the key of the current
// graph kind is no longer pressed. Kinds 0 to 10 each look at their own key; the rest need both
// row_biegun and row_param released.
void Analiza::UstawOpcjeCalki()
{
    OknoAnalizy& o = okno_;
    PasekWzorow& p = o.pasek;
    const int rodzaj = o.stan.RodzajWykresu;
    bool punkty = false;
    if (rodzaj >= 0 && rodzaj < 11) {
        punkty = rodzaj == 0 ? !Wcisniety(p.fun_dowolna) : !Wcisniety(p.klawisz[static_cast<std::size_t>(rodzaj)]);
    } else if (!Wcisniety(p.row_biegun) && !Wcisniety(p.row_param)) {
        punkty = true;
        // Kinds 11 to 14 map to keys 0 to 3, so kind 12 releases key 1.
        if (rodzaj >= 11 && rodzaj <= 14) Wcisnij(p.row_klawisz[static_cast<std::size_t>(rodzaj - 11)], false);
    }
    if (!punkty) return;
    Zaznacz(o.narzedzia.check_odcinek, true);
    for (auto* pola : {&p.t0_row, &p.t_row})
        for (int i : {0, 1})
            Pokaz((*pola)[static_cast<std::size_t>(i)], true);
}

}  // namespace narvoA
