// The Pythagoras figure on the canvas: the built-in triangle ruled into unit
// cells the first time, then after the next release the values of two sides
// with a "?" on the third, which the calculator's compute key reveals.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <cmath>

#include "common/stan_rysunku.h"
#include "engine/losowe.h"
#include "geometry/geometria.h"
#include "geometry/pitagoras.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"

namespace narvoA {

using namespace kontrolki;

namespace {

Pkt Poczatek(const Odcinek& d)
{
    return {d.x1, d.y1};
}
Pkt Koniec(const Odcinek& d)
{
    return {d.x2, d.y2};
}
}  // namespace

void Geometria::RysujPitagoras(int wariant)
{
    if (!okno_ || !okno_->pic1) return;
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    auto& boki = obiekty.BokiPitagorasa;
    // Set even when the open panel keeps the figure from being drawn; OdslonPitagorasa requires
    // this value before it reveals anything.
    obiekty.JestPitagoras = -1;
    if (!Widoczny(o.boczny.Panel_przek)) {
        // No right triangle of a Ctrl stroke yet: the built-in one.
        if (boki[0].x1 == boki[0].x2 && boki[0].y1 == boki[0].y2) {
            UstawKonce(boki[0], kPitagorasA, kPitagorasB);
            UstawKonce(boki[1], kPitagorasA, kPitagorasC);
            UstawKonce(boki[2], kPitagorasB, kPitagorasC);
            // A value other than 0 selects the ruled cells below instead of the labels, and also
            // keeps OdslonPitagorasa from acting.
            obiekty.PitagorasNowy = -1;
        }
        // The sides are stored as AB, AC and BC, so A and B come from the first and C from the end
        // of the second. Another order or direction would give the wrong corners.
        const Pkt A = Poczatek(boki[0]), B = Koniec(boki[0]), C = Koniec(boki[1]);
        const std::array<KwadratBoku, 3> k = KwadratyPitagorasa(A, B, C);
        const bool kropki = Zaznaczony(o.kolumnaPrawa.styl);
        p.UstawStylLinii(kropki ? StylLinii::Kropkowana : StylLinii::Ciagla);
        p.UstawGruboscPiora(kropki ? 1 : static_cast<int>(std::lround(GruboscPiora)));
        const long kolor = static_cast<long>(KolorRysowania);
        for (const KwadratBoku& q : k) {
            const Pkt d = q.Czwarty();
            // The outline runs from a through P and the fourth corner to b; LiniaDo continues from
            // where the last line ended, so these calls must stay together. The side of the
            // triangle is drawn last.
            p.Linia(q.a.x, q.a.y, q.P.x, q.P.y, kolor);
            p.LiniaDo(d.x, d.y, kolor);
            p.LiniaDo(q.b.x, q.b.y, kolor);
            p.Linia(q.a.x, q.a.y, q.b.x, q.b.y, kolor);
        }
        const double a = std::hypot(C.x - A.x, C.y - A.y), b = std::hypot(C.x - B.x, C.y - B.y);
        const std::array<std::string, 3> wartosci = WartosciPitagorasa(a, b, wariant);
        if (obiekty.PitagorasNowy == 0) {
            OpisyPitagorasa(k, wartosci, wariant);
        } else {
            // Cells of side 0.5 / k of the zoomed plane: 5k, 4k and 3k along the sides.
            const int K = SkalaUkladu < 1 ? static_cast<int>(std::lround(1 / SkalaUkladu)) : 1;
            const int kroki[] = {5, 4, 3};
            for (int s = 0; s < 3; ++s)
                for (const LiniaKreskowania& l :
                     SiatkaKwadratu(k[static_cast<std::size_t>(s)], kroki[s] * MnoznikTrojki * K))
                    p.Linia(l.x1, l.y1, l.x2, l.y2, kolor);
        }
    }
    // With the letter key's raised picture hidden the font is left alone. Otherwise it is set
    // back, because OpisyPitagorasa changes it. Drawing steps added after this return would be
    // skipped in the first case.
    if (o.kolumnaPrawa.litery && o.kolumnaPrawa.litery->Podniesiony()->isHidden()) return;
    p.UstawCzcionke("Symbolb");
    p.UstawPogrubienie(true);
}

void Geometria::OpisyPitagorasa(const std::array<KwadratBoku, 3>& k, const std::array<std::string, 3>& wartosci,
                                int wariant)
{
    OknoGeometrii& o = *okno_;
    Plotno& p = *o.pic1;
    p.UstawRozmiarCzcionki(RozmiarSredni);
    p.UstawCzcionke(CzcionkaLiter);
    const auto pisz = [&p](Pkt miejsce, const std::string& t, Kolor kolor) {
        p.UstawKolorPiora(static_cast<long>(kolor));
        p.UstawBiezace(miejsce.x, miejsce.y);
        p.Pisz(t);
    };
    // Labels start a little left of the centre and 0.1 higher in y, with the offset scaled by
    // SkalaUkladu to follow the zoom.
    const auto miejsce = [&k](int s) {
        const Pkt c = k[static_cast<std::size_t>(s)].Srodek();
        return Pkt{c.x - 0.1 * SkalaUkladu, c.y + 0.1 * SkalaUkladu};
    };
    // To reveal, the "?" is painted over in the background colour and the value written at the
    // same place. Both come from pitagorasUkryty_, so no new side is drawn by lot and the values
    // passed in are not used.
    if (odslonaPitagorasa_) {
        pisz(pitagorasUkryty_.miejsce, "?", static_cast<Kolor>(p.KolorTla()));
        pisz(pitagorasUkryty_.miejsce, pitagorasUkryty_.tekst, KolorWykresu1);
        return;
    }
    // Picks the hidden side: 0.5 gives 1.5 and so side 1. The limit of 2 keeps the index in the
    // array even if the random number reached 1.
    const int ukryty = std::min(2, static_cast<int>(3 * LiczbaLosowa()));
    for (int s = 0; s < 3; ++s)
        if (s != ukryty) pisz(miejsce(s), wartosci[static_cast<std::size_t>(s)], KolorDrugi);
    // Kept for the later reveal, which has no other way of knowing which side was hidden.
    pitagorasUkryty_ = {wartosci[static_cast<std::size_t>(ukryty)], miejsce(ukryty)};
    pisz(pitagorasUkryty_.miejsce, "?", KolorDrugi);
    const LinieKalkulatoraPitagorasa l = LiniePitagorasa(ukryty, wartosci, wariant);
    for (std::size_t i = 0; i < l.tekst.size(); ++i)
        if (l.pisana[i]) PiszLinie(static_cast<int>(i), l.tekst[i]);
}

void Geometria::OdslonPitagorasa()
{
    if (obiekty.JestPitagoras != -1 || obiekty.PitagorasNowy != 0) return;
    // The flag holds for this one redraw only. If it stayed set, the next figure would show the
    // old hidden value instead of choosing a new side.
    odslonaPitagorasa_ = true;
    RysujPitagoras(obiekty.WariantPitagorasa);
    odslonaPitagorasa_ = false;
}

}  // namespace narvoA
