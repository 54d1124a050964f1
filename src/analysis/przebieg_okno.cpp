// AnalizaPrzebiegu on the main window's canvas: the charts of
// analysis/przebieg.h drawn in the chart colour, the verdict written into
// the visible formula box, and the values and monotonicity keys.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "analysis/analiza.h"
#include "analysis/przebieg.h"
#include "common/narvoA.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/wzor.h"
#include "engine/zmienne.h"
#include "engine/znaki.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// Lets the chart routines draw on the canvas in one colour. It holds a reference, so the Plotno
// must outlive it. The drawing methods change the pen width and do not put it back;
// AnalizaPrzebiegu resets it when Przebieg returns true.
class RysunekNaPlotnie : public RysunekPrzebiegu {
public:
    RysunekNaPlotnie(Plotno& p, long kolor, int kropka) : p_(p), kolor_(kolor), kropka_(kropka) {}
    void Kropka(double x, double y, int grubosc) override
    {
        p_.UstawGruboscPiora(grubosc);
        p_.PunktRysuj(x, y, kolor_);
    }
    // An open circle is a filled one with its middle in the background colour.
    void Kolko(double x, bool pelne) override
    {
        const int w1 = 3 + kropka_;
        Kropka(x, 0, 3 + 2 * kropka_);
        if (pelne) return;
        // The hole goes over the filled disc. With kropka_ = 4 the disc is 3 + 2 * 4 = 11 wide and
        // the hole 3 + 4 + 2 = 9, which leaves a thin ring.
        p_.UstawGruboscPiora(w1 + 2);
        p_.PunktRysuj(x, 0, static_cast<long>(KolorTla));
    }
    void Prostokat(double x1, double y1, double x2, double y2) override
    {
        p_.UstawGruboscPiora(1);
        p_.Prostokat(x1, y1, x2, y2, kolor_);
    }

private:
    Plotno& p_;
    long kolor_;
    int kropka_;
};

bool ZwyklaFunkcja(bool rownosc)
{
    return !WzorZdanie && !TrybZbiorow && !rownosc && !WzorRelacja;
}

}  // namespace

// flaga is WykresZnaku or WykresMonotonicznosci itself, passed by reference. Przebieg and
// WykresPasmOkna read those globals to choose the branch and the kind of bands, so it must be up
// during the call and down after it, or the next ordinary drawing would end in the bands.
void Analiza::PrzyciskPrzebiegu(bool& flaga)
{
    // The standard system is on while the key "pan" is up.
    if (!wykres_ || Wcisniety(okno_.kolumnaPrawa.pan) || !ZwyklaFunkcja(wykres_->WykresRownosc)) return;
    flaga = true;
    wykres_->AnalizaWToku = true;
    AnalizaPrzebiegu("0");
    flaga = false;
    wykres_->AnalizaWToku = false;
}

void Analiza::WlaczWzor(bool wlacz)
{
    if (wykres_ && wykres_->WlaczWzor)
        wykres_->WlaczWzor(wlacz);
    else
        Wlacz(okno_.menus.mnu_parametry_wzor, wlacz);
}

void Analiza::cmdwart_Click()
{
    Pokaz(okno_.pasek.Text5, false);
    PrzyciskPrzebiegu(WykresZnaku);
}

void Analiza::cmdmonoton_Click()
{
    PrzyciskPrzebiegu(WykresMonotonicznosci);
}

void Analiza::FokusWzoru(bool najpierwW)
{
    PasekWzorow& p = okno_.pasek;
    if (najpierwW) {
        if (!Fokus(p.Text3_bis)) Fokus(p.Text3);
    } else if (!Fokus(p.Text3)) {
        Fokus(p.Text3_bis);
    }
}

