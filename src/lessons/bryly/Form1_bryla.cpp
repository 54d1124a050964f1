// The solid on its box: drawing it, its keys, the clear buttons, the prism
// and pyramid keys, the pen controls, the mouse that draws segments and
// the section outline, and the section button that hatches it.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <numbers>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "lessons/bryly/Form1.h"
#include "lessons/kit/napisy_lekcji.h"
#include "panels/tworzenie.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using bryly::Odcinek;
using bryly::Punkt;

namespace {

// Only the y coordinates get s, so lines can be kept without the solid's vertical shift and
// receive it when drawn.
void Kresl(Plotno* p, const Odcinek& o, float s, long kolor = -1)
{
    p->Linia(o.x1, o.y1 + s, o.x2, o.y2 + s, kolor);
}

}  // namespace

// Gives the counterpart of the pen among the two drawing colours. A pen that matches neither of
// them gets KolorRysowania as well.
long Form1::KolorDrugiegoPisaka() const
{
    return KolorPisaka == static_cast<long>(KolorRysowania) ? KolorDrugi : KolorRysowania;
}

// Rebuilds the whole picture of box 0 from bryla, the vertex count in Text2, the chosen solid and
// OdcinkiNaBryle; whatever else was drawn there is wiped. The coordinates from bryly::Rysuj leave
// out Przesuniecie, which is added only while drawing, so code that compares mouse points with
// Krawedzie must subtract it first.
void Form1::RysujBryle()
{
    Krawedzie.clear();
    Plotno* p = Picture1[0];
    if (Picture1[1]->KolorTla() != 0xFFFFFF) Picture1[1]->UstawKolorTla(0xFFFFFF);
    p->UstawKolorTla(0xFFFFFF);
    p->UstawStylLinii(StylLinii::Ciagla);
    p->Czysc();
    p->UstawKolorPiora(KolorPisaka);
    // The count is read afresh at each drawing. Anything that does not give 3 to 15 vertices
    // becomes 0, which stands for the round solid, and the field is rewritten to show it.
    const int n = bryly::LiczbaWierzcholkowZ(Val(Napis(Text2)));
    if (n == 0) UstawNapis(Text2, "0");
    LiczbaWierzcholkow = n;
    // A full turn in either direction starts again from 0 rather than being reduced by 2π, which
    // keeps the angle from growing without end.
    if (std::fabs(bryla.KatBryly) >= 2 * std::numbers::pi) bryla.KatBryly = 0;
    // Marked segments take the drawing colour that the pen is not, the
    // second one when the pen is neither.
    const long znaczone = KolorPisaka == static_cast<long>(KolorDrugi) ? KolorRysowania : KolorDrugi;
    const bryly::RysunekBryly r = bryly::Rysuj(bryla, Graniastoslup(), n, p->width(), p->height(), OdcinkiNaBryle);
    const float s = bryla.Przesuniecie;
    p->UstawGruboscPiora(GruboscPisaka);
    for (const Punkt& k : r.kropki)
        p->PunktRysuj(k.x, k.y + s);
    // Hidden and visible strokes come mixed in one list, so style and width are set anew for each;
    // dotted ones stay 1 wide whatever the pen's width.
    for (const bryly::Kreska& k : r.kreski) {
        p->UstawStylLinii(k.kropkowana ? StylLinii::Kropkowana : StylLinii::Ciagla);
        p->UstawGruboscPiora(k.kropkowana ? 1 : GruboscPisaka);
        Kresl(p, k.o, s, k.znaczona ? znaczone : -1);
    }
    p->UstawStylLinii(StylLinii::Ciagla);
    // The order of this list matters: OdcinkiNaBryle refers to edges by their index in it.
    Krawedzie = r.krawedzie;
}

void Form1::Command1_Click()
{
    bryla.KatBryly = 0;
    Picture1[0]->Czysc();
    RysujBryle();
}

// Drawing wipes box 0, so an outline with more than two sides goes through the section button's
// handler again. That handler works on the active box and moves the focus there, which is why the
// focus is given to Text2 last.
void Form1::rysuj_Click()
{
    RysujBryle();
    if (obrys.p.n() > 2) row_pow_Click();
    Text2->setFocus();
}

void Form1::pusz_MouseDown(bool graniastoslup, int Button)
{
    if (Button != kPrzyciskLewy) return;
    (graniastoslup ? pusz1 : pusz2)->Wcisnij();
    (graniastoslup ? pusz2 : pusz1)->Podnies();
    UstawTytul(this, graniastoslup ? "Graniastos\xB3up" : "Ostros\xB3up");
    // This has to be read before the clearing, which empties Krawedzie; afterwards nothing would
    // tell that a solid had been on the screen.
    const bool byla = LiczbaKrawedzi() > 0;
    cmdczysc_Click(0);
    obrys.p.PrzekrojGotowy = false;
    if (byla) rysuj_Click();
    Text2->setFocus();
}

