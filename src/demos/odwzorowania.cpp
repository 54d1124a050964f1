// The mapping panel itself: opening and closing over the canvas, the reset,
// the clearing of its sets, the dots, the answer-box and computer switches
// and the help text.
#include "demos/odwzorowania.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "panels/tworzenie.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace kontrolki;
using namespace odwzorowania;

Odwzorowania::Odwzorowania(const OknoOdwzorowan& okno) : okno_(okno) {}

void Odwzorowania::gromadka()
{
    // The qualified name reaches the free function that the method's own name hides. us_Click
    // takes its animals and their names from this result, so it has to be filled before a reset
    // that draws them.
    zwierzeta = odwzorowania::gromadka(Jezyk == 1);
}

Dziedzina Odwzorowania::WybranaDziedzina() const
{
    // The index of the button is cast straight to Dziedzina, so the buttons must keep the order of
    // the enumerators. With none checked the domain is R.
    for (int k = 0; k < 3; ++k)
        if (Zaznaczony(okno_.panel.dziedzina_wybor[k])) return static_cast<Dziedzina>(k);
    return Dziedzina::R;
}
bool Odwzorowania::WCwiczeniach() const
{
    return Zaznaczony(okno_.panel.cwicenia);
}
bool Odwzorowania::Cwiczenie(int kind) const
{
    return WCwiczeniach() && Zaznaczony(okno_.panel.cwic[kind]);
}
bool Odwzorowania::Komputer() const
{
    return Zaznaczony(okno_.panel.komputer);
}
bool Odwzorowania::ZwyklyWzor() const
{
    // True only for a formula that is neither a two-argument function nor one of the two functions
    // on names; an empty formula gives false.
    return !WzorOdwzorowania.empty() && !FunkcjaDwuArg && !FunkcjaGromada && !FunkcjaDlugosc;
}

// --- drawing on the diagram ---------------------------------------------------------

double Odwzorowania::XArgumentu() const
{
    // With both scales at 1 the argument dots stand at x = 2 and the value dots at x = 3. The dots
    // and the arrows take their ends from these two methods, so they stay joined when the layout
    // is scaled.
    return 2 * okno_.stan.SkalaUkladuX;
}
double Odwzorowania::XWartosci() const
{
    return 3 * okno_.stan.SkalaUkladuY;
}

void Odwzorowania::Kropka(double x, int wiersz, bool widoczna)
{
    // A dot is erased by painting it in the background colour, which needs the copy mode so that
    // the new colour replaces the old one. The width goes back to 1 for the lines drawn
    // afterwards.
    Plotno* p = okno_.panel.Pictur;
    p->UstawTrybRysowania(TrybRysowania::Kopiuj);
    p->UstawGruboscPiora(6);
    p->PunktRysuj(x, wiersz, widoczna ? p->KolorPiora() : p->KolorTla());
    p->UstawGruboscPiora(1);
}

void Odwzorowania::Strzalka(int wiersz, int nrWartosci, bool widoczna)
{
    // Row numbers start at 1, and usun_zbior sets NrWartosci to 0, so an argument without a value
    // gets no arrow.
    if (nrWartosci < 1) return;
    Plotno* p = okno_.panel.Pictur;
    p->UstawGruboscPiora(1);
    p->Linia(XArgumentu(), wiersz, XWartosci(), nrWartosci, widoczna ? p->KolorPiora() : p->KolorTla());
}

void Odwzorowania::czysc()
{
    // Brings each dot into line with its box, erasing as well as drawing. An argument counts when
    // its box has text and is enabled, a value when its box is visible. KropkiPol uses the same
    // tests but never erases.
    for (int i = 1; i <= kWiersze; ++i) {
        QLineEdit* a = okno_.panel.ext1[i];
        Kropka(XArgumentu(), i, !a->text().isEmpty() && a->isEnabled());
        Kropka(XWartosci(), i, Widoczny(okno_.panel.ext2[i]));
    }
}

// The dots of the boxes in use, drawn over what is on the diagram.
void Odwzorowania::KropkiPol()
{
    for (int i = 1; i <= kWiersze; ++i) {
        QLineEdit* a = okno_.panel.ext1[i];
        if (!a->text().isEmpty() && a->isEnabled()) Kropka(XArgumentu(), i, true);
        if (Widoczny(okno_.panel.ext2[i])) Kropka(XWartosci(), i, true);
    }
}

// --- opening and closing ------------------------------------------------------------

