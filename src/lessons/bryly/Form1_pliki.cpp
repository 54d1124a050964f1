// The "&Pliki" menu of the solids window: the panel's text kept in a text
// file, and a drawing kept as the free box's bitmap with its data file.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "engine/komunikat.h"
#include "lessons/bryly/Form1.h"
#include "lessons/bryly/plik_rysunku.h"
#include "panels/tworzenie.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/pliki.h"
#include "platform/plotno.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {

// A successful save brings no message; only the two kinds of failure are reported.
void KomunikatZapisu(WynikZapisu wynik)
{
    if (wynik == WynikZapisu::TylkoDoOdczytu)
        PokazKomunikat(PoJezyku("Plik tylko do odczytu.", "File only to lecture."), IkonaKomunikatu::Informacja);
    else if (wynik == WynikZapisu::Blad)
        PokazKomunikat(PoJezyku("B\xB3\xB9"
                                "d zapisu.",
                                "Mistake of record."),
                       IkonaKomunikatu::Informacja);
}

}  // namespace

// Index 0 saves and 1 opens a text, 3 saves and 4 opens a drawing. The chosen path goes to
// SciezkaPliku, from which ZapiszOdczytaj and the drawing methods take it.
void Form1::odczytzapis_Click(int Index)
{
    if (Index == 4 && !odswiezanie->isChecked()) {
        odswiezanie->setChecked(true);
        // The boxes are switched directly because odswiezanie_Click would also clear box 0.
        for (Plotno* p : Picture1)
            p->UstawAutoRedraw(true);
    }
    const bool zapis = Index == 0 || Index == 3;
    const char* folder = Index <= 1 ? "teksty" : "image";
    const char* rozszerzenie = Index <= 1 ? ".txt" : ".bmp";
    const std::string sciezkaFolderu = PolaczSciezke(Sciezka, folder);
    QDir().mkpath(NaUnicode(sciezkaFolderu));
    std::string filtr = std::string("*") + rozszerzenie + "|*" + rozszerzenie;
    SciezkaPliku = Dialog(zapis, filtr, zapis ? "Save" : "Open", sciezkaFolderu, "");
    // The empty path of a cancelled dialog must stay empty. With the ending added it would pass
    // the test in ZapiszOdczytaj and a file named only ".bmp" or ".txt" would be written.
    if (zapis && !SciezkaPliku.empty() && !SciezkaPliku.ends_with(rozszerzenie)) SciezkaPliku += rozszerzenie;
    ZapiszOdczytaj(Index);
}

void Form1::ZapiszOdczytaj(int Tryb)
{
    if (SciezkaPliku.empty()) return;
    // Makes the boxes ignore the mouse up to and including the next release over one of them.
    PominPuszczenie = true;
    switch (Tryb) {
    case 0: {
        const WynikZapisu w = ZapiszPlik(SciezkaPliku, Napis(dane) + "\r\n");
        KomunikatZapisu(w);
        Text2->setFocus();
        break;
    }
    case 1: {
        // A text that cannot be read leaves the panel's text as it was.
        if (const auto tresc = CzytajPlik(SciezkaPliku))
            UstawNapis(dane, *tresc);
        else
            PokazKomunikat(PoJezyku("Tego pliku nie mo\xBFna otworzy\xE6.", "This file cannot be opened."),
                           IkonaKomunikatu::Informacja);
        Text2->setFocus();
        break;
    }
    case 3:
        if (ZapiszRysunek())
            Picture1[0]->setFocus();
        else
            Text2->setFocus();
        break;
    case 4: OdczytajRysunek(); break;
    default: break;
    }
}

// Collects what the data file keeps. The scales go in because the tags' places hold only for the
// present window size. The solid's turn, tilt and shift are not among the data, so a drawing that
// is read back shows the solid in its starting position.
bryly::DaneRysunku Form1::DaneDoZapisu() const
{
    bryly::DaneRysunku d;
    d.KolorRysowania = static_cast<std::int32_t>(KolorRysowania);
    d.KolorDrugi = static_cast<std::int32_t>(KolorDrugi);
    d.SkalaX = static_cast<float>(SkalaOknaX);
    d.SkalaY = static_cast<float>(SkalaOknaY);
    d.LiczbaKrawedzi = LiczbaKrawedzi();
    d.Ostroslup = !Graniastoslup();
    d.Odcinki = OdcinkiNaBryle;
    for (size_t i = 0; i < d.Linie.size(); ++i)
        d.Linie[i] = {Napis(info_tekst2[i]), LinieKalkulatora[i]};
    for (size_t i = 0; i < d.Literki.size(); ++i)
        d.Literki[i] = {static_cast<float>(Lewo(frame_literki[i])), static_cast<float>(Gora(frame_literki[i])),
                        Napis(literki[i])};
    d.LiczbaWierzcholkow = LiczbaWierzcholkow;
    d.Tekst = Napis(dane);
    return d;
}