void Analiza::AnalizaPrzebiegu(const std::string& wzor)
{
    OknoAnalizy& o = okno_;
    if (InStr(wzor, std::string(1, static_cast<char>(Znak::Zawieranie))) == 0) {
        if (TrybZbiorow) UstawNapis(o.pasek.text2_bis, "W=");
    } else {
        UstawNapis(o.pasek.Text2, "");
    }
    WzorGotowyN = false;
    if (wzor == "!" || BladPokazany) {
        FokusWzoru(false);
        return;
    }
    Plotno* p = o.pic1;
    if (!p || !wykres_) return;
    p->UstawStylLinii(StylLinii::Ciagla);
    p->UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
    // A vertical line is no function of x: nothing to chart.
    const bool pionowa = wykres_->LiniowaOgolna && wykres_->ParB == 0;
    // False from Przebieg leaves the pen as the drawing left it. True, or a vertical line that
    // skips the call, goes on to restore the width and the line style.
    if (!pionowa && !Przebieg()) return;
    p->UstawGruboscPiora(static_cast<int>(std::lround(GruboscPiora)));
    p->UstawStylLinii(Zaznaczony(o.kolumnaPrawa.styl) ? StylLinii::Kropkowana : StylLinii::Ciagla);
}

// Chooses between bands over an existing graph, the point plot callback, hatching for a condition
// in x and y, and the truth chart of a relation or statement. It returns true when the caller
// should restore the pen, which includes the case where just a message was shown.
bool Analiza::Przebieg()
{
    OknoAnalizy& o = okno_;
    WykresPrzebiegu& w = *wykres_;
    KolumnaPrawa& k = o.kolumnaPrawa;
    const double skala = SkalaUkladu * MnoznikZakresu;
    const bool calkowite = Zaznaczony(k.Check[4]);
    // A relation keeps the fine step even with Check[4] on. At skala = 1 that step is 1 / 25 =
    // 0.04 in single precision; otherwise Check[4] makes x move by whole units.
    const double krok = !WzorRelacja && calkowite ? 1.0 : static_cast<double>(static_cast<float>(skala / 25));
    const bool przedzial = DziedzinaRysowania.Lewy != DziedzinaRysowania.Prawy;
    // A raised key flag always lands here. Without one, param[0] and Check[4] must both be off and
    // the ends of the domain must differ; equal ends count as no interval.
    if ((!Zaznaczony(k.param[0]) && !calkowite && przedzial) || WykresZnaku || WykresMonotonicznosci) {
        if (w.WykresNarysowany) {
            WykresPasmOkna();
            return true;
        }
        w.AnalizaWToku = false;
        PokazKomunikat(PoJezyku("Narysuj najpierw wykres funkcji przy w\xB3\xB9"
                                "czonej opcji 'F' lub klawiszy "
                                "funkcyjnych.",
                                "Draw the first graph of the function."),
                       IkonaKomunikatu::Informacja);
        return true;
    }

    // The dotted mode: relations and statements, and functions at separate x.
    for (int i : {1, 2})
        Wcisnij(k.rib_pole[static_cast<std::size_t>(i)], false);
    WartoscX = DziedzinaRysowania.Lewy;
    w.PunktyWTabeli = 0;
    const bool relacyjny = w.WykresRownosc || WzorRelacja || TrybZbiorow;
    if (relacyjny) {
        // Each relation takes the other graph colour.
        const bool K = Zaznaczony(k.param[3]);
        Zaznacz(k.param[3], !K);
        // K was read before the box was flipped. With the box on, this relation gets KolorWykresu1
        // and leaves the box off, so the next one gets KolorWykresu2.
        KolorRoboczy = static_cast<long>(K ? KolorWykresu1 : KolorWykresu2);
    }
    w.WykresNarysowany = true;
    // The comparison is exact: r0 is 0.04 only if PromienKolek holds this same float of 0.07 *
    // skala, and 0.06 if it differs in the last bit.
    const double r0 = w.PromienKolek == static_cast<float>(0.07 * skala) ? 0.04 : 0.06;
    const bool pasmo = Wcisniety(o.pasek.wypel[0]) || Wcisniety(o.pasek.wypel[1]);
    if (pasmo && o.pic1) o.pic1->UstawGruboscPiora(1);
    NrWzoru = 98;
    std::string tekst = WzorBiezacy;
    WzorGotowy = false;
    {
        // WartoscFunkcji can write into its text; WartoscWzoru in strzalki.cpp looks for "!" there
        // afterwards. The trial run at the left end therefore gets a copy, and tekst stays whole
        // for the drawing below.
        std::string kopia = tekst;
        WartoscFunkcji(kopia, WartoscX);
    }
    w.SkokiCalkowite = InStr(WzorBiezacy, "int(", 3) > 0 || InStr(WzorBiezacy, "[") > 0;
    if (relacyjny) WpiszWzorPrzebiegu();
    IndeksWykresu = std::max(IndeksWykresu, 0);
    if (!relacyjny) {
        if (w.wykres_punktowy) w.wykres_punktowy(tekst, krok);
        return false;
    }
    // A condition in x and y: a set with a condition, or a relation of the
    // y= box that holds y.
    if (WzorZWarunkiem || InStr(tekst, std::string(1, static_cast<char>(Znak::ZmiennaY))) > 0) {
        KreskowanieOkna(tekst);
        return false;
    }
    return WykresPrawdyOkna(tekst, krok, pasmo, r0);
}

