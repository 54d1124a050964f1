/*
 * Runs the file commands for the lesson text, the canvas picture and the statistics table. Each
 * command raises the file flag, gets a path from the dialog into SciezkaPliku and hands a mode
 * number to OperacjaPliku, which picks the worker. The table worker exchanges its data with the
 * grid, the option controls and the shared pen width and colour. After an opened table the chart
 * is drawn, or one of two scripted demonstrations is run, chosen by the file's name.
 */
#include "mainwindow/pliki_okna.h"

#include "analysis/analiza.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>

#include "common/kolory.h"
#include "common/narvoA.h"
#include "common/obiekty.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "graphs/stan_wykresu.h"
#include "graphs/stozkowe.h"
#include "graphs/wykresy.h"
#include "analysis/miejsca_zerowe.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "mainwindow/plik_statystyki.h"
#include "platform/dialogi.h"
#include "platform/dokumenty.h"
#include "platform/napisy.h"
#include "platform/pauzy.h"
#include "platform/pliki.h"
#include "platform/plotno.h"
#include "platform/siatka.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

using namespace kontrolki;

namespace {

// Compares exactly, letter case included. The length test comes first because the unsigned
// subtraction would wrap for a text shorter than the ending, such as "a.tab" against "demo1.tab".
bool KonczySie(std::string_view tekst, std::string_view koniec)
{
    return tekst.size() >= koniec.size() && tekst.substr(tekst.size() - koniec.size()) == koniec;
}

void KomunikatOdczytu()
{
    PokazKomunikat(PoJezyku("Tego pliku nie mo\xBFna otworzy\xE6.", "This file cannot be opened."),
                   IkonaKomunikatu::Informacja);
}

}  // namespace

void KomunikatZapisu(WynikZapisu wynik)
{
    if (wynik == WynikZapisu::Zapisany) return;
    // The literal is cut after \xB9 because a hex escape takes in every hex digit that follows,
    // and the letter d is one.
    std::string tekst = PoJezyku(
        "B\xB3\xB9"
        "d zapisu.",
        "Mistake of record.");
    if (wynik == WynikZapisu::TylkoDoOdczytu) tekst += PoJezyku("Plik tylko do odczytu.", "File only to lecture.");
    PokazKomunikat(tekst, IkonaKomunikatu::Informacja);
}

// The flag is a plain bool and not a counter, so these objects must not be nested: the end of an
// inner one would clear it while the outer command still runs.
PlikWTrakcie::PlikWTrakcie()
{
    PlikWToku = true;
}

PlikWTrakcie::~PlikWTrakcie()
{
    PlikWToku = false;
}

std::string WybierzPlik(const DialogPliku& dialog, bool zapis, const char* filtr, const char* folder,
                        const std::string& plik, const char* rozszerzenie)
{
    const std::string sciezkaFolderu = PolaczSciezke(Sciezka, folder);
    // The folder is made before the dialog is shown, so that the dialog has a place to open in.
    QDir().mkpath(NaUnicode(sciezkaFolderu));
    std::string f = filtr;
    std::string wynik = dialog(zapis, f, zapis ? "Save" : "Open", sciezkaFolderu, plik);
    // With ".txt", "notes" becomes "notes.txt" and "notes.txt" stays. An empty result gets no
    // ending, because the callers take emptiness as a cancel.
    if (!wynik.empty() && rozszerzenie && !KonczySie(wynik, rozszerzenie)) wynik += rozszerzenie;
    return wynik;
}

// okno_ is declared before dialog_ and so is initialised first; the dialogs take their window from
// it, not from the parameter already moved from. Swapping the two members would break this.
PlikiOkna::PlikiOkna(OknoPlikow okno) : okno_(std::move(okno)), dialog_(DialogiPlikow(&okno_.okno))
{
    MenuGlowne& m = okno_.menus;
    // A null menu item is skipped. The connections belong to kontekst_ and end together with this
    // object.
    const auto polacz = [this](QAction* pozycja, auto akcja) {
        if (pozycja) QObject::connect(pozycja, &QAction::triggered, &kontekst_, akcja);
    };
    for (int i = 0; i < 2; ++i) {
        polacz(m.zapodtext[i], [this, i] { zapodtext_Click(i); });
        polacz(m.zapisodczyttabeli[i], [this, i] { zapisodczyttabeli_Click(i); });
    }
    polacz(m.zapisodczytobraz[0], [this] { zapisodczytobraz_Click(); });
}

std::string PlikiOkna::Wybierz(bool zapis, const char* filtr, const char* folder, const std::string& plik,
                               const char* rozszerzenie)
{
    return WybierzPlik(dialog_, zapis, filtr, folder, plik, rozszerzenie);
}

