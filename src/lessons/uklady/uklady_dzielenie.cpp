// The long division of the written panel: Start and Usun, the layout of a
// task, the quotient written digit by digit with its working rows revealed,
// the remainder as a fraction or a mixed number, the rounded quotient in
// hundredths, and the pupil's own dividend and divisor.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/tekst.h"
#include "engine/ulamek.h"
#include "lessons/uklady/uklady.h"
#include "platform/napisy.h"

namespace narvoA {

using namespace pisemne;

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;
// The approximately-equal sign: the program's code that the faces draw as
// it, the same sign the "Symbol" face has at 187.
constexpr char kOkolo = '\x86';

double Los()
{
    return LiczbaLosowa();
}

void KomunikatDzielnika()
{
    PokazKomunikat(PoJezyku("Dzielnik musi by\xE6 r\xF3\xBFny od zera. Popraw.",
                            "Divisor must be different from zero. Correct."));
}

}  // namespace

// Clears the three boxes as well as hiding them, so an old answer cannot reappear when the
// fraction row is next shown. Element 8 of line_czterym1 goes with this row; rules 4 to 7 belong
// to the working.
void uklady::UkryjReszte()
{
    c.line_czterym1[8]->hide();
    c.iloraz_label->hide();
    for (QLineEdit* p : {c.iloraz_calkowita, c.iloraz_licznik, c.iloraz_mianownik}) {
        p->hide();
        p->clear();
    }
}

void uklady::StartDzielenia()
{
    std::string wpisany;
    // Column 3 holds the leading position, so the digits are joined from 3 down to 0: "2" in
    // column 1 and "5" in column 0 give "25".
    for (int i = 3; i >= 0; --i)
        wpisany += Napis(c.cyfrad[0][i]);
    const std::string& oczekiwany = dzielenie.IlorazOczekiwany;
    // The division on the board has to be finished before a new one starts. When nothing is set
    // and the boxes are blank, both strings are empty and agree, so Start goes ahead. With an
    // unfinished "125" the focus goes to column 2, its leading digit.
    if (Val(wpisany) != Val(oczekiwany)) {
        if (!oczekiwany.empty())
            c.cyfrad[0][std::clamp(static_cast<int>(oczekiwany.size()) - 1, 0, 3)]->setFocus();
        else
            c.Start2[0]->setFocus();
        return;
    }
    UkryjReszte();
    k.ocena[0]->clear();
    ZadanieTrwa = -1;
    if (!Komputer()) WlaczWybory(false);
    // A nonzero BezPunktow means the pupil typed the numbers, so nothing is drawn and LiczbaA and
    // LiczbaB go to ilorazy() as they stand.
    if (!BezPunktow) {
        c.Text_dziel[2]->clear();
        c.Text_dziel[3]->clear();
        if (TrybSetnych) {
            const ZadanieSetnych z = WzorDzieleniaSetnych(NrWzoruDzieleniaU, Los);
            // The pattern counter wraps, 12 being followed by 0, so repeated starts walk through
            // the 13 patterns in turn. The two levels below keep counters of their own.
            NrWzoruDzieleniaU = (NrWzoruDzieleniaU + 1) % 13;
            LiczbaA = z.LiczbaA;
            LiczbaB = z.LiczbaB;
            MiejscaDzielnej = z.MiejscaDzielnej;
            MiejscaDzielnika = z.MiejscaDzielnika;
            MiejscaIlorazu = z.MiejscaIlorazu;
            Dzielna = z.Dzielna;
            Dzielnik = z.Dzielnik;
            IlorazTekst = z.IlorazTekst;
        } else if (PoziomPierwszy()) {
            std::tie(LiczbaA, LiczbaB) = WzorDzielenia(1, NrWzoruDzielenia1, Los);
            NrWzoruDzielenia1 = (NrWzoruDzielenia1 + 1) % 7;
        } else {
            std::tie(LiczbaA, LiczbaB) = WzorDzielenia(2, NrWzoruDzielenia2, Los);
            NrWzoruDzielenia2 = (NrWzoruDzielenia2 + 1) % 2;
        }
    }
    ilorazy();
}

