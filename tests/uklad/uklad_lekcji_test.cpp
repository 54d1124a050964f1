// Every text of every lesson window whole and in sight, in both languages:
// the window as its menu item opens it, then after each item of its own menus
// (a screen of the lesson), with every other window the item opens.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QAbstractTextDocumentLayout>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

#include "common/rodzaje.h"
#include "common/stan_rysunku.h"
#include "engine/zmienne.h"
#include "geometry/geometria.h"
#include "lessons/kit/schemat.h"
#include "uklad_okien.h"

namespace narvoA {
namespace {

// The multiplication table grows its window step by step when the tests are
// switched on or off, and its side panel the same way.
const QSet<QString> kRosniecie = {"Timer1", "Timer2"};

// Covers that are the design's and hide nothing a pupil reads.
const std::vector<Dozwolona> kDozwoloneLekcji = {
    {"Form1", "info0", "Frame1",
     "The text panel the pupil opens to type in lies over the hint in the corner of the solid's box"},
    {"frmpi", "", "Text4",
     "The story of pi the pupil opens from the menu to read lies over the lesson until it is closed"},
    {"kolor_dz", "", "Text1",
     "The texts about colours the pupil opens from the menu to read lie over the lesson until it is closed"},
    {"liczby1", "", "Text2",
     "The information text the pupil opens from the menu to read lies over the lesson until it is closed"},
    {"przybl", "", "Text10",
     "The information text the pupil opens from the menu to read lies over the lesson until it is closed"},
    {"rozklad", "", "text",
     "The information text the pupil opens from the menu to read lies over the lesson until it is closed"},
    {"totek", "", "Text3",
     "The story of the lottery the pupil opens from the menu to read lies over the lesson until it is closed"},
    {"uklady", "", "info_text",
     "The information text the pupil opens from the menu to read lies over the lesson until it is closed"},
    {"ujemne", "suwak(0)", "informacje",
     "The rules text the pupil opens from the menu to read lies over the left third of the lesson, the number "
     "line's markers too, until the menu closes it"},
    {"ujemne", "suwak(1)", "informacje",
     "The rules text the pupil opens from the menu to read lies over the left third of the lesson, the number "
     "line's markers too, until the menu closes it"},
    {"ujemne", "text_war_bez(1)", "informacje",
     "The rules text the pupil opens from the menu to read lies over the left third of the lesson, the start of "
     "the answer line too, until the menu closes it"},
    {"ulamki", "", "licznik(11)",
     "The pupil's answer boxes of an exercise lie over the computed fraction they are checked against, "
     "which the pupil is not to see"},
    {"ulamki", "", "licznik(12)",
     "The pupil's answer boxes of an exercise lie over the computed fraction they are checked against, "
     "which the pupil is not to see"},
    {"ulamki", "", "mianownik(11)",
     "The pupil's answer boxes of an exercise lie over the computed fraction they are checked against, "
     "which the pupil is not to see"},
    {"ulamki", "", "mianownik(12)",
     "The pupil's answer boxes of an exercise lie over the computed fraction they are checked against, "
     "which the pupil is not to see"},
    {"ulamki", "", "calkowita(1)",
     "The pupil's answer boxes of an exercise lie over the computed fraction they are checked against, "
     "which the pupil is not to see"},
    {"modulo", "Label2(0)", "Frame1",
     "The exercise frame lies over the notes of the fractions while the pupil works on a task, as designed"},
    {"modulo", "Label2(1)", "Frame1",
     "The exercise frame lies over the notes of the fractions while the pupil works on a task, as designed"},
    {"modulo", "Label2(2)", "Frame1",
     "The exercise frame lies over the notes of the fractions while the pupil works on a task, as designed"},
    {"uklady", "", "panel_cztery",
     "The written-arithmetic panel covers the abacus and the controls beside it while the pupil works on it, "
     "as designed"},
};

// The text panels whose lines stand centred in their box (window, panel).
const std::set<std::pair<std::string, std::string>> kWysrodkowane = {
    {"Form1", "dane"},        {"frmfrak", "Text1"}, {"frmpi", "Text4"},     {"kolor_dz", "Text1"}, {"liczby1", "Text2"},
    {"pierwias", "teksty"},   {"przybl", "Text10"}, {"rownania", "teksty"}, {"rozklad", "text"},   {"totek", "Text3"},
    {"ujemne", "informacje"}, {"ulamki", "teksty"}, {"wielokaty", "Text3"},
};

QTextDocument* Dokument(const QWidget* w)
{
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->document();
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return t->document();
    return nullptr;
}

// A shown line of a centred panel that leaves more room on one side than on
// the other, as its findings.
void SprawdzWysrodkowanie(const QWidget* okno, std::vector<Usterka>& wynik)
{
    for (const auto& wysrodkowany : kWysrodkowane) {
        const auto& nazwaOkna = wysrodkowany.first;
        const auto& nazwa = wysrodkowany.second;
        if (okno->objectName().toStdString() != nazwaOkna) continue;
        const auto* w = okno->findChild<QWidget*>(QString::fromStdString(nazwa));
        QTextDocument* d = w && w->isVisibleTo(okno) ? Dokument(w) : nullptr;
        if (!d) continue;
        const auto zle = [&]() -> std::optional<Usterka> {
            for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
                if (b.text().trimmed().isEmpty()) continue;
                d->documentLayout()->blockBoundingRect(b);
                for (int i = 0; b.layout() && i < b.layout()->lineCount(); ++i) {
                    const QTextLine l = b.layout()->lineAt(i);
                    const QRectF t = l.naturalTextRect();
                    const double lewo = t.left() - l.x(), prawo = l.x() + l.width() - t.right();
                    if (std::abs(lewo - prawo) > 1.5)
                        return Usterka{nazwaOkna,
                                       nazwa,
                                       b.text().mid(l.textStart(), l.textLength()).toStdString(),
                                       "not centred: " + std::to_string(int(lewo)) + " px on the left, " +
                                           std::to_string(int(prawo)) + " px on the right",
                                       {}};
                }
            }
            return std::nullopt;
        }();
        if (zle) wynik.push_back(*zle);
    }
}

// A flowchart paints its blocks, lines and texts itself, so a label's text,
// or a block's, that an edge or a line runs through is crossed where the
// pupil reads it, as its findings.
void SprawdzSchematy(const QWidget* okno, std::vector<Usterka>& wynik)
{
    for (const QWidget* w : okno->findChildren<QWidget*>()) {
        const auto* s = dynamic_cast<const Schemat*>(w);
        if (!s || !s->isVisibleTo(okno)) continue;
        const Schemat::Miejsca m = s->MiejscaRysunku();
        const auto sprawdz = [&](const Schemat::Napisany& n) {
            // Antialiasing blurs the ink and the pen by half a pixel.
            const QRectF tusz = n.tusz.adjusted(0.5, 0.5, -0.5, -0.5);
            std::string przez;
            for (std::size_t i = 0; i < m.krawedzie.size() && przez.empty(); ++i)
                if (m.krawedzie[i].intersects(tusz)) przez = "the edge of block " + std::to_string(i);
            for (std::size_t i = 0; i < m.linie.size() && przez.empty(); ++i)
                if (m.linie[i].intersects(tusz)) przez = "line " + std::to_string(i);
            if (!przez.empty())
                wynik.push_back({okno->objectName().toStdString(),
                                 s->objectName().toStdString(),
                                 n.tekst.toStdString(),
                                 "crossed by " + przez,
                                 {}});
        };
        for (const Schemat::Napisany& n : m.etykiety)
            sprawdz(n);
        for (const Schemat::Napisany& n : m.napisy)
            sprawdz(n);
    }
}

struct Lekcja {
    const char* nazwa;
    QAction* MenuGlowne::*pozycja;
};

const Lekcja kLekcje[] = {
    {"Ulamki", &MenuGlowne::ulameczki},
    {"Calkowite", &MenuGlowne::calkowite},
    {"Wlasnosci", &MenuGlowne::wlasnosci_dzialan},
    {"Uklady", &MenuGlowne::uklady_liczenia},
    {"Rozklady", &MenuGlowne::Rozklady},
    {"LiczbyPierwsze", &MenuGlowne::liczby_pierwsze},
    {"Przyblizenia", &MenuGlowne::przyblizenia},
    {"TabliczkaMnozenia", &MenuGlowne::TabMnoz},
    {"Bryly", &MenuGlowne::bryly},
    {"Pierwiastki", &MenuGlowne::pierwiastki},
    {"Rekurencja", &MenuGlowne::rekurencja},
    {"LiczbaPi", &MenuGlowne::liczbapi},
    {"Gauss", &MenuGlowne::gauss},
    {"Losowanie", &MenuGlowne::losowanie},
    {"Kolory", &MenuGlowne::dzial_na_zbiorach},
    {"Labirynt", &MenuGlowne::labirynt},
};

// The shown windows other than the main one.
std::vector<QWidget*> OknaLekcji(const QWidget* glowne)
{
    std::vector<QWidget*> w;
    for (QWidget* o : QApplication::topLevelWidgets())
        if (o != glowne && o->isVisible() && !qobject_cast<QMenu*>(o)) w.push_back(o);
    return w;
}

// A click where the pupil clicks a control: an option or a check box on its
// mark, since the box may be wider than its caption and takes no click
// beyond it.
void Kliknij(QWidget* w)
{
    QPoint gdzie = w->rect().center();
    if (auto* b = qobject_cast<QAbstractButton*>(w); qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        gdzie = b->style()
                    ->subElementRect(qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxIndicator
                                                                  : QStyle::SE_RadioButtonIndicator,
                                     &o, b)
                    .center();
    }
    QTest::mouseClick(w, Qt::LeftButton, {}, gdzie);
}

// An item that closes its window ends the walk of that window.
bool Zamyka(const QAction* a)
{
    const QString n = a->objectName().toLower();
    return n.contains("wyjscie") || n.contains("koniec") || n.contains("exit");
}

using Wiersz = std::tuple<int, int>;  // the lesson's index, the language

class UkladLekcjiTest : public UkladTest, public ::testing::WithParamInterface<Wiersz> {
protected:
    // A window that shows its opener again as it closes leaves the opener
    // to close next.
    void TearDown() override
    {
        for (int runda = 0; runda < 3; ++runda) {
            for (QWidget* w : OknaLekcji(okno.get()))
                w->close();
            QApplication::processEvents();
        }
        UkladTest::TearDown();
    }

