// The choice of a law and of numbers or letters, the sign question of each
// law with the focus rules around it, and the arrows of the inverse laws
// with the question on division by zero.
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <cctype>

#include "common/tablice.h"
#include "engine/losowe.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "lessons/wlasnosci/ksztalt.h"
#include "lessons/wlasnosci/reguly.h"
#include "lessons/wlasnosci/wlasnosci.h"
#include "panels/tworzenie.h"
#include "platform/napisy.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

using namespace wlasnosci_reguly;

namespace {

// The multiplication dot as one byte of the boxes' code page. A typed '*' is turned into it, and
// law 6 compares its operator box with it.
const std::string kKropka = "\x95";

// The sign box of each law with a question, and its right sign.
struct Pytanie {
    // prawo is the law's index in wybor and frame1, pole the index of its box in znak.
    int prawo, pole;
    const char* znak;
};
// Laws 7, 8 and 10 have no row because they ask no sign question. Each law and each box stands
// here at most once, so the first hit of a search is the only one.
constexpr Pytanie kPytania[] = {{0, 1, "="},  {1, 19, "="}, {2, 8, "="},  {3, 56, "="},
                                {4, 26, "="}, {5, 37, "a"}, {6, 38, "a"}, {9, 47, ">"}};

// Gives nullptr for a law without a question, so a caller must test the result unless its branch
// covers just laws from the table.
const Pytanie* PytaniePrawa(int prawo)
{
    for (const Pytanie& p : kPytania)
        if (p.prawo == prawo) return &p;
    return nullptr;
}

const Pytanie* PytaniePola(int pole)
{
    for (const Pytanie& p : kPytania)
        if (p.pole == pole) return &p;
    return nullptr;
}

// The answer row of laws 0 to 4: its boxes and "=" labels left to right.
struct WierszCwiczen {
    // Indices into Text3 in screen order, which for laws 1 to 4 runs against the numbering.
    std::array<int, 4> pola;
    // Indices into znaczek; entry k stands between boxes k and k+1, so the last one goes with the
    // fourth box.
    std::array<int, 3> rowne;
};
constexpr WierszCwiczen kWiersze[5] = {{{0, 1, 2, 3}, {2, 5, 0}},
                                       {{7, 6, 5, 4}, {4, 3, 1}},
                                       {{11, 10, 9, 8}, {8, 7, 6}},
                                       {{15, 14, 13, 12}, {11, 10, 9}},
                                       {{19, 18, 17, 16}, {14, 13, 12}}};

// The widths of those boxes in twips, in numbers and in letters (three
// boxes), fitted to the longest task and worked lines of every level in
// the boxes' face.
constexpr double kSzerokosciPol[5][2][4] = {{{1575, 1875, 975, 900}, {2100, 2475, 1200, 0}},
                                            {{1875, 1350, 1350, 900}, {1950, 1500, 900, 0}},
                                            {{1575, 1575, 975, 900}, {2025, 2175, 1050, 0}},
                                            {{1950, 1725, 900, 900}, {1425, 1275, 900, 0}},
                                            {{900, 1425, 1275, 900}, {1800, 2475, 2175, 0}}};

// The answer boxes each law empties when it is chosen.
struct Zakres {
    // Both ends belong to the range; od greater than doo means no boxes, as in {0, -1}, where a
    // loop from 0 to -1 never runs.
    int od, doo;
};
constexpr Zakres kPolaPrawa[11] = {{0, 3},   {4, 7},   {8, 11},  {12, 15}, {16, 19}, {28, 32},
                                   {33, 37}, {20, 22}, {25, 27}, {0, -1},  {0, -1}};

// Finds a control by its address and returns its place in the array, or -1. Null slots do no harm,
// since the object asked about is never null.
template <std::size_t N, class T>
int Indeks(const std::array<T*, N>& tablica, const QObject* o)
{
    for (std::size_t i = 0; i < N; ++i)
        if (tablica[i] == o) return static_cast<int>(i);
    return -1;
}

// Turns a key press into the one-byte code the KeyPress handlers work with. -1 marks a key they
// are not to see, such as an arrow or a shortcut.
int KodKlawisza(const QKeyEvent& e, const QWidget* pole)
{
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) return 13;
    if (e.key() == Qt::Key_Backspace) return 8;
    const QString t = e.text();
    if (t.size() != 1 || !t[0].isPrint()) return -1;
    // The byte depends on the face of the box, so eventFilter must convert back with the same face
    // when it inserts a changed character.
    const std::string b = ZUnicode(t, KrojCzcionki(pole->font()));
    return b.size() == 1 ? static_cast<unsigned char>(b[0]) : -1;
}

}  // namespace

