/*
 * Switches the formula bar between ordinary graphs, parametric curves and polar curves. Pressing a
 * mode key raises its rival, sets the lesson number, the plot kind and its code together, then
 * hides the boxes of the other modes and shows its own; releasing it brings back the domain and
 * point boxes. The boxes t_row[0] and t_row[1] serve both points and parametric formulas, so their
 * labels are rewritten after each switch. The range boxes filter their keys, and Enter in them
 * evaluates the box and then draws.
 */
#include "graphs/panele_krzywych.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <initializer_list>

#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/zapis.h"
#include "engine/znaki.h"
#include "engine/zmienne.h"
#include "platform/filtr_pola.h"
#include "graphs/okno_wykresow.h"
#include "graphs/parametr.h"
#include "graphs/prosta_przez_punkt.h"
#include "graphs/stan_wykresu.h"
#include "graphs/wykresy.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// Each number serves three times: as the plot kind, as the text in KodRodzaju and as the lesson
// number, which also goes into the name of the lesson file.
constexpr int kKrzywaParametryczna = 26, kKrzywaBiegunowa = 27;

// n must not be negative: the cast would make a huge length of it and the string could not be
// built.
std::string Kreski(int n)
{
    return std::string(static_cast<std::size_t>(n), '-');
}

// The break goes before each line except the first, so the text has no break at its end. Empty
// strings at the start of the list add nothing, as t is still empty then.
std::string Linie(std::initializer_list<std::string> linie)
{
    std::string t;
    for (const std::string& l : linie)
        t += (t.empty() ? "" : "\r\n") + l;
    return t;
}

void ZerujRuch()
{
    RuchKat = RuchX2 = RuchY1 = RuchY2 = 0;
}

void ZwolnijKlawiature(OknoWykresow& o)
{
    for (KlawiszObrazkowy* k : o.pasek.row_klawisz)
        Wcisnij(k, false);
    // Element 0 of klawisz is skipped, so the key there keeps its state.
    for (int i = 1; i <= 10; ++i)
        Wcisnij(o.pasek.klawisz[static_cast<std::size_t>(i)], false);
}

void PokazWiele(std::initializer_list<QWidget*> w, bool widoczne)
{
    for (QWidget* x : w)
        Pokaz(x, widoczne);
}

void PokazZakres(OknoWykresow& o, bool widoczny)
{
    PokazWiele({o.pasek.td_rowd[0], o.pasek.td_rowd[1], o.pasek.td_rowdd}, widoczny);
    // Written again in the boxes' face, which the layout may have changed
    // since they were filled: p shows as pi.
    if (widoczny)
        for (QLineEdit* p : o.pasek.td_rowd)
            UstawNapis(p, Napis(p));
}

void PokazDziedzine(OknoWykresow& o, bool widoczna)
{
    PokazWiele({o.pasek.text_dz[0], o.pasek.text_dz[1], o.pasek.text_dz[2]}, widoczna);
}

void PokazPolaPunktu(OknoWykresow& o, bool widoczne)
{
    PokazWiele({o.pasek.t0_row[0], o.pasek.t0_row[1], o.pasek.t_row[0], o.pasek.t_row[1]}, widoczne);
}

void PokazPoleR(OknoWykresow& o, bool widoczne)
{
    PokazWiele({o.pasek.t0_row[2], o.pasek.t_row[2]}, widoczne);
}

void PelnaPlaszczyzna(OknoWykresow& o)
{
    // The click is sent only when the plane is not full yet, so entering a curve mode twice does
    // not send it twice.
    if (!o.stan.UkladPelny) o.plaszczyzna.uklady_wspolrzedne_Click();
}

// The mode's lesson text is named; its examples go into the text window.
void Przyklady(OknoWykresow& o, int nr, const std::string& tekst, const char* naglowek)
{
    // Lesson 26 gives a name ending in PoziomSzkoly followed by 26.txt. The path is set even when
    // the text window or the menu entry is absent.
    o.stan.PlikLekcji = Sciezka + "teksty\\" + o.stan.PoziomSzkoly + std::to_string(nr) + ".txt";
    if (o.oknoTekstu.Text1) UstawNapis(o.oknoTekstu.Text1, tekst);
    if (o.menus.teksty) UstawNapis(o.menus.teksty, naglowek);
}

// Keeps the two curve keys and fun_dowolna exclusive: one goes down and the other two come up.
void WspolnyPoczatek(OknoWykresow& o, KlawiszObrazkowy* wcisniety, KlawiszObrazkowy* zwolniony)
{
    Wcisnij(wcisniety, true);
    Wcisnij(zwolniony, false);
    Wcisnij(o.pasek.fun_dowolna, false);
}

}  // namespace

