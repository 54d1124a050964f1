// The inverse mapping: the values become the arguments, the arrows turn
// round, the points of the inverse go onto the plane in the second colour
// with the line y = x, and exercise 1 explains how the inverse formula is
// found. A second press restores the mapping.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/tablice.h"
#include "demos/odwzorowania.h"
#include "demos/odwzorowania_zadania.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;
using namespace odwzorowania;

namespace {

// A text that is a number as the program writes it, shown with three decimals.
std::string TekstPola(const std::string& t)
{
    const std::optional<double> v = LiczbaZwykla(t);
    return v ? TrzyMiejsca(*v) : t;
}

}  // namespace

void Odwzorowania::UkryjKalkulator()
{
    if (Widoczny(okno_.kalk.Frame2) && okno_.a_wyw_Click) okno_.a_wyw_Click(1);
}

// False in one case only: exercise 1 or 2 of the cwic boxes is ticked in exercise mode, the pupil
// draws the arrows and the solution is not shown. The arrows and points of the inverse then stay
// hidden.
bool Odwzorowania::PokazPary() const
{
    const PanelOdwzorowan& p = okno_.panel;
    return PokazRozwiazanie || !WCwiczeniach() || !(Zaznaczony(p.cwic[1]) || Zaznaczony(p.cwic[2])) || Komputer();
}

void Odwzorowania::fun_odwrot_Click()
{
    PanelOdwzorowan& p = okno_.panel;
    UkryjKalkulator();
    // Checked before anything changes, so a missing value leaves the mapping and the state flags
    // as they were.
    for (int i = 1; i <= kWiersze; ++i)
        if (Widoczny(p.ext2[i]) && p.ext2[i]->text().isEmpty()) {
            PokazKomunikat(Jezyk == 1 ? "Wpisz warto\x9C"
                                        "ci funkcji."
                                      : "Enter the value of the function.");
            return;
        }
    Zaznacz(okno_.kolumnaPrawa.styl, true);
    // PokazOdwrotna empties the formula box, so on a second press an empty box means restore. A
    // text in it while the inverse is marked as shown makes the press invert again.
    const bool odwroc = !OdwrotnaPokazana || !Napis(p.text_fun).empty();
    if (odwroc)
        PokazOdwrotna();
    else
        PrzywrocOdwzorowanie();
    // Runs for both directions, after the flags and locks are set, because swapping the rows is
    // its own reverse for a one-to-one mapping.
    OdwrocWiersze();
    czysc();
    zbior_wartosci_Click();
    // Brings back the answer cells that PokazOdwrotna hid.
    if (!odwroc && Zaznaczony(p.ukrycie) && Widoczny(p.ukrycie))
        for (int i = 1; i <= kWiersze; ++i)
            Pokaz(p.ext2_bis[i], Widoczny(p.ext2[i]));
    if (PokazPary()) {
        rysowanie_funkcji(static_cast<long>(KolorBiezacy));
        if (PunktyNarysowane) RysujProstaYX();
    }
    QCheckBox* kolor = okno_.kolumnaPrawa.param[3];
    if (kolor && !kolor->isChecked()) {
        Zaznacz(kolor, true);
        okno_.plaszczyzna.param_Click(3);
    }
}

