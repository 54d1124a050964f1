// The written-arithmetic panel of the numeral-systems window: the choice of
// operation and level, Start / Usun / Tabliczka, and the column addition and
// subtraction with their carry and borrow marks. The long multiplication and
// division live in uklady_mnozenie.cpp and uklady_dzielenie.cpp.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <exception>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/tekst.h"
#include "lessons/uklady/uklady.h"
#include "platform/zdarzenia_pola.h"
#include "platform/napisy.h"
#include "platform/siatka.h"

namespace narvoA {

using namespace pisemne;

namespace {

// Connects the boxes of the written panel to their handlers, sends Start, Usun and Tabliczka to
// the chosen operation, and carries out column addition and subtraction. A task comes from
// DodawanieStart2 or from digits typed by the pupil; either way PierwszaLiczba, DrugaLiczba,
// WynikPoprawny and WynikKolumny must agree before cyfra3_KeyPress checks the result digit by
// digit and UkonczDodawanie gives the points. Operand boxes are numbered from the left, thousands
// first, but result boxes from the right, units first, so indexes between them have to be
// reversed.
constexpr int kBackspace = 8;

double Wartosc(const QLineEdit* p)
{
    return Val(Napis(p));
}

// The selection is put off to the next turn of the event loop, after the mouse press that gave the
// focus, which would otherwise clear it.
void Zaznacz(QLineEdit* p)
{
    QTimer::singleShot(0, p, [p] { p->selectAll(); });
}

}  // namespace

void uklady::PodlaczPanelCztery()
{
    // Handlers get the row as 1 or 2, hence w + 1.
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < 4; ++i) {
            QLineEdit* p = (w == 0 ? c.cyfra1 : c.cyfra2)[i];
            PodlaczPole(p, {.KeyPress = [this, w, i](int& key) { cyfra12_KeyPress(w + 1, i, key); },
                            .Click = [this] { cyfra12_Click(); },
                            .GotFocus = [p] { Zaznacz(p); },
                            .LostFocus = [this] { cyfra12_LostFocus(); }});
        }
    for (int i = 0; i < 5; ++i)
        PodlaczPole(c.cyfra3[i], {.KeyPress = [this, i](int& key) { cyfra3_KeyPress(i, key); },
                                  .Click = [this, i] { cyfra3_Click(i); },
                                  .GotFocus = [this, i] { cyfra3_GotFocus(i); }});
    // The inner loop has no upper limit of its own: PoleMnozenia returns nullptr past the last box
    // of a row, and that ends it, so rows may differ in length.
    for (int w = 0; w < 4; ++w)
        for (int i = 0; QLineEdit* p = PoleMnozenia(w, i); ++i)
            PodlaczPole(p, {.KeyPress = [this, w, i](int& key) { cyfram_KeyPress(w, i, key); },
                            .Click = [this, w, i] { cyfram_Click(w, i); },
                            .GotFocus = [this, w, i] { cyfram_GotFocus(w, i); },
                            .LostFocus = [this, w, i] { cyfram_LostFocus(w, i); }});
    for (int i = 0; i < 3; ++i) {
        QLineEdit* p = c.Text_ilo[i];
        PodlaczPole(p, {.KeyPress = [this, i](int& key) { Text_ilo_KeyPress(i, key); },
                        .GotFocus =
                            [this, p] {
                                // In hundredths these boxes only display the task, so the focus is
                                // passed on to Start at once.
                                if (TrybSetnych)
                                    c.Start2[0]->setFocus();
                                else
                                    Zaznacz(p);
                            },
                        .LostFocus = [this] { Text_ilo_LostFocus(); }});
    }
    for (int i = 0; i < 4; ++i)
        PodlaczPole(c.cyfrad[0][i], {.KeyPress = [this, i](int& key) { cyfrad0_KeyPress(i, key); },
                                     .Click = [this, i] { cyfrad0_Click(i); },
                                     .GotFocus = [p = c.cyfrad[0][i]] { Zaznacz(p); }});
    for (int i = 0; i < 4; ++i) {
        QLineEdit* p = c.Text_dziel[i];
        // The result box is editable only while the rounded quotient is due.
        const auto zablokujWynik = [this] {
            // Only ever locks the box. Checked on both gaining and losing the focus, so that the
            // result box does not stay open once the rounded quotient is no longer due.
            if (WynikPrzyblizony != -1 || Komputer()) c.Text_dziel[2]->setReadOnly(true);
        };
        PodlaczPole(p, {.KeyPress = [this, i](int& key) { Text_dziel_KeyPress(i, key); },
                        .GotFocus =
                            [p, zablokujWynik] {
                                zablokujWynik();
                                Zaznacz(p);
                            },
                        .LostFocus =
                            [this, i, zablokujWynik] {
                                zablokujWynik();
                                Text_dziel_LostFocus(i);
                            }});
    }
    for (QLineEdit* p : {c.iloraz_calkowita, c.iloraz_licznik, c.iloraz_mianownik})
        PodlaczPole(p, {.KeyPress = [this, p](int& key) { iloraz_KeyPress(p, key); }, .GotFocus = [p] { Zaznacz(p); }});
}

