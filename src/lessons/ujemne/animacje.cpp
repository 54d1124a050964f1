// The number-line animations of the rational-numbers lesson: the markers
// walk one position per step to the numbers of a task, the counters fill up
// or vanish one by one, a pair of markers sweeps the solution set of an
// inequality or shifts onto the solutions. Each run ends by labelling the
// markers and setting the Start / Next button for what comes next.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/tablice.h"
#include "engine/tekst.h"
#include "lessons/ujemne/os_liczbowa.h"
#include "lessons/ujemne/ujemne.h"
#include "lessons/ujemne/widocznosc.h"
#include "lessons/ujemne/zadania.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/pauzy.h"
#include "platform/przycisk.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

using namespace ujemne_kontrolki;
namespace ul = ujemne_liczby;

namespace {

// A counter painted in this colour disappears into the window; KolejnyLicznik removes counters
// this way instead of hiding them.
constexpr Kolor kTloOkna = 0x0080C0FF;
// A bound on the turns of a step loop: every target lies within the line,
// so a run needs at most 400 and the bound is a guard.
constexpr int kNajwiecejKrokow = 10000;

// Holds for negative numbers too: floor(-3.0) is -3, while floor(-2.5) is -3 and differs.
bool Calkowita(double v)
{
    return v == std::floor(v);
}

// Yields -1, 0 or 1. A 0 gives a step that moves nothing, so a loop using it arrives only if the
// marker already stands on its target.
int Kierunek(double v)
{
    return (v > 0) - (v < 0);
}

}  // namespace

void ujemne::Pauza()
{
    // The counted pause of the design grows with the square of the speed;
    // a timed one repaints the line between the steps and takes no input.
    Sleep(static_cast<int>(s_.OpoznienieRuchu / 40000), QEventLoop::ExcludeUserInputEvents);
}

// Tests naMiejscu before each step, so a run that starts on its target takes no step and no pause.
// Dotarl means the target was reached, Limit that the bound ran out, and Zamkniete that the window
// was destroyed or hidden during a pause. Callers must return at once on Zamkniete, because the
// object may no longer exist.
ujemne::Ruch ujemne::Petla(const std::function<bool()>& naMiejscu, const std::function<void()>& krok)
{
    // The markers' handlers would put them back on the task's numbers.
    const bool trwala = s_.AnimacjaTrwa;
    s_.AnimacjaTrwa = true;
    const QPointer<ujemne> ja(this);
    Ruch r = Ruch::Limit;
    for (int i = 0; i <= kNajwiecejKrokow; ++i) {
        if (naMiejscu()) {
            r = Ruch::Dotarl;
            break;
        }
        krok();
        Pauza();
        // The pause shuts out user input but still handles other events, so the window can go away
        // meanwhile. The pointer is tested first, and no member is touched on this path.
        if (!ja || !isVisible()) return Ruch::Zamkniete;
    }
    // Puts back the earlier value instead of false: within a longer animation the flag stays true
    // until the calling method has finished its own work and clears it.
    s_.AnimacjaTrwa = trwala;
    return r;
}

// Moves by one position towards the target and stays there once reached, so it cannot overshoot
// and may be called again for a marker that has arrived.
void ujemne::Krok(QScrollBar* m, int cel)
{
    if (m->value() != cel) m->setValue(m->value() + (cel > m->value() ? 1 : -1));
}

// Both markers move in the same turn, so the longer way sets the length: from 0 and 0 to 3 and -7
// takes seven turns, with the first marker resting after the third.
ujemne::Ruch ujemne::DoCelow(int cel0, int cel1)
{
    return Petla([&] { return suwak[0]->value() == cel0 && suwak[1]->value() == cel1; },
                 [&] {
                     Krok(suwak[0], cel0);
                     Krok(suwak[1], cel1);
                 });
}

