// The tests of the factorisation window: drawing a task, the pupil's typing
// of factors, the gcd typed into the result line, the crossing-out of the
// lcm columns and the help after 15 seconds without an answer.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextBlock>
#include <QTimer>

#include "engine/silnik.h"
#include "engine/wzor.h"
#include "lessons/rozklad/rozklad.h"
#include "platform/klawisze.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {

using namespace czynniki;

namespace {
constexpr int kSekundyDoPomocy = 15;
constexpr int kStrzalkaLewo = 37, kStrzalkaDol = 40, kDelete = 46;
}  // namespace

// The first range button is not tested: whatever the state, 2 to 25 is the answer unless the
// second or third button is checked.
Zakres rozklad::Zakres() const
{
    if (zakres[1]->isChecked()) return Zakres::Od26Do100;
    if (zakres[2]->isChecked()) return Zakres::Od101Do500;
    return Zakres::Od2Do25;
}

// LosujZadanieTestu switches these controls off, and KoniecZadania or SprawdzNww switches them on
// again, so neither range nor test mode can be changed from here during a task.
void rozklad::UstawTestWlaczony(bool wlaczony)
{
    cwicz->setEnabled(wlaczony);
    for (QRadioButton* z : zakres)
        z->setEnabled(wlaczony);
    Start->setEnabled(wlaczony);
}

void rozklad::Dopisz(QPlainTextEdit* kolumna, const std::string& tekst)
{
    UstawNapis(kolumna, Napis(kolumna) + tekst);
}

// The gcd mode keeps both numbers on one line of Text2, such as "12 ; 18", because each accepted
// factor divides both. The lcm mode gives b its own column in Text4, and the single-number mode
// leaves b unwritten.
void rozklad::LosujZadanieTestu()
{
    const Tryb tryb = TrybOkna();
    const Zadanie z = LosujZadanie(PulaZadan, Zakres(), tryb);
    UstawNapis(Text1, Zwykla(z.a));
    if (tryb != Tryb::JednaLiczba) UstawNapis(text1_bis, Zwykla(z.b));
    if (tryb == Tryb::Nwd) {
        UstawNapis(Text2, Zwykla(z.a) + " ; " + Zwykla(z.b) + kNowaLinia);
    } else {
        UstawNapis(Text2, Zwykla(z.a) + kNowaLinia);
        if (tryb == Tryb::Nww) UstawNapis(Text4, Zwykla(z.b) + kNowaLinia);
    }
    UstawTestWlaczony(false);
}

// Shows the result lines only up to their first "=", so the answer stays hidden and the pupil's
// own result can follow the sign, where WynikWLinii looks for it. LiniaNWD and LiniaNWW must be
// set before this runs.
void rozklad::PoStarcieTestu()
{
    if (TrybOkna() == Tryb::Nwd) {
        UstawNapis(okno, DoPierwszegoRownasie(LiniaNWD));
        UstawNapis(okno2, DoPierwszegoRownasie(LiniaNWW));
        UstawOkno2Widoczne(false);
    }
    Text3NaKoniec();
}

// Each box is rewritten only when its count differs from the number last shown; the assignment
// inside the call stores the new number in the same step.
void rozklad::PokazLiczniki()
{
    if (typowanie_.Dobrze() != pokazaneDobrze_) UstawNapis(Text7, Zwykla(pokazaneDobrze_ = typowanie_.Dobrze()));
    if (typowanie_.Usterki() != pokazaneUsterki_) UstawNapis(Text8, Zwykla(pokazaneUsterki_ = typowanie_.Usterki()));
}

// Setting kod to 0 drops the key. Typowanie sees the key first, so box and typed digits stay in
// step: a refused key changes neither.
void rozklad::Text3_KeyPress(int& kod)
{
    if (TrybOkna() == Tryb::Nww) {
        kod = 0;
        return;
    }
    const auto r = typowanie_.Klawisz(kod);
    if (r == Typowanie::Reakcja::Upusc) kod = 0;
    PoKluczu(r);
}

void rozklad::PoKluczu(Typowanie::Reakcja r)
{
    using R = Typowanie::Reakcja;
    // The remainder has already been divided when this runs: after an accepted 2, the number 360
    // gives the line "180". In single-number mode the last factor also writes its line, the
    // closing "1"; a finished gcd task adds none. Restarting the clock makes the help wait from
    // the latest accepted factor.
    if (r == R::Przyjmij || (r == R::Zakoncz && TrybOkna() == Tryb::JednaLiczba)) {
        CzasOdpowiedzi.start();
        Dopisz(Text2, typowanie_.WierszReszty() + kNowaLinia);
    }
    if (r == R::Zakoncz) KoniecZadania();
    PokazLiczniki();
}