// The operation as the other methods test it: 0 addition, 1 subtraction, 2 multiplication, 3
// division. With no button checked it counts as addition.
int uklady::Dzialanie() const
{
    for (int i = 0; i < 4; ++i)
        if (c.wybor_cztery[i]->isChecked()) return i;
    return 0;
}

bool uklady::Komputer() const
{
    return k.komputer->isChecked();
}

bool uklady::PoziomPierwszy() const
{
    return c.poziom_cztery[0]->isChecked();
}

// Locks the choices while the pupil has a task open, so the operation, level or exercise cannot
// change under it. Start stays enabled; its handlers decide for themselves whether a new task may
// begin.
void uklady::WlaczWybory(bool wlacz)
{
    c.Start2[1]->setEnabled(wlacz);
    for (QRadioButton* o : c.poziom_cztery)
        o->setEnabled(wlacz);
    k.ulamki2->setEnabled(wlacz);
    for (int i = 0; i < 4; ++i) {
        k.cwicz[i]->setEnabled(wlacz);
        c.wybor_cztery[i]->setEnabled(wlacz);
    }
    k.cwiczenia->setEnabled(wlacz);
}

// Changing the operation starts the score again from zero and closes the running task, but keeps
// the operand digits, which may serve the new operation.
void uklady::wybor_cztery_Click(int Index)
{
    UstawNapis(k.ocena[1], "0");
    SumaPunktow = 0;
    k.ocena[0]->clear();
    c.grid->hide();
    c.Start2[2]->hide();
    ZadanieTrwa = 0;
    WynikPoprawny = 0;
    const bool dodawanie = Index <= 1;
    c.Frame_cztery->setVisible(dodawanie);
    c.Frame5->setVisible(Index == 2);
    c.Frame_dziel->setVisible(Index == 3);
    if (Index == 0) {
        UstawNapis(c.znak_dcztery, "+");
        UstawNapis(c.Frame_cztery, PoJezyku("Dodawanie", "Addition"));
    } else if (Index == 1) {
        UstawNapis(c.znak_dcztery, "-");
        UstawNapis(c.Frame_cztery, PoJezyku("Odejmowanie", "Subtraction"));
    } else if (Index == 2) {
        // Tabliczka is offered here only when the window is scaled up vertically beyond its base
        // size.
        c.Start2[2]->setVisible(SkalaOknaY > 1);
    }
    WyczyscWynikDodawania();
    PierwszaLiczba = DrugaLiczba = 0;
    // The operand rows stay: their result is computed for the new operation.
    cyfra12_LostFocus();
    // The numbers tested here were just read back from the boxes. In addition and subtraction the
    // focus goes to the result if both operands are there, otherwise to the first box of the
    // missing one.
    if (PierwszaLiczba == 0 && DrugaLiczba == 0)
        c.Start2[0]->setFocus();
    else if (dodawanie)
        (PierwszaLiczba > 0 && DrugaLiczba > 0 ? c.cyfra3[0]
         : PierwszaLiczba == 0                 ? c.cyfra1[0]
                                               : c.cyfra2[0])
            ->setFocus();
}

