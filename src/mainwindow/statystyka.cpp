/*
 * Runs statistics mode over the plane and the tables opened by the rezerwa key. The ticks of the
 * two chart menu items are the mode's only record. wykres_statyk_Click enters the mode, switches
 * the chart or leaves; entering locks the controls that do not fit a chart and turns Grid1 into a
 * data table, and TrybStatystyki undoes this. Outside the mode, rezerwaclick copies a graph's
 * samples into the same Grid1, so both uses share its columns, widths and headings.
 */
#include "mainwindow/statystyka.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/wzor.h"
#include "engine/zmienne.h"
#include "graphs/stan_wykresu.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "panels/tworzenie.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/czcionki.h"
#include "platform/filtr_zdarzen.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/siatka.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

using namespace kontrolki;

namespace {
// Column 0 and the value columns 1 to 50.
constexpr int kKolumnyStatystyki = 51;
// The table holds at least this many columns of a graph's samples.
constexpr int kKolumnyPunktow = 200;
// Enough zoom steps to come back to 1 from either end of the zoom's range.
constexpr int kKrokiZoomu = 16;

// Text that does not read as a number comes back unchanged; a value of 3.14159 gives 3.14.
std::string Dwa(const std::string& tekst)
{
    const auto v = LiczbaZapisu(tekst);
    return v ? FormatOgolny(ZaokraglijParzyscie(*v, 2)) : tekst;
}
}  // namespace

std::string NapisSredniej(double srednia)
{
    return std::string(PoJezyku("\x8Crednia arytm.=", "Arithmetical average=")) +
           FormatOgolny(ZaokraglijParzyscie(srednia, 2));
}

std::string WartoscPolaStatystyki(const std::string& tekst)
{
    WzorGotowy = false;
    Wzor wzor(tekst);
    const auto v = wzor.Wartosc(0.0);
    if (v) return FormatOgolny(ZaokraglijParzyscie(*v, 3));
    // The two failures are kept apart: a formula that cannot be read stays for the user to
    // correct, while a sound one without a value at 0, such as 1/x, gives "#".
    return wzor.Zly() ? tekst : "#";
}

// Reads rows 0 to n - 1 unchecked, so n must not exceed the array; KopiujPunkty caps it.
std::vector<std::pair<std::string, std::string>> KolumnyPunktow(const TekstWyniku (*teksty)[2], int n)
{
    std::vector<std::pair<std::string, std::string>> kolumny;
    for (int i = 0; i < n; ++i) {
        const std::string& y = teksty[i][1];
        kolumny.emplace_back(Dwa(teksty[i][0]), y == "#" ? y : Dwa(y));
    }
    return kolumny;
}

// Connects the controls to this object. Statystyka is not a QObject, so kontekst_ serves as the
// context: when it is destroyed, the Qt connections that capture this go with it.
Statystyka::Statystyka(OknoStatystyki okno) : okno_(std::move(okno))
{
    PanelBoczny& b = okno_.boczny;
    for (int i = 1; i <= 2; ++i)
        if (QAction* a = okno_.menus.wykres_statyk[i])
            // The item has ticked itself already; the handler toggles it.
            QObject::connect(a, &QAction::triggered, &kontekst_, [this, a, i] {
                // For an item that was off, Qt ticks it, this line clears it and the handler ticks
                // it again, so the handler sees the state from before the click.
                Zaznacz(a, !Zaznaczony(a));
                wykres_statyk_Click(i);
            });
    // The signal is clicked, not toggled, because setting a radio button from code does not emit
    // clicked and so cannot call the handler back.
    for (int i = 0; i < static_cast<int>(b.statyk_op.size()); ++i)
        if (QRadioButton* op = b.statyk_op[i])
            QObject::connect(op, &QRadioButton::clicked, &kontekst_, [this, i] { statyk_op_Click(i); });
    if (b.statyk_srednia)
        QObject::connect(b.statyk_srednia, &QPushButton::clicked, &kontekst_, [this] { statyk_srednia_Click(); });
    if (b.statyk_koniec)
        QObject::connect(b.statyk_koniec, &QPushButton::clicked, &kontekst_, [this] { statyk_koniec_Click(); });
    // Boxes 2 and 3 are evaluated when the focus leaves them, not at each keystroke.
    for (int i : {2, 3})
        PoZdarzeniu(&kontekst_, b.statyk_text[i], QEvent::FocusOut, [this, i](QEvent*) {
            statyk_text_LostFocus(i);
            return false;
        });
    if (okno_.kolumnaPrawa.rezerwa) okno_.kolumnaPrawa.rezerwa->UstawAkcje([this](bool) { rezerwaclick(); });
    // A right press on the vector table shows the key released and leaves
    // both tables open.
    if (Siatka* g = okno_.tabele.grid2)
        PoZdarzeniu(&kontekst_, g->viewport(), QEvent::MouseButtonPress, [this](QEvent* e) {
            if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) Wcisnij(okno_.kolumnaPrawa.rezerwa, false);
            return false;
        });
}

