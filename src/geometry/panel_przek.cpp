// The transformations panel opened and closed, the dispatch of its six keys,
// the parameter boxes, the angle unit, the rys option and the vertex table.
#include "geometry/panel_przek.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "common/narvoA.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/wzor.h"
#include "engine/znaki.h"
#include "geometry/geometria.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "plane/tekst_lekcji.h"
#include "plane/uslugi.h"
#include "platform/filtr_pola.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"
#include "platform/siatka.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// A parameter text at x, the compiled formula forgotten first; none when
// it is bad or undefined.
std::optional<double> WartoscParametru(const std::string& tekst, double x)
{
    WzorGotowy = false;
    Wzor f(MaleLitery(tekst));
    return f.Wartosc(x);
}

}  // namespace

// Wires the controls of the panel to the methods below. Controls that are null are skipped, so a
// window lacking some of them still gets the rest connected. The lambdas capture this and are tied
// to kontekst_.
PanelPrzeksztalcen::PanelPrzeksztalcen(Geometria& geometria, OknoGeometrii& okno) : geometria_(geometria), okno_(okno)
{
    PanelBoczny& b = okno_.boczny;
    if (KlawiszObrazkowy* k = okno_.kolumnaPrawa.push_przek)
        k->UstawAkcje([this](bool wcisniety) { wcisniety ? push_przek_MouseDown() : push_przekN_MouseDown(); });
    for (int i = 0; i < przek::Liczba; ++i) {
        KlawiszObrazkowy* k = b.przeksztalcenie[static_cast<std::size_t>(i)];
        if (!k) continue;
        k->UstawAkcje([this, i](bool wcisniety) {
            // Pressing a key releases the other keys first, so PrzeksztalcenieClick finds at most
            // one of them down. It runs on release too, and tells the two cases apart by reading
            // the key state itself.
            if (wcisniety)
                for (int j = 0; j < przek::Liczba; ++j)
                    if (j != i) Wcisnij(okno_.boczny.przeksztalcenie[static_cast<std::size_t>(j)], false);
            PrzeksztalcenieClick(i);
            if (!wcisniety && okno_.boczny.Panel_przek) okno_.boczny.Panel_przek->update();
        });
    }
    if (b.rezerwa2) b.rezerwa2->UstawAkcje([this](bool) { rezerwa2click(); });
    if (b.przek_wyjscie)
        QObject::connect(b.przek_wyjscie, &QPushButton::clicked, &kontekst_, [this] { przek_wyjscie_Click(); });
    // Both switches are also set by the program, which must run their handlers.
    if (b.stop_rad) QObject::connect(b.stop_rad, &QCheckBox::toggled, &kontekst_, [this] { stop_rad_Click(); });
    if (b.rys_przek) QObject::connect(b.rys_przek, &QCheckBox::toggled, &kontekst_, [this] { rys_przek_Click(); });
    // The boxes are numbered from 1, like the columns of ParametryPrzek they edit. The key filter
    // and textChanged work as a pair: the filter marks that the user is typing, and the change
    // handler stores the text only then.
    for (int i = 1; i <= 3; ++i) {
        QLineEdit* p = b.text_przek[static_cast<std::size_t>(i)];
        if (!p) continue;
        new FiltrPolaWzoru(
            &kontekst_, p, [this, i](int& k) { text_przek_KeyPress(i, k); }, [p] { p->selectAll(); },
            [this, i] { text_przek_LostFocus(i); });
        QObject::connect(p, &QLineEdit::textChanged, &kontekst_, [this, i] { text_przek_Change(i); });
    }
}

// The store belongs to the geometry. Although this method is const, the reference is writable, so
// changes made through it are changes to the geometry's own objects.
Obiekty& PanelPrzeksztalcen::ob() const
{
    return geometria_.obiekty;
}

// The range test comes before the indexing, so -1, the value for no chosen transformation, gives
// false.
bool PanelPrzeksztalcen::KlawiszWcisniety(int t) const
{
    return t >= 0 && t < przek::Liczba && Wcisniety(okno_.boczny.przeksztalcenie[static_cast<std::size_t>(t)]);
}

