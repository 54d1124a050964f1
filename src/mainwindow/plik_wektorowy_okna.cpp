/*
 * Carries a geometric drawing between the window and a vector file. A menu click asks for a path,
 * keeps it in SciezkaPliku and passes the direction to ZapOdWektor. Saving gathers the objects,
 * the drawing state and the panel controls into one RysunekWektorowy, which is turned into bytes
 * and written. Opening goes the other way: the record is built first, then the window is brought
 * to a known state, and only then are objects and panels set from it and redrawn.
 */
#include "mainwindow/plik_wektorowy_okna.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "common/narvoA.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "engine/komunikat.h"
#include "geometry/geometria.h"
#include "geometry/plik_wektorowy.h"
#include "geometry/przywiazania.h"
#include "geometry/tolerancja.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykresy.h"
#include "mainwindow/kalkulator_panel.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/pauzy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

using namespace kontrolki;

namespace {

constexpr const char* kFiltr = "*.vek|*.vek|";

// A missing text box counts as an empty text, so saving needs no check of its own.
std::string TekstOkna(const QPlainTextEdit* t)
{
    return t ? ZUnicode(t->toPlainText()) : std::string();
}

void UstawTekstOkna(QPlainTextEdit* t, const std::string& tekst)
{
    if (t) t->setPlainText(NaUnicode(tekst));
}

}  // namespace

PlikWektorowyOkna::PlikWektorowyOkna(OknoPlikuWektorowego okno)
    : okno_(std::move(okno)), dialog_(DialogiPlikow(&okno_.okno))
{
    // The connections hang on kontekst_, a member, so they end with this object and the captured
    // this is not used after it. A menu entry that is null is left out.
    for (int i = 0; i < 2; ++i)
        if (QAction* a = okno_.menus.ZapisOdczytWektor[static_cast<std::size_t>(i)])
            QObject::connect(a, &QAction::triggered, &kontekst_, [this, i] { ZapisOdczytWektor_Click(i); });
}

void PlikWektorowyOkna::ZapisOdczytWektor_Click(int Index)
{
    PlikWTrakcie wTrakcie;
    // Only a save gets ".vek" appended; an open takes the path just as it was chosen. A cancelled
    // dialog leaves SciezkaPliku empty, and the command ends before the window is touched.
    SciezkaPliku = WybierzPlik(dialog_, Index == 0, kFiltr, "graf", "", Index == 0 ? ".vek" : nullptr);
    if (SciezkaPliku.empty()) return;
    ZapOdWektor(Index);
    Fokus(okno_.pic1);
    Sleep(50);
}

void PlikWektorowyOkna::ZapOdWektor(int i)
{
    if (i == 0) Zapisz();
    if (i == 1) Wczytaj();
}

void PlikWektorowyOkna::Zapisz()
{
    OknoPlikuWektorowego& o = okno_;
    OknoTekstuWidoczne = Widoczny(o.oknoTekstu.FrameTekst1);
    auto r = std::make_unique<RysunekWektorowy>();
    // The source stands first and the target second; Wczytaj makes the same call with the two
    // sides swapped.
    PrzeniesRysunek(o.geometria.obiekty, r->obiekty);
    r->GruboscPisaka = GruboscPiora;
    r->RodzajWykresu = o.stan.RodzajWykresu;
    r->AutoWypelnienie = o.stan.PierwszyWypel ? -1 : 0;
    // The key has the opposite sense to the field: pressed means the auxiliary objects are hidden.
    // Wczytaj negates it again.
    r->PomocniczeWidoczne = !Wcisniety(o.kolumnaPrawa.rib_pole[0]);
    PaneleRysunku& p = r->panele;
    p.LiteryGotyckie = Wcisniety(o.kolumnaPrawa.litery);
    for (std::size_t k = 0; k < p.LinieTekstu.size(); ++k) {
        p.LinieTekstu[k] = Napis(o.kalk.info_tekst2[k]);
        p.LinieKalkulatora[k] = o.kalkulator.LinieKalkulatora[k];
    }
    for (std::size_t k = 0; k < p.Definicje.size(); ++k)
        p.Definicje[k] = Napis(o.panelDefinicji.info_tekst[k]);
    p.FunkcjaDowolna = !Wcisniety(o.pasek.fun_dowolna);
    p.TekstW = Napis(o.pasek.Text3_bis);
    p.TekstY = Napis(o.pasek.Text3);
    p.FunkcjeTekst = TekstOkna(o.odwzorowania.funkcje_tekst);
    p.FunkcjeWidoczne = Widoczny(o.odwzorowania.funkcje_tekst);
    p.PanelDefinicji = Widoczny(o.panelDefinicji.Frame6);
    p.Kalkulator = Widoczny(o.kalk.Frame2);
    p.UkladPelny = o.plaszczyzna.UkladR();
    p.Autoredraw = o.plaszczyzna.AutoredrawWlaczony();
    p.KlawiszOkregu = Wcisniety(o.narzedzia.PrzybornikOkregi) ? -1 : 0;
    p.OknoTekstu = OknoTekstuWidoczne ? -1 : 0;
    p.TekstOkna = TekstOkna(o.oknoTekstu.Text1);
    // A drawing that cannot be turned into bytes is reported as a failed save, and ZapiszPlik is
    // not called, so an existing file is left alone.
    const std::optional<std::string> bajty = ZapiszRysunekWektorowy(*r);
    KomunikatZapisu(bajty ? ZapiszPlik(SciezkaPliku, *bajty) : WynikZapisu::Blad);
}

