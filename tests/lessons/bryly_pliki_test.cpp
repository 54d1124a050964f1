// The solids window's files: the panel's text, and a drawing saved as a
// bitmap with its data file and read back.
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>
#include <sys/stat.h>

#include "okno_bryl.h"
#include "prawdziwy_komunikat.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/pliki.h"

namespace narvoA {
namespace {

// Replaces the window's file dialogs with a ready answer and notes what each one was asked. A test
// calls Wybierz, then odczytzapis_Click with the number of the action: 0 saves the text, 1 reads
// it, 3 saves the drawing and 4 reads it.
class PlikiBrylTest : public BrylyTest {
protected:
    // The dialogs answer with the name given, in the folder they offer.
    void Wybierz(const std::string& nazwa)
    {
        // The name is captured by value because the window calls Dialog after Wybierz has
        // returned. The answer stays in force until the next Wybierz, and an empty name gives an
        // empty path, the sign of a cancelled dialog.
        okno->Dialog = [nazwa, this](bool zapis, std::string& filtr, const std::string&, const std::string& folder,
                                     const std::string&) {
            zapisy.push_back(zapis);
            filtry.push_back(filtr);
            return nazwa.empty() ? std::string() : PolaczSciezke(folder, nazwa);
        };
    }
    std::string Obraz(const char* nazwa) const { return PolaczSciezke(PolaczSciezke(Sciezka, "image"), nazwa); }