// Both files are written whole or neither: a data file that cannot be
// written takes the new bitmap back.
bool Form1::ZapiszRysunek()
{
    // The data are put together before any file is touched, so a drawing with too many lines
    // leaves the earlier files as they were.
    const auto bajty = bryly::ZapiszDaneRysunku(DaneDoZapisu());
    if (!bajty) {
        PokazKomunikat(PoJezyku("Rysunek ma zbyt wiele linii, by go zapisa\xE6.",
                                "The drawing has too many lines to be saved."),
                       IkonaKomunikatu::Informacja);
        return false;
    }
    const std::string dat = bryly::DaneRysunkuBryly(SciezkaPliku);
    // The old bitmap is held in memory before it is overwritten. If the data file then fails, it
    // is written back; when there was no bitmap before, the new one is removed.
    const auto staryRysunek = CzytajPlik(SciezkaPliku);
    // Only box 1 is saved as a picture; box 0 is drawn again from the data.
    if (!Picture1[1]->ZapiszBmp(NaUnicode(SciezkaPliku))) {
        KomunikatZapisu(PrzyczynaBleduZapisu(SciezkaPliku));
        return false;
    }
    const WynikZapisu w = ZapiszPlik(dat, *bajty);
    if (w != WynikZapisu::Zapisany) {
        if (staryRysunek)
            ZapiszPlik(SciezkaPliku, *staryRysunek);
        else
            QFile::remove(NaUnicode(SciezkaPliku));
        KomunikatZapisu(w);
        return false;
    }
    return true;
}

// The data are checked before anything of the window changes: a damaged or
// missing data file leaves the drawing on the screen as it is.
void Form1::OdczytajRysunek()
{
    const std::string dat = bryly::DaneRysunkuBryly(SciezkaPliku);
    const auto bajty = PlikIstnieje(dat) ? CzytajPlik(dat) : std::nullopt;
    const auto d = bajty ? bryly::CzytajDaneRysunku(*bajty) : std::nullopt;
    if (!d) {
        PokazKomunikat(PoJezyku("Plik danych rysunku jest uszkodzony albo go brak. Rysunek zostaje bez zmian.",
                                "The data file of the drawing is damaged or missing. The drawing stays as it is."),
                       IkonaKomunikatu::Informacja);
        Text2->setFocus();
        return;
    }
    // Both boxes are cleared before any of the data are put in place. Clearing resets the solid,
    // the marked segments and the tags, and after an earlier reading the colours too, so a later
    // call would wipe what was just read.
    cmdczysc_Click(0);
    cmdczysc_Click(1);
    const QImage obraz(NaUnicode(SciezkaPliku));
    // A bitmap that cannot be loaded leaves box 1 empty, while the rest of the drawing is still
    // restored.
    if (!obraz.isNull()) Picture1[1]->UstawObrazTla(obraz);
    KolorRysowania = static_cast<Kolor>(d->KolorRysowania);
    KolorDrugi = static_cast<Kolor>(d->KolorDrugi);
    for (Plotno* p : Picture1)
        p->UstawKolorTla(0xFFFFFF);
    if (d->Ostroslup) {
        // The keys are set directly, since pusz_MouseDown would clear box 0 and move the focus.
        pusz1->Podnies();
        pusz2->Wcisnij();
    } else {
        pusz1->Wcisnij();
        pusz2->Podnies();
    }
    OdcinkiNaBryle = d->Odcinki;
    for (size_t i = 0; i < d->Linie.size(); ++i) {
        UstawNapis(info_tekst2[i], d->Linie[i][0]);
        LinieKalkulatora[i] = d->Linie[i][1];
    }
    const double sx = d->SkalaX, sy = d->SkalaY;
    for (size_t i = 0; i < d->Literki.size(); ++i) {
        const bryly::LiterkaRysunku& l = d->Literki[i];
        // The limit is the width of box 0 as it was in the saved window. Saved at scale 1 and read
        // at scale 2 with box 0 now 600 wide, the limit is 300: a tag at 100 lies over box 0 and
        // scales to 200. One at 350 lies beyond it and is only moved right by a quarter of the
        // window's width, keeping its height.
        if (l.Lewy < Szer(Picture1[0]) * sx / SkalaOknaX) {
            UstawLewo(frame_literki[i], SkalaOknaX * l.Lewy / sx);
            UstawGore(frame_literki[i], SkalaOknaY * l.Gora / sy);
        } else {
            UstawLewo(frame_literki[i], l.Lewy + (1 - sx / SkalaOknaX) * Szerokosc() / 2);
            UstawGore(frame_literki[i], l.Gora);
        }
        UstawNapis(literki[i], l.Litera);
    }
    UstawNapis(Text2, std::to_string(d->LiczbaWierzcholkow));
    UstawNapis(dane, d->Tekst);
    if (!d->Tekst.empty()) Frame1->show();
    // The drawing comes after the solid's kind, the vertex count and the marked segments are in
    // place, because the segments are found again by edge index and need the same solid they were
    // made on.
    RysujBryle();
    Text2->setFocus();
    // Set last, so that the clearing above does not treat a first reading as a drawing already
    // loaded. The next clearing of a box then knows it has an image and colours to drop.
    RysunekWczytany = true;
}

}  // namespace narvoA