    // Each window's findings once, whatever screen showed them first.
    void Sprawdz(const std::string& ekran)
    {
        JakPoChwili();
        for (QWidget* w : OknaLekcji(okno.get())) {
            std::vector<Usterka> wszystkie = SprawdzUklad(w);
            SprawdzWysrodkowanie(w, wszystkie);
            SprawdzSchematy(w, wszystkie);
            std::vector<Usterka> u;
            for (const Usterka& n : wszystkie)
                if (widziane_.insert(n.okno + n.kontrolka + n.przez + n.opis.substr(0, 4)).second) u.push_back(n);
            ZapiszWalke(NazwaTestu() + " " + ekran, w, u);
            for (const Usterka& n : BezDozwolonych(u, kDozwoloneLekcji))
                nowe_.push_back(n);
        }
    }

    // The lesson's window as its menu item opens it, or none. A box or a
    // window the walk opens is closed as a pupil closes it.
    QWidget* OtworzLekcje(int lekcja, int jezyk)
    {
        OtworzJakStart(jezyk);
        QObject::connect(&zamykacz_, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget()) m->close();
        });
        zamykacz_.start(50);
        (okno->menus.*kLekcje[lekcja].pozycja)->trigger();
        const std::vector<QWidget*> okna = OknaLekcji(okno.get());
        return okna.empty() ? nullptr : okna.front();
    }

    // The screen a moment after the pupil's action, whatever the load of the
    // machine: the window's growth ends, and its timers that run without end
    // (a clock, the dots of a demonstration, the tidy of the result row every
    // two seconds) stop before they tick, so the screen judged is the one the
    // action left.
    void JakPoChwili()
    {
        const std::vector<QWidget*> okna = OknaLekcji(okno.get());
        auto timery = [&] {
            std::vector<QTimer*> t;
            for (QWidget* w : okna)
                for (QTimer* z : w->findChildren<QTimer*>())
                    if (z->isActive()) t.push_back(z);
            return t;
        };
        for (QTimer* t : timery())
            if (!kRosniecie.contains(t->objectName())) t->stop();
        EXPECT_TRUE(QTest::qWaitFor([&] { return timery().empty(); }, 10000));
        QApplication::processEvents();
    }

    // An animation's timers stop by themselves at its end.
    void DoKoncaAnimacji()
    {
        const std::vector<QWidget*> okna = OknaLekcji(okno.get());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget* w : okna)
                    for (QTimer* z : w->findChildren<QTimer*>())
                        if (z->isActive() && !kRosniecie.contains(z->objectName())) return false;
                return true;
            },
            60000));
    }

    QTimer zamykacz_;
    std::set<std::string> widziane_;
    std::vector<Usterka> nowe_;
};

