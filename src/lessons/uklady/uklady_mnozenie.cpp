// The long multiplication of the written panel: Start and Usun, the layout
// of a task in its digit boxes, the strict order of writing with the
// carries at level 1, the digits being multiplied shown in red, the pupil's
// own factors, and the completion with its points (shared with division).
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>
#include <utility>
#include <vector>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/tekst.h"
#include "lessons/uklady/uklady.h"
#include "platform/napisy.h"
#include "platform/siatka.h"

namespace narvoA {

using namespace pisemne;

namespace {

// Runs a long multiplication from the choice of factors to the points. StartMnozenia draws the
// factors or keeps the pupil's own in LiczbaA and LiczbaB, then iloczyny() turns them into the
// layout stored in mnozenie. The key, focus and click handlers read that layout: Kolejnosc
// flattens it into one list of boxes, and the first empty box in the list is the one due.
// ZadanieTrwa is -1 while a task is open, and a nonzero BezPunktow keeps the pupil's own factors
// from earning points. A blank layout accepts no digits but lets Start draw a new task.
constexpr int kEnter = 13;
constexpr int kBackspace = 8;

// Gives the draw a plain function name, so that the same source serves the decimal places here and
// is handed to WzorMnozenia as its generator.
double Los()
{
    return LiczbaLosowa();
}

void KolorTekstu(QLineEdit* p, const QColor& kolor)
{
    QPalette pal = p->palette();
    pal.setColor(QPalette::Text, kolor);
    p->setPalette(pal);
}

}  // namespace

// Rows 0 to 3 are the written rows, units in box 0 on the right. A row or box that does not exist
// gives nullptr instead of an error, and callers rely on this: the wiring loop stops at the first
// null, and the clearing loop skips it.
QLineEdit* uklady::PoleMnozenia(int wiersz, int pole) const
{
    const auto z = [pole](const auto& tablica) -> QLineEdit* {
        return pole >= 0 && pole < static_cast<int>(tablica.size()) ? tablica[pole] : nullptr;
    };
    switch (wiersz) {
    case 0: return z(c.cyfram3);
    case 1: return z(c.cyfram4);
    case 2: return z(c.cyfram5);
    case 3: return z(c.cyfram6);
    default: return nullptr;
    }
}

namespace {

// Every expected box, row by row, in the order of writing.
std::vector<std::pair<int, int>> Kolejnosc(const UkladMnozenia& u, bool setne)
{
    std::vector<std::pair<int, int>> k;
    // Without an expected product there is no box to write in, so every walk over the list ends at
    // once.
    if (u.IloczynOczekiwany.empty()) return k;
    // Each character of KolejnoscWiersza is one box number, so '8' becomes box 8. Rows after the
    // result row are left out.
    for (int w = 0; w <= u.WierszWyniku; ++w)
        for (char b : KolejnoscWiersza(u, w, setne))
            k.emplace_back(w, b - '0');
    return k;
}

}  // namespace

std::string uklady::OdczytWyniku() const
{
    // Joins the boxes in the order given, highest place first. Empty boxes add nothing, so boxes
    // 3, 2, 1, 0 holding 1, 2, 3, 4 read as "1234", and a half-written row gives a shorter number.
    const auto czytaj = [this](int wiersz, std::initializer_list<int> pola) {
        std::string s;
        for (int b : pola)
            if (QLineEdit* p = PoleMnozenia(wiersz, b)) s += Napis(p);
        return s;
    };
    switch (mnozenie.WierszWyniku) {
    // Box 8 holds the fifth digit of a product in hundredths, boxes 4 to 7 the
    // zeros of a whole one: read both, as the task on the screen may be of
    // the other mode than the one ticked now.
    case 0: return czytaj(0, {8, 3, 2, 1, 0, 4, 5, 6, 7});
    case 2: return czytaj(2, {5, 4, 3, 2, 1, 0, 6, 7});
    case 3: return czytaj(3, {5, 4, 3, 2, 1, 0});
    default: return {};
    }
}

// The digits of the final row against the product the layout expects, in
// both modes: the hundredths' digits are drawn only with their task, so a
// product of the whole-number task before them is read against its own.
bool uklady::WynikMnozeniaZgodny() const
{
    // Compared as numbers, not as text. On a blank layout both sides are empty and therefore
    // equal; StartMnozenia needs that to begin a first task, while the Enter key has to rule it
    // out separately.
    return Val(OdczytWyniku()) == Val(mnozenie.IloczynOczekiwany);
}

// Goes further than WyczyscUkladMnozenia: it also ends the task and empties the factor boxes.
// Start2_Click calls it too, when a step of the panel throws.
void uklady::ZerujMnozenie()
{
    WyczyscUkladMnozenia();
    ZadanieTrwa = 0;
    BezPunktow = 0;
    for (QLineEdit* p : c.Text_ilo)
        p->clear();
}

void uklady::UkryjKropkiMnozenia()
{
    for (auto* kropki : {&c.kropka_cztery1, &c.kropka_cztery2})
        for (QLabel* l : *kropki)
            l->hide();
    for (auto* kropki : {&c.kropka_cztery3, &c.kropka_cztery5, &c.kropka_cztery6})
        for (QLabel* l : *kropki)
            l->hide();
}

void uklady::WyczyscUkladMnozenia()
{
    UkryjKropkiMnozenia();
    // The blank layout must go with the emptied boxes. If the old expected product stayed,
    // WynikMnozeniaZgodny would compare it with nothing and Start would refuse a new task.
    mnozenie = UkladMnozenia{};
    WynikPoprawny = 0;
    c.line_czterym1[1]->hide();
    c.line_czterym1[2]->hide();
    // Rows -2 and -1 stand for the two factor rows, 0 to 3 for the written ones. Nine steps reach
    // box 8, the highest used; shorter rows give nullptr and are passed over.
    for (int w = -2; w < 4; ++w)
        for (int b = 0; b < 9; ++b)
            if (QLineEdit* p = w == -2   ? (b < 5 ? c.cyfram1[b] : nullptr)
                               : w == -1 ? (b < 5 ? c.cyfram2[b] : nullptr)
                                         : PoleMnozenia(w, b))
                p->clear();
    for (QLabel* l : c.cyfra_dodm)
        l->hide();
}

void uklady::UsunMnozenie()
{
    // An open task of the pupil cannot be thrown away: the focus goes back to the units box
    // instead. With the computer counting, the panel can be cleared at any time.
    if (ZadanieTrwa && !Komputer()) {
        c.cyfram3[0]->setFocus();
        return;
    }
    WlaczWybory(true);
    k.ocena[0]->clear();
    ZerujMnozenie();
    c.Start2[0]->setFocus();
}

void uklady::StartMnozenia()
{
    // A new task has to wait until the present product is written correctly. After a clearing the
    // check passes, since nothing is compared with nothing.
    if (!WynikMnozeniaZgodny()) {
        c.cyfram3[0]->setFocus();
        return;
    }
    WlaczWybory(false);
    k.ocena[0]->clear();
    if (TrybSetnych) {
        // Each factor gets one or two decimal places: a draw of 0.3 gives floor(0.6) + 1 = 1, and
        // 0.7 gives floor(1.4) + 1 = 2.
        MiejscaA = static_cast<int>(std::floor(Los() * 2)) + 1;
        MiejscaB = static_cast<int>(std::floor(Los() * 2)) + 1;
    }
    // With the pupil's own factors nothing is drawn and the pattern number stays put; LiczbaA and
    // LiczbaB already hold what Text_ilo_LostFocus took from the boxes.
    if (!BezPunktow) {
        std::tie(LiczbaA, LiczbaB) = WzorMnozenia(NrWzoruMnozenia, TrybSetnych, Los);
        if (TrybSetnych) {
            for (std::string* s : {&LiczbaA, &LiczbaB})
                if (s->back() == '0') s->back() = '1';
            const double a = Val(LiczbaA) / std::pow(10.0, MiejscaA), b = Val(LiczbaB) / std::pow(10.0, MiejscaB);
            LiczbaADziesietnie = FormatOgolny(a);
            LiczbaBDziesietnie = FormatOgolny(b);
            IloczynTekst = FormatOgolny(a * b);
            IloczynCyfry = IloczynTekst;
            // The written rows work on whole digits, so the product must keep as many decimals as
            // both factors together, even where the decimal text drops them.
            const int miejsca = MiejscaA + MiejscaB;
            const int poz = InStr(IloczynCyfry, SeparatorDziesietny);
            if (poz > 0) {
                // InStr counts from 1, so this is the number of digits after the separator. For
                // 1.2 x 1.5 the text 1.8 has one digit of the two needed, becomes 1.80, and
                // without the separator gives 180 = 12 x 15.
                const int po = static_cast<int>(IloczynCyfry.size()) - poz;
                if (po < miejsca) IloczynCyfry += std::string(static_cast<std::size_t>(miejsca - po), '0');
                UsunZnaki(IloczynCyfry, 1, poz);
            } else {
                // A whole product has no separator to remove, only missing zeros: 2.5 x 1.2 gives
                // 3, which becomes 300 = 25 x 12.
                IloczynCyfry += std::string(static_cast<std::size_t>(miejsca), '0');
            }
        }
        // The fifteen patterns come round in turn, 14 being followed by 0.
        NrWzoruMnozenia = (NrWzoruMnozenia + 1) % 15;
        UstawNapis(c.Text_ilo[0], TrybSetnych ? LiczbaADziesietnie : LiczbaA);
        UstawNapis(c.Text_ilo[1], TrybSetnych ? LiczbaBDziesietnie : LiczbaB);
    }
    iloczyny();
}

// Expects the factors in LiczbaA and LiczbaB, and in hundredths also their decimal texts, place
// counts and IloczynCyfry. It builds the layout, then either waits for the pupil or writes out the
// whole solution.
void uklady::iloczyny()
{
    WyczyscUkladMnozenia();
    ZadanieTrwa = -1;
    c.Text_ilo[2]->clear();
    std::optional<SetneMnozenia> setne;
    if (TrybSetnych) setne = SetneMnozenia{LiczbaADziesietnie, LiczbaBDziesietnie, MiejscaA, MiejscaB, IloczynCyfry};
    // The qualified name is needed: a bare iloczyny would find this method itself, not the
    // function that computes the layout.
    mnozenie = pisemne::iloczyny(LiczbaA, LiczbaB, setne);
    if (mnozenie.krotkie) {
        // Nothing to write: the task is over at once (and Usun is free).
        WlaczWybory(true);
        BezPunktow = 0;
        ZadanieTrwa = 0;
        UstawNapis(c.Text_ilo[2], mnozenie.iloczynKrotki);
        // Emptied so that the unused boxes accept no digit and the next Start finds nothing left
        // to finish.
        mnozenie.IloczynOczekiwany.clear();
        return;
    }
    // The layout may have exchanged the factors. Its order is taken over, since the red digits and
    // the carries follow the layout.
    LiczbaA = mnozenie.LiczbaA;
    LiczbaB = mnozenie.LiczbaB;
    // The decimal texts and place counts have to change places too, or each would describe the
    // other factor.
    if (mnozenie.zamienione && TrybSetnych) {
        std::swap(LiczbaADziesietnie, LiczbaBDziesietnie);
        std::swap(MiejscaA, MiejscaB);
    }
    for (int i = 0; i < 5; ++i) {
        UstawNapis(c.cyfram1[i], mnozenie.czynnik1[i]);
        UstawNapis(c.cyfram2[i], mnozenie.czynnik2[i]);
    }
    // A negative index means that this factor has no decimal mark to show.
    if (mnozenie.kropka1 >= 0) c.kropka_cztery1[mnozenie.kropka1]->show();
    if (mnozenie.kropka2 >= 0) c.kropka_cztery2[mnozenie.kropka2]->show();
    c.line_czterym1[1]->setVisible(mnozenie.wierszeCzastkowe == 2);
    c.line_czterym1[2]->setVisible(mnozenie.wierszeCzastkowe == 3);
    if (!Komputer()) {
        c.cyfram3[0]->setFocus();
        return;
    }
    WlaczWybory(true);
    // The computer fills the same boxes in the same order that the pupil would have to follow.
    for (const auto& [w, b] : Kolejnosc(mnozenie, TrybSetnych))
        UstawNapis(PoleMnozenia(w, b), mnozenie.CyfryWierszy[w][b]);
    if (TrybSetnych) {
        auto& kropki = mnozenie.WierszWyniku == 0 ? c.kropka_cztery3 : c.kropka_cztery5;
        // Marks count from 0 at the right, so one and two decimal places give 1 + 2 - 1 = 2, the
        // third mark.
        const int j = MiejscaA + MiejscaB - 1;
        if (j >= 0 && j < 5) kropki[j]->show();
    }
    UstawNapis(c.Text_ilo[2], TrybSetnych ? IloczynTekst : mnozenie.IloczynOczekiwany);
    ZadanieTrwa = 0;
    (BezPunktow ? c.Text_ilo[0] : static_cast<QWidget*>(c.Start2[0]))->setFocus();
    WynikPoprawny = 0;
    // Reset only now, because the focus choice above still needs it: own factors lead back to the
    // first factor box, drawn ones to Start.
    BezPunktow = 0;
}

void uklady::ocena_iloczynu()
{
    UstawNapis(k.ocena[0], OcenaDobrze);
    WlaczWybory(true);
    // Both conditions guard the points. ZadanieTrwa is cleared as they are given, so a second call
    // for the same task adds nothing.
    if (BezPunktow == 0 && ZadanieTrwa == -1) {
        ZadanieTrwa = 0;
        // Level 1 earns 2 points and the other level 3, with one more in hundredths, so the range
        // is 2 to 4.
        const int punkty = (PoziomPierwszy() ? 2 : 3) + (TrybSetnych ? 1 : 0);
        UstawNapis(k.ocena[1], FormatOgolny(Val(Napis(k.ocena[1])) + punkty));
    }
    BezPunktow = 0;
}

// Called once the written product matches. The decimal mark and the product text appear only here,
// so they give nothing away while the pupil is writing.
void uklady::UkonczMnozenie()
{
    for (QLabel* l : c.cyfra_dodm)
        l->hide();
    if (TrybSetnych) {
        UstawNapis(c.Text_ilo[2], IloczynTekst);
        auto& kropki = mnozenie.WierszWyniku == 0 ? c.kropka_cztery3 : c.kropka_cztery5;
        const int j = MiejscaA + MiejscaB - 1;
        if (j >= 0 && j < 5) kropki[j]->show();
    } else {
        UstawNapis(c.Text_ilo[2], mnozenie.IloczynOczekiwany);
    }
    ocena_iloczynu();
    c.Start2[0]->setFocus();
}

// Called after a digit is written, to show the carry that goes with that box, and only at level 1.
// The second index of Przeniesienia picks the calculation: 0, 1 and 2 for the partial products, 4
// for the final sum.
void uklady::PokazPrzeniesienie(int wiersz, int pole)
{
    if (!PoziomPierwszy()) return;
    // The mark of the box before is removed first, so it disappears even when the present box has
    // no carry.
    if (pole > 0 && pole - 1 < 5) c.cyfra_dodm[pole - 1]->hide();
    const auto& p = mnozenie.Przeniesienia;
    // Partial rows are shifted left, so the column is the box less the shift. Box 2 of row 1
    // normally uses p[1][1]; with a zero in the multiplier that row belongs to the next multiplier
    // digit, shifted by two, and uses p[0][2].
    const int czesciowe = mnozenie.wierszeCzastkowe;
    std::string przeniesienie;
    if (wiersz == 0 && pole <= 3)
        przeniesienie = p[pole][0];
    else if (wiersz == 1 && pole >= 1 && pole <= 4)
        przeniesienie = mnozenie.ZeroWMnozniku ? (pole >= 2 ? p[pole - 2][2] : "") : p[pole - 1][1];
    else if (wiersz == 2 && czesciowe == 3 && pole >= 2 && pole <= 4)
        przeniesienie = p[pole - 2][2];
    else if (wiersz == 2 && czesciowe == 2 && pole <= 4 && (pole >= 1 || TrybSetnych))
        przeniesienie = p[pole][4];
    else if (wiersz == 3 && pole <= 4)
        przeniesienie = p[pole][4];
    if (przeniesienie.empty() || przeniesienie == "0" || pole >= 5) return;
    UstawNapis(c.cyfra_dodm[pole], przeniesienie);
    c.cyfra_dodm[pole]->show();
}

void uklady::cyfram_KeyPress(int Wiersz, int Index, int& KeyAscii)
{
    const int klawisz = KeyAscii;
    // The key is swallowed at the outset. Digits reach a box only through UstawNapis below, after
    // all the checks, so a refused key leaves no trace.
    KeyAscii = 0;
    if (klawisz == kEnter) {
        // The test for an expected product is needed because a blank layout also counts as
        // matching, and Enter would then complete a task that was never set.
        if (WynikMnozeniaZgodny() && !mnozenie.IloczynOczekiwany.empty())
            UkonczMnozenie();
        else
            c.cyfram3[0]->setFocus();
        return;
    }
    const auto kolejnosc = Kolejnosc(mnozenie, TrybSetnych);
    // Finds the box due, the first empty one in writing order. The position is not stored anywhere
    // but worked out from the boxes at each key.
    std::size_t nr = 0;
    while (nr < kolejnosc.size() && !Napis(PoleMnozenia(kolejnosc[nr].first, kolejnosc[nr].second)).empty())
        ++nr;
    const std::string& oczekiwany = mnozenie.CyfryWierszy[Wiersz][Index];
    // This box takes no digit in the present task.
    if (oczekiwany.empty()) {
        PokazKomunikat(OcenaBlad);
        return;
    }
    if (nr == kolejnosc.size() || kolejnosc[nr] != std::make_pair(Wiersz, Index)) {
        // The order of writing is kept: the key is refused, the box due gets
        // the focus. Box 0 done with box 1 due tells so in rows 0 to 2; any
        // other box due tells so in rows 1 to 3.
        if (nr < kolejnosc.size()) {
            const auto [w, b] = kolejnosc[nr];
            const bool poZerowym = w == Wiersz && Index == 0 && b == 1;
            // For example, a key in box 3 of row 0 while box 2 is due only moves the focus, but
            // the same slip in row 1 also shows the message.
            if (poZerowym ? Wiersz <= 2 : Wiersz >= 1) PokazKomunikat(OcenaBlad);
            PoleMnozenia(w, b)->setFocus();
        }
        return;
    }
    // Tested after the order, so Backspace in a box already filled still sends the focus to the
    // box due and erases nothing.
    if (klawisz == kBackspace) return;
    if (klawisz != static_cast<unsigned char>(oczekiwany[0])) {
        if (Wiersz != 3) PokazKomunikat(OcenaBlad);
        return;
    }
    UstawNapis(PoleMnozenia(Wiersz, Index), oczekiwany);
    const bool jestDalej = nr + 1 < kolejnosc.size();
    const auto dalej = jestDalej ? kolejnosc[nr + 1] : std::make_pair(-1, -1);
    const bool tenSamWiersz = jestDalej && dalej.first == Wiersz;
    const auto skupNa = [this](std::pair<int, int> p) { PoleMnozenia(p.first, p.second)->setFocus(); };
    if (Wiersz == mnozenie.WierszWyniku) {
        // A one-row product is compared after its last significant digit,
        // before the zeros that follow it.
        const bool zeraDalej = mnozenie.wierszeCzastkowe == 1 && tenSamWiersz && dalej.second >= 4 &&
                               dalej.second <= 7 && (Index <= 3 || Index == 8);
        if (!tenSamWiersz || zeraDalej) {
            // If zeros are still due, the number read so far may be too small. The match then
            // fails and the focus moves on to the first zero instead of ending the task.
            if (WynikMnozeniaZgodny()) {
                UkonczMnozenie();
                return;
            }
            if (tenSamWiersz)
                skupNa(dalej);
            else
                PoleMnozenia(Wiersz, 0)->setFocus();
            return;
        }
        if (!(TrybSetnych && mnozenie.wierszeCzastkowe == 1 && dalej.second == 8)) PokazPrzeniesienie(Wiersz, Index);
        skupNa(dalej);
        return;
    }
    if (tenSamWiersz) {
        PokazPrzeniesienie(Wiersz, Index);
    } else {
        // The carries belong to the finished row and would mislead in the next one.
        for (QLabel* l : c.cyfra_dodm)
            l->hide();
    }
    if (jestDalej) skupNa(dalej);
}

void uklady::cyfram_GotFocus(int Wiersz, int Index)
{
    QLineEdit* pole = PoleMnozenia(Wiersz, Index);
    // Selecting waits for the event loop, because the mouse press that brought the focus would
    // otherwise drop the selection again. With the box as context, the call is cancelled if the
    // box is destroyed.
    QTimer::singleShot(0, pole, [pole] { pole->selectAll(); });
    const int n = static_cast<int>(mnozenie.LiczbaA.size());
    QLineEdit *mnoznik = nullptr, *mnozna = nullptr;
    // No task, so no digits to mark. The tests below pair the written box with the two digits
    // multiplied for it: box 1 of row 0 uses cyfram1[3] with cyfram2[2], and box 2 of row 1 uses
    // cyfram1[3] with cyfram2[3]. Boxes past the multiplicand's length hold only a carry and mark
    // nothing.
    if (mnozenie.IloczynOczekiwany.empty()) {
    } else if (Wiersz == 0 && Index < 3 && Index < n && mnozenie.wierszeCzastkowe >= 1) {
        mnoznik = c.cyfram2[2];
        mnozna = c.cyfram1[Index + 2];
    } else if (Wiersz == 1 && !mnozenie.ZeroWMnozniku && Index >= 1 && Index <= 3 && Index <= n) {
        mnoznik = c.cyfram2[3];
        mnozna = c.cyfram1[Index + 1];
    } else if (Wiersz == 1 && mnozenie.ZeroWMnozniku && Index >= 2 && Index <= 4) {
        mnoznik = c.cyfram2[4];
        mnozna = c.cyfram1[Index];
    } else if (Wiersz == 2 && mnozenie.wierszeCzastkowe == 3 && Index >= 2 && Index <= 4) {
        mnoznik = c.cyfram2[4];
        mnozna = c.cyfram1[Index];
    }
    const bool wiersz = mnoznik != nullptr;
    if (wiersz) {
        KolorTekstu(mnoznik, Qt::red);
        KolorTekstu(mnozna, Qt::red);
    }
    if (c.grid->isVisible()) {
        const int m = wiersz ? static_cast<int>(Val(Napis(mnoznik))) : 0;
        const int d = wiersz ? static_cast<int>(Val(Napis(mnozna))) : 0;
        // The grid row is the multiplier digit less one and the column is the other digit: 7 and 4
        // give row 6, column 4. The lower limit of 0 covers a multiplier digit 0, which would give
        // row -1.
        c.grid->setCurrentCell(std::max(0, m - 1), d);
        c.grid->clearSelection();
        c.grid->setRangeSelected(QTableWidgetSelectionRange(std::max(0, m - 1), d, m, d), true);
    }
}

void uklady::cyfram_LostFocus(int /*Wiersz*/, int /*Index*/)
{
    // All ten factor boxes are recoloured, so there is no need to remember which two were red.
    for (int i = 0; i < 5; ++i) {
        KolorTekstu(c.cyfram1[i], KolorCzynnikow);
        KolorTekstu(c.cyfram2[i], KolorCzynnikow);
    }
}

void uklady::cyfram_Click(int Wiersz, int /*Index*/)
{
    for (const auto& [w, b] : Kolejnosc(mnozenie, TrybSetnych))
        if (Napis(PoleMnozenia(w, b)).empty()) {
            // A click helps only in the row where writing has got to. Elsewhere nothing moves, and
            // the search stops at the first empty box either way.
            if (w == Wiersz) PoleMnozenia(w, b)->setFocus();
            return;
        }
}

void uklady::WezLiczby(const QLineEdit* a, const QLineEdit* b)
{
    LiczbaA = Trim(Napis(a));
    LiczbaB = Trim(Napis(b));
}

void uklady::Text_ilo_KeyPress(int Index, int& KeyAscii)
{
    // In hundredths the factors are always drawn, so typing is refused and the focus goes to
    // Start.
    if (TrybSetnych) {
        KeyAscii = 0;
        c.Start2[0]->setFocus();
        return;
    }
    if (KeyAscii == kEnter) {
        KeyAscii = 0;
        WezLiczby(c.Text_ilo[0], c.Text_ilo[1]);
        iloczyny();
        return;
    }
    // Box 2 shows the product and takes no keys. Digits and Backspace pass on with KeyAscii
    // unchanged, so the factor box itself handles them.
    if (Index == 2 || !(KeyAscii == kBackspace || (KeyAscii >= '0' && KeyAscii <= '9'))) {
        KeyAscii = 0;
        return;
    }
    // From the first key the factors count as the pupil's own: Start keeps them and no points are
    // given.
    BezPunktow = -1;
    c.Text_ilo[2]->clear();
    k.ocena[0]->clear();
}

void uklady::Text_ilo_LostFocus()
{
    if (TrybSetnych) return;
    WynikPoprawny = 0;
    WezLiczby(c.Text_ilo[0], c.Text_ilo[1]);
    // The longer number becomes the multiplicand. Of two three-digit numbers, one with a zero in
    // the middle is moved to the multiplier: 305 and 214 become 214 x 305.
    if (LiczbaB.size() > LiczbaA.size() || (LiczbaA.size() == 3 && LiczbaB.size() == 3 && LiczbaA[1] == '0'))
        std::swap(LiczbaA, LiczbaB);
}

}  // namespace narvoA
