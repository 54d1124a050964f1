// Every text of the main window whole and in sight, in both languages, with
// each of its panels and modes opened as a pupil opens it.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <tuple>

#include "demos/odwzorowania.h"
#include "common/stan_rysunku.h"
#include "demos/pokazy.h"
#include "demos/pokazy_teksty.h"
#include "common/rodzaje.h"
#include "engine/zmienne.h"
#include "mainwindow/pasek_boczny.h"
#include "plane/tekst_lekcji.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/przycisk.h"
#include "uklad_okien.h"

namespace narvoA {
namespace {

// Covers and cuts that are the design's and hide nothing a pupil reads.
const std::vector<Dozwolona> kDozwolone = {
    {"frmuklad", "Text2", "Grid1",
     "The statistics table takes the formula row's place while the points are typed into it, so the formula's "
     "\"y=\" is not in use"},
    {"frmuklad", "Text3", "Grid1", "The same table over the formula box, which the mapping panel does not use"},
    {"frmuklad", "text_fun", "text_fun_bis",
     "In an exercise the twin box stands at the formula's place and hides the formula the pupil is to find"},
    {"frmuklad", "", "Framep",
     "The mapping panel, opened last, lies above the definitions and the story a demonstration left open: the "
     "panel is what the pupil works in, and the others come back in sight when it closes"},
    {"frmuklad", "", "InfoLinia",
     "The help of the Info key takes the whole definitions panel, over its lines, which come back in sight as the "
     "key closes the help"},
    {"frmuklad", "Text3", "pan_ot",
     "The statement of the limit stands over the right end of the y= box, as high as the box, while the "
     "neighbourhood tool shows it; the formula starts at the box's left"},
    {"frmuklad", "Text3", "Text5",
     "The hint about the right Alt and the arrows stands inside the right end of the y= box, lower than the box"},
    {"frmuklad", "Text3_bis", "Text5",
     "The W= box takes the y= box's place, and the hint stands inside it as in Text3"},
    {"frmuklad", "txt_polecenie", "info_funkcje",
     "The mapping panel's verdict line holds its info and end keys at its two ends; the verdict stands centred "
     "between them"},
    {"frmuklad", "info_tekst(0)", "Framep",
     "The mapping panel opens over the definitions panel a demonstration left open; on the widest windows the "
     "definitions panel is the wider, and only its lines' empty right ends stay beside the mapping panel"},
    {"frmuklad", "info_tekst(1)", "Framep", "As info_tekst(0)"},
    {"frmuklad", "info_tekst(2)", "Framep", "As info_tekst(0)"},
    {"frmuklad", "t_ot(1)", "",
     "The statement of where x tends is whole; only the closing sign after its blanks runs past the box, whose "
     "width the design gives"},
};

// A picture key is two controls, one for its raised state and one for its pressed state. The click
// goes to the one that stands for the state it is in now, so it takes the path a real mouse click
// takes. The cast gives both branches of the choice one type.
void Nacisnij(KlawiszObrazkowy* k)
{
    QTest::mouseClick(k->JestWcisniety() ? static_cast<QWidget*>(k->Wcisniety()) : k->Podniesiony(), Qt::LeftButton);
}

// The mapping panel with its exercises on and the kind `rodzaj` chosen.
void Cwiczenie(frmuklad& o, int rodzaj)
{
    // The panel is opened first, then its exercises, then the kind, so each choice is made in a
    // panel already set up for it. The kinds count from 0: the row named OdwzorowaniaCwiczenie1
    // passes 0.
    o.menus.funkcje_wprowadzenie->trigger();
    // setChecked emits toggled, not clicked, and emits nothing when the state does not change.
    o.odwzorowania.cwicenia->setChecked(true);
    o.odwzorowania.cwic[static_cast<std::size_t>(rodzaj)]->setChecked(true);
}

// A demonstration chosen as the teacher chooses it: the menu opens, then the item.
void Pokaz(frmuklad& o, int numer)
{
    // One number covers both menus. Up to and including kPierwszyDemo2 it is the index in the
    // first menu; above that the offset is taken off, so kPierwszyDemo2 + 3 triggers item 3 of the
    // second menu. NumeryDemo builds its numbers by the same rule, and the two must change
    // together.
    if (numer <= pokazy::kPierwszyDemo2) {
        o.pokazy().wybor_Click();
        o.menus.funkcje_wybor[static_cast<std::size_t>(numer)]->trigger();
    } else {
        o.pokazy().wybor2_Click();
        o.menus.funkcje_wybor2[static_cast<std::size_t>(numer - pokazy::kPierwszyDemo2)]->trigger();
    }
}

// A pupil's text longer than its box, typed and then left for the next box.
void Wpisz(QLineEdit* pole, const char* tekst)
{
    // The click moves the focus here, so a box typed into just before is left at this point. The
    // box typed into last still has the focus when this returns, and the caller has to move it on.
    QTest::mouseClick(pole, Qt::LeftButton);
    // With the old content selected, the first key typed replaces it; otherwise the text would be
    // mixed with what the box already held.
    pole->selectAll();
    QTest::keyClicks(pole, QString::fromUtf8(tekst));
}

// One row of the walk: nazwa becomes part of the test's name, so it must be unique and made of
// letters, digits and underscores only. The names in wpisane are compared with Usterka::kontrolka
// and must be spelt as there, index included, as in "text_dz(0)".
struct Stan {
    const char* nazwa;
    // Runs on a freshly opened, active main window, so a row cannot count on anything an earlier
    // row did.
    std::function<void(frmuklad&)> otworz;
    // Boxes the pupil typed a long text into: judged by whether they show
    // its start once left, not by whether it fits, which it need not.
    std::vector<std::string> wpisane = {};
};

// The cosine family with long bounds typed into its domain boxes, or long
// values into its coefficient boxes, and the focus gone to the next box.
void DlugieDziedziny(frmuklad& o)
{
    // The family's key is pressed before any typing, so the boxes are filled with that family
    // already chosen.
    Nacisnij(o.pasek.klawisz[wykres::Cosinusoida]);
    Wpisz(o.pasek.text_dz[0], "-1.23456789012345");
    Wpisz(o.pasek.text_dz[2], "3.98765432109876");
    // The second domain box loses the focus only through this click; the first lost it when the
    // second was clicked.
    QTest::mouseClick(o.pasek.danie[0], Qt::LeftButton);
}

void DlugieWspolczynniki(frmuklad& o)
{
    Nacisnij(o.pasek.klawisz[wykres::Cosinusoida]);
    // Each round's click leaves the box of the round before, so after the loop only the fourth box
    // still has the focus, and the click below takes it away.
    for (int i = 0; i < 4; ++i)
        Wpisz(o.pasek.danie[static_cast<std::size_t>(i)], "-1.2345678901234567890123456789");
    QTest::mouseClick(o.pasek.text_dz[0], Qt::LeftButton);
}

// Long definitions in lines 1 and 2 of the definitions panel, each ended by
// Enter, then Enter in line 0.
void DlugieDefinicje(frmuklad& o)
{
    // The same call as in the Definicje row; the lines are typed into once the panel is open.
    o.pasekBoczny().a_wyw_Click(0);
    PanelDefinicji& d = o.panelDefinicji;
    Wpisz(d.info_tekst[1], "g(x)=-8^x+9^x-7^x+6^x-5^x+4^x-3^x+2^x-8^x+9^x-7^x+6^x-5^x+4^x-3^x+2^x");
    QTest::keyClick(d.info_tekst[1], Qt::Key_Return);
    Wpisz(d.info_tekst[2], "A=-8^2+9^2-7^2+6^2-5^2+4^2-3^2+2^2-8^2+9^2-7^2+6^2-5^2+4^2-3^2+2^2");
    QTest::keyClick(d.info_tekst[2], Qt::Key_Return);
    Wpisz(d.info_tekst[0], "f(x)=g(x)");
    QTest::keyClick(d.info_tekst[0], Qt::Key_Return);
}

// The index in this table is the test parameter, and the suite takes its size from the table, so a
// new row is enough to add its tests in both languages.
const Stan kStany[] = {
    {"Glowne", [](frmuklad&) {}},
    {"Kalkulator", [](frmuklad& o) { o.pasekBoczny().a_wyw_Click(1); }},
    {"KalkulatorRadiany",
     [](frmuklad& o) {
         o.pasekBoczny().a_wyw_Click(1);
         QTest::mouseClick(o.kalk.katyw, Qt::LeftButton);
     }},
    {"Definicje", [](frmuklad& o) { o.pasekBoczny().a_wyw_Click(0); }},
    {"Tekst", [](frmuklad& o) { o.menus.teksty->trigger(); }},
    {"ZapisPolski", [](frmuklad& o) { o.menus.zapispol->trigger(); }},
    {"Zima", [](frmuklad& o) { o.menus.zima->trigger(); }},
    {"Meta", [](frmuklad& o) { o.menus.meta->trigger(); }},
    {"Pitagoras", [](frmuklad& o) { o.menus.tw_pitagorasa->trigger(); }},
    {"DlugoscOkregu", [](frmuklad& o) { o.menus.dlugosc_okregu->trigger(); }},
    {"Przybornik", [](frmuklad& o) { o.pasekBoczny().a_wyw_Click(5); }},
    {"Odwzorowania", [](frmuklad& o) { o.menus.funkcje_wprowadzenie->trigger(); }},
    {"OdwzorowaniaCwiczenie1", [](frmuklad& o) { Cwiczenie(o, 0); }},
    {"OdwzorowaniaCwiczenie2", [](frmuklad& o) { Cwiczenie(o, 1); }},
    {"OdwzorowaniaCwiczenie3", [](frmuklad& o) { Cwiczenie(o, 2); }},
    {"OdwzorowaniaCwiczenie1Kalkulator",
     [](frmuklad& o) {
         Cwiczenie(o, 0);
         QTest::mouseClick(o.odwzorowania.star, Qt::LeftButton);
         o.pasekBoczny().a_wyw_Click(1);
     }},
    {"Pokaz21", [](frmuklad& o) { Pokaz(o, 21); }},
    {"Pokaz21Odwzorowania",
     [](frmuklad& o) {
         // The order matters: the mapping panel has to open over what the demonstration left open.
         // The allowed covers by Framep describe this case.
         Pokaz(o, 21);
         o.menus.funkcje_wprowadzenie->trigger();
     }},
    {"Tabele", [](frmuklad& o) { Nacisnij(o.kolumnaPrawa.rezerwa); }},
    {"TabeleWektorow",
     [](frmuklad& o) {
         // The box is checked before the key is pressed; in the other order the key would be
         // pressed in the same condition as in the Tabele row.
         o.narzedzia.check_wektor->setChecked(true);
         Nacisnij(o.kolumnaPrawa.rezerwa);
     }},
    {"Statystyka1", [](frmuklad& o) { o.menus.wykres_statyk[1]->trigger(); }},
    {"Statystyka2", [](frmuklad& o) { o.menus.wykres_statyk[2]->trigger(); }},
    {"Calka", [](frmuklad& o) { QTest::mouseClick(o.kolumnaPrawa.pole_f, Qt::LeftButton); }},
    {"Przeksztalcenia", [](frmuklad& o) { Nacisnij(o.kolumnaPrawa.push_przek); }},
    {"Otoczenie", [](frmuklad& o) { Nacisnij(o.pasek.otoczenie); }},
    {"Parametryczne", [](frmuklad& o) { Nacisnij(o.pasek.row_param); }},
    {"Biegunowe", [](frmuklad& o) { Nacisnij(o.pasek.row_biegun); }},
    {"Dowolna", [](frmuklad& o) { Nacisnij(o.pasek.fun_dowolna); }},
    {"Rodzina1", [](frmuklad& o) { Nacisnij(o.pasek.klawisz[1]); }},
    {"Rodzina1Info",
     [](frmuklad& o) {
         Nacisnij(o.pasek.klawisz[1]);
         o.pasekBoczny().a_wyw_Click(0);
         QTest::mouseClick(o.pasek.InfoLiniowa, Qt::LeftButton);
     }},
    {"Rodzina2", [](frmuklad& o) { Nacisnij(o.pasek.klawisz[2]); }},
    {"Rodzina3", [](frmuklad& o) { Nacisnij(o.pasek.klawisz[3]); }},
    {"Rodzina4", [](frmuklad& o) { Nacisnij(o.pasek.klawisz[4]); }},
    {"Rodzina5", [](frmuklad& o) { Nacisnij(o.pasek.klawisz[5]); }},
    {"Rodzina6", [](frmuklad& o) { Nacisnij(o.pasek.klawisz[6]); }},
    {"Rodzina7", [](frmuklad& o) { Nacisnij(o.pasek.klawisz[7]); }},
    {"Rodzina8", [](frmuklad& o) { Nacisnij(o.pasek.klawisz[8]); }},
    {"Rodzina9", [](frmuklad& o) { Nacisnij(o.pasek.klawisz[9]); }},
    {"Rodzina10", [](frmuklad& o) { Nacisnij(o.pasek.klawisz[10]); }},
    {"Stozkowa0", [](frmuklad& o) { Nacisnij(o.pasek.row_klawisz[0]); }},
    {"Stozkowa1", [](frmuklad& o) { Nacisnij(o.pasek.row_klawisz[1]); }},
    {"Stozkowa2", [](frmuklad& o) { Nacisnij(o.pasek.row_klawisz[2]); }},
    {"Stozkowa3", [](frmuklad& o) { Nacisnij(o.pasek.row_klawisz[3]); }},
    {"PoziomLiceum", [](frmuklad& o) { o.menus.liceum_podsta[0]->trigger(); }},
    {"PoziomGimnazjum", [](frmuklad& o) { o.menus.liceum_podsta[1]->trigger(); }},
    {"PoziomPodstawowy", [](frmuklad& o) { o.menus.liceum_podsta[2]->trigger(); }},
    {"DlugieDziedziny", DlugieDziedziny, {"text_dz(0)", "text_dz(2)"}},
    {"DlugieWspolczynniki", DlugieWspolczynniki, {"danie(0)", "danie(1)", "danie(2)", "danie(3)"}},
    {"DlugieDefinicje", DlugieDefinicje, {"info_tekst(1)", "info_tekst(2)"}},
};

// A typed text's width is the pupil's; where the box shows it from is not.
std::vector<Usterka> BezSzerokosciWpisanych(std::vector<Usterka> u, const std::vector<std::string>& wpisane)
{
    // A finding is dropped only if its control is listed and its description begins with this
    // wording; rfind with position 0 is a starts-with test. So for "danie(0)" a width finding
    // goes, but a cover over the same box stays. The wording must match what SprawdzUklad writes,
    // or the width findings come back as failures. For rows with no typed boxes nothing is
    // dropped.
    std::erase_if(u, [&](const Usterka& n) {
        return std::find(wpisane.begin(), wpisane.end(), n.kontrolka) != wpisane.end() &&
               n.opis.rfind("cut: the text takes", 0) == 0;
    });
    return u;
}

using Wiersz = std::tuple<int, int>;  // the state's index, the language

class UkladOkienTest : public UkladTest, public ::testing::WithParamInterface<Wiersz> {
protected:
    // The row's state opened in the active main window, as the pupil opens it.
    void OtworzStan()
    {
        OtworzJakStart(std::get<1>(GetParam()));
        okno->activateWindow();
        // A failed ASSERT leaves only this function, so the tests call it through
        // ASSERT_NO_FATAL_FAILURE to stop as well. The window must be active before the state is
        // opened: without an active window QApplication::focusWidget gives null, and moving from
        // box to box would not pass the focus on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
        kStany[std::get<0>(GetParam())].otworz(*okno);
        // Lets events posted while the state was opened, such as layout requests, be handled
        // before anything is measured.
        QApplication::processEvents();
    }
};

TEST_P(UkladOkienTest, TekstyCaleIWidoczne)
{
    ASSERT_NO_FATAL_FAILURE(OtworzStan());
    const int stan = std::get<0>(GetParam());
    // Width findings of typed boxes are taken out here, before the report, so they do not appear
    // in it. The allowed ones are taken out after it, so the report lists them although the test
    // passes over them.
    const std::vector<Usterka> wszystkie = BezSzerokosciWpisanych(SprawdzUklad(okno.get()), kStany[stan].wpisane);
    ZapiszWalke(NazwaTestu(), okno.get(), wszystkie);
    const std::vector<Usterka> u = BezDozwolonych(wszystkie, kDozwolone);
    EXPECT_TRUE(u.empty()) << Raport(u);
}

// The keys a pupil types on a screen just opened go into a box in sight:
// the focus never rests on a control hidden under another.
TEST_P(UkladOkienTest, FokusNaWidocznejKontrolce)
{
    ASSERT_NO_FATAL_FAILURE(OtworzStan());
    const QWidget* f = QApplication::focusWidget();
    // Guards the use of f below, since there may be no focus at all; focus in another window fails
    // here too.
    ASSERT_TRUE(f && okno->isAncestorOf(f));
    // An empty visible part means that nothing of the control is seen; a partly covered one passes
    // here and is left to the walk above.
    EXPECT_FALSE(WidzianaCzesc(f, okno.get()).isEmpty()) << f->objectName().toStdString();
}

// Gives names such as Kalkulator_PL, language 1 being Polish and 0 English. NazwaTestu returns
// this same text for the report and the pictures.
std::string NazwaStanu(const ::testing::TestParamInfo<Wiersz>& info)
{
    return std::string(kStany[std::get<0>(info.param)].nazwa) + (std::get<1>(info.param) ? "_PL" : "_EN");
}

// Range leaves out its end, so the indices run from 0 to the table's size less one, each paired
// with both languages.
INSTANTIATE_TEST_SUITE_P(Glowne, UkladOkienTest,
                         ::testing::Combine(::testing::Range(0, int(std::size(kStany))), ::testing::Values(1, 0)),
                         NazwaStanu);

// Every lesson text shipped beside the program, in the text window as the
// lesson's "Tekst (+)" opens it.
std::vector<std::string> PlikiLekcji()
{
    // NARVO_DANE must be a string literal, as it is joined to the folder name at compile time.
    // Sorting by name keeps the order of the tests steady; a folder with no such files gives an
    // empty list.
    std::vector<std::string> p;
    for (const QString& n : QDir(QStringLiteral(NARVO_DANE "/teksty")).entryList({"*.txt"}, QDir::Files, QDir::Name))
        p.push_back(n.toStdString());
    return p;
}

using WierszTekstu = std::tuple<std::string, int>;  // the file, the language

class UkladTekstuLekcjiTest : public UkladTest, public ::testing::WithParamInterface<WierszTekstu> {};

TEST_P(UkladTekstuLekcjiTest, TekstyCaleIWidoczne)
{
    const auto& [plik, jezyk] = GetParam();
    OtworzJakStart(jezyk);
    WczytajTekst(okno->oknoTekstu, okno->menus.teksty, NARVO_DANE "/teksty/" + plik);
    // An empty text box would have nothing to find fault with, so a file that did not load would
    // otherwise pass unnoticed.
    ASSERT_FALSE(okno->oknoTekstu.Text1->document()->isEmpty());
    okno->menus.teksty->trigger();
    QApplication::processEvents();
    const std::vector<Usterka> wszystkie = SprawdzUklad(okno.get());
    ZapiszWalke(NazwaTestu(), okno.get(), wszystkie);
    const std::vector<Usterka> u = BezDozwolonych(wszystkie, kDozwolone);
    EXPECT_TRUE(u.empty()) << Raport(u);
}

INSTANTIATE_TEST_SUITE_P(TekstyLekcji, UkladTekstuLekcjiTest,
                         ::testing::Combine(::testing::ValuesIn(PlikiLekcji()), ::testing::Values(1, 0)),
                         [](const ::testing::TestParamInfo<WierszTekstu>& i) {
                             // The name is cut at the first dot, so "abc.txt" gives abc_PL. What
                             // stands before that dot must be unique among the files and hold only
                             // letters, digits and underscores, as GoogleTest asks of test names.
                             std::string n = std::get<0>(i.param);
                             n = n.substr(0, n.find('.'));
                             return n + (std::get<1>(i.param) ? "_PL" : "_EN");
                         });

// The demonstrations of both demo menus, each at its first screen and after
// each press of its step key.
std::vector<int> NumeryDemo()
{
    // The first menu's numbers are listed one by one in their own array; the second's are counted
    // from 1 and shifted by kPierwszyDemo2, which Pokaz takes off again.
    std::vector<int> n(std::begin(pokazy::kPozycjeDemo1), std::end(pokazy::kPozycjeDemo1));
    for (int i = 1; i <= pokazy::kPozycjeDemo2; ++i)
        n.push_back(pokazy::kPierwszyDemo2 + i);
    return n;
}

class UkladPokazowTest : public UkladTest, public ::testing::WithParamInterface<Wiersz> {
protected:
    // These variables are not part of the window and would carry a demonstration's values into the
    // next test. They are set after the base's tear-down, so nothing it does can change them
    // again.
    void TearDown() override
    {
        UkladTest::TearDown();
        NrLekcji = 0;
        NumerDemo = -1;
        ZmiennaY = "y";
    }
};

TEST_P(UkladPokazowTest, TekstyCaleIWidoczne)
{
    const auto [numer, jezyk] = GetParam();
    OtworzJakStart(jezyk);
    Pokaz(*okno, numer);
    // Findings of all screens are gathered and judged once at the end, so a bad first screen does
    // not keep the later ones from being walked and reported.
    std::vector<Usterka> u;
    QPushButton* krok = okno->oknoTekstu.przerwa0;
    for (int ekran = 0;; ++ekran) {
        QApplication::processEvents();
        const std::vector<Usterka> wszystkie = SprawdzUklad(okno.get());
        // The screen's number keeps the pictures of one demonstration apart, as Demo21_PL_0 and
        // Demo21_PL_1; without it each would overwrite the last.
        ZapiszWalke(NazwaTestu() + "_" + std::to_string(ekran), okno.get(), wszystkie);
        for (const Usterka& n : BezDozwolonych(wszystkie, kDozwolone))
            u.push_back(n);
        // Checked after the walk and before the click, so the last screen is judged too and a
        // hidden key is not pressed. If the key hides after two presses, screens 0, 1 and 2 are
        // walked. The bound of 6 ends the loop for a key that stays, after seven screens and six
        // presses.
        if (krok->isHidden() || ekran == 6) break;
        QTest::mouseClick(krok, Qt::LeftButton);
    }
    EXPECT_TRUE(u.empty()) << Raport(u);
}

std::string NazwaPokazu(const ::testing::TestParamInfo<Wiersz>& info)
{
    return "Demo" + std::to_string(std::get<0>(info.param)) + (std::get<1>(info.param) ? "_PL" : "_EN");
}

// The name is made from the demonstration's number, not its place in the list, so a number
// occurring twice in NumeryDemo would give two tests one name.
INSTANTIATE_TEST_SUITE_P(Pokazy, UkladPokazowTest,
                         ::testing::Combine(::testing::ValuesIn(NumeryDemo()), ::testing::Values(1, 0)), NazwaPokazu);

}  // namespace
}  // namespace narvoA