    std::vector<bool> zapisy;
    std::vector<std::string> filtry;
};

TEST_F(PlikiBrylTest, TekstPaneluZapisanyIOdczytanyZJednymKoncemLinii)
{
    // The text has no line end after its last line. Saving adds one, and reading back must not add
    // a second. The name opis also gains its .txt on the way.
    UstawNapis(okno->dane, "Ostros\xB3up\r\nV = 1/3 P h");
    Wybierz("opis");
    okno->odczytzapis_Click(0);
    EXPECT_EQ(filtry.back(), "*.txt|*.txt");
    const std::string plik = PolaczSciezke(PolaczSciezke(Sciezka, "teksty"), "opis.txt");
    EXPECT_EQ(CzytajPlik(plik), "Ostros\xB3up\r\nV = 1/3 P h\r\n");
    // Emptied first, so that the text found afterwards can only have come from the file.
    okno->usuntext_Click();
    Wybierz("opis.txt");
    okno->odczytzapis_Click(1);
    EXPECT_EQ(Napis(okno->dane), "Ostros\xB3up\r\nV = 1/3 P h\r\n");
    EXPECT_TRUE(okno->PominPuszczenie) << "the dialog's release is not taken for a drawing";
}

// A text the window cannot read (a FIFO, a missing file) leaves the panel's
// text as it was and says why.
TEST_F(PlikiBrylTest, NieczytelnyTekstZostawiaPanelIMowiDlaczego)
{
    const std::string teksty = PolaczSciezke(Sciezka, "teksty");
    QDir().mkpath(NaUnicode(teksty));
    // Opening a FIFO for reading normally waits until somebody writes to it, and nobody does here,
    // so a window that simply opened the file would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(NaUnicode(PolaczSciezke(teksty, "fifo.txt"))).constData(), 0600), 0);
    for (const char* plik : {"fifo.txt", "brak.txt"}) {
        UstawNapis(okno->dane, "Ostros\xB3up");
        // Cleared for each file, so the comparison below asks for exactly one message per failed
        // read.
        komunikaty.clear();
        Wybierz(plik);
        okno->odczytzapis_Click(1);
        EXPECT_EQ(Napis(okno->dane), "Ostros\xB3up") << plik;
        EXPECT_EQ(komunikaty, std::vector<std::string>{"Tego pliku nie mo\xBFna otworzy\xE6."}) << plik;
    }
}

TEST_F(PlikiBrylTest, RysunekWracaTakiSamJakZapisany)
{
    UstawNapis(okno->Text2, "5");
    okno->pusz_MouseDown(false, kPrzyciskLewy);
    Przeciagnij(0, Srodek(0), Srodek(2));
    Przeciagnij(0, Srodek(4), Srodek(6));
    ASSERT_EQ(okno->OdcinkiNaBryle.size(), 2u);
    // A copy, because clearing and reading replace the window's own list.
    const auto odcinki = okno->OdcinkiNaBryle;
    okno->frame_literki[0]->move(40, 150);
    const QPoint miejsceA = okno->frame_literki[0]->pos();
    UstawNapis(okno->literki[0], "Q");
    UstawNapis(okno->info_tekst2[0], "r=2");
    // Computing turns r=2 into r = 2, and that finished form is what must come back.
    okno->Oblicz_Click();
    UstawNapis(okno->dane, "opis");
    okno->Picture1[1]->Linia(10, 10, 60, 60);
    // The solid is turned before saving so that the angle of 0 after reading shows that the turn
    // is not brought back.
    QTest::keyClick(Bryla(), Qt::Key_Right);

    Wybierz("p");
    okno->odczytzapis_Click(3);
    EXPECT_TRUE(PlikIstnieje(Obraz("p.bmp")));
    EXPECT_TRUE(PlikIstnieje(Obraz("p.dat")));
    EXPECT_TRUE(komunikaty.empty());

    // From here everything saved is changed or emptied: prism for pyramid, 3 for 5, no segments,
    // no text. Each later check then proves that reading restored the value, not that it was never
    // lost.
    okno->cmdczysc_Click(0);
    okno->cmdczysc_Click(1);
    okno->pusz_MouseDown(true, kPrzyciskLewy);
    UstawNapis(okno->Text2, "3");
    okno->usuntext_Click();
    UstawNapis(okno->info_tekst2[0], "");

    Wybierz("p.bmp");
    okno->odczytzapis_Click(4);
    EXPECT_FALSE(okno->Graniastoslup()) << "the pyramid key pressed";
    EXPECT_EQ(Napis(okno->Text2), "5");
    EXPECT_EQ(okno->bryla.KatBryly, 0) << "read at the starting angle";
    // An ASSERT, since the loop below indexes two elements.
    ASSERT_EQ(okno->OdcinkiNaBryle.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(okno->OdcinkiNaBryle[i].KrawedzPoczatku, odcinki[i].KrawedzPoczatku);
        // Compared without a tolerance: the fraction along the edge must pass through the file
        // unrounded.
        EXPECT_EQ(okno->OdcinkiNaBryle[i].UlamekKonca, odcinki[i].UlamekKonca);
    }
    EXPECT_EQ(okno->LiczbaKrawedzi(), 12) << "ten lines of the pyramid and the two segments on them";
    EXPECT_EQ(okno->frame_literki[0]->pos(), miejsceA) << "the same layout scale";
    EXPECT_EQ(Napis(okno->literki[0]), "Q");
    EXPECT_EQ(Napis(okno->info_tekst2[0]), "r = 2");
    EXPECT_EQ(Napis(okno->dane), "opis");
    EXPECT_TRUE(okno->Frame1->isVisible());
    EXPECT_TRUE(okno->Picture1[1]->MaObrazTla());
    EXPECT_TRUE(okno->RysunekWczytany);
    EXPECT_TRUE(okno->odswiezanie->isChecked());
}

TEST_F(PlikiBrylTest, UszkodzonyPlikDanychDajeKomunikatIRysunekZostaje)
{
    Wybierz("p");
    okno->odczytzapis_Click(3);
    const std::string dane = *CzytajPlik(Obraz("p.dat"));
    std::string duzo = dane;
    // Writes 5000 over two bytes, low byte first: 5000 = 19*256 + 136, so 136 goes in and then 19.
    // The file keeps its length, so a check of length alone would accept it.
    duzo[124] = static_cast<char>(5000 & 0xFF);
    duzo[125] = static_cast<char>(5000 >> 8);
    // The window now differs from the saved drawing, so a read that applied some of the file
    // before failing would show in the box or the edge count.
    UstawNapis(okno->Text2, "7");
    okno->rysuj_Click();
    const int krawedzie = okno->LiczbaKrawedzi();
    for (const std::string& zly : {dane.substr(0, dane.size() / 2), duzo}) {
        ASSERT_EQ(ZapiszPlik(Obraz("p.dat"), zly), WynikZapisu::Zapisany);
        komunikaty.clear();
        Wybierz("p.bmp");
        okno->odczytzapis_Click(4);
        EXPECT_EQ(komunikaty.size(), 1u);
        EXPECT_EQ(Napis(okno->Text2), "7");
        EXPECT_EQ(okno->LiczbaKrawedzi(), krawedzie);
        EXPECT_FALSE(okno->RysunekWczytany);
    }
    QFile::remove(NaUnicode(Obraz("p.dat")));
    okno->odczytzapis_Click(4);
    // The messages were not cleared after the loop's last pass, so its one and this one make 2.
    // The dialog still answers p.bmp.
    EXPECT_EQ(komunikaty.size(), 2u) << "a missing data file is told too";
    EXPECT_FALSE(PlikIstnieje(Obraz("p.dat"))) << "and not created";
}

TEST_F(PlikiBrylTest, AnulowanyDialogNicNieZmienia)
{
    // An empty name plays the cancelled dialog. The path stays empty and PominPuszczenie stays
    // false, unlike after a file has been chosen.
    Wybierz("");
    okno->odczytzapis_Click(3);
    EXPECT_TRUE(okno->SciezkaPliku.empty());
    EXPECT_FALSE(okno->PominPuszczenie);
    EXPECT_TRUE(komunikaty.empty());
}

// The real box, closed as the pupil closes it, leaves the window with its
// drawing, its calculator lines and its panel text.
TEST_F(PlikiBrylTest, PrawdziwyKomunikatZamknietyZostawiaOknoIRysunek)
{
    Wybierz("p");
    okno->odczytzapis_Click(3);
    const std::string dane = *CzytajPlik(Obraz("p.dat"));
    // The data file is cut to its first 400 bytes and never mended, so each of the three reads
    // below fails and brings up its own message.
    ASSERT_EQ(ZapiszPlik(Obraz("p.dat"), dane.substr(0, 400)), WynikZapisu::Zapisany);
    UstawNapis(okno->Text2, "5");
    okno->rysuj_Click();
    UstawNapis(okno->info_tekst2[0], "r=2");
    UstawNapis(okno->dane, "opis");
    const int krawedzie = okno->LiczbaKrawedzi();
    const int piksele = Piksele(KolorRysowania);
    // Without any drawn pixels the later comparison would pass on an empty picture.
    ASSERT_GT(piksele, 0);
    Wybierz("p.bmp");
    for (const auto jak : {ZamkniecieKomunikatu::Enter, ZamkniecieKomunikatu::KlikOk, ZamkniecieKomunikatu::Spacja}) {
        // The action runs inside the helper, which closes the message in the given way and returns
        // the texts that appeared.
        const auto teksty = ZPrawdziwymKomunikatem([&] { okno->odczytzapis_Click(4); }, jak);
        ASSERT_EQ(teksty.size(), 1u);
        EXPECT_EQ(teksty[0], "Plik danych rysunku jest uszkodzony albo go brak. Rysunek zostaje bez zmian.");
        ASSERT_TRUE(okno) << "closing the message closed the window";
        EXPECT_TRUE(okno->isVisible());
        EXPECT_EQ(okno->LiczbaKrawedzi(), krawedzie);
        EXPECT_EQ(Piksele(KolorRysowania), piksele) << "the solid stays drawn";
        // Still as typed, without spaces round the sign: neither the failed read nor the key that
        // closed the message ran the calculator.
        EXPECT_EQ(Napis(okno->info_tekst2[0]), "r=2");
        EXPECT_EQ(Napis(okno->dane), "opis");
    }
}

}  // namespace
}  // namespace narvoA
