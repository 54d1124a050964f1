/*
 * Switches the equation panel to one of four conics and draws a circle, ellipse or hyperbola from
 * its coefficients. A key press first sets the key states; RowKlawisz then reads the key back,
 * lays out labels and boxes and records the current kind, so the key must be set before that call.
 * RysujOkragRownania later takes that kind, picks fill and line style, and draws the circle or
 * ellipse. It ends with PunktyStozkowej, which samples the curve for the tables and draws the
 * hyperbola. The circle's centre and radius pass between these steps through the object store, not
 * through arguments.
 */
#include "graphs/stozkowe.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analysis/miejsca_zerowe.h"
#include "common/narvoA.h"
#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/rodzaje.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/obliczanie.h"
#include "engine/tekst.h"
#include "engine/tokeny.h"
#include "engine/zmienne.h"
#include "graphs/prosta_przez_punkt.h"
#include "graphs/rodziny_wzory.h"
#include "graphs/stan_wykresu.h"
#include "graphs/okno_wykresow.h"
#include "panels/panele.h"
#include "common/stan_okna.h"
#include "panels/kontrolki.h"
#include "plane/uslugi.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// The first liczba entries of the three parallel arrays are in use; the rest stay null or 0. An
// entry of pola is the index of both the coefficient box and its stored text.
struct UkladStozkowej {
    int liczba;
    const char* etykiety[3];
    int pola[3];
    const char* domyslne[3];
};

// Ordered by key index, so entry 0 belongs to kind 11 and entry 3 to kind 14. The circle keeps its
// radius in box 4, not 2, so labels and boxes cannot share one index.
constexpr UkladStozkowej kStozkowe[4] = {
    {3, {"a=", "b=", "r="}, {0, 1, 4}, {"0", "0", "1"}},
    {2, {"a=", "b="}, {0, 1}, {"2", "1"}},
    {1, {"p="}, {0}, {"1"}},
    {2, {"a=", "b="}, {0, 1}, {"1", "1"}},
};

// A stored text that reads as a plain number is shown to two decimals.
std::string TekstDoPola(const std::string& t)
{
    const std::string kropka = TekstZKropka(Trim(t));
    // Without this return strtod would read an empty text as 0 with nothing left over, and the box
    // would show 0 instead of taking its default in RowKlawisz.
    if (kropka.empty()) return t;
    char* koniec = nullptr;
    const double v = std::strtod(kropka.c_str(), &koniec);
    // The whole text must be a number: "1/3" stops at the slash and is returned as typed instead
    // of being cut to 1. The finite test is needed because strtod also accepts "inf" and "nan".
    if (koniec == nullptr || *koniec != '\0' || !std::isfinite(v)) return t;
    return KrotkaLiczba(v, 2);
}

}  // namespace

void row_klawisz_MouseDown(OknoWykresow& o, int Index, int Button)
{
    if (Button != kPrzyciskLewy || Index < 0 || Index > 3) return;
    // The conic keys work as a radio group, and the keys released below belong to the other kinds
    // of graph. All of this comes before RowKlawisz, which takes its branch from the key's state
    // and not from an argument.
    for (int i = 0; i < 4; ++i)
        Wcisnij(o.pasek.row_klawisz[static_cast<std::size_t>(i)], i == Index);
    for (int i = 1; i <= 10; ++i)
        Wcisnij(o.pasek.klawisz[static_cast<std::size_t>(i)], false);
    for (KlawiszObrazkowy* k : {o.pasek.fun_dowolna, o.pasek.otoczenie, o.pasek.row_param, o.pasek.row_biegun})
        Wcisnij(k, false);
    RowKlawisz(o, Index);
    UstawNapis(o.oknoTekstu.Text1,
               PoJezyku("Alt + strza\xB3ki (punkt na krzywej)\r\nCtrl + strza\xB3ki (przesuwanie uk\xB3"
                        "adu)\r\n",
                        "Alt and arrows (the point on the curve)\r\nCtrl and arrow (shift system)\r\n"));
    UstawNapis(o.menus.teksty, "tekst (+)");
}