void wlasnosci::PolaczZdarzenia()
{
    connect(wyjscie, &QAction::triggered, this, &QWidget::close);
    // toggled fires both for the button that goes off and for the one that comes on; passing on
    // just the latter runs the handler once per change.
    for (int i = 0; i < 11; ++i)
        connect(wybor[i], &QRadioButton::toggled, this, [this, i](bool tak) {
            if (tak) wybor_Click(i);
        });
    for (int i = 0; i < 2; ++i)
        connect(zastosowanie[i], &QRadioButton::toggled, this, [this, i](bool tak) {
            if (tak) zastosowanie_Click(i);
        });
    for (int i = 0; i < 3; ++i)
        connect(trud[i], &QRadioButton::toggled, this, [this, i](bool tak) {
            if (tak) trud_Click(i);
        });
    // toggled also answers setChecked, so code that changes these two boxes runs their handlers at
    // once, though not when the state stays the same.
    connect(CWICZENIA, &QCheckBox::toggled, this, &wlasnosci::CWICZENIA_Click);
    connect(komputer, &QCheckBox::toggled, this, &wlasnosci::komputer_Click);
    connect(klawisz, &QPushButton::clicked, this, &wlasnosci::klawisz_Click);
    connect(Sprawdzenie, &QPushButton::clicked, this, &wlasnosci::Sprawdzenie_Click);
    connect(scrol, &QScrollBar::valueChanged, this, &wlasnosci::scrol_Change);
    connect(scrol2, &QScrollBar::valueChanged, this, &wlasnosci::scrol2_Change);
    connect(scrol3, &QScrollBar::valueChanged, this, &wlasnosci::scrol3_Change);
    connect(scrol5, &QScrollBar::valueChanged, this, &wlasnosci::scrol5_Change);
    connect(scrol6, &QScrollBar::valueChanged, this, &wlasnosci::scrol6_Change);
    // A Qt scroll bar takes no focus from Tab or a click by default. These need it for the
    // keyboard, and the filter then sees their focus events.
    for (QScrollBar* s : {scrol, scrol2, scrol3, scrol5, scrol6}) {
        s->setFocusPolicy(Qt::StrongFocus);
        s->installEventFilter(this);
    }
    connect(zegar, &QTimer::timeout, this, &wlasnosci::zegar_Timer);
    connect(zegar2, &QTimer::timeout, this, &wlasnosci::zegar2_Timer);
    // znak and Text3 have empty slots, hence the tests here and below; Text1 and Text2 are taken
    // to be full.
    for (QLineEdit* p : znak)
        if (p) p->installEventFilter(this);
    for (QLineEdit* p : Text1)
        p->installEventFilter(this);
    for (QLineEdit* p : Text2)
        p->installEventFilter(this);
    for (QLineEdit* p : Text3)
        if (p) p->installEventFilter(this);
}