// The W&zor text of a relation: the set as typed for a set with a
// condition, else the formula, its y slot written as the y name again.
void Analiza::WpiszWzorPrzebiegu()
{
    const bool zbiorLubZdanie = TrybZbiorow || WzorZdanie;
    bool bylo = false;
    if (WzorZWarunkiem) {
        TekstWzoru = wykres_->WzorZbioru;
    } else {
        const std::string wiersz = Replace(WzorBiezacy, std::string(1, static_cast<char>(Znak::ZmiennaY)), ZmiennaY);
        bylo = MaWiersz(TekstWzoru, wiersz);
        if (!bylo) TekstWzoru += wiersz + "\r\n";
    }
    // A relation already listed, or a set or statement without a condition, turns the entry off,
    // even if its line was added just above. WykresPrawdyOkna can turn it on again when s.wpisano
    // is set.
    WlaczWzor(!((zbiorLubZdanie && !WzorZWarunkiem) || bylo));
}

// Gathers the window's state for WykresPrawdy, then lets a relation's verdict replace the text of
// the formula box. pic1 must not be null; AnalizaPrzebiegu tests it before calling Przebieg.
bool Analiza::WykresPrawdyOkna(const std::string& tekst, double krok, bool pasmo, double r0)
{
    OknoAnalizy& o = okno_;
    Plotno& p = *o.pic1;
    UstawieniaPrawdy u;
    u.lewy = DziedzinaRysowania.Lewy;
    u.prawy = DziedzinaRysowania.Prawy;
    u.krok = krok;
    u.skalaUkladu = SkalaUkladu;
    u.mnoznik = MnoznikZakresu;
    u.krokX = KrokX;
    u.pasmo = pasmo;
    u.r0 = r0;
    u.promienKolek = wykres_->PromienKolek;
    u.grubosc = 3 + o.stan.RozmiarKropki;
    u.relacja = WzorRelacja;
    u.calkowita = wykres_->SkokiCalkowite;
    u.wpisujPunkty = !TrybZbiorow && !WzorZdanie;
    RysunekNaPlotnie r(p, KolorRoboczy, o.stan.RozmiarKropki);
    const StanPrawdy s = WykresPrawdy(tekst, u, r);
    // The count is cut to the size of the sample table, because WykresPasmOkna and the arrow-key
    // trace use it as their last index.
    LiczbaPunktowWykresu = std::min(s.punkty, kMaksPunktowWykresu);
    if (s.wpisano) WlaczWzor(true);
    if (WzorRelacja) {
        QLineEdit* pole = Widoczny(o.pasek.Text3) ? o.pasek.Text3 : o.pasek.Text3_bis;
        UstawieniaWerdyktu uw;
        uw.trybZbiorow = TrybZbiorow;
        uw.relacja = WzorRelacja;
        uw.rownosc = wykres_->WykresRownosc;
        uw.poleY = pole == o.pasek.Text3;
        Wzor f(tekst);
        const Werdykt v = WerdyktPrawdy(s, Napis(pole), uw, [&f](double x) { return f.Wartosc(x); });
        if (v.pole) UstawNapis(pole, *v.pole);
        if (v.pozaWidokiem)
            PokazKomunikat(PoJezyku("Poza zakresem widoczno\x9C"
                                    "ci.",
                                    "Out of range."),
                           IkonaKomunikatu::Informacja);
        // Leaves the focus alone. The pen width skipped here is still restored, since true makes
        // AnalizaPrzebiegu set it.
        if (v.bezFokusu) return true;
    }
    p.UstawGruboscPiora(static_cast<int>(std::lround(GruboscPiora)));
    FokusWzoru(true);
    return true;
}

