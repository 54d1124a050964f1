/*
 * Keeps the plotting interval DziedzinaRysowania and the texts of the two domain boxes in step
 * with each other and with the view. The rules work on a TekstyDziedziny array and a
 * WidokDziedziny snapshot, and each window routine reads the boxes, runs one rule and writes boxes
 * 0 and 2 back. Typing only raises the flag of its bound; Enter, Ctrl or leaving the box applies
 * the text, and then only if at least one flag is up. An applied interval is also remembered with
 * its texts, so that DziedzinaZWidokuTekst can bring a typed bound back after the view has
 * changed.
 */
#include "graphs/dziedzina_pola.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>

#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/silnik.h"
#include "engine/wzor.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "engine/znaki.h"
#include "graphs/okno_wykresow.h"
#include "panels/panele.h"
#include "common/stan_okna.h"
#include "panels/tworzenie.h"
#include "plane/uslugi.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

bool DziedzinaDoUstalona = false;
std::string DziedzinaDoStala;

namespace {

// Only the shown text is rounded to one decimal: the callers store the unrounded view edge in
// DziedzinaRysowania, so box and interval may differ slightly.
std::string Jedno(double x)
{
    return FormatOgolny(ZaokraglijParzyscie(x, 1));
}

// Goes down to a multiple of 1/s, also for negative values: with s = 25, v = -1.23 gives -30.75,
// floor -31, result -1.24. The 1e-9 keeps a product just under a whole number, such as 0.29 * 100
// in doubles, from losing a step.
double NaSiatke(double v, double s)
{
    return ZaokraglijParzyscie(std::floor(s * v + 1e-9) / s, 2);
}

// A start nobody typed is the view's left edge, never left of 0 in the R+ view.
void PoczatekZWidoku(TekstyDziedziny& t, const WidokDziedziny& w)
{
    if (!w.ukladPelny && w.lgx <= 0) {
        DziedzinaRysowania.Lewy = 0;
        t[0] = "0";
    } else {
        DziedzinaRysowania.Lewy = w.lgx;
        t[0] = Jedno(w.lgx);
    }
}

// Without a canvas the edges keep the defaults -4 and 4, and with ZakresOsi at 0 or below the grid
// keeps 25 points per unit, which avoids the division.
WidokDziedziny WidokOkna(OknoWykresow& o)
{
    WidokDziedziny w;
    if (o.pic1) {
        w.lgx = o.pic1->SkalaLewo();
        w.pdx = o.pic1->SkalaLewo() + o.pic1->SkalaSzerokosc();
    }
    w.ukladPelny = o.stan.UkladPelny;
    w.skala = SkalaUkladu;
    if (ZakresOsi > 0) w.punktyNaJednostke = o.stan.LiczbaKrokow / (2 * ZakresOsi);
    return w;
}

// A box that does not exist leaves its text empty.
void CzytajPola(OknoWykresow& o, TekstyDziedziny& t)
{
    for (int i = 0; i < 3; ++i)
        if (o.pasek.text_dz[static_cast<size_t>(i)]) t[i] = Napis(o.pasek.text_dz[static_cast<size_t>(i)]);
}

// A box whose text has not changed is not written, so its cursor and selection stay as they were.
// Box 1 holds fixed text and is skipped.
void PiszPola(OknoWykresow& o, const TekstyDziedziny& t)
{
    for (int i : {0, 2})
        if (QLineEdit* p = o.pasek.text_dz[static_cast<size_t>(i)]; p && Napis(p) != t[i]) UstawNapis(p, t[i]);
}

// Typed keys of a domain box: the handler maps each one (0 swallows it);
// Enter applies the box.
class FiltrPolaDziedziny : public QObject {
public:
    // The filter is a child of o.kontekst, which deletes it; nobody else has to keep the pointer.
    FiltrPolaDziedziny(OknoWykresow& o, QLineEdit* pole, int indeks)
        : QObject(o.kontekst), o_(o), pole_(pole), indeks_(indeks)
    {
        pole->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (obj != pole_) return false;
        if (e->type() == QEvent::FocusOut) text_dz_LostFocus(o_, indeks_);
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Ctrl as the only modifier applies the box as well, but the event then goes on to the
        // box, so that shortcuts such as copying still work. Enter is swallowed.
        const bool ctrl = k->modifiers() == Qt::ControlModifier;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || ctrl) {
            if (DziedzinaOdUstalona || DziedzinaDoUstalona) UstawDziedzine(o_, indeks_);
            return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        }
        const QString tekst = k->text();
        // Arrows, Backspace and other keys without one printable character go straight to the box
        // and do not mark the bound as typed.
        if (tekst.size() != 1 || !tekst[0].isPrint()) return false;
        const std::string bajty = ZUnicode(tekst, KrojCzcionki(pole_->font()));
        if (bajty.empty()) return false;
        // The cast keeps bytes above 127 positive for the handler.
        int kod = static_cast<unsigned char>(bajty[0]);
        text_dz_KeyPress(indeks_, kod);
        // The mapped character is inserted here, replacing a selection, so the event must be
        // swallowed below or the box would type the original key too.
        if (kod != 0)
            pole_->insert(NaUnicode(std::string(1, static_cast<char>(kod)), KrojCzcionki(pole_->font())));
        return true;
    }

private:
    OknoWykresow& o_;
    QLineEdit* pole_;
    int indeks_;
};

}  // namespace

