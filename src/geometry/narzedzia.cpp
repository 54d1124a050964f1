// The four tool keys of the drawing toolbox, the point-and-segment option
// they select, and the help text of the active tool.
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "common/rodzaje.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "engine/zmienne.h"
#include "geometry/geometria.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/napisy.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// The arrow keys of the analysis need a non-zero point count to move a
// point on a circle, even with no graph plotted.
constexpr int kPunktyBezWykresu = 123;

}  // namespace

// The array order has to match the numeric values of Narzedzie from 0 to 3, because the key to
// press is found by comparing its index with the cast value. A value that matches no index
// releases all four keys.
void Geometria::UstawKlawiszeNarzedzi(Narzedzie wcisniete)
{
    Przybornik& p = okno_->narzedzia;
    KlawiszObrazkowy* klawisze[] = {p.PrzybornikOdc, p.PrzybornikOkregi, p.PrzybornikPkt, p.przybornikProsta};
    for (int i = 0; i < 4; ++i)
        Wcisnij(klawisze[i], i == static_cast<int>(wcisniete));
}

// Keys and flags are set together, so at most one flag is on. NarzedzieProsta marks "on" with -1
// rather than true, and AktywneNarzedzie tests for exactly that value.
void Geometria::WybierzNarzedzieKlawiszy(Narzedzie n)
{
    UstawKlawiszeNarzedzi(n);
    obiekty.NarzedzieOdcinek = n == Narzedzie::Odcinek;
    obiekty.NarzedzieOkrag = n == Narzedzie::Okrag;
    obiekty.NarzedziePunkt = n == Narzedzie::Punkt;
    obiekty.NarzedzieProsta = n == Narzedzie::Prosta ? -1 : 0;
}

// With wszystkie false only the circle key, the first of row_klawisz, is released. With true the
// whole row, the klawisz keys from index 1 and otoczenie go up as well; klawisz[0] is left as it
// is.
void Geometria::PodniesKlawiszeWykresow(bool wszystkie)
{
    PasekWzorow& p = okno_->pasek;
    Wcisnij(p.row_klawisz[0], false);
    if (!wszystkie) return;
    for (KlawiszObrazkowy* k : p.row_klawisz)
        Wcisnij(k, false);
    for (std::size_t i = 1; i < p.klawisz.size(); ++i)
        Wcisnij(p.klawisz[i], false);
    Wcisnij(p.otoczenie, false);
}

// The flags are tested in the order segment, circle, point, line, so the earlier one would win if
// two were set. With none set the result is Zadne.
Narzedzie Geometria::AktywneNarzedzie() const
{
    if (obiekty.NarzedzieOdcinek) return Narzedzie::Odcinek;
    if (!obiekty.NarzedzieOkrag) {
        if (obiekty.NarzedziePunkt) return Narzedzie::Punkt;
        if (obiekty.NarzedzieProsta == -1) return Narzedzie::Prosta;
        return Narzedzie::Zadne;
    }
    return Narzedzie::Okrag;
}

void Geometria::WybierzNarzedzie(Narzedzie n, int Button)
{
    if (!okno_ || Button != kPrzyciskLewy) return;
    OknoGeometrii& o = *okno_;
    // While an animation runs, choosing the segment tool only changes which key looks pressed. The
    // tool flags, the graph type and the plane keep their state.
    if (n == Narzedzie::Odcinek && o.plaszczyzna.AnimacjaWlaczona()) {
        UstawKlawiszeNarzedzi(n);
        return;
    }
    WybierzNarzedzieKlawiszy(n);
    BlokadaMyszy = false;
    UstawNapis(o.narzedzia.DlugoscOdcinka, "");

    switch (n) {
    case Narzedzie::Odcinek:
        o.stan.RodzajWykresu = wykres::Okrag;
        UstawLitery();
        PodniesKlawiszeWykresow(true);
        obiekty.LiczbaChwyconychOdc = 0;
        break;
    case Narzedzie::Okrag:
        PodniesKlawiszeWykresow(true);
        o.stan.RodzajWykresu = wykres::Okrag;
        // A point count that is already non-zero is kept; only zero is replaced.
        if (LiczbaPunktowWykresu == 0) LiczbaPunktowWykresu = kPunktyBezWykresu;
        obiekty.LiczbaZmienianychOkr = 0;
        UstawLitery();
        break;
    case Narzedzie::Punkt:
        PodniesKlawiszeWykresow(false);
        obiekty.PunktWybrany = -1;
        break;
    case Narzedzie::Prosta:
        UstawLitery();
        PodniesKlawiszeWykresow(false);
        obiekty.ProstaWybrana = -1;
        break;
    case Narzedzie::Zadne: break;
    }
    // Every choice but the circle turns the point-and-segment option on. The handler is called
    // directly, so its steps run even if the option was ticked already.
    if (n != Narzedzie::Okrag) {
        Zaznacz(o.narzedzia.check_odcinek, true);
        check_odcinek_Click();
    }
    o.plaszczyzna.odswiez();
    Fokus();
}

void Geometria::check_odcinek_Click()
{
    if (!okno_) return;
    OknoGeometrii& o = *okno_;
    if (!Zaznaczony(o.narzedzia.check_odcinek)) {
        Fokus();
        return;
    }
    UstawNapis(o.pasek.t0_row[0], Zmienna + "=");
    UstawNapis(o.pasek.t0_row[1], ZmiennaY + "=");
    // With the transformations panel open only the two captions are renewed; the point boxes are
    // left alone.
    if (Widoczny(o.boczny.Panel_przek)) {
        Fokus();
        return;
    }
    kontrolki::Fokus(o.pasek.t_row[1]);
    o.uslugi.OpiszPolaPunktu();
    o.uslugi.rezerwaclick();
    if (obiekty.NarzedzieOdcinek) PrzerysujPlaszczyzne(false);
    Fokus();
}

// Works as a switch: a visible help frame is closed, a hidden one is filled with the text for the
// current tool before it is shown.
void Geometria::InfoEdycja_Click()
{
    if (!okno_) return;
    OknoTekstu& t = okno_->oknoTekstu;
    if (Widoczny(t.FrameTekst1)) {
        Pokaz(t.FrameTekst1, false);
        return;
    }
    UstawNapis(t.Text1, TekstPomocyNarzedzia(AktywneNarzedzie()));
    Pokaz(t.FrameTekst1, true);
}

}  // namespace narvoA