void PlikiOkna::zapodtext_Click(int Index)
{
    PlikWTrakcie wTrakcie;
    // With "liceum" as PoziomSzkoly and lesson 3 the dialog proposes "liceum3.txt"; lesson 0
    // proposes no name.
    const std::string proponowany = NrLekcji != 0 ? okno_.PoziomSzkoly + std::to_string(NrLekcji) + ".txt" : "";
    if (Index == 0) {
        SciezkaPliku = Wybierz(true, "(*.txt,  *.htm)|*.txt;*htm|", "teksty", proponowany, ".txt");
    } else {
        // The text frame is shown before the dialog, so it stays visible even when the choice is
        // cancelled.
        Pokaz(okno_.oknoTekstu.FrameTekst1, true);
        SciezkaPliku = Wybierz(false, "(*.txt, *.chm, *.htm)|*.txt;*.chm;*htm|", "teksty", proponowany, nullptr);
    }
    // Cleared first, because OperacjaPliku returns early on a cancelled choice and the value from
    // an earlier document would otherwise minimize the window.
    dokumentPokazany_ = false;
    OperacjaPliku(Index);
    // A trimmed lower-case copy is tested, so "A.HTM" counts too. The window steps aside only when
    // the viewer did take the document.
    const std::string nazwa = MaleLitery(Trim(SciezkaPliku));
    if (Index == 1 && dokumentPokazany_ && (KonczySie(nazwa, ".htm") || KonczySie(nazwa, ".html")))
        okno_.okno.showMinimized();
}

void PlikiOkna::zapisodczytobraz_Click()
{
    PlikWTrakcie wTrakcie;
    // Tested before the dialog, so the user is not asked for a name when the save is going to be
    // refused.
    if (!okno_.plaszczyzna.AutoredrawWlaczony()) {
        PokazKomunikat(PoJezyku("Aby dokona\xE6 zapisu rysunku nale\xBFy \r\n"
                                "przy jego tworzeniu w\xB3\xB9"
                                "czy\xE6 opcj\xEA 'autoredraw'.",
                                "To save a drawing to be \r\nat its creation enable 'autoredraw'."),
                       IkonaKomunikatu::Informacja);
        return;
    }
    SciezkaPliku = Wybierz(true, "*.bmp|*.bmp|", "image", "", ".bmp");
    OperacjaPliku(2);
}

void PlikiOkna::zapisodczyttabeli_Click(int Index)
{
    PlikWTrakcie wTrakcie;
    Siatka* Grid1 = okno_.tabele.Grid1;
    if (Index == 0) {
        if (Grid1) Grid1->setCurrentCell(1, 1);
        // Row 1 of column 1 alone decides whether there is anything to save; the other cells are
        // not looked at.
        if (!Grid1 || Grid1->TextMatrix(1, 1).empty()) {
            PokazKomunikat(PoJezyku("Brak danych do zapisu.\r\nWpisz dane do tabeli.",
                                    "There are no data to write.\r\nEnter data into the table."),
                           IkonaKomunikatu::Informacja);
            return;
        }
    }
    SciezkaPliku = Wybierz(Index == 0, "*.tab|*.tab|", "graf", "", ".tab");
    if (SciezkaPliku.empty()) return;
    // Outside both statistics modes the histogram mode is entered first. Autoredraw is switched on
    // for that step if it was off, and the second click puts it back.
    if (!Zaznaczony(okno_.menus.wykres_statyk[1]) && !Zaznaczony(okno_.menus.wykres_statyk[2])) {
        const bool autoredraw = okno_.plaszczyzna.AutoredrawWlaczony();
        if (!autoredraw) okno_.plaszczyzna.odswiezanie_Click();
        if (okno_.wykres_statyk_Click) okno_.wykres_statyk_Click(2);
        Sleep(50);
        if (!autoredraw) okno_.plaszczyzna.odswiezanie_Click();
    }
    // Index 0 becomes mode 4, the save, and Index 1 becomes mode 5, the opening.
    OperacjaPliku(Index + 4);
    Sleep(50);
    // OperacjaPliku leaves the mouse blocked, and this command releases it itself. A save then
    // redraws the chart here, while an opening has already drawn its own.
    BlokadaMyszy = false;
    if (Index == 0) okno_.uslugi.cmdrysujf_Click();
}

void PlikiOkna::OperacjaPliku(int tryb)
{
    // The empty path is tested before the mouse is blocked, so a cancelled dialog does not leave
    // it blocked.
    if (SciezkaPliku.empty()) return;
    BlokadaMyszy = true;
    switch (tryb) {
    case 0: ZapiszTekst(); break;
    case 1: OtworzTekst(); break;
    case 2:
        // The cause is looked up only after a failed save, since just one branch of the
        // conditional is evaluated.
        KomunikatZapisu(okno_.pic1->ZapiszBmp(NaUnicode(SciezkaPliku)) ? WynikZapisu::Zapisany
                                                                       : PrzyczynaBleduZapisu(SciezkaPliku));
        break;
    case 4: ZapiszTabele(); break;
    case 5: OtworzTabele(); break;
    default: break;
    }
}