void uklady::poziom_cztery_Click(int /*Index*/)
{
    UkryjReszte();
}

void uklady::Start2_Click(int Index)
{
    // Seeded afresh at every press, before any handler draws, so the tasks do not repeat one fixed
    // series.
    UstawZiarnoZZegara(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    try {
        const int d = Dzialanie();
        if (d <= 1) {
            // Addition and subtraction share one handler, which deals with all three buttons
            // itself. The Tabliczka branch below therefore serves only multiplication and
            // division.
            DodawanieStart2(Index);
        } else if (Index == 2) {
            c.grid->setVisible(!c.grid->isVisible());
        } else if (d == 2) {
            Index == 0 ? StartMnozenia() : UsunMnozenie();
        } else {
            Index == 0 ? StartDzielenia() : UsunDzielenie();
        }
    } catch (const std::exception&) {
        // The empty rows count as a finished task, so the next Start works.
        ZerujMnozenie();
        ZadanieTrwa = 0;
        k.ocena[0]->clear();
    }
}

// Addition and subtraction.

void uklady::WyczyscWynikDodawania()
{
    for (QLineEdit* p : c.cyfra3)
        p->clear();
    for (QLabel* l : c.cyfra_dod)
        l->hide();
    c.rowna_cztery->hide();
    c.ulamek_cztery->hide();
}

// Turns the order round: boxes 0, 2, 7, 5 from left to right give {5, 7, 2, 0}, so index 0 is the
// units column, as in cyfra3.
pisemne::Cyfry4 uklady::CyfryWiersza(const std::array<QLineEdit*, 4>& wiersz) const
{
    return {static_cast<int>(Wartosc(wiersz[3])), static_cast<int>(Wartosc(wiersz[2])),
            static_cast<int>(Wartosc(wiersz[1])), static_cast<int>(Wartosc(wiersz[0]))};
}

// Takes a copy of the marks for the functions that work out borrowing; the overload below writes
// the changed copy back. isHidden is used so that a mark counts as shown even when its panel is
// off the screen.
pisemne::Znaki uklady::ZnakiDodawania() const
{
    Znaki z;
    for (int i = 0; i < 5; ++i) {
        z.tekst[i] = Napis(c.cyfra_dod[i]);
        z.widoczny[i] = !c.cyfra_dod[i]->isHidden();
    }
    return z;
}

void uklady::ZnakiDodawania(const pisemne::Znaki& z)
{
    for (int i = 0; i < 5; ++i)
        if (z.widoczny[i]) {
            UstawNapis(c.cyfra_dod[i], z.tekst[i]);
            c.cyfra_dod[i]->show();
        }
}

double uklady::WynikWpisany() const
{
    double w = 0;
    // Box 0 is the units, so boxes holding 5, 1, 2 in that order read as 5 + 10 + 200 = 215.
    for (int i = 0; i < 5; ++i)
        w += Wartosc(c.cyfra3[i]) * std::pow(10.0, i);
    return w;
}

// Call it once both numbers and WynikPoprawny are set. The result is stored as text five columns
// wide, which is what the keys are later checked against.
void uklady::WpiszOperandy()
{
    WynikKolumny = TekstKolumn(WynikPoprawny, 5, TrybSetnych);
    const std::string a = TekstKolumn(PierwszaLiczba, 4, TrybSetnych);
    const std::string b = TekstKolumn(DrugaLiczba, 4, TrybSetnych);
    for (int i = 0; i < 4; ++i) {
        // A text that is not exactly four characters long does not fit the columns, so the boxes
        // are left empty rather than filled out of line.
        UstawNapis(c.cyfra1[i], a.size() == 4 ? std::string(1, a[i]) : std::string());
        UstawNapis(c.cyfra2[i], b.size() == 4 ? std::string(1, b[i]) : std::string());
    }
}

void uklady::DodawanieStart2(int Index)
{
    const bool komputer = Komputer();
    if (komputer) WlaczWybory(true);
    // With the computer counting the result is taken as right, so Start always draws a new task.
    // For the pupil, empty boxes match a correct result of 0, which lets the first Start through.
    const double wpisany = komputer ? WynikPoprawny : WynikWpisany();
    const bool odejmowanie = Dzialanie() == 1;
    if (Index == 2) {
        c.grid->setVisible(!c.grid->isVisible());
        return;
    }
    if (Index == 1) {
        // An unfinished task cannot be removed; the pupil is sent back to the units box.
        if (wpisany != WynikPoprawny && !komputer) {
            c.cyfra3[0]->setFocus();
            return;
        }
        for (QLineEdit* p : c.cyfra1)
            p->clear();
        for (QLineEdit* p : c.cyfra2)
            p->clear();
        WyczyscWynikDodawania();
        BezPunktow = ZadanieTrwa = 0;
        WynikPoprawny = PierwszaLiczba = DrugaLiczba = 0;
        WynikKolumny.clear();
        k.ocena[0]->clear();
        return;
    }
    // If the result is not yet right, this block is skipped: the same numbers stay and the focus
    // returns to the result below.
    if (wpisany == WynikPoprawny) {
        if (!komputer) {
            BezPunktow = 0;
            k.ocena[0]->clear();
            WlaczWybory(false);
            ZadanieTrwa = -1;
        }
        WyczyscWynikDodawania();
        const double podstawa = TrybSetnych ? 30 : 70;
        // The draw adds 0 to 84 to the base, so operands run from 70 to 154, or in hundredths from
        // 30 to 114, meaning 0.30 to 1.14.
        PierwszaLiczba = std::floor(LiczbaLosowa() * 85) + podstawa;
        DrugaLiczba = std::floor(LiczbaLosowa() * 85) + podstawa;
        // The larger number goes on top, so a drawn subtraction never has a negative result.
        if (DrugaLiczba > PierwszaLiczba) std::swap(PierwszaLiczba, DrugaLiczba);
        WynikPoprawny = odejmowanie ? PierwszaLiczba - DrugaLiczba : PierwszaLiczba + DrugaLiczba;
        // Carries of the last task would otherwise be added into the first columns of the new one.
        PrzeniesienieDo = {};
        WpiszOperandy();
    }
    if (odejmowanie) {
        Znaki z = ZnakiDodawania();
        // The units are the first column worked, so their borrow marks must be there before the
        // first digit is typed. They are worked out from the boxes, which is why the operands have
        // to be written first.
        ZnakiPozyczkiJednosci(CyfryWiersza(c.cyfra1), CyfryWiersza(c.cyfra2), z);
        ZnakiDodawania(z);
        BezPunktow = 0;
    }
    if (komputer) {
        ZadanieTrwa = 0;
        // The boxes count from the right and the text from the left: box 0 takes character 4, box
        // 4 takes character 0.
        for (int i = 4; i >= 0; --i)
            UstawNapis(c.cyfra3[i], WynikKolumny.size() == 5 ? std::string(1, WynikKolumny[4 - i]) : std::string());
    } else {
        c.cyfra3[0]->setFocus();
    }
}

// A click on an operand means that it may change, so the result and marks written for the old
// numbers are removed at once.
void uklady::cyfra12_Click()
{
    WlaczWybory(false);
    WyczyscWynikDodawania();
    k.ocena[0]->clear();
}

void uklady::cyfra12_KeyPress(int Wiersz, int Index, int& KeyAscii)
{
    if (KeyAscii == kBackspace) return;
    if (KeyAscii < '0' || KeyAscii > '9') {
        KeyAscii = 0;
        if (Wiersz == 2) PokazKomunikat(OcenaBlad);
        return;
    }
    QLineEdit* pole = (Wiersz == 1 ? c.cyfra1 : c.cyfra2)[Index];
    // The digit replaces the box's content instead of being added to it, and the key is then
    // cleared so that it does not arrive twice.
    UstawNapis(pole, std::string(1, static_cast<char>(KeyAscii)));
    KeyAscii = 0;
    // With the computer counting the digit is just written; no task is opened for the pupil and
    // the focus stays.
    if (Komputer()) return;
    BezPunktow = -1;
    ZadanieTrwa = -1;
    WlaczWybory(false);
    // Division stays open: the pupil may take these numbers there instead.
    c.wybor_cztery[3]->setEnabled(true);
    // Writing runs from the left through row 1, then row 2, and from there to the units of the
    // result, on the right.
    QLineEdit* dalej = Index < 3 ? (Wiersz == 1 ? c.cyfra1 : c.cyfra2)[Index + 1]
                                 : (Wiersz == 1 ? c.cyfra2[0] : c.cyfra3[0]);
    dalej->setFocus();
}

void uklady::cyfra12_LostFocus()
{
    const auto wartosc = [](const Cyfry4& d) { return d[0] + 10.0 * d[1] + 100.0 * d[2] + 1000.0 * d[3]; };
    PierwszaLiczba = wartosc(CyfryWiersza(c.cyfra1));
    DrugaLiczba = wartosc(CyfryWiersza(c.cyfra2));
    const bool odejmowanie = Dzialanie() == 1;
    WynikPoprawny = odejmowanie ? PierwszaLiczba - DrugaLiczba : PierwszaLiczba + DrugaLiczba;
    // Must be renewed together with WynikPoprawny. cyfra3_KeyPress trusts this text alone, so a
    // stale one would refuse correct digits.
    WynikKolumny = TekstKolumn(WynikPoprawny, 5, TrybSetnych);
    if (odejmowanie && PoziomPierwszy()) {
        Znaki z = ZnakiDodawania();
        ZnakiPozyczkiJednosci(CyfryWiersza(c.cyfra1), CyfryWiersza(c.cyfra2), z);
        ZnakiDodawania(z);
    }
}

void uklady::cyfra3_GotFocus(int /*Index*/)
{
    if (Dzialanie() == 1 && WynikPoprawny < 0) {
        // The focus leaves first, so that closing the box does not bring it
        // back here and show the box again.
        c.cyfra1[0]->setFocus();
        PokazKomunikat(PoJezyku("Odjemna musi by\xE6 wi\xEAksza od odjemnika. Popraw.",
                                "Minuend must be greater than the subtrahend. Correct."),
                       IkonaKomunikatu::Informacja);
        return;
    }
    // In hundredths box 1 is the whole part, so a number below 100 gets a zero there: 45 stands
    // for 0.45 and needs it written.
    if (TrybSetnych) {
        if (Napis(c.cyfra1[1]).empty() && PierwszaLiczba < 100) UstawNapis(c.cyfra1[1], "0");
        if (Napis(c.cyfra2[1]).empty() && DrugaLiczba < 100) UstawNapis(c.cyfra2[1], "0");
    }
    for (auto* wiersz : {&c.cyfra1, &c.cyfra2}) {
        int pierwsze = -1;
        // Looks for the leading digit in boxes 0 to 2; with only box 3 filled there is nothing to
        // its right to complete. Empty boxes after the leading digit become zeros: 2, empty, 5,
        // empty turns into 2 0 5 0.
        for (int i = 0; i <= 2 && pierwsze < 0; ++i)
            if (!Napis((*wiersz)[i]).empty()) pierwsze = i;
        if (pierwsze < 0) continue;
        for (int i = pierwsze + 1; i < 4; ++i)
            if (Napis((*wiersz)[i]).empty()) UstawNapis((*wiersz)[i], "0");
    }
}

void uklady::cyfra3_Click(int Index)
{
    // Outside a task the boxes may be clicked freely. Inside one, a click is moved one box towards
    // the place where writing should go on.
    if (!ZadanieTrwa && !BezPunktow) return;
    const auto pusty = [this](int i) { return Napis(c.cyfra3[i]).empty(); };
    if (Index == 0) {
        if (!pusty(0) && pusty(1)) c.cyfra3[1]->setFocus();
    } else if (pusty(Index - 1) && pusty(Index)) {
        c.cyfra3[Index - 1]->setFocus();
    } else if (Index <= 3 && pusty(Index + 1) && !pusty(Index)) {
        c.cyfra3[Index + 1]->setFocus();
    }
}

void uklady::cyfra3_KeyPress(int Index, int& KeyAscii)
{
    if (WynikKolumny.size() != 5 || KeyAscii == kBackspace) return;
    // The key is compared with the column it belongs to: for the result "  215" box 0 expects
    // character 4, the 5.
    const char oczekiwany = WynikKolumny[static_cast<std::size_t>(4 - Index)];
    if (KeyAscii != static_cast<unsigned char>(oczekiwany)) {
        KeyAscii = 0;
        PokazKomunikat(OcenaBlad);
        c.cyfra3[Index]->setFocus();
        return;
    }
    const auto pusty = [this](int i) { return Napis(c.cyfra3[i]).empty(); };
    // The digit is right, but the box may not be due. With the column to the right still empty the
    // focus goes there, and from a filled box it goes on to the next empty one; the key is dropped
    // in both cases.
    if (ZadanieTrwa || BezPunktow) {
        QLineEdit* dokad = nullptr;
        if (Index == 0 && !pusty(0) && pusty(1))
            dokad = c.cyfra3[1];
        else if (Index >= 1 && pusty(Index - 1) && pusty(Index))
            dokad = c.cyfra3[Index - 1];
        else if (Index < 4 && !pusty(Index) && pusty(Index + 1))
            dokad = c.cyfra3[Index + 1];
        if (dokad) {
            KeyAscii = 0;
            dokad->setFocus();
            return;
        }
    }
    // Carries and borrows concern the four operand columns; the fifth result box can only hold a
    // carry already worked out.
    if (Index < 4) {
        const Cyfry4 a = CyfryWiersza(c.cyfra1), b = CyfryWiersza(c.cyfra2);
        if (Dzialanie() == 0) {
            const int kolumnaA = Index < 4 ? a[Index] : 0, kolumnaB = Index < 4 ? b[Index] : 0;
            const int suma = kolumnaA + kolumnaB + PrzeniesienieDo[Index];
            // Stored even when it is 0, so that no earlier carry stays in the next column. For 8 +
            // 7 with nothing carried in, the sum 15 puts 1 into the next column and shows its
            // mark.
            PrzeniesienieDo[Index + 1] = suma >= 10 ? 1 : 0;
            if (suma >= 10) {
                UstawNapis(c.cyfra_dod[Index + 1], "1");
                c.cyfra_dod[Index + 1]->show();
            }
        } else if (PoziomPierwszy()) {
            Znaki z = ZnakiDodawania();
            PrzygotujKolumneOdejmowania(Index, a, b, z);
            ZnakiDodawania(z);
        }
    }
    UstawNapis(c.cyfra3[Index], std::string(1, oczekiwany));
    KeyAscii = 0;
    // Ends the task at the leading digit, not at the last box. The trimmed "215" has length 3, so
    // after box 1 the test 3 > 2 moves on, and after box 2 the test 3 > 3 fails and the sum is
    // complete.
    if (Index < 4 && static_cast<int>(Trim(WynikKolumny).size()) > Index + 1) {
        c.cyfra3[Index + 1]->setFocus();
        return;
    }
    UkonczDodawanie();
}

void uklady::UkonczDodawanie()
{
    if (TrybSetnych) {
        // The columns hold hundredths as whole numbers, so 215 is shown here as 2.15.
        UstawNapis(c.ulamek_cztery, FormatOgolny(ZaokraglijParzyscie(WynikPoprawny / 100, 2)));
        c.rowna_cztery->show();
        c.ulamek_cztery->show();
    }
    WlaczWybory(true);
    UstawNapis(k.ocena[0], OcenaDobrze);
    ZadanieTrwa = 0;
    // The verdict is shown for the pupil's own numbers too, but they earn no points, and the focus
    // is left where it is.
    if (BezPunktow) return;
    // Addition earns 2 points and subtraction 3, added to the total read back from the score
    // label.
    UstawNapis(k.ocena[1], FormatOgolny(Wartosc(k.ocena[1]) + (Dzialanie() == 0 ? 2 : 3)));
    c.Start2[0]->setFocus();
}

}  // namespace narvoA
