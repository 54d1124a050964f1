// The six transformations of the panel: while its key is pressed a routine
// asks for its parameters; once the key is up again it checks them, makes its
// own preparation (a default, a refusal, the vector, axis or centre drawn)
// and maps the figure onto its image through the common frame.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/obetnij_prosta.h"
#include "engine/zmienne.h"
#include "geometry/geometria.h"
#include "geometry/panel_przek.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"
#include "platform/plotno.h"
#include "platform/siatka.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// ObrotFigury compares SkalaK with this value exactly, and π in double precision would not be
// equal to it.
constexpr float kPiSingle = 3.14159265358979323846f;

// One row of kWejscia, indexed by the transformation number; the rows must keep the order of the
// constants in przek.
struct Wejscie {
    int pola;
    const char* etykiety[3];
    // A literal is split after a hex escape when the next letter is itself a hex digit, or the
    // compiler would read it as part of the escape.
    const char* polski;
    const char* angielski;
};

// The boxes, labels and hint of each key while it is pressed; "@x" and "@y"
// stand for the names of the variables.
const Wejscie kWejscia[przek::Liczba] = {
    {2,
     {"Vx=", "Vy=", ""},
     "Podaj wsp\xF3\xB3rz\xEA"
     "dne wektora lub zaznacz go.Naci\x9Cnij klawisz przek.",
     "Pass co-ordinate vector or mark him.Press key of trans."},
    {3,
     {" a=", " b=", " c="},
     "Zaznacz o\x9C symetrii lub podaj liczby(a,b,c) r\xF3wnania ax+by=c.",
     "Mark axis of symmetry or pass numbers(a,b,c) equation ax+by=c."},
    {2,
     {" @x=", " @y=", ""},
     "Podaj \x9Crodek symetrii (x,y).Naci\x9Cnij klawisz przekszta\xB3"
     "cenia.",
     "Pass resource of symmetry (x,y).Press key of transformation."},
    {3,
     {"alfa=", " @x=", " @y="},
     "Podaj k\xB9t obrotu(alfa) i \x9Crodek obrotu (x,y).Naci\x9Cnij klawisz przek.",
     "Pass angle of turn(alfa) i resource of turn (x,y).Press key of trans."},
    {3,
     {" k=", " @x=", " @y="},
     "Podaj skal\xEA(k) i \x9Crodek(@x,@y) jednok\xB3"
     "adno\x9C"
     "ci.Naci\x9Cnij klawisz przek.",
     "Pass scale(k) and resource(@x,@y) jednok\xB3"
     "adno\x9C"
     "ci.Press key of transf."},
    {1,
     {" k=", "", ""},
     "Podaj skal\xEA(k) powinowactwa wzgl\xEA"
     "dem osi @x.Naci\x9Cnij klawisz przek.",
     "Pass scale(k) relation in relation to axis @x.Press key of trans."},
};

std::string ZmienneWTekscie(std::string t)
{
    // The names are read through pointers at each call, so a renamed variable shows at once. The
    // search restarts from the beginning after a replacement, so a name must not contain the mark
    // it replaces.
    for (const auto& [znak, nazwa] : {std::pair{"@x", &Zmienna}, std::pair{"@y", &ZmiennaY}})
        for (std::size_t p; (p = t.find(znak)) != std::string::npos;)
            t.replace(p, 2, *nazwa);
    return t;
}

const char* const kNiepotrafie = "Tego nie potrafi\xEA.";

// The ends of image record g mapped from those of figure record f (a segment
// or a line); the image first copied back into the figure when the previous
// transformation's image is the one to map.
template <class R>
void MapujKonce(R& f, R& g, const Mapa& m, bool zObrazu)
{
    // This is what chains transformations: after two shifts by (1, 0) a point from x = 0 has its
    // figure at 1 and its image at 2. Just the ends are copied; a line's slope is left to the
    // caller.
    if (zObrazu) {
        f.x1 = g.x1;
        f.y1 = g.y1;
        f.x2 = g.x2;
        f.y2 = g.y2;
    }
    const Pkt k1 = m(f.x1, f.y1), k2 = m(f.x2, f.y2);
    g.x1 = static_cast<float>(k1.x);
    g.y1 = static_cast<float>(k1.y);
    g.x2 = static_cast<float>(k2.x);
    g.y2 = static_cast<float>(k2.y);
}

}  // namespace