TEST_P(UkladLekcjiTest, TekstyCaleIWidoczne)
{
    const auto [lekcja, jezyk] = GetParam();
    QWidget* glowna = OtworzLekcje(lekcja, jezyk);
    ASSERT_TRUE(glowna);
    Sprawdz("start");
    // The options and switches choose the lesson's screens and kinds of task.
    for (QAbstractButton* b : glowna->findChildren<QAbstractButton*>()) {
        if (!glowna->isVisible()) break;
        if (!qobject_cast<QRadioButton*>(b) && !qobject_cast<QCheckBox*>(b)) continue;
        if (!b->isVisibleTo(glowna) || !b->isEnabled()) continue;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        Sprawdz(b->objectName().toStdString());
    }
    const QList<QAction*> pozycje = glowna->findChildren<QAction*>();
    for (QAction* a : pozycje) {
        if (!glowna->isVisible()) break;
        if (Zamyka(a) || a->menu() || a->isSeparator() || !a->isEnabled() || !a->isVisible()) continue;
        a->trigger();
        Sprawdz(a->objectName().toStdString());
    }
    EXPECT_TRUE(nowe_.empty()) << Raport(nowe_);
}

// The screens a pupil reaches only by pressing Start and typing an answer:
// a task shown, the verdict on a wrong answer with its points, and the next
// task after it.
// A step names a control or a menu item of any shown lesson window, so that
// it may go on in a window the lesson opens.
struct Krok {
    const char* kontrolka;  // a control or a menu item by its objectName; none: the box with the focus
    const char* tekst;      // typed and ended by Enter; none: a click
};