// Reached from the answer column, from the help and from the result line, so it puts the full
// lines over whatever the pupil typed there.
void rozklad::KoniecZadania()
{
    if (TrybOkna() == Tryb::Nwd) {
        UstawNapis(okno, LiniaNWD);
        UstawNapis(okno2, LiniaNWW);
    } else {
        UstawNapis(okno, LiniaRozkladu);
    }
    Text3->moveCursor(QTextCursor::End);
    UstawTestWlaczony(true);
    UstawTrybyWlaczone(true);
    Start->setFocus();
    PokazLiczniki();
}

// Delete takes back the whole number being typed, not one character. The arrows, codes 37 to 40,
// return the same true but do nothing here.
bool rozklad::Text3_KeyDown(int KeyCode)
{
    if (TrybOkna() == Tryb::Nww) return true;
    if (KeyCode == kDelete) {
        UsunWpisywaneZText3();
        return true;
    }
    return KeyCode >= kStrzalkaLewo && KeyCode <= kStrzalkaDol;
}

// The digits being typed must be the tail of Text3, since they are cut off by length alone. That
// length has to be read before UsunWpisywane clears it.
void rozklad::UsunWpisywaneZText3()
{
    QString t = Text3->toPlainText();
    t.chop(static_cast<int>(typowanie_.Wpisywane().size()));
    Text3->setPlainText(t);
    Text3->moveCursor(QTextCursor::End);
    typowanie_.UsunWpisywane();
}

void rozklad::okno_Click()
{
    if (TrybTestu() && TrybOkna() == Tryb::Nwd) {
        okno->setReadOnly(false);
        return;
    }
    DoFokusu();
}

// Only Enter is handled, and with nothing after "=" the line stays open for typing. A wrong gcd
// sends the pupil back to the factor column without counting a fault, and the line is locked again
// in either case.
void rozklad::okno_KeyPress(int& kod)
{
    if (kod != 13) return;
    kod = 0;
    if (!typowanie_.Trwa() || TrybOkna() != Tryb::Nwd) return;
    const std::string linia = Napis(okno);
    const auto rownasie = linia.find('=');
    if (rownasie == std::string::npos || rownasie + 1 == linia.size()) return;
    if (typowanie_.WynikWLinii(linia, nwdAB_) == Typowanie::Reakcja::Zakoncz) {
        KoniecZadania();
    } else {
        Text3NaKoniec();
    }
    okno->setReadOnly(true);
}

void rozklad::Text9_DblClick()
{
    if (!TrybTestu() || TrybOkna() != Tryb::Nww || !typowanie_.Trwa()) return;
    const int nr = Text9->textCursor().blockNumber();
    std::vector<std::string> linie = Linie(Napis(Text9));
    const std::vector<std::string> pierwotne = Linie(KolumnaB);
    if (nr < 0 || nr >= static_cast<int>(linie.size()) || nr >= static_cast<int>(pierwotne.size())) return;
    // KolumnaB keeps the column as it was before any striking, so a second double click can bring
    // back the number that "#" replaced.
    linie[nr] = linie[nr] == "#" ? pierwotne[nr] : "#";
    UstawNapis(Text9, ZLinii(linie));
    // Setting the text anew loses the caret, so it is put back at the end of the line that was
    // clicked.
    QTextCursor k(Text9->document()->findBlockByNumber(nr));
    k.movePosition(QTextCursor::EndOfBlock);
    Text9->setTextCursor(k);
}

