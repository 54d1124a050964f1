/*
 * Draws a stored line across the view and, for a linear graph, writes its coefficients into the
 * formula boxes; it also labels the coordinate boxes and toggles the help text. The stroke comes
 * from the slope and points in o.obiekty, but the general coefficients use the vector in o.stan,
 * so both must describe the same line at the call. Coefficients pass through shared text tables on
 * their way to the boxes.
 */
#include "graphs/prosta_przez_punkt.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/narvoA.h"
#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/rodzaje.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/obetnij_prosta.h"
#include "graphs/rodziny_wzory.h"
#include "graphs/stan_wykresu.h"
#include "graphs/okno_wykresow.h"
#include "panels/panele.h"
#include "common/stan_okna.h"
#include "panels/kontrolki.h"
#include "graphs/rodziny_okno.h"
#include "plane/uslugi.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

// n is an index into Proste and may equal kMaksProstych. It is not compared with LiczbaProstych,
// so the caller must pass a line that is stored.
void RysujProstaPrzezPunkt(OknoWykresow& o, int n)
{
    if (n < 0 || n > kMaksProstych || o.obiekty.LiczbaProstych < 1 || !o.pic1) return;
    const Prosta& p = o.obiekty.Proste[static_cast<std::size_t>(n)];
    const KontekstWzorow widok = KontekstZOkna(o);
    Plotno& c = *o.pic1;
    // The style is that of the last line in the list, whichever line n is: with three lines it is
    // read from index 2. The cap keeps the index at kMaksProstych or below.
    const int styl =
        o.obiekty.Proste[static_cast<std::size_t>(std::min(o.obiekty.LiczbaProstych, kMaksProstych + 1) - 1)].styl;
    c.UstawStylLinii(static_cast<StylLinii>(styl));
    c.UstawGruboscPiora(styl == 1 || styl == 2 ? 1 : static_cast<int>(GruboscPiora));
    const double m = p.a;
    // With equal x at both points there is no usable slope, so the line takes the full height of
    // the view at that x and bypasses ObetnijProsta.
    const bool pionowa = p.x1 == p.x2;
    double x1 = widok.LgX, x2 = widok.PdX, y1 = widok.LgY, y2 = widok.PdY;
    if (pionowa)
        x1 = x2 = p.x1;
    else
        ObetnijProsta(m, x1, x2, y1, y2, widok.PdY, widok.LgY, p.x2, p.y2);
    c.Linia(x1, y1, x2, y2, static_cast<long>(KolorRysowania));
    // Back to solid, or the next drawing on this canvas would inherit the style.
    c.UstawStylLinii(StylLinii::Ciagla);

    if (o.stan.RodzajWykresu != wykres::Liniowa || Zaznaczony(o.kolumnaPrawa.Check[0]) ||
        Zaznaczony(o.kolumnaPrawa.Check[2]))
        return;
    // The general form takes (-vy, vx) as its first two coefficients and the constant from the
    // drawn end point. The vector (1, 2) and the point (3, 5) give -2, 1 and 2*3 - 1*5 = 1, and
    // -2*3 + 1*5 + 1 = 0 holds.
    const float vx = o.stan.WektorVx, vy = o.stan.WektorVy;
    // (x2, y2) is the right end of the drawn piece.
    TekstyWspOgolnych[1][0] = KrotkaLiczba(-vy, 2);
    TekstyWspOgolnych[1][1] = KrotkaLiczba(vx, 2);
    TekstyWspOgolnych[1][2] = KrotkaLiczba(vy * x2 - vx * y2, 2);
    // The line is on the canvas already; it is the slope form that cannot express it. In the
    // general form a vertical line goes on to the three boxes.
    if (pionowa && !o.wykres->LiniowaOgolna) {
        UstawNapis(o.pasek.danie[0], "#");
        TekstyWspolczynnikow[1][0] = "#";
        PokazKomunikat(PoJezyku("Ta prosta nie jest wykresem funkcji.", "This is not a simple function of the graph."),
                       IkonaKomunikatu::Informacja);
        return;
    }
    if (!pionowa) {
        TekstyWspolczynnikow[1][0] = KrotkaLiczba(m, 2);
        // The intercept: slope 2 through (3, 5) gives 5 - 3*2 = -1.
        TekstyWspolczynnikow[1][1] = KrotkaLiczba(p.y2 - p.x2 * m, 2);
    }
    if (!o.wykres->LiniowaOgolna) {
        for (int i = 0; i < 2; ++i)
            UstawNapis(o.pasek.danie[static_cast<std::size_t>(i)], TekstyWspolczynnikow[1][i]);
    } else {
        for (int i = 0; i < 3; ++i)
            UstawNapis(o.pasek.danie_rp[static_cast<std::size_t>(i)], TekstyWspOgolnych[1][i]);
    }
}