// The counterpart of row_klawisz_MouseDown: the key is released first, so RowKlawisz takes its
// second branch and puts the coefficient boxes away.
void row_klawiszN_MouseDown(OknoWykresow& o, int Index, int Button)
{
    if (Button != kPrzyciskLewy || Index < 0 || Index > 3) return;
    Wcisnij(o.pasek.row_klawisz[static_cast<std::size_t>(Index)], false);
    RowKlawisz(o, Index);
}

// Clears what other kinds left on the panel, refills the coefficient boxes, then either sets up
// the conic (key pressed) or hides its controls (key released).
void RowKlawisz(OknoWykresow& o, int index)
{
    if (index < 0 || index > 3) return;
    const bool wcisniety = Wcisniety(o.pasek.row_klawisz[static_cast<std::size_t>(index)]);
    // The same number, 11 to 14, is the kind, the row of TekstyWspolczynnikow and the index of the
    // pattern picture in dania.
    const int rodzaj = 11 + index;
    Pokaz(o.pasek.InfoLiniowa, wcisniety);
    if (!wcisniety) Pokaz(o.panelDefinicji.InfoLinia, false);
    Pokaz(o.oknoTekstu.scrol, false);
    Pokaz(o.pasek.Text5, false);
    Pokaz(o.pasek.Text4, false);
    if (o.pasek.PanelTekst && !Widoczny(o.boczny.Panel_przek)) o.pasek.PanelTekst->clear();
    RuchKat = RuchX2 = RuchY1 = RuchY2 = 0;
    o.wykres->LiniowaOgolna = o.wykres->KwadratowaOgolna = false;
    // Hides the picture shown last before a new number is recorded; 0 means there is none.
    // Otherwise the old picture could stay beside the new one.
    if (const int wzorzec = o.wykres->NrWzorca; wzorzec > 0 && wzorzec <= 16)
        Pokaz(o.pasek.dania[static_cast<std::size_t>(wzorzec)], false);
    // Conics have no inverse.
    Zaznacz(o.kolumnaPrawa.Check[1], false);
    for (QLineEdit* p : {o.pasek.Text2, o.pasek.Text3, o.pasek.text2_bis, o.pasek.Text3_bis})
        Pokaz(p, false);
    for (int i = 0; i < 3; ++i) {
        Pokaz(o.pasek.t0_row[static_cast<std::size_t>(i)], false);
        Pokaz(o.pasek.t_row[static_cast<std::size_t>(i)], false);
        Pokaz(o.pasek.danie_rp[static_cast<std::size_t>(i)], false);
    }
    for (QLineEdit* p : o.pasek.td_rowd)
        Pokaz(p, false);
    Pokaz(o.pasek.td_rowdd, false);
    // Must run before the defaults are filled in below, because the test for an empty box looks at
    // the text set here.
    for (int i = 0; i <= 4; ++i)
        UstawNapis(o.pasek.danie[static_cast<std::size_t>(i)], TekstDoPola(TekstyWspolczynnikow[rodzaj][i]));

    if (wcisniety) {
        const UkladStozkowej& u = kStozkowe[index];
        // A newly chosen circle or ellipse starts without a fill.
        if (rodzaj == wykres::Okrag || rodzaj == wykres::Elipsa)
            for (KlawiszObrazkowy* k : o.pasek.wypel)
                Wcisnij(k, false);
        // The radius box takes the place beside the third label.
        if (rodzaj == wykres::Okrag && o.pasek.danie[4] && o.pasek.danie[2])
            o.pasek.danie[4]->setGeometry(o.pasek.danie[2]->geometry());
        // All five boxes are hidden first, then just those named in pola come back, since the ones
        // in use need not be adjacent.
        for (int i = 0; i <= 4; ++i)
            Pokaz(o.pasek.danie[static_cast<std::size_t>(i)], false);
        for (int i = 1; i <= 4; ++i)
            Pokaz(o.pasek.dan[static_cast<std::size_t>(i)], i <= u.liczba);
        // Labels count from 1 and boxes from 0. For the circle, i = 2 writes "r=" into dan[3] and
        // shows danie[4].
        for (int i = 0; i < u.liczba; ++i) {
            UstawNapis(o.pasek.dan[static_cast<std::size_t>(i + 1)], u.etykiety[i]);
            QLineEdit* pole = o.pasek.danie[static_cast<std::size_t>(u.pola[i])];
            Pokaz(pole, true);
            if (pole && Napis(pole).empty()) {
                UstawNapis(pole, u.domyslne[i]);
                // The default is stored as well as shown, so the box and the coefficient text
                // agree even if the pupil never edits the box.
                TekstyWspolczynnikow[rodzaj][u.pola[i]] = u.domyslne[i];
            }
        }
        Pokaz(o.pasek.dania[static_cast<std::size_t>(rodzaj)], true);
        o.wykres->NrWzorca = rodzaj;
        // The kind is kept both as text and as number; the two are changed together here and in
        // the release branch.
        o.stan.KodRodzaju = std::to_string(rodzaj);
        o.stan.RodzajWykresu = rodzaj;
        for (int i = 0; i < 2; ++i) {
            Pokaz(o.pasek.t0_row[static_cast<std::size_t>(i)], false);
            Pokaz(o.pasek.t_row[static_cast<std::size_t>(i)], false);
        }
        Pokaz(o.pasek.Panel3D1, true);
        // The range test keeps the index inside the five boxes when no coefficient box is
        // remembered.
        if (NrPolaWspolczynnika >= 0 && NrPolaWspolczynnika <= 4)
            Fokus(o.pasek.danie[static_cast<std::size_t>(NrPolaWspolczynnika)]);
        NrLekcji = o.stan.RodzajWykresu;
        return;
    }
    for (QLineEdit* p : o.pasek.danie)
        Pokaz(p, false);
    Pokaz(o.pasek.Panel3D1, false);
    for (int i = 1; i <= 4; ++i)
        Pokaz(o.pasek.dan[static_cast<std::size_t>(i)], false);
    // While Panel_przek is visible the conic stays the current kind and the point boxes appear;
    // otherwise the kind falls back to the typed formula.
    if (Widoczny(o.boczny.Panel_przek)) {
        for (int i = 0; i < 2; ++i) {
            Pokaz(o.pasek.t0_row[static_cast<std::size_t>(i)], true);
            Pokaz(o.pasek.t_row[static_cast<std::size_t>(i)], true);
        }
        // With check_wektor ticked, RysujOkragRownania does not treat the last stroke as a radius
        // and leaves it on the plane.
        if (o.stan.RodzajWykresu == wykres::Okrag && !Zaznaczony(o.menus.animacja))
            Zaznacz(o.narzedzia.check_wektor, true);
        OpiszPolaPunktu(o);
        NrLekcji = o.stan.RodzajWykresu;
    } else {
        o.stan.KodRodzaju = "0";
        o.stan.RodzajWykresu = wykres::Wpisany;
    }
}

