// The neighbourhood tool Otocz on the main window: its key and panel, the
// strip over the neighbourhood of x0 and the band about the limit, drawn
// in XOR so that drawing them again takes them away, and the statement of
// the limit in symbols. The limits themselves are analysis/granice.h.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <stdexcept>

#include "analysis/analiza.h"
#include "analysis/granice.h"
#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/wzor.h"
#include "engine/zmienne.h"
#include "engine/znaki.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "platform/filtr_pola.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// Colour 9 of the 16-colour palette.
constexpr long kJasnoniebieski = 0xFF0000;

// Turns a one-byte mark into a string, so that + appends it; a bare number added to a literal
// would move the pointer instead.
std::string Z(unsigned char c)
{
    return std::string(1, static_cast<char>(c));
}

// What the panel states: x tends to x0 (from the left: "_"), to +inf or to
// -inf; y tends to a value or to an infinity.
std::string TekstX(double x0, bool lewa)
{
    return " " + Z(Znak::Rownowaznosc) + FormatOgolny(ZaokraglijParzyscie(x0, 2)) + (lewa ? "_" : "") + "  " +
           Z(Znak::KoniecGranicy);
}
std::string TekstXNieskonczonosc(bool plus)
{
    return " " + Z(Znak::Rownowaznosc) + (plus ? " +" : " -") + Z(Znak::Nieskonczonosc) + "   " +
           Z(Znak::KoniecGranicy);
}
std::string TekstY(const std::string& wartosc)
{
    return " " + Z(Znak::Rownowaznosc) + " " + wartosc;
}
std::string TekstYNieskonczonosc(bool plus)
{
    return " " + Z(Znak::Rownowaznosc) + (plus ? " +" : " -") + Z(Znak::Nieskonczonosc);
}

// A box's expression, lower-cased, at x = 10.
std::optional<double> WartoscWyrazenia(const QLineEdit* pole)
{
    // With the mark clear the main engine compiles its formula anew at its next use.
    WzorGotowy = false;
    Wzor f(MaleLitery(Napis(pole)));
    // A constant such as 2^3 gives 8 whatever the argument; an expression in x is read at 10, so
    // x/4 gives 2.5.
    return f.Wartosc(10.0);
}

std::string Liczba(double x, int miejsca)
{
    return FormatOgolny(ZaokraglijParzyscie(x, miejsca));
}

}  // namespace

// Wires the panel once its widgets exist; a widget that is null is passed over. The connections
// use kontekst_ as their context object, so Qt drops them when it is destroyed and no handler runs
// on a dead tool.
void Analiza::PolaczOtoczenie()
{
    PanelBoczny& b = okno_.boczny;
    if (KlawiszObrazkowy* k = okno_.pasek.otoczenie) k->UstawAkcje([this](bool) { Otocz(); });
    if (b.otoczenie_koniec)
        QObject::connect(b.otoczenie_koniec, &QPushButton::clicked, &kontekst_, [this] { otoczenie_koniec_Click(); });
    for (QCheckBox* c : {b.granica_plus, b.granica_minus})
        if (c) QObject::connect(c, &QCheckBox::clicked, &kontekst_, [this, c] { granica_nieskonczonosc_Click(c); });
    // The element type is spelled out so that both buttons are taken as QAbstractButton. A change
    // of side drops the infinity flags, which belong to the side examined before.
    for (QAbstractButton* c : std::initializer_list<QAbstractButton*>{b.granica_p, b.granica_l})
        if (c)
            QObject::connect(c, &QAbstractButton::clicked, &kontekst_, [this] {
                ZerujNieskonczonosci();
                Fokus(okno_.pic1);
            });
    for (QCheckBox* c : {b.eps_pokaz, b.otocz_pokaz})
        if (c) QObject::connect(c, &QCheckBox::clicked, &kontekst_, [this] { Fokus(okno_.pic1); });
    // Rewrites the key in place before the box receives it: '*' becomes the dot mark, Enter and
    // line feed pass unchanged, and X (88) becomes x (120). The cast through unsigned char keeps
    // codes above 127 from turning negative.
    const auto mapuj = [](int& k) {
        if (k == '*')
            k = Znak::Kropka;
        else if (k != 13 && k != 10)
            k = static_cast<unsigned char>(MaleLitery(std::string(1, static_cast<char>(k)))[0]);
    };
    if (b.otoczenie_text)
        new FiltrPolaWzoru(&kontekst_, b.otoczenie_text,
                           [this, mapuj](int& k) {
                               // A key typed here may change x0, and the infinity flags found for
                               // the old x0 would no longer hold. The radius box below needs no
                               // such reset, as the limit does not depend on it.
                               mapuj(k);
                               ZerujNieskonczonosci();
                           },
                           {}, {});
    if (b.promien) new FiltrPolaWzoru(&kontekst_, b.promien, mapuj, {}, {});
}