// Returns true while the key is down, and the routine must then stop; false means the parameters
// have been checked and the mapping may go on. Every routine calls it first, before it reads a
// parameter.
bool PanelPrzeksztalcen::Wpisywanie(int t)
{
    if (!KlawiszWcisniety(t)) {
        ParametryWpisane = true;
        SprawdzParametryPrzek(SkalaK);
        return false;
    }
    OknoGeometrii& o = okno_;
    const Wejscie& w = kWejscia[t];
    // The table and rezerwa2 stay disabled during input; Wykonaj enables them again.
    Wlacz(o.tabeleStatystyki.Grid1, false);
    Wlacz(o.boczny.rezerwa2, false);
    PokazPola(w.pola);
    // text_prz counts its labels from 1 and etykiety from 0. Labels without a box get an empty
    // text, which clears what the previous key left.
    for (int i = 1; i <= 3; ++i)
        UstawNapis(o.boczny.text_prz[static_cast<std::size_t>(i)], ZmienneWTekscie(w.etykiety[i - 1]));
    UstawNapis(o.pasek.PanelTekst, ZmienneWTekscie(PoJezyku(w.polski, w.angielski)));
    // The two controls are looked up by object name, so renaming them in the window breaks this
    // search.
    if (t != przek::SymetriaOsiowa) {
        Wlacz(o.okno.findChild<QWidget*>(QStringLiteral("rownolegle")), false);
        Wlacz(o.okno.findChild<QWidget*>(QStringLiteral("prostopadle")), false);
    }
    // The vector may also be marked on the plane, so marking switches from segments to vectors;
    // Wykonaj switches it back.
    if (t == przek::Przesuniecie) {
        Pokaz(o.narzedzia.wektory_row[1], true);
        Pokaz(o.narzedzia.wektory_pros[1], true);
        Zaznacz(o.narzedzia.check_wektor, true);
        Zaznacz(o.narzedzia.check_odcinek, false);
    }
    if (t == przek::Obrot) Pokaz(o.boczny.stop_rad, true);
    // With the old value selected, typing replaces it.
    if (QLineEdit* p = o.boczny.text_przek[1]; Fokus(p)) p->selectAll();
    return true;
}

// Ends the attempt without mapping anything and clears the choice, as Wykonaj does at its end.
void PanelPrzeksztalcen::Odmowa(const char* angielski)
{
    PokazKomunikat(PoJezyku(kNiepotrafie, angielski), IkonaKomunikatu::Informacja);
    ob().WybranePrzek = -1;
}

void PanelPrzeksztalcen::ZnakSrodka(float x, float y, long kolor)
{
    // The centre is stored even without a canvas, because the callers build their map from
    // SrodekPrzekX and SrodekPrzekY right after this call.
    SrodekPrzekX = x;
    SrodekPrzekY = y;
    if (Plotno* p = okno_.pic1) {
        p->UstawGruboscPiora(4);
        p->PunktRysuj(x, y, kolor);
        p->UstawGruboscPiora(Pisak());
    }
}

void PanelPrzeksztalcen::RysujOs()
{
    Obiekty& b = ob();
    // With a = b = 0 there is no line, and MapaSymetriiOsiowej would divide by zero. The axis
    // becomes x = c, in the box too; this stands before the canvas check so that the map gets the
    // default in either case.
    if (b.ParamPrzekA == 0 && b.ParamPrzekB == 0) {
        b.ParamPrzekA = 1;
        PiszPole(1, "1");
    }
    Plotno* p = okno_.pic1;
    if (!p) return;
    const Plaszczyzna& pl = okno_.plaszczyzna;
    const double a = b.ParamPrzekA, bb = b.ParamPrzekB, c = b.ParamPrzekC;
    double x1, x2, y1, y2;
    // A vertical axis has no slope, so it is drawn from edge to edge at x = c/a.
    if (bb == 0) {
        x1 = x2 = c / a;
        y1 = pl.lg.y;
        y2 = pl.pd.y;
    } else {
        x1 = pl.lg.x;
        x2 = pl.pd.x;
        // The axis goes in as its slope -a/b and its height c/b at x = 0: 2x + 4y = 8 gives -0.5
        // and 2.
        ObetnijProsta(-a / bb, x1, x2, y1, y2, pl.pd.y, pl.lg.y, 0, c / bb);
    }
    // The wider line in the background colour comes first and clears a band, so the gaps of the
    // dashed line stay visible over the grid or figure.
    p->UstawGruboscPiora(2);
    p->Linia(x1, y1, x2, y2, static_cast<long>(KolorTla));
    p->UstawGruboscPiora(1);
    p->UstawStylLinii(StylLinii::Kreskowana);
    p->Linia(x1, y1, x2, y2, static_cast<long>(KolorOsi));
    PioroFigury();
}