void Form1::cmdczysc_Click(int Index)
{
    Plotno* p = Picture1[Index];
    p->Czysc();
    const double prawa = Szer(Picture1[0]);
    // A tag belongs to box 0 when its left edge is less than that box's width, otherwise to box 1.
    // With a width of 300, a tag at 250 goes back to the bar when box 0 is cleared, and a tag at
    // 300 when box 1 is.
    for (int i = 0; i < bryly::kLiczbaLiterek; ++i)
        if ((Lewo(frame_literki[i]) < prawa) == (Index == 0)) LiterkiNaPasek(i);
    // A drawing read from a file brings its own background image and colours, so once one has been
    // read, clearing a box also drops its image and restores the default colours.
    if (RysunekWczytany) {
        p->UstawObrazTla(QImage());
        KolorTlaRysunku = KolorTlaDomyslny;
        KolorRysowania = KolorWykresu1;
        KolorDrugi = KolorWykresu2;
        p->Czysc();
        klawisz_kol->setChecked(KolorPisaka == static_cast<long>(KolorWykresu1) && !klawisz_kol->isChecked());
    }
    // The solid, its marked segments, the outline and the tables of typed characters are reset
    // with box 0 only; clearing box 1 leaves them alone.
    if (Index == 0) {
        obrys = bryly::Obrys{};
        UstawNapis(Text3, "0");
        Krawedzie.clear();
        OdcinkiNaBryle.clear();
        bryla = bryly::StanBryly{};
        napisy.PoCofnieciu = false;
        napisy.NrNapisu = 0;
        std::fill(std::begin(napisy.ZnakLiterowy), std::end(napisy.ZnakLiterowy), 0.0f);
        for (auto& wiersz : napisy.NapisX)
            std::fill(std::begin(wiersz), std::end(wiersz), 0.0f);
    }
    Picture1[AktywnePole]->setFocus();
}

void Form1::Picture1_KeyDown(int Index, int KeyCode, int Shift)
{
    info1->hide();
    // Codes 113 to 123 are F2 to F12, and subtracting 111 gives the key's number: 123 becomes 12.
    if (KeyCode >= 113 && KeyCode <= 123) {
        KlawiszeF(KeyCode - 111, Shift);
        return;
    }
    if ((Shift & kAlt) && KeyCode == 88) {
        litery->UstawWcisniety(!litery->JestWcisniety());
        return;
    }
    // The key changes bryla even when no solid is drawn; the change then shows at the next
    // drawing.
    const bool zmiana = bryly::KlawiszPola(bryla, KeyCode, Picture1[0]->height());
    // Enter starts a new line of text: the start point moves 16 down and the caret returns to 5
    // left of it, where the first character of the text also began.
    if (KeyCode == bryly::kEnter) {
        obrys.PunktStartu.y += 16;
        Picture1[Index]->UstawBiezaceX(obrys.PunktStartu.x - 5);
    }
    if (zmiana && LiczbaKrawedzi() > 0) RysujBryle();
}

void Form1::ZakonczObrys()
{
    obrys.p.Boki.clear();
    obrys.p.PrzekrojGotowy = false;
    UstawNapis(Text3, "0");
}

// Function keys leave early; any other key drops the outline's sides. Unlike the keys of the
// boxes, the solid's keys draw here even when nothing has been drawn yet. The calculator's lines
// also send their arrow keys through this method.
void Form1::Text2_KeyDown(int KeyCode, int Shift)
{
    info1->hide();
    if ((Shift & kAlt) && KeyCode == 88) litery->UstawWcisniety(!litery->JestWcisniety());
    if (KeyCode >= 113 && KeyCode <= 123) {
        KlawiszeF(KeyCode - 111, Shift);
        return;
    }
    ZakonczObrys();
    if (KeyCode == bryly::kEnter) {
        // The clearing must come before the drawing below, since it resets bryla and empties box
        // 0. Text2 keeps its number, so Enter shows the solid with the typed count in its starting
        // position.
        cmdczysc_Click(0);
        Text2->selectAll();
        Text2->setFocus();
    }
    if (bryly::KlawiszLiczby(bryla, KeyCode, Picture1[0]->height())) RysujBryle();
}

void Form1::Text2_GotFocus()
{
    if (Napis(Text2).empty() || Val(Napis(Text2)) == 0) UstawNapis(Text2, "0");
    Text2->selectAll();
}

// Only text without a usable number, zero and values from 16 up are replaced here. A 1 or 2 stays
// in the field until RysujBryle turns it into 0.
void Form1::Text2_LostFocus()
{
    const std::string t = Napis(Text2);
    if (t.empty() || Val(t) == 0 || Val(t) >= 16) UstawNapis(Text2, "0");
}