// Feeds Qt events to the per-control handlers before the control itself sees them. A key handler
// answers through KeyAscii: unchanged lets the key through, 0 swallows it, and another code is
// typed in its place.
bool wlasnosci::eventFilter(QObject* o, QEvent* e)
{
    const auto typ = e->type();
    if (o == scrol && typ == QEvent::FocusIn) scrol_GotFocus();
    if (o == scrol2 && typ == QEvent::FocusIn) scrol2_GotFocus();
    if (o == scrol6 && typ == QEvent::FocusOut) scrol6_LostFocus();
    auto* pole = qobject_cast<QLineEdit*>(o);
    if (!pole) return OknoLekcji::eventFilter(o, e);
    // A box lies in one of the four arrays, so the other indices are -1 and their branches are
    // skipped.
    const int z = Indeks(znak, o), t1 = Indeks(Text1, o), t2 = Indeks(Text2, o), t3 = Indeks(Text3, o);
    if (typ == QEvent::FocusIn) {
        if (z >= 0) znak_GotFocus(z);
        if (t1 >= 0) Text1_GotFocus(t1);
    } else if (typ == QEvent::FocusOut) {
        if (z >= 0) znak_LostFocus(z);
        if (t1 >= 0) Text1_LostFocus(t1);
    } else if (typ == QEvent::MouseButtonRelease) {
        if (z >= 0) znak_Click(z);
        if (t1 >= 0) Text1_Click(t1);
        if (t2 >= 0) Text2_Click(t2);
    } else if (typ == QEvent::KeyPress) {
        int KeyAscii = KodKlawisza(*static_cast<QKeyEvent*>(e), pole);
        if (KeyAscii < 0) return false;
        const int przed = KeyAscii;
        if (z >= 0) znak_KeyPress(z, KeyAscii);
        if (t1 >= 0) Text1_KeyPress(t1, KeyAscii);
        if (t2 >= 0) Text2_KeyPress(t2, KeyAscii);
        if (t3 >= 0) Text3_KeyPress(t3, KeyAscii);
        // Enter has done its work in the handler by now, so the line edit gets neither it nor a
        // refused key.
        if (KeyAscii == 0 || KeyAscii == 13) return true;
        // A replaced character is inserted by hand and the original event is stopped, otherwise
        // both would appear. In an operator box '*' (42) comes back as the dot (0x95) and just the
        // dot is written.
        if (KeyAscii != przed) {
            if (KeyAscii == 8)
                pole->backspace();
            else if (!pole->isReadOnly())
                pole->insert(NaUnicode(std::string(1, static_cast<char>(KeyAscii)),
                                       KrojCzcionki(pole->font())));
            return true;
        }
    }
    return false;
}

// --- the law choice -------------------------------------------------------

bool wlasnosci::Odpowiedziane(int prawo) const
{
    // No flag remembers the answer: the text of the sign box is the state, so whoever changes that
    // text also changes what this returns. A law without a question gives false.
    const Pytanie* p = PytaniePrawa(prawo);
    return p && Napis(znak[p->pole]) == p->znak;
}

QScrollBar* wlasnosci::SuwakPrawa(int prawo) const
{
    // The numbering is crossed: law 1 uses scrol3 and law 2 uses scrol2. Law 9 is missing on
    // purpose of the callers, which handle scrol6 themselves.
    switch (prawo) {
    case 0: return scrol;
    case 1: return scrol3;
    case 2: return scrol2;
    case 4: return scrol5;
    default: return nullptr;
    }
}

void wlasnosci::ZaznaczZnak(QLineEdit* pole)
{
    // With the whole text selected, the next character typed replaces the old one instead of
    // joining it.
    pole->setFocus();
    pole->selectAll();
}

void wlasnosci::TylkoLitery()
{
    // Checking the letters button runs zastosowanie_Click if numbers were on. That handler reads
    // WybranaWlasnosc, so the law must be set before this call. The numbers button stays disabled
    // until wybor_Click enables it again.
    zastosowanie[0]->setEnabled(false);
    zastosowanie[1]->setChecked(true);
}