// GranicaOtoczenia only raises these flags, so they last until a handler calls this. Left raised,
// they would make KsztaltyOtoczenia leave out the band of a finite limit found later.
void Analiza::ZerujNieskonczonosci()
{
    okno_.plaszczyzna.rysunek.DazyDoPlusNiesk = false;
    okno_.plaszczyzna.rysunek.DazyDoMinusNiesk = false;
}

// Nothing has to be erased here: the press that opened the panel already took the drawing away and
// emptied the list of shapes.
void Analiza::otoczenie_koniec_Click()
{
    OknoAnalizy& o = okno_;
    ZerujNieskonczonosci();
    Pokaz(o.pasek.pan_ot, false);
    Pokaz(o.boczny.panel_otocz, false);
    o.plaszczyzna.rysunek.OtoczenieAktywne = false;
    Wcisnij(o.pasek.otoczenie, false);
    Fokus(o.pic1);
}

// The limits at infinity and at a point exclude each other; with either
// checked the neighbourhood of a point has no meaning.
void Analiza::granica_nieskonczonosc_Click(QCheckBox* c)
{
    PanelBoczny& b = okno_.boczny;
    ZerujNieskonczonosci();
    // The sender is told apart by its pointer. The other box is cleared only when this one has
    // just been checked, so both can be off but a click never leaves both on.
    QCheckBox* druga = c == b.granica_plus ? b.granica_minus : b.granica_plus;
    if (Zaznaczony(c)) Zaznacz(druga, false);
    const bool nieskonczonosc = Zaznaczony(b.granica_plus) || Zaznaczony(b.granica_minus);
    // The strip's box follows the infinity boxes and does not remember its earlier state: it comes
    // back checked when both are off, even if the user had cleared it before.
    if (nieskonczonosc) Zaznacz(b.otocz_pokaz, false);
    if (!nieskonczonosc) Zaznacz(b.otocz_pokaz, true);
    Wlacz(b.otocz_pokaz, !nieskonczonosc);
    Wlacz(b.promien, !nieskonczonosc);
    Pokaz(b.granica_l, !nieskonczonosc);
    Pokaz(b.granica_p, !nieskonczonosc);
    Fokus(okno_.pic1);
}

// The entry point of the tool's key. An exception thrown while the boxes are read or the formula
// is evaluated ends here: epsilon gets a usable value, and the lowered flag keeps the next press
// from redrawing in XOR shapes that may never have reached the screen.
void Analiza::Otocz()
{
    try {
        OtoczKroki();
    } catch (const std::exception&) {
        UstawNapis(okno_.boczny.epsilon, "0" + SeparatorDziesietny + "05");
        okno_.plaszczyzna.rysunek.OtoczenieAktywne = false;
        KoniecOtoczenia();
    }
}

// Puts the canvas back to plain copying, with the line style, empty fill and colour of the graph.
// Each way out of OtoczKroki past its canvas check ends with this call; without it later drawing
// would go on in XOR. The pen width is restored in RysujOtoczenie instead.
void Analiza::KoniecOtoczenia()
{
    Plotno* p = okno_.pic1;
    if (!p) return;
    p->UstawTrybRysowania(TrybRysowania::Kopiuj);
    p->UstawStylLinii(Zaznaczony(okno_.kolumnaPrawa.styl) ? StylLinii::Kropkowana : StylLinii::Ciagla);
    p->UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
    p->UstawKolorPiora(static_cast<long>(KolorWykresu1));
    Fokus(p);
}