// Opens the panel: ends the animation, releases and disables the graph controls that do not apply,
// hides the formula and coefficient boxes, then shows the panel and draws the figure. Much of what
// is disabled here is enabled again in przek_wyjscie_Click, so a control added to one usually
// needs its counterpart in the other.
void PanelPrzeksztalcen::push_przek_MouseDown()
{
    OknoGeometrii& o = okno_;
    PasekWzorow& p = o.pasek;
    o.uslugi.ZakonczAnimacje();
    Wcisnij(o.kolumnaPrawa.push_przek, true);
    Wcisnij(p.fun_dowolna, false);
    for (KlawiszObrazkowy* k : p.row_klawisz)
        Wcisnij(k, false);
    for (std::size_t i = 1; i < p.klawisz.size(); ++i)
        Wcisnij(p.klawisz[i], false);
    Wlacz(o.kolumnaPrawa.rezerwa, false);
    Pokaz(o.oknoTekstu.scrol, false);

    Wlacz(o.boczny.Panel_przek, true);
    Pokaz(p.InfoLiniowa, true);
    for (KlawiszObrazkowy* k : o.boczny.przeksztalcenie)
        Wlacz(k, true);

    if (p.Text3) p.Text3->clear();
    Zaznacz(o.kolumnaPrawa.styl, false);
    Wlacz(o.kolumnaPrawa.styl, false);
    for (KlawiszObrazkowy* k : p.wypel) {
        Wcisnij(k, false);
        Wlacz(k, false);
    }
    // Saved before rys_przek is touched further down, because the handler of that option
    // overwrites Check[3]. Closing the panel puts the saved state back.
    ZapamietanyRys = Zaznaczony(o.kolumnaPrawa.Check[3]);

    for (KlawiszObrazkowy* k : {p.row_param, p.row_biegun}) {
        Wcisnij(k, false);
        Wlacz(k, false);
    }
    Zaznacz(o.narzedzia.check_wektor, false);
    Wlacz(o.narzedzia.check_wektor, false);

    for (QWidget* w :
         std::initializer_list<QWidget*>{p.Text2, p.Text3, p.Panel3D1, p.text2_bis, p.Text3_bis, p.td_rowdd})
        Pokaz(w, false);
    for (auto* tablica : {&p.t0_row, &p.t_row, &p.danie_rp})
        for (QLineEdit* w : *tablica)
            Pokaz(w, false);
    for (QLineEdit* w : p.td_rowd)
        Pokaz(w, false);
    for (QLineEdit* w : p.danie)
        Pokaz(w, false);
    for (std::size_t i = 1; i < p.dan.size(); ++i)
        Pokaz(p.dan[i], false);
    PokazPola(0);

    // The kind is kept twice, as a number and as the text KodRodzaju. Closing the panel reads the
    // text to decide which graph controls to bring back.
    o.stan.RodzajWykresu = wykres::Wpisany;
    o.stan.KodRodzaju = "0";
    ob().JestObraz = false;
    Wcisnij(o.kolumnaPrawa.pan, false);
    Wlacz(o.menus.mnu_parametry_wzor, false);
    Wlacz(o.menus.wybor, false);
    Wlacz(o.menus.wybor2, false);

    Pokaz(o.boczny.Panel_przek, true);
    // Ticking a box that is already ticked sends no toggled signal, so in that case the handler is
    // called by hand. Either way Check[3] and the caption of the option are brought up to date.
    if (Zaznaczony(o.boczny.rys_przek))
        rys_przek_Click();
    else
        Zaznacz(o.boczny.rys_przek, true);
    // Remembered so that closing the panel restarts automatic redrawing only if it was on here.
    ZapamietanyAutoredraw = o.plaszczyzna.AutoredrawWlaczony();

    o.plaszczyzna.NowyUklad();
    RysujFigurePrzek();

    UstawNapis(p.PanelTekst, PoJezyku(kPodpowiedzFigury[0], kPodpowiedzFigury[1]));
    Pokaz(p.PanelTekst, true);
    Zaznacz(o.narzedzia.check_odcinek, true);
    Zaznacz(o.narzedzia.check_wektor, false);
    // No transformation is chosen yet. Until one is, text typed into the parameter boxes is not
    // stored.
    ob().WybranePrzek = -1;
}

// Releasing the panel key leaves by the same path as the exit button, so the restoring steps exist
// only once.
void PanelPrzeksztalcen::push_przekN_MouseDown()
{
    Wcisnij(okno_.kolumnaPrawa.push_przek, false);
    Pokaz(okno_.oknoTekstu.scrol, false);
    przek_wyjscie_Click();
}