bool Statystyka::Wlaczona() const
{
    // Since the ticks are the state, a caller that changes them changes this answer at once.
    return Zaznaczony(okno_.menus.wykres_statyk[1]) || Zaznaczony(okno_.menus.wykres_statyk[2]);
}

// Toggles one chart item, with three outcomes. If neither was on, the mode is entered. If the
// other was on, item Index takes over and the method returns early, as the mode is already set up.
// If this one was on, no tick is left and TrybStatystyki restores the plane.
void Statystyka::wykres_statyk_Click(int Index)
{
    MenuGlowne& m = okno_.menus;
    PanelBoczny& b = okno_.boczny;
    // Must be read before the ticks change, or entering could not be told from switching.
    const bool byla = Wlaczona();
    QAction* pozycja = m.wykres_statyk[Index];
    Zaznacz(pozycja, !Zaznaczony(pozycja));
    for (KlawiszObrazkowy* k : okno_.pasek.wypel)
        Wcisnij(k, false);
    NumerDemo = -1;
    Wcisnij(okno_.kolumnaPrawa.pan, false);
    Wcisnij(okno_.pasek.otoczenie, false);
    // 3 - Index is the other item: 1 gives 2 and 2 gives 1. The radio buttons count from 0, hence
    // Index - 1 below.
    Zaznacz(m.wykres_statyk[3 - Index], false);
    Zaznacz(b.statyk_op[Index - 1], true);
    if (Index == 2) Wlacz(okno_.pasek.otoczenie, true);
    // Shown on the way out as well, where TrybStatystyki hides it again.
    Pokaz(b.statyk_panel, true);
    if (byla || !Zaznaczony(pozycja)) {
        if (Wlaczona()) return;
        if (Zaznaczony(m.liceum_podsta[1]) || Zaznaczony(m.liceum_podsta[2])) Wcisnij(okno_.pasek.otoczenie, true);
        TrybStatystyki();
        return;
    }
    // A chart ends a running animation as its own item does, and closes the
    // transformations panel, also while one of its keys holds the exit
    // button disabled.
    okno_.uslugi.ZakonczAnimacje();
    if (Widoczny(b.Panel_przek) && b.przek_wyjscie) emit b.przek_wyjscie->clicked();
    OpcjeOtoczenia();
    // Must come before RodzajWykresu becomes -1 below, because the key to release is found from
    // the old value.
    ZwolnijKlawiszRodzaju();
    KolumnaPrawa& k = okno_.kolumnaPrawa;
    Zaznacz(k.Check[3], true);
    Wlacz(k.Check[3], false);
    Wlacz(k.rib_pole[0], false);
    Zaznacz(k.param[2], false);
    Zaznacz(m.przesun_wsp, false);
    Wlacz(m.przesun_wsp, false);
    Wlacz(okno_.narzedzia.check_wektor, true);
    Zaznacz(k.param[1], false);
    Wlacz(k.param[1], false);
    TabelaDanych();
    // rezerwaclick() works from this tick and from the key: together they select its branch for
    // the data table alone. As a chart item is already ticked, that call copies no graph samples
    // over the table.
    Zaznacz(okno_.narzedzia.check_odcinek, true);
    Wcisnij(k.rezerwa, true);
    rezerwaclick();
    // The scale is brought to 1 before the zoom buttons are locked, since the user cannot correct
    // it afterwards.
    SkalaJeden();
    WylaczNiedostepne(true);
    okno_.plaszczyzna.cmdstart_Click();
    // A value outside the ranges that ZwolnijKlawiszRodzaju knows, so no formula key belongs to
    // the chart.
    okno_.stan.RodzajWykresu = -1;
    WzorBiezacy = "-1";
    Wlacz(k.cmdZoom_in, false);
    Wlacz(k.cmdzoom_out, false);
    // Repeated after rezerwaclick() and cmdstart_Click(), so the box ends ticked and locked
    // whatever those calls did to it.
    Zaznacz(k.Check[3], true);
    Wlacz(k.Check[3], false);
    // Row 1, column 1 is the first value cell; it replaces the cell in row 0 that rezerwaclick()
    // selected.
    okno_.tabele.Grid1->setCurrentCell(1, 1);
    Fokus(okno_.tabele.Grid1);
}