void Odwzorowania::funkcje_wprowadzenie_Click()
{
    PanelOdwzorowan& p = okno_.panel;
    UmiescPanel(0, 36);
    // Done before the panel opens or closes, since both ways then change the calculator's geometry
    // through UlozKalkulator.
    if (Widoczny(okno_.kalk.Frame2) && okno_.a_wyw_Click) okno_.a_wyw_Click(1);
    Pokaz(p.funkcje_tekst, false);
    // The same command opens and closes: what is on the screen decides, not a separate flag.
    if (Widoczny(p.Framep))
        ZamknijPanel();
    else
        OtworzPanel();
}

// The calculator panel laid out for the whole canvas, or right of the
// mapping panel with its lines narrowed by the information panel's scale.
void Odwzorowania::UlozKalkulator(bool obokPanelu)
{
    PanelKalkulatora& k = okno_.kalk;
    auto& linie = k.info_tekst2;
    // This branch multiplies the present widths, so running it twice in a row would narrow the
    // lines twice. The other branch sets the widths afresh from the canvas, and ZamknijPanel runs
    // it before the next opening.
    if (obokPanelu) {
        UstawLewo(k.Frame2, Szer(okno_.panel.panel_funkcje));
        UstawSzer(k.Frame2, Szer(okno_.pic1) - Szer(okno_.panel.panel_funkcje));
        // Narrowed lines that would still run out of the frame on a
        // narrow canvas narrow until they fit.
        const double s = std::min<double>(okno_.stan.SkalaPaneluInfo, Szer(k.Frame2) / Szer(k.info_panel2));
        // The factor is already fixed, so changing this width no longer affects it. With a frame
        // of 300 and a panel of 480 it is 300 / 480 = 0.625, below the default 0.763201, and the
        // panel becomes 300 wide.
        UstawSzer(k.info_panel2, Szer(k.info_panel2) * s);
        for (QLineEdit* l : linie)
            UstawSzer(l, Szer(l) * s);
        // Only the lines that have another line to their left move; 0, 3, 6, 8 and 9 begin their
        // rows and keep their place.
        for (int n : {1, 2, 4, 5, 7})
            UstawLewo(linie[n], Lewo(linie[n]) * s);
        UstawSzer(k.Label1, Szer(k.Label1) * s);
        UstawLewo(k.Label1, 30 * SkalaOknaX);
        PodTekstemPanelu();
    } else {
        UstawSzer(k.Frame2, 0.48 * Szer(okno_.pic1));
        UstawLewo(k.Frame2, Szer(okno_.pic1) - Szer(k.Frame2));
        UstawGore(k.Frame2, 50);
        Umiesc(k.info_panel2, 0, 0, Szer(k.Frame2), Wys(k.info_panel2));
        UstawWys(k.Frame2, Wys(k.info_panel2));
        const double w = Szer(k.info_panel2);
        UstawSzer(k.Label1, w - 80);
        for (int n = 0; n <= 9; ++n)
            UstawSzer(linie[n], n <= 5 ? (w - 125) / 3 : n <= 7 ? (w - 110) / 2 : w - 80);
        UstawLewo(linie[1], Lewo(linie[0]) + Szer(linie[0]) + 20);
        UstawLewo(linie[2], Lewo(linie[1]) + Szer(linie[1]) + 30);
        UstawLewo(linie[4], Lewo(linie[1]));
        UstawLewo(linie[5], Lewo(linie[2]));
        UstawLewo(linie[7], Lewo(linie[6]) + Szer(linie[6]) + 30);
    }
    // Common to both layouts and placed last, because the right-hand and the centred button are
    // measured from the final width of info_panel2.
    UstawLewo(k.cmd_oblicz, 70 * SkalaOknaX);
    UstawLewo(k.katyw, Szer(k.info_panel2) - Szer(k.katyw) - 50 * SkalaOknaX);
    UstawLewo(k.info_usun, (Szer(k.info_panel2) - Szer(k.info_usun)) / 2);
}

// The task text right of the panel is read while the calculator computes
// it: the calculator goes below the text's box, which gives up its foot
// when the canvas is too low for both.
void Odwzorowania::PodTekstemPanelu()
{
    QWidget* kalkulator = okno_.kalk.Frame2;
    QWidget* tekst = okno_.panel.funkcje_tekst;
    constexpr double kOdstep = 50;
    const double pod = Gora(tekst) + Wys(tekst) + kOdstep;
    // Say the text starts at 36 and is 300 high, so pod is 386. On a canvas 700 high a calculator
    // of 400 has to start at 300, and the text shrinks to 300 - 50 - 36 = 214, which keeps the gap
    // of 50.
    const double gora = std::max(kOdstep, std::min(pod, Wys(okno_.pic1) - Wys(kalkulator)));
    UstawGore(kalkulator, gora);
    if (gora < pod) UstawWys(tekst, gora - kOdstep - Gora(tekst));
}

