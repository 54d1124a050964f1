// The school level: read at load, applied to menus and keys, and stored in
// the settings file by the level menu.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMenu>

#include "mainwindow/glowne_okno.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

using PoziomTest = GlowneOknoTest;

// Checks how the school level kept in the settings file steers the main window. A test writes the
// level with ZapiszParametry, opens the window with Otworz and may then trigger the level menu
// items, after which it reads menus, keys, the view and the file's bytes. The file has to be
// written before Otworz, because the level is read at load. Level 0 is liceum, 1 is gimnaz and 2
// is podsta, both in the file and as the index into the menu array.
bool Widoczna(const frmuklad& okno, const char* nazwa)
{
    auto* a = okno.findChild<QAction*>(QString::fromLatin1(nazwa));
    EXPECT_NE(a, nullptr) << nazwa;
    // EXPECT_NE does not stop the helper, so null is tested again; a missing item counts as
    // hidden.
    return a && a->isVisible();
}

// The flags stand in the order of levels 0, 1 and 2, so false, true, true for liczby_pierwsze
// means hidden at level 0 and shown at 1 and 2.
struct Pozycja {
    const char* nazwa;
    bool liceum, gimnaz, podsta;
};

// Menus shown at each level.
const Pozycja kMenu[] = {
    {"funkcje_wprowadzenie", true, true, false},
    {"wybor", true, false, false},
    {"wybor2", true, false, false},
    {"animacja", true, false, false},
    {"przesun_wsp", true, false, false},
    {"zima", true, false, false},
    {"gauss", true, true, false},
    {"labirynt", true, true, true},
    {"liczby_pierwsze", false, true, true},
    {"ulameczki", false, true, true},
    {"dlugosc_okregu", false, true, false},
    {"TabMnoz", false, false, true},
};

TEST_F(PoziomTest, PoziomZPlikuPrzyWczytaniu)
{
    // A row holds the number in the file, the index of the item to be checked and the level's
    // name. The 5 is outside 0 to 2: no i equals -1, so no item may be checked, and the name is
    // empty.
    for (auto [zapisany, zaznaczony, prefiks] : {std::tuple{1, 1, "gimnaz"}, {0, 0, "liceum"}, {5, -1, ""}}) {
        ZapiszParametry(zapisany);
        Otworz();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(okno->menus.liceum_podsta[i]->isChecked(), i == zaznaczony) << zapisany;
        EXPECT_EQ(okno->PoziomSzkoly, prefiks);
    }
}

TEST_F(PoziomTest, MlodszeKlasyZapisujaDwaBajtyIZmieniajaMenuIKlawisze)
{
    ZapiszParametry(0);
    const QByteArray przed = Parametry();
    Otworz();
    for (const Pozycja& p : kMenu)
        EXPECT_EQ(Widoczna(*okno, p.nazwa), p.liceum) << p.nazwa;
    EXPECT_TRUE(okno->kolumnaPrawa.rib_pole[3]->JestWcisniety());
    EXPECT_TRUE(okno->kolumnaPrawa.poch_info->isEnabled());

    okno->menus.liceum_podsta[2]->trigger();
    // The expected file is the earlier one with just bytes 60 and 61 set, so a write that touches
    // another byte or changes the length fails too.
    QByteArray oczekiwane = przed;
    oczekiwane[60] = 2;
    oczekiwane[61] = 0;
    EXPECT_EQ(Parametry(), oczekiwane);
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_EQ(okno->PoziomSzkoly, "podsta");
    for (const Pozycja& p : kMenu)
        EXPECT_EQ(Widoczna(*okno, p.nazwa), p.podsta) << p.nazwa;
    EXPECT_TRUE(okno->kolumnaPrawa.Check[4]->isChecked());
    EXPECT_FALSE(okno->kolumnaPrawa.poch_info->isEnabled());
    EXPECT_FALSE(okno->kolumnaPrawa.pole_f->isEnabled());
    EXPECT_FALSE(okno->pasek.otoczenie->Wlaczony());
    EXPECT_FALSE(okno->pasek.wymie->isHidden());
    EXPECT_TRUE(okno->pasek.fun_dowolna->JestWcisniety());

    // Going on in the same window shows that a switch also brings items back: gauss, hidden at
    // level 2, must be visible again at level 1.
    okno->menus.liceum_podsta[1]->trigger();
    for (const Pozycja& p : kMenu)
        EXPECT_EQ(Widoczna(*okno, p.nazwa), p.gimnaz) << p.nazwa;
    EXPECT_FALSE(okno->kolumnaPrawa.Check[4]->isChecked());
    EXPECT_EQ(Parametry()[60], 1);

    okno->menus.liceum_podsta[0]->trigger();
    EXPECT_TRUE(okno->pasek.wymie->isHidden());
    EXPECT_TRUE(okno->pasek.otoczenie->Wlaczony());
    // All three items have been triggered by now, so the marks of the earlier two must be gone.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(okno->menus.liceum_podsta[i]->isChecked(), i == 0);
}

// The view follows the level: R+ (first quadrant) for the younger classes,
// the full plane R otherwise. The menu caption ends in "+" while R is shown.
TEST_F(PoziomTest, WidokZaPoziomem)
{
    // Captures this and not the menu, so each call goes through the current okno, also after the
    // second Otworz.
    const auto koniec = [this] { return okno->menus.uklady_wspolrzedne->text().back(); };
    ZapiszParametry(2);
    Otworz();
    EXPECT_EQ(koniec(), 'R');
    EXPECT_FALSE(okno->menus.uklady_wspolrzedne->isChecked());
    okno->menus.liceum_podsta[0]->trigger();
    EXPECT_EQ(koniec(), '+');
    // Level 1 counts with the older classes here: the full plane stays, and only level 2 goes back
    // to R+.
    okno->menus.liceum_podsta[1]->trigger();
    EXPECT_EQ(koniec(), '+');
    okno->menus.liceum_podsta[2]->trigger();
    EXPECT_EQ(koniec(), 'R');

    ZapiszParametry(0);
    Otworz();
    EXPECT_EQ(koniec(), '+');
    EXPECT_TRUE(okno->menus.uklady_wspolrzedne->isChecked());
}

TEST_F(PoziomTest, NieudanyZapisPokazujeKomunikatIPoziomZostaje)
{
    ASSERT_TRUE(QDir().mkpath(SciezkaParametrow()));  // a folder where the file should be
    for (auto [jezyk, tekst] : {std::pair{1,
                                          "B\xB3\xB9"
                                          "d zapisu."},
                                {0, "Mistake of record."}}) {
        // The messages pile up over the loop, so without this the second language would find two.
        komunikaty.clear();
        Otworz(983, 737, jezyk);
        okno->menus.liceum_podsta[2]->trigger();
        ASSERT_EQ(komunikaty.size(), 1u);
        EXPECT_EQ(komunikaty[0], tekst);
        // The switch is in force in the open window even though it could not be stored.
        EXPECT_EQ(okno->PoziomSzkoly, "podsta");
        EXPECT_TRUE(okno->menus.TabMnoz->isVisible());
    }
}

}  // namespace
}  // namespace narvoA