// A chart has no neighbourhood of a point: the panel offers the band of a
// value instead.
void Statystyka::OpcjeOtoczenia()
{
    // TrybStatystyki enables the locked controls again and puts back the "x=" caption, but sets
    // none of these ticks back itself.
    PanelBoczny& b = okno_.boczny;
    Zaznacz(b.eps_pokaz, true);
    Zaznacz(b.otocz_pokaz, false);
    Wlacz(b.otocz_pokaz, false);
    Wlacz(b.promien, false);
    Zaznacz(b.granica_plus, true);
    Wlacz(b.granica_plus, false);
    Wlacz(b.granica_minus, false);
    UstawNapis(b.otocz_name, "y=");
}

void Statystyka::ZwolnijKlawiszRodzaju()
{
    PasekWzorow& p = okno_.pasek;
    const int rodzaj = okno_.stan.RodzajWykresu;
    // Stays null for a kind with no key here, such as -1. The second group is offset by 11, so
    // kind 12 means row_klawisz[1].
    KlawiszObrazkowy* klawisz = nullptr;
    if (rodzaj >= 1 && rodzaj <= 10)
        klawisz = p.klawisz[static_cast<std::size_t>(rodzaj)];
    else if (rodzaj >= 11 && rodzaj <= 14)
        klawisz = p.row_klawisz[static_cast<std::size_t>(rodzaj - 11)];
    else if (rodzaj == 26)
        klawisz = p.row_param;
    else if (rodzaj == 27)
        klawisz = p.row_biegun;
    else if (rodzaj == 0)
        klawisz = p.fun_dowolna;
    Wcisnij(klawisz, false);
}

void Statystyka::TabelaDanych()
{
    Siatka* Grid1 = okno_.tabele.Grid1;
    Grid1->setColumnCount(kKolumnyStatystyki);
    Zaznacz(okno_.kolumnaPrawa.styl, true);
    // With no fixed column, column 0 scrolls along with the values; TrybStatystyki fixes it again.
    Grid1->UstawFixedCols(0);
    // Drops the texts of the last graph's samples, as the table now belongs to the chart.
    okno_.wykres.PunktyWykresuTekst.Wyczysc();
    Grid1->setCurrentCell(0, 0);
    Grid1->UstawColAlignment(0, Siatka::SrodekGora);
    Grid1->UstawColWidth(0, std::round(3 * okno_.stan.SzerokoscKolumny));
    // std::round takes halves away from zero: a base width of 41 gives 102.5 and so 103.
    for (int c = 1; c < kKolumnyStatystyki; ++c)
        Grid1->UstawColWidth(c, std::round(2.5 * okno_.stan.SzerokoscKolumny));
    Wlacz(okno_.kolumnaPrawa.param[2], false);
}

void Statystyka::SkalaJeden()
{
    // Zooms in while the scale is above 1, then out while it is below, so a first loop that steps
    // past 1 is followed by the second. The step limit ends both loops even if a fractional scale
    // never equals 1 exactly.
    Plaszczyzna& pl = okno_.plaszczyzna;
    for (int i = 0; i < kKrokiZoomu && SkalaUkladu > 1; ++i)
        pl.cmdZoom_in_Click();
    for (int i = 0; i < kKrokiZoomu && SkalaUkladu < 1; ++i)
        pl.cmdzoom_out_Click();
}