// A value label stands over (under) its marker's thumb, as wide as its text
// needs (a level-3 comparison writes "-12+57" there).
void ujemne::Podpisz(int i, const std::string& tekst)
{
    UstawNapis(suw_text[i], tekst);
    // The width goes back to its design value before measuring, otherwise a label widened for a
    // long text would stay wide for a short one.
    UstawSzer(suw_text[i], 1.22 * 375);
    const int potrzeba = suw_text[i]->fontMetrics().horizontalAdvance(suw_text[i]->text()) + 12;
    if (potrzeba > suw_text[i]->width()) suw_text[i]->resize(potrzeba, suw_text[i]->height());
    QScrollBar* m = suwak[i];
    // The style computes where the thumb is from a filled-in option, so range, value and steps
    // must match the bar's current state; the thumb's place depends on the style and not on the
    // value alone.
    QStyleOptionSlider o;
    o.initFrom(m);
    o.orientation = Qt::Horizontal;
    o.minimum = m->minimum();
    o.maximum = m->maximum();
    o.sliderPosition = o.sliderValue = m->value();
    o.singleStep = m->singleStep();
    o.pageStep = m->pageStep();
    const QRect r = m->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, m);
    // Centres the label on the thumb, hence after the width is settled: a bar at x = 40 with the
    // thumb's centre at 100 and a label 30 wide gives 125. The height on the screen is kept.
    suw_text[i]->move(m->x() + r.center().x() - suw_text[i]->width() / 2, suw_text[i]->y());
}

// A shift label is as wide as its arrow and number need ("←     13"),
// its design width at least, so that it ends (starts) where its value label
// starts (ends).
void ujemne::Strzalka(int i, double n, bool zeZnakiem, bool lewa, int obok)
{
    // The sign of n is dropped here, since the arrow tells the direction; zeZnakiem only picks the
    // number format.
    const std::string liczba = zeZnakiem ? ul::ZMiejscemNaZnak(std::abs(n)) : ul::Tekst(std::abs(n));
    const QString l = NaUnicode(liczba);
    UstawTekstPola(przesuw_text[i], lewa ? QStringLiteral("\u2190    ") + l : l + QStringLiteral("    \u2192"));
    UstawSzer(przesuw_text[i], std::max(kSzerokoscStrzalki, SzerokoscTekstu(przesuw_text[i])));
    const QLineEdit* w = suw_text[obok];
    // A left arrow ends where the value label begins, which needs the final width from the line
    // above. Podpisz must have placed that label first, because its current position is the
    // anchor.
    przesuw_text[i]->move(lewa ? w->x() - przesuw_text[i]->width() : w->x() + w->width(), w->y());
    przesuw_text[i]->show();
}

// Both shift labels by their value labels: left of them for a positive shift,
// right of them for a negative one.
void ujemne::StrzalkiObu(double n, bool zeZnakiem)
{
    // No shift means no arrows; labels already on the screen are left as they are.
    if (n == 0) return;
    for (int i = 0; i < 2; ++i)
        Strzalka(i, n, zeZnakiem, n > 0, i);
}

// With the button at Next the type choice is locked, as the task is half done. Otherwise it is
// opened, except when wariant is set and the exercise box is ticked: then it keeps its present
// state.
void ujemne::RegulaTypow(bool wariant)
{
    if (Dalej())
        WlaczTypy(false);
    else if (!wariant || !CWICZENIA->isChecked())
        WlaczTypy(true);
}

// The exercise box ticked again while the run still counts as running, so
// that its handler leaves the screen as it is.
void ujemne::ZaznaczCwiczenia()
{
    // Callers must do this before they clear AnimacjaTrwa.
    CWICZENIA->setChecked(true);
}

// Opens an animation by raising the flag before the exercise box is unticked, and hands over to
// AnimacjaGlowna through the first timer. For types other than adding, subtracting and equations
// the markers go back to 0, so that they walk out from there.
void ujemne::suwanie()
{
    s_.AnimacjaTrwa = true;
    CWICZENIA->setChecked(false);
    const int typ = WybranyTyp();
    if (typ != Dodawanie && typ != Odejmowanie && typ != Rownania) {
        suwak[0]->setValue(0);
        suwak[1]->setValue(0);
    }
    zegary[0]->start();
}

