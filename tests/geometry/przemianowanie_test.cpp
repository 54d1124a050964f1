// Renaming a point: the ends that meet there and the labelled points of its
// name take the new letter, the lookups and the pool follow; the name box
// refuses a letter in use with a message and keys that are no letters.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "engine/komunikat.h"
#include "geometry/litery.h"
#include "geometry/przemianowanie.h"
#include "geometry/gesty.h"
#include "platform/napisy.h"

namespace narvoA {
namespace {

// Stroke ends closer than this are given the same letter when a segment is added.
constexpr double kT = 0.03;

std::string Nazwa(const Obiekty& o, int i)
{
    return o.Odcinki[static_cast<std::size_t>(i)].litera1 + o.Odcinki[static_cast<std::size_t>(i)].litera2;
}

// Adds a point together with its lookup entry and its pool slot, which have to agree for a
// renaming to work. The name must start with a capital from A to Z, since that letter picks the
// slot.
Punkt& NowyPunktNazwany(Obiekty& o, const std::string& nazwa, float x, float y)
{
    // Taken before the point is added, because the count at this moment is the new point's index.
    const int i = o.LiczbaPunktow;
    Punkt& p = *o.NowyPunkt();
    p = Punkt{};
    p.x = x;
    p.y = y;
    p.nazwa = nazwa;
    o.SpisPunktow += nazwa + nazwa + static_cast<char>(i);
    o.PulaLiter[static_cast<std::size_t>(nazwa[0] - 'A')] = nazwa[0];
    return p;
}

TEST(Przemianowanie, TheEndsMeetingAtTheLetterTakeTheNewOneAndTheOldIsFree)
{
    Obiekty o;
    NowyOdcinek(o, 0, 0, 2, 0, 0, 0, kT);
    NowyOdcinek(o, 2, 0, 2, 2, 0, 0, kT);
    ASSERT_EQ(Nazwa(o, 1), "BD");
    ZmienLitere(o, "B", 'X');
    EXPECT_EQ(Nazwa(o, 0), "AX");
    EXPECT_EQ(Nazwa(o, 1), "XD");
    // A segment's entry is its two letters and its index byte. The length is given because the
    // first index is a NUL.
    EXPECT_EQ(o.SpisOdcinkow, std::string("AX\0XD\1", 6));
    // B has gone back to a small letter, which marks it as free again, and X is taken in slot 23,
    // its distance from A.
    EXPECT_EQ(o.PulaLiter.substr(0, 4), "AbcD");
    EXPECT_EQ(o.PulaLiter[23], 'X');
}

TEST(Przemianowanie, ALabelledPointIsRenamedWithItsLookupAndNoEndChanges)
{
    Obiekty o;
    NowyOdcinek(o, 0, 0, 2, 0, 0, 0, kT);
    NowyPunktNazwany(o, "C", 1, 1);
    // This point lies exactly on the segment's end A but has a name of its own, so sharing a place
    // with another letter must not change it.
    NowyPunktNazwany(o, "E", 0, 0);
    ZmienLitere(o, "C", 'K');
    EXPECT_EQ(o.Punkty[0].nazwa, "K");
    EXPECT_EQ(o.Punkty[1].nazwa, "E");
    EXPECT_EQ(o.SpisPunktow, std::string("KK\0EE\1", 6));
    EXPECT_EQ(Nazwa(o, 0), "AB");
    EXPECT_EQ(o.PulaLiter[2], 'c');
    EXPECT_TRUE(LiteraUzywana(o, 'K'));
    EXPECT_TRUE(LiteraUzywana(o, 'A'));
    EXPECT_FALSE(LiteraUzywana(o, 'C'));
}

TEST(Przemianowanie, EndsThatOnlyMergedWithinTheStrokeToleranceAreRenamedApart)
{
    Obiekty o;
    NowyOdcinek(o, 0, 0, 2, 0, 0, 0, kT);
    NowyOdcinek(o, 2.02f, 0, 2, 2, 0, 0, kT);
    ASSERT_EQ(Nazwa(o, 1), "BD");
    ZmienLitere(o, "B", 'X');
    EXPECT_EQ(Nazwa(o, 0), "AX");
    EXPECT_EQ(Nazwa(o, 1), "BD");
    EXPECT_EQ(o.PulaLiter[1], 'B') << "still borne by the other end";
}

class NazwaPunktuTest : public GestyPlotna {
protected:
    void SetUp() override
    {
        GestyPlotna::SetUp();
        // The messages are collected in place of being shown, as a message box would stop the test
        // waiting for a click.
        poprzedni_ = UstawPokazywanieKomunikatu([this](const std::string& t, IkonaKomunikatu, const std::string&) {
            komunikaty.push_back(t);
        });
    }
    void TearDown() override
    {
        // The handler refers to this fixture, so the earlier one is put back before the fixture
        // goes away.
        UstawPokazywanieKomunikatu(poprzedni_);
        OknoRysowaniaTest::TearDown();
    }
    QLineEdit* Pole() const { return okno->narzedzia.OdcinkiPunkty; }
    // The old letter goes in before the focus, so the box is entered already showing the point to
    // rename. Pending events run before the selection, so that focus handling cannot undo it, and
    // the typed key then replaces the whole text.
    void Pisz(const std::string& litera, const QString& klawisze)
    {
        UstawNapis(Pole(), litera);
        Pole()->setFocus();
        QApplication::processEvents();
        Pole()->selectAll();
        QTest::keyClicks(Pole(), klawisze);
    }
    std::vector<std::string> komunikaty;
    PokazywanieKomunikatu poprzedni_;
};

TEST_F(NazwaPunktuTest, ATypedFreeLetterRenamesTheShownPoint)
{
    okno->geometria().NowyOdcinek(0, 0, 2, 0);
    okno->geometria().NowyOdcinek(2, 0, 2, 2);
    // A small x is typed on purpose: the names and the box must both end up with the capital.
    Pisz("B", "x");
    EXPECT_EQ(Nazwa(obiekty(), 0), "AX");
    EXPECT_EQ(Nazwa(obiekty(), 1), "XD");
    EXPECT_EQ(Napis(Pole()), "X");
    EXPECT_TRUE(komunikaty.empty());
}

TEST_F(NazwaPunktuTest, ALetterInUseIsRefusedAndNoLetterTypesNothing)
{
    okno->geometria().NowyOdcinek(0, 0, 2, 0);
    Pisz("B", "A");
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], "Taka litera jest ju\xBF u\xBFywana. Zmie\xF1.");
    EXPECT_EQ(Nazwa(obiekty(), 0), "AB");
    // A digit and a full stop are ignored silently, so the message count stays at one, from the
    // refused letter above.
    Pisz("B", "7.");
    EXPECT_EQ(Nazwa(obiekty(), 0), "AB");
    EXPECT_EQ(komunikaty.size(), 1u);
}

TEST_F(NazwaPunktuTest, ASegmentsNameSendsTheFocusBackToTheCanvas)
{
    okno->geometria().NowyOdcinek(0, 0, 2, 0);
    UstawNapis(Pole(), "AB");
    Pole()->setFocus();
    // The focus is handed back only once the pending events have run, so the check has to come
    // after them.
    QApplication::processEvents();
    EXPECT_FALSE(Pole()->hasFocus());
    // The key is sent straight to the box although it has lost the focus, and even so it must not
    // rename anything.
    QTest::keyClicks(Pole(), "Z");
    EXPECT_EQ(Nazwa(obiekty(), 0), "AB");
}

}  // namespace
}  // namespace narvoA