// A crossing-out is right exactly when the struck factors multiply to the
// gcd: the product of a's factors and b's remaining ones is then the lcm.
void rozklad::SprawdzNww()
{
    QFont f = okno->font();
    f.setPointSizeF(12);
    okno->setFont(f);
    UstawNapis(okno, LiniaNWD);
    std::vector<Liczba> skreslone;
    const std::vector<std::string> linie = Linie(Napis(Text9));
    const std::vector<std::string> pierwotne = Linie(KolumnaB);
    // A struck line holds only "#", so its factor is read from the same line of KolumnaB. For 12
    // and 18, striking 2 and 3 leaves 2•2•3 and 3, which makes 36; striking 2 alone would make
    // 108.
    for (std::size_t i = 0; i < linie.size() && i < pierwotne.size(); ++i)
        if (linie[i] == "#") skreslone.push_back(std::stoll(pierwotne[i]));
    const std::string iloczyn = IloczynPoSkresleniu(CzynnikiA, CzynnikiB, skreslone);
    WzorGotowy = false;
    const double wynik = Wzor(iloczyn).Wartosc(0.0).value_or(0);
    const Liczba L = LiczbaPoOstatnimRownasie(LiniaNWW);
    if (L == 0 || wynik == 0) return;
    // Comparing doubles is exact here: drawn numbers reach at most 500 times 6, so the products
    // stay below 9 000 000, far under the limit of whole numbers in a double.
    const bool dobrze = wynik == static_cast<double>(L);
    typowanie_.Ocen(dobrze);
    UstawTestWlaczony(true);
    Start->setFocus();
    if (dobrze) {
        f = okno2->font();
        f.setPointSizeF(12);
        okno2->setFont(f);
        UstawNapis(okno2, DoPierwszegoRownasie(LiniaNWW) + iloczyn + "=" + ZeZnakiem(L));
    } else {
        // The pupil's marks are removed first, so that PokazSkreslenie starts from the unstruck
        // column.
        UstawNapis(Text9, KolumnaB);
        PokazSkreslenie();
    }
    PokazLiczniki();
}

void rozklad::zegar_Timer()
{
    // The division drops the fraction, so the panel appears from 16 000 ms on: 15 999 / 1000 is
    // 15, which is not above the limit.
    if (typowanie_.Trwa() && TrybOkna() != Tryb::Nww && CzasOdpowiedzi.elapsed() / 1000 > kSekundyDoPomocy)
        panel_pomoc->show();
}

void rozklad::pomoc_Click(int Index)
{
    // Restarted for both answers, so that declining the help also delays its next offer by the
    // full time.
    CzasOdpowiedzi.start();
    if (Index == 1) {
        panel_pomoc->hide();
        return;
    }
    // Half-typed digits must go before the help writes its factor, or the two would run together
    // on one line.
    UsunWpisywaneZText3();
    panel_pomoc->hide();
    if (TrybOkna() == Tryb::Nww) return;
    // The factor is fetched before WpiszPomoc, which removes it from the list and would make a
    // later question return the next one.
    const auto czynnik = typowanie_.CzynnikPomocy();
    if (!czynnik) return;
    Dopisz(Text3, Zwykla(*czynnik) + kNowaLinia);
    PoKluczu(typowanie_.WpiszPomoc());
    // In gcd mode a 1 means that no common factor was left, so the task has just ended and Start
    // is the next control to use.
    if (*czynnik == 1) {
        Start->setFocus();
    } else {
        Text3NaKoniec();
    }
}

// Entering or leaving the test abandons the running task and empties the pool, so the next draw
// fills it from the range then chosen. Leaving also sets the right answers to 0 in the counter, in
// the remembered number and in the box together.
void rozklad::cwicz_Click()
{
    PulaZadan.Oproznij();
    typowanie_.Przerwij();
    LiniaRozkladu.clear();
    UstawTrybyWlaczone(true);
    const bool wlaczony = TrybTestu();
    for (QLineEdit* p : {Text5, Text6, Text7, Text8})
        p->setVisible(wlaczony);
    for (QRadioButton* z : zakres)
        z->setVisible(wlaczony);
    if (wlaczony) {
        if (TrybOkna() != Tryb::Nww) zegar->start();
    } else {
        typowanie_.ZerujDobrze();
        pokazaneDobrze_ = 0;
        UstawNapis(Text7, "0");
        zegar->stop();
    }
    okno->clear();
    okno2->clear();
    Text3->clear();
    Text2->clear();
}

// The fault count is hidden by painting it in the background colour; the box keeps its text and
// goes on being updated.
void rozklad::Text8_Click()
{
    usterkiWidoczne_ = !usterkiWidoczne_;
    QPalette p = Text8->palette();
    p.setColor(QPalette::Text, usterkiWidoczne_ ? Text7->palette().color(QPalette::Text) : p.color(QPalette::Base));
    Text8->setPalette(p);
    DoFokusu();
}

}  // namespace narvoA