void PanelPrzeksztalcen::PrzesuniecieOWektor(int t)
{
    if (Wpisywanie(t)) return;
    const Obiekty& b = ob();
    if (Plotno* p = okno_.pic1) {
        const Plaszczyzna& pl = okno_.plaszczyzna;
        const float vx = okno_.stan.WektorVx, vy = okno_.stan.WektorVy;
        // The vector starts near the corner it points away from, so it runs into the plane. On a
        // plane from -10 to 10 the vector (3, -2) starts at (-9, 9) and ends at (-6, 7).
        const double x0 = 0.9 * (vx >= 0 ? pl.lg.x : pl.pd.x), y0 = 0.9 * (vy >= 0 ? pl.pd.y : pl.lg.y);
        p->UstawGruboscPiora(1);
        p->UstawStylLinii(StylLinii::Kropkowana);
        p->UstawKolorPiora(static_cast<long>(KolorRysowania));
        p->Linia(x0, y0, x0 + vx, y0 + vy);
        geometria_.RysujWektor(x0, y0, x0 + vx, y0 + vy);
        PioroFigury();
    }
    Wykonaj(t, MapaPrzesuniecia(b.ParamPrzekA, b.ParamPrzekB));
}

void PanelPrzeksztalcen::SymetriaOsiowa(int t)
{
    if (Wpisywanie(t)) return;
    const Obiekty& b = ob();
    // An ellipse record holds one aspect and no tilt, so after an affinity only a horizontal or
    // vertical axis is accepted. The refusal comes before RysujOs, so no axis is left on the
    // canvas.
    if (b.PoPowinowactwie == -1 && b.ParamPrzekA != 0 && b.ParamPrzekB != 0) return Odmowa("I be able to this.");
    RysujOs();
    Wykonaj(t, MapaSymetriiOsiowej(b.ParamPrzekA, b.ParamPrzekB, b.ParamPrzekC));
}

void PanelPrzeksztalcen::SymetriaSrodkowa(int t)
{
    if (Wpisywanie(t)) return;
    const Obiekty& b = ob();
    ZnakSrodka(static_cast<float>(b.ParamPrzekA), static_cast<float>(b.ParamPrzekB), static_cast<long>(KolorOsi));
    // A central symmetry is a half-turn, which does not tilt an ellipse, so no refusal is needed
    // here.
    Wykonaj(t, MapaObrotu(SrodekPrzekX, SrodekPrzekY, kPiSingle));
}

void PanelPrzeksztalcen::ObrotFigury(int t)
{
    if (Wpisywanie(t)) return;
    Obiekty& b = ob();
    // A turned ellipse could not be stored either; after an affinity only the values 0 and
    // kPiSingle pass.
    if (b.PoPowinowactwie == -1 && SkalaK != 0 && SkalaK != kPiSingle) return Odmowa("That can not.");
    b.KatObrotu = KatObrotu(SkalaK, Zaznaczony(okno_.boczny.stop_rad));
    ZnakSrodka(SrodekWpisanyX, SrodekWpisanyY, okno_.pic1 ? okno_.pic1->KolorPiora() : 0);
    Wykonaj(t, MapaObrotu(SrodekPrzekX, SrodekPrzekY, b.KatObrotu));
    Pokaz(okno_.boczny.stop_rad, false);
}

// A scale of 0 maps everything onto one point: it acts as 1 and says so.
void PanelPrzeksztalcen::SkalaNiezerowa(int t)
{
    // Must run before the map is built. The scale, the box and the stored text change together, so
    // that all three agree.
    if (SkalaK != 0) return;
    SkalaK = 1;
    PiszPole(1, "1");
    ParametryPrzek[t][1] = "1";
}