// The keypad, the demonstrations, the animation and the transformations
// have no meaning over a chart.
void Statystyka::WylaczNiedostepne(bool wylacz)
{
    // Used both ways: true locks the controls on entry and false unlocks them on leaving.
    PasekWzorow& p = okno_.pasek;
    KolumnaPrawa& k = okno_.kolumnaPrawa;
    MenuGlowne& m = okno_.menus;
    for (int i = 1; i <= 10; ++i)
        Wlacz(p.klawisz[static_cast<std::size_t>(i)], !wylacz);
    for (KlawiszObrazkowy* r : p.row_klawisz)
        Wlacz(r, !wylacz);
    for (KlawiszObrazkowy* r : {p.row_biegun, p.row_param, p.fun_dowolna, k.push_przek, k.pan})
        Wlacz(r, !wylacz);
    // This sets only whether the items are enabled. Whether they are visible belongs to the school
    // level, so unlocking does not bring back an item that the level hides.
    Wlacz(m.animacja, !wylacz);
    Wlacz(m.wybor, !wylacz);
    Wlacz(m.wybor2, !wylacz);
    Wlacz(okno_.boczny.a_wyw[2], !wylacz);
    // The steps below belong to entering alone and have no counterpart here when the mode ends.
    if (!wylacz) return;
    Wlacz(k.cmdmonoton, false);
    Wlacz(k.cmdwart, false);
    Zaznacz(m.animacja, false);
    AnimacjaWylaczona = false;
    if (p.t_row[0]) {
        // The font is copied, given another face and set back, since a widget's font can be
        // changed only through setFont().
        QFont f = p.t_row[0]->font();
        UstawTwarz(f, NaUnicode(CzcionkaTekstu));
        p.t_row[0]->setFont(f);
    }
}

// Leaves the mode, whatever its name suggests. Both menu ticks must be off beforehand, because the
// calls made here ask Wlaczona() or read the ticks and would still act as for a chart.
void Statystyka::TrybStatystyki()
{
    PanelBoczny& b = okno_.boczny;
    KolumnaPrawa& k = okno_.kolumnaPrawa;
    Pokaz(b.statyk_panel, false);
    Wlacz(k.param[2], true);
    for (QRadioButton* op : b.statyk_op)
        Zaznacz(op, false);
    Siatka* Grid1 = okno_.tabele.Grid1;
    for (int c = 0; c < Grid1->Cols(); ++c)
        Grid1->UstawColWidth(c, okno_.stan.SzerokoscKolumny);
    // Wipes the cells including the labels in column 0, which are written again below.
    Grid1->clearContents();
    Grid1->UstawFixedCols(1);
    Wlacz(okno_.pasek.otoczenie, true);
    // Comes after the loop, so that column 0 gets the width of the vector table's first column
    // instead of the common one.
    if (Siatka* g2 = okno_.tabele.grid2) Grid1->UstawColWidth(0, g2->ColWidth(0));
    Grid1->UstawTextMatrix(0, 0, Left(Zmienna, 1));
    Grid1->UstawTextMatrix(1, 0, Left(ZmiennaY, 1));
    // The key is raised first because rezerwaclick() reads it: up means hide both tables and give
    // the bars the canvas's width.
    Wcisnij(k.rezerwa, false);
    rezerwaclick();
    Wlacz(k.param[1], true);
    Zaznacz(k.param[1], true);
    WylaczNiedostepne(false);
    for (QWidget* w : std::initializer_list<QWidget*>{k.cmdZoom_in, k.cmdzoom_out, k.Check[3], b.otocz_pokaz, b.promien,
                                                      b.granica_plus, b.granica_minus})
        Wlacz(w, true);
    Wlacz(k.rib_pole[0], true);
    Wlacz(okno_.menus.przesun_wsp, true);
    Zaznacz(k.styl, false);
    UstawNapis(b.otocz_name, "x=");
    // Back to the typed formula, whose key the chart released; the clear
    // would show the point boxes of a released key beside the y= box.
    Wcisnij(okno_.pasek.fun_dowolna, true);
    okno_.uslugi.funDow();
    okno_.plaszczyzna.cmdstart_Click();
    Fokus(okno_.pic1);
}

