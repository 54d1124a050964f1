// Typing onto the canvas: while the drawing option is ticked, the keys
// typed on the canvas are printed from the last press point on and kept in
// the store of canvas texts, so that every redraw of the plane prints them
// again at their places.
#include <QCheckBox>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "plane/reguly_klawiszy.h"
#include "plane/uslugi.h"
#include "engine/zmienne.h"
#include "platform/czcionki.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

constexpr const char* kKrojGotycki = kCzcionkaSymbolb;
constexpr int kCtrlV = 22;

// Canvas texts are erased by printing them again in the background colour,
// which takes letters without smoothed edges.
void PiszZnak(Plotno& p, double x, double y, unsigned char znak)
{
    const bool wygladzony = p.WygladzanieTekstu();
    p.UstawWygladzanieTekstu(false);
    p.UstawBiezace(x, y);
    p.PiszDalej(std::string(1, static_cast<char>(znak)));
    p.UstawWygladzanieTekstu(wygladzony);
}

}  // namespace

// The face of a character of the Latin or the Gothic set.
void Plaszczyzna::UstawKrojNapisu(bool lacinski)
{
    Plotno& p = *Plotno_();
    p.UstawCzcionke(lacinski ? CzcionkaLiter : kKrojGotycki);
    p.UstawPogrubienie(!lacinski);
    p.UstawRozmiarCzcionki(lacinski ? RozmiarDuzy : RozmiarWielki);
}

// Backspace prints the erased character again in the background colour, in
// its own face, where it stood.
void Plaszczyzna::WymazCofniety(const ZnakNapisu& z)
{
    Plotno& p = *Plotno_();
    UstawKrojNapisu(z.lacinski);
    p.UstawKolorPiora(static_cast<long>(KolorTla));
    PiszZnak(p, z.x, z.y, z.znak);
    xNapisu_ = z.x;
}

void Plaszczyzna::pic1_KeyPress(int& KeyAscii)
{
    Plotno* wsk = Plotno_();
    if (!wsk) return;
    Plotno& p = *wsk;
    if (KeyAscii == kCtrlV) {
        KeyAscii = 0;
        return;
    }
    const bool lacinskie = !Wcisniety(okno_.kolumnaPrawa.litery);
    KeyAscii = ZnakKlawiszaNapisu(KeyAscii, lacinskie, CzcionkaWzorow == "Gothic");
    if (!Zaznaczony(okno_.kolumnaPrawa.Check[3]) || KeyAscii == kod::Enter || KeyAscii == kod::Esc) {
        if (KeyAscii == kod::Spacja) okno_.uslugi.RuchStrzalkami(kod::Esc, 0);
        return;
    }
    okno_.obiekty.LiczbaPunktowTrojkata = 0;
    for (auto& punkt : okno_.obiekty.PunktyTrojkata)
        punkt[0] = punkt[1] = 0;

    const double sm = SkalaUkladu * MnoznikZakresu;
    if (!NapisRozpoczety) {
        if (!napisy.Rozpocznij(okno_.obiekty.PoczatekX - 0.02 * sm, static_cast<Kolor>(p.KolorPiora()))) return;
        UstawKrojNapisu(lacinskie);
        p.UstawGruboscPiora(okno_.stan.RozmiarKropki);
        p.PunktRysuj(okno_.obiekty.PoczatekX, okno_.obiekty.PoczatekY, static_cast<long>(KolorTla));
        NapisRozpoczety = true;
        GoraNapisu_ = okno_.obiekty.PoczatekY + 0.1 * sm;
        xNapisu_ = napisy.Napisy().back().x;
        SkalaNapisow = SkalaUkladu;
    }
    if (KeyAscii == kod::Backspace) {
        const long kolor = p.KolorPiora();
        if (const std::optional<ZnakNapisu> z = napisy.Cofnij()) WymazCofniety(*z);
        p.UstawKolorPiora(kolor);
        return;
    }

    ZnakNapisu z;
    z.lacinski = lacinskie;
    z.znak = static_cast<unsigned char>(lacinskie ? KeyAscii : ZnakGotycki(KeyAscii));
    z.x = xNapisu_;
    z.y = lacinskie ? GoraNapisu_ : GoraNapisu_ + 0.09 * sm * okno_.stan.KorektaTekstuY;
    if (const std::optional<ZnakNapisu>& cofniety = napisy.Cofniety()) {
        z.x = cofniety->x;
        z.y = cofniety->y;
    }
    if (!napisy.Dopisz(z)) return;
    UstawKrojNapisu(lacinskie);
    PiszZnak(p, z.x, z.y, z.znak);
    xNapisu_ = p.BiezaceX();
}

// Each text from its start, every character at its own height, the next one
// where the one before ended.
void Plaszczyzna::RysujNapisy()
{
    Plotno* wsk = Plotno_();
    if (!wsk || SkalaNapisow == 0 || napisy.Napisy().empty()) return;
    Plotno& p = *wsk;
    const long kolor = p.KolorPiora();
    for (const NapisPlotna& n : napisy.Napisy()) {
        p.UstawKolorPiora(static_cast<long>(n.kolor));
        double x = n.x;
        for (const ZnakNapisu& z : n.znaki) {
            UstawKrojNapisu(z.lacinski);
            PiszZnak(p, x, z.y, z.znak);
            x = p.BiezaceX();
        }
    }
    p.UstawKolorPiora(kolor);
    FontLiter(true);
}

}  // namespace narvoA