// The drawing in XOR: the same shapes drawn again take it away.
void Analiza::RysujOtoczenie()
{
    // The caller must have checked pic1. To erase, the list and the pen and brush settings must be
    // those of the first drawing, so the list may be emptied only after this call.
    Plotno& p = *okno_.pic1;
    p.UstawTrybRysowania(static_cast<TrybRysowania>(TrybXor));
    for (const KsztaltOtoczenia& k : ksztaltyOtoczenia_) {
        if (k.kropka) {
            // A dot takes its size from the pen, and only x1 and y1 of its shape are used.
            p.UstawGruboscPiora(okno_.stan.RozmiarKropki);
            p.PunktRysuj(k.x1, k.y1);
        } else {
            p.UstawGruboscPiora(1);
            p.Prostokat(k.x1, k.y1, k.x2, k.y2);
        }
    }
    p.UstawGruboscPiora(static_cast<int>(std::lround(GruboscPiora)));
}

// x0, epsilon and the radius from the panel's boxes, the bad ones written
// back as the tool reads them; none for a bad radius.
std::optional<Analiza::DaneOtoczenia> Analiza::CzytajOtoczenie()
{
    // Runs before GranicaOtoczenia, which takes eps from the result and, for statistics, the level
    // stored in granice below.
    OknoAnalizy& o = okno_;
    PanelBoczny& b = o.boczny;
    StanPlaszczyzny& r = o.plaszczyzna.rysunek;
    double x0 = 1;
    if (const std::optional<double> v = WartoscWyrazenia(b.otoczenie_text))
        x0 = *v;
    else
        UstawNapis(b.otoczenie_text, "1");
    // Rounding comes before the tests, so 0.000000001 counts as 0 and becomes 0.02, while -0.1
    // becomes 0.1. Past this point eps is positive, which keeps the band's top above its bottom.
    double eps = ZaokraglijParzyscie(LiczbaWpisana(Napis(b.epsilon)), 8);
    if (eps < 0) {
        eps = -eps;
        UstawNapis(b.epsilon, FormatOgolny(eps));
    }
    if (eps == 0) {
        eps = 0.02;
        UstawNapis(b.epsilon, "0" + SeparatorDziesietny + "02");
    }
    const bool statystyka = Zaznaczony(o.menus.wykres_statyk[1]) || Zaznaczony(o.menus.wykres_statyk[2]);
    // For statistics the strip keeps this zero width, since the radius box is not read.
    double lewy = x0, prawy = x0;
    if (!statystyka) {
        const std::string t = Napis(b.promien);
        // This catches only the literal texts; an expression worth 0, such as 1-1, is met further
        // down, where 0.5 is used and the box keeps its text.
        if (t.empty() || t == "0") UstawNapis(b.promien, "0" + SeparatorDziesietny + "5");
        std::optional<double> promien = WartoscWyrazenia(b.promien);
        if (!promien) {
            UstawNapis(b.promien, "#");
            return std::nullopt;
        }
        // The box shows three places, but the strip is computed with the full value.
        if (*promien < 0) {
            promien = -*promien;
            UstawNapis(b.promien, Liczba(*promien, 3));
        }
        if (*promien == 0) promien = 0.5;
        lewy = x0 - *promien;
        prawy = x0 + *promien;
    } else {
        // For statistics the number in the x0 box is a level of the data, brought to the plane's
        // scale. With MaksDanych 50 and the view's top at 6, h is 10: a level of 20 goes to 2 and
        // an epsilon of 0.5 to 0.05. Both stored limits receive it, so the band lies there
        // whichever infinity is checked.
        const double h = r.MaksDanych == 0 ? 1 : std::fabs(1.2 * r.MaksDanych / o.plaszczyzna.lg.y.Wartosc());
        granice.GranicaPlusNiesk = granice.GranicaMinusNiesk = static_cast<float>(x0 / h);
        eps /= h;
    }

    return DaneOtoczenia{x0, eps, lewy, prawy};
}

