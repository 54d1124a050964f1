/*
 * Runs an exercise in rounding decimal numbers and counts the right and wrong answers. Form_Load
 * builds the widgets and Form_Resize places them. CommandD1_Click draws a task into the boxes,
 * where the user may also edit it; CommandD2_Click reads the boxes again, gets the expected answer
 * and scores. Text2_Change decides whether the check button is enabled, and moznaSprawdzic_ lets a
 * task count once until something is edited. Keys and clicks in the boxes arrive through
 * eventFilter.
 */
#include "lessons/przybl/przybl.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTime>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/tekst.h"
#include "lessons/kit/menu_lekcji.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/obszar_okna.h"
#include "lessons/przybl/przyblizenia.h"
#include "panels/tworzenie.h"
#include "platform/limit_pola.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

constexpr double kSzerokosc = 6600, kWysokosc = 5200;
constexpr double kWysPola = 375;
constexpr int kZnakowLiczby = 15, kZnakowDokladnosci = 5;  // "0,001"

const char* kMonit =
    "Podaj warto\x9C\xE6 przybli\xBFon\xB9 z dok\xB3"
    "adno\x9C"
    "ci\xB9 do: ";
const char* kMonitAng = "Give an approximate value of accuracy: ";

// The decoration: a number on its way to its rounded value.
QPixmap Obrazek(int szer, int wys)
{
    QPixmap p(szer, wys);
    p.fill(QColor(255, 255, 224));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QFont f("DejaVu Sans", 16, QFont::Bold);
    g.setFont(f);
    g.setPen(QColor(0, 0, 128));
    g.drawText(QRect(0, 0, szer, wys), Qt::AlignCenter, QString::fromUtf8("3,14159\u2026  \u2248  3,14"));
    g.setPen(QPen(QColor(0, 128, 0), 2));
    // A pen two wide reaches one pixel to either side of the rectangle. For a width of 240 the
    // rectangle runs from 1 to 238, so the whole frame stays inside the picture.
    g.drawRect(1, 1, szer - 3, wys - 3);
    return p;
}

// Qt reports the main key as Return and the one on the keypad as Enter; both count.
bool ToEnter(const QKeyEvent* k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

}  // namespace

// The widgets are created in Form_Load and not here, which is why Form_Resize checks for the
// panel.
przybl::przybl() : OknoLekcji("przybl") {}

std::string przybl::Pierwszy() const
{
    return PoJezyku(kMonit, kMonitAng);
}

