// The exercise flow: the exercise switch, the worked solutions, the level,
// Start with the generator of the chosen law, the keys of the answer boxes
// and the check with its verdict and points.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/znaki.h"
#include "lessons/wlasnosci/ksztalt.h"
#include "lessons/wlasnosci/wlasnosci.h"
#include "platform/napisy.h"

namespace narvoA {

using namespace wlasnosci_zadania;

namespace {

// The boxes of each law's exercise: the task box and the answer boxes in
// the order the pupil fills them (and the worked solution is written).
struct PolaCwiczenia {
    int ramka, zadanie;
    std::array<int, 4> odpowiedzi;
    int ile;
};
constexpr PolaCwiczenia kPola[9] = {
    {0, 0, {1, 2, 3}, 3},         {1, 7, {6, 5, 4}, 3},     {2, 11, {10, 9, 8}, 3},
    {3, 15, {14, 13, 12}, 3},     {4, 19, {18, 17, 16}, 3}, {7, 28, {29, 30, 31, 32}, 4},
    {8, 33, {34, 35, 36, 37}, 4}, {5, 20, {21, 22}, 2},     {6, 27, {26, 25}, 2},
};

}  // namespace

int wlasnosci::WybranePrawo() const
{
    for (int i = 0; i < 11; ++i)
        if (wybor[i]->isChecked()) return i;
    return WybranaWlasnosc.value_or(0);
}

int wlasnosci::Poziom() const
{
    return trud[2]->isChecked() ? 3 : trud[1]->isChecked() ? 2 : 1;
}

QLineEdit* wlasnosci::PoleOceniane(int prawo) const
{
    if (prawo > 8) return nullptr;
    const PolaCwiczenia& p = kPola[prawo];
    if (prawo <= 4) return Text3[p.odpowiedzi[zastosowanie[0]->isChecked() ? 2 : 1]];
    if (prawo == 5 || prawo == 6) {
        const int ostatnie = Poziom() == 2 ? 2 : 3;
        QLineEdit* pole = Text3[p.odpowiedzi[ostatnie]];
        return pole->isHidden() ? Text3[p.odpowiedzi[ostatnie - 1]] : pole;
    }
    if (prawo == 7) return Text3[22];
    return Text3[Poziom() == 1 ? 26 : 25];
}

// --- the exercise switch, the worked solutions and the level ---------------

void wlasnosci::CWICZENIA_Click()
{
    const int prawo = WybranePrawo();
    if (CWICZENIA->isChecked())
        PokazCwiczenia(prawo);
    else
        PokazPokaz(prawo);
}

void wlasnosci::PokazCwiczenia(int prawo)
{
    StopKropek(5);
    StopKropek(6);
    if (prawo < 9) {
        fr_punktacja->show();
        Sprawdzenie->show();
        komputer->show();
    }
    for (QScrollBar* s : {scrol, scrol2, scrol3, scrol5})
        s->hide();
    if (prawo > 8) {
        Frame2->hide();
        fr_punktacja->hide();
        return;
    }
    Frame2->show();
    if (prawo == 7) UstawNapis(obliczenia[5], "");
    if (prawo > 4) return;
    obliczenia[prawo]->show();
    UstawRamkeCwiczen(prawo);
    const bool pl = Jezyk == 1;
    const char* redukcja = pl ? "Wykonaj redukcj\xEA wyraz\xF3w podobnych." : "Do the same word reduction.";
    const char* jednomian =
        "Uporz\xB9"
        "dkuj jednomian.";
    const char* litery[5] = {redukcja, pl ? jednomian : "Sort monogram.", redukcja, pl ? jednomian : "Order a mono.",
                             pl ? "Zamie\xF1 iloczyn na sum\xEA." : "Replace the product by the sum."};
    UstawNapis(obliczenia[prawo], zastosowanie[0]->isChecked() ? (pl ? "Oblicz w pami\xEA"
                                                                       "ci."
                                                                     : "Calculate in memory.")
                                                               : litery[prawo]);
}

void wlasnosci::PokazPokaz(int prawo)
{
    fr_punktacja->hide();
    Sprawdzenie->hide();
    komputer->hide();
    if (QScrollBar* suwak = SuwakPrawa(prawo)) {
        obliczenia[prawo]->hide();
        Frame2->hide();
        // A law chosen with its question still open has no picture yet.
        if (Odpowiedziane(prawo)) {
            suwak->show();
            suwak->setFocus();
        }
    } else if (prawo == 5 || prawo == 6) {
        // The dots have no level, as the pictures of laws 0 to 4 have none.
        Frame2->hide();
        StartKropek(prawo);
    } else if (prawo == 8) {
        Text3[25]->setVisible(!trud[0]->isChecked());
    }
}

void wlasnosci::komputer_Click()
{
    ZadanieZakonczone = true;
    BlednaProba = 0;
    UstawNapis(ocena[0], "");
    // The abandoned task leaves no lines behind.
    const int prawo = WybranePrawo();
    if (prawo > 8) return;
    UstawNapis(Text3[kPola[prawo].zadanie], "");
    for (int i = 0; i < kPola[prawo].ile; ++i)
        UstawNapis(Text3[kPola[prawo].odpowiedzi[i]], "");
}

void wlasnosci::trud_Click(int Index)
{
    ZadanieZakonczone = true;
    PunktyPoziomu = Index + 1;
    Text3[25]->setVisible(!trud[0]->isChecked());
}

// --- Start and the generators ------------------------------------------------

void wlasnosci::klawisz_Click()
{
    const int prawo = WybranePrawo();
    if (!CWICZENIA->isChecked()) {
        if (QScrollBar* suwak = SuwakPrawa(prawo); suwak && suwak->isVisible()) suwak->setFocus();
        return;
    }
    if (prawo == 8) Text3[25]->setVisible(!trud[0]->isChecked());
    if (!ZadanieZakonczone) return;
    BlednaProba = 0;
    ZadanieZakonczone = false;
    using Generator = void (wlasnosci::*)();
    static constexpr Generator kGeneratory[11] = {&wlasnosci::cwicz0, &wlasnosci::cwicz1, &wlasnosci::cwicz2,
                                                  &wlasnosci::cwicz3, &wlasnosci::cwicz4, &wlasnosci::cwicz5,
                                                  &wlasnosci::cwicz6, &wlasnosci::cwicz7, &wlasnosci::cwicz8,
                                                  &wlasnosci::cwicz9, &wlasnosci::cwicz10};
    (this->*kGeneratory[prawo])();
}

void wlasnosci::cwicz0()
{
    Cwiczenie(0);
}
void wlasnosci::cwicz1()
{
    Cwiczenie(1);
}
void wlasnosci::cwicz2()
{
    Cwiczenie(2);
}
void wlasnosci::cwicz3()
{
    Cwiczenie(3);
}
void wlasnosci::cwicz4()
{
    Cwiczenie(4);
}
void wlasnosci::cwicz5()
{
    Cwiczenie(5);
}
void wlasnosci::cwicz6()
{
    Cwiczenie(6);
}
void wlasnosci::cwicz7()
{
    Cwiczenie(7);
}
void wlasnosci::cwicz8()
{
    Cwiczenie(8);
}
void wlasnosci::Cwiczenie(int prawo)
{
    const PolaCwiczenia& pola = kPola[prawo];
    UstawNapis(ocena[0], "");
    for (int i = 0; i < pola.ile; ++i)
        UstawNapis(Text3[pola.odpowiedzi[i]], "");
    const Warunki w{zastosowanie[0]->isChecked(), Poziom(), Jezyk == 1, ZnakDzielenia};
    BiezaceZadanie = ZadaniePrawa(prawo, w, pule_, los_);
    const Zadanie& z = BiezaceZadanie;
    // A long line shows its beginning.
    auto pisz = [](QLineEdit* pole, const std::string& tekst) {
        UstawNapis(pole, tekst);
        pole->setCursorPosition(0);
    };
    pisz(Text3[pola.zadanie], z.tresc);
    if (z.napis) UstawNapis(obliczenia[pola.ramka], *z.napis);
    if (z.linie > 0) {
        Text3[pola.odpowiedzi[2]]->setVisible(z.linie >= 3);
        Text3[pola.odpowiedzi[3]]->setVisible(z.linie >= 4);
    }
    if (z.strzalki) {
        PiszStrzalki(prawo, *z.strzalki);
        if (prawo == 6 && Odpowiedziane(6)) {
            const bool razy = z.strzalki->opGora == std::string(1, static_cast<char>(Znak::Kropka));
            Text1[4]->setReadOnly(!razy);
            Text1[5]->setReadOnly(!razy);
        }
    }
    if (komputer->isChecked()) {
        ZadanieZakonczone = true;
        BlednaProba = 0;
        for (std::size_t i = 0; i < z.rozwiazanie.size() && static_cast<int>(i) < pola.ile; ++i)
            pisz(Text3[pola.odpowiedzi[i]], z.rozwiazanie[i]);
        klawisz->setFocus();
    } else if (QLineEdit* oceniane = PoleOceniane(prawo)) {
        oceniane->setFocus();
    }
}

// --- the answer boxes and the check --------------------------------------------

void wlasnosci::Text3_KeyPress(int Index, int& KeyAscii)
{
    KeyAscii = MalaLitera(static_cast<unsigned char>(KeyAscii));
    if (KeyAscii == '*') KeyAscii = Znak::Kropka;
    if (KeyAscii == 13 && !komputer->isChecked() && Text3[Index] == PoleOceniane(WybranePrawo())) Sprawdzenie_Click();
}

void wlasnosci::Sprawdzenie_Click()
{
    // The demonstration's frames of laws 5 and 6 stay on screen: an answer
    // there is judged only with the exercises on.
    if (ZadanieZakonczone || komputer->isChecked() || !CWICZENIA->isChecked()) return;
    const int prawo = WybranePrawo();
    QLineEdit* oceniane = PoleOceniane(prawo);
    if (!oceniane || ((prawo == 5 || prawo == 6) && zastosowanie[0]->isChecked())) return;
    const int poziom = Poziom();
    if (OdpowiedzDobra(BiezaceZadanie, prawo, poziom, Napis(oceniane))) {
        UstawNapis(ocena[0], OcenaDobrze);
        if (BlednaProba == 0) UstawNapis(ocena[1], FormatOgolny(Val(Napis(ocena[1])) + PunktyPoziomu));
        ZadanieZakonczone = true;
        klawisz->setFocus();
        return;
    }
    UstawNapis(ocena[0], OcenaPopraw);
    UstawNapis(oceniane, "");
    if (prawo == 5 || prawo == 6) {
        const auto& odp = kPola[prawo].odpowiedzi;
        const int przed = poziom == 2 ? 1 : 2;
        UstawNapis(Text3[odp[przed]], "");
        UstawNapis(Text3[odp[przed + 1]], "");
    }
    BlednaProba = -1;
    oceniane->setFocus();
}

}  // namespace narvoA