// While a pupil's task is running, this unlocks the choices and clears the verdict and the
// fraction row, but leaves the working in place. The full reset happens when ZadanieTrwa is zero
// or the computer does the solving.
void uklady::UsunDzielenie()
{
    WlaczWybory(true);
    k.ocena[0]->clear();
    UkryjReszte();
    if (ZadanieTrwa && !Komputer()) return;
    dzielenie = UkladDzielenia{};
    ZadanieTrwa = BezPunktow = 0;
    WynikPoprawny = 0;
    UstawNapis(c.rowna_dziel[1], "");
    for (QLineEdit* p : c.Text_dziel)
        p->clear();
    for (auto& wiersz : c.cyfrad)
        for (QLineEdit* p : wiersz)
            if (p) p->clear();
    for (int i = 4; i <= 7; ++i)
        c.line_czterym1[i]->hide();
    for (QLabel* l : c.kropka_czteryd0)
        l->hide();
    for (QLabel* l : c.kropka_czteryd1)
        l->hide();
    c.Start2[0]->setFocus();
}

// Sets out the division held in LiczbaA and LiczbaB, which the caller must fill first. The old
// result is dropped before the divisor is checked, so a zero divisor leaves an empty grid and an
// empty dzielenie.
void uklady::ilorazy()
{
    dzielenie = UkladDzielenia{};
    WynikPrzyblizony = 0;
    UstawNapis(c.rowna_dziel[0], "=");
    WynikPoprawny = 0;
    UstawNapis(c.rowna_dziel[1], "");
    MianownikReszty = 0;
    for (auto& wiersz : c.cyfrad)
        for (QLineEdit* p : wiersz)
            if (p) p->clear();
    for (int i = 4; i <= 7; ++i)
        c.line_czterym1[i]->hide();
    c.Text_dziel[3]->clear();
    for (QLabel* l : c.kropka_czteryd0)
        l->hide();
    for (QLabel* l : c.kropka_czteryd1)
        l->hide();
    if (Val(LiczbaB) == 0) {
        KomunikatDzielnika();
        c.Text_dziel[1]->setFocus();
        return;
    }
    const bool drugi = !PoziomPierwszy();
    if (TrybSetnych) {
        if (drugi) {
            // Adds a partial divisor to the dividend so that a remainder can arise. With Los() at
            // 0.5, t is 5 and a divisor of 24 gives u = 12. LiczbaA takes u as whole units and
            // Dzielna takes it scaled by its decimal places, 0.12 for two places, so the digits
            // divided and the number shown stay in step.
            const double t = std::floor(Los() * 9) + 1;
            const double u = std::floor(t * Val(LiczbaB) / 10);
            LiczbaA = FormatOgolny(Val(LiczbaA) + u);
            Dzielna += u / std::pow(10.0, MiejscaDzielnej);
        }
        UstawNapis(c.Text_dziel[0], FormatOgolny(Dzielna));
        UstawNapis(c.Text_dziel[1], FormatOgolny(Dzielnik));
        UstawNapis(c.Text_dziel[3], FormatOgolny(Dzielna) + " : " + FormatOgolny(Dzielnik) + " =");
        std::string cyfry = IlorazTekst;
        const int poz = InStr(cyfry, SeparatorDziesietny);
        // The division works on bare digits, so the decimal mark is taken out: "1,25" is passed on
        // as "125".
        if (poz > 0) UsunZnaki(cyfry, static_cast<int>(SeparatorDziesietny.size()), poz);
        dzielenie = pisemne::ilorazy(LiczbaA, LiczbaB, cyfry);
        // The units "0" before the mark, in the dividend and the quotient.
        const auto zeraWiodace = [this](int wiersz, int dlugosc) {
            // Column k is k places from the right, so the units digit stands in column
            // MiejscaIlorazu. With two places, "25" gets a zero in column 2 and reads 0.25, while
            // "5" gets zeros in columns 1 and 2 and reads 0.05. A number that already reaches the
            // units is left alone.
            if (MiejscaIlorazu - dlugosc < 0 || MiejscaIlorazu - dlugosc > 2) return;
            for (int k = dlugosc; k <= MiejscaIlorazu && k < 4; ++k)
                dzielenie.CyfryDzielenia[wiersz][k] = "0";
        };
        zeraWiodace(1, static_cast<int>(LiczbaA.size()));
        zeraWiodace(0, static_cast<int>(dzielenie.IlorazOczekiwany.size()));
    } else {
        UstawNapis(c.Text_dziel[0], LiczbaA);
        UstawNapis(c.Text_dziel[1], LiczbaB);
        dzielenie = pisemne::ilorazy(LiczbaA, LiczbaB);
    }
    for (int i = 0; i < 4; ++i)
        UstawNapis(c.cyfrad[1][i], dzielenie.CyfryDzielenia[1][i]);
    const std::string dzielnik = Trim(LiczbaB);
    // The divisor is written from column 1 rightwards: 24 puts 2 in column 1 and 4 in column 0,
    // while 7 puts 7 in column 1 and leaves column 0 blank.
    UstawNapis(c.cyfrad[2][1], dzielnik.substr(0, 1));
    UstawNapis(c.cyfrad[2][0], dzielnik.size() > 1 ? dzielnik.substr(1, 1) : "");
    MianownikReszty = Val(LiczbaB);

    const bool reszta = dzielenie.Reszta > 0;
    if (drugi && TrybSetnych) {
        if (reszta) {
            WynikPrzyblizony = -1;
            UstawNapis(c.rowna_dziel[0], std::string(1, kOkolo));
        }
        // Rounds up when the remainder is at least half the divisor. This has to follow the call
        // that built dzielenie, because the grid keeps the digits as divided and only the final
        // answer is rounded.
        if (dzielenie.Reszta >= Val(LiczbaB) / 2) {
            const double skala = std::pow(10.0, MiejscaIlorazu);
            std::string kropkowy = IlorazTekst;
            const int poz = InStr(kropkowy, SeparatorDziesietny);
            // InStr counts from 1, hence the poz - 1; the mark becomes a dot so that Val can read
            // the fraction.
            if (poz > 0) kropkowy.replace(static_cast<std::size_t>(poz - 1), SeparatorDziesietny.size(), ".");
            // Adds one unit in the last place. The inner round absorbs binary error: 1.15 * 100
            // comes out just under 115, is brought back to 115, and then gives 116, that is 1.16.
            IlorazTekst = FormatOgolny((std::round(Val(kropkowy) * skala) + 1) / skala);
        }
    }

    // In computer mode the whole solution is written at once. Rows 1 and 2, the dividend and the
    // divisor, are skipped because they were filled above.
    if (Komputer()) {
        for (int r = 0; r < kWierszeDzielenia; ++r)
            if (r != 1 && r != 2)
                for (int i = 0; i < 4; ++i)
                    UstawNapis(c.cyfrad[r][i], dzielenie.CyfryDzielenia[r][i]);
        if (TrybSetnych) {
            UstawNapis(c.Text_dziel[2], IlorazTekst);
            if (MiejscaIlorazu >= 1 && MiejscaIlorazu <= 3) {
                c.kropka_czteryd0[MiejscaIlorazu - 1]->show();
                c.kropka_czteryd1[MiejscaIlorazu - 1]->show();
            }
        } else {
            UstawNapis(c.Text_dziel[2], dzielenie.IlorazOczekiwany);
        }
        // LiczbaOdejmowan serves as the index of the last rule to show, so a value below 4 shows
        // none.
        for (int i = 4; i <= std::min(7, dzielenie.LiczbaOdejmowan); ++i)
            c.line_czterym1[i]->show();
        BezPunktow = 0;
        // A whole-number task with a remainder is answered as a mixed number, which takes the
        // place of the plain quotient in Text_dziel[2].
        if (!TrybSetnych && reszta) {
            UstawNapis(c.iloraz_calkowita, dzielenie.CyfryIlorazu);
            UstawNapis(c.iloraz_licznik, FormatOgolny(dzielenie.Reszta));
            UstawNapis(c.iloraz_mianownik, FormatOgolny(MianownikReszty));
            for (QWidget* w : std::initializer_list<QWidget*>{c.iloraz_label, c.iloraz_calkowita, c.iloraz_licznik,
                                                              c.line_czterym1[8], c.iloraz_mianownik})
                w->show();
            c.Text_dziel[2]->clear();
        } else {
            UkryjReszte();
        }
        return;
    }
    // The pupil sees the dividend's mark from the start; the quotient's mark waits until its units
    // digit has been typed in cyfrad0_KeyPress.
    if (TrybSetnych && MiejscaIlorazu >= 1 && MiejscaIlorazu <= 3) c.kropka_czteryd1[MiejscaIlorazu - 1]->show();
    const int dlugosc = static_cast<int>((TrybSetnych ? dzielenie.CyfryIlorazu : dzielenie.IlorazOczekiwany).size());
    c.cyfrad[0][std::clamp(dlugosc - 1, 0, 3)]->setFocus();
}