// numer 1 is zegar, 2..8 zegar2..zegar8.
void ujemne::zegar_Timer(int numer)
{
    // Timer 3 keeps ticking because KolejnyLicznik handles one counter per tick and stops the
    // timer itself; the others fire once for each start.
    if (numer != 3) zegary[numer - 1]->stop();
    // Done before the dispatch, so every handler that converts numbers to positions finds a scale
    // other than 0.
    if (s_.SkalaOsi == 0) s_.SkalaOsi = 1;
    switch (numer) {
    case 1: AnimacjaGlowna(); break;
    case 2: DrugiSkladnik(); break;
    case 3: KolejnyLicznik(); break;
    case 4: DrugiSkladnikCwiczenia(); break;
    case 5: ZbiorRozwiazan(); break;
    case 6: PrzesuniecieNaRozwiazania(); break;
    case 7: OdjecieLiterowe(); break;
    case 8: PromienRozwiazania(); break;
    default: break;
    }
}

// Brings the markers to the two numbers of the task, then labels them and prepares the next stage
// according to type, level, demonstration mode and the button. With Frame1 hidden, and no
// comparison chosen, PierwszyObrazLiterowy takes over instead.
void ujemne::AnimacjaGlowna()
{
    const int typ = WybranyTyp(), poziom = Poziom();
    const double skala = s_.SkalaOsi;
    if (!Frame1->isHidden() || typ == Porownanie) {
        const int dolny = ul::Pozycja(s_.LiczbaDolna, skala), gorny = ul::Pozycja(s_.LiczbaGorna, skala);
        bool naMiejscu = true;
        // For these three types the markers are set straight on the numbers; the walking comes
        // later, in the methods that other timers start.
        if (typ == Dodawanie || typ == Odejmowanie || typ == Rownania) {
            suwak[0]->setValue(dolny);
            suwak[1]->setValue(gorny);
        } else {
            const Ruch r = DoCelow(dolny, gorny);
            if (r == Ruch::Zamkniete) return;
            naMiejscu = r == Ruch::Dotarl;
        }
        if (naMiejscu) {
            const bool rowne = Trim(Napis(znak)) == "=";
            switch (typ) {
            case Dodawanie:
            case Odejmowanie:
                if (s_.TrybPokazu) {
                    UstawDalej();
                    break;
                }
                Podpisz(0, ul::Tekst(s_.LiczbaDolna));
                Podpisz(1, ul::Tekst(s_.LiczbaGorna));
                suw_text[0]->show();
                s_.AnimacjaTrwa = true;
                // Outside the demonstration a sum goes on by itself: timer 4 calls
                // DrugiSkladnikCwiczenia. The return skips the clearing of AnimacjaTrwa and the
                // rules at the end, which belong to that second stage.
                zegary[3]->start();
                return;
            case Rownania:
                if (poziom == 1) {
                    if (rowne && !Dalej()) WlaczPoziomy(true);
                    if (s_.TrybPokazu) {
                        if (!rowne && !Dalej())
                            UstawDalej();
                        else
                            UstawNapis(text_war_bez[1], s_.Rozwiazanie1);
                    } else if (!rowne) {
                        UstawDalej();
                    }
                } else if (!s_.TrybPokazu) {
                    UstawDalej();
                } else if (poziom == 2) {
                    UstawNapis(text_war_bez[1], s_.Rozwiazanie1);
                    UstawDalej();
                } else if (s_.PrzesuniecieGotowe == 0) {
                    // The centre of the interval is the negated shift: with Przesuniecie = 3 and a
                    // right side of 5, m is -3, the left side reads |x-(-3)|, and for "<" the
                    // bounds are written as -3 - 5 and -3 + 5.
                    const std::string m = ul::Tekst(-s_.Przesuniecie), c = Trim(Napis(licz_ba[1]));
                    if (s_.Przesuniecie >= 0) UstawNapis(licz_ba[0], "|x-(" + m + ")|");
                    const std::string z = Trim(Napis(znak));
                    const std::string l = "  " + SlowoLub + "  ";
                    if (z == "<")
                        UstawNapis(text_war_bez[1], "x > " + m + " - " + c + "  " + SlowoI + "  x < " + m + " + " + c);
                    else if (z == ">")
                        UstawNapis(text_war_bez[1], "x < " + m + " - " + c + l + "x > " + m + " + " + c);
                    else
                        UstawNapis(text_war_bez[1], "x = " + m + " - " + c + l + "x = " + m + " + " + c);
                    UstawDalej();
                }
                break;
            default: break;
            }
            if (!s_.TrybPokazu) ZaznaczCwiczenia();
            s_.AnimacjaTrwa = false;

            if (typ == Porownanie && poziom == 3 && Dalej()) {
                // The suffix shows what was done to both sides: a division or multiplication by
                // CzynnikWspolny, with a negative factor in brackets, or a shift when the factor
                // is 0. LiczbaB = -12 with Przesuniecie = -57 gives "-12+57"; a positive shift
                // needs no added plus, as its negation brings its own minus.
                std::string przyrostek;
                const double c = s_.CzynnikWspolny;
                if (s_.PorownanieIlorazow)
                    przyrostek = ZnakDzielenia + (c > 0 ? ul::Tekst(c) : "(" + ul::Tekst(c) + ")");
                else if (c == 0)
                    przyrostek = (-s_.Przesuniecie >= 0 ? "+" : "") + ul::Tekst(-s_.Przesuniecie);
                else
                    przyrostek = "\x95" + (c > 0 ? ul::Tekst(c) : "(" + ul::Tekst(c) + ")");
                Podpisz(0, ul::Tekst(s_.LiczbaB) + przyrostek);
                Podpisz(1, ul::Tekst(s_.LiczbaA) + przyrostek);
            } else if (typ == Porownanie && poziom == 2 && Dalej()) {
                Podpisz(0, "|" + ul::Tekst(s_.DrugaLiczba) + "|");
                Podpisz(1, "|" + ul::Tekst(s_.PierwszaLiczba) + "|");
            } else {
                Podpisz(0, ul::Tekst(s_.LiczbaDolna));
                Podpisz(1, ul::Tekst(s_.LiczbaGorna));
                if (typ == Porownanie && poziom == 1 && s_.TrybPokazu) UstawNapis(znak, s_.ZnakPoprawny);
                if (typ == Porownanie && poziom == 3) StrzalkiObu(s_.Przesuniecie, true);
            }
            suw_text[0]->show();
            if ((typ == Dodawanie || typ == Odejmowanie) && s_.TrybPokazu) {
                Strzalka(0, s_.LiczbaB, false, s_.LiczbaB < 0, 0);
                // Overrides the place Strzalka chose: the arrow starts at the left edge of the
                // first value label, at the height of the second.
                przesuw_text[0]->move(suw_text[0]->x(), suw_text[1]->y());
            }
            if (!Dalej() || typ == Rownania || (typ == Porownanie && poziom == 2)) suw_text[1]->show();

            if (typ == Rownania && poziom == 2) StrzalkiObu(s_.Przesuniecie, true);
            // The -1 is left by PrzesuniecieNaRozwiazania and is used up here. An equation is then
            // complete, so its two numbers change places and the button returns to Start; an
            // inequality goes on to ZbiorRozwiazan through timer 5.
            if (typ == Rownania && poziom == 3 && s_.PrzesuniecieGotowe == -1) {
                s_.PrzesuniecieGotowe = 0;
                if (rowne) {
                    UstawNapis(text_war_bez[2], s_.Rozwiazanie2);
                    std::swap(s_.LiczbaGorna, s_.LiczbaDolna);
                    UstawStart();
                    return;
                }
                zegary[4]->start();
            } else if (typ == Rownania && poziom == 3) {
                Strzalka(0, s_.PrawaStrona, true, false, 0);
                Strzalka(1, s_.PrawaStrona, true, true, 1);
            }
        }
        // Comes before the comparison block, whose own WlaczTypy calls must have the last word.
        RegulaTypow(true);
        if (typ == Porownanie && poziom >= 2) {
            // WlasneLiczby holds off the button change for one run only. Otherwise the comparison
            // alternates between two pictures: Next after the first, Start after the second.
            if (s_.WlasneLiczby) {
                s_.WlasneLiczby = false;
            } else if (Dalej()) {
                if (s_.TrybPokazu && poziom == 3) UstawNapis(znak, s_.ZnakPoprawny);
                UstawStart();
                WlaczTypy(true);
            } else {
                UstawDalej();
                WlaczTypy(false);
            }
        }
        return;
    }
    PierwszyObrazLiterowy();
}