// The mode picks the row of TekstyXY for the boxes: 1 for the vector, 2 for parametric, 0 for a
// segment. A pressed polar key leaves boxes and labels untouched; with no mode on, the labels and
// the focus change but the boxes keep their text.
void OpiszPolaPunktu(OknoWykresow& o)
{
    if (!Widoczny(o.pasek.t0_row[0])) return;
    const bool parametrycznyWcisniety = Wcisniety(o.pasek.row_param);
    const bool biegunowyWcisniety = Wcisniety(o.pasek.row_biegun);
    const auto wpisz = [&o](int tryb) {
        for (int i = 0; i < 2; ++i)
            UstawNapis(o.pasek.t_row[static_cast<std::size_t>(i)], TekstyXY[tryb][i]);
    };
    if (!parametrycznyWcisniety && !biegunowyWcisniety && Zaznaczony(o.narzedzia.check_wektor)) {
        UstawNapis(o.pasek.t0_row[0], "V" + Zmienna + "=");
        UstawNapis(o.pasek.t0_row[1], "V" + ZmiennaY + "=");
        // The labels are narrow: they show their beginning, the V.
        for (QLineEdit* etykieta : {o.pasek.t0_row[0], o.pasek.t0_row[1]})
            if (etykieta) etykieta->setCursorPosition(0);
        wpisz(1);
        return;
    }
    if (biegunowyWcisniety) return;
    if (parametrycznyWcisniety)
        wpisz(2);
    else if (Zaznaczony(o.narzedzia.check_odcinek))
        wpisz(0);
    Fokus(o.pasek.t_row[0]);
    UstawNapis(o.pasek.t0_row[0], Zmienna + "=");
    UstawNapis(o.pasek.t0_row[1], ZmiennaY + "=");
}

namespace {

// The literals are split where a hex escape meets a letter from a to f, which would otherwise be
// read as one more digit of the escape.
const char* const kInfoProstej =
    "Przy wci\x9Cni\xEAtym klawiszu 'CTRL' otrzymamy wzor funkcji liniowej w postaci og\xF3lnej.\r\n"
    "Po nrysowaniu funkcji mo\xBF"
    "emy nacisn\xB9\xE6 klawisz 'SHIFT'+ strza\xB3ki w celu obserwacji zmian "
    "kierunku i przesuni\xEA"
    "cia prostej.\r\n"
    "Naciskaj\xB9"
    "c lewy 'ALT'+ strza\xB3ki obserwujemy przesuwanie punktu po prostej.\r\n"
    "Je\xBF"
    "eli chcemy przedstawi\xE6 przesuni\xEA"
    "cie wykresu funkcji o dany wektor, to:\r\n"
    "1) Zwalniamy klawisz funkcyjny.\r\n"
    "2) Rysujemy wektor lub wpisujemy jego wsp\xF3\xB3rz\xEA"
    "dne.\r\n"
    "3) Naciskamy klawisz rysowania.\r\n"
    "Przed naci\x9Cni\xEA"
    "ciem klawisza rysowania mo\xBFna te\xBF naciska\xE6 klawisz 'ESC'.";

const char* const kInfoKrzywych =
    "Podczas naciskania klawisza 'ALT'+ strza\xB3ki obserwujemy przesuwanie punktu po krzywej.\r\n"
    "Je\xBF"
    "eli uwidocznimy lewe okienko tekstowe, to mo\xBF"
    "emy obserwowa\xE6 (elipsa, hiperbola):\r\n"
    "Jakie warunki spe\xB3niaj\xB9 punkty krzywej.\r\n";

const char* const kInfoPrzeksztalcen =
    "W progrmamie mo\xBF"
    "emy demonstrowa\xE6 te\xBF sk\xB3"
    "adanie przekszta\xB3"
    "ce\xF1.\r\n"
    "1) Z\xB3o\xBF"
    "enie symetrii osiowych o osiach prostopad\xB3ych jako obr\xF3t o 180 stopni.(Po "
    "przekszta\xB3"
    "ceniu figury przez symetrie osiow\xB9 zaznzczamy dowolny punkt i przy pomocy klawisza z "
    "rysunkiem prostych prostop. rysujemy now\xB9 o\x9C a nast\xEApnie przekszta\xB3"
    "camy figur\xEA w symetrii "
    "wzgl\xEA"
    "dem tej prostej.\r\n"
    "2) Z\xB3o\xBF"
    "enie symetrii osiowych jak obr\xF3t dooko\xB3"
    "a punktu przeci\xEA"
    "cia si\xEA osi symetrii.\r\n"
    "3) Z\xB3o\xBF"
    "enie symetrii osiowych o osiach r\xF3wnoleg\xB3ych jako przesuni\xEA"
    "cie.\r\n"
    "4) Z\xB3o\xBF"
    "enie symetrii \x9Crodkowych o r\xF3\xBFnych \x9Crodkach jako przesuni\xEA"
    "cie.\r\n";

}  // namespace

// The text is chosen anew at each opening. A linear graph comes before the transformation key, and
// the curve text needs one of row_klawisz pressed; with none of these the box opens empty.
void InfoLiniowa_Click(OknoWykresow& o)
{
    if (Widoczny(o.panelDefinicji.InfoLinia)) {
        Pokaz(o.panelDefinicji.InfoLinia, false);
    } else {
        std::string tekst;
        if (o.stan.RodzajWykresu == wykres::Liniowa) {
            tekst = kInfoProstej;
        } else if (!Wcisniety(o.kolumnaPrawa.push_przek)) {
            bool stozkowa = false;
            for (KlawiszObrazkowy* k : o.pasek.row_klawisz)
                stozkowa = stozkowa || Wcisniety(k);
            if (stozkowa) tekst = kInfoKrzywych;
        } else {
            tekst = kInfoPrzeksztalcen;
        }
        UstawNapis(o.panelDefinicji.InfoLinia, tekst);
        Pokaz(o.panelDefinicji.InfoLinia, true);
    }
    if (o.pic1) o.pic1->setFocus();
}

// The release hands the focus back as the click does, so that the keyboard stays with the canvas.
void InfoLiniowa_MouseUp(OknoWykresow& o)
{
    if (o.pic1) o.pic1->setFocus();
}

}  // namespace narvoA