struct EkranZadania {
    const char* nazwa;
    int lekcja;  // in kLekcje
    std::vector<Krok> kroki;
};

constexpr Krok kZla{nullptr, "99"};  // an answer no task of the walk has
constexpr Krok kDoKonca{nullptr, nullptr};  // the animation started plays to its end

const EkranZadania kEkranyZadan[] = {
    {"Ulamki_jaki_to_ulamek_zadanie", 0, {{"cwiczenia", nullptr}}},
    {"Ulamki_jaki_to_ulamek_ocena", 0, {{"cwiczenia", nullptr}, {"mianownik(1)", "1"}, {"licznik(1)", "7"}}},
    {"Ulamki_dodawanie_zadanie", 0, {{"wybor(1)", nullptr}, {"cwiczenia", nullptr}}},
    {"Ulamki_dodawanie_ocena", 0, {{"wybor(1)", nullptr}, {"cwiczenia", nullptr}, kZla, {nullptr, "1"}}},
    {"Calkowite_zadanie", 1, {{"CWICZENIA", nullptr}, {"klawisz", nullptr}}},
    {"Calkowite_ocena", 1, {{"CWICZENIA", nullptr}, {"klawisz", nullptr}, {"Sprawdzenie", nullptr}}},
    {"Calkowite_nastepne", 1, {{"CWICZENIA", nullptr}, {"klawisz", nullptr}, {"Sprawdzenie", nullptr}, {"klawisz", nullptr}}},
    {"Ulamki_dodawanie_nastepne", 0, {{"wybor(1)", nullptr}, {"cwiczenia", nullptr}, kZla, {nullptr, "1"}, {"klawisz(0)", nullptr}}},
    {"Wlasnosci_zadanie", 2, {{"znak(1)", "="}, {"CWICZENIA", nullptr}, {"klawisz", nullptr}}},
    {"Wlasnosci_ocena", 2, {{"znak(1)", "="}, {"CWICZENIA", nullptr}, {"klawisz", nullptr}, kZla}},
    {"Uklady_zadanie", 3, {{"cwiczenia", nullptr}, {"Klawisz", nullptr}}},
    {"Uklady_ocena", 3, {{"cwiczenia", nullptr}, {"Klawisz", nullptr}, kZla}},
    {"Uklady_nastepne", 3, {{"cwiczenia", nullptr}, {"Klawisz", nullptr}, kZla, {"Klawisz", nullptr}}},
    // The walk's seed draws 7+1+3 here.
    {"Wlasnosci_ocena_dobra", 2, {{"znak(1)", "="}, {"CWICZENIA", nullptr}, {"klawisz", nullptr}, {nullptr, "11"}}},
    {"Wlasnosci_nastepne", 2, {{"znak(1)", "="}, {"CWICZENIA", nullptr}, {"klawisz", nullptr}, kZla, {"klawisz", nullptr}}},
    // Every law's screen with its exercise, the computer's worked solution
    // filling every line: laws 0 to 4 at level 3 in numbers and in letters,
    // laws 5 to 8 at each level, laws 9 and 10 in the rational-numbers window.
    {"Wlasnosci_prawo0_litery",
     2,
     {{"znak(1)", "="},
      {"CWICZENIA", nullptr},
      {"zastosowanie(1)", nullptr},
      {"trud(2)", nullptr},
      {"komputer", nullptr},
      {"klawisz", nullptr}}},
    {"Wlasnosci_prawo0_liczby",
     2,
     {{"znak(1)", "="}, {"CWICZENIA", nullptr}, {"trud(2)", nullptr}, {"komputer", nullptr}, {"klawisz", nullptr}}},
    {"Wlasnosci_prawo1_liczby",
     2,
     {{"wybor(1)", nullptr},
      {"znak(19)", "="},
      {"CWICZENIA", nullptr},
      {"trud(2)", nullptr},
      {"komputer", nullptr},
      {"klawisz", nullptr}}},
    {"Wlasnosci_prawo1_litery",
     2,
     {{"wybor(1)", nullptr},
      {"znak(19)", "="},
      {"CWICZENIA", nullptr},
      {"zastosowanie(1)", nullptr},
      {"trud(2)", nullptr},
      {"komputer", nullptr},
      {"klawisz", nullptr}}},
    {"Wlasnosci_prawo2_liczby",
     2,
     {{"wybor(2)", nullptr},
      {"znak(8)", "="},
      {"CWICZENIA", nullptr},
      {"trud(2)", nullptr},
      {"komputer", nullptr},
      {"klawisz", nullptr}}},
    {"Wlasnosci_prawo2_litery",
     2,
     {{"wybor(2)", nullptr},
      {"znak(8)", "="},
      {"CWICZENIA", nullptr},
      {"zastosowanie(1)", nullptr},
      {"trud(2)", nullptr},
      {"komputer", nullptr},
      {"klawisz", nullptr}}},
    {"Wlasnosci_prawo3_liczby",
     2,
     {{"wybor(3)", nullptr}, {"znak(56)", "="}, {"trud(2)", nullptr}, {"komputer", nullptr}, {"klawisz", nullptr}}},
    {"Wlasnosci_prawo3_litery",
     2,
     {{"wybor(3)", nullptr},
      {"znak(56)", "="},
      {"zastosowanie(1)", nullptr},
      {"trud(2)", nullptr},
      {"komputer", nullptr},
      {"klawisz", nullptr}}},
    {"Wlasnosci_prawo4_liczby",
     2,
     {{"wybor(4)", nullptr},
      {"znak(26)", "="},
      {"CWICZENIA", nullptr},
      {"trud(2)", nullptr},
      {"komputer", nullptr},
      {"klawisz", nullptr}}},
    {"Wlasnosci_prawo4_litery",
     2,
     {{"wybor(4)", nullptr},
      {"znak(26)", "="},
      {"CWICZENIA", nullptr},
      {"zastosowanie(1)", nullptr},
      {"trud(2)", nullptr},
      {"komputer", nullptr},
      {"klawisz", nullptr}}},
    {"Wlasnosci_prawo5_poziom1",
     2,
     {{"wybor(5)", nullptr}, {"znak(37)", "a"}, {"CWICZENIA", nullptr}, {"komputer", nullptr}, {"klawisz", nullptr}}},
    {"Wlasnosci_prawo5_poziom2",
     2,
     {{"wybor(5)", nullptr},
      {"znak(37)", "a"},
      {"CWICZENIA", nullptr},
      {"trud(1)", nullptr},
      {"komputer", nullptr},
      {"klawisz", nullptr}}},
    {"Wlasnosci_prawo5_poziom3",
     2,
     {{"wybor(5)", nullptr},
      {"znak(37)", "a"},
      {"CWICZENIA", nullptr},
      {"trud(2)", nullptr},
      {"komputer", nullptr},
      {"klawisz", nullptr}}},
    {"Wlasnosci_prawo6_poziom1",
     2,
     {{"wybor(6)", nullptr}, {"znak(38)", "a"}, {"CWICZENIA", nullptr}, {"komputer", nullptr}, {"klawisz", nullptr}}},
    {"Wlasnosci_prawo6_poziom2",
     2,
     {{"wybor(6)", nullptr},
      {"znak(38)", "a"},
      {"CWICZENIA", nullptr},
      {"trud(1)", nullptr},
      {"komputer", nullptr},
      {"klawisz", nullptr}}},
    {"Wlasnosci_prawo6_poziom3",
     2,
     {{"wybor(6)", nullptr},
      {"znak(38)", "a"},
      {"CWICZENIA", nullptr},
      {"trud(2)", nullptr},
      {"komputer", nullptr},
      {"klawisz", nullptr}}},
    // The zero question's longest verdict.
    {"Wlasnosci_prawo6_zero", 2, {{"wybor(6)", nullptr}, {"Text1(8)", "99999"}, {"Text1(10)", "99999"}}},
    {"Wlasnosci_prawo7_poziom1", 2, {{"wybor(7)", nullptr}, {"komputer", nullptr}, {"klawisz", nullptr}}},
    {"Wlasnosci_prawo7_poziom2",
     2,
     {{"wybor(7)", nullptr}, {"trud(1)", nullptr}, {"komputer", nullptr}, {"klawisz", nullptr}}},
    {"Wlasnosci_prawo7_poziom3",
     2,
     {{"wybor(7)", nullptr}, {"trud(2)", nullptr}, {"komputer", nullptr}, {"klawisz", nullptr}}},
    {"Wlasnosci_prawo8_poziom1", 2, {{"wybor(8)", nullptr}, {"komputer", nullptr}, {"klawisz", nullptr}}},
    {"Wlasnosci_prawo8_poziom2",
     2,
     {{"wybor(8)", nullptr}, {"trud(1)", nullptr}, {"komputer", nullptr}, {"klawisz", nullptr}}},
    {"Wlasnosci_prawo8_poziom3",
     2,
     {{"wybor(8)", nullptr}, {"trud(2)", nullptr}, {"komputer", nullptr}, {"klawisz", nullptr}}},
    {"Wlasnosci_prawo9_liczby", 2, {{"wybor(9)", nullptr}, {"znak(47)", ">"}, {"klawisz", nullptr}}},
    {"Wlasnosci_prawo9_litery",
     2,
     {{"wybor(9)", nullptr}, {"znak(47)", ">"}, {"zastosowanie(1)", nullptr}, {"klawisz", nullptr}}},
    {"Wlasnosci_prawo10", 2, {{"wybor(10)", nullptr}}},
    {"Wlasnosci_prawo10_liczby", 2, {{"wybor(10)", nullptr}, {"klawisz", nullptr}}},
    {"Wlasnosci_prawo10_litery", 2, {{"wybor(10)", nullptr}, {"zastosowanie(1)", nullptr}, {"klawisz", nullptr}}},
    {"Rozklady_start", 4, {{"Start", nullptr}}},
    {"Rozklady_liczba_wpisana", 4, {{"Start", nullptr}, kZla}},
    {"LiczbyPierwsze_start", 5, {{"start", nullptr}}},
    {"Przyblizenia_zadanie", 6, {{"CommandD1", nullptr}}},
    {"Przyblizenia_ocena", 6, {{"CommandD1", nullptr}, kZla, {"CommandD2", nullptr}}},
    {"TabliczkaMnozenia_test_zadanie", 7, {{"Check1", nullptr}}},
    {"TabliczkaMnozenia_test_ocena", 7, {{"Check1", nullptr}, kZla}},
    {"Przyblizenia_nastepne", 6, {{"CommandD1", nullptr}, kZla, {"CommandD2", nullptr}, {"CommandD1", nullptr}}},
    {"Pierwiastki_obliczenie", 9, {{"star", nullptr}}},
    {"Pierwiastki_info", 9, {{"Command3D2", nullptr}}},
    {"LiczbaPi_start", 11, {{"Command3D1", nullptr}}},
    {"Losowanie_start", 13, {{"Command3D1", nullptr}}},
    {"Kolory_maluj", 14, {{"maluj", nullptr}}},
    // The fractions of the lottery's modular-arithmetic window, with their notes.
    {"Losowanie_ulamki_info", 13, {{"pseudo", nullptr}, {"Command3", nullptr}, {"info", nullptr}}},
    {"Losowanie_ulamki_cwiczenia_info",
     13,
     {{"pseudo", nullptr}, {"Command3", nullptr}, {"cwiczenia", nullptr}, {"info", nullptr}}},
    // A line long enough to run under the hint at the top of the solid's box.
    {"Bryly_tekst_wpisany",
     8,
     {{"Text", nullptr},
      {"dane",
       "Pole podstawy razy wysokosc daje objetosc graniastoslupa prostego, a jedna "
       "trzecia tego iloczynu daje objetosc ostroslupa o tej samej podstawie"}}},
    {"Labirynt_start", 15, {{"command3d1", nullptr}}},
    // The longest order chains of the explorer.
    {"Calkowite_lancuch_od_minus_20", 1, {{"liczba(0)", "-20"}}},
    {"Calkowite_lancuch_do_20", 1, {{"liczba(0)", "20"}}},
    // The board of the sieve, numbered up to 100.
    {"LiczbyPierwsze_sito", 5, {{"Command3D1", nullptr}}},
    // The drill's largest vertex count, whose diagonals take ten digits.
    // The shift of the pupil's own addition, a two-digit number.
    {"Calkowite_przesuniecie_13",
     1,
     {{"cwicz(1)", nullptr}, {"text_liczba(0)", "7"}, {"text_liczba(1)", "13"}, kDoKonca}},
    // The shifts of a level-3 comparison, two-digit numbers with a sign place.
    {"Calkowite_przesuniecie_porownania",
     1,
     {{"cwicz(0)", nullptr}, {"trud(2)", nullptr}, {"klawisz", nullptr}, kDoKonca}},
    // The pupil's own written tasks at their most digits, computed by the computer.
    {"Uklady_iloczyn_999_razy_999",
     3,
     {{"cwiczenia", nullptr},
      {"cwicz(4)", nullptr},
      {"wybor_cztery(2)", nullptr},
      {"komputer", nullptr},
      {"Text_ilo(0)", "999"},
      {"Text_ilo(1)", "999"}}},
    {"Uklady_iloraz_9999_przez_1",
     3,
     {{"cwiczenia", nullptr},
      {"cwicz(4)", nullptr},
      {"wybor_cztery(3)", nullptr},
      {"komputer", nullptr},
      {"Text_dziel(0)", "9999"},
      {"Text_dziel(1)", "1"}}},
    {"Uklady_iloraz_z_reszta",
     3,
     {{"cwiczenia", nullptr},
      {"cwicz(4)", nullptr},
      {"wybor_cztery(3)", nullptr},
      {"komputer", nullptr},
      {"Text_dziel(0)", "9998"},
      {"Text_dziel(1)", "99"}}},
    // A drawn division at level 2, whose table fills its frame.
    {"Uklady_dzielenie_poziom_2",
     3,
     {{"cwiczenia", nullptr},
      {"cwicz(4)", nullptr},
      {"wybor_cztery(3)", nullptr},
      {"poziom_cztery(1)", nullptr},
      {"Start2(0)", nullptr}}},
    // A negative whole part, the computed -3/2 + 1/2 (the exercise's answer
    // box for it is judged in the lesson's own test).
    {"Ulamki_dodawanie_minus_1",
     0,
     {{"wybor(1)", nullptr},
      {"znak_d(0)", nullptr},
      {"licznik(0)", "3"},
      {"mianownik(0)", "2"},
      {"licznik(1)", "1"},
      {"mianownik(1)", "2"}}},
    // The praise of a right answer, the longest verdict; the walk's seed draws 2/10 + 6/10.
    {"Ulamki_dodawanie_dobrze",
     0,
     {{"wybor(1)", nullptr},
      {"cwiczenia", nullptr},
      {"licznik(11)", "8"},
      {"mianownik(11)", "10"},
      {"licznik(12)", "4"},
      {"mianownik(12)", "5"}}},
    // The integers' praise; the walk's seed draws -19 ? 3.
    {"Calkowite_dobrze",
     1,
     {{"CWICZENIA", nullptr}, {"klawisz", nullptr}, kDoKonca, {"znak", "<"}}},
    // The abacus at its largest number in base 10, 2 and 16, written out in powers.
    {"Uklady_najwieksza_dziesietna", 3, {{"text_liczba(0)", "9999999"}}},
    {"Uklady_najwieksza_dwojkowa", 3, {{"Option1(0)", nullptr}, {"text_liczba(0)", "1111111"}}},
    {"Uklady_najwieksza_szesnastkowa", 3, {{"Option1(6)", nullptr}, {"text_liczba(0)", "FFFFFFF"}}},
    {"Uklady_najwieksza_z_setnymi", 3, {{"ulamki2", nullptr}, {"text_liczba(0)", "99999,99"}}},
    // The factorizations with the most factors and the largest prime the box
    // takes, and the greatest divisor and least multiple of the largest pair.
    {"Rozklady_2_do_25", 4, {{"Text1", "33554432"}}},
    {"Rozklady_najwieksza_pierwsza", 4, {{"Text1", "49999991"}}},
    {"Rozklady_nww_najwiekszych",
     4,
     {{"nwd(1)", nullptr}, {"Text1", "4999999"}, {"text1_bis", "4999998"}, {"ok", nullptr}}},
    // The approximations' praise; the walk's seed asks for 1007.964 to the hundred.
    {"Przyblizenia_dobrze", 6, {{"CommandD1", nullptr}, {nullptr, "1000"}, {"CommandD2", nullptr}}},
    // The inverse of black, the largest colour code.
    {"Kolory_inwersja_czerni", 14, {{"dzialanie(3)", nullptr}, {"SSCommand1", nullptr}}},
    {"Gauss_przekatne_99999",
     12,
     {{"teksty", nullptr}, {"Command3D3", nullptr}, {"zad(1)", "99999"}, {"Command3D4", nullptr}}},
    // The rule of rounding opened over a verdict, and the longest verdict:
    // the longest number the box takes at the finest accuracy.
    {"Przyblizenia_ocena_info", 6, {{"CommandD1", nullptr}, kZla, {"CommandD2", nullptr}, {"info", nullptr}}},
    {"Przyblizenia_najdluzsza_ocena", 6, {{"Text2", "1234567890123456789012345.6789"}, {"Text9", "0.001"}, kZla}},
    // The drill with the story the window opens with still shown, and its verdict.
    {"Gauss_cwiczenie_z_historia", 12, {{"Command3D3", nullptr}}},
    {"Gauss_cwiczenie_ocena_z_historia",
     12,
     {{"Command3D3", nullptr}, {"zad(1)", "4"}, {"zad(3)", "2"}, {"Command3D4", nullptr}}},
};