int StylWypelnieniaOkregu(bool kluczPoziomy, bool kluczPionowy, bool kreskowana)
{
    // The horizontal key is tested first, so it wins if both are pressed. Horizontal with the dash
    // option gives 4, vertical alone gives 3.
    if (kluczPoziomy) return kreskowana ? 4 : 2;
    if (kluczPionowy) return kreskowana ? 5 : 3;
    return 1;
}

bool DodajOkragRownania(Obiekty& ob, float sx, float sy, float r, int wypelnienie, int styl, Kolor kolor)
{
    Okrag* nowy = ob.NowyOkrag();
    if (!nowy) return false;
    Okrag& k = *nowy;
    k.sx = sx;
    k.sy = sy;
    k.r = r;
    k.aspekt = 1;
    k.wypelnienie = wypelnienie;
    k.styl = styl;
    k.kolor = kolor;
    // Numbered from the count as it stands after NowyOkrag.
    k.nazwa = "O" + std::to_string(ob.LiczbaOkregow);
    ob.SpisOkregow += "r";
    // The number goes in as one raw byte, not as digits: circle 7 appends "r" and the byte 7.
    ob.SpisOkregow += static_cast<char>(ob.LiczbaOkregow);
    if (ob.OkragWielokata == 0) ob.OkragWielokata = -1;
    ob.JestObraz = false;
    return true;
}