void PlikWektorowyOkna::Wczytaj()
{
    const std::optional<std::string> bajty = CzytajPlik(SciezkaPliku);
    const std::unique_ptr<RysunekWektorowy> r = bajty ? CzytajRysunekWektorowy(*bajty) : nullptr;
    // An unreadable file and unreadable content both end here as a null r, before the first change
    // to the window.
    if (!r) {
        PokazKomunikat(PoJezyku("Ten plik nie jest rysunkiem albo jest uszkodzony. Rysunek pozosta\xB3 bez zmian.",
                                "This file is no drawing or is damaged. The drawing stays as it was."),
                       IkonaKomunikatu::Informacja);
        return;
    }
    // This must come before PrzeniesRysunek, since it clears the plane and would take the loaded
    // objects with it. UstawPanele also relies on the Latin letters it leaves.
    PrzygotujOkno();
    OknoPlikuWektorowego& o = okno_;
    BlokadaMyszy = true;
    Obiekty& obiekty = o.geometria.obiekty;
    PrzeniesRysunek(r->obiekty, obiekty);
    GruboscPiora = r->GruboscPisaka;
    o.stan.RodzajWykresu = static_cast<int>(r->RodzajWykresu);
    o.stan.PierwszyWypel = r->AutoWypelnienie != 0;
    // The key is set first so that RibPole(0) runs with the state from the file.
    Wcisnij(o.kolumnaPrawa.rib_pole[0], !r->PomocniczeWidoczne);
    o.plaszczyzna.RibPole(0);
    UstawPanele(*r);
    SprCzyOdcPrzywiaz(obiekty, Tolerancja(1));
    // The segment tool is on just for the redraw; afterwards both tools are off, whatever they
    // were before the opening.
    obiekty.NarzedzieOdcinek = true;
    o.geometria.PrzerysujWszystko();
    obiekty.NarzedzieOdcinek = obiekty.NarzedzieOkrag = false;
}

// The plane cleared, the toolbox on with the graph tools waiting, the Latin
// letters, the mouse held until it moves.
void PlikWektorowyOkna::PrzygotujOkno()
{
    OknoPlikuWektorowego& o = okno_;
    o.plaszczyzna.cmdstart_Click();
    o.geometria.PrzybornikDoRysunku();
    // ZmianaLiter swaps the alphabet, so it is called only when the key shows the Gothic letters.
    if (Wcisniety(o.kolumnaPrawa.litery)) o.uslugi.ZmianaLiter();
    BlokadaMyszy = true;
    Fokus(o.kolumnaPrawa.cmdstart);
    Sleep(250);
}

// Sets the panels from the record. Several commands used here swap a state instead of setting it,
// so the present state is compared with the stored one first and the command runs only when they
// differ. GruboscPiora must already hold the value from the file.
void PlikWektorowyOkna::UstawPanele(const RysunekWektorowy& r)
{
    OknoPlikuWektorowego& o = okno_;
    const PaneleRysunku& p = r.panele;
    if (p.LiteryGotyckie) o.uslugi.ZmianaLiter();
    for (std::size_t k = 0; k < p.LinieTekstu.size(); ++k) {
        UstawNapis(o.kalk.info_tekst2[k], p.LinieTekstu[k]);
        o.kalkulator.LinieKalkulatora[k] = p.LinieKalkulatora[k];
    }
    for (std::size_t k = 0; k < p.Definicje.size(); ++k)
        UstawNapis(o.panelDefinicji.info_tekst[k], p.Definicje[k]);
    // The field is stored as the negation of the key, so equal values mean that the two disagree.
    // With a stored true and a pressed key, both sides are true, the key is released and funDow
    // follows the change.
    if (p.FunkcjaDowolna == Wcisniety(o.pasek.fun_dowolna)) {
        Wcisnij(o.pasek.fun_dowolna, !p.FunkcjaDowolna);
        o.uslugi.funDow();
    }
    UstawNapis(o.pasek.Text3_bis, p.TekstW);
    o.stan.TekstW = p.TekstW;
    UstawNapis(o.pasek.Text3, p.TekstY);
    UstawTekstOkna(o.odwzorowania.funkcje_tekst, p.FunkcjeTekst);
    if (Widoczny(o.odwzorowania.funkcje_tekst) != p.FunkcjeWidoczne)
        Pokaz(o.odwzorowania.funkcje_tekst, p.FunkcjeWidoczne);

    // The choice of box follows the width set by Wczytaj: 2 marks the thick one, 1 the thin one.
    Zaznacz(GruboscPiora > 1 ? o.kolumnaPrawa.check_gruba : o.kolumnaPrawa.check_cienka, true);
    if (Widoczny(o.panelDefinicji.Frame6) != p.PanelDefinicji) o.wykresy.PrzelaczPanelInfo();
    Pokaz(o.kalk.Frame2, p.Kalkulator);
    // Only -1 counts as open, the value Zapisz writes. The saved text goes into Text1 only in that
    // case; otherwise this step leaves the box alone.
    OknoTekstuWidoczne = p.OknoTekstu == -1;
    if (OknoTekstuWidoczne) {
        UstawTekstOkna(o.oknoTekstu.Text1, p.TekstOkna);
        Pokaz(o.oknoTekstu.FrameTekst1, true);
    }
    Zaznacz(o.kolumnaPrawa.Check[4], false);
    o.geometria.OkragPoWczytaniu = p.KlawiszOkregu == -1;
    if (o.plaszczyzna.UkladR() != p.UkladPelny) o.plaszczyzna.uklady_wspolrzedne_Click();
    // The opened drawing stands in the toolbox, which keeps Autoredraw on;
    // the drawing's own Autoredraw comes back when the toolbox is closed.
    o.geometria.AutoredrawPrzyWlaczeniu = p.Autoredraw;
}

}  // namespace narvoA