// Switches the panel's state to the inverse; the rows themselves are swapped later by
// OdwrocWiersze. WzorOdwzorowania keeps the formula while its box is empty, and
// PrzywrocOdwzorowanie writes it back from there.
void Odwzorowania::PokazOdwrotna()
{
    PanelOdwzorowan& p = okno_.panel;
    for (int i = 1; i <= kWiersze; ++i)
        Pokaz(p.ext2_bis[i], false);
    std::swap(ListaWartosci, ListaArgumentow);
    KolorBiezacy = KolorDrugi;
    OdwrotnaPokazana = true;
    // The disabled button also stops the mouse handlers of the diagram and keeps
    // text_fun_LostFocus from accepting a formula.
    Wlacz(p.losow_wybor[1], false);
    p.text_fun->clear();
    p.text_fun->setReadOnly(true);
    for (int i = 1; i <= kWiersze; ++i) {
        // Value i is about to become argument i, so a row without a value would give an empty
        // argument box. This has to be read before the rows are swapped.
        if (p.ext2[i]->text().isEmpty()) Pokaz(p.ext1[i], false);
        p.ext1[i]->setReadOnly(true);
        p.ext2[i]->setReadOnly(true);
        Wlacz(p.ext1[i], true);
    }
    if (!(WCwiczeniach() && (PokazRozwiazanie || Zaznaczony(p.cwic[0])))) return;
    UstawNapis(p.text_fun_bis, OdwrotnaOczekiwana);
    Pokaz(p.text_fun_bis, true);
    p.text_fun_bis->raise();
    if (!Zaznaczony(p.cwic[0])) return;
    // A formula without an equals sign gets one for the explanation: with variables x and y, 2*x+1
    // becomes y=2*x+1, and swapping the variables gives x=2*y+1. The longer form stays in
    // WzorOdwzorowania and is what the formula box shows after a restore.
    if (InStr(WzorOdwzorowania, "=") == 0) WzorOdwzorowania = ZmiennaY + "=" + WzorOdwzorowania;
    const std::string zamieniona = ZamienZmienne(WzorOdwzorowania, Zmienna, ZmiennaY);
    const std::string t = Jezyk == 1
                              ? "Aby znale\x9F\xE6 funkcj\xEA odwrotn\xB9 do funkcji: \r\n" + WzorOdwzorowania +
                                    "\r\n wystarczy w tym wzorze zamieni\xE6 zmienn\xB9\r\n" + Zmienna + " na " +
                                    ZmiennaY + " i " + ZmiennaY + " na " + Zmienna +
                                    ".\r\nOtrzymamy w\xF3wczas r\xF3wno\x9C\xE6: \r\n" + zamieniona +
                                    ",\r\na nast\xEApnie z r\xF3wno\x9C"
                                    "ci tej wyznaczamy zmienn\xB9 " +
                                    ZmiennaY + " i otrzymujemy  funkcj\xEA odwrotn\xB9: " + OdwrotnaOczekiwana
                              : "To find the inverse function: \r\n" + WzorOdwzorowania +
                                    "\r\n enough to change the formula variable\r\n" + Zmienna + " on " + ZmiennaY +
                                    " and " + ZmiennaY + " on " + Zmienna + ".\r\nWe then obtain equality: \r\n" +
                                    zamieniona + ",\r\nand then determine the gender variable " + ZmiennaY +
                                    " and we get inverse function:" + OdwrotnaOczekiwana;
    UstawNapis(p.funkcje_tekst, t);
}

// Undoes PokazOdwrotna: the same swap of the two lists puts them back, and the colour, the button
// and the locks return. Rows are again left to OdwrocWiersze.
void Odwzorowania::PrzywrocOdwzorowanie()
{
    PanelOdwzorowan& p = okno_.panel;
    if (WCwiczeniach() && (PokazRozwiazanie || Zaznaczony(p.cwic[0]))) {
        if (!PokazRozwiazanie) {
            UstawNapis(p.text_fun_bis, WzorOdwzorowania);
            if (!Komputer()) Pokaz(p.text_fun_bis, true);
        } else {
            Pokaz(p.text_fun_bis, false);
        }
    }
    std::swap(ListaWartosci, ListaArgumentow);
    KolorBiezacy = KolorRysowania;
    Wlacz(p.losow_wybor[1], true);
    OdwrotnaPokazana = false;
    UstawNapis(p.text_fun, WzorOdwzorowania);
    p.text_fun->setReadOnly(false);
    for (int i = 1; i <= kWiersze; ++i) {
        Pokaz(p.ext1[i], true);
        p.ext1[i]->setReadOnly(false);
        // With a formula the values are computed, so their boxes stay locked; in free mode they
        // can be typed in again.
        if (WzorOdwzorowania.empty()) p.ext2[i]->setReadOnly(false);
    }
}