// Brings the shared controls to a neutral state, swaps the frames and leaves the law's own steps
// to KrokiPrawa. The order matters, because several of these calls set off other handlers.
void wlasnosci::wybor_Click(int Index)
{
    CWICZENIA->setEnabled(true);
    // If this clears a check, CWICZENIA_Click runs at once and still finds the previous law in
    // WybranaWlasnosc, which changes further down.
    CWICZENIA->setChecked(false);
    zastosowanie[0]->setEnabled(true);
    UstawNapis(ocena[1], "");
    komputer->setEnabled(true);
    // KrokiPrawa starts the dots for laws 5 and 6 while their question is open; both are stopped
    // here, whichever law was left.
    StopKropek(5);
    StopKropek(6);
    komputer->setChecked(false);
    UstawNapis(ocena[0], "");

    const bool liczby = zastosowanie[0]->isChecked();
    const bool pl = Jezyk == 1;
    // The literal is split after \xEA because a hex escape swallows every hex digit that follows,
    // and the "c" would become part of the number. The other split texts have the same reason.
    const char* oblicz = pl ? "Oblicz w pami\xEA"
                              "ci"
                            : "Calculate in memory";
    const char* redukcja = pl ? "Wykonaj redukcj\xEA wyraz\xF3w podobnych" : "Do the same word reduction";
    const char* jednomian = pl ? "Uporz\xB9"
                                 "dkuj jednomian"
                               : "Sort monogram";
    const char* naIloczyn = pl ? "Zamie\xF1 sum\xEA na iloczyn" : "Convert sum to product";
    // One caption for each of laws 0 to 4, in the order of the laws; in numbers mode they share
    // one text instead.
    const char* litery[5] = {redukcja, jednomian, redukcja, jednomian, naIloczyn};
    for (int j = 0; j < 5; ++j)
        UstawNapis(obliczenia[j], liczby ? oblicz : litery[j]);
    if (!liczby)
        UstawNapis(obliczenia[5], pl ? "Wy\xB3\xB9"
                                       "cz wsp\xF3lny czynnik przed nawias"
                                     : "Turn off the common factor before parentheses");

    // Before the first choice law 0 counts as the current one. Choosing the same law again must
    // not hide its frame, which would drop the focus inside it.
    const int dotad = WybranaWlasnosc.value_or(0);
    if (Index != dotad) frame1[dotad]->hide();
    frame1[Index]->show();
    WybranaWlasnosc = Index;
    // Both stay off until KrokiPrawa, or the right sign in znak_KeyPress, turns them on; an
    // unanswered question thus blocks the exercises of laws 0 to 6.
    CWICZENIA->setEnabled(false);
    klawisz->setEnabled(false);
    KrokiPrawa(Index);
}

void wlasnosci::KrokiPrawa(int prawo)
{
    // The answer boxes are about to be emptied, so a task left in them counts as finished.
    ZadanieZakonczone = true;
    for (int i = kPolaPrawa[prawo].od; i <= kPolaPrawa[prawo].doo; ++i)
        if (Text3[i]) UstawNapis(Text3[i], "");
    const Pytanie* pytanie = PytaniePrawa(prawo);
    if (pytanie) {
        znak[pytanie->pole]->show();
        znak[pytanie->pole]->setEnabled(true);
    }
    // Read once, before the steps below move the focus. It decides whether the law opens at its
    // picture or at its question.
    const bool odp = Odpowiedziane(prawo);
    // Needs a scroll bar that exists; laws 0, 1, 2 and 4, which call it, each have one in
    // SuwakPrawa. The bar is shown first, as a hidden one cannot take the focus.
    auto pokazIWlacz = [this](QScrollBar* suwak) {
        suwak->show();
        suwak->setFocus();
        CWICZENIA->setEnabled(true);
        klawisz->setEnabled(true);
    };
    // For laws that consist of exercises alone: the check is set and then locked, so the pupil
    // cannot switch it off.
    auto wCwiczenia = [this] {
        klawisz->setEnabled(true);
        CWICZENIA->setChecked(true);
        CWICZENIA->setEnabled(false);
    };
    switch (prawo) {
    case 0:
    case 1:
    case 2:
    case 4:
        if (odp)
            pokazIWlacz(SuwakPrawa(prawo));
        else
            ZaznaczZnak(znak[pytanie->pole]);
        // Law 4 keeps its caption while the question is open; the other three hide theirs either
        // way.
        if (prawo != 4 || odp) obliczenia[prawo]->hide();
        UstawRamkeCwiczen(prawo);
        break;
    case 3:
        // Law 3 has no scroll bar, so once answered it goes straight to the exercises with the
        // level frame on show.
        if (odp) {
            CWICZENIA->setEnabled(true);
            CWICZENIA->setChecked(true);
            klawisz->setEnabled(true);
            klawisz->setFocus();
            Frame2->show();
        } else {
            // The level comes with the answer; another law's exercises
            // may have left it on show.
            Frame2->hide();
            ZaznaczZnak(znak[56]);
        }
        UstawRamkeCwiczen(3);
        break;
    case 5:
    case 6:
        // Comes before the test of the answer, since these laws work with letters whether answered
        // or not.
        TylkoLitery();
        if (odp) {
            CWICZENIA->setEnabled(true);
            klawisz->setEnabled(true);
        } else {
            StartKropek(prawo);
            ZaznaczZnak(znak[pytanie->pole]);
        }
        break;
    case 7:
    case 8:
        // No sign question here, so the exercises start at once; wCwiczenia locks the check box
        // again after this line.
        CWICZENIA->setEnabled(true);
        wCwiczenia();
        TylkoLitery();
        // The first box of law 8 is left out on the lowest level and shown on the other two.
        if (prawo == 8) Text3[25]->setVisible(!trud[0]->isChecked());
        break;
    case 9:
    case 10:
        komputer->setEnabled(false);
        fr_punktacja->hide();
        Frame2->hide();
        if (prawo == 9) {
            if (odp)
                ZastosujC();
            else
                ZaznaczZnak(znak[47]);
        }
        wCwiczenia();
        break;
    default: break;
    }
}