void uklady::OdslonDzielenie(int kolumna)
{
    // Columns are answered from 3 down to 0, and krok names the quotient column that uncovers a
    // cell. Typing column 1 therefore shows cells with krok 1, 2 or 3. Rows 0 to 2 hold the
    // quotient, dividend and divisor and are not touched.
    for (int r = 3; r < kWierszeDzielenia; ++r)
        for (int i = 0; i < 4; ++i)
            if (dzielenie.krok[r][i] >= kolumna) UstawNapis(c.cyfrad[r][i], dzielenie.CyfryDzielenia[r][i]);
    // A rule shows as soon as the difference row under it shows anything.
    for (int regula = 4; regula <= 7; ++regula) {
        bool cos = false;
        // Rules 4, 5, 6 and 7 look at rows 4, 6, 8 and 10.
        for (QLineEdit* p : c.cyfrad[2 * regula - 4])
            cos = cos || !Napis(p).empty();
        if (cos) c.line_czterym1[regula]->show();
    }
}

void uklady::cyfrad0_KeyPress(int Index, int& KeyAscii)
{
    const int klawisz = KeyAscii;
    // The key is swallowed in every case; an accepted digit is written into the box by the code
    // below.
    KeyAscii = 0;
    const auto oczekiwany = [this](int i) { return dzielenie.CyfryDzielenia[0][i]; };
    const auto zgodny = [&](int i) { return Napis(c.cyfrad[0][i]) == oczekiwany(i); };
    QLineEdit* const* q = c.cyfrad[0].data();
    // An unused column also counts as matching, since both sides are empty, so with a three-digit
    // quotient a key pressed in column 3 just moves on to column 2.
    if (Index == 3 && zgodny(3)) {
        q[2]->setFocus();
        return;
    }
    // Digits must go from left to right: if the column to the left expects a digit and is still
    // blank, the pupil is sent back there.
    if (Index <= 2 && !oczekiwany(Index + 1).empty() && Napis(q[Index + 1]).empty()) {
        PokazKomunikat(OcenaBlad);
        q[Index + 1]->setFocus();
        return;
    }
    if ((Index == 1 || Index == 2) && zgodny(Index)) {
        PokazKomunikat(OcenaBlad);
        q[Index - 1]->setFocus();
        return;
    }
    if (oczekiwany(Index).empty() || klawisz != static_cast<unsigned char>(oczekiwany(Index)[0])) {
        PokazKomunikat(OcenaBlad);
        return;
    }
    UstawNapis(q[Index], oczekiwany(Index));
    // Locks the result boxes while digits are being written; KoniecDzielenia reopens those the
    // pupil must fill in.
    for (QLineEdit* p : {c.Text_dziel[2], c.iloraz_calkowita, c.iloraz_licznik, c.iloraz_mianownik})
        p->setReadOnly(true);
    OdslonDzielenie(Index);
    if (Index > 0) {
        q[Index - 1]->setFocus();
        // Column MiejscaIlorazu holds the units, so with two places the mark appears once the 1 of
        // 1.25 has been typed in column 2.
        if (TrybSetnych && Index == MiejscaIlorazu && MiejscaIlorazu <= 3)
            c.kropka_czteryd0[MiejscaIlorazu - 1]->show();
        return;
    }
    KoniecDzielenia();
}