// Closes the panel and returns the window to graph work: the controls are enabled again, the graph
// kind is restored from KodRodzaju, and the options saved on opening are put back.
void PanelPrzeksztalcen::przek_wyjscie_Click()
{
    OknoGeometrii& o = okno_;
    PasekWzorow& p = o.pasek;
    StanOknaGlownego& s = o.stan;
    Wlacz(o.boczny.Panel_przek, false);
    Wlacz(o.boczny.a_wyw[5], true);
    Wlacz(o.kolumnaPrawa.rezerwa, true);
    for (KlawiszObrazkowy* k : o.boczny.przeksztalcenie)
        Wlacz(k, false);
    for (KlawiszObrazkowy* k : p.wypel)
        Wlacz(k, true);

    s.RodzajWykresu = static_cast<int>(Val(s.KodRodzaju));
    const int rodzaj = s.RodzajWykresu;
    // Kinds below the circle all become a typed formula, with its key pressed and the focus in
    // Text3. Kinds from circle to hyperbola press the key at their distance from the circle code,
    // so the circle itself presses row_klawisz[0].
    if (rodzaj < wykres::Okrag) {
        s.RodzajWykresu = wykres::Wpisany;
        s.KodRodzaju = "0";
        Pokaz(p.Text3, true);
        Wcisnij(p.fun_dowolna, true);
        Fokus(p.Text3);
    } else if (rodzaj <= wykres::Hiperbola) {
        Wcisnij(p.row_klawisz[static_cast<std::size_t>(rodzaj - wykres::Okrag)], true);
        Fokus(p.danie[0]);
    } else if (rodzaj == wykres::Parametryczny || rodzaj == wykres::Biegunowy) {
        Wcisnij(p.fun_dowolna, true);
        Wcisnij(rodzaj == wykres::Parametryczny ? p.row_param : p.row_biegun, false);
    }

    o.uslugi.funDow();
    Wlacz(p.row_param, true);
    Wlacz(p.row_biegun, true);
    Wlacz(o.tabeleStatystyki.Grid1, true);
    Pokaz(o.boczny.Panel_przek, false);
    UstawNapis(p.PanelTekst, "");
    Wlacz(o.menus.mnu_parametry_wzor, true);
    Wlacz(o.menus.wybor, true);
    Wlacz(o.menus.wybor2, true);

    // Redrawing is resumed only if it was on when the panel opened: the canvas is cleared, the
    // menu option and the canvas setting are turned on, and the plane is started again.
    if (ZapamietanyAutoredraw) {
        if (o.pic1) o.pic1->Czysc();
        Zaznacz(o.okno.findChild<QAction*>(QStringLiteral("odswiezanie")), true);
        if (o.pic1) o.pic1->UstawAutoRedraw(true);
        Pokaz(o.boczny.a_wyw[3], false);
        Pokaz(o.boczny.a_wyw3N, true);
        o.plaszczyzna.cmdstart_Click();
    }

    // The state of the vertex table key in the panel is carried over to the matching key of the
    // right column.
    Wcisnij(o.kolumnaPrawa.rezerwa, Wcisniety(o.boczny.rezerwa2));
    // The order matters: unticking rys_przek runs its handler, which copies the unticked state
    // into Check[3]. The saved state must therefore be written afterwards.
    Zaznacz(o.boczny.rys_przek, false);
    Zaznacz(o.kolumnaPrawa.Check[3], ZapamietanyRys);
    Wcisnij(o.kolumnaPrawa.push_przek, false);

    Wlacz(o.narzedzia.check_wektor, true);
    Wlacz(o.narzedzia.check_odcinek, true);
    Wlacz(o.kolumnaPrawa.styl, true);
    for (KlawiszObrazkowy* k : p.wypel)
        Wlacz(k, true);
    UstawNapis(p.PanelTekst, "");
    Pokaz(p.PanelTekst, false);
}