std::string PrzykladyParametryczne()
{
    // Some words are split into two literals because a \x escape takes in every hexadecimal digit
    // after it. In the first line the letter e would otherwise join the BF before it. Any new line
    // with a digit or a letter from a to f right after such an escape needs the same split.
    return Linie(
        {"Przy pomocy tej opcji mo\xBF"
         "esz wykanywa\xE6 wykresy krzywych",
         "danych w postaci parametrycznej.",
         Kreski(47),
         "przyk\xB3"
         "ady:",
         "1)elipsa",
         "x=2cos t+1",
         "y=sin t+2    ",
         Kreski(15),
         "2)parabola Neila",
         "x=2t^2",
         "y=2t^3",
         Kreski(15),
         "3)strofoida",
         "x=2(t^2-1)/(t^2+1)",
         "y=2t(t^2-1)/(t^2+1)",
         Kreski(11),
         "4)\x9Climak Pascala",
         "x=cos t(1+cos t)",
         "y=sin t(1+cos t)",
         Kreski(15),
         "5)cykloida",
         "x=0,3(t-2sin t)",
         "y=0,3(1-2cos t)",
         "Prz\xEAs\xB3"
         "a most\xF3w maj\xB9 cz\xEAsto taki kszta\xB3t.",
         "Konstrukcja o takiej budowie jest najbardziej wytrzyma\xB3"
         "a.",
         Kreski(16),
         "6)ewolwenta",
         "x=cos t+tsin t",
         "y=sin t-tcos t",
         Kreski(14),
         "7)hiperbola",
         "x=2/cos t",
         "y=0,5tg t+1",
         Kreski(15),
         "8)asteroida",
         "x=(cos t)^3",
         "y=(sin t)^3",
         Kreski(16),
         "inne ciekawe(?) krzywe",
         Kreski(27),
         "x=sin 5t cos 3t",
         "y=sin 3t cos 2t",
         Kreski(27),
         "x=sin 5t cos 3t",
         "y=sin 3t cos 2t-sint",
         Kreski(26),
         "x=sin t cos 2t",
         "y=sin 3t cos 3t sin t",
         Kreski(25),
         "itd.",
         "lewy Alt + strza\xB3ki (punkt na krzywej)"});
}

std::string PrzykladyBiegunowe()
{
    // The examples write the angle as t, which KrzywaBiegunowa::Rysuj turns into x before
    // evaluating. The splits inside words guard the \x escapes, as with the d that follows EA in
    // the first line.
    return Linie(
        {"Wyznaczanie krzywej we wsp\xF3\xB3rz\xEA"
         "dnych biegunowych.",
         "Przyk\xB3"
         "ady",
         Kreski(23),
         "1)okr\xB9g",
         "r=2",
         Kreski(21),
         "spirala Archimedesa",
         "r=0,5t",
         Kreski(20),
         "kardioida",
         "r=1+cos(t)",
         Kreski(19),
         "strofoida",
         "r=-2cos 2t/cos t",
         Kreski(18),
         "prosta",
         "r=2/cos(t-pi/3)",
         Kreski(19),
         "parabola",
         "r=2/(1+cos t)",
         Kreski(17),
         "hiperbola",
         "r=2/(1+2cos t)",
         Kreski(15),
         "r=3/(2+cos 7t)",
         Kreski(18),
         "lewy Alt + strza\xB3ki (punkt na krzywej)"});
}

