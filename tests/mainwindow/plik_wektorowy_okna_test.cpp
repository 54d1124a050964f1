// The vector drawing file on the real window: a drawing saved, the plane
// cleared and the file opened is the same drawing with the same letters and
// panels, and saved again gives the same bytes; a damaged file is refused
// with a message and the drawing stays; a cancelled dialog changes nothing.
#include "mainwindow/plik_wektorowy_okna.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "common/kolory.h"
#include "common/obiekty.h"
#include "geometry/geometria.h"
#include "geometry/plik_wektorowy.h"
#include "mainwindow/glowne_okno.h"
#include "mainwindow/kalkulator_panel.h"
#include "plane/plaszczyzna.h"
#include "platform/napisy.h"
#include "platform/pliki.h"
#include "platform/plotno.h"

namespace narvoA {
namespace {

// Runs the save and open menu entries with the file dialog replaced by a callback, which records
// each request in dialogi and answers with odpowiedz.
class PlikWektorowyTest : public GlowneOknoTest {
protected:
    void SetUp() override
    {
        GlowneOknoTest::SetUp();
        GlowneOknoTest::Otworz();
        // An empty answer returns an empty path, which stands for a cancelled dialog. Otherwise
        // the name is joined to the folder the program proposed, so the tests also cover that
        // choice of folder.
        okno->plikWektorowy().UstawDialog([this](bool zapis, std::string&, const std::string&,
                                                 const std::string& folder, const std::string&) {
            dialogi.push_back({zapis, folder});
            return odpowiedz.empty() ? std::string() : PolaczSciezke(folder, odpowiedz);
        });
        okno->kolumnaPrawa.Check[3]->setChecked(true);
        // This entry toggles, so every test starts with the toolbox on and a further trigger in a
        // test switches it off.
        okno->menus.funkcje_rysowania->trigger();
    }
    void Zapisz(const char* nazwa)
    {
        // The answer must be set first, because the dialog callback runs inside trigger().
        odpowiedz = nazwa;
        okno->menus.ZapisOdczytWektor[0]->trigger();
    }
    void Wczytaj(const char* nazwa)
    {
        odpowiedz = nazwa;
        okno->menus.ZapisOdczytWektor[1]->trigger();
    }
    std::string Tresc(const char* nazwa) const { return CzytajPlik(Sciezka + "graf/" + nazwa).value_or("<none>"); }
    // Draws two segments through the geometry and puts the circle, vector and point straight into
    // the object store, so the lists and the letter that go with them are set by hand as well.
    void Rysunek()
    {
        Geometria& g = okno->geometria();
        g.NowyOdcinek(0, 0, 2, 0);
        g.NowyOdcinek(2, 0, 2, 2);
        Obiekty& o = obiekty();
        Okrag& c = *o.NowyOkrag();
        c = Okrag{1, 1, 1.5f, 1, 1, 0, 0x0000FF, "O1"};
        o.SpisOkregow = "r\x01";
        *o.NowyWektor() = Wektor{0, 0, 1, 2, 0xFF0000, 0};
        Punkt& p = *o.NowyPunkt();
        p = Punkt{1, 0, 0, 5, "E", 0, 0.5f, -1, -1, 0, 0, -1, 0};
        // The explicit length keeps the closing zero byte, which a plain literal would lose.
        o.SpisPunktow = std::string("EE\0", 3);
        o.PulaLiter[4] = 'E';
        // The calculator line is set in both the panel's widget and the calculator's own lines.
        UstawNapis(okno->kalk.info_tekst2[0], "x = 3");
        okno->kalkulator().LinieKalkulatora[0] = "x = 3";
    }
    // Joins the end letters in drawing order. The two segments of Rysunek meet at (2, 0), so their
    // shared letter appears twice, as in "ABBD".
    std::string Litery() const
    {
        std::string s;
        for (int i = 0; i < obiekty().LiczbaOdcinkow; ++i)
            s += obiekty().Odcinki[i].litera1 + obiekty().Odcinki[i].litera2;
        return s;
    }
    std::vector<std::pair<bool, std::string>> dialogi;
    std::string odpowiedz;
};

TEST_F(PlikWektorowyTest, ADrawingSavedAndOpenedIsTheSameAndSavesTheSameBytes)
{
    Rysunek();
    Zapisz("x");
    ASSERT_EQ(dialogi.size(), 1u);
    EXPECT_TRUE(dialogi[0].first);
    EXPECT_EQ(dialogi[0].second, Sciezka + "graf") << "the folder made when missing";
    const std::string b = Tresc("x.vek");
    ASSERT_NE(b, "<none>") << "the extension appended";

    okno->plaszczyzna().cmdstart_Click();
    // The panel text is emptied separately, so that "x = 3" can only come back from the file.
    UstawNapis(okno->kalk.info_tekst2[0], "");
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 0);
    Wczytaj("x.vek");
    EXPECT_TRUE(komunikaty.empty());
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 2);
    EXPECT_EQ(Litery(), "ABBD");
    EXPECT_EQ(obiekty().LiczbaOkregow, 1);
    EXPECT_EQ(obiekty().Okregi[0].nazwa, "O1");
    EXPECT_EQ(obiekty().LiczbaWektorow, 1);
    ASSERT_EQ(obiekty().LiczbaPunktow, 1);
    EXPECT_EQ(obiekty().Punkty[0].nazwa, "E");
    EXPECT_EQ(Napis(okno->kalk.info_tekst2[0]), "x = 3");
    EXPECT_TRUE(okno->kalk.Frame2->isVisible());