// Runs when a key is pressed and also when it is released. It chooses transformation i, loads its
// stored parameters and its text, carries it out, and then looks at the key again to see whether
// the transformation stays chosen.
void PanelPrzeksztalcen::PrzeksztalcenieClick(int i)
{
    if (i < 0 || i >= przek::Liczba) return;
    OknoGeometrii& o = okno_;
    Obiekty& b = ob();
    BladWspolczynnika = 0;
    Pokaz(o.narzedzia.wektory_row[1], false);
    Pokaz(o.narzedzia.wektory_pros[1], false);
    NrLekcji = 71 + i;

    Wlacz(o.okno.findChild<QWidget*>(QStringLiteral("rownolegle")), true);
    Wlacz(o.okno.findChild<QWidget*>(QStringLiteral("prostopadle")), true);
    Pokaz(o.pasek.Text4, false);
    Pokaz(o.boczny.stop_rad, false);
    // DanieOkregu writes into the coefficient boxes while the circle key is down, so the key must
    // be up here.
    if (Wcisniety(o.pasek.row_klawisz[0])) Wcisnij(o.pasek.row_klawisz[0], false);

    // Chosen before the boxes are filled. WybranePrzek is the row of ParametryPrzek that the box
    // handlers store into, and WykonanePrzek, which is not reset at the end, lets the vertex table
    // be filled later.
    b.WybranePrzek = i;
    Zaznacz(o.narzedzia.check_odcinek, true);
    Zaznacz(o.narzedzia.check_wektor, false);
    Wlacz(o.narzedzia.check_odcinek, false);
    Wlacz(o.narzedzia.check_wektor, false);
    b.WykonanePrzek = i;
    // The exit button stays disabled until SprawdzParametryPrzek gets to read the parameters.
    Wlacz(o.boczny.przek_wyjscie, false);

    for (int w = 1; w <= 3; ++w)
        PiszPole(w, TekstPola(ParametryPrzek[i][w]));

    // The number follows the key: for i = 3 the file name is the school level followed by 74.txt,
    // the same 74 as in NrLekcji.
    o.stan.PlikLekcji = Sciezka + "teksty/" + o.stan.PoziomSzkoly + std::to_string(71 + i) + ".txt";
    WczytajTekst(o.oknoTekstu, o.menus.teksty, o.stan.PlikLekcji);

    switch (i) {
    case przek::Przesuniecie: {
        const auto vx = WartoscParametru(ParametryPrzek[0][1], 0);
        const auto vy = WartoscParametru(ParametryPrzek[0][2], 0);
        // A text without a value leaves the earlier vector component in place. The value passes
        // through float on its way to ParamPrzekA, so both places hold the same rounded number.
        if (vx) b.ParamPrzekA = o.stan.WektorVx = static_cast<float>(*vx);
        if (vy) b.ParamPrzekB = o.stan.WektorVy = static_cast<float>(*vy);
        PrzesuniecieOWektor(i);
        KrokPrzesuniec();
        break;
    }
    case przek::SymetriaOsiowa: {
        const auto a = WartoscParametru(ParametryPrzek[1][1], 0);
        const auto bb = WartoscParametru(ParametryPrzek[1][2], 0);
        // The vector becomes the direction (b, -a) of the axis a*x + b*y = c. An axis drawn from
        // (0, 0) to (2, 1) has a = -1 and b = 2, which gives the vector (2, 1).
        if (a) o.stan.WektorVy = static_cast<float>(-*a);
        if (bb) o.stan.WektorVx = static_cast<float>(*bb);
        // Only the counters of the other two moves are cleared; the count of axial symmetries is
        // left as it stands.
        b.LicznikSymetriiSrodkowych = b.LicznikPrzesuniec = 0;
        SymetriaOsiowa(i);
        KrokSymetriiOsiowych();
        break;
    }
    case przek::SymetriaSrodkowa:
        b.LicznikSymetriiOsiowych = b.LicznikPrzesuniec = 0;
        SymetriaSrodkowa(i);
        KrokSymetriiSrodkowych();
        break;
    case przek::Obrot: {
        Pokaz(o.boczny.stop_rad, true);
        const bool radiany = Zaznaczony(o.boczny.stop_rad);
        const std::string& kat = ParametryPrzek[3][1];
        // A half turn about a point equals scaling from that point by -1, so the scale parameter
        // is prepared to match. The texts are compared literally: "180" counts only in degrees and
        // "pi" only in radians, and "180.0" would not match.
        if ((kat == "pi" && radiany) || (kat == "180" && !radiany)) ParametryPrzek[4][1] = "-1";
        ObrotFigury(i);
        break;
    }
    case przek::Jednokladnosc: Jednokladnosc(i); break;
    default: Powinowactwo(i); break;
    }

    // With the key up, by release or by the steps above, nothing is chosen any more and the
    // parameter boxes stop storing.
    if (!KlawiszWcisniety(i)) b.WybranePrzek = -1;
    PioroFigury();
    // With the table key up this call takes the hiding branch of rezerwa2click and removes both
    // grids.
    if (b.WybranePrzek == -1 && b.LiczbaOdcinkow > 0 && !Wcisniety(o.boczny.rezerwa2)) rezerwa2click();
    // A released key gives the keys back to the canvas, as every tool does.
    if (!KlawiszWcisniety(i) && !Widoczny(o.tabeleStatystyki.Grid1)) Fokus(o.pic1);
}