void przybl::Form_Load()
{
    // Seeds the random tasks with the milliseconds since midnight, at most 86,399,999, which fits
    // in 32 bits.
    UstawZiarnoZZegara(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    UstawRozmiar(kSzerokosc, kWysokosc);
    if (const QWidget* g = OknoGlowne()) move(g->geometry().center() - rect().center());
    UstawTytul(this,
               "Przybli\xBF"
               "enia");
    menu_ = MenuLekcji(this);
    info_ = PozycjaMenu(menu_, "info", "&Info");
    wyjscie_ = PozycjaMenu(menu_, "wyjscie",
                           "&Wyj\x9C"
                           "cie");
    connect(info_, &QAction::triggered, this, &przybl::info_Click);
    connect(wyjscie_, &QAction::triggered, this, &QWidget::close);

    panel_ = Nowe::Panel(this, "Panel3D1", 0, 0, kSzerokosc, kWysokosc);
    QPalette tlo = panel_->palette();
    tlo.setColor(QPalette::Window, KolorZWin(kKolorPaneli));
    panel_->setPalette(tlo);
    obrazek_ = Nowe::Etykieta(panel_, "Picture1", -1, 0, 0, 3600, 800);
    obrazek_->setPixmap(Obrazek(TwipyNaPiksele(3600), TwipyNaPiksele(800)));
    // The index is the number in the box's name: 1 is the prompt, 2 the number, 3 the answer, 4
    // the verdict, 5 and 6 the captions of the counts 7 and 8, and 9 the accuracy. Form_Resize
    // sets the places and keeps the widths given here.
    const struct {
        int i;
        double szer;
        const char* tekst;
    } pola[] = {{1, 4300, ""},        {2, 2000, ""},   {3, 2000, ""},   {4, 3400, ""}, {5, 1200, "Dobrze"},
                {6, 1200, "Usterki"}, {7, 1200, " 0"}, {8, 1200, " 0"}, {9, 900, ""}};
    for (const auto& p : pola) {
        text_[p.i] = Nowe::Pole(panel_, ("Text" + std::to_string(p.i)).c_str(), -1, 0, 0, p.szer, kWysPola, p.tekst);
        text_[p.i]->setAlignment(Qt::AlignCenter);
    }
    text_[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i : {1, 4, 5, 6, 7, 8})
        text_[i]->setReadOnly(true);
    text_[9]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text_[4]->hide();
    // The accuracy takes at most three decimals; with them, the expected
    // answer to the longest number, its whole digits with three more, is
    // shown whole in the answer box and in the verdict.
    OgraniczPisanie(text_[2], kZnakowLiczby);
    OgraniczPisanie(text_[9], kZnakowDokladnosci);
    commandD1_ = Nowe::Guzik(panel_, "CommandD1", -1, 0, 0, 1500, 450, "Start");
    commandD2_ = Nowe::Guzik(panel_, "CommandD2", -1, 0, 0, 1500, 450, "Sprawdzenie");
    // Stays off until Text2_Change accepts a number.
    commandD2_->setEnabled(false);
    connect(commandD1_, &Przycisk::Click, this, &przybl::CommandD1_Click);
    connect(commandD2_, &Przycisk::Click, this, &przybl::CommandD2_Click);
    text10_ = new QPlainTextEdit(panel_);
    text10_->setObjectName("Text10");
    text10_->setReadOnly(true);
    WysrodkujWiersze(text10_->document());
    text10_->hide();

    // Connected after the boxes have their first texts, so that filling them does not run the
    // handlers. Text2_Change also needs commandD2_ to exist.
    connect(text_[2], &QLineEdit::textChanged, this, &przybl::Text2_Change);
    connect(text_[3], &QLineEdit::textChanged, this, [this] { moznaSprawdzic_ = true; });
    connect(text_[9], &QLineEdit::textChanged, this, [this] { moznaSprawdzic_ = true; });
    // 2, 3 and 9 are watched for keys, 8 for a mouse click.
    for (int i : {2, 3, 8, 9})
        text_[i]->installEventFilter(this);
    teksty();
}

void przybl::teksty()
{
    if (Jezyk == 1) {
        commandD2_->UstawNapis("Sprawdzenie");
        return;
    }
    UstawNapisy({{this,
                  "Przybli\xBF"
                  "enia",
                  "Approximations"},
                 {text_[5], "Dobrze", "well"},
                 {text_[6], "Usterki", "fault"},
                 {commandD2_, "Sprawdzenie", "Checking"},
                 {wyjscie_,
                  "&Wyj\x9C"
                  "cie",
                  "Exit"}});
}

void przybl::Form_Resize()
{
    if (!panel_) return;
    const double menu = PikseleNaTwipy(menu_->sizeHint().height());
    const double szer = PikseleNaTwipy(width()), wys = PikseleNaTwipy(height());
    Umiesc(panel_, 0, menu, szer, wys - menu);
    const auto wSrodku = [&](QWidget* w, double gora) { Umiesc(w, (szer - Szer(w)) / 2, gora, Szer(w), Wys(w)); };
    wSrodku(obrazek_, 150);
    // The prompt and the accuracy form one centred row. In a window 6600 wide it takes 4300 + 900
    // = 5200, so the prompt starts at 700 and the accuracy at 5000.
    const double rzad = Szer(text_[1]) + Szer(text_[9]);
    Umiesc(text_[1], (szer - rzad) / 2, 1100, Szer(text_[1]), kWysPola);
    Umiesc(text_[9], (szer - rzad) / 2 + Szer(text_[1]), 1100, Szer(text_[9]), kWysPola);
    wSrodku(text_[2], 1600);
    wSrodku(text_[3], 2100);
    wSrodku(text_[4], 2600);
    // The buttons stand half their width from the edges: at 6600 wide and 1500 a button, one
    // starts at 750 and the other at 4350, which leaves 750 on the right. A box of 1200 below is
    // centred by an offset of 150.
    const double w = Szer(commandD1_);
    UstawLewo(commandD1_, w / 2);
    UstawLewo(commandD2_, szer - 1.5 * w);
    UstawGore(commandD1_, 3150);
    UstawGore(commandD2_, 3150);
    const auto pod = [&](QWidget* pole, Przycisk* przycisk, double gora) {
        Umiesc(pole, narvoA::Lewo(przycisk) + (w - Szer(pole)) / 2, gora, Szer(pole), kWysPola);
    };
    pod(text_[5], commandD1_, 3700);
    pod(text_[7], commandD1_, 4100);
    pod(text_[6], commandD2_, 3700);
    pod(text_[8], commandD2_, 4100);
    // The rule lies over the task above the verdict, as wide as the prompt's
    // row, so that the keys, the verdict and the counts stay free and no box
    // shows a strip beside it.
    Umiesc(text10_, (szer - rzad) / 2, 50, rzad, Gora(text_[4]) - 100);
    // A resize drops the current task. Emptying the number runs Text2_Change, which turns the
    // check button off.
    for (int i : {3, 2, 9})
        UstawNapis(text_[i], "");
}

void przybl::CommandD1_Click()
{
    text10_->hide();
    text_[4]->hide();
    text_[1]->show();
    text_[3]->setFocus();
    UstawNapis(text_[4], "");
    UstawNapis(text_[3], "");
    const ZadaniePrzyblizenia z = LosujZadanie(SeparatorDziesietny);
    // Set before the number goes into its box, because Text2_Change replaces a count of 0 by 1.
    liczbaMiejsc_ = z.liczbaMiejsc;
    trybCalkowity_ = z.trybCalkowity;
    // The number goes in before the prompt and the accuracy: its change handler can write both of
    // them, and the drawn values must have the last word.
    UstawNapis(text_[2], z.liczba);
    UstawNapis(text_[1], Pierwszy());
    UstawNapis(text_[9], z.dokladnosc);
    moznaSprawdzic_ = true;
}

void przybl::Text2_Change()
{
    moznaSprawdzic_ = true;
    const std::string t = Trim(Napis(text_[2]));
    // A leading 0 is accepted by itself, because 0 and the beginning of 0,5 have the value 0,
    // which otherwise marks unusable text.
    const bool przyjeta = (!t.empty() && t[0] == '0') || (!t.empty() && LiczbaWpisana(t) != 0);
    commandD2_->setEnabled(przyjeta);
    if (!przyjeta) {
        // Emptying the box calls this handler again; the test for an empty text stops the
        // repetition.
        if (!Napis(text_[2]).empty()) UstawNapis(text_[2], "");
        return;
    }
    // With no count of decimals set, a typed number gets one decimal and the matching accuracy,
    // 0,1 where the separator is a comma.
    if (liczbaMiejsc_ == 0) {
        liczbaMiejsc_ = 1;
        UstawNapis(text_[1], PoJezyku("Podaj warto\x9C\xE6 przybli\xBFon\xB9 z dok\xB3"
                                      "adno\x9C"
                                      "ci\xB9 do :",
                                      "Give an approximate value of accuracy:"));
        UstawNapis(text_[9], "0" + SeparatorDziesietny + "1");
    }
}

// Returns true when the key is used up and must not reach the box. The old answer no longer
// belongs to a number being edited, so it is emptied first.
bool przybl::Text2_KeyPress(QKeyEvent* k)
{
    UstawNapis(text_[3], "");
    if (ToEnter(k)) {
        text_[9]->setFocus();
        return true;
    }
    const QString t = k->text();
    // Keys without a printable character, such as the arrows, go on to the box.
    if (k->key() == Qt::Key_Backspace || t.isEmpty() || !t[0].isPrint()) return false;
    if (t[0].isDigit() || t == NaUnicode(SeparatorDziesietny)) return false;
    PokazKomunikat(
        "B\xB3\xEA"
        "dny zapis.Popraw.",
        IkonaKomunikatu::Informacja,
        "Przybli\xBF"
        "enia");
    // One wrong character costs the whole number, and through Text2_Change this also turns the
    // check button off.
    UstawNapis(text_[2], "");
    return true;
}

bool przybl::Text9_KeyPress(QKeyEvent* k)
{
    const QString t = k->text();
    if (ToEnter(k)) {
        // Enter moves on to the answer only from an accuracy other than zero, but the key is used
        // up either way.
        if (LiczbaWpisana(Napis(text_[9])) != 0) text_[3]->setFocus();
        return true;
    }
    if (k->key() == Qt::Key_Backspace || t.isEmpty() || !t[0].isPrint()) return false;
    if (t == "0" || t == "1" || t == NaUnicode(SeparatorDziesietny)) return false;
    // Any other key deletes the character before the caret.
    text_[9]->backspace();
    return true;
}

void przybl::CommandD2_Click()
{
    const std::string odpowiedz = OczyscPole(Napis(text_[3]));
    // The expected answer comes from what the boxes hold now and not from the drawn task, so a
    // number or accuracy typed by the user is checked too.
    const Oczekiwanie o = Oczekiwany(Napis(text_[2]), Napis(text_[9]), SeparatorDziesietny);
    // Putting in a different accuracy runs its change handler, which sets moznaSprawdzic_; it
    // therefore happens before the flag is tested below.
    if (Napis(text_[9]) != o.dokladnosc) UstawNapis(text_[9], o.dokladnosc);
    dokladnoscCalkowita_ = o.calkowita;
    // A whole accuracy leaves the earlier count of decimals in place.
    if (!o.calkowita) liczbaMiejsc_ = o.liczbaMiejsc;
    if (o.pierwszyMonit) UstawNapis(text_[1], Pierwszy());
    text_[4]->show();
    // A second click without an edit shows the earlier verdict again and adds nothing to the
    // counts.
    if (!moznaSprawdzic_) return;
    moznaSprawdzic_ = false;
    // Both sides go through the same conversion of the decimal sign before they are compared.
    if (TekstZKropka(odpowiedz) == TekstZKropka(o.wynik)) {
        UstawNapis(text_[4], OcenaDobrze);
        UstawNapis(text_[7], " " + std::to_string(++liczbaDobrych_));
    } else {
        UstawNapis(text_[4], PoJezyku("Powinno by\xE6: ", "Should: ") + o.wynik);
        UstawNapis(text_[8], " " + std::to_string(++liczbaUsterek_));
    }
}

void przybl::Text8_Click()
{
    // The count of faults is hidden by giving its text the colour of the background, while the
    // counting goes on. The visible colour is taken back from the box of right answers, which this
    // method does not change.
    usterkiUkryte_ = !usterkiUkryte_;
    QPalette p = text_[8]->palette();
    p.setColor(QPalette::Text, usterkiUkryte_ ? p.color(QPalette::Base) : text_[7]->palette().color(QPalette::Text));
    text_[8]->setPalette(p);
}

void przybl::info_Click()
{
    // A second click closes the rule, as does drawing a new task.
    if (text10_->isVisible()) {
        text10_->hide();
        return;
    }
    UstawNapis(text10_,
               "Je\x9Cli pierwsza z odrzuconych cyfr rozwini\xEA"
               "cia dziesi\xEAtnego jest mniejsza od 5, to ostatni\xB9 "
               "zachowan\xB9 cyfr\xEA zostawiamy bez zmian.\r\n\r\nJe\x9Cli pierwsza z odrzuconych cyfr rozwini\xEA"
               "cia "
               "dziesi\xEAtnego jest r\xF3wna 5 lub jest wi\xEAksza od 5, to ostatni\xB9 zachowan\xB9 cyfr\xEA "
               "zwi\xEAkszamy o 1.");
    text10_->show();
    // The rule shares its place with the boxes of the task, so it has to be on top to be read.
    text10_->raise();
}

bool przybl::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == text_[2]) return Text2_KeyPress(k);
        if (o == text_[9]) return Text9_KeyPress(k);
        // Enter runs the check if there is an answer; an empty one is not scored, though the key
        // is used up in both cases.
        if (o == text_[3] && ToEnter(k)) {
            if (!Napis(text_[3]).empty()) CommandD2_Click();
            return true;
        }
    }
    // The click is not used up and goes on to the base class.
    if (o == text_[8] && e->type() == QEvent::MouseButtonPress) Text8_Click();
    return OknoLekcji::eventFilter(o, e);
}

}  // namespace narvoA
