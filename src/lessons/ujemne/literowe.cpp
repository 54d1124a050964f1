// The letter tasks that the properties lesson hands over for its two
// monotonicity laws, shown step by step on the number line: the first
// picture, the Next steps, both sides minus the added number, the solution
// ray, and the solution after a right answer.
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "engine/liczby.h"
#include "engine/tekst.h"
#include "lessons/ujemne/os_liczbowa.h"
#include "lessons/ujemne/rownania.h"
#include "lessons/ujemne/ujemne.h"
#include "lessons/ujemne/zadania.h"
#include "lessons/ujemne/widocznosc.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace ujemne_kontrolki;
namespace ul = ujemne_liczby;

namespace {

bool Ujemna(const std::string& litera)
{
    return !litera.empty() && litera[0] == '-';
}

// The letter without its minus sign.
std::string BezMinusa(const std::string& litera)
{
    return Ujemna(litera) ? litera.substr(1) : litera;
}

}  // namespace

// Puts both markers on one point, so that a later step can move them together: the right-hand
// number of the addition task, or LiczbaDolna of the multiplication task. The picture is skipped
// outside level 1 and when Dalej() already holds, but the end of the method runs in either case.
void ujemne::PierwszyObrazLiterowy()
{
    const TrybUruchomienia tryb = Tryb();
    if (Poziom() == 1 && !Dalej()) {
        if (tryb == TrybUruchomienia::MonotonicznoscDodawania) {
            const int p = ul::Pozycja(ul::Wartosc(s_.OdpowiedzDruga), s_.SkalaOsi);
            suwak[0]->setValue(p);
            suwak[1]->setValue(p);
            Podpisz(0, s_.WyrazenieZadania);
            Podpisz(1, s_.OdpowiedzDruga);
            Pokaz({suw_text[0], suw_text[1]});
            UstawDalej();
        } else if (tryb == TrybUruchomienia::MonotonicznoscMnozenia) {
            const int p = ul::Pozycja(s_.LiczbaDolna, s_.SkalaOsi);
            suwak[0]->setValue(p);
            suwak[1]->setValue(p);
            Podpisz(0, s_.Rozwiazanie2);
            Podpisz(1, ul::Tekst(s_.LiczbaDolna));
            Pokaz({suw_text[0], suw_text[1]});
            UstawDalej();
            UstawNapis(text_war_bez[3], "?");
            text_war_bez[3]->setVisible(!s_.ZadanieWprost.empty());
        }
    }
    // The run is over, as for the other types: the exercise box comes back
    // and the markers answer the pupil again.
    if (!s_.TrybPokazu) ZaznaczCwiczenia();
    // While this flag is set, suwak_Change does not call CofnijZnaczniki, so it is cleared after
    // the markers have been placed.
    s_.AnimacjaTrwa = false;
}

void ujemne::KoniecLiterowego()
{
    UstawStart();
    s_.KrokPokazu = 0;
    s_.AnimacjaTrwa = false;
}