// --- the parameter boxes -------------------------------------------------------

void PanelPrzeksztalcen::PokazPola(int ile)
{
    for (int i = 1; i <= 3; ++i) {
        Pokaz(okno_.boczny.text_przek[static_cast<std::size_t>(i)], i <= ile);
        Pokaz(okno_.boczny.text_prz[static_cast<std::size_t>(i)], i <= ile);
    }
}

// Setting the text fires textChanged, but text_przek_Change ignores it while WpisywanieParametru
// is false. A value shown with two decimals then does not replace the more exact text in
// ParametryPrzek.
void PanelPrzeksztalcen::PiszPole(int i, const std::string& tekst)
{
    UstawNapis(okno_.boczny.text_przek[static_cast<std::size_t>(i)], tekst);
}

// The key is changed through the reference: capitals become small letters and an asterisk becomes
// Znak::Kropka. Enter stores the text at once and ends the typing state, since it brings no text
// change that would do so.
void PanelPrzeksztalcen::text_przek_KeyPress(int Index, int& KeyAscii)
{
    WpisywanieParametru = true;
    if (KeyAscii >= 'A' && KeyAscii <= 'Z') KeyAscii += 'a' - 'A';
    if (KeyAscii == '*') KeyAscii = Znak::Kropka;
    const int t = ob().WybranePrzek;
    if (KeyAscii == 13 && t >= 0) {
        ParametryPrzek[t][Index] = Napis(okno_.boczny.text_przek[static_cast<std::size_t>(Index)]);
        WpisywanieParametru = false;
    }
}

// Stores one change for each marked key press and then clears the mark, so later changes made by
// the program are not taken for typing.
void PanelPrzeksztalcen::text_przek_Change(int Index)
{
    const int t = ob().WybranePrzek;
    if (!WpisywanieParametru || t < 0) return;
    ParametryPrzek[t][Index] = Napis(okno_.boczny.text_przek[static_cast<std::size_t>(Index)]);
    WpisywanieParametru = false;
}

// Leaving a box stores its text as shown, whether or not a key was pressed. For a translation the
// first two boxes also update the vector, unless the text has no value.
void PanelPrzeksztalcen::text_przek_LostFocus(int Index)
{
    const int t = ob().WybranePrzek;
    if (t < 0) return;
    const std::string tekst = Napis(okno_.boczny.text_przek[static_cast<std::size_t>(Index)]);
    ParametryPrzek[t][Index] = tekst;
    if (t == przek::Przesuniecie && Index <= 2) {
        if (const auto v = WartoscParametru(tekst, 0))
            (Index == 1 ? okno_.stan.WektorVx : okno_.stan.WektorVy) = static_cast<float>(*v);
    }
    WspolnySrodek();
}

// Central symmetry, rotation and scaling share one centre. The symmetry keeps it in columns 1 and
// 2, the other two in columns 2 and 3, after the angle or ratio. Moving the rotation centre to (3,
// 1) therefore writes "3" and "1" into the columns of the symmetry and of the scaling.
void PanelPrzeksztalcen::WspolnySrodek()
{
    auto& P = ParametryPrzek;
    switch (ob().WybranePrzek) {
    case przek::SymetriaSrodkowa:
        for (int t : {przek::Obrot, przek::Jednokladnosc}) {
            P[t][2] = P[2][1];
            P[t][3] = P[2][2];
        }
        break;
    case przek::Obrot:
    case przek::Jednokladnosc: {
        const int t = ob().WybranePrzek, inny = t == przek::Obrot ? przek::Jednokladnosc : przek::Obrot;
        P[2][1] = P[inny][2] = P[t][2];
        P[2][2] = P[inny][3] = P[t][3];
        break;
    }
    default: break;
    }
}