void Odwzorowania::ZamknijPanel()
{
    Plaszczyzna& pl = okno_.plaszczyzna;
    UlozKalkulator(false);
    // The click handler switches autoredraw over, so it is called only when the present state
    // differs from the one OtworzPanel saved.
    if (pl.AutoredrawWlaczony() != OdswiezanieZapisane) pl.odswiezanie_Click();
    Zaznacz(okno_.menus.funkcje_wprowadzenie, false);
    Pokaz(okno_.panel.Framep, false);
    Wcisnij(okno_.kolumnaPrawa.rezerwa, false);
    if (okno_.rezerwaclick) okno_.rezerwaclick();
    // The panel works with UkladR() false. Closing always ends in the R layout, and option 2,
    // which the opening switched on, is switched off along with that change.
    if (!pl.UkladR()) {
        pl.uklady_wspolrzedne_Click();
        QCheckBox* zakres = okno_.kolumnaPrawa.param[2];
        if (Zaznaczony(zakres)) {
            Zaznacz(zakres, false);
            pl.param_Click(2);
        }
    }
}

void Odwzorowania::OtworzPanel()
{
    Plaszczyzna& pl = okno_.plaszczyzna;
    UlozKalkulator(true);
    Pokaz(okno_.panel.Framep, true);
    okno_.panel.Framep->raise();
    Wcisnij(okno_.kolumnaPrawa.rezerwa, true);
    Zaznacz(okno_.menus.funkcje_wprowadzenie, true);
    // The opposite of the step in ZamknijPanel: the layout is switched only if it is still R,
    // since a second click would switch it back.
    if (pl.UkladR()) pl.uklady_wspolrzedne_Click();
    // An option that is already on is left alone. For the others the box is checked first and its
    // handler called after that.
    for (int n : {3, 2}) {
        QCheckBox* c = okno_.kolumnaPrawa.param[static_cast<std::size_t>(n)];
        if (c && !c->isChecked()) {
            Zaznacz(c, true);
            pl.param_Click(n);
        }
    }
    // Saved before autoredraw is forced on. After that line it would always read true, and
    // ZamknijPanel could not bring back the user's choice.
    OdswiezanieZapisane = pl.AutoredrawWlaczony();
    if (!OdswiezanieZapisane) pl.odswiezanie_Click();
    if (okno_.rezerwaclick) okno_.rezerwaclick();
    if (SkalaUkladu == 1) pl.cmdzoom_out_Click();
    // In spite of the names, cmdzoom_out_Click has to raise SkalaUkladu and cmdZoom_in_Click to
    // lower it, or these loops would not end. They settle on 2 from either side as long as the
    // zoom steps land on it.
    while (SkalaUkladu < 2)
        pl.cmdzoom_out_Click();
    while (SkalaUkladu > 2)
        pl.cmdZoom_in_Click();
    // Comes last so that the sets and dots are laid out on the finished view.
    us_Click();
}

// --- reset and clearing -------------------------------------------------------------