// Lays out the answer row of laws 0 to 4 from the left edge on; a larger index would run past
// kWiersze. Numbers use four boxes, letters three, so the fourth box and the "=" before it are
// hidden with letters.
void wlasnosci::UstawRamkeCwiczen(int prawo)
{
    const WierszCwiczen& w = kWiersze[prawo];
    const bool liczby = zastosowanie[0]->isChecked();
    Text3[w.pola[3]]->setVisible(liczby);
    znaczek[w.rowne[2]]->setVisible(liczby);
    const int pol = liczby ? 4 : 3;
    // The boxes edge to edge with the "=" between, each as wide as the
    // longest line the law's tasks write into it in this mode.
    constexpr double kPoczatek = 120;
    // In letters mode law 0 puts its first box at 120 with width 2100, so the "=" starts at 2220
    // and the second box right after it. Widths are read back from the controls, so the next one
    // starts where the last one really ends.
    double lewy = kPoczatek;
    for (int k = 0; k < pol; ++k) {
        QLineEdit* pole = Text3[w.pola[k]];
        UstawLewo(pole, lewy);
        UstawSzer(pole, kSzerokosciPol[prawo][liczby ? 0 : 1][k]);
        lewy += Szer(pole);
        if (k == pol - 1) break;
        QLabel* rowne = znaczek[w.rowne[k]];
        UstawLewo(rowne, lewy);
        lewy += Szer(rowne);
    }
    // The caption spans the whole row plus a margin. For law 0 with letters that is 2100 + 2475 +
    // 1200 + 550 = 6325, plus the widths of two "=" labels.
    UstawSzer(obliczenia[prawo], lewy - kPoczatek + (liczby ? 780 : 550));
}

void wlasnosci::zastosowanie_Click(int Index)
{
    UstawNapis(ocena[0], "");
    const int prawo = WybranaWlasnosc.value_or(0);
    const char* litery[5] = {"Wykonaj redukcj\xEA wyraz\xF3w podobnych.",
                             "Uporz\xB9"
                             "dkuj jednomian.",
                             "Wykonaj redukcj\xEA wyraz\xF3w podobnych.",
                             "Uporz\xB9"
                             "dkuj jednomian.",
                             "Zamien iloczyn na sum\xEA."};
    // Just these laws have a row that depends on the mode. Their boxes are emptied and the task is
    // closed, because an answer in numbers means nothing in letters, nor the other way round.
    if (prawo <= 4) {
        for (int i = kPolaPrawa[prawo].od; i <= kPolaPrawa[prawo].doo; ++i)
            UstawNapis(Text3[i], "");
        ZadanieZakonczone = true;
        UstawRamkeCwiczen(prawo);
        UstawNapis(obliczenia[prawo], Index == 0 ? "Oblicz w pami\xEA"
                                                   "ci."
                                                 : litery[prawo]);
    } else if (prawo == 7 && trud[0]->isChecked()) {
        UstawNapis(obliczenia[5], "");
    }
}

// --- the sign boxes ---------------------------------------------------------