// Walks the second marker to the sum in the direction of LiczbaB, so a LiczbaB of -3 means steps
// to the left. The first marker stays where it is.
void ujemne::DrugiSkladnik()
{
    s_.DrugiKrokSumy = true;
    const int cel = ul::Pozycja(s_.Suma, s_.SkalaOsi), kierunek = Kierunek(s_.LiczbaB);
    const Ruch r = Petla([&] { return suwak[1]->value() == cel; },
                         [&] { suwak[1]->setValue(suwak[1]->value() + kierunek); });
    if (r == Ruch::Zamkniete) return;
    if (r == Ruch::Dotarl) {
        const double wl = s_.WartoscLewa;
        // Counters can show only whole numbers at scale 1, and at most 20 of a colour. A
        // WartoscLewa of -3 colours czarne[0] to czarne[2].
        if (Calkowita(s_.Suma) && Calkowita(s_.LiczbaGorna) && Calkowita(s_.LiczbaDolna) && s_.SkalaOsi == 1 &&
            std::abs(wl) <= 20)
            for (int k = 0; k < std::abs(wl); ++k)
                KolorujLicznik(wl < 0 ? czarne[k] : biale[k], wl < 0 ? s_.KolorCzarnych : s_.KolorBialych);
        UstawNapis(text_liczba[2], s_.ZapisPosredni);
        if (!s_.ZapisPosredni.empty()) Pokaz({text_liczba[2], znak_rowna[1]});
        if (!s_.TrybPokazu) ZaznaczCwiczenia();
        s_.AnimacjaTrwa = false;
        Podpisz(1, ul::Tekst(s_.Suma));
        suw_text[1]->show();
    }
    RegulaTypow(false);
}