// Runs after the digit in column 0 is accepted. Either the result is filled in and marked at once,
// or boxes are opened for the pupil, and then marking waits for Enter in Text_dziel_KeyPress or
// iloraz_KeyPress.
void uklady::KoniecDzielenia()
{
    const bool reszta = dzielenie.Reszta > 0;
    const auto pokazReszte = [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{c.iloraz_label, c.iloraz_calkowita, c.iloraz_licznik,
                                                          c.line_czterym1[8], c.iloraz_mianownik})
            w->show();
        c.Text_dziel[2]->clear();
    };
    if (TrybSetnych) {
        if (PoziomPierwszy() || WynikPrzyblizony != -1) {
            UstawNapis(c.Text_dziel[2], IlorazTekst);
            ocena_iloczynu();
            c.Start2[0]->setFocus();
            return;
        }
        // Unlocking the box is also the signal to Text_dziel_KeyPress that a rounded answer is
        // awaited. The question marks are selected so that the first key replaces them.
        c.Text_dziel[2]->setReadOnly(false);
        UstawNapis(c.Text_dziel[2], "???");
        c.Text_dziel[2]->setFocus();
        c.Text_dziel[2]->selectAll();
        return;
    }
    if (!reszta) {
        UkryjReszte();
        UstawNapis(c.Text_dziel[2], dzielenie.IlorazOczekiwany);
        ocena_iloczynu();
        c.Start2[0]->setFocus();
        return;
    }
    pokazReszte();
    if (PoziomPierwszy()) {
        UstawNapis(c.iloraz_calkowita, dzielenie.CyfryIlorazu);
        UstawNapis(c.iloraz_licznik, FormatOgolny(dzielenie.Reszta));
        UstawNapis(c.iloraz_mianownik, FormatOgolny(MianownikReszty));
        ocena_iloczynu();
        c.Start2[0]->setFocus();
        return;
    }
    // With no whole part, as in 3 : 7, that box stays blank and locked and the pupil starts at the
    // numerator. The blank matters, because iloraz_KeyPress compares it with the empty
    // CyfryIlorazu.
    const bool zero = dzielenie.CyfryIlorazu.empty();
    UstawNapis(c.iloraz_calkowita, zero ? "" : "?");
    UstawNapis(c.iloraz_licznik, "?");
    UstawNapis(c.iloraz_mianownik, "?");
    c.iloraz_calkowita->setReadOnly(zero);
    c.iloraz_licznik->setReadOnly(false);
    c.iloraz_mianownik->setReadOnly(false);
    (zero ? c.iloraz_licznik : c.iloraz_calkowita)->setFocus();
}