void UstawDziedzineTekst(int Index, TekstyDziedziny& t, const WidokDziedziny& w)
{
    if (Index != 0 && Index != 2) return;
    std::string& pole = t[Index];
    pole = MaleLitery(Trim(pole));
    // A box is no formula request: a bad text shows "#" and no error box.
    const bool pokazany = BladPokazany;
    BladPokazany = true;
    const std::optional<double> wartosc = Wzor(pole).Wartosc(0.0);
    BladPokazany = pokazany;
    // No later caller takes the box's formula for the one it holds.
    WzorGotowy = false;
    if (!wartosc || pole.empty()) {
        pole = "#";
        return;
    }
    const double v = *wartosc;
    if (Index == 0) {
        // The snapped value, not the typed one, is compared with the view. In a view from -4 to 4
        // with 25 points per unit, -1.23 sets the start to -1.24 and leaves the text alone, while
        // -5 sets it to -4 and rewrites the text.
        if (const double naSiatce = NaSiatke(v, w.punktyNaJednostke); naSiatce > w.lgx) {
            DziedzinaRysowania.Lewy = naSiatce;
        } else {
            DziedzinaRysowania.Lewy = w.lgx;
            pole = FormatOgolny(w.lgx);
        }
    } else if (v < w.pdx) {
        DziedzinaRysowania.Prawy = NaSiatke(v, w.punktyNaJednostke);
    } else {
        DziedzinaRysowania.Prawy = w.pdx;
        pole = FormatOgolny(w.pdx);
    }
    // The numbers and their texts are exchanged together: a start of 2 typed against an end of 1
    // gives the interval 1..2 with each box showing its own bound.
    if (DziedzinaRysowania.Lewy > DziedzinaRysowania.Prawy) {
        std::swap(DziedzinaRysowania.Lewy, DziedzinaRysowania.Prawy);
        std::swap(t[0], t[2]);
    }
    DziedzinaZapamietana = DziedzinaRysowania;
    DziedzinaOdStala = t[0];
    DziedzinaDoStala = t[2];
}

// A fixed start must lie right of the left edge and more than w.skala before the right one: in a
// view from -4 to 4 with scale 1, 2.5 is kept and 3.5 falls back to the view. The end mirrors
// this. DziedzinaZapamietana is not changed here, so a bound that fell back returns once the view
// takes it in again.
void DziedzinaZWidokuTekst(TekstyDziedziny& t, const WidokDziedziny& w)
{
    if (!DziedzinaOdUstalona) {
        PoczatekZWidoku(t, w);
    } else if (w.lgx < DziedzinaZapamietana.Lewy && DziedzinaZapamietana.Lewy < w.pdx - w.skala) {
        DziedzinaRysowania.Lewy = DziedzinaZapamietana.Lewy;
        t[0] = DziedzinaOdStala;
    } else {
        // The start falls back to the view, kept at 0 or right of it in the
        // full view.
        DziedzinaRysowania.Lewy = w.ukladPelny ? (w.lgx > 0 ? w.lgx : 0) : w.lgx;
        t[0] = Jedno(DziedzinaRysowania.Lewy);
    }
    if (DziedzinaDoUstalona && w.lgx + w.skala < DziedzinaZapamietana.Prawy && DziedzinaZapamietana.Prawy < w.pdx) {
        DziedzinaRysowania.Prawy = DziedzinaZapamietana.Prawy;
        t[2] = DziedzinaDoStala;
    } else {
        DziedzinaRysowania.Prawy = w.pdx;
        t[2] = Jedno(w.pdx);
    }
}