void PlikiOkna::ZapiszTekst()
{
    const std::string tekst = ZUnicode(okno_.oknoTekstu.Text1->toPlainText());
    // An empty text, or a path without the txt ending, ends the save without a file and without a
    // message.
    if (!KonczySie(SciezkaPliku, "txt") || tekst.empty()) return;
    KomunikatZapisu(ZapiszPlik(SciezkaPliku, ZapisTekstu(tekst)));
}

// Only the program's own text format is read into the window; the allowed
// documents go to the desktop's viewer, and anything else is refused rather
// than handed to the system to run. A text that cannot be read leaves the
// window's text as it was.
void PlikiOkna::OtworzTekst()
{
    if (KonczySie(SciezkaPliku, "txt")) {
        const auto tresc = CzytajPlik(SciezkaPliku);
        if (!tresc) return KomunikatOdczytu();
        okno_.oknoTekstu.Text1->setPlainText(NaUnicode(OdczytTekstu(*tresc)));
        // The mark in the menu is set only for a file with content; an empty file still replaces
        // the text of the window.
        if (!tresc->empty()) UstawNapis(okno_.menus.teksty, "Tekst (+)");
        return;
    }
    dokumentPokazany_ = OtworzDokument(SciezkaPliku);
    if (!dokumentPokazany_) KomunikatOdczytu();
}

void PlikiOkna::ZapiszTabele()
{
    Siatka* Grid1 = okno_.tabele.Grid1;
    DaneTabeli dane;
    // The grid's column count fixes where the options begin: with 10 columns they start at field
    // 20, byte 400. OtworzTabele has to work with the same count to find them.
    for (int c = 0; c < Grid1->Cols(); ++c)
        dane.kolumny.emplace_back(Grid1->TextMatrix(0, c), Grid1->TextMatrix(1, c));
    OpcjeTabeli& o = dane.opcje;
    o.szerokosc = ZUnicode(okno_.boczny.statyk_text[2]->text());
    o.odstepy = ZUnicode(okno_.boczny.statyk_text[3]->text());
    o.grubosc = GruboscPiora;
    o.kolor = Zaznaczony(okno_.kolumnaPrawa.param[3]);
    o.wypelnienie1 = Wcisniety(okno_.pasek.wypel[0]);
    o.wypelnienie2 = Wcisniety(okno_.pasek.wypel[1]);
    o.styl = Zaznaczony(okno_.kolumnaPrawa.styl);
    o.cienka = Zaznaczony(okno_.kolumnaPrawa.check_cienka);
    // The colour the chart is drawn in, which the opening restores.
    o.kolorWykresu = static_cast<long>(KolorRysowania);
    o.demo = Wcisniety(okno_.boczny.statyk_demo);
    KomunikatZapisu(ZapiszPlik(SciezkaPliku, ZapisTabeli(dane, SeparatorDziesietny)));
}

// The whole file is read and checked before the plane is cleared, so a
// missing or damaged file leaves the chart and the table as they were.
void PlikiOkna::OtworzTabele()
{
    Siatka* Grid1 = okno_.tabele.Grid1;
    const auto tresc = CzytajPlik(SciezkaPliku);
    // On success there are exactly Cols() pairs, even from a short file, so the loop over the
    // columns below stays inside kolumny.
    const auto dane = tresc ? OdczytTabeli(*tresc, Grid1->Cols()) : std::nullopt;
    if (!dane) {
        PokazKomunikat(PoJezyku("Plik danych statystycznych jest niepe\xB3ny lub uszkodzony.",
                                "The statistics file is incomplete or damaged."),
                       IkonaKomunikatu::Informacja);
        return;
    }
    okno_.plaszczyzna.cmdstart_Click();
    for (int c = 0; c < Grid1->Cols(); ++c) {
        Grid1->UstawTextMatrix(0, c, dane->kolumny[c].first);
        Grid1->UstawTextMatrix(1, c, dane->kolumny[c].second);
    }
    const OpcjeTabeli& o = dane->opcje;
    UstawTekstPola(okno_.boczny.statyk_text[2], NaUnicode(o.szerokosc));
    UstawTekstPola(okno_.boczny.statyk_text[3], NaUnicode(o.odstepy));
    GruboscPiora = o.grubosc;
    Zaznacz(okno_.kolumnaPrawa.param[3], o.kolor);
    Wcisnij(okno_.pasek.wypel[0], o.wypelnienie1);
    Wcisnij(okno_.pasek.wypel[1], o.wypelnienie2);
    Zaznacz(okno_.kolumnaPrawa.styl, o.styl);
    Zaznacz(okno_.kolumnaPrawa.check_cienka, o.cienka);
    Zaznacz(okno_.kolumnaPrawa.check_gruba, !o.cienka);
    // The colour from the file comes first, and a set kolor flag then overrides it with
    // KolorWykresu1. Turning the two steps round would lose the override.
    KolorRysowania = static_cast<Kolor>(o.kolorWykresu);
    Wcisnij(okno_.boczny.statyk_demo, o.demo);
    if (o.kolor) KolorRysowania = KolorWykresu1;
    // The demonstrations go by the end of the path, so a file named "mydemo1.tab" starts one as
    // well. Both draw the chart themselves, hence the plain draw is left to the other files.
    if (KonczySie(SciezkaPliku, "demo1.tab"))
        Demo1();
    else if (KonczySie(SciezkaPliku, "demo2.tab"))
        Demo2();
    else
        okno_.uslugi.cmdrysujf_Click();
}