void uklady::iloraz_KeyPress(QLineEdit* pole, int& KeyAscii)
{
    if (KeyAscii != kEnter) return;
    KeyAscii = 0;
    double licznik = Val(Napis(c.iloraz_licznik)), mianownik = Val(Napis(c.iloraz_mianownik));
    if (mianownik == 0) {
        PokazKomunikat(
            PoJezyku("Mianownik u\xB3"
                     "amka musi by\xE6 r\xF3\xBFny od zera. Popraw.",
                     "The denominator must be different from zero. Correct."));
        c.iloraz_mianownik->setFocus();
        return;
    }
    double reszta = dzielenie.Reszta, dzielnik = MianownikReszty;
    // Both fractions are reduced before comparing, so any equal form is accepted: for 14 : 4 the
    // remainder 2/4 may be given as 2/4 or 1/2. Working on local copies keeps dzielenie.Reszta and
    // MianownikReszty unchanged for another try.
    skroc_ulamek(licznik, mianownik);
    skroc_ulamek(reszta, dzielnik);
    // The whole part is compared as text, so 14 : 4 needs 3 in its box and an improper 7/2 is
    // refused.
    if (Trim(Napis(c.iloraz_calkowita)) == dzielenie.CyfryIlorazu && licznik == reszta && mianownik == dzielnik) {
        ocena_iloczynu();
        c.Start2[0]->setFocus();
        return;
    }
    UstawNapis(k.ocena[0], OcenaPopraw);
    // The boxes stay open for another try, and a zero here also lets UsunDzielenie clear the whole
    // board.
    ZadanieTrwa = 0;
    pole->setFocus();
}