// With both flags down, leaving a box no longer applies its text until a key is typed again.
void PrzedzialekTekst(TekstyDziedziny& t, const WidokDziedziny& w)
{
    DziedzinaOdUstalona = DziedzinaDoUstalona = false;
    PoczatekZWidoku(t, w);
    DziedzinaRysowania.Prawy = w.pdx;
    t[2] = Jedno(w.pdx);
}

void UstawDziedzine(OknoWykresow& o, int Index)
{
    TekstyDziedziny t;
    CzytajPola(o, t);
    UstawDziedzineTekst(Index, t, WidokOkna(o));
    PiszPola(o, t);
}

void DziedzinaZWidoku(OknoWykresow& o)
{
    TekstyDziedziny t;
    CzytajPola(o, t);
    DziedzinaZWidokuTekst(t, WidokOkna(o));
    PiszPola(o, t);
}

// Both texts are left selected so that the next typed character replaces the old bound.
void przedzialek_Click(OknoWykresow& o)
{
    TekstyDziedziny t;
    CzytajPola(o, t);
    PrzedzialekTekst(t, WidokOkna(o));
    PiszPola(o, t);
    for (int i : {0, 2})
        if (QLineEdit* p = o.pasek.text_dz[static_cast<size_t>(i)]) p->selectAll();
}

// Code 13 returns before the flags, so Enter never marks a bound as typed. The other codes raise
// the flag at once, though the interval changes only when the box is applied.
void text_dz_KeyPress(int Index, int& KeyAscii)
{
    if (KeyAscii == 13) return;
    KeyAscii = MalaLitera(static_cast<unsigned char>(KeyAscii));
    if (KeyAscii == '*') KeyAscii = static_cast<int>(Znak::Kropka);
    if (Index == 0) DziedzinaOdUstalona = true;
    if (Index == 2) DziedzinaDoUstalona = true;
}

void text_dz_LostFocus(OknoWykresow& o, int Index)
{
    if (DziedzinaOdUstalona || DziedzinaDoUstalona) UstawDziedzine(o, Index);
}

// A repeated call does nothing, because the first box already exists.
void UtworzPolaDziedziny(PasekWzorow& pasek)
{
    if (!pasek.Panel3D2 || pasek.text_dz[0]) return;
    pasek.text_dz[0] = Nowe::Pole(pasek.Panel3D2, "text_dz", 0, 45, 870, 900, 330, "-4");
    pasek.text_dz[1] = Nowe::Pole(pasek.Panel3D2, "text_dz", 1, 960, 870, 420, 330, "<x<");
    pasek.text_dz[1]->setReadOnly(true);
    pasek.text_dz[1]->setAlignment(Qt::AlignCenter);
    pasek.text_dz[2] = Nowe::Pole(pasek.Panel3D2, "text_dz", 2, 1395, 870, 900, 330, "4");
}

// The middle box gets no filter, being read-only. The lambda holds o by reference, so o must live
// as long as o.kontekst, whose end also ends the connection.
void PolaczPolaDziedziny(OknoWykresow& o)
{
    for (int i : {0, 2})
        if (QLineEdit* p = o.pasek.text_dz[static_cast<size_t>(i)]) new FiltrPolaDziedziny(o, p, i);
    if (o.pasek.przedzialek)
        QObject::connect(o.pasek.przedzialek, &Przycisk::Click, o.kontekst, [&o] { przedzialek_Click(o); });
}

double LewyWidoku(const OknoWykresow& o)
{
    return o.pic1 ? o.pic1->SkalaLewo() : DziedzinaRysowania.Lewy;
}

void UstawPioroCiagle(OknoWykresow& o)
{
    if (o.pic1) o.pic1->UstawStylLinii(StylLinii::Ciagla);
}

}  // namespace narvoA
