// The check of the rational-numbers lesson: the answer on screen against
// what the task's generator left, the verdict, the points of a right first
// answer, the release of the choices and the animation of the result.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "common/tablice.h"
#include "engine/tekst.h"
#include "lessons/ujemne/os_liczbowa.h"
#include "lessons/ujemne/rownania.h"
#include "lessons/ujemne/ujemne.h"
#include "lessons/ujemne/widocznosc.h"
#include "lessons/ujemne/zadania.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace ujemne_kontrolki;
namespace ul = ujemne_liczby;

// Judges the chosen type's answer boxes against the expected values in s_. A right answer runs
// Dobrze, Punkty and Koniec in that order; a wrong one runs Zle and leaves the task open for
// another try. While ZadanieZakonczone stays set, a click gives no verdict.
void ujemne::Sprawdzenie_Click()
{
    const int typ = WybranyTyp(), poziom = Poziom();
    if ((typ == Mnozenie || typ == Dzielenie) && poziom == 2) s_.WlasneLiczby = false;
    // Own numbers earn 1 point and generated ones PunktyPoziomu; the types from Dodawanie to
    // Dzielenie at level 3 earn PunktyPoziomu either way. The amount is fixed here because
    // branches below clear WlasneLiczby before Punkty runs.
    int punkty = s_.WlasneLiczby ? 1 : s_.PunktyPoziomu;
    if (typ >= Dodawanie && typ <= Dzielenie && poziom == 3) punkty = s_.PunktyPoziomu;
    const bool start = !Dalej();

    const auto Dobrze = [this] { UstawNapis(ocena[0], OcenaDobrze); };
    // The running total lives in the ocena[1] box itself: 7 there and a punkty of 2 make 9. After
    // a wrong attempt BlednaProba keeps a later right answer from scoring.
    const auto Punkty = [this, punkty] {
        if (!s_.BlednaProba) UstawNapis(ocena[1], ul::Tekst(ul::Wartosc(Napis(ocena[1])) + punkty));
    };
    const auto Zle = [this](QLineEdit* pole) {
        UstawNapis(ocena[0], OcenaPopraw);
        s_.BlednaProba = true;
        pole->setFocus();
    };
    const auto Zwolnij = [this] {
        WlaczPoziomy(true);
        WlaczTypy(true);
    };
    const auto Koniec = [this] {
        s_.ZadanieZakonczone = true;
        klawisz->setFocus();
    };
    const bool otwarte = !s_.ZadanieZakonczone;

    switch (typ) {
    case Porownanie: {
        if (s_.WlasneLiczby) {
            liczba_lost();
            suwanie();
        }
        const std::string a = Trim(Napis(znak));
        if (a == s_.ZnakPoprawny && otwarte) {
            Dobrze();
            if (start) Zwolnij();
            Punkty();
            Koniec();
        } else if (otwarte) {
            Zle(znak);
        }
        break;
    }
    case Dodawanie:
    case Odejmowanie: {
        // An empty sum is no attempt: leaving here does not touch BlednaProba, so a click made too
        // early costs no points.
        if (Napis(text_liczba[3]).empty()) return;
        const bool odejmowanie = typ == Odejmowanie;
        if (odejmowanie) Pokaz({text_liczba[0], text_liczba[1]});
        if (s_.WlasneLiczby) {
            suma_wlasna();
            s_.WlasneLiczby = false;
        }
        const auto Prawidlowo = [&] {
            Dobrze();
            klawisz->show();
            klawisz->setFocus();
            if (start) Zwolnij();
            suwanie();
            Punkty();
            Koniec();
        };
        if (poziom != 2) {
            // The sum is compared as text with what Tekst writes for s_.Suma, not as a number.
            if (Napis(text_liczba[3]) == ul::Tekst(s_.Suma) && otwarte) {
                if (odejmowanie) {
                    UstawNapis(text_liczba[0], Napis(liczba_ujemna[0]));
                    // a - b is shown again as a + (-b): with 3 and a subtrahend read as -5, the
                    // second box gets WNawiasie(5).
                    UstawNapis(text_liczba[1], ul::WNawiasie(-ul::WartoscWNawiasie(Napis(liczba_ujemna[1]))));
                }
                Prawidlowo();
            } else if (otwarte) {
                Zle(text_liczba[3]);
            }
            break;
        }
        QLineEdit* px = odejmowanie ? liczba_ujemna[0] : text_liczba[0];
        QLineEdit* py = odejmowanie ? liczba_ujemna[1] : text_liczba[1];
        const std::string x = Napis(px), y = Napis(py);
        // At level 2 the two terms are judged against the sum standing in the box, so Suma is read
        // from there before SumaPoziomu2 tests them.
        s_.Suma = ul::Wartosc(Napis(text_liczba[3]));
        if (ul::SumaPoziomu2(x, y, s_.Suma, odejmowanie) && otwarte) {
            if (odejmowanie) {
                const std::string bx = !x.empty() && x[0] == '(' ? x.substr(1) : x;
                const std::string oy = ul::PrzeciwnyOdjemnik(y);
                UstawNapis(text_liczba[0], bx);
                // A negative opposite is put in brackets because it follows a plus sign: -4
                // becomes (-4), while 4 stays bare.
                UstawNapis(text_liczba[1], ul::Wartosc(oy) < 0 ? "(" + oy + ")" : oy);
            }
            Prawidlowo();
        } else if (otwarte) {
            Zle(odejmowanie ? liczba_ujemna[0] : text_liczba[1]);
        }
        break;
    }
    case Mnozenie:
    case Dzielenie: {
        const bool iloczyn = typ == Mnozenie;
        if (s_.WlasneLiczby && !IloczynLubIloraz(iloczyn)) return;
        // Only a task on screen is judged: before any task, the expected
        // value would be a stale one.
        if (s_.ZadanieZakonczone) return;
        const double r = iloczyn ? s_.Iloczyn : s_.Iloraz;
        std::optional<double> odpowiedz;
        std::string zapis;
        if (poziom == 2) {
            // The brackets keep each entry whole in the formula: -6 and 2 become (-6)/(2). When
            // WartoscFormuly gives no value, the answer counts as wrong.
            zapis = "(" + Trim(Napis(text_liczba[0])) + (iloczyn ? ")*(" : ")/(") + Trim(Napis(text_liczba[1])) + ")";
            bool zgloszono = false;
            odpowiedz = ul::WartoscFormuly(zapis, zgloszono);
        } else {
            // A zero result is read from text_liczba[2], a nonzero one from text_liczba[3].
            zapis = Trim(Napis(text_liczba[r != 0 ? 3 : 2]));
            odpowiedz = ul::Wartosc(zapis);
        }
        if (odpowiedz && ul::WynikDzialania(*odpowiedz, poziom == 2 ? std::string() : zapis, r)) {
            Dobrze();
            klawisz->show();
            klawisz->setFocus();
            if (r == 0) UstawNapis(text_liczba[2], "0");
            Zwolnij();
            if (!s_.BlednaProba) {
                Punkty();
                // Set after a right answer too, so the points are not given again while the flag
                // stands.
                s_.BlednaProba = true;
            }
            Koniec();
        } else {
            Zle(text_liczba[3]);
        }
        break;
    }
    case Rownania: {
        if (Tryb() != TrybUruchomienia::Zwykly) {
            const TrybUruchomienia tryb = Tryb();
            // From the properties lesson, only level 1 of the two monotonicity laws is judged;
            // otherwise the click ends without a verdict.
            if (poziom != 1 || tryb == TrybUruchomienia::InnePrawo) return;
            QLineEdit* pole = text_war_bez[3]->isHidden() ? text_war_bez[2] : text_war_bez[3];
            // Blanks are dropped but letter case counts here, unlike in the ordinary equations,
            // whose answers pass through NormalizujOdpowiedz.
            const std::string t = Replace(Napis(pole), " ", "");
            if ((t == s_.FormyRozwiazania2 || t == s_.FormaOdwrocona) && otwarte) {
                Dobrze();
                CWICZENIA->setEnabled(true);
                Punkty();
                tryb == TrybUruchomienia::MonotonicznoscDodawania ? suwanie9() : suwanie10();
                Koniec();
            } else if (otwarte && t != "?") {
                // An untouched ? does not get here, so it neither counts as a wrong attempt nor
                // forfeits the points.
                Zle(pole);
            }
            break;
        }
        if (poziom == 1 && s_.WlasneLiczby) {
            // cw5 has to run before the answer is compared, and clearing the flag afterwards keeps
            // a second click from running it again.
            cw5();
            s_.WlasneLiczby = false;
        }
        QLineEdit* pole = text_war_bez[poziom == 1 ? 1 : 2];
        // For example, "x = 2 lub x = -2" becomes "x=2orx=-2"; accepted forms of
        // "x=2orx=-2!x=-2orx=2" then take the two parts in either order.
        const std::string t = ul::NormalizujOdpowiedz(Napis(pole));
        const bool jest = ul::JednaZForm(t, poziom == 1 ? s_.FormyRozwiazania1 : s_.FormyRozwiazania2);
        // ZadanieZakonczone is read again: an own task may have ended in cw5.
        if (jest && !s_.ZadanieZakonczone) {
            Dobrze();
            if (poziom == 1 && Trim(Napis(znak)) == "=") Zwolnij();
            Punkty();
            suwanie();
            Koniec();
        } else if (!s_.ZadanieZakonczone && Trim(Napis(pole)) != "?") {
            Zle(pole);
        }
        break;
    }
    default: break;
    }
}

}  // namespace narvoA