// Turns the three stored texts into numbers, but only while ParametryWpisane is set. Otherwise
// wartosc keeps the value the caller gave it and just the common centre is copied.
void PanelPrzeksztalcen::SprawdzParametryPrzek(float& wartosc)
{
    const int t = ob().WybranePrzek;
    if (t < 0) return;
    if (ParametryWpisane) {
        for (int w = 1; w <= 3; ++w) {
            Wlacz(okno_.boczny.przek_wyjscie, true);
            WzorGotowy = false;
            Wzor f(MaleLitery(ParametryPrzek[t][w]));
            const std::optional<double> v = f.Wartosc(10.0);
            // A bad formula ends the check with ParametryWpisane still set, so the next call reads
            // the texts again. Numbers taken from earlier columns stay in force.
            // restoreOverrideCursor does nothing if no override cursor is set.
            if (f.Zly()) {
                BladWspolczynnika = 0;
                QApplication::restoreOverrideCursor();
                return;
            }
            // A formula that is valid but has no value is marked with "#" in its own box. This
            // exit also leaves ParametryWpisane set.
            if (!v) {
                PiszPole(w, "#");
                return;
            }
            const float x = static_cast<float>(*v);
            // The first parameter also goes back to the caller. The second and third double as the
            // typed centre, as rotation and scaling keep it in those columns.
            if (w == 1) ob().ParamPrzekA = wartosc = x;
            if (w == 2) ob().ParamPrzekB = SrodekWpisanyX = x;
            if (w == 3) ob().ParamPrzekC = SrodekWpisanyY = x;
        }
        WzorGotowy = false;
        ParametryWpisane = false;
    }
    WspolnySrodek();
}

// When this runs the box already shows the new unit while the stored angle is still in the old
// one, so a ticked box means converting to radians. An angle without a value leaves both the text
// and the caption unchanged.
void PanelPrzeksztalcen::stop_rad_Click()
{
    if (ob().WybranePrzek != przek::Obrot) return;
    const auto w = WartoscParametru(ParametryPrzek[3][1], 0);
    if (!w) return;
    QCheckBox* c = okno_.boczny.stop_rad;
    const bool radiany = Zaznaczony(c);
    UstawNapis(c, radiany ? PoJezyku("k\xB9t (radiany)", "angl (radians)")
                          : PoJezyku("k\xB9t (stopnie)", "angl (degrees)"));
    const TekstyKata k = radiany ? KatNaRadiany(*w) : KatNaStopnie(*w);
    // The conversion gives two texts, one to store and one to show, so the box may differ from the
    // stored parameter.
    ParametryPrzek[3][1] = k.zapisany;
    PiszPole(1, k.pole);
}

// The option mirrors its state into Check[3] and shows the number of sides in its caption, for
// example "rys (5)" when LiczbaBokow is 5.
void PanelPrzeksztalcen::rys_przek_Click()
{
    Zaznacz(okno_.kolumnaPrawa.Check[3], Zaznaczony(okno_.boczny.rys_przek));
    UstawNapis(okno_.boczny.rys_przek, PoJezyku("rys (", "dra (") + std::to_string(ob().LiczbaBokow) + ")");
}

// Shows or hides the vertex table according to the state of its key, so callers set or read the
// key first. A missing grid takes the hiding branch as well.
void PanelPrzeksztalcen::rezerwa2click()
{
    OknoGeometrii& o = okno_;
    Siatka* g = o.tabeleStatystyki.Grid1;
    Pokaz(o.pasek.Text5, false);
    if (!Wcisniety(o.boczny.rezerwa2) || !g) {
        Pokaz(g, false);
        Pokaz(o.tabeleStatystyki.grid2, false);
        return;
    }
    g->clearContents();
    g->UstawTextMatrix(0, 0, Zmienna);
    g->UstawTextMatrix(1, 0, ZmiennaY);
    g->show();
    // The grid is as wide as the canvas, less 30 when the window is scaled horizontally.
    if (o.pic1) UstawSzer(g, Szer(o.pic1) - (SkalaOknaX != 1 ? 30 : 0));
    Pokaz(o.tabeleStatystyki.grid2, false);
    Fokus(g);
    if (ob().WykonanePrzek >= 0 && ob().LiczbaOdcinkow > 0) {
        const auto dwa = [](double v) { return FormatOgolny(ZaokraglijParzyscie(v, 2)); };
        int k = 1;
        // A column without a vertex stays blank but still uses up its place, so the vertices after
        // it keep their positions. The index stops at the last column, which keeps the writes
        // inside the grid.
        for (const std::optional<Pkt>& w : KolumnyWierzcholkow(ob())) {
            if (w) {
                g->UstawTextMatrix(0, k, dwa(w->x));
                g->UstawTextMatrix(1, k, dwa(w->y));
            }
            k = std::min(k + 1, g->Cols() - 1);
        }
    }
    g->setCurrentCell(0, 1);
    Fokus(g);
}

