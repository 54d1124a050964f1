/*
 * Prepares the window for a curve's run and gives it back afterwards. A run builds the pen guard
 * first, switches the options off, reads its formula and definition lines, and then asks for the
 * range, stopping when that fails. The range boxes are evaluated through the same globals as the
 * curve, so a caller must clear WzorGotowy again before its own first evaluation.
 */
#include "graphs/krzywe_okno.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "engine/silnik.h"
#include "engine/tekst.h"
#include "common/stan_rysunku.h"
#include "engine/zmienne.h"
#include "graphs/okno_wykresow.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

PioroKrzywej::PioroKrzywej(OknoWykresow& o)
    : o_(o), grubosc_(GruboscPiora), kropki_(Zaznaczony(o.kolumnaPrawa.param[0]))
{
}

PioroKrzywej::~PioroKrzywej()
{
    // The global comes first, since the canvas is set from it below. The canvas gets a whole
    // number, while the global keeps its fraction.
    GruboscPiora = grubosc_;
    Zaznacz(o_.kolumnaPrawa.param[0], kropki_);
    if (o_.pic1) o_.pic1->UstawGruboscPiora(static_cast<int>(GruboscPiora));
}

std::string WzorPola(QLineEdit* pole)
{
    const std::string w = MaleLitery(Napis(pole));
    UstawNapis(pole, w);
    return w;
}

void WylaczOpcjeKrzywej(OknoWykresow& o)
{
    // Index 3 is missing on purpose of the list: Check[3] keeps whatever state it has.
    for (int i : {0, 1, 2, 4})
        Zaznacz(o.kolumnaPrawa.Check[i], false);
    for (int i : {1, 2})
        Wcisnij(o.kolumnaPrawa.rib_pole[i], false);
}

// The ends are written one by one, so after a failure in the second box t0 already holds a new
// value; callers must not use either when this returns false.
bool CzytajZakres(OknoWykresow& o, double& t0, double& t1)
{
    double* konce[2] = {&t0, &t1};
    for (int i = 0; i < 2; ++i) {
        QLineEdit* pole = o.pasek.td_rowd[i];
        const std::string tekst = MaleLitery(Trim(Napis(pole)));
        UstawNapis(pole, tekst);
        std::string wzor = TekstZakresu(tekst);
        WzorGotowy = false;
        WartoscFunkcji(wzor, 0.0);
        if (wzor == "!") return false;
        if (WynikTekst == "#") {
            UstawNapis(pole, "#");
            return false;
        }
        *konce[i] = Wynik;
    }
    return true;
}

void OpiszKierunek(OknoWykresow& o, bool rosnacy)
{
    const std::string kreska(1, static_cast<char>(rosnacy ? 163 : 179));
    UstawNapis(o.pasek.td_rowdd, kreska + "T" + kreska);
}

ZakresWidoku Widok(const Plotno* p)
{
    if (!p) return {-4, 4, -3, 3};
    // The order is left, right, bottom, top, as in the default above. The height is added to the
    // top, so with y growing upwards it is negative: a top of 3 and a height of -6 give a bottom
    // of -3.
    return {p->SkalaLewo(), p->SkalaLewo() + p->SkalaSzerokosc(), p->SkalaGora() + p->SkalaWysokosc(), p->SkalaGora()};
}

LinieDefinicji CzytajLinie(const PanelDefinicji& p, int pierwsza)
{
    LinieDefinicji l;
    for (int i = 0; i < 3; ++i) {
        const std::size_t k = static_cast<std::size_t>(pierwsza + i);
        const std::string linia = Napis(p.info_tekst[k]);
        // A walk's readout left in a line defines nothing.
        if (k >= p.odczytRuchu.size() || linia != p.odczytRuchu[k]) l[static_cast<std::size_t>(i)] = linia;
    }
    return l;
}

void ZapiszLinie(PanelDefinicji& p, int pierwsza, const LinieDefinicji& l, const LinieDefinicji& przeczytane)
{
    for (std::size_t i = 0; i < 3; ++i) {
        QLineEdit* pole = p.info_tekst[static_cast<std::size_t>(pierwsza) + i];
        // A readout that CzytajLinie left out is blank in both sets, so it compares equal and
        // stays visible in its box.
        if (pole && przeczytane[i] != l[i]) UstawNapis(pole, l[i]);
    }
}

}  // namespace narvoA