void rowpar(OknoWykresow& o)
{
    StanOknaGlownego& s = o.stan;
    WspolnyPoczatek(o, o.pasek.row_param, o.pasek.row_biegun);
    // Lesson 56 survives only while its info panel is visible. Together with the test further
    // down, lessons 54 and 55 are kept, and any other number becomes 26.
    if (NrLekcji == 56 && !Widoczny(o.panelDefinicji.info_panel)) NrLekcji = kKrzywaParametryczna;
    PelnaPlaszczyzna(o);

    ZerujRuch();
    Pokaz(o.pasek.Text5, false);
    // NrWzorca is used as an index into dania, so a value outside 1 to 16 hides nothing.
    if (o.wykres->NrWzorca >= 1 && o.wykres->NrWzorca <= 16)
        Pokaz(o.pasek.dania[static_cast<std::size_t>(o.wykres->NrWzorca)], false);
    if (NrLekcji != 54 && NrLekcji != 55 && NrLekcji != 56) NrLekcji = kKrzywaParametryczna;

    // The point or vector texts typed since they were last remembered.
    if (o.obiekty.ParamPrzekA == -1) {
        // A label starting with V files the texts under TekstyXY[1], any other under TekstyXY[0].
        // This has to happen before OpiszPolaPunktu at the end renews the labels.
        const int tryb = Left(Napis(o.pasek.t0_row[0]), 1) == "V" ? 1 : 0;
        for (int i = 0; i < 2; ++i)
            TekstyXY[tryb][i] = Napis(o.pasek.t_row[static_cast<std::size_t>(i)]);
    }
    o.obiekty.ParamPrzekA = 0;

    Pokaz(o.pasek.Text4, false);
    if (o.pasek.PanelTekst) o.pasek.PanelTekst->clear();
    s.KodRodzaju = std::to_string(kKrzywaParametryczna);
    // Read before the kind is overwritten in the next line. The plane is started afresh only when
    // coming from the polar mode, and only once RodzajWykresu holds the new kind.
    const bool zBiegunowej = s.RodzajWykresu == kKrzywaBiegunowa;
    s.RodzajWykresu = kKrzywaParametryczna;
    if (zBiegunowej) o.plaszczyzna.cmdstart_Click();

    PokazWiele({o.pasek.Text2, o.pasek.Text3, o.pasek.text2_bis, o.pasek.Text3_bis}, false);
    PokazPoleR(o, false);
    o.wykres->LiniowaOgolna = o.wykres->KwadratowaOgolna = false;
    // The pointer is null until the graphs object has set itself in the view.
    if (o.wykresy) o.wykresy->funDowN();
    if (o.panelDefinicji.info_tekst[5]) o.panelDefinicji.info_tekst[5]->clear();

    ZwolnijKlawiature(o);
    for (QLineEdit* p : o.pasek.danie)
        Pokaz(p, false);
    for (int i = 1; i <= 4; ++i)
        Pokaz(o.pasek.dan[static_cast<std::size_t>(i)], false);
    Pokaz(o.pasek.Panel3D1, false);
    PokazZakres(o, true);
    PokazDziedzine(o, false);
    for (QLineEdit* p : o.pasek.danie_rp)
        Pokaz(p, false);

    // Lesson 56 shows its scroll and keeps its own text and file name. Otherwise NrLekcji is 26,
    // 54 or 55 here, so lessons 54 and 55 get their own file name along with the common examples.
    if (NrLekcji == 56)
        Pokaz(o.oknoTekstu.scrol, true);
    else
        Przyklady(o, NrLekcji, PrzykladyParametryczne(), "Tekst (+)");
    PokazPolaPunktu(o, true);
    OpiszPolaPunktu(o);
}

// The point boxes stay on show, because ordinary graphs use them too; the range boxes give way to
// the domain boxes. The plot kind is not changed here.
void rowparN(OknoWykresow& o)
{
    if (NrLekcji == 56 && !Widoczny(o.panelDefinicji.info_panel)) NrLekcji = 0;
    Wcisnij(o.pasek.row_param, false);
    PokazZakres(o, false);
    PokazPoleR(o, false);
    PokazDziedzine(o, true);
    PokazPolaPunktu(o, true);
    OpiszPolaPunktu(o);
}

void row_biegun_MouseDown(OknoWykresow& o, int Button)
{
    if (Button != 1) return;
    StanOknaGlownego& s = o.stan;
    WspolnyPoczatek(o, o.pasek.row_biegun, o.pasek.row_param);
    PelnaPlaszczyzna(o);
    Pokaz(o.pasek.Text5, false);
    ZerujRuch();
    // Unlike rowpar, this keeps 56 whether or not the info panel is visible, and replaces 54 and
    // 55 as well.
    if (NrLekcji != 56) NrLekcji = kKrzywaBiegunowa;

    if (o.wykresy) o.wykresy->funDowN();
    if (o.panelDefinicji.info_tekst[5]) o.panelDefinicji.info_tekst[5]->clear();
    o.wykres->LiniowaOgolna = o.wykres->KwadratowaOgolna = false;
    if (o.pasek.PanelTekst) o.pasek.PanelTekst->clear();
    Pokaz(o.pasek.Text4, false);
    s.KodRodzaju = std::to_string(kKrzywaBiegunowa);
    s.RodzajWykresu = kKrzywaBiegunowa;

    PokazWiele({o.pasek.Text2, o.pasek.Text3, o.pasek.text2_bis, o.pasek.Text3_bis, o.pasek.Panel3D1}, false);
    // The point boxes go and the r box comes further down, so that the bar holds a single formula
    // box in this mode.
    PokazPolaPunktu(o, false);
    for (int i = 1; i <= 4; ++i)
        Pokaz(o.pasek.dan[static_cast<std::size_t>(i)], false);
    PokazDziedzine(o, false);
    ZwolnijKlawiature(o);
    PokazPoleR(o, true);
    PokazZakres(o, true);

    // A lesson that uses the polar mode keeps its own text.
    if (Right(s.PlikLekcji, 8) != "zima.txt") Przyklady(o, kKrzywaBiegunowa, PrzykladyBiegunowe(), "tekst (+)");
    Fokus(o.pasek.t_row[2]);
    // Cleared a second time, so that the start below begins from zero whatever the calls in
    // between did to the motion values.
    ZerujRuch();
    OpiszPolaPunktu(o);
    o.plaszczyzna.cmdstart_Click();
}

