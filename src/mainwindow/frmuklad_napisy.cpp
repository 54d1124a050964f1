// tlumacz: the main window's captions, menu items and tool tips in the
// language Jezyk. The window is designed with the Polish column of the
// tables below; in Polish tlumacz writes only the tool tips, two captions
// and the texts built from the language, in English everything.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "common/narvoA.h"
#include "common/tablice.h"
#include "demos/odwzorowania.h"
#include "mainwindow/frmuklad.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {

namespace {

// Writes one caption by the control's real class: a Przycisk takes it through its own UstawNapis,
// anything else through the free function of that name. The parameter is a QObject because the
// tables mix menu entries with widgets. The text is passed on as program bytes, in which one byte
// such as \xB3 is one Polish letter of the Windows-1250 code page, so new texts need the same
// encoding.
void UstawTekst(QObject* k, const char* tekst)
{
    // The cast yields null for an object of another class, so a row needs no mark saying which way
    // its caption is written.
    if (auto* p = qobject_cast<Przycisk*>(k))
        p->UstawNapis(tekst);
    else
        UstawNapis(k, tekst);
}

}  // namespace

// Menu items whose caption changes with the language.
std::vector<frmuklad::TekstKontrolki> frmuklad::NapisyMenu() const
{
    // Each row holds the control, its Polish text and its English text, in that order. A literal
    // is cut in two where a letter from a to f follows a byte code: a hex escape takes in every
    // hex digit after it, so "mno\xBFenia" in one piece would read \xBFe as a single number too
    // big for a char. In "wz\xF3r" the r is no hex digit and no cut is needed. The & marks the
    // keyboard mnemonic of a Qt menu entry, and each language places its own.
    return {
        {menus.cwiczenia, "\xC6wi&czenia", "&Practice"},
        {menus.TabMnoz,
         "Tabliczka mno\xBF"
         "enia",
         "Multiplication Table"},
        {menus.zbiory, "&Pliki", "&Files"},
        {menus.zapodtext[0], "&Zapis tekstu", "&Save text"},
        {menus.zapodtext[1], "&Odczyt tekstu", "&Open text"},
        {menus.ZapisOdczytWektor[0], "Zapis grafiki wektorowej", "Save vectorial graphic"},
        {menus.ZapisOdczytWektor[1], "Odczyt grafiki wektorowej", "Open vectorial graphic"},
        {menus.zapisodczytobraz[0], "Z&apis grafiki (Bitmapa)", "Save graphic"},
        {menus.zapisodczyttabeli[0], "Zapis danych statystycznych", "Save statistical datas"},
        {menus.zapisodczyttabeli[1], "Odczyt danych statystycznych", "Open statistical datas"},
        {menus.liceum_podsta[0], "&Liceum", "Secondary school-2"},
        {menus.liceum_podsta[1], "&Pods: klasy starsze", "Secondary school-1"},
        {menus.liceum_podsta[2], "&Pods: klasy m\xB3odsze", "Basic school"},
        {menus.parametry, "&Edycja", "&Edit"},
        {menus.uklady_wspolrzedne,
         "&Uk\xB3"
         "ad wsp\xF3\xB3rz\xEA"
         "dnych w R+",
         "&Arrangement co-ordinate in R+"},
        {menus.przesun_wsp,
         "&Przesuni\xEA"
         "cie osi wsp\xF3\xB3rz\xEA"
         "dnych",
         "Shift axis"},
        {menus.ZapWyk,
         "Zapis wyk\xB3"
         "adniczy",
         "Save exponential"},
        {menus.mnu_parametry_wzor, "W&z\xF3r", "Example"},
        {menus.teksty, "&Tekst", "&Text"},
        {menus.pomocnik, "P&omoc", "&Help"},
        {menus.wyjscie,
         "&Wyj\x9C"
         "cie",
         "Exit"},
        {menus.funkcje_wybor[21], "Pani Kasia i pan Janek na spacerze.", "Woman Kate and man John on walk."},
        {menus.funkcje_wybor2[3], "Granica w punkcie (1)", "Border in point (1)"},
        {menus.funkcje_wybor2[4], "Granica w punkcie (2)", "Border in point (2)"},
        {menus.funkcje_wybor2[5],
         "Granica w niesko\xF1"
         "czono\x9C"
         "ci",
         "Border in infinity"},
        {menus.funkcje_wybor2[13], "Pole_prost. przy sta\xB3ym obw.", "Field of rect. at solid circuit"},
        {menus.funkcje_wybor2[14], "Cykloida", "Cycloid"},
        {menus.funkcje_wybor2[15], "Asteroida", "Asteroid"},
        {menus.funkcje_wybor2[16], "Rzut uko\x9Cny", "Slant throw"},
        {menus.ciekawe, "&Dla ciekawych", "For interesting"},
        {menus.rekurencja, "&Rekurencja", "Recurrence"},
        {menus.zapispol, "&Zapis polski", "Polish record"},
        {menus.liczbapi, "&Liczba pi", "number pi"},
        {menus.meta, "&Matematyk i dziewczyna", "Mathematician and girl"},
        {menus.gauss, "&Gauss ? A kto to taki ?", "Gauss? Who this such?"},
        {menus.losowanie, "&Czego nie potrafi\xB9 robi\xE6 komputery.", "What able to they be to make computers"},
        {menus.zima, "&Czego nie wiedzia\xB3 Kopernik.", "Kopernik did not know what"},
        {menus.wykres_statyk[1], "&wykres mat.", "Mathematical graph"},
        {menus.wykres_statyk[2], "&Histogram", "Histogram"},
        {menus.dzial_na_zbiorach,
         "&Dzia\xB3"
         "ania na kolorach ? ",
         "Working on colours"},
        {menus.labirynt, "&Labirynt (rozrywka)", "Labyrinth (entertainment)"},
        {menus.animacja, "&Animacja (wykres\xF3w f. tryg.)", "Animation trigonometr. f."},
        {menus.kat_pi6, "k\xB9t=pi/6", "Angle=pi/6"},
        {menus.kat_pi12, "k\xB9t=pi/12", "Angle=pi/12"},
        {menus.rozw_rownan, "&Miejsca zerowe", "Zero place"},
        {menus.pierwiastki, "&Pierwiastki jako granice", "Elements as borders"},
        {menus.bryly, "&Bry\xB3y", "Clod"},
        {menus.przyblizenia,
         "P&rzybli\xBF"
         "enia liczb (test)",
         "Approximation (test)"},
        {menus.liczby_pierwsze, "&Liczby pierwsze", "Number first"},
        {menus.Rozklady, "&NWD i NWW", "LCD and SCM"},
        {menus.dlugosc_okregu, "&D\xB3ugo\x9C\xE6 okr\xEAgu", "Length of circle"},
        {menus.ulameczki, "L&iczby wymierne 1", "Measurable number 1"},
        {menus.calkowite, "&Liczby wymierne 2", "Measurable number 2"},
        {menus.uklady_liczenia,
         "&Uk\xB3"
         "ady liczenia",
         "Arrangements of calculation"},
        {menus.wlasnosci_dzialan,
         "&W\xB3"
         "asno\x9C"
         "ci dzia\xB3"
         "a\xF1",
         "Property of workings"},
        {menus.funkcje_wprowadzenie, "&Funkcje", "Functions"},
    };
}