// Each call performs one step, chosen by KrokPokazu, and stores the next one. For the addition
// task -x-2 > 3, where LiczbaDolna is 2, the steps give -x-2+2 > 3+2, then the move to 5, the ray
// for -x > 5, and at last x < -5. A letter without a minus ends at the ray, because
// KoniecLiterowego puts KrokPokazu back to 0. The multiplication task has two steps.
void ujemne::KrokiLiterowe()
{
    if (Poziom() != 1) return;
    const TrybUruchomienia tryb = Tryb();
    if (tryb == TrybUruchomienia::MonotonicznoscDodawania) {
        const double d = s_.LiczbaDolna;
        // Tekst supplies the minus of a negative number itself, so a plus is needed just for zero
        // and above: 2 gives "+2", -2 gives "-2".
        const std::string plus = d >= 0 ? "+" : "";
        switch (s_.KrokPokazu) {
        case 0:
            s_.KrokPokazu = 1;
            UstawNapis(text_war_bez[1], s_.WyrazenieZadania + plus + ul::Tekst(d) + " " + s_.ZnakZadania + " " +
                                            s_.OdpowiedzDruga + plus + ul::Tekst(d));
            for (int i = 0; i < 2; ++i)
                Strzalka(i, s_.Przesuniecie, false, d < 0, i);
            break;
        case 1:
            Ukryj({przesuw_text[0], przesuw_text[1]});
            zegary[6]->start();
            s_.KrokPokazu = 2;
            break;
        case 2:
            s_.KrokPokazu = 3;
            zegary[7]->start();
            Ukryj({przesuw_text[0], przesuw_text[1]});
            if (!Ujemna(s_.Litera)) KoniecLiterowego();
            break;
        case 3: {
            s_.KrokPokazu = 4;
            // Multiplying both sides by -1 negates the number and turns the relation round. With
            // the old LiczbaDolna 2 and the right side 3, v below becomes -2 - 3 = -5, the
            // negative of the earlier end point 5.
            s_.LiczbaDolna = -s_.LiczbaDolna;
            s_.LiczbaGorna = s_.LiczbaDolna;
            s_.ZnakZadania = ul::OdwrocRelacje(s_.ZnakZadania);
            s_.AnimacjaTrwa = true;
            const double v = ZaokraglijParzyscie(s_.LiczbaDolna - ul::Wartosc(s_.OdpowiedzDruga));
            for (QScrollBar* m : suwak)
                m->setValue(ul::Pozycja(v, s_.SkalaOsi));
            Podpisz(1, ul::Tekst(v));
            Podpisz(0, BezMinusa(s_.Litera));
            zegary[7]->start();
            KoniecLiterowego();
            break;
        }
        default: break;
        }
        return;
    }
    if (tryb != TrybUruchomienia::MonotonicznoscMnozenia) return;
    const bool wprost = !s_.ZadanieWprost.empty();
    text_war_bez[3]->setVisible(wprost);
    if (s_.KrokPokazu == 0) {
        s_.KrokPokazu = 1;
        s_.AnimacjaTrwa = true;
        for (QScrollBar* m : suwak)
            m->setValue(ul::Pozycja(s_.WartoscLiterowa, s_.SkalaOsi));
        // The text of the step is cut at its relation sign: the left part labels marker 0 and the
        // right part marker 1. If the sign is not found, the whole text goes to marker 0 and the
        // other label is empty.
        const std::size_t p = s_.KrokLiterowy.find(s_.ZnakPoprawny);
        Podpisz(0, Trim(s_.KrokLiterowy.substr(0, p)));
        Podpisz(1, p == std::string::npos ? std::string() : Trim(s_.KrokLiterowy.substr(p + s_.ZnakPoprawny.size())));
        if (wprost) {
            UstawNapis(text_war_bez[1], s_.ZadanieWprost);
            UstawNapis(text_war_bez[2], s_.KrokLiterowy);
        } else {
            UstawNapis(text_war_bez[1], s_.KrokLiterowy);
        }
        s_.AnimacjaTrwa = false;
    } else if (s_.KrokPokazu == 1) {
        Podpisz(1, ul::Tekst(s_.WartoscLiterowa));
        Podpisz(0, s_.Litera);
        // PromienRozwiazania takes its direction from ZnakZadania, so the correct sign is in place
        // before the timer starts.
        s_.ZnakZadania = s_.ZnakPoprawny;
        zegary[7]->start();
        // A task with ZadanieWprost has used labels 1 and 2 for the task and the step, so its
        // result goes to label 3; otherwise label 2 is free.
        UstawNapis(text_war_bez[wprost ? 3 : 2], s_.WynikLiterowy);
        KoniecLiterowego();
    }
}