// The chart, the circle of the keypad in it, and the polygons about and in
// the circle.
void PlikiOkna::Demo1()
{
    Zaznacz(okno_.kolumnaPrawa.Check[4], true);
    // The text takes the current decimal sign, so the box shows "0,6" where that sign is a comma.
    UstawTekstPola(okno_.boczny.epsilon, NaUnicode("0" + SeparatorDziesietny + "6"));
    UstawNapis(okno_.boczny.otoczenie_text, "2pi");
    okno_.uslugi.cmdrysujf_Click();
    NacisnijOtoczenie();
    DemoTabeli = true;
    Zaznacz(okno_.kolumnaPrawa.styl, false);
    // The numbers 5.6, -2 and 1 stand here, in the coefficient texts of row 11 and in the
    // arguments of RysujOkragRownania, the first two also in OkragX and OkragY. They describe one
    // circle and have to be changed together.
    okno_.wykresy.wykres.ParA = 5.6;
    okno_.wykresy.wykres.ParB = -2;
    okno_.wykresy.wykres.ParC = 1;
    okno_.stan.RodzajWykresu = 11;
    WzorBiezacy = "11";
    Zaznacz(okno_.kolumnaPrawa.check_cienka, true);
    Zaznacz(okno_.kolumnaPrawa.check_gruba, false);
    TekstyWspolczynnikow[11][0] = FormatOgolny(ZaokraglijParzyscie(5.6, 2));
    TekstyWspolczynnikow[11][1] = "-2";
    TekstyWspolczynnikow[11][4] = "1";
    okno_.obiekty.OkragX = 5.6F;
    okno_.obiekty.OkragY = -2;
    // The colour is kept over the circle's drawing, so that the polygons start from the colour the
    // chart had.
    const Kolor kolor = KolorRysowania;
    double a = 5.6, b = -2, c = 1;
    RysujOkragRownania(okno_.wykresy.okno(), a, b, c);
    KolorRysowania = kolor;
    Zaznacz(okno_.kolumnaPrawa.styl, true);
    // Four calls in this order: (3, 1), (3, 0), (6, 1), (6, 0). The colour box is off for the ones
    // with Shift 1 and on for the ones with Shift 0.
    for (int n : {3, 6}) {
        Zaznacz(okno_.kolumnaPrawa.param[3], false);
        okno_.uslugi.KlawiszFunkcyjny(n, 1);
        Zaznacz(okno_.kolumnaPrawa.param[3], true);
        okno_.uslugi.KlawiszFunkcyjny(n, 0);
    }
    DemoTabeli = false;
    Zaznacz(okno_.kolumnaPrawa.styl, false);
}

void PlikiOkna::Demo2()
{
    UstawTekstPola(okno_.boczny.epsilon, NaUnicode("0" + SeparatorDziesietny + "2"));
    UstawNapis(okno_.boczny.otoczenie_text, "0");
    okno_.plaszczyzna.cmdstart_Click();
    okno_.uslugi.cmdrysujf_Click();
    // Opened, then drawn: the band about the chart's level.
    NacisnijOtoczenie();
    NacisnijOtoczenie();
}

// The neighbourhood key as a press swaps it: the tool opens or draws.
void PlikiOkna::NacisnijOtoczenie()
{
    // The key is flipped before Otocz runs, so that Otocz meets the new state. Two calls in a row,
    // as in Demo2, bring the key back to where it was.
    Wcisnij(okno_.pasek.otoczenie, !Wcisniety(okno_.pasek.otoczenie));
    okno_.wykresy.okno().analiza.Otocz();
}

}  // namespace narvoA
