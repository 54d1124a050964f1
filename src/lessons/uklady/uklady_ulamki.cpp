// The fixed-point abacus of the numeral-systems window: the fractions switch
// and the number of digits after the point.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include "engine/liczby.h"
#include "lessons/uklady/uklady.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"

namespace narvoA {

using namespace uklady_liczenia;

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

}  // namespace

// Has to run before the fractions branch of ulamki2_Click: it puts both Text_ilo fields back to a
// limit of 3, which that branch then widens to 4.
void uklady::UkryjZnakiPaneluCztery()
{
    UkryjReszte();
    UkryjKropkiMnozenia();
    OgraniczPisanie(c.Text_ilo[0], 3);
    OgraniczPisanie(c.Text_ilo[1], 3);
}

void uklady::WyczyscDodawanie()
{
    WynikPoprawny = 0;
    for (int i = 0; i < 4; ++i) {
        c.cyfra1[i]->clear();
        c.cyfra2[i]->clear();
        c.cyfra3[i]->clear();
    }
}

// Order matters here: the scale is set first, the digit count is derived from it, UstawTrybUlamkow
// then picks the point to show by that count, and pokaz_liczbe comes after the value has been
// rounded or trimmed for the new mode.
void uklady::ulamki2_Click()
{
    const bool ulamki = k.ulamki2->isChecked();
    UkryjZnakiPaneluCztery();
    // Headings are listed from index 0 up. With fractions the j heading moves from index 0 to
    // index 2, which frees the two places before it for c.s and c.d and drops t and d.t.
    constexpr const char* kKolumnySetnych[] = {"c.s", "c.d", "j", "d", "s"};
    constexpr const char* kKolumnyCalkowite[] = {"j", "d", "s", "t", "d.t"};
    if (ulamki) {
        OgraniczPisanie(c.Text_dziel[0], 10);
        OgraniczPisanie(c.Text_dziel[1], 10);
        OgraniczPisanie(c.Text_ilo[0], 4);
        OgraniczPisanie(c.Text_ilo[1], 4);
        stan.SkalaUlamka = Potega(10, static_cast<int>(LiczbaTekstu(Napis(k.cyfr))));
        ZadanieTrwa = 0;
        TrybSetnych = true;
    } else {
        OgraniczPisanie(c.Text_dziel[0], 4);
        OgraniczPisanie(c.Text_dziel[1], 2);
        // Whole values of any size: the integer abacus never keeps a fraction.
        stan.Liczba = ZaokraglijParzyscie(stan.Liczba);
        stan.SkalaUlamka = 1;
        TrybSetnych = false;
    }
    for (QLabel* l : c.line2_cztery)
        l->setVisible(ulamki);
    for (int i = 0; i < 5; ++i)
        UstawNapis(c.kolumna_cztery[i], ulamki ? kKolumnySetnych[i] : kKolumnyCalkowite[i]);

    WyczyscWynikDodawania();
    WynikKolumny.clear();
    WyczyscDodawanie();
    PierwszaLiczba = 0;
    DrugaLiczba = 0;
    // The scale is a power of ten, so its text is one character longer than the number of places:
    // 100 gives 3 - 1 = 2, and the integer scale 1 gives 0.
    stan.CyfrPoPrzecinku = static_cast<int>(TekstLiczby(stan.SkalaUlamka).size()) - 1;
    k.text_liczba[1]->setReadOnly(false);

    UstawTrybUlamkow(ulamki);
    pokaz_liczbe(stan.Liczba);
    if (!TrybCwiczen()) FokusNaPolaLiczby();
}