void wlasnosci::znak_KeyPress(int Index, int& KeyAscii)
{
    // Boxes outside the table pass their keys through untouched.
    const Pytanie* p = PytaniePola(Index);
    if (!p) return;
    // A capital A is as good as a small one for laws 5 and 6.
    if (p->prawo == 5 || p->prawo == 6) KeyAscii = std::tolower(KeyAscii);
    // KeyAscii runs from 0 to 255, so the char is made unsigned before the comparison. Backspace
    // and Enter fail the test as well and are swallowed.
    if (KeyAscii != static_cast<unsigned char>(p->znak[0])) {
        KeyAscii = 0;
        if (p->prawo >= 5) ZaznaczZnak(znak[Index]);
        return;
    }
    // The sign is written before the picture takes the focus, so that the
    // box leaves with its answer in it.
    KeyAscii = 0;
    UstawNapis(znak[Index], p->znak);
    switch (p->prawo) {
    case 0:
        for (int i = 0; i < 4; ++i)
            Shape1[i]->show();
        for (int i = 3; i <= 6; ++i)
            znak[i]->show();
        PokazPrawo0();
        break;
    case 1:
        Shape2[0]->show();
        Shape2[1]->show();
        for (int i = 21; i <= 24; ++i)
            znak[i]->show();
        scrol3->show();
        klawisz->setEnabled(true);
        CWICZENIA->setEnabled(true);
        scrol3->setFocus();
        break;
    case 2:
        // The row is placed first, then the labels 10 to 15 are centred under shapes 4 to 9, and
        // the bar is shown before it is given the focus.
        DokonczWiersz(7, 8, 9, 17, 16);
        for (int k = 4; k <= 9; ++k) {
            UstawLewo(znak[k + 6], PodSrodkiem(Lewo(Shape1[k]), Szer(Shape1[k]), Szer(znak[k + 6])));
            Shape1[k]->show();
            znak[k + 6]->show();
        }
        scrol2->show();
        klawisz->setEnabled(true);
        CWICZENIA->setEnabled(true);
        scrol2->setFocus();
        break;
    case 3:
        DokonczWiersz(57, 56, 55, 53, 54);
        obliczenia[3]->show();
        CWICZENIA->setEnabled(true);
        CWICZENIA->setChecked(true);
        Frame2->show();
        klawisz->setEnabled(true);
        break;
    case 4:
        // The two labels are set edge to edge with the shapes: 30 ends where shape 3 begins, and
        // 28 begins where shape 2 ends.
        UstawLewo(znak[30], Lewo(Shape2[3]) - Szer(znak[30]));
        UstawLewo(znak[28], Lewo(Shape2[2]) + Szer(Shape2[2]));
        LiteryPrawa4();
        for (int i : {30, 32, 31, 29})
            znak[i]->show();
        Shape2[2]->show();
        Shape2[3]->show();
        scrol5->show();
        klawisz->setEnabled(true);
        CWICZENIA->setEnabled(true);
        scrol5->setFocus();
        break;
    case 5:
        // Box 2 is left out because it holds the computed result. Law 5 then falls through to
        // share the end of law 6; the test on prawo keeps it out of the operator rule.
        for (int i : {0, 1, 3})
            Text1[i]->setReadOnly(false);
        [[fallthrough]];
    case 6:
        if (p->prawo == 6) {
            const bool razy = Napis(Text2[2]) == kKropka;
            Text1[4]->setReadOnly(!razy);
            Text1[5]->setReadOnly(!razy);
        }
        klawisz->setEnabled(true);
        CWICZENIA->setEnabled(true);
        klawisz->setFocus();
        break;
    case 9:
        ZastosujC();
        klawisz->setEnabled(true);
        CWICZENIA->setChecked(true);
        CWICZENIA->setEnabled(false);
        scrol6->setFocus();
        break;
    default: break;
    }
}

void wlasnosci::PokazPrawo0()
{
    scrol->show();
    klawisz->setEnabled(true);
    CWICZENIA->setEnabled(true);
    scrol->setFocus();
}