void Odwzorowania::us_Click()
{
    PanelOdwzorowan& p = okno_.panel;
    ZadanieProcentowe = false;
    if (!WzorOdwzorowania.empty()) {
        for (int i = 1; i <= kWiersze; ++i)
            p.ext2_bis[i]->clear();
        // Row 8 stands for the whole argument set: a ';' in it, as in "2;3", means pairs. The sets
        // survive a new formula only if keeping was asked for, the reset did not come from the
        // button, and the rows have the shape the formula takes. On this early return
        // ZachowajZbiory stays set.
        const bool para = p.ext1[8]->text().contains(';');
        if (ZachowajZbiory && !ResetPrzyciskiem && para == FunkcjaDwuArg) return;
    }
    // Must run before the rows are filled, because it empties the elements and their values that
    // the code below writes.
    usun_zbior();
    UkrywanieZablokowane = false;
    ResetPrzyciskiem = false;
    UstawNapis(p.ocena[0], "");
    UstawNapis(p.ocena[1], "0");
    LiczbaPolaczen = LiczbaUsunietych = LiczbaNieokreslonych = 0;
    for (int i = 1; i <= kWiersze; ++i) {
        p.ext2_bis[i]->clear();
        ArgumentPolaczony[i] = false;
    }
    KolejnoscWartosci = LosujKolejnosc();
    // A working list for the exchange: it starts again from all the names, and those dealt to the
    // rows are struck out below.
    NazwyDoWymiany = zwierzeta.NazwyZwierzat;
    // A formula such as "2x+1" is shown as "y=2x+1", while one that already contains "=" is shown
    // as it was typed.
    if (WzorOdwzorowania.empty())
        UstawNapis(p.text_fun, "");
    else
        UstawNapis(p.text_fun, InStr(WzorOdwzorowania, "=") > 0 ? WzorOdwzorowania : ZmiennaY + "=" + WzorOdwzorowania);

    const Dziedzina d = WybranaDziedzina();
    // Only the two functions on names draw random animals. Any other case takes the default
    // arguments of the domain, in pairs only when a two-argument function meets domain N.
    if (d == Dziedzina::T && (FunkcjaDlugosc || FunkcjaGromada)) {
        const auto rzedy = LosujZwierzeta();
        for (int i = 1; i <= kWiersze; ++i) {
            const Zwierze& z = zwierzeta.Zwierzeta[rzedy[i]];
            UstawNapis(p.ext1[i], z.Nazwa);
            ElementyPanelu[i].Argument = z.Nazwa;
            ElementyPanelu[i].Wartosc = z.Gromada;
            ElementyPanelu[i].CzyLiczba = false;
            if (FunkcjaGromada) UsunNazwe(NazwyDoWymiany, z.Nazwa);
        }
        if (FunkcjaGromada) PokazNazwyDoWymiany();
    } else {
        const WierszePanelu argumenty = ArgumentyDomyslne(d, FunkcjaDwuArg && d == Dziedzina::N);
        for (int i = 1; i <= kWiersze; ++i) {
            ElementPanelu& e = ElementyPanelu[i];
            UstawNapis(p.ext1[i], argumenty[i]);
            e.Argument = argumenty[i];
            e.CzyLiczba = d != Dziedzina::T;
            // Text arguments of domain T must not keep a number, so the value is emptied before it
            // is set for the numeric domains.
            e.WartoscArgumentu.reset();
            if (e.CzyLiczba) e.WartoscArgumentu = Val(argumenty[i]);
        }
    }
    // usun_zbior built the list from the old box texts, so it is built again from the new
    // arguments.
    WierszePanelu pokazane;
    for (int i = 1; i <= kWiersze; ++i)
        pokazane[i] = ElementyPanelu[i].Argument;
    ListaArgumentow = ListaZWierszy(pokazane);
    if (!FunkcjaGromada) Pokaz(p.funkcje_tekst, false);
    ZachowajZbiory = false;
}

void Odwzorowania::PokazNazwyDoWymiany()
{
    UstawNapis(okno_.panel.funkcje_tekst,
               std::string(Jezyk == 1 ? "Wyb\xF3r nazw do wymiany:" : "Choice of names for exchange:") + "\r\n\r\n" +
                   NazwyDoWymiany);
    Pokaz(okno_.panel.funkcje_tekst, true);
    okno_.panel.funkcje_tekst->raise();
}

// Empties the value side and the drawing but leaves the texts of the argument boxes. us_Click
// replaces those afterwards.
void Odwzorowania::usun_zbior()
{
    PanelOdwzorowan& p = okno_.panel;
    okno_.obiekty.LiczbaKropek = 0;
    p.Pictur->Czysc();
    Wlacz(p.losow_wybor[1], true);
    p.text_fun->setReadOnly(false);
    Pokaz(p.fun_odwrot, false);
    for (int i = 1; i <= kWiersze; ++i) {
        ElementyPanelu[i].Argument.clear();
        ElementyPanelu[i].Wartosc.clear();
        ElementyPanelu[i].WartoscArgumentu.reset();
    }
    ListaWartosci = "*";
    FunkcjaRoznowartosciowa = GrafJestFunkcja = OdwrotnaPokazana = false;
    WartoscPrzedEdycja.clear();
    WartoscEdytowana.clear();
    // The canvas has just been cleared, so the dots of both columns are drawn anew in every row,
    // whatever the boxes hold.
    for (int i = 1; i <= kWiersze; ++i) {
        Kropka(XArgumentu(), i, true);
        Kropka(XWartosci(), i, true);
    }
    UstawNapis(p.txt_polecenie, TekstWerdyktu(Werdykt::NieFunkcja, Jezyk == 1));
    for (int i = 1; i <= kWiersze; ++i) {
        p.ext2[i]->clear();
        // Undoes what an exercise may have locked or hidden: both columns become visible, enabled
        // and editable again.
        for (QLineEdit* e : {p.ext2[i], p.ext1[i]}) {
            Pokaz(e, true);
            Wlacz(e, true);
            e->setReadOnly(false);
        }
        ElementyPanelu[i].NrWartosci = 0;
    }
    // The list follows the boxes, which the clearing leaves as they are.
    WierszePanelu pokazane;
    for (int i = 1; i <= kWiersze; ++i)
        pokazane[i] = Napis(p.ext1[i]);
    ListaArgumentow = ListaZWierszy(pokazane);
    UstawNapis(p.ext3[1], okno_.stan.NapisPrzeciwdziedzina);
    okno_.plaszczyzna.cmdstart_Click();
}