void Statystyka::statyk_koniec_Click()
{
    // Both ticks go first, as TrybStatystyki requires. On a change of school level this runs after
    // the new level is ticked, so the test below sees the new level.
    for (int i = 1; i <= 2; ++i)
        Zaznacz(okno_.menus.wykres_statyk[i], false);
    TrybStatystyki();
    if (Zaznaczony(okno_.menus.liceum_podsta[1]) || Zaznaczony(okno_.menus.liceum_podsta[2]))
        Wcisnij(okno_.pasek.otoczenie, true);
    Wlacz(okno_.boczny.a_wyw[2], true);
}

void Statystyka::statyk_op_Click(int Index)
{
    // Button 0 stands for item 1 and button 1 for item 2. Only the ticks change here; nothing is
    // redrawn.
    Zaznacz(okno_.menus.wykres_statyk[1], Index == 0);
    Zaznacz(okno_.menus.wykres_statyk[2], Index == 1);
    Fokus(okno_.pic1);
}

void Statystyka::statyk_text_LostFocus(int Index)
{
    QLineEdit* pole = okno_.boczny.statyk_text[static_cast<std::size_t>(Index)];
    if (!pole) return;
    // The result replaces the typed formula, so 1/3 becomes 0.333 and later use starts from the
    // rounded number.
    UstawNapis(pole, WartoscPolaStatystyki(Trim(Napis(pole))));
}

// Draws the mean across the chart and writes it in the panel. Without data both are skipped, which
// also avoids dividing by zero, but the canvas font is still set.
void Statystyka::statyk_srednia_Click()
{
    Plotno* p = okno_.pic1;
    StanPlaszczyzny& st = okno_.plaszczyzna.rysunek;
    if (st.LiczbaDanych > 0 && p) {
        const Plaszczyzna& pl = okno_.plaszczyzna;
        // Scales the data so that the largest value lies at 1/1.2, or five sixths, of pl.lg.y.
        // With a maximum of 24 and pl.lg.y at 6 the scale is 4.8 and 24 is drawn at height 5.
        st.SkalaDanych = static_cast<float>(1.2 * st.MaksDanych / pl.lg.y.Wartosc());
        float suma = 0;
        // The data are numbered from 1, so row 0 is not part of the sum.
        for (int k = 1; k <= st.LiczbaDanych; ++k)
            suma += static_cast<float>(PunktyWykresuY[k][1]);
        const double srednia = suma / st.LiczbaDanych;
        // The mean divided by the scale gives its height on the plane. Values 12 and 24 at scale
        // 4.8 have the mean 18 and the line at 36 / (2 * 4.8) = 3.75. The caption and the panel
        // show the unscaled 18.
        const double h = suma / (st.LiczbaDanych * st.SkalaDanych);
        p->Linia(pl.lg.x.Wartosc() + 0.6, h, pl.pd.x.Wartosc(), h, static_cast<long>(KolorDrugi));
        p->UstawBiezace(pl.lg.x.Wartosc() + 15 * KrokX, h + 5 * KrokX);
        p->UstawCzcionke(CzcionkaTekstu);
        p->Pisz(NapisSredniej(srednia));
        UstawNapis(okno_.boczny.otoczenie_text, FormatOgolny(ZaokraglijParzyscie(srednia, 2)));
    }
    if (p) {
        const bool lacinskie = !Wcisniety(okno_.kolumnaPrawa.litery);
        // The caption has changed the canvas font, so it is set again to suit the state of the
        // letters key.
        p->UstawCzcionke(lacinskie ? CzcionkaLiter : "Symbolb");
        if (!lacinskie) p->UstawPogrubienie(true);
    }
    Fokus(p);
}