void PanelPrzeksztalcen::Jednokladnosc(int t)
{
    if (Wpisywanie(t)) return;
    SkalaNiezerowa(t);
    ZnakSrodka(SrodekWpisanyX, SrodekWpisanyY, static_cast<long>(KolorOsi));
    Wykonaj(t, MapaJednokladnosci(SrodekPrzekX, SrodekPrzekY, SkalaK));
}

void PanelPrzeksztalcen::Powinowactwo(int t)
{
    if (Wpisywanie(t)) return;
    SkalaNiezerowa(t);
    if (okno_.pic1) okno_.pic1->UstawGruboscPiora(Pisak());
    Wykonaj(t, MapaPowinowactwa(SkalaK));
    // Set after the mapping and only when there are circles: a figure of segments and lines can
    // still be turned or reflected freely.
    if (ob().LiczbaOkregow > 0) ob().PoPowinowactwie = -1;
}

// The common last step: maps segments, lines and circles in turn, each drawn as soon as its image
// is ready. The caller must have built m and settled SkalaK, which the circles use beside the map.
void PanelPrzeksztalcen::Wykonaj(int t, const Mapa& m)
{
    OknoGeometrii& o = okno_;
    Obiekty& b = ob();
    Wlacz(o.tabeleStatystyki.Grid1, true);
    Wlacz(o.boczny.rezerwa2, true);
    Zaznacz(o.narzedzia.check_wektor, false);
    Zaznacz(o.narzedzia.check_odcinek, true);

    for (int i = 0; i < b.LiczbaOdcinkow && i <= kMaksOdcinkow; ++i) {
        MapujKonce(b.Odcinki[static_cast<std::size_t>(i)], b.OdcinkiObrazu[static_cast<std::size_t>(i)], m,
                   b.JestObraz);
        RysujOdcinekPrzek(t, i);
    }

    if (b.LiczbaProstych > 0) PioroFigury();
    for (int i = 0; i < b.LiczbaProstych && i <= kMaksProstych; ++i) {
        Prosta& f = b.Proste[static_cast<std::size_t>(i)];
        Prosta& g = b.ProsteObrazu[static_cast<std::size_t>(i)];
        // The slope moves with the ends, and has to be copied before the new image slope
        // overwrites g.a.
        if (b.JestObraz) f.a = g.a;
        MapujKonce(f, g, m, b.JestObraz);
        // A vertical image keeps its slope: the drawing knows it by x1 = x2.
        if (g.x2 != g.x1) g.a = (g.y2 - g.y1) / (g.x2 - g.x1);
        RysujProstaFigury(i);
    }

    if (b.LiczbaOkregow > 0) PioroFigury();
    for (int i = 0; i < b.LiczbaOkregow && i <= kMaksOkregow; ++i) {
        Okrag& f = b.Okregi[static_cast<std::size_t>(i)];
        Okrag& g = b.OkregiObrazu[static_cast<std::size_t>(i)];
        // Only the geometry comes back from the image; the figure keeps its own style, and the
        // assignment below hands that style on to the image.
        if (b.JestObraz) {
            f.sx = g.sx;
            f.sy = g.sy;
            f.r = g.r;
            f.aspekt = g.aspekt;
        }
        g = ObrazOkregu(t, f, m, SkalaK);
        if (Plotno* p = o.pic1) {
            p->Elipsa(f.sx, f.sy, f.r, f.aspekt, static_cast<long>(KolorRysowania));
            p->Elipsa(g.sx, g.sy, g.r, g.aspekt, static_cast<long>(KolorDrugi));
        }
    }

    // Set after the three loops, which all read it: from now on the next transformation starts
    // from this image.
    b.JestObraz = true;
    UstawNapis(o.pasek.PanelTekst,
               PoJezyku(kPodpowiedzFigury[0], t == przek::SymetriaOsiowa
                                                  ? kPodpowiedzFigury[1]
                                                  : "Draw any figure or press key of transformation."));
    Zaznacz(o.narzedzia.check_wektor, false);
    Zaznacz(o.narzedzia.check_odcinek, true);
    PokazPola(0);
    b.WybranePrzek = -1;
}

}  // namespace narvoA