// Captions and texts of other controls that change with the language.
std::vector<frmuklad::TekstKontrolki> frmuklad::NapisyKontrolek() const
{
    // These rows hold only what stands on the control itself. Its tool tip has a separate row in
    // tlumacz: kolumnaPrawa.pole_f shows "P" or "F" here and is explained by a whole sentence
    // there. A new key with both therefore needs an entry in each table. The rows hold pointers
    // read at the time of the call, so the controls must already have been created.
    return {
        {odwzorowania.cwicenia, "\xC6wicz.", "Exerc."},
        {odwzorowania.Label_fun, "wz\xF3r funkcji", "Function pattern"},
        {odwzorowania.fr_punktacja, "Punktacja", "Scoring"},
        {odwzorowania.Fram, "Wyb\xF3r", "Choice"},
        {odwzorowania.cwic[0], "\xE6wicz1", "exerc1"},
        {odwzorowania.cwic[1], "\xE6wicz2", "exerc2"},
        {odwzorowania.cwic[2], "\xE6wicz3", "exerc3"},
        {odwzorowania.trud[0], "poz1", "lev1"},
        {odwzorowania.trud[1], "poz2", "lev2"},
        {odwzorowania.trud[2], "poz3", "lev3"},
        {odwzorowania.Frame4, "Dziedzina", "Field"},
        {odwzorowania.losow_wybor[0], "Zmiana", "Change"},
        {odwzorowania.losow_wybor[1],
         "Warto\x9C"
         "ci",
         "Value"},
        {odwzorowania.fun_odwrot, "Funkcja odwrotna", "Reverse function"},
        {odwzorowania.ukrycie, "Ukryj", "Hide"},
        {odwzorowania.komputer, "Komp.", "Comp."},
        {odwzorowania.us, "Usu\xF1", "Remove"},
        {odwzorowania.zbior_wartosci,
         "Zbi\xF3r warto\x9C"
         "ci",
         "Set of values"},
        {kalk.info_usun, "Usu\xF1", "Remove"},
        {kalk.cmd_oblicz, "Oblicz", "Count"},
        {kalk.katyw, "K\xB9ty w stopniach", "Angles in degrees"},
        {boczny.statyk_op[0], "wykres m.", "graph m."},
        {boczny.statyk_text[0], "szeroko\x9C\xE6=", "width="},
        {boczny.statyk_text[1], "odst\xEApy=", "spaces="},
        {boczny.granica_p, "gp", "gr"},
        {boczny.otocz_pokaz, "tak", "yes"},
        {boczny.eps_pokaz, "tak", "yes"},
        {boczny.statyk_srednia, "\x9Cr.", "av"},
        {boczny.statyk_koniec, "koniec", "end"},
        {boczny.calka[0], "dol. gr. a=", "boot.gr.a="},
        {boczny.calka[1], "g\xF3r. gr. b=", "upp.gr.b="},
        {boczny.calka[2],
         "l. cz\xEA\x9C"
         "ci=",
         "n. freq.="},
        {boczny.calka_kl[0], "Oblicz", "Count"},
        {boczny.calka_kl[1], "Zamknij", "Close"},
        {boczny.otoczenie_koniec, "Zamknij", "Close"},
        {boczny.stop_rad, "k\xB9t(radiany)", "angl(radians)"},
        {boczny.przek_wyjscie, "Zamknij", "Close"},
        {kolumnaPrawa.Check[1], "f.od.", "f.op."},
        {kolumnaPrawa.pole_f, "P", "F"},
        {kolumnaPrawa.Check[4], "C", "T"},
        {narzedzia.suma_wek, "S->", "C"},
        {kolumnaPrawa.param[1], "S", "M"},
        {kolumnaPrawa.param[3], "K", "C"},
        {kolumnaPrawa.Check[3], "rys", "dra(0)"},
        {boczny.rys_przek, "rys", "dra (0)"},
        {pasek.wymie, "S", "M"},
    };
}