void Form1::klawisz_kol_Click()
{
    QPalette p = klawisz_kol->palette();
    p.setColor(QPalette::WindowText, KolorZWin(klawisz_kol->isChecked() ? KolorRysowania : KolorDrugi));
    klawisz_kol->setPalette(p);
    Picture1[AktywnePole]->setFocus();
}

void Form1::linia_Click(int /*Index*/)
{
    GruboscPisaka = linia[1]->isChecked() ? 2 : 1;
    Picture1[0]->setFocus();
}

void Form1::odswiezanie_Click()
{
    Picture1[0]->Czysc();
    // The item has toggled its tick already.
    for (Plotno* p : Picture1)
        p->UstawAutoRedraw(odswiezanie->isChecked());
}

void Form1::PokazLiczbeBokow()
{
    UstawNapis(Text3, std::to_string(obrys.p.n()));
}

void Form1::Picture1_MouseDown(int Index, int Button, int Shift, double X, double Y)
{
    NapisZaczety = false;
    // ZapiszOdczytaj sets this flag, and the next release over a box clears it in
    // Picture1_MouseUp. Until then presses and moves are ignored, so that mouse action leaves no
    // mark.
    if (PominPuszczenie) return;
    Plotno* p = Picture1[Index];
    KolorPisaka = klawisz_kol->isChecked() ? KolorRysowania : KolorDrugi;
    napisy.NapisBiezacy.clear();
    napisy.NrZnaku = 0;
    p->UstawTrybRysowania(TrybRysowania::Kopiuj);
    p->UstawKolorPiora(KolorPisaka);
    const Punkt q{static_cast<float>(X), static_cast<float>(Y)};
    const bool bezShift = !(Shift & kShift);
    if (Button == kPrzyciskLewy && bezShift) {
        p->PunktRysuj(X, Y);
        // While the band's end equals PunktStartu there is no band on the picture, and
        // Picture1_MouseMove has nothing to invert back.
        KoniecGumki = q;
        obrys.WcisniecieLewe(q);
        PunktPisania = true;
    } else if (Button == kPrzyciskPrawy && bezShift) {
        // The right button rubs out: a dot 12 wide in the background colour here, and more of them
        // along the way in Picture1_MouseMove.
        obrys.WcisnieciePrawe();
        p->UstawGruboscPiora(12);
        p->PunktRysuj(X, Y, KolorTlaRysunku);
    } else {
        obrys.WcisniecieInne();
        p->UstawGruboscPiora(1);
    }
    PokazLiczbeBokow();
}

void Form1::Picture1_MouseMove(int Index, int Button, int Shift, double X, double Y)
{
    if (PominPuszczenie || (Shift & kShift)) return;
    Plotno* p = Picture1[Index];
    if (Button == kPrzyciskPrawy) {
        p->UstawGruboscPiora(12);
        p->PunktRysuj(X, Y, KolorTlaRysunku);
    } else if (Button == kPrzyciskLewy) {
        // The band is inverted twice, which gives the picture back exactly.
        p->UstawGruboscPiora(1);
        p->UstawTrybRysowania(TrybRysowania::Odwroc);
        const Punkt& a = obrys.PunktStartu;
        // The old band is inverted away before KoniecGumki changes, because its end is known only
        // from there. Both lines skip a band of no length by the same test, so each inversion gets
        // its partner.
        if (!(KoniecGumki == a)) p->Linia(a.x, a.y, KoniecGumki.x, KoniecGumki.y);
        KoniecGumki = {static_cast<float>(X), static_cast<float>(Y)};
        if (!(KoniecGumki == a)) p->Linia(a.x, a.y, X, Y);
        p->UstawTrybRysowania(TrybRysowania::Kopiuj);
    }
}

// Ties a segment to the solid when both its ends lie on recorded edges; otherwise, or when the
// list is full, nothing is kept. The segment also joins Krawedzie, without the shift, so later
// segments can end on it. Rysuj appends marked segments in the same order: a triangular prism
// records edges 0 to 8, so its first segment gets index 9 both here and at the next drawing.
void Form1::PrzypnijOdcinek(const Odcinek& o, float delta, float tol)
{
    if (static_cast<int>(OdcinkiNaBryle.size()) >= bryly::kPojemnoscKrawedzi) return;
    const auto z = bryly::Przypnij(o, bryla.Przesuniecie, Krawedzie, delta, tol);
    if (!z) return;
    OdcinkiNaBryle.push_back(*z);
    if (LiczbaKrawedzi() < bryly::kPojemnoscKrawedzi)
        Krawedzie.push_back({o.x1, o.y1 - bryla.Przesuniecie, o.x2, o.y2 - bryla.Przesuniecie});
}