// The band about the limit (PasGora, PasDol), the limit at a point with it;
// false when no limit is found at the point.
bool Analiza::GranicaOtoczenia(const DaneOtoczenia& d, std::optional<GranicaWPunkcie>& wPunkcie)
{
    // wPunkcie is filled only when a limit at a point is computed; KsztaltyOtoczenia later tells
    // the cases apart by whether it holds a value.
    OknoAnalizy& o = okno_;
    PanelBoczny& b = o.boczny;
    StanPlaszczyzny& r = o.plaszczyzna.rysunek;
    const Plaszczyzna& pl = o.plaszczyzna;
    const double gora = pl.lg.y.Wartosc(), dol = pl.pd.y.Wartosc();
    const bool plus = Zaznaczony(b.granica_plus), minus = Zaznaczony(b.granica_minus);
    const bool prawa = Zaznaczony(b.granica_p);
    const bool zwykla = JestWykres && wykres_ && !WzorZdanie && !TrybZbiorow && !wykres_->WykresRownosc && !WzorRelacja;
    const auto pasmo = [&r, eps = d.eps](double srodek) {
        r.PasGora = static_cast<float>(srodek + eps);
        r.PasDol = static_cast<float>(srodek - eps);
    };
    // These bounds stand for no band: a view at most 1000 high fails the range test in
    // KsztaltyOtoczenia, so nothing is drawn about them.
    const auto bezPasma = [&r] {
        r.PasGora = 1000;
        r.PasDol = -1000;
    };
    Wzor f(WzorBiezacy);
    // The function refers to f and does not copy it, so f has to live as long as the probing.
    const FunkcjaGranicy funkcja = [&f](double x) { return f.Wartosc(x); };
    if (zwykla || (Widoczny(b.statyk_panel) && !WzorBiezacy.empty())) {
        if (plus || minus) {
            const float G = plus ? granice.GranicaPlusNiesk : granice.GranicaMinusNiesk;
            // 99999 marks a limit that is not stored, and a float holds it exactly, so the
            // comparison works. A stored limit wins; the probing is done only without one, and
            // only when WarunekDziedziny is empty.
            if (G != 99999) {
                pasmo(G);
            } else {
                bezPasma();
                if (WarunekDziedziny.empty()) PokazGraniceNieskonczona(GranicaNieskonczona(funkcja, plus), plus);
            }
        } else {
            // A test on the text alone: x^2/(x-1) asks for the coarse scale, 1/(x-1) does not.
            const bool gruba = InStr(WzorBiezacy, "^") > 0 && InStr(WzorBiezacy, "/(") > 0;
            wPunkcie = Granica(funkcja, d.x0, prawa, gruba, dol, gora);
            if (wPunkcie->nieskonczonosc > 0) r.DazyDoPlusNiesk = true;
            if (wPunkcie->nieskonczonosc < 0) r.DazyDoMinusNiesk = true;
            const bool calkowite = Zaznaczony(o.kolumnaPrawa.Check[4]);
            // With whole-number arguments there is no limit at a point, whatever the probes say.
            // Otherwise failure needs both no value beside x0 and no infinite limit, as for
            // sqrt(x) at 0 from the left.
            if (wPunkcie->pas && !calkowite) {
                pasmo(*wPunkcie->pas);
            } else {
                bezPasma();
                if (calkowite || wPunkcie->nieskonczonosc == 0) return false;
            }
        }
    } else if (Widoczny(b.statyk_panel)) {
        pasmo(granice.GranicaPlusNiesk);
    }

    return true;
}