// Each tick adds or removes one counter until WiekszyModul equals the absolute sum. With 5 and -3,
// starting at 5, it clears biale[4], biale[3] and biale[2] and stops at 2; with 3 and 2, starting
// at 3, it colours biale[3] and biale[4] and stops at 5.
void ujemne::KolejnyLicznik()
{
    const double wl = s_.WartoscLewa, wp = s_.WartoscPrawa;
    const int k = static_cast<int>(s_.WiekszyModul);
    const bool liczy = s_.SkalaOsi == 1 && Calkowita(s_.Suma) && Calkowita(s_.LiczbaGorna) &&
                       Calkowita(s_.LiczbaDolna) && k != 0 && k != std::abs(s_.Suma) && k <= 20;
    // There are 20 counters of each colour: the one that would be the 21st
    // ends the run instead.
    const bool dokladany = (wl > 0) == (wp > 0);
    if (liczy && wp != 0 && (!dokladany || k < 20)) {
        if (dokladany) {
            KolorujLicznik(wl > 0 ? biale[k] : czarne[k], wl > 0 ? s_.KolorBialych : s_.KolorCzarnych);
            s_.WiekszyModul += 1;
        } else {
            s_.WiekszyModul -= 1;
            // The local k still holds the count before the decrease, so k - 1 is the last coloured
            // counter.
            KolorujLicznik(wl > 0 ? biale[k - 1] : czarne[k - 1], kTloOkna);
        }
    } else {
        // The only place that stops the repeating timer from within its run; numbers that counters
        // cannot show arrive here on the first tick and get their sum at once.
        zegary[2]->stop();
        UstawStart();
        s_.DrugiKrokSumy = false;
        UstawNapis(text_liczba[3], ul::Tekst(s_.Suma));
        text_liczba[3]->show();
        s_.AnimacjaTrwa = false;
    }
    RegulaTypow(false);
}

// The exercise counterpart of DrugiSkladnik: the same walk to the sum, but without counters, and
// both value labels appear together at the end.
void ujemne::DrugiSkladnikCwiczenia()
{
    s_.DrugiKrokSumy = false;
    s_.AnimacjaTrwa = true;
    const int cel = ul::Pozycja(s_.Suma, s_.SkalaOsi), kierunek = Kierunek(s_.LiczbaB);
    const Ruch r = Petla([&] { return suwak[1]->value() == cel; },
                         [&] { suwak[1]->setValue(suwak[1]->value() + kierunek); });
    if (r == Ruch::Zamkniete) return;
    if (r == Ruch::Dotarl) {
        // Ticked while AnimacjaTrwa is still true; after the flag is cleared the box's handler
        // would no longer leave the screen alone.
        ZaznaczCwiczenia();
        UstawNapis(text_liczba[2], s_.ZapisPosredni);
        s_.AnimacjaTrwa = false;
        Podpisz(1, ul::Tekst(s_.Suma));
        Pokaz({suw_text[0], suw_text[1]});
    }
    RegulaTypow(false);
}