using WierszZadania = std::tuple<int, int>;  // the row of kEkranyZadan, the language

class UkladZadanTest : public UkladLekcjiTest {
protected:
    // A step may go on in a window the lesson has opened.
    QWidget* Kontrolka(const char* nazwa) const
    {
        for (QWidget* o : OknaLekcji(okno.get()))
            if (auto* w = o->findChild<QWidget*>(nazwa); w && w->isVisible()) return w;
        return nullptr;
    }
    QAction* Pozycja(const char* nazwa) const
    {
        if (Kontrolka(nazwa)) return nullptr;
        for (QWidget* o : OknaLekcji(okno.get()))
            if (auto* a = o->findChild<QAction*>(nazwa); a && a->isEnabled()) return a;
        return nullptr;
    }
};

TEST_P(UkladZadanTest, TekstyCaleIWidoczne)
{
    const auto [wiersz, jezyk] = GetParam();
    const EkranZadania& e = kEkranyZadan[wiersz];
    QWidget* glowna = OtworzLekcje(e.lekcja, jezyk);
    ASSERT_TRUE(glowna);
    for (const Krok& k : e.kroki) {
        if (!k.kontrolka && !k.tekst) {
            DoKoncaAnimacji();
            continue;
        }
        JakPoChwili();
        if (QAction* a = k.kontrolka ? Pozycja(k.kontrolka) : nullptr) {
            a->trigger();
            continue;
        }
        // A busy machine may show the control a moment later.
        QWidget* w = nullptr;
        const bool widac = QTest::qWaitFor(
            [&] { return (w = k.kontrolka ? Kontrolka(k.kontrolka) : QApplication::focusWidget()) != nullptr; }, 3000);
        ASSERT_TRUE(widac && w->isVisible()) << (k.kontrolka ? k.kontrolka : "the focus");
        if (!k.tekst) {
            Kliknij(w);
            continue;
        }
        w->setFocus();
        if (auto* p = qobject_cast<QLineEdit*>(w)) p->selectAll();
        QTest::keyClicks(w, k.tekst);
        QTest::keyClick(w, Qt::Key_Return);
    }
    Sprawdz(e.nazwa);
    EXPECT_TRUE(nowe_.empty()) << Raport(nowe_);
}