// Centres the middle label on the width of frame1[0] and builds the rest outward. With a frame of
// 6000 and a middle of 400 it starts at 2800, and a przed1 of 300 at 2500. Each later position
// uses an earlier one, so the order must stay.
void wlasnosci::DokonczWiersz(int srodek, int przed1, int przed2, int rowne, int calosc)
{
    const double lewy = (Szer(frame1[0]) - Szer(znak[srodek])) / 2;
    UstawLewo(znak[srodek], lewy);
    UstawLewo(znak[przed1], lewy - Szer(znak[przed1]));
    UstawLewo(znak[przed2], Lewo(znak[przed1]) - Szer(znak[przed2]));
    UstawLewo(znak[rowne], lewy + Szer(znak[srodek]));
    UstawLewo(znak[calosc], Lewo(znak[rowne]) + Szer(znak[rowne]));
    znak[rowne]->show();
    znak[calosc]->show();
}

// An answered box hands the focus on to the law's scroll bar, so the pupil does not land in a box
// that is done.
void wlasnosci::znak_GotFocus(int Index)
{
    const int prawo = WybranaWlasnosc.value_or(0);
    const Pytanie* p = PytaniePrawa(prawo);
    if (!p || p->pole != Index) return;
    if (prawo == 9) {
        // For law 9 any of the three signs will do, not just the ">" of the table.
        const std::string s = Napis(znak[47]);
        if (s == ">" || s == "=" || s == "<") scrol6->setFocus();
        return;
    }
    QScrollBar* cel = SuwakPrawa(prawo);
    // A hidden scroll bar cannot take the focus; the box keeps it then.
    if (cel && Odpowiedziane(prawo) && cel->isVisible()) cel->setFocus();
}

void wlasnosci::znak_LostFocus(int Index)
{
    // The box of laws 0, 1, 2 and 4 is locked once it is left with the right sign; with anything
    // else it stays editable.
    if ((Index == 19 || Index == 1 || Index == 8 || Index == 26) && Napis(znak[Index]) == "=")
        znak[Index]->setReadOnly(true);
}

void wlasnosci::scrol_GotFocus()
{
    znak[1]->setReadOnly(true);
}

void wlasnosci::scrol2_GotFocus()
{
    znak[8]->setReadOnly(true);
}

void wlasnosci::scrol6_LostFocus()
{
    const std::string s = Napis(znak[47]);
    // Sends the focus back while the box of law 9 holds no sign. The test of the law keeps this
    // from pulling the focus out of another law's frame.
    if (s != ">" && s != "=" && s != "<" && WybranaWlasnosc.value_or(0) == 9) ZaznaczZnak(znak[47]);
}

// --- the arrows of laws 5 and 6 and the zero question ----------------------

Strzalki wlasnosci::CzytajStrzalki(int prawo) const
{
    // Law 5 owns Text1[0..3] and Text2[0..1], law 6 Text1[4..7] and Text2[2..3]. Any value but 5
    // is read as law 6. PiszStrzalki uses the same layout, so the two must change together.
    const int p = prawo == 5 ? 0 : 4, o = prawo == 5 ? 0 : 2;
    return {Napis(Text1[p]),     Napis(Text1[p + 1]), Napis(Text1[p + 2]),
            Napis(Text1[p + 3]), Napis(Text2[o]),     Napis(Text2[o + 1])};
}

void wlasnosci::PiszStrzalki(int prawo, const Strzalki& s)
{
    const int p = prawo == 5 ? 0 : 4, o = prawo == 5 ? 0 : 2;
    const std::string* teksty[6] = {&s.a, &s.bGora, &s.c, &s.bDol, &s.opGora, &s.opDol};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* pole = Text1[p + i];
        // A box that already holds the right text is not rewritten, so only the changed ones are
        // touched.
        if (Napis(pole) == *teksty[i]) continue;
        UstawNapis(pole, *teksty[i]);
    }
    UstawNapis(Text2[o], s.opGora);
    UstawNapis(Text2[o + 1], s.opDol);
}

void wlasnosci::EnterStrzalki(int Index)
{
    // The position within the law is Index % 4, so box 6 is position 2 of law 6, the computed one.
    const int prawo = Index < 4 ? 5 : 6;
    Strzalki s = CzytajStrzalki(prawo);
    if (prawo == 5)
        EnterDodawania(s, Index % 4);
    else
        EnterMnozenia(s, Index % 4);
    PiszStrzalki(prawo, s);
}