// Puts the Polish column on every control of both tables, whatever Jezyk says. It has to come
// before tlumacz: run after an English tlumacz, it would cover the English captions with Polish
// ones.
void frmuklad::NapisyProjektu()
{
    // The braced list keeps both returned tables alive until the outer loop ends, so the
    // references into them stay valid. The tables are built anew on each call and nothing is
    // stored in the window.
    for (const auto& tabela : {NapisyMenu(), NapisyKontrolek()})
        for (const TekstKontrolki& t : tabela)
            UstawTekst(t.kontrolka, t.polski);
    // This entry is in neither table, so it is written by hand. tlumacz repeats the same Polish
    // text, and the two must be changed together.
    UstawNapis(menus.funkcje_rysowania, "Funkcje rysowania (prawy przycisk myszki)");
}

// Works in a fixed order: first the texts that depend on the language, then the tool tips for
// either language, then the captions, and last a tool tip copied from one face of a key to the
// other. It reaches through several key pointers, such as boczny.Alto and kolumnaPrawa.litery,
// without a test, so the whole window must be built before the call.
void frmuklad::tlumacz()
{
    // Only the value 1 means Polish; every other value gives English.
    const bool polski = Jezyk == 1;
    UstawTekstyWspolne();
    // The language may have changed since the window loaded (the start
    // window's flag): what is built from it is built again.
    UstawNapisyPionowe(stan);
    // Both texts are read from stan, so these lines must stay after UstawNapisyPionowe, which is
    // given stan to fill for the current language. Mind the indexes: box 1 takes
    // NapisPrzeciwdziedzina and box 0 NapisDziedzina.
    UstawNapis(odwzorowania.ext3[1], stan.NapisPrzeciwdziedzina);
    UstawNapis(odwzorowania.ext3[0], stan.NapisDziedzina);
    odwzorowania_panel().gromadka();

    // The same row type as in the caption tables, but here the two texts are tool tips. For the
    // keys that have a raised and a pressed face the row names the raised one, through
    // Podniesiony(). The list is not const because the rows of the mapping boxes are added to it
    // below.
    std::vector<TekstKontrolki> podpowiedzi = {
        {kolumnaPrawa.check_cienka, "Linia cienka", "The fine line"},
        {kolumnaPrawa.check_gruba, "Linia gruba", "The thick line"},
        {boczny.granica_p, "granica prawostronna", "handed limit"},
        {boczny.granica_l, "granica lewostronna", "left-sided limit"},
        {kolumnaPrawa.param[0], "Wykres punktowy.", "Scatter plot."},
        {kolumnaPrawa.param[3], "Kolor linii", "Color line."},
        {kolumnaPrawa.pole_f,
         "Przybli\xBF"
         "one wyznaczanie pola figury mi\xEA"
         "dzy krzyw\xB9 a osi\xB9 x.",
         "Approximate marking of field of figure between curve and axis x."},
        {kolumnaPrawa.param[1], "Siatka", "Grid system"},
        {kolumnaPrawa.Check[0],
         "Warto\x9C\xE6 bezwzgl\xEA"
         "dna",
         "The absolute value"},
        {kolumnaPrawa.Check[1], "Funkcja odwrotna", "Inverse function"},
        {kolumnaPrawa.Check[2], "Cz\xEA\x9C\xE6 ca\xB3kowita", "Part of the total"},
        {kolumnaPrawa.Check[4], "Liczby ca\xB3kowite", "Integers"},
        {boczny.Alto->Podniesiony(), "Automatyczne wprowadzanie danych.", "Automatic data entry."},
        {kolumnaPrawa.litery->Podniesiony(),
         "Zmiana kroju czcionki (dzia\xB3"
         "ania na zbiorach).",
         "Change the font(operations on sets)."},
        {pasek.row_param->Podniesiony(), "Rysowanie krzywych okre\x9Clonych r\xF3wnaniami parametrycznymi.",
         "Drawing curves defined parametric equations."},
        {pasek.row_biegun->Podniesiony(),
         "Rysowanie krzywych we wsp\xF3\xB3rz\xEA"
         "dnych biegunowych.(Alt+strza\xB3ki-rysowanie promienia)",
         "Drawing curves in polar coordinates. (Alt + arrow-drawing radius)"},
        {kolumnaPrawa.cmdstart, "Czyszczenie ekranu.", "Cleaning screen."},
        {kolumnaPrawa.cmdrysujf,
         "Wywo\xB3"
         "anie funkcji rysowania.",
         "Calling the function draw."},
        {narzedzia.check_wektor,
         "Rysowanie wektor\xF3w. ENTER - wsp\xF3lrz\xEA"
         "dne wektora",
         "Drawing of vectors. Pressing ENTER passes component vector."},
        {kolumnaPrawa.klawisz_kolor, "Zmiana koloru rysowanych linii.", "Change the color of the lines."},
        {odwzorowania.losow_wybor[0], "Zmiana dziedziny funkcji.", "Changing the domain of the function."},
        {odwzorowania.losow_wybor[1],
         "Wyznaczanie warto\x9C"
         "ci funkcji.",
         "Determining the value of the function."},
        {pasek.otoczenie->Podniesiony(), "Zaznaczanie otoczenia punktu.", "Surroundings point."},
        {kolumnaPrawa.pan->Podniesiony(),
         "Zmiana uk\xB3"
         "adu wsp\xF3\xB3rz\xEA"
         "dnych ze standardowego na uniwersalny.",
         "Change of arrangement co-ordinate from standard on universal."},
        {pasek.przedzialek, "Zatwierdzenie granic przedzia\xB3u.", "Approval of the range."},
        {boczny.rys_przek,
         "Wy\xB3\xB9"
         "czanie rysowania.",
         "Turning off the drawing."},
        {kolumnaPrawa.styl, "Zmiana stylu rysowanych odcink\xF3w.", "Changing the style of drawn sections."},
        {narzedzia.suma_wek, "Suma narysowanych wektor\xF3w.", "The sum drawn vectors."},
        {odwzorowania.zbior_wartosci,
         "Usuwanie element\xF3w nie nale\xBF\xB9"
         "cych do warto\x9C"
         "ci funkcji.",
         "Remove items not belonging to the value of the function."},
    };
    // Adds 24 rows, eight boxes in each of three columns, all with the same text. The boxes are
    // counted from 1, as in the layout code, so index 0 is left out. The rows must be added before
    // the loop that writes the tool tips.
    for (int i = 1; i <= 8; ++i)
        for (auto* tablica : {&odwzorowania.ext1, &odwzorowania.ext2, &odwzorowania.ext2_bis})
            podpowiedzi.push_back({(*tablica)[i], "Enter - zatwierdzenie. Doubleclick - usuwanie.",
                                   "Enter - approval. Doubleclick - removal."});

    // The cast from QObject to QWidget is unchecked, so this list may hold widgets only. A QAction
    // from menus would compile here and give undefined behaviour, although it is welcome in the
    // caption tables. Tool tips are written in both languages, so each call replaces the earlier
    // ones.
    for (const TekstKontrolki& t : podpowiedzi)
        UstawPodpowiedz(static_cast<QWidget*>(t.kontrolka), polski ? t.polski : t.angielski);
    // The Polish branch does not go through the caption tables or touch the four angle texts. It
    // counts on the Polish captions standing there already, from the design or from
    // NapisyProjektu.
    if (polski) {
        // The caption of sprawdzenie is in neither table and NapisyProjektu does not write it, so
        // both branches set it here.
        UstawNapis(odwzorowania.sprawdzenie, "Sprawd\x9F.");
        UstawNapis(menus.funkcje_rysowania, "Funkcje rysowania (prawy przycisk myszki)");
    } else {
        UstawNapis(odwzorowania.sprawdzenie, "Check");
        UstawNapis(menus.funkcje_rysowania, "Functions of drawing (right mouse button)");
        // UstawTekst is needed here rather than UstawNapis, since the tables also hold Przycisk
        // keys. As an example, kolumnaPrawa.param[3] goes from "K" to "C".
        for (const auto& tabela : {NapisyMenu(), NapisyKontrolek()})
            for (const TekstKontrolki& t : tabela)
                UstawTekst(t.kontrolka, t.angielski);
        // Shared texts for captions written later, beyond this pass. This one equals the English
        // caption of kalk.katyw in the table above, so change both together.
        NapisStopnie = "Angles in degrees";
        NapisRadiany = "Angles in radians";
        // The short forms are for narrow places: UkladPrzedzialow puts NapisStopnieKrotki on
        // kalk.katyw when the window is scaled and SkalaOknaY is below 1.3. It reads the text at
        // that moment, so a later change shows only once the caption is written again.
        NapisStopnieKrotki = "Angles in deg.";
        NapisRadianyKrotki = "Angles in rad.";
    }
    // The list gave the tool tip of litery to its raised face only, so the pressed face gets a
    // copy. This must follow the loop that writes the tool tips, or it would copy the text from
    // before this call.
    kolumnaPrawa.litery->Wcisniety()->setToolTip(kolumnaPrawa.litery->Podniesiony()->toolTip());
}

}  // namespace narvoA