    // Equal bytes also cover the parts of the drawing that the single checks above do not look at.
    Zapisz("x.vek");
    EXPECT_EQ(Tresc("x.vek"), b);
}

TEST_F(PlikWektorowyTest, ADamagedFileIsRefusedAndTheDrawingStays)
{
    Rysunek();
    Zapisz("x");
    const std::string b = Tresc("x.vek");
    // Four ways to fail follow: a file cut in half, one with bytes 6 and 7 overwritten (60000 when
    // read low byte first) but no data added, one well formed with an enormous radius, and
    // brak.vek, which is never written.
    ASSERT_EQ(ZapiszPlik(Sciezka + "graf/pol.vek", b.substr(0, b.size() / 2)), WynikZapisu::Zapisany);
    std::string wiele = b;
    wiele[6] = static_cast<char>(0x60);
    wiele[7] = static_cast<char>(0xEA);
    ASSERT_EQ(ZapiszPlik(Sciezka + "graf/wiele.vek", wiele), WynikZapisu::Zapisany);
    // The huge radius goes in through the program's own reader and writer, so the file's structure
    // stays valid and only the value is wrong.
    std::unique_ptr<RysunekWektorowy> r = CzytajRysunekWektorowy(b);
    ASSERT_NE(r, nullptr);
    r->obiekty.Okregi[0].r = 1e30f;
    ASSERT_EQ(ZapiszPlik(Sciezka + "graf/okrag.vek", ZapiszRysunekWektorowy(*r).value()), WynikZapisu::Zapisany);

    okno->plaszczyzna().cmdstart_Click();
    // The drawing on screen differs from the saved one, with one segment instead of two, so a
    // partial load or a clearing before the refusal would show.
    okno->geometria().NowyOdcinek(-1, -1, -2, -2);
    for (const char* plik : {"pol.vek", "wiele.vek", "okrag.vek", "brak.vek"}) {
        // Cleared for each file, so that every refusal must bring exactly one message of its own.
        komunikaty.clear();
        Wczytaj(plik);
        EXPECT_EQ(komunikaty.size(), 1u) << plik;
        ASSERT_EQ(obiekty().LiczbaOdcinkow, 1) << plik;
        EXPECT_FLOAT_EQ(obiekty().Odcinki[0].x2, -2) << plik;
    }
}

// A drawing made with the toolbox closed opens on its plane, with the
// toolbox and Autoredraw on, and closing the toolbox gives back the
// Autoredraw it was saved with.
TEST_F(PlikWektorowyTest, ADrawingSavedWithTheToolboxClosedOpensOnItsPlane)
{
    // Switches off the toolbox that SetUp opened, and Autoredraw is then off too; that is the
    // state the file must remember.
    okno->menus.funkcje_rysowania->trigger();
    ASSERT_FALSE(okno->plaszczyzna().AutoredrawWlaczony());
    okno->geometria().NowyOdcinek(1, 1, 2, 1);
    Zapisz("zamkniety");
    okno->plaszczyzna().cmdstart_Click();

    Wczytaj("zamkniety.vek");
    ASSERT_EQ(obiekty().LiczbaOdcinkow, 1);
    EXPECT_TRUE(okno->menus.funkcje_rysowania->isChecked());
    EXPECT_TRUE(okno->plaszczyzna().AutoredrawWlaczony()) << "the toolbox keeps its drawing";
    const Plotno& p = *okno->pic1;
    EXPECT_EQ(p.Punkt(-2.5, 0), static_cast<long>(KolorOsi)) << "the axes";
    int kreska = 0;  // the segment, dotted or not
    // Samples the segment from (1, 1) to (2, 1) away from its ends. Of about 60 samples more than
    // 5 must have its colour, so gaps in a dotted line do no harm.
    for (double x = 1.2; x < 1.8; x += 0.01)
        kreska += p.Punkt(x, 1) == static_cast<long>(obiekty().Odcinki[0].kolor);
    EXPECT_GT(kreska, 5) << "the segment";

    // Autoredraw goes back to off as saved, and the axes must still be on the plane afterwards.
    okno->menus.funkcje_rysowania->trigger();
    EXPECT_FALSE(okno->plaszczyzna().AutoredrawWlaczony());
    EXPECT_EQ(p.Punkt(-2.5, 0), static_cast<long>(KolorOsi));
}

TEST_F(PlikWektorowyTest, ACancelledDialogChangesNothing)
{
    Rysunek();
    odpowiedz.clear();
    okno->menus.ZapisOdczytWektor[0]->trigger();
    okno->menus.ZapisOdczytWektor[1]->trigger();
    // Both dialogs were really asked for, so the unchanged drawing comes from the cancelling. The
    // last check rules out a file made from an empty name plus the extension.
    EXPECT_EQ(dialogi.size(), 2u);
    EXPECT_FALSE(dialogi[1].first);
    EXPECT_EQ(obiekty().LiczbaOdcinkow, 2);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Sciezka + "graf/.vek")));
}

TEST_F(PlikWektorowyTest, TheCalculatorPanelOpensAsItWasSaved)
{
    Rysunek();
    okno->kalk.Frame2->hide();
    Zapisz("ukryty");
    // The panel is shown again before opening, so its hidden state can only come from the file.
    okno->kalk.Frame2->show();
    Wczytaj("ukryty.vek");
    EXPECT_FALSE(okno->kalk.Frame2->isVisible());
}

}  // namespace
}  // namespace narvoA