INSTANTIATE_TEST_SUITE_P(Zadania, UkladZadanTest,
                         ::testing::Combine(::testing::Range(0, int(std::size(kEkranyZadan))), ::testing::Values(1, 0)),
                         [](const ::testing::TestParamInfo<WierszZadania>& i) {
                             return std::string(kEkranyZadan[std::get<0>(i.param)].nazwa) +
                                    (std::get<1>(i.param) ? "_PL" : "_EN");
                         });

std::string NazwaLekcji(const ::testing::TestParamInfo<Wiersz>& info)
{
    return std::string(kLekcje[std::get<0>(info.param)].nazwa) + (std::get<1>(info.param) ? "_PL" : "_EN");
}

INSTANTIATE_TEST_SUITE_P(Lekcje, UkladLekcjiTest,
                         ::testing::Combine(::testing::Range(0, int(std::size(kLekcje))), ::testing::Values(1, 0)),
                         NazwaLekcji);

// The equation-solving window, which opens modal over the main window once
// a function is drawn.
class UkladRownanTest : public UkladTest, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override
    {
        CzescCalkowita = 0;
        WzorBiezacy.clear();
        UkladTest::TearDown();
    }
};

TEST_P(UkladRownanTest, TekstyCaleIWidoczne)
{
    OtworzJakStart(GetParam());
    CzescCalkowita = 0;
    okno->stan.RodzajWykresu = wykres::Wpisany;
    WzorBiezacy = "x^2-1";
    obiekty().OdcinekX1 = 0.5;
    obiekty().OdcinekX2 = 2;
    std::vector<Usterka> u;
    bool otwarte = false;
    QTimer::singleShot(0, okno.get(), [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            otwarte = true;
            // As it opens, and with its information text shown.
            for (const char* ekran : {"", "_info"}) {
                if (*ekran) QTest::mouseClick(m->findChild<QWidget*>("Command3D2"), Qt::LeftButton);
                std::vector<Usterka> wszystkie = SprawdzUklad(m);
                SprawdzWysrodkowanie(m, wszystkie);
                SprawdzSchematy(m, wszystkie);
                ZapiszWalke(NazwaTestu() + ekran, m, wszystkie);
                for (const Usterka& n : BezDozwolonych(wszystkie, kDozwoloneLekcji))
                    u.push_back(n);
            }
            m->close();
        }
    });
    okno->menus.rozw_rownan->trigger();
    EXPECT_TRUE(otwarte);
    EXPECT_TRUE(u.empty()) << Raport(u);
}

INSTANTIATE_TEST_SUITE_P(Rownania, UkladRownanTest, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(i.param ? "PL" : "EN"); });

}  // namespace
}  // namespace narvoA