void Form1::Picture1_MouseUp(int Index, int Button, int Shift, double X, double Y)
{
    if (PominPuszczenie) {
        PominPuszczenie = false;
        return;
    }
    Plotno* p = Picture1[Index];
    GruboscPisaka = linia[1]->isChecked() ? 2 : 1;
    p->UstawTrybRysowania(TrybRysowania::Kopiuj);
    p->UstawGruboscPiora(GruboscPisaka);
    p->UstawStylLinii(StylLinii::Ciagla);
    const Punkt q{static_cast<float>(X), static_cast<float>(Y)};
    obrys.Puszczenie(q);
    // A release exactly at the start point makes a point and not a segment, so nothing is drawn or
    // tied to the solid.
    if (Button == kPrzyciskLewy && !(Shift & kShift) && !(q == obrys.PunktStartu)) {
        const Odcinek ostatni = bryly::Od(obrys.PunktStartu, q);
        Kresl(p, ostatni, 0, KolorDrugiegoPisaka());
        if (Index == 0) PrzypnijOdcinek(ostatni, bryly::kDeltaPrzeciagniecia, bryly::kTolPrzeciagniecia);
        obrys.Przeciagniecie(q);
    }
    PokazLiczbeBokow();
}

void Form1::Picture1_Click(int Index)
{
    Plotno* p = Picture1[Index];
    p->UstawStylLinii(StylLinii::Ciagla);
    if (p->Kursywa()) p->UstawKursywe(false);
    info1->hide();
}

// Ties at most the first three sides of the outline to the solid, with the section's own delta and
// tolerance instead of those for a drag.
void Form1::przelicz()
{
    const std::vector<Odcinek>& boki = obrys.p.Boki;
    for (int k = 0; k < 3 && k < obrys.p.n(); ++k) {
        // A side bound at an earlier press is not bound again.
        const bool jest = std::any_of(OdcinkiNaBryle.begin(), OdcinkiNaBryle.end(),
                                      [&](const bryly::OdcinekNaBryle& z) { return z.o == boki[k]; });
        if (!jest) PrzypnijOdcinek(boki[k], bryly::kDeltaPrzekroju, bryly::kTolPrzekroju);
    }
}

// Draws the section in the active box with the colour the pen is not using: closing lines first,
// then the hatching 1 wide, and the contour last in the pen's width so that it lies over the ends
// of the hatching. The pen's colour is put back afterwards.
void Form1::row_pow_Click()
{
    const int b = AktywnePole;
    Plotno* p = Picture1[b];
    const long c = KolorDrugiegoPisaka();
    if (obrys.p.n() == 0) {
        PokazKomunikat(PoJezyku("Narysuj najpierw \xB3"
                                "aman\xB9, odcinek i punkt, dwa odcinki lub trzy punkty.",
                                "For this graph can not calculate the field.\nDraw a graph of the function first."),
                       IkonaKomunikatu::Informacja);
    } else {
        p->UstawGruboscPiora(1);
        p->UstawKolorPiora(c);
        const bryly::Kreskowanie w = bryly::PrzyciskPrzekroju(obrys.p, obrys.PunktStartu, wypel[0]->JestWcisniety(),
                                                              wypel[1]->JestWcisniety(), OdstepKresek);
        p->UstawStylLinii(StylLinii::Ciagla);
        for (const Odcinek& o : w.domkniecie)
            Kresl(p, o, 0);
        p->UstawStylLinii(styl->isChecked() ? StylLinii::Kropkowana : StylLinii::Ciagla);
        for (const Odcinek& o : w.kreski)
            Kresl(p, o, 0);
        p->UstawStylLinii(StylLinii::Ciagla);
        p->UstawGruboscPiora(GruboscPisaka);
        for (const Odcinek& o : w.kontur)
            Kresl(p, o, 0);
    }
    p->UstawStylLinii(StylLinii::Ciagla);
    PokazLiczbeBokow();
    p->UstawKolorPiora(KolorPisaka);
    p->setFocus();
    if (b == 0) przelicz();
}

// Pressing one key releases the other, and pressing a key that is down releases it, so this
// handler leaves at most one direction of hatching chosen, or none.
void Form1::wypel_MouseDown(int Index, bool wcisniety, int Button)
{
    if (Button == kPrzyciskPrawy && !wcisniety) {
        PokazKomunikat(Index == 0 ? "Wype\xB3nianie wielok\xB9t\xF3w liniami poziomymi."
                                  : "Wype\xB3nianie wielok\xB9t\xF3w liniami pionowymi.",
                       IkonaKomunikatu::Informacja);
        return;
    }
    if (Button != kPrzyciskLewy) return;
    Picture1[AktywnePole]->setFocus();
    wypel[Index]->UstawWcisniety(!wcisniety);
    if (!wcisniety) wypel[1 - Index]->Podnies();
}

}  // namespace narvoA