void ujemne::ZbiorRozwiazan()
{
    const std::string z = Trim(Napis(znak));
    const int poziom = Poziom();
    // Shared ending of both sweeps: it frees the screen and sets Start, and writes the answer only
    // in the demonstration, on the line that belongs to the level.
    const auto Koniec = [&] {
        s_.AnimacjaTrwa = false;
        UstawStart();
        if (!s_.TrybPokazu) return;
        if (poziom == 1) {
            UstawNapis(text_war_bez[1], s_.Rozwiazanie1);
        } else {
            UstawNapis(text_war_bez[2], s_.Rozwiazanie2);
            s_.PrzesuniecieGotowe = 0;
        }
    };
    if (z == "<") {
        s_.AnimacjaTrwa = true;
        // The targets are crossed on purpose: each marker walks to the other's number, so together
        // they sweep the stretch between. The two numbers are swapped afterwards to match where
        // the markers now stand.
        const int dolny = ul::Pozycja(s_.LiczbaGorna, s_.SkalaOsi), gorny = ul::Pozycja(s_.LiczbaDolna, s_.SkalaOsi);
        const Ruch r = DoCelow(dolny, gorny);
        if (r == Ruch::Zamkniete) return;
        if (r == Ruch::Dotarl) {
            Koniec();
            if (!s_.TrybPokazu) s_.PrzesuniecieGotowe = 0;
            std::swap(s_.LiczbaGorna, s_.LiczbaDolna);
        }
    } else if (z == ">") {
        s_.AnimacjaTrwa = true;
        // The markers run to the opposite limits of the line, and LiczbaGorna and LiczbaDolna are
        // left unchanged.
        const Ruch r = DoCelow(200, -200);
        if (r == Ruch::Zamkniete) return;
        if (r == Ruch::Dotarl) Koniec();
    }
    RegulaTypow(false);
}

void ujemne::PrzesuniecieNaRozwiazania()
{
    const bool poziom3 = Poziom() == 3;
    // At level 3 the shift is dropped, so both markers go to the stored numbers themselves. At
    // other levels it is subtracted: LiczbaDolna = 2 with a shift of 3 leads to -1.
    if (poziom3) s_.Przesuniecie = 0;
    const double p = s_.Przesuniecie;
    const int dolny = ul::Pozycja(s_.LiczbaDolna - p, s_.SkalaOsi),
              gorny = ul::Pozycja(s_.LiczbaGorna - p, s_.SkalaOsi);
    const Ruch r = DoCelow(dolny, gorny);
    if (r == Ruch::Zamkniete) return;
    if (r == Ruch::Dotarl) {
        Podpisz(0, ul::Tekst(s_.LiczbaDolna - p));
        Podpisz(1, ul::Tekst(s_.LiczbaGorna - p));
        Pokaz({suw_text[0], suw_text[1]});
        // Tells AnimacjaGlowna, which tests for it at level 3, that the markers already stand on
        // the solutions.
        s_.PrzesuniecieGotowe = -1;
        UstawDalej();
        if (s_.TrybPokazu) UstawNapis(text_war_bez[2], s_.Rozwiazanie2);
        // An equation needs no sweep and ends here. The stored numbers take over the shift so that
        // they agree with the markers, Start replaces the Next set above, and the -1 is withdrawn.
        if (Trim(Napis(znak)) == "=") {
            s_.AnimacjaTrwa = false;
            s_.LiczbaGorna -= p;
            s_.LiczbaDolna -= p;
            UstawStart();
            s_.PrzesuniecieGotowe = 0;
            klawisz->setFocus();
        }
    }
    RegulaTypow(false);
}

}  // namespace narvoA