// --- switches -----------------------------------------------------------------------

void Odwzorowania::ukrywanie_klawisza()
{
    PanelOdwzorowan& p = okno_.panel;
    // The switch is offered only for a formula that the computer evaluates outside the exercises.
    // In any other case it is unchecked and hidden, and the covering boxes are hidden and emptied
    // with it.
    if (!WzorOdwzorowania.empty() && Komputer() && !WCwiczeniach()) {
        Pokaz(p.ukrycie, true);
        return;
    }
    {
        // Keeps the check box from signalling the change. A run of ukrycie_Click here could set
        // UkrywanieZablokowane without a click by the user.
        const QSignalBlocker b(p.ukrycie);
        Zaznacz(p.ukrycie, false);
    }
    Pokaz(p.ukrycie, false);
    for (int i = 1; i <= kWiersze; ++i) {
        Pokaz(p.ext2_bis[i], false);
        p.ext2_bis[i]->clear();
    }
}

void Odwzorowania::ukrycie_Click()
{
    PanelOdwzorowan& p = okno_.panel;
    // The covers can be used once between resets. Checking the box shows them; unchecking hides
    // them and sets the lock. The next check finds the lock, leaves them hidden and takes the
    // check mark away again, until us_Click clears the lock.
    const bool pokaz = !UkrywanieZablokowane && Zaznaczony(p.ukrycie) && Widoczny(p.ukrycie);
    for (int i = 1; i <= kWiersze; ++i) {
        Pokaz(p.ext2_bis[i], pokaz);
        if (pokaz) p.ext2_bis[i]->raise();
    }
    if (UkrywanieZablokowane) {
        // Without the blocker, unchecking the box could start this handler again from inside
        // itself.
        const QSignalBlocker b(p.ukrycie);
        Zaznacz(p.ukrycie, false);
    } else if (!pokaz) {
        UkrywanieZablokowane = true;
    }
}

void Odwzorowania::komputer_Click()
{
    ukrywanie_klawisza();
    // Turning the computer on enables the inverse button. Turning it off disables the button only
    // in an exercise, and only while ZadanieZamkniete is not yet set; outside the exercises the
    // button stays as it is.
    if (Komputer()) {
        Wlacz(okno_.panel.fun_odwrot, true);
    } else if (WCwiczeniach() && !ZadanieZamkniete) {
        Wlacz(okno_.panel.fun_odwrot, false);
        ZadanieZamkniete = true;
    }
}

void Odwzorowania::info_funkcje_Click()
{
    QPlainTextEdit* t = okno_.panel.funkcje_tekst;
    // isHidden reads the box's own flag, so the toggle does not depend on whether its parent is on
    // the screen. The text is written each time because PokazNazwyDoWymiany uses the same box.
    Pokaz(t, t->isHidden());
    t->raise();
    UstawNapis(t,
               "Opr\xF3"
               "cz funkcji standartowych mo\xBFna te\xBF stosowa\xE6 funkcje dwuargumentowe o nazwach:\r\n"
               "suma(x;y), r\xF3\xBFnica(x;y), iloczyn(x;y), iloraz(x;y)\r\n"
               "Mo\xBFliwe te\xBF jest stosowanie funkcji jednoargumentowych o nazwach: len(x), i grom(x).\r\n"
               "Wystarczy wpisa\xE6 jako wz\xF3r funkcji np. suma i nacisn\xB9\xE6 Enter lub 'warto\x9C"
               "ci'. "
               "Zmiany argument\xF3w dokonujemy klawiszem 'zmiana'. Je\xBF"
               "eli b\xEA"
               "dzie zaznaczona opcja: 'komp' to "
               "przedstawiony zostanie graf funkcji Przy wy\xB3\xB9"
               "czonej opcji trzeba samemu dokona\xE6 "
               "w\xB3"
               "a\x9C"
               "ciwych po\xB3\xB9"
               "cze\xF1.");
}

}  // namespace narvoA