// Undoes the box changes of the polar mode and starts the plane again. NrLekcji and RodzajWykresu
// keep the values they had.
void row_biegunN_MouseDown(OknoWykresow& o, int Button)
{
    if (Button != 1) return;
    Wcisnij(o.pasek.row_biegun, false);
    PokazPoleR(o, false);
    PokazZakres(o, false);
    PokazPolaPunktu(o, true);
    PokazDziedzine(o, true);
    OpiszPolaPunktu(o);
    o.plaszczyzna.cmdstart_Click();
}

void td_rowd_KeyPress(OknoWykresow& o, int Index, int& KeyAscii)
{
    // Small letters come before the filter, so a typed P passes as p. The star is changed before
    // it too, and passes as Znak::Kropka.
    KeyAscii = MalaLitera(static_cast<unsigned char>(KeyAscii));
    if (KeyAscii == '*') KeyAscii = Znak::Kropka;
    o.obiekty.KrokWektoraEsc = 0;
    // The span 42 to 57 holds the digits and the signs + , - . and /, while 8 is Backspace and 13
    // is Enter. Any other code becomes 0.
    const bool przepuszczony = (KeyAscii >= 42 && KeyAscii <= 57) || KeyAscii == 'p' || KeyAscii == Znak::Kropka ||
                               KeyAscii == 8 || KeyAscii == 13;
    if (!przepuszczony) KeyAscii = 0;
    if (KeyAscii != 13) return;
    const int rodzaj = o.stan.RodzajWykresu;
    // Enter draws if either the plot kind or a pressed key says that a curve mode is on, so one of
    // them is enough when they differ.
    if (rodzaj == kKrzywaParametryczna || rodzaj == kKrzywaBiegunowa || Wcisniety(o.pasek.row_param) ||
        Wcisniety(o.pasek.row_biegun)) {
        // Called directly because Enter need not move the focus; the box is tidied and evaluated
        // before the drawing reads it.
        td_rowd_LostFocus(o, Index);
        if (o.wykresy) o.wykresy->cmdrysujf_Click();
    }
}

void td_rowd_LostFocus(OknoWykresow& o, int Index)
{
    QLineEdit* pole = o.pasek.td_rowd[static_cast<std::size_t>(Index)];
    const std::string tekst = MaleLitery(Trim(Napis(pole)));
    UstawNapis(pole, tekst);
    // An empty box is left empty, and WartoscPolaWpisu keeps its earlier value.
    if (tekst.empty()) return;
    // Read with p as pi, as the plot reads it, so that 2p is no bad formula.
    std::string wzor = TekstZakresu(tekst);
    ZamienTnaX(wzor);
    WzorGotowy = false;
    // Evaluated at 0, so a t in the box counts as zero: 2p gives about 6.283 and 2p+t the same.
    // The box still shows 2p, since only the copy was rewritten.
    WartoscFunkcji(wzor, 0.0);
    // A bad or undefined text leaves the last good value in place, and the box is not marked here.
    if (wzor != "!" && WynikTekst != "#") WartoscPolaWpisu = Wynik;
}

// Needs o.kontekst set beforehand, as it becomes the owner of the box filters. Call it once: a
// second call would put another pair of filters on the same boxes.
void PolaczPaneleKrzywych(OknoWykresow& o)
{
    if (o.pasek.row_param)
        o.pasek.row_param->UstawAkcje([&o](bool wcisniety) {
            wcisniety ? rowpar(o) : rowparN(o);
            // Written here as well because rowpar leaves the caption alone in lesson 56.
            if (wcisniety && o.menus.teksty) UstawNapis(o.menus.teksty, "Tekst (+)");
        });
    if (o.pasek.row_biegun)
        o.pasek.row_biegun->UstawAkcje([&o](bool wcisniety) {
            wcisniety ? row_biegun_MouseDown(o, 1) : row_biegunN_MouseDown(o, 1);
            // Covers the lesson whose own text is kept, where row_biegun_MouseDown writes no
            // caption.
            if (wcisniety && o.menus.teksty) UstawNapis(o.menus.teksty, "Tekst (+)");
        });
    // i is captured by value, since the filters run long after the loop variable is gone.
    for (int i = 0; i < 2; ++i)
        if (QLineEdit* pole = o.pasek.td_rowd[static_cast<std::size_t>(i)])
            new FiltrPolaWzoru(
                o.kontekst, pole, [&o, i](int& k) { td_rowd_KeyPress(o, i, k); }, nullptr,
                [&o, i] { td_rowd_LostFocus(o, i); });
}

}  // namespace narvoA