// The band, the strip and their dots to draw, the limit point offered to
// the point tools, and the statement of the limit.
void Analiza::KsztaltyOtoczenia(const DaneOtoczenia& d, const std::optional<GranicaWPunkcie>& wPunkcie)
{
    // Fills the list that RysujOtoczenie draws, so it runs after the band bounds and the infinity
    // flags are settled. The epsilon part comes first because it may shorten the strip that the
    // last part adds.
    OknoAnalizy& o = okno_;
    PanelBoczny& b = o.boczny;
    StanPlaszczyzny& r = o.plaszczyzna.rysunek;
    const Plaszczyzna& pl = o.plaszczyzna;
    const double gora = pl.lg.y.Wartosc(), dol = pl.pd.y.Wartosc();
    const double lewaKrawedz = pl.lg.x.Wartosc(), prawaKrawedz = pl.pd.x.Wartosc();
    const bool plus = Zaznaczony(b.granica_plus), minus = Zaznaczony(b.granica_minus);
    const bool prawa = Zaznaczony(b.granica_p);
    const double x0 = d.x0;
    // The shapes: the band about the limit, the strip over the neighbourhood.
    Obiekty& ob = o.obiekty;
    ob.KlikX = ob.KlikY = ob.KoniecX = ob.KoniecY = 0;
    // The strip spans the whole height of the view unless an infinite limit narrows it below.
    double stripGora = gora, stripDol = dol;
    const bool nieskonczona = r.DazyDoPlusNiesk || r.DazyDoMinusNiesk;
    std::string tekstX = plus || minus ? TekstXNieskonczonosc(plus) : TekstX(x0, !prawa), tekstY;
    if (Zaznaczony(b.eps_pokaz)) {
        // For a limit at +inf the band starts at the y axis and runs right, for -inf it ends
        // there; for a point it crosses the whole view.
        const double x1 = plus ? 0 : lewaKrawedz, x2 = minus ? 0 : prawaKrawedz;
        const double wysokosc = gora - dol;
        const double srodek = (r.PasGora + r.PasDol) / 2.0;
        if (plus || minus) tekstY = TekstY(Liczba(srodek, 3));
        const bool wZasiegu = ((r.PasGora <= gora || r.PasGora > dol) && wysokosc > std::fabs(r.PasGora)) ||
                              ((r.PasDol >= dol || gora > r.PasDol) && wysokosc > std::fabs(r.PasDol));
        if (!nieskonczona && wZasiegu) {
            // The band is cut to the view: 4.9 to 5.1 under a top edge of 5 is drawn from 4.9 to
            // 5. This d hides the parameter d until the block ends.
            const double g = std::min<double>(r.PasGora, gora), d = std::max<double>(r.PasDol, dol);
            ksztaltyOtoczenia_.push_back({x1, g, x2, d, false});
            // The dot marks the limit's value on the y axis.
            ksztaltyOtoczenia_.push_back({0, srodek, 0, 0, true});
            if (wPunkcie) {
                const std::string y = Liczba(srodek, 2);
                // The limit at a point is handed on as the y of the clicked and the end point; the
                // strip's part below adds the x.
                ob.KlikY = ob.KoniecY = srodek;
                ob.ZmianaObiektow = 0;
                TekstyXY[0][0] = Liczba(x0, 1);
                TekstyXY[1][0] = y;
                tekstY = TekstY(y);
                if (Widoczny(o.pasek.t_row[0]) && Zaznaczony(o.narzedzia.check_odcinek)) {
                    UstawNapis(o.pasek.t_row[0], TekstyXY[0][0]);
                    UstawNapis(o.pasek.t_row[1], y);
                }
            }
            PokazTekstyGranicy(tekstX, tekstY);
        } else if (wPunkcie && !wPunkcie->f0) {
            // Reached when no band is drawn and f(x0) is undefined. The strip then runs from the x
            // axis towards the infinity. For 1/x at 0 from the right v is 1000, above 100, so it
            // reaches the top edge and plus infinity is stated; with KolkoKonca set, a v of 3.5
            // would end it at 3.5 and state that number. If v is the marker, neither branch
            // applies: the strip keeps its full height and the y text stays empty.
            const double v = wPunkcie->v;
            if (v >= 0 && v != kBrakGranicy) {
                const bool doKrawedzi = !granice.KolkoKonca || v > 100;
                stripDol = 0;
                stripGora = doKrawedzi ? gora : v;
                tekstY = doKrawedzi ? TekstYNieskonczonosc(true) : TekstY(Liczba(v, 2));
            } else if (v < 0 && v != -kBrakGranicy) {
                const bool doKrawedzi = !granice.KolkoKonca || v < -100;
                stripDol = doKrawedzi ? dol : v;
                stripGora = 0;
                tekstY = doKrawedzi ? TekstYNieskonczonosc(false) : TekstY(Liczba(v, 2));
            }
            PokazTekstyGranicy(tekstX, tekstY);
        }
    }
    if (Zaznaczony(b.otocz_pokaz)) {
        // Uses the strip's final bounds; the dot marks x0 on the x axis.
        ksztaltyOtoczenia_.push_back({d.prawy, stripGora, d.lewy, stripDol, false});
        ksztaltyOtoczenia_.push_back({x0, 0, 0, 0, true});
        ob.KlikX = ob.KoniecX = x0;
        ob.ZmianaObiektow = 0;
    }
}

