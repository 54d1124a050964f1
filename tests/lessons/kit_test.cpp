/*
 * Checks the helpers the lesson windows share: opening and closing a lesson over the main window,
 * one live window per lesson class, captions in two languages, points for tasks, a window's place
 * kept in a file, and scaling. A small lesson with switches for a failing load and a refused close
 * stands in for real ones. Several helpers read program-wide variables, so tests set these first,
 * and some put the old values back. Deletion of closed windows is deferred, so tests that look for
 * it deliver the pending events themselves.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "lessons/kit/miejsce_okna.h"
#include "lessons/kit/napisy_lekcji.h"
#include "lessons/kit/okno_lekcji.h"
#include "lessons/kit/punktacja.h"
#include "lessons/kit/skala.h"
#include "nazwa_wiersza.h"
#include "platform/napisy.h"
#include "platform/pauzy.h"
#include "platform/przycisk.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"

namespace narvoA {
namespace {

// A lesson that can be told to fail at its load or to refuse to close.
class Lekcja : public OknoLekcji {
public:
    Lekcja() : OknoLekcji("lekcja") {}
    bool psujLadowanie = false;
    bool odmawiaj = false;
    // Calls of the load and unload handlers, failed and refused ones included, as both handlers
    // count before anything else.
    int ladowania = 0, zamkniecia = 0;

protected:
    void Form_Load() override
    {
        ++ladowania;
        if (psujLadowanie) throw std::runtime_error("load");
    }
    void Form_Unload(bool& Cancel) override
    {
        ++zamkniecia;
        Cancel = odmawiaj;
    }
};

// The main window stands at a known place, is shown and is registered before the lesson is made.
// The lesson is held by a QPointer because closing it may delete it during the test.
class OtwieranieLekcji : public ::testing::Test {
protected:
    void SetUp() override
    {
        glowne.move(123, 45);
        glowne.resize(200, 100);
        glowne.show();
        UstawOknoGlowne(&glowne);
        lekcja = new Lekcja();
    }
    void TearDown() override
    {
        // The pointer is null if the lesson is already gone, and deleting null does nothing. The
        // registered main window is then cleared, since it is a member and dies with the fixture.
        delete lekcja.data();
        UstawOknoGlowne(nullptr);
    }
    QWidget glowne;
    QPointer<Lekcja> lekcja;
};

TEST_F(OtwieranieLekcji, LekcjaZastepujeGlowneAZamknieciePrzywracaJeNaMiejscu)
{
    ASSERT_TRUE(PokazLekcje(*lekcja, &glowne));
    EXPECT_TRUE(lekcja->isVisible());
    EXPECT_FALSE(glowne.isVisible());
    EXPECT_EQ(lekcja->ladowania, 1);

    // Moved away while hidden, so that finding it at 123, 45 later proves the place was restored
    // and not merely left alone.
    glowne.move(0, 0);  // a desktop that places a shown window anew
    lekcja->close();
    EXPECT_TRUE(glowne.isVisible());
    EXPECT_EQ(glowne.pos(), QPoint(123, 45));
    // The close only schedules the deletion; this carries it out, and the QPointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lekcja.isNull()) << "every opening starts from the design state";
}

// The exception thrown in the load does not reach the caller: the opening reports false and the
// main window stays on the screen.
TEST_F(OtwieranieLekcji, LekcjaKtoraSieNiePokazujeNieUkrywaGlownego)
{
    lekcja->psujLadowanie = true;
    EXPECT_FALSE(PokazLekcje(*lekcja, &glowne));
    EXPECT_TRUE(glowne.isVisible());
}

TEST_F(OtwieranieLekcji, OdmowaZamknieciaZostawiaLekcjeIGlowneUkryte)
{
    ASSERT_TRUE(PokazLekcje(*lekcja, &glowne));
    lekcja->odmawiaj = true;
    lekcja->close();
    EXPECT_TRUE(lekcja->isVisible());
    EXPECT_FALSE(glowne.isVisible());
    lekcja->odmawiaj = false;
    lekcja->close();
    // Both the refused and the accepted close passed through the unload handler.
    EXPECT_EQ(lekcja->zamkniecia, 2);
    EXPECT_TRUE(glowne.isVisible());
}

TEST_F(OtwieranieLekcji, LekcjaOtwartaZInnejPokazujeSwojegoOtwierajacego)
{
    Lekcja* druga = new Lekcja();
    // With this flag off, closing the second lesson leaves the main window hidden. Its opener
    // comes back through the separate call to PokazNaMiejscu below, not through the close.
    druga->pokazGlownePrzyZamknieciu = false;
    ASSERT_TRUE(PokazLekcje(*lekcja, &glowne));
    ASSERT_TRUE(PokazLekcje(*druga, lekcja));
    EXPECT_FALSE(lekcja->isVisible());
    druga->close();
    EXPECT_FALSE(glowne.isVisible());
    PokazNaMiejscu(lekcja);
    EXPECT_TRUE(lekcja->isVisible());
}

TEST(JednoOkno, DrugieWywolanieDajeToSamoOknoAZamknieteRobiNowe)
{
    Lekcja* pierwsze = &JednoOkno<Lekcja>();
    EXPECT_EQ(&JednoOkno<Lekcja>(), pierwsze);
    delete pierwsze;
    Lekcja* nowe = &JednoOkno<Lekcja>();
    // Compared with null and not with the first address, because the allocator may hand the freed
    // address out again.
    EXPECT_NE(nowe, nullptr);
    delete nowe;
}

// A lesson closed while a handler waits in a pause is gone only after the
// pause: an opening meanwhile gets a window of its own.
TEST(JednoOkno, ZamknieteWPauzieZostajeDoJejKoncaAOtwarcieDajeNowe)
{
    QPointer<Lekcja> pierwsze = &JednoOkno<Lekcja>();
    pierwsze->show();
    Lekcja* nowe = nullptr;
    QObject straz;
    // Runs inside the pause below, whose event handling lets the timer fire. The first window is
    // closed there and the next one asked for while the first still exists.
    QTimer::singleShot(0, &straz, [&] {
        pierwsze->close();
        nowe = &JednoOkno<Lekcja>();
    });
    Sleep(50);
    ASSERT_TRUE(pierwsze);
    EXPECT_TRUE(pierwsze->Zamykane());
    EXPECT_FALSE(pierwsze->isVisible());
    // Both windows are alive at this point, so different addresses do mean different windows.
    EXPECT_NE(nowe, pierwsze.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pierwsze.isNull());
    // The late deletion of the first window must not make the holder forget the second one.
    EXPECT_EQ(&JednoOkno<Lekcja>(), nowe);
    delete nowe;
}

// One mouse gesture and whether it should bring up the hidden text.
struct WierszGestu {
    const char* nazwa;
    Qt::MouseButton przycisk;
    Qt::KeyboardModifiers modyfikatory;
    bool pokazuje;
};

class GestTekstu : public ::testing::TestWithParam<WierszGestu> {};

TEST_P(GestTekstu, TylkoPrawyZSamymCtrlPokazujeTekstUkryty)
{
    std::vector<std::pair<std::string, IkonaKomunikatu>> pokazane;
    // The replacement writes to a local vector through a reference, so the earlier function is put
    // back before the assertions: a failed ASSERT leaves the test at once and would otherwise
    // leave a dangling reference installed.
    auto poprzedni = UstawPokazywanieKomunikatu([&](const std::string& t, IkonaKomunikatu i, const std::string&) {
        pokazane.emplace_back(t, i);
    });
    TekstUkryty = "ukryty";
    QWidget rysunek;
    PokazujTekstUkryty(&rysunek);
    QTest::mousePress(&rysunek, GetParam().przycisk, GetParam().modyfikatory, QPoint(5, 5));
    UstawPokazywanieKomunikatu(poprzedni);
    if (GetParam().pokazuje) {
        ASSERT_EQ(pokazane.size(), 1u);
        EXPECT_EQ(pokazane[0].first, "ukryty");
        EXPECT_EQ(pokazane[0].second, IkonaKomunikatu::Informacja);
    } else {
        EXPECT_TRUE(pokazane.empty());
    }
}

// The modifiers must equal Ctrl exactly: adding Shift to the right gesture already turns it off.
// The last argument builds the names of the cases.
INSTANTIATE_TEST_SUITE_P(Przypadki, GestTekstu,
                         ::testing::Values(WierszGestu{"prawy_z_ctrl", Qt::RightButton, Qt::ControlModifier, true},
                                           WierszGestu{"prawy_sam", Qt::RightButton, Qt::NoModifier, false},
                                           WierszGestu{"lewy_z_ctrl", Qt::LeftButton, Qt::ControlModifier, false},
                                           WierszGestu{"prawy_z_ctrl_i_shift", Qt::RightButton,
                                                       Qt::ControlModifier | Qt::ShiftModifier, false}),
                         NazwaWiersza{});

TEST(NapisyLekcji, KazdaKontrolkaDostajeKolumneJezyka)
{
    QWidget okno;
    auto* etykieta = new QLabel(&okno);
    auto* polecenie = new QPushButton(&okno);
    auto* guzik = new Przycisk(&okno);
    // A menu is a window too, yet its row sets its caption, not a title.
    auto* menu = new QMenu(&okno);
    // The Polish texts are single-byte and must come out as Unicode. The literal is split after
    // \xB3 because the letter a is a hexadecimal digit and would be read as part of the escape.
    const std::vector<NapisKontrolki> tabela = {
        {&okno,
         "U\xB3"
         "amki",
         "Fractions"},
        {etykieta, "Punktacja", "Punctation"},
        {polecenie, "Usu\xF1", "Remove"},
        {guzik, "Oblicz", "Calculate"},
        {menu, "Info", "About"},
    };
    // The language is shared by the whole program, so it is kept and put back at the end. The
    // checks between are EXPECTs, which do not leave the test early.
    const int jezyk = Jezyk;
    Jezyk = 1;
    UstawNapisy(tabela);
    EXPECT_EQ(okno.windowTitle(), QString::fromUtf8("Ułamki"));
    EXPECT_EQ(Napis(etykieta), "Punktacja");
    EXPECT_EQ(polecenie->text(), QString::fromUtf8("Usuń"));
    EXPECT_EQ(guzik->Napis(), "Oblicz");
    EXPECT_EQ(menu->title(), "Info");
    Jezyk = 2;
    // The same table is applied a second time to the same controls, so the English column has to
    // replace the Polish one.
    UstawNapisy(tabela);
    EXPECT_EQ(okno.windowTitle(), "Fractions");
    EXPECT_EQ(Napis(etykieta), "Punctation");
    EXPECT_EQ(polecenie->text(), "Remove");
    EXPECT_EQ(guzik->Napis(), "Calculate");
    EXPECT_EQ(menu->title(), "About");
    Jezyk = jezyk;
}

// Sets the two verdict words, which are global, so that the expected answers do not depend on the
// language.
class PunktacjaZadan : public ::testing::Test {
protected:
    void SetUp() override
    {
        OcenaDobrze = "dobrze";
        OcenaPopraw = "popraw";
    }
    Punktacja p;
};

// The total runs 2, 2, 2, 3 over the four tasks and then 0 after the reset.
TEST_F(PunktacjaZadan, PunktyTylkoZaPierwszaProbeIRazNaZadanie)
{
    p.NoweZadanie();
    EXPECT_EQ(p.Ocen(true, 2), "dobrze");
    EXPECT_EQ(p.Ocen(true, 2), "dobrze");
    EXPECT_EQ(p.Punkty(), 2) << "a task answered twice counts once";

    p.NoweZadanie();
    EXPECT_EQ(p.Ocen(false, 3), "popraw");
    EXPECT_TRUE(p.BlednaProba());
    EXPECT_EQ(p.Ocen(true, 3), "dobrze");
    EXPECT_EQ(p.Punkty(), 2) << "a wrong try forfeits the task's points";

    p.NoweZadanie(true);
    p.Ocen(true, 3);
    EXPECT_EQ(p.Punkty(), 2) << "the computer's solution earns nothing";

    p.NoweZadanie();
    p.Ocen(true, 1);
    EXPECT_EQ(p.Punkty(), 3);
    p.Zeruj();
    EXPECT_EQ(p.Punkty(), 0);
}

// The verdict on the answer is still given, but without a call to NoweZadanie there is no task to
// earn points for.
TEST_F(PunktacjaZadan, OdpowiedzBezZadaniaNicNieDodaje)
{
    EXPECT_EQ(p.Ocen(true, 3), "dobrze");
    EXPECT_EQ(p.Punkty(), 0);
}

// Works on a file in a temporary folder of its own, removed with the fixture. Sciezka, Tresc and
// Zapisz must name the same file.
class PlikMiejscaOkna : public ::testing::Test {
protected:
    std::string Sciezka() const { return ZUnicode(folder.path()) + "/table.dat"; }
    // The two field positions count from 1: 45 and 55 are offsets 44 and 54. The second four-byte
    // field ends at byte 58, the size of the format.
    PlikMiejsca Plik() const { return {Sciezka(), 45, 55, 58}; }
    QByteArray Tresc() const
    {
        QFile f(folder.path() + "/table.dat");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Zapisz(const QByteArray& b) const
    {
        QFile f(folder.path() + "/table.dat");
        // A failed ASSERT leaves only this helper, not the test that called it. The file is closed
        // when f goes out of scope, before the code under test opens it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QTemporaryDir folder;
};

TEST_F(PlikMiejscaOkna, NowyPlikMaFormatZPolamiNaSwoichPozycjach)
{
    EXPECT_FALSE(CzytajMiejsce(Plik()));
    ASSERT_TRUE(ZapiszMiejsce(Plik(), 1365, -1785.4));
    QByteArray oczekiwany(58, '\0');
    // 1365 is 0x555, stored lowest byte first. The length is given because the zero bytes would
    // otherwise end the text early.
    oczekiwany.replace(44, 4, QByteArray("\x55\x05\x00\x00", 4));
    // -1785.4 is stored as the whole number -1785, which is 0xFFFFF907 in two's complement.
    oczekiwany.replace(54, 4, QByteArray("\x07\xF9\xFF\xFF", 4));
    EXPECT_EQ(Tresc(), oczekiwany) << "both Longs in place, every other byte 0";
    EXPECT_EQ(CzytajMiejsce(Plik()), QPointF(1365, -1785));
}

TEST_F(PlikMiejscaOkna, ZapisZostawiaInneBajtyFormatuIObcinaReszte)
{
    Zapisz(QByteArray(70, 'x'));
    ASSERT_TRUE(ZapiszMiejsce(Plik(), 1, 2));
    const QByteArray b = Tresc();
    ASSERT_EQ(b.size(), 58);
    // Bytes 0 to 43 and 48 to 53 lie outside the two fields and keep their x; of the 70 bytes the
    // last 12 are cut off.
    EXPECT_EQ(b.left(44), QByteArray(44, 'x'));
    EXPECT_EQ(b.mid(48, 6), QByteArray(6, 'x'));
}

TEST_F(PlikMiejscaOkna, ZbytKrotkiPlikJestJakBrakujacy)
{
    // One byte short of the format, though the first field would fit whole.
    Zapisz(QByteArray(57, '\x01'));
    EXPECT_FALSE(CzytajMiejsce(Plik()));
    ASSERT_TRUE(QDir(folder.path()).mkdir("katalog"));
    // A folder under the given name cannot be read as a file and counts as no saved place.
    EXPECT_FALSE(CzytajMiejsce({ZUnicode(folder.path()) + "/katalog", 45, 55, 58}));
}

struct WierszPrzyciecia {
    const char* nazwa;
    QPointF miejsce, wynik;
};

class Przyciecie : public ::testing::TestWithParam<WierszPrzyciecia> {};

TEST_P(Przyciecie, OknoZostajeWZasieguEkranu)
{
    // The top edge is at 300, not 0, so the limits must include the origin of the screen. The
    // furthest left is 20000 - 14400 = 5600 and the furthest top 300 + 15000 - 9200 = 6100.
    const QRectF ekran(0, 300, 20000, 15000);
    EXPECT_EQ(PrzytnijDoEkranu(GetParam().miejsce, 14400, 9200, ekran), GetParam().wynik);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Przyciecie,
                         ::testing::Values(WierszPrzyciecia{"w_srodku_bez_zmian", {1365, 1785}, {1365, 1785}},
                                           WierszPrzyciecia{"za_lewa_krawedzia", {-5000, 1000}, {0, 1000}},
                                           WierszPrzyciecia{"nad_gorna_krawedzia", {100, 0}, {100, 300}},
                                           WierszPrzyciecia{"za_prawym_dolnym_rogiem", {90000, 90000}, {5600, 6100}}),
                         NazwaWiersza{});

// Keeping the right edge on the screen would need a left of 20000 - 30000 = -10000; the left and
// top edges take precedence, giving 0, 0.
TEST(Przyciecie, OknoWiekszeOdEkranuStajeWLewymGornymRogu)
{
    EXPECT_EQ(PrzytnijDoEkranu({500, 500}, 30000, 20000, QRectF(0, 0, 20000, 15000)), QPointF(0, 0));
}

TEST(SkalaLekcji, OknoZGeometriiWspolnejAKontrolkiRazySkale)
{
    // The shared geometry is kept here and restored after the checks, so that later tests do not
    // inherit it.
    const float s = SzerokoscOkna, w = WysokoscOkna, l = LewyOkna;
    const int g = GoraOkna;
    SzerokoscOkna = 12000;
    WysokoscOkna = 9000;
    LewyOkna = 1500;
    GoraOkna = 0;
    Lekcja okno;
    UmiescWedlugOknaWspolnego(okno, 1, 1 / 1.5);
    // The height is 9000 / 1.5 = 6000. One pixel of tolerance is allowed because a window's size
    // and place fall on whole pixels, not on twips.
    EXPECT_NEAR(okno.Szerokosc(), 12000, TwipyNaPiksel());
    EXPECT_NEAR(okno.Wysokosc(), 6000, TwipyNaPiksel());
    EXPECT_NEAR(okno.Lewy(), 1500, TwipyNaPiksel());
    SzerokoscOkna = s;
    WysokoscOkna = w;
    LewyOkna = l;
    GoraOkna = g;

    QWidget kontrolka(&okno);
    kontrolka.setGeometry(10, 20, 100, 40);
    // The first factor acts on left and width, the second on top and height: 10 and 100 become 15
    // and 150, 20 and 40 become 10 and 20.
    SkalujKontrolki({&kontrolka}, 1.5, 0.5);
    EXPECT_EQ(kontrolka.geometry(), QRect(15, 10, 150, 20));
}

}  // namespace
}  // namespace narvoA