void ujemne::OdjecieLiterowe()
{
    const double c = ul::Wartosc(s_.OdpowiedzDruga);
    const int cel = ul::Pozycja(c + s_.LiczbaDolna, s_.SkalaOsi);
    const Ruch r = DoCelow(cel, cel);
    if (r == Ruch::Zamkniete) return;
    if (r == Ruch::Dotarl) {
        Podpisz(1, ul::Tekst(c + s_.LiczbaDolna));
        Podpisz(0, s_.Litera);
        Pokaz({suw_text[0], suw_text[1]});
    }
    if (s_.ZnakZadania == "=") {
        if (!Ujemna(s_.Litera)) {
            Ukryj({przesuw_text[0], przesuw_text[1]});
            KoniecLiterowego();
        } else {
            // An equation has no ray to draw. If KrokPokazu is 2, as case 1 of KrokiLiterowe
            // leaves it, it becomes 3, so the next step turns -x into x.
            s_.KrokPokazu += 1;
        }
    }
    UstawNapis(text_war_bez[2],
               s_.Litera + " " + s_.ZnakZadania + " " + ul::Tekst(ZaokraglijParzyscie(c + s_.LiczbaDolna)));
}

void ujemne::PromienRozwiazania()
{
    const bool dodawanie = Tryb() == TrybUruchomienia::MonotonicznoscDodawania;
    if (s_.ZnakZadania == "=") {
        if (dodawanie) {
            UstawNapis(text_war_bez[3], BezMinusa(s_.Litera) + " = " + Napis(suw_text[1]));
            text_war_bez[3]->show();
        }
        Ukryj({przesuw_text[0], przesuw_text[1]});
        KoniecLiterowego();
        return;
    }
    s_.AnimacjaTrwa = true;
    // Marker 0 runs to the end of the line while marker 1 stays at the boundary; position 200 is
    // the number 20 at scale 1. A sign other than ">" or "=" sends the ray to the left.
    const bool wPrawo = s_.ZnakZadania == ">";
    const Ruch r = Petla([&] { return wPrawo ? suwak[0]->value() >= 200 : suwak[0]->value() <= -200; },
                         [&] { Krok(suwak[0], wPrawo ? 200 : -200); });
    if (r == Ruch::Zamkniete) return;
    s_.AnimacjaTrwa = false;
    // KrokPokazu is 0 here once KoniecLiterowego has run, so the line for x is written after the
    // minus has been removed, and not for the ray of -x.
    if (dodawanie && s_.KrokPokazu == 0 && Ujemna(s_.Litera)) {
        UstawNapis(text_war_bez[3], BezMinusa(s_.Litera) + " " + s_.ZnakZadania + " " + Napis(suw_text[1]));
        text_war_bez[3]->show();
    }
}

void ujemne::suwanie9()
{
    const double c = ul::Wartosc(s_.OdpowiedzDruga);
    s_.AnimacjaTrwa = true;
    const bool ujemna = Ujemna(s_.Litera);
    // v is computed before LiczbaDolna changes its sign below: with the numbers 3 and 2 it is 5
    // for x and -5 for -x.
    const double v = ZaokraglijParzyscie(ujemna ? -c - s_.LiczbaDolna : c + s_.LiczbaDolna);
    for (QScrollBar* m : suwak)
        m->setValue(ul::Pozycja(v, s_.SkalaOsi));
    Podpisz(1, ul::Tekst(v));
    Podpisz(0, BezMinusa(s_.Litera));
    Pokaz({suw_text[0], suw_text[1]});
    if (s_.ZnakZadania != "=") {
        if (ujemna) {
            s_.LiczbaDolna = -s_.LiczbaDolna;
            s_.LiczbaGorna = s_.LiczbaDolna;
            s_.ZnakZadania = ul::OdwrocRelacje(s_.ZnakZadania);
        }
        s_.KrokPokazu = ujemna ? 3 : 2;
        zegary[7]->start();
    }
    s_.AnimacjaTrwa = false;
}

void ujemne::suwanie10()
{
    s_.AnimacjaTrwa = true;
    for (QScrollBar* m : suwak)
        m->setValue(ul::Pozycja(s_.WartoscLiterowa, s_.SkalaOsi));
    Podpisz(1, ul::Tekst(s_.WartoscLiterowa));
    Podpisz(0, s_.Litera);
    Pokaz({suw_text[0], suw_text[1]});
    s_.ZnakZadania = s_.ZnakPoprawny;
    if (s_.ZnakZadania != "=") {
        s_.KrokPokazu = 1;
        zegary[7]->start();
    }
    s_.AnimacjaTrwa = false;
}

}  // namespace narvoA