void Analiza::OtoczKroki()
{
    // Works as a switch: a press with the panel hidden opens it and takes the old drawing away,
    // the next one hides it, reads the boxes and draws.
    OknoAnalizy& o = okno_;
    Plotno* p = o.pic1;
    if (!p) return;
    PanelBoczny& b = o.boczny;
    StanPlaszczyzny& r = o.plaszczyzna.rysunek;
    WzorGotowy = false;
    RysowanieWykresu = false;
    // Colour and fill are set before the two cases part, because erasing in XOR needs the same
    // ones as drawing.
    const long kolor = KolorWykresu1 == 0 ? kJasnoniebieski : static_cast<long>(KolorWykresu2);
    p->UstawKolorWypelnienia(kolor);
    p->UstawKolorPiora(kolor);
    p->UstawStylWypelnienia(Zaznaczony(o.kolumnaPrawa.styl) ? StylWypelnienia::Pelne : StylWypelnienia::UkosneWDol);
    Pokaz(b.calka_pan, false);
    Pokaz(o.pasek.pan_ot, false);
    p->UstawStylLinii(StylLinii::CiaglaWewnatrz);

    if (!Widoczny(b.panel_otocz)) {
        Pokaz(b.panel_otocz, true);
        // Drawing again erases only what is on the screen; without the flag's test this would put
        // the shapes there. The flag and the list are reset after it, since it reads the list.
        if (r.OtoczenieAktywne) RysujOtoczenie();
        r.OtoczenieAktywne = false;
        ksztaltyOtoczenia_.clear();
        KoniecOtoczenia();
        return;
    }
    Pokaz(b.panel_otocz, false);
    // Raised ahead of the work; the paths below that draw nothing lower it again.
    r.OtoczenieAktywne = true;
    ksztaltyOtoczenia_.clear();

    const std::optional<DaneOtoczenia> d = CzytajOtoczenie();
    if (!d) {
        r.OtoczenieAktywne = false;
        KoniecOtoczenia();
        return;
    }
    std::optional<GranicaWPunkcie> wPunkcie;
    if (!GranicaOtoczenia(*d, wPunkcie)) {
        // No limit found: the panel closes and nothing is drawn.
        r.OtoczenieAktywne = false;
        Wcisnij(o.pasek.otoczenie, false);
        KoniecOtoczenia();
        return;
    }
    // The shapes must be listed before they are drawn, and the list is kept afterwards for the
    // press that erases them.
    KsztaltyOtoczenia(*d, wPunkcie);
    RysujOtoczenie();
    KoniecOtoczenia();
}

void Analiza::PokazTekstyGranicy(const std::string& x, const std::string& y)
{
    PasekWzorow& p = okno_.pasek;
    UstawNapis(p.t_ot[1], x);
    UstawNapis(p.t_ot[3], y);
    // The texts are set in any case, but the panel appears only while fun_dowolna is pressed.
    if (Wcisniety(p.fun_dowolna)) Pokaz(p.pan_ot, true);
}

// States a limit found by probing, for which there is no band. Brak returns before the labels are
// touched, and the panel stays hidden as OtoczKroki left it; otherwise it is shown whether or not
// fun_dowolna is pressed.
void Analiza::PokazGraniceNieskonczona(const GranicaWNieskonczonosci& g, bool plus)
{
    std::string y;
    switch (g.rodzaj) {
    case RodzajGranicy::Brak: return;
    case RodzajGranicy::Skonczona: y = TekstY(Liczba(g.L, 3)); break;
    case RodzajGranicy::PlusNieskonczonosc: y = TekstYNieskonczonosc(true); break;
    case RodzajGranicy::MinusNieskonczonosc: y = TekstYNieskonczonosc(false); break;
    }
    UstawNapis(okno_.pasek.t_ot[1], TekstXNieskonczonosc(plus));
    UstawNapis(okno_.pasek.t_ot[3], y);
    Pokaz(okno_.pasek.pan_ot, true);
}

}  // namespace narvoA