namespace {

// The sampled points of both halves of a conic, for the tables beside the
// plane; the hyperbola is also drawn from them, branch by branch.
void PunktyStozkowej(OknoWykresow& o, Plotno& c, int rodzaj, double a, double b, long kolor)
{
    // A ticked chart option suspends only the writing of table rows; the sampling and the
    // hyperbola's lines go on.
    const bool tabele = !Zaznaczony(o.menus.wykres_statyk[1]) && !Zaznaczony(o.menus.wykres_statyk[2]);
    const float krok = static_cast<float>(Pi / 60);
    int j = 0;
    bool podniesione = true;
    // Steps of 3 degrees. The extra 0.1 keeps rounding in the float sum from losing the end at pi;
    // as it exceeds one step, a sample just past pi is taken too, 62 in all.
    for (float t = 0; t <= static_cast<float>(Pi + 0.1); t += krok) {
        double x = 0, y1 = 0, y2 = 0;
        if (rodzaj == wykres::Elipsa) {
            x = a * std::cos(t);
            y1 = b * std::sin(t);
            y2 = -y1;
        } else if (rodzaj == wykres::Okrag) {
            // Uses the stored centre and radius instead of a and b, because the radius of a moved
            // plot may be the kept one.
            x = o.obiekty.OkragX + o.obiekty.OkragR * std::cos(t);
            y1 = o.obiekty.OkragY + o.obiekty.OkragR * std::sin(t);
            y2 = o.obiekty.OkragY - o.obiekty.OkragR * std::sin(t);
        } else {
            // Past t = pi/2 the other branch begins: the pen is lifted there.
            const double cosinus = std::cos(t);
            if (cosinus == 0) continue;
            const bool prawa = cosinus > 0;
            // With a = 1 the sample at 87 degrees has x = 19.1 and the one at 93 degrees x =
            // -19.1; joining them would draw a stroke across the gap between the branches.
            if (!podniesione && (PoprzednieX > 0) != prawa) podniesione = true;
            x = a / cosinus;
            y1 = b * std::tan(t);
            y2 = -y1;
        }
        // The assignment itself can throw. Such a sample gets no table rows, and the previous
        // point stays in place for the next one.
        try {
            WartoscX = x;
        } catch (const BladWykonania&) {
            continue;
        }
        Wynik = y1;
        // Each sample takes two rows, the upper half in j and the lower in j + 1: sample 0 fills
        // rows 0 and 1, sample 1 rows 2 and 3. The test covers the second row, and
        // kMaksPunktowWykresu is itself a valid index.
        if (tabele && j + 1 <= kMaksPunktowWykresu) {
            WynikTekst = KrotkaLiczba(y1, 2);
            WynikTekstN = KrotkaLiczba(y2, 2);
            o.wykres->PunktyWykresuTekst[j][0] = KrotkaLiczba(x, 2);
            o.wykres->PunktyWykresuTekst[j][1] = WynikTekst;
            o.wykres->PunktyWykresuTekst[j + 1][0] = KrotkaLiczba(x, 2);
            o.wykres->PunktyWykresuTekst[j + 1][1] = WynikTekstN;
        }
        if (rodzaj == wykres::Hiperbola && !podniesione) {
            // The lower half needs no remembered point of its own: it mirrors the upper one, so
            // negating PoprzednieY is enough.
            c.Linia(PoprzednieX, PoprzednieY, x, y1, kolor);
            c.Linia(PoprzednieX, -PoprzednieY, x, y2, kolor);
        }
        podniesione = false;
        PoprzednieX = static_cast<float>(x);
        PoprzednieY = static_cast<float>(y1);
        j += 2;
    }
    // The index of the last row, not a count: 62 samples leave j at 124 and give 123.
    LiczbaPunktowWykresu = j - 1;
}

// The stroke just drawn becomes the radius of the circle: the segment and
// its end marks go, a dot marks the centre.
void ZetrzyjPromien(Obiekty& ob, Plotno& p, double a, double b, long kolor, int bazowa)
{
    const long tlo = static_cast<long>(KolorTla);
    // Erasing means drawing over in the background colour, so the segment needs the same pen width
    // as the plot and its marks the wider pen set next.
    p.UstawGruboscPiora(bazowa);
    p.Linia(a, b, ob.OdcinekX2, ob.OdcinekY2, tlo);
    p.UstawGruboscPiora(2);
    p.PunktRysuj((a + ob.OdcinekX2) / 2, (b + ob.OdcinekY2) / 2, tlo);
    p.PunktRysuj(ob.OdcinekX2, ob.OdcinekY2, tlo);
    // Drawn after the erasing, which passes through this very point and would wipe the dot out.
    p.PunktRysuj(a, b, kolor);
    // RysujOkragRownania tests this flag for 1, so clearing it keeps the next draw from erasing
    // and uncounting another segment.
    ob.RuchMyszy = 0;
    p.UstawGruboscPiora(bazowa);
    ob.LiczbaBokow = std::max(0, ob.LiczbaBokow - 1);
    ob.LiczbaOdcinkow = std::max(0, ob.LiczbaOdcinkow - 1);
}

}  // namespace