// --- parameters marked on the canvas --------------------------------------------

void PanelPrzeksztalcen::ParametrZKlikniecia(double X, double Y)
{
    // Clicks count only while the panel is open, and only for the three transformations that have
    // a centre; with another key down nothing is stored.
    if (!Widoczny(okno_.boczny.Panel_przek)) return;
    // The boxes show two decimals while the stored texts keep six: a click at x = 1.23456 shows
    // 1.23 and stores 1.23456. The argument pierwszy is the column of the x coordinate, with y in
    // the next one.
    const auto zapisz = [&](int t, int pierwszy) {
        PiszPole(pierwszy, FormatOgolny(ZaokraglijParzyscie(X, 2)));
        PiszPole(pierwszy + 1, FormatOgolny(ZaokraglijParzyscie(Y, 2)));
        ParametryPrzek[t][pierwszy] = FormatOgolny(ZaokraglijParzyscie(X, 6));
        ParametryPrzek[t][pierwszy + 1] = FormatOgolny(ZaokraglijParzyscie(Y, 6));
    };
    if (KlawiszWcisniety(przek::Obrot) || KlawiszWcisniety(przek::Jednokladnosc)) {
        SrodekWpisanyX = static_cast<float>(X);
        SrodekWpisanyY = static_cast<float>(Y);
        zapisz(KlawiszWcisniety(przek::Obrot) ? przek::Obrot : przek::Jednokladnosc, 2);
    } else if (KlawiszWcisniety(przek::SymetriaSrodkowa)) {
        ob().ParamPrzekA = X;
        ob().ParamPrzekB = Y;
        zapisz(przek::SymetriaSrodkowa, 1);
    }
}

void PanelPrzeksztalcen::ParametrZKreski(double x0, double y0, double x1, double y1)
{
    if (!Widoczny(okno_.boczny.Panel_przek)) return;
    const auto dwa = [](double v) { return FormatOgolny(ZaokraglijParzyscie(v, 2)); };
    if (KlawiszWcisniety(przek::Przesuniecie)) {
        // The translation vector is the end of the stroke minus its start, so a stroke from (1, 1)
        // to (4, 3) gives (3, 2). The calculation parameters take it unrounded.
        const double vx = x1 - x0, vy = y1 - y0;
        PiszPole(1, dwa(vx));
        PiszPole(2, dwa(vy));
        ob().ParamPrzekA = vx;
        ob().ParamPrzekB = vy;
        ParametryPrzek[0][1] = FormatOgolny(ZaokraglijParzyscie(vx, 6));
        ParametryPrzek[0][2] = FormatOgolny(ZaokraglijParzyscie(vy, 5));
    } else if (KlawiszWcisniety(przek::SymetriaOsiowa)) {
        // The axis is the line a*x + b*y = c through both ends of the stroke. From (0, 1) to (2,
        // 3) this gives a = -2, b = 2 and c = 2, and both ends satisfy it: 0 + 2 = 2 and -4 + 6 =
        // 2.
        const double a = y0 - y1, b = x1 - x0, c = x1 * y0 - y1 * x0;
        const double abc[3] = {a, b, c};
        for (int w = 1; w <= 3; ++w) {
            PiszPole(w, dwa(abc[w - 1]));
            ParametryPrzek[1][w] = FormatOgolny(ZaokraglijParzyscie(abc[w - 1], 6));
        }
        ob().ParamPrzekA = a;
        ob().ParamPrzekB = b;
        ob().ParamPrzekC = c;
    }
}

}  // namespace narvoA