void Statystyka::rezerwaclick()
{
    TabeleStatystyki& t = okno_.tabele;
    Pokaz(okno_.pasek.Text5, false);
    // Runs before any table is shown, so a table opens already filled; with the key up it does
    // nothing.
    KopiujPunkty();
    if (!Wcisniety(okno_.kolumnaPrawa.rezerwa)) {
        Pokaz(t.Grid1, false);
        Pokaz(t.grid2, false);
        PaskiPodTabelami(Lewo(okno_.pic1), Szer(okno_.pic1));
        Fokus(okno_.pic1);
        return;
    }
    // The tables take the formula row's place between the keypad and the
    // fill keys, which stay whole: a key under a table would show in part
    // and be pressable there.
    const double lewa = Lewo(okno_.pasek.Frame1) + Lewo(okno_.pasek.Panel3D2);
    const double prawa = lewa + Szer(okno_.pasek.Panel3D2);
    UstawLewo(t.Grid1, lewa);
    // Opens Grid1 alone across the whole width; shared by the two cases below that need no vector
    // table.
    const auto tabelaDanych = [&](bool fokus) {
        PaskiPodTabelami(lewa, prawa - lewa);
        Pokaz(t.Grid1, true);
        t.Grid1->setCurrentCell(0, 1);
        UstawSzer(t.Grid1, prawa - lewa);
        Pokaz(t.grid2, false);
        if (fokus) Fokus(t.Grid1);
    };
    if (Zaznaczony(okno_.narzedzia.check_odcinek)) {
        tabelaDanych(true);
    } else if (Zaznaczony(okno_.narzedzia.check_wektor)) {
        // In statistics mode the vector tick still gives the data table, because Grid1 holds the
        // chart's values. The focus is left where it was.
        if (Wlaczona()) {
            tabelaDanych(false);
            return;
        }
        PaskiPodTabelami(lewa, prawa - lewa);
        Pokaz(t.grid2, true);
        t.grid2->setCurrentCell(0, 1);
        // grid2 keeps its left edge and reaches to prawa, and Grid1 fills the room before it. From
        // 100 to 900 with grid2 at 600, grid2 gets 300 and Grid1 500.
        UstawSzer(t.grid2, prawa - Lewo(t.grid2));
        UstawSzer(t.Grid1, Lewo(t.grid2) - lewa);
        Pokaz(t.Grid1, true);
        Fokus(t.grid2);
    }
}

// The tables take the band of the speed bars, which run the canvas's whole
// width: a bar left in sight at the tables' two ends would be pressable there
// with its thumb under them. While the tables are open the bars run under
// them alone, whether shown or not, and along the canvas again as they close.
void Statystyka::PaskiPodTabelami(double lewa, double szer)
{
    // Only the left edge and the width change; the top and height are passed back as they are.
    for (QWidget* p : std::initializer_list<QWidget*>{okno_.oknoTekstu.scrol, okno_.oknoTekstu.scrol2})
        Umiesc(p, lewa, Gora(p), szer, Wys(p));
}

// Once per plot the graph's samples fill the table, unless a chart owns it.
void Statystyka::KopiujPunkty()
{
    StanWykresu& w = okno_.wykres;
    // The count is capped so that the sample array is not read past its end.
    const int n = std::min(LiczbaPunktowWykresu, kMaksPunktowWykresu);
    // PunktyWTabeli is 0 while the samples are not yet copied, so opening the tables again keeps
    // what they hold. This return stands before the wait cursor is set, which must be matched by a
    // restore.
    if (w.PunktyWTabeli != 0 || n < 1 || !Wcisniety(okno_.kolumnaPrawa.rezerwa) || Wlaczona() || WzorZWarunkiem) return;
    Siatka* Grid1 = okno_.tabele.Grid1;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // One more column than samples because column 0 holds the variable names: 120 samples give 201
    // columns and 500 give 501.
    Grid1->setColumnCount(std::max(n, kKolumnyPunktow) + 1);
    Grid1->clearContents();
    Grid1->UstawTextMatrix(0, 0, Zmienna);
    Grid1->UstawTextMatrix(1, 0, ZmiennaY);
    // Marks the samples as copied; a later call returns early while this stays non-zero.
    w.PunktyWTabeli = -1;
    const auto kolumny = KolumnyPunktow(w.PunktyWykresuTekst.data(), n);
    // Sample i goes to column i + 1. Columns after the last sample stay empty from the clearing
    // above.
    for (int i = 0; i < n; ++i) {
        Grid1->UstawColWidth(i + 1, okno_.stan.SzerokoscKolumny);
        Grid1->UstawColAlignment(i + 1, Siatka::SrodekGora);
        Grid1->UstawTextMatrix(0, i + 1, kolumny[static_cast<std::size_t>(i)].first);
        Grid1->UstawTextMatrix(1, i + 1, kolumny[static_cast<std::size_t>(i)].second);
    }
    // Override cursors form a stack, so each set needs its own restore or the wait cursor would
    // stay.
    QApplication::restoreOverrideCursor();
}

}  // namespace narvoA