void wlasnosci::Text1_KeyPress(int Index, int& KeyAscii)
{
    if (Index <= 7) {
        KeyAscii = KlawiszStrzalki(KeyAscii);
        if (KeyAscii == 13) EnterStrzalki(Index);
    } else if (Index == 8 || Index == 10) {
        // Boxes 8 and 10 take digits, Enter and Backspace; another key is dropped and ends the
        // handler here.
        if (!std::isdigit(KeyAscii) && KeyAscii != 13 && KeyAscii != 8) {
            KeyAscii = 0;
            return;
        }
        if (KeyAscii == 13 && Index == 10) PytanieZera(10);
    } else if (Index == 9) {
        if (KeyAscii == '*') KeyAscii = static_cast<unsigned char>(kKropka[0]);
        // Capitals are made below 128 only, so the dot, 149, and the other code page characters
        // keep their codes.
        if (KeyAscii < 128) KeyAscii = std::toupper(KeyAscii);
    }
    // Runs after PytanieZera, which therefore still sees the empty answer. Enter in boxes 0 to 9
    // fills the question mark in too.
    if (KeyAscii == 13 && Napis(Text1[10]).empty()) UstawNapis(Text1[10], "?");
}

void wlasnosci::PytanieZera(int)
{
    bool pytajnik = false;
    const std::string werdykt = WerdyktZera(Napis(Text1[8]), Napis(Text1[10]), pytajnik);
    // An empty verdict leaves the earlier text in Text4.
    if (!werdykt.empty()) UstawNapis(Text4, werdykt);
    if (pytajnik) UstawNapis(Text1[10], "?");
}

void wlasnosci::Text1_LostFocus(int Index)
{
    // Leaving a box counts as Enter, except for the computed boxes 2 and 6. An empty box 8 is
    // given a drawn number: a draw of 0.37 gives 3 + 1 = 4.
    if (Index <= 7 && Index != 2 && Index != 6)
        EnterStrzalki(Index);
    else if (Index == 10)
        PytanieZera(10);
    else if (Index == 8 && Napis(Text1[8]).empty())
        UstawNapis(Text1[8], std::to_string(static_cast<int>(10 * LiczbaLosowa()) + 1));
}

void wlasnosci::Text1_GotFocus(int Index)
{
    if (Index > 7) return;
    const int prawo = Index < 4 ? 5 : 6;
    if (!Odpowiedziane(prawo)) return;
    // The computed box points the pupil at the b he may change.
    const int k = Index % 4 == 2 ? Index - 1 : Index;
    // Selects the first character, so typing replaces it; focus on box 6 selects in box 5.
    Text1[k]->setSelection(0, 1);
}

void wlasnosci::Text1_Click(int Index)
{
    if (Index > 7) return;
    const int prawo = Index < 4 ? 5 : 6;
    // Until the question is answered, a click on an arrow box leads back to the sign box.
    if (!Odpowiedziane(prawo)) ZaznaczZnak(znak[prawo == 5 ? 37 : 38]);
}

void wlasnosci::Text2_Click(int Index)
{
    if (Index > 3) return;
    const int prawo = Index < 2 ? 5 : 6;
    if (!Odpowiedziane(prawo)) {
        ZaznaczZnak(znak[prawo == 5 ? 37 : 38]);
        return;
    }
    Strzalki s = CzytajStrzalki(prawo);
    if (prawo == 5) {
        KlikOperatoraDodawania(s, Index);
    } else {
        KlikOperatoraMnozenia(s, ZnakDzielenia);
        // After the click the operator may have changed, so the boxes are unlocked for the dot and
        // locked otherwise, the same rule as in znak_KeyPress.
        const bool razy = s.opGora == kKropka;
        Text1[4]->setReadOnly(!razy);
        Text1[5]->setReadOnly(!razy);
    }
    PiszStrzalki(prawo, s);
}

void wlasnosci::Text2_KeyPress(int, int& KeyAscii)
{
    if (KeyAscii == '*') KeyAscii = static_cast<unsigned char>(kKropka[0]);
}

}  // namespace narvoA