void uklady::UstawTrybUlamkow(bool ulamki)
{
    // Exercise 4 keeps its own option state: in integer mode neither WlaczOpcje call below runs
    // for it.
    const bool pisemne = WybraneCwiczenie() == 4;
    if (!ulamki) {
        k.cyfr_lab->hide();
        for (QLabel* l : k.kropka)
            l->hide();
        if (k.mnu_cwicz0->isChecked() && TrybCwiczen() && !pisemne) {
            WlaczOpcje(false, false);
            k.Option1[5]->setEnabled(true);
        } else if (!pisemne) {
            WlaczOpcje(true, false);
        }
        k.cwiczenia->setEnabled(true);
        OgraniczPisanie(k.text_liczba[0], 7);
        OgraniczPisanie(k.text_liczba[2], 7);
    } else {
        k.cyfr_lab->show();
        // The array counts from 0 and the places from 1, so 2 places show kropka[1]; the index
        // needs at least one place.
        k.kropka[stan.CyfrPoPrzecinku - 1]->show();
        WybierzPodstawe(5);
        OgraniczPisanie(k.text_liczba[0], 9);
        OgraniczPisanie(k.text_liczba[2], 9);
        k.text_liczba[1]->setReadOnly(true);
        k.Option1[1]->setEnabled(false);
        k.Option1[6]->setEnabled(false);
        if (TrybCwiczen()) {
            OgraniczPisanie(c.Text_dziel[0], 10);
            OgraniczPisanie(c.Text_dziel[1], 10);
            k.text_liczba_por[0]->clear();
            k.text_liczba_por[1]->clear();
            UstawNapis(k.text_dzielna[0], "10");
            UstawNapis(k.text_dzielna[1], "10");
            k.text_liczba[3]->clear();
            WlaczOpcje(false, false);
            k.Option1[5]->setEnabled(true);
        }
    }
    stan.UstawGranice();
    stan.ObetnijDoMaksimum();
    PokazNaglowki();
}

void uklady::ZastosujCyfrPoPrzecinku()
{
    // Done before the switch is tested, so a box reading 0 turns to 2 in integer mode as well.
    if (LiczbaTekstu(Napis(k.cyfr)) == 0) UstawNapis(k.cyfr, "2");
    // Only a ticked switch turns the abacus into a fixed-point one: the
    // written arithmetic applies the box in integer mode too, where a
    // fraction scale would leave the abacus in a mode its switch denies.
    if (!k.ulamki2->isChecked()) return;
    // With 3 in the box the scale is 1000, its text has 4 characters and the count becomes 3, so
    // kropka[2] is the point shown.
    stan.SkalaUlamka = Potega(10, static_cast<int>(LiczbaTekstu(Napis(k.cyfr))));
    stan.CyfrPoPrzecinku = static_cast<int>(TekstLiczby(stan.SkalaUlamka).size()) - 1;
    for (QLabel* l : k.kropka)
        l->hide();
    k.kropka[stan.CyfrPoPrzecinku - 1]->show();
    stan.UstawGranice();
    stan.ObetnijDoMaksimum();
    PokazNaglowki();
    pokaz_liczbe(stan.Liczba);
    k.text_liczba[0]->setFocus();
}

// Enter applies the box, while a digit from 1 to 6 only changes its text and Backspace passes
// through. Another key, such as 7, is swallowed and sends focus to the number field without
// applying the scale.
void uklady::cyfr_KeyPress(int& KeyAscii)
{
    if (KeyAscii == kEnter) {
        KeyAscii = 0;
        ZastosujCyfrPoPrzecinku();
        return;
    }
    if (KeyAscii == kBackspace || (KeyAscii >= '1' && KeyAscii <= '6')) {
        // The box holds one character: a typed digit replaces it.
        if (KeyAscii != kBackspace) {
            UstawNapis(k.cyfr, std::string(1, static_cast<char>(KeyAscii)));
            // The digit is already in the box; left nonzero, the key would be typed a second time.
            KeyAscii = 0;
        }
        return;
    }
    KeyAscii = 0;
    if (LiczbaTekstu(Napis(k.cyfr)) == 0) UstawNapis(k.cyfr, "2");
    k.text_liczba[0]->setFocus();
}

void uklady::cyfr_GotFocus()
{
    // After the focus event, so that a click does not undo the selection.
    QTimer::singleShot(0, k.cyfr, [p = k.cyfr] { p->selectAll(); });
}

void uklady::cyfr_LostFocus()
{
    if (LiczbaTekstu(Napis(k.cyfr)) == 0) UstawNapis(k.cyfr, "2");
}

}  // namespace narvoA