// The arguments also carry results back: c becomes its absolute value, or 0 for an ellipse or
// hyperbola, and an ellipse's a and b lose their sign. Without a canvas it returns false at once.
bool RysujOkragRownania(OknoWykresow& o, double& a, double& b, double& c)
{
    if (!o.pic1) return false;
    Plotno& p = *o.pic1;
    const int rodzaj = o.stan.RodzajWykresu;
    const long kolor = static_cast<long>(Zaznaczony(o.kolumnaPrawa.param[3]) ? KolorWykresu1 : KolorWykresu2);
    const long pioro = p.KolorPiora();
    const int bazowa = std::max(1, static_cast<int>(GruboscPiora));
    p.UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
    c = std::fabs(c);
    if (rodzaj == wykres::Okrag && o.obiekty.LiczbaOkregow > kMaksOkregow) {
        PokazKomunikat(PoJezyku("Nie mo\xBFna narysowa\xE6 wi\xEA"
                                "cej okr\xEAg\xF3w.",
                                "No more circles can be drawn."),
                       IkonaKomunikatu::Informacja);
        return false;
    }
    // A plot that was moved keeps its stored radius if a graph exists or OkragPierwszy is -1; in
    // other cases c becomes the radius.
    if (!(o.wykres->WykresPrzesuniety && (JestWykres || o.wykres->OkragPierwszy == -1)))
        o.obiekty.OkragR = static_cast<float>(c);
    const bool kreskowana = Zaznaczony(o.kolumnaPrawa.styl);
    const bool poziomy = Wcisniety(o.pasek.wypel[0]), pionowy = Wcisniety(o.pasek.wypel[1]);
    int wypelnienie = 1;
    if (rodzaj == wykres::Okrag || rodzaj == wykres::Elipsa)
        wypelnienie = StylWypelnieniaOkregu(poziomy, pionowy, kreskowana);
    p.UstawStylWypelnienia(static_cast<StylWypelnienia>(wypelnienie));
    // Without a fill the dash option draws the rim dotted.
    const int styl = (!poziomy && !pionowy && kreskowana) ? 2 : 0;
    // Only a plain, unfilled rim gets the full pen width; hatched and dotted shapes use 1. With a
    // base of 3, no fill and no dash give 3, a fill key gives 1.
    const int szerokosc = (wypelnienie == 1 && styl != 2) ? bazowa : 1;

    if (rodzaj == wykres::Elipsa || rodzaj == wykres::Hiperbola) {
        c = 0;
        o.wykres->ParD = 0;
        PoprzednieX = static_cast<float>(a);
        PoprzednieY = 0;
    } else if (rodzaj == wykres::Okrag) {
        if (o.obiekty.RuchMyszy == 1 && !Zaznaczony(o.narzedzia.check_wektor) && !Zaznaczony(o.menus.funkcje_rysowania))
            ZetrzyjPromien(o.obiekty, p, a, b, kolor, bazowa);
        // Set before the circle is stored, drawn and sampled, as all three steps read the centre
        // from here.
        o.obiekty.OkragX = static_cast<float>(a);
        o.obiekty.OkragY = static_cast<float>(b);
        if (Zaznaczony(o.kolumnaPrawa.Check[3])) p.PunktRysuj(a, b, kolor);
        DodajOkragRownania(o.obiekty, o.obiekty.OkragX, o.obiekty.OkragY, o.obiekty.OkragR, wypelnienie, styl,
                           static_cast<Kolor>(kolor));
        p.UstawStylLinii(static_cast<StylLinii>(styl));
        p.UstawGruboscPiora(szerokosc);
        p.UstawKolorWypelnienia(kolor);
        p.Okrag(o.obiekty.OkragX, o.obiekty.OkragY, o.obiekty.OkragR, kolor);
        o.obiekty.PromienWielokata = o.obiekty.OkragR;
        if (o.obiekty.NarzedzieOkrag && Zaznaczony(o.menus.funkcje_rysowania)) o.uslugi.ZaznaczOkregi();
        if (o.obiekty.NarzedziePunkt || o.obiekty.NarzedzieOdcinek) {
            p.UstawGruboscPiora(o.stan.RozmiarKropkiNorm);
            p.PunktRysuj(o.obiekty.OkragX, o.obiekty.OkragY, static_cast<long>(KolorRysowania));
        }
    }
    if (rodzaj == wykres::Elipsa) {
        p.UstawStylLinii(static_cast<StylLinii>(styl));
        p.UstawGruboscPiora(szerokosc);
        if (szerokosc == 1) p.UstawKolorWypelnienia(kolor);
        a = std::fabs(a);
        b = std::fabs(b);
        // The canvas takes the larger semi-axis and the ratio b / a: 4 and 2 give radius 4 with
        // ratio 0.5, 2 and 4 give radius 4 with ratio 2. A zero axis draws nothing and never
        // reaches the division.
        if (a > 0 && b > 0) p.Elipsa(0, 0, std::max(a, b), b / a, kolor);
    }
    // Back to a solid line of base width before sampling, because the hyperbola is drawn in there
    // and must not inherit the rim's style.
    p.UstawGruboscPiora(bazowa);
    p.UstawStylLinii(StylLinii::Ciagla);
    p.UstawKolorPiora(kolor);
    PunktyStozkowej(o, p, rodzaj, a, b, kolor);
    // The pen colour found on entry is put back, with solid lines and no fill, for whatever is
    // drawn next.
    p.UstawKolorPiora(pioro);
    p.UstawGruboscPiora(bazowa);
    p.UstawStylLinii(StylLinii::Ciagla);
    p.UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
    return true;
}

}  // namespace narvoA