// Arguments and values change places and the links turn round; twice gives
// a one-to-one mapping back.
void Odwzorowania::OdwrocWiersze()
{
    PanelOdwzorowan& p = okno_.panel;
    p.Pictur->UstawTrybRysowania(TrybRysowania::Kopiuj);
    // The links are copied first, because the next loop overwrites them while later rows still
    // need the old ones. Links 1 to 3 and 2 to 1 become 3 to 1 and 1 to 2. When two arguments
    // share a value, the higher row is kept and the other link is lost.
    std::array<int, kWiersze + 1> linki{};
    for (int i = 1; i <= kWiersze; ++i)
        linki[i] = ElementyPanelu[i].NrWartosci;
    for (int i = 1; i <= kWiersze; ++i) {
        ElementyPanelu[i].NrWartosci = 0;
        for (int j = 1; j <= kWiersze; ++j)
            if (linki[j] == i) ElementyPanelu[i].NrWartosci = j;
    }
    for (int i = 1; i <= kWiersze; ++i) {
        ElementPanelu& e = ElementyPanelu[i];
        std::swap(e.Argument, e.Wartosc);
        const std::string t = TekstZKropka(e.Argument);
        const double v = Val(t);
        // Val gives 0 for a text that is no number, so a zero counts as a number only when the
        // text is exactly "0".
        e.CzyLiczba = (t == "0" || v != 0) && t != "#";
        e.WartoscArgumentu.reset();
        if (e.CzyLiczba) e.WartoscArgumentu = v;
        // A value that no arrow reached has nothing to map to in the inverse, so its box is
        // disabled.
        Wlacz(p.ext1[i], e.NrWartosci > 0);
    }
    p.Pictur->Czysc();
    p.Pictur->UstawGruboscPiora(1);
    const bool strzalki = PokazPary();
    for (int i = 1; i <= kWiersze; ++i) {
        // Rounding touches the boxes alone; the elements keep the full texts, so swapping back
        // loses no digits there.
        UstawNapis(p.ext1[i], TekstPola(ElementyPanelu[i].Argument));
        UstawNapis(p.ext2[i], TekstPola(ElementyPanelu[i].Wartosc));
        if (strzalki) Strzalka(i, ElementyPanelu[i].NrWartosci, true);
    }
}

// The line y = x across the view, dashed, kept with the stored lines.
void Odwzorowania::RysujProstaYX()
{
    // The left and right edges serve as both coordinates: a view from -10 to 10 gives a line from
    // (-10, -10) to (10, 10).
    const Plaszczyzna& pl = okno_.plaszczyzna;
    const double x1 = pl.lg.x, x2 = pl.pd.x;
    Plotno* c = okno_.pic1;
    // The line style is put back after drawing, so later lines on this canvas are not dashed.
    const StylLinii styl = c->Styl();
    c->UstawGruboscPiora(1);
    c->UstawStylLinii(StylLinii::Kreskowana);
    c->Linia(x1, x1, x2, x2, static_cast<long>(KolorRysowania));
    c->UstawStylLinii(styl);
    Obiekty& o = okno_.obiekty;
    // When the store is full the line is still drawn on the canvas but is not kept.
    if (o.LiczbaProstych < kMaksProstych) {
        o.Proste[static_cast<std::size_t>(o.LiczbaProstych)] = Prosta{static_cast<float>(x1),
                                                                      static_cast<float>(x1),
                                                                      static_cast<float>(x2),
                                                                      static_cast<float>(x2),
                                                                      1,
                                                                      static_cast<int>(StylLinii::Kreskowana),
                                                                      KolorRysowania};
        ++o.LiczbaProstych;
    }
}

}  // namespace narvoA