void Analiza::KreskowanieOkna(const std::string& tekst)
{
    OknoAnalizy& o = okno_;
    Plaszczyzna& pl = o.plaszczyzna;
    UstawieniaKreskowania u;
    u.lewy = DziedzinaRysowania.Lewy;
    u.prawy = DziedzinaRysowania.Prawy;
    u.dol = pl.pd.y;
    u.gora = pl.lg.y;
    u.skalaUkladu = SkalaUkladu;
    u.mnoznik = MnoznikZakresu;
    u.calkowite = Zaznaczony(o.kolumnaPrawa.Check[4]);
    u.pelny = o.stan.UkladPelny;
    float& przesuniecie = pl.rysunek.PrzesuniecieKreskowania;
    u.przesuniecie = przesuniecie;
    u.grubosc = u.calkowite ? o.stan.RozmiarKropki : static_cast<int>(std::lround(2.5 * SkalaOknaX));
    RysunekNaPlotnie r(*o.pic1, KolorRoboczy, o.stan.RozmiarKropki);
    // The scan moves the engine's y; the formulas after it find it back.
    const float y = WartoscY;
    LiczbaPunktowWykresu = std::min(Kreskowanie(tekst, u, r), kMaksPunktowWykresu);
    WartoscY = y;
    // u took the old offset above, so the first hatching runs at 0, the second at 0.01 of the
    // scale and the third at 0 again. Two sets laid over each other then do not share their lines.
    przesuniecie = przesuniecie == 0 ? static_cast<float>(0.01 * SkalaUkladu * MnoznikZakresu) : 0.0f;
    FokusWzoru(false);
}

// Draws the bands from the stored samples of the last graph, not from the formula, so a graph must
// have been plotted first; Przebieg checks WykresNarysowany. Without samples WykresPasm gets two
// empty vectors.
void Analiza::WykresPasmOkna()
{
    OknoAnalizy& o = okno_;
    const bool K = Zaznaczony(o.kolumnaPrawa.param[3]);
    const double skala = SkalaUkladu * MnoznikZakresu;
    UstawieniaPasm u;
    u.krok = KrokX;
    u.h = 0.07 * skala;
    u.skala = skala;
    u.czescCalkowita = CzescCalkowita > 0;
    const int slot = std::clamp(IndeksWykresu, 0, 1);
    const int n = std::clamp(LiczbaPunktowWykresu, 0, kMaksPunktowWykresu);
    std::vector<double> xs, ys;
    for (int i = 1; i <= n; ++i) {
        xs.push_back(PunktyWykresuX[i][slot]);
        ys.push_back(PunktyWykresuY[i][slot]);
    }
    RysunekNaPlotnie r(*o.pic1, static_cast<long>(K ? KolorWykresu2 : KolorWykresu1), o.stan.RozmiarKropki);
    // When neither key flag is up, as when Przebieg comes here for a bounded domain, the sign
    // bands are drawn.
    const RodzajPasm rodzaj = WykresMonotonicznosci ? RodzajPasm::Monotonicznosc : RodzajPasm::Znak;
    WykresPasm(rodzaj, xs, ys, u, r);
    o.pic1->UstawGruboscPiora(1);
}

}  // namespace narvoA