// Steers the focus by the same conditions as cyfrad0_KeyPress, but without messages. The two must
// be changed together, or a click could settle on a column where typing is refused.
void uklady::cyfrad0_Click(int Index)
{
    const auto oczekiwany = [this](int i) { return dzielenie.CyfryDzielenia[0][i]; };
    const auto zgodny = [&](int i) { return Napis(c.cyfrad[0][i]) == oczekiwany(i); };
    QLineEdit* const* q = c.cyfrad[0].data();
    if (Index == 3 && zgodny(3))
        q[2]->setFocus();
    else if (Index <= 2 && !oczekiwany(Index + 1).empty() && Napis(q[Index + 1]).empty())
        q[Index + 1]->setFocus();
    else if ((Index == 1 || Index == 2) && zgodny(Index))
        q[Index - 1]->setFocus();
}

void uklady::Text_dziel_KeyPress(int Index, int& KeyAscii)
{
    const bool przyblizony = Index == 2 && WynikPrzyblizony == -1 && !Komputer() && !c.Text_dziel[2]->isReadOnly();
    if (przyblizony) {
        if (KeyAscii == kEnter) {
            KeyAscii = 0;
            // The comparison is by text, so with IlorazTekst "1,25" an answer of "1,250" is marked
            // wrong.
            if (Trim(Napis(c.Text_dziel[2])) == IlorazTekst) {
                ocena_iloczynu();
                c.Start2[0]->setFocus();
            } else {
                UstawNapis(k.ocena[0], OcenaPopraw);
                ZadanieTrwa = 0;
            }
            return;
        }
        const bool separator = !SeparatorDziesietny.empty() &&
                               KeyAscii == static_cast<unsigned char>(SeparatorDziesietny[0]);
        if (!(KeyAscii == kBackspace || separator || (KeyAscii >= '0' && KeyAscii <= '9'))) KeyAscii = 0;
        return;
    }
    // Tasks in hundredths are not editable, so the key is dropped and the focus goes to Start.
    if (TrybSetnych) {
        KeyAscii = 0;
        c.Start2[0]->setFocus();
        return;
    }
    if (KeyAscii == kEnter) {
        KeyAscii = 0;
        // The boxes must be read before the test, since ilorazy() and the zero check use LiczbaA
        // and LiczbaB, not the text on screen.
        WezLiczby(c.Text_dziel[0], c.Text_dziel[1]);
        if (Val(LiczbaB) == 0) {
            KomunikatDzielnika();
            c.Text_dziel[1]->setFocus();
            return;
        }
        if (!Komputer()) WlaczWybory(false);
        ilorazy();
        return;
    }
    const bool cyfra = KeyAscii == kBackspace || (KeyAscii >= '0' && KeyAscii <= '9');
    if (!cyfra || Index == 2) {
        KeyAscii = 0;
        return;
    }
    UkryjReszte();
    k.ocena[0]->clear();
    c.Text_dziel[2]->clear();
    // From here the numbers count as the pupil's own, and StartDzielenia will use them instead of
    // drawing a pattern.
    BezPunktow = -1;
    if (Index == 3) KeyAscii = 0;
}

void uklady::Text_dziel_LostFocus(int Index)
{
    // In hundredths the boxes show decimals while LiczbaA and LiczbaB hold bare digits, so reading
    // the boxes back would spoil the task. Otherwise the numbers are taken on leaving a box, which
    // lets Start work without Enter.
    if (TrybSetnych) return;
    WezLiczby(c.Text_dziel[0], c.Text_dziel[1]);
    // Only the divisor box itself: the others hold no divisor to correct.
    if (Index == 1 && Val(LiczbaB) == 0 && !Napis(c.Text_dziel[0]).empty()) {
        c.Text_dziel[1]->setFocus();
        KomunikatDzielnika();
    }
}

}  // namespace narvoA
