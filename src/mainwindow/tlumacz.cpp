// tlumacz: the main window's captions, menu items and tool tips in the
// language Jezyk. The window is designed with the Polish column of the
// tables below; in Polish tlumacz writes only the tool tips and two captions,
// in English everything.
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
#include "mainwindow/frmuklad.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/przycisk.h"

namespace narvoA {

namespace {

// Writes one caption to a control known only as a QObject, so that one table can mix menus,
// actions and widgets. NapisyProjektu and tlumacz both send their table rows through it.
void UstawTekst(QObject* k, const char* tekst)
{
    // The cast gives null for anything that is not a Przycisk, which sends menus, actions and
    // ordinary widgets to the general UstawNapis. The test comes first because a Przycisk is a
    // QObject too, so the general function would accept it just as readily and its own UstawNapis
    // would be passed over.
    if (auto* p = qobject_cast<Przycisk*>(k))
        p->UstawNapis(tekst);
    else
        UstawNapis(k, tekst);
}

}  // namespace

// Menu items whose caption changes with the language.
std::vector<frmuklad::TekstKontrolki> frmuklad::NapisyMenu() const
{
    // A row is control, Polish, English; swapping the two texts would swap the languages. An
    // ampersand stands before the mnemonic letter. Polish letters are single Windows-1250 bytes,
    // and a literal is split where the next letter is also a hex digit: in "mno\xBF" "enia" the e
    // would otherwise join the escape as \xBFe, which does not fit a char. In "m\xB3odsze" the o
    // is no hex digit, so no split is needed.
    return {
        {cwiczenia, "\xC6wi&czenia", "&Practice"},
        {TabMnoz, "Tabliczka mno\xBF" "enia", "Multiplication Table"},
        {zbiory, "&Pliki", "&Files"},
        {zapodtext[0], "&Zapis tekstu", "&Save text"},
        {zapodtext[1], "&Odczyt tekstu", "&Open text"},
        {ZapisOdczytWektor[0], "Zapis grafiki wektorowej", "Save vectorial graphic"},
        {ZapisOdczytWektor[1], "Odczyt grafiki wektorowej", "Open vectorial graphic"},
        {zapisodczytobraz[0], "Z&apis grafiki (Bitmapa)", "Save graphic"},
        {zapisodczyttabeli[0], "Zapis danych statystycznych", "Save statistical datas"},
        {zapisodczyttabeli[1], "Odczyt danych statystycznych", "Open statistical datas"},
        {liceum_podsta[0], "&Liceum", "Secondary school-2"},
        {liceum_podsta[1], "&Pods: klasy starsze", "Secondary school-1"},
        {liceum_podsta[2], "&Pods: klasy m\xB3odsze", "Basic school"},
        {parametry, "&Edycja", "&Edit"},
        {uklady_wspolrzedne, "&Uk\xB3" "ad wsp\xF3\xB3rz\xEA" "dnych w R+", "&Arrangement co-ordinate in R+"},
        {przesun_wsp, "&Przesuni\xEA" "cie osi wsp\xF3\xB3rz\xEA" "dnych", "Shift axis"},
        {ZapWyk, "Zapis wyk\xB3" "adniczy", "Save exponential"},
        {mnu_parametry_wzor, "W&z\xF3r", "Example"},
        {teksty, "&Tekst", "&Text"},
        {pomocnik, "P&omoc", "&Help"},
        {wyjscie, "&Wyj\x9C" "cie", "Exit"},
        {funkcje_wybor[21], "Pani Kasia i pan Janek na spacerze.", "Woman Kate and man John on walk."},
        {funkcje_wybor2[3], "Granica w punkcie (1)", "Border in point (1)"},
        {funkcje_wybor2[4], "Granica w punkcie (2)", "Border in point (2)"},
        {funkcje_wybor2[5], "Granica w niesko\xF1" "czono\x9C" "ci", "Border in infinity"},
        {funkcje_wybor2[13], "Pole_prost. przy sta\xB3ym obw.", "Field of rect. at solid circuit"},
        {funkcje_wybor2[14], "Cykloida", "Cycloid"},
        {funkcje_wybor2[15], "Asteroida", "Asteroid"},
        {funkcje_wybor2[16], "Rzut uko\x9Cny", "Slant throw"},
        {ciekawe, "&Dla ciekawych", "For interesting"},
        {rekurencja, "&Rekurencja", "Recurrence"},
        {zapispol, "&Zapis polski", "Polish record"},
        {liczbapi, "&Liczba pi", "number pi"},
        {meta, "&Matematyk i dziewczyna", "Mathematician and girl"},
        {gauss, "&Gauss ? A kto to taki ?", "Gauss? Who this such?"},
        {losowanie, "&Czego nie potrafi\xB9 robi\xE6 komputery.", "What able to they be to make computers"},
        {zima, "&Czego nie wiedzia\xB3 Kopernik.", "Kopernik did not know what"},
        {wykres_statyk[1], "&wykres mat.", "Mathematical graph"},
        {wykres_statyk[2], "&Histogram", "Histogram"},
        {dzial_na_zbiorach, "&Dzia\xB3" "ania na kolorach ? ", "Working on colours"},
        {labirynt, "&Labirynt (rozrywka)", "Labyrinth (entertainment)"},
        {animacja, "&Animacja (wykres\xF3w f. tryg.)", "Animation trigonometr. f."},
        {kat_pi6, "k\xB9t=pi/6", "Angle=pi/6"},
        {kat_pi12, "k\xB9t=pi/12", "Angle=pi/12"},
        {rozw_rownan, "&Miejsca zerowe", "Zero place"},
        {pierwiastki, "&Pierwiastki jako granice", "Elements as borders"},
        {bryly, "&Bry\xB3y", "Clod"},
        {przyblizenia, "P&rzybli\xBF" "enia liczb (test)", "Approximation (test)"},
        {liczby_pierwsze, "&Liczby pierwsze", "Number first"},
        {Rozklady, "&NWD i NWW", "LCD and SCM"},
        {dlugosc_okregu, "&D\xB3ugo\x9C\xE6 okr\xEAgu", "Length of circle"},
        {ulameczki, "L&iczby wymierne 1", "Measurable number 1"},
        {calkowite, "&Liczby wymierne 2", "Measurable number 2"},
        {uklady_liczenia, "&Uk\xB3" "ady liczenia", "Arrangements of calculation"},
        {wlasnosci_dzialan, "&W\xB3" "asno\x9C" "ci dzia\xB3" "a\xF1", "Property of workings"},
        {funkcje_wprowadzenie, "&Funkcje", "Functions"},
    };
}

// Captions and texts of other controls that change with the language.
std::vector<frmuklad::TekstKontrolki> frmuklad::NapisyKontrolek() const
{
    // A control needs a row here only if its caption differs between the languages; the table
    // loops leave all others alone, as they do granica_l beside granica_p. Captions and tool tips
    // are separate texts: granica_p is "gp" or "gr" here but has a whole phrase in tlumacz. Short
    // captions can repeat, such as the Polish "S" of both param[1] and wymie, so look a row up by
    // its control and not by its text.
    return {
        {cwicenia, "\xC6wicz.", "Exerc."},
        {Label_fun, "wz\xF3r funkcji", "Function pattern"},
        {fr_punktacja, "Punktacja", "Scoring"},
        {Fram, "Wyb\xF3r", "Choice"},
        {cwic[0], "\xE6wicz1", "exerc1"},
        {cwic[1], "\xE6wicz2", "exerc2"},
        {cwic[2], "\xE6wicz3", "exerc3"},
        {trud[0], "poz1", "lev1"},
        {trud[1], "poz2", "lev2"},
        {trud[2], "poz3", "lev3"},
        {Frame4, "Dziedzina", "Field"},
        {losow_wybor[0], "Zmiana", "Change"},
        {losow_wybor[1], "Warto\x9C" "ci", "Value"},
        {fun_odwrot, "Funkcja odwrotna", "Reverse function"},
        {ukrycie, "Ukryj", "Hide"},
        {komputer, "Komp.", "Comp."},
        {us, "Usu\xF1", "Remove"},
        {zbior_wartosci, "Zbi\xF3r warto\x9C" "ci", "Set of values"},
        {info_usun, "Usu\xF1", "Remove"},
        {cmd_oblicz, "Oblicz", "Count"},
        {katyw, "K\xB9ty w stopniach", "Angles in degrees"},
        {statyk_op[0], "wykres m.", "graph m."},
        {statyk_text[0], "szeroko\x9C\xE6=", "width="},
        {statyk_text[1], "odst\xEApy=", "spaces="},
        {granica_p, "gp", "gr"},
        {otocz_pokaz, "tak", "yes"},
        {eps_pokaz, "tak", "yes"},
        {statyk_srednia, "\x9Cr.", "av"},
        {calka[0], "dol. gr. a=", "boot.gr.a="},
        {calka[1], "g\xF3r. gr. b=", "upp.gr.b="},
        {calka[2], "l. cz\xEA\x9C" "ci=", "n. freq.="},
        {stop_rad, "k\xB9t(radiany)", "angl(radians)"},
        {Check[1], "f.od.", "f.op."},
        {pole_f, "P", "F"},
        {Check[4], "C", "T"},
        {suma_wek, "S->", "C"},
        {param[1], "S", "M"},
        {param[3], "K", "C"},
        {Check[3], "rys", "dra(0)"},
        {rys_przek, "rys", "dra (0)"},
        {wymie, "S", "M"},
    };
}

// Puts the Polish column on the controls. It belongs before tlumacz: run after an English tlumacz,
// it would write Polish over the translated captions. The caption of sprawdzenie is not set here,
// because tlumacz writes it in both languages.
void frmuklad::NapisyProjektu()
{
    // Both lists are built before the first caption is written, and they live until the loop ends.
    // They copy the control pointers held at this moment, so the controls must have been created
    // by now.
    for (const auto& tabela : {NapisyMenu(), NapisyKontrolek()})
        for (const TekstKontrolki& t : tabela)
            UstawTekst(t.kontrolka, t.polski);
    // This item is in neither table, so it needs a line of its own. The same Polish text stands in
    // tlumacz; change both together.
    UstawNapis(funkcje_rysowania, "Funkcje rysowania (prawy przycisk myszki)");
}

// Works in three steps: the common texts, a tool tip for each listed control, then the captions.
// It picks the language anew on each call and keeps no record of the last one. The Polish branch
// does not go through the caption tables and relies on the texts of NapisyProjektu being in place.
void frmuklad::tlumacz()
{
    // Only 1 means Polish; any other value of Jezyk selects English.
    const bool polski = Jezyk == 1;
    // Runs for both languages and ahead of the rest, so where a text is set twice the one written
    // further down stays.
    UstawTekstyWspolne();

    // The tips use the same row type as the captions, but each control here must be a widget,
    // which a menu action is not. A KlawiszObrazkowy is entered through its raised image. Alto,
    // litery, row_param, row_biegun, otoczenie and pan are dereferenced while the list is built,
    // so they must exist before tlumacz is called.
    std::vector<TekstKontrolki> podpowiedzi = {
        {check_cienka, "Linia cienka", "The fine line"},
        {check_gruba, "Linia gruba", "The thick line"},
        {granica_p, "granica prawostronna", "handed limit"},
        {granica_l, "granica lewostronna", "left-sided limit"},
        {param[0], "Wykres punktowy.", "Scatter plot."},
        {param[3], "Kolor linii", "Color line."},
        {pole_f, "Przybli\xBF" "one wyznaczanie pola figury mi\xEA" "dzy krzyw\xB9 a osi\xB9 x.",
         "Approximate marking of field of figure between curve and axis x."},
        {param[1], "Siatka", "Grid system"},
        {Check[0], "Warto\x9C\xE6 bezwzgl\xEA" "dna", "The absolute value"},
        {Check[1], "Funkcja odwrotna", "Inverse function"},
        {Check[2], "Cz\xEA\x9C\xE6 ca\xB3kowita", "Part of the total"},
        {Check[4], "Liczby ca\xB3kowite", "Integers"},
        {Alto->Podniesiony(), "Automatyczne wprowadzanie danych.", "Automatic data entry."},
        {litery->Podniesiony(), "Zmiana kroju czcionki (dzia\xB3" "ania na zbiorach).",
         "Change the font(operations on sets)."},
        {row_param->Podniesiony(), "Rysowanie krzywych okre\x9Clonych r\xF3wnaniami parametrycznymi.",
         "Drawing curves defined parametric equations."},
        {row_biegun->Podniesiony(),
         "Rysowanie krzywych we wsp\xF3\xB3rz\xEA" "dnych biegunowych.(Alt+strza\xB3ki-rysowanie promienia)",
         "Drawing curves in polar coordinates. (Alt + arrow-drawing radius)"},
        {cmdstart, "Czyszczenie ekranu.", "Cleaning screen."},
        {cmdrysujf, "Wywo\xB3" "anie funkcji rysowania.", "Calling the function draw."},
        {check_wektor, "Rysowanie wektor\xF3w. ENTER - wsp\xF3lrz\xEA" "dne wektora",
         "Drawing of vectors. Pressing ENTER passes component vector."},
        {klawisz_kolor, "Zmiana koloru rysowanych linii.", "Change the color of the lines."},
        {losow_wybor[0], "Zmiana dziedziny funkcji.", "Changing the domain of the function."},
        {losow_wybor[1], "Wyznaczanie warto\x9C" "ci funkcji.", "Determining the value of the function."},
        {otoczenie->Podniesiony(), "Zaznaczanie otoczenia punktu.", "Surroundings point."},
        {pan->Podniesiony(), "Zmiana uk\xB3" "adu wsp\xF3\xB3rz\xEA" "dnych ze standardowego na uniwersalny.",
         "Change of arrangement co-ordinate from standard on universal."},
        {przedzialek, "Zatwierdzenie granic przedzia\xB3u.", "Approval of the range."},
        {rys_przek, "Wy\xB3\xB9" "czanie rysowania.", "Turning off the drawing."},
        {styl, "Zmiana stylu rysowanych odcink\xF3w.", "Changing the style of drawn sections."},
        {suma_wek, "Suma narysowanych wektor\xF3w.", "The sum drawn vectors."},
        {zbior_wartosci, "Usuwanie element\xF3w nie nale\xBF\xB9" "cych do warto\x9C" "ci funkcji.",
         "Remove items not belonging to the value of the function."},
    };
    // The boxes 1 to 8 of the three arrays share one tip, which adds 24 rows; element 0 is passed
    // over. The arrays are taken by address, so they are not copied, and the braced list compiles
    // only while all three have the same type.
    for (int i = 1; i <= 8; ++i)
        for (auto* tablica : {&ext1, &ext2, &ext2_bis})
            podpowiedzi.push_back({(*tablica)[i], "Enter - zatwierdzenie. Doubleclick - usuwanie.",
                                   "Enter - approval. Doubleclick - removal."});

    // The static cast is not checked at run time: a row holding a QAction would compile and then
    // be used as a widget. Unlike the captions, the tips are written in Polish as well, so the
    // column is chosen for each row.
    for (const TekstKontrolki& t : podpowiedzi)
        UstawPodpowiedz(static_cast<QWidget*>(t.kontrolka), polski ? t.polski : t.angielski);
    // These two captions are in neither table, so each branch has to write them itself.
    if (polski) {
        UstawNapis(sprawdzenie, "Sprawd\x9F.");
        UstawNapis(funkcje_rysowania, "Funkcje rysowania (prawy przycisk myszki)");
    } else {
        UstawNapis(sprawdzenie, "Check");
        UstawNapis(funkcje_rysowania, "Functions of drawing (right mouse button)");
        // The controls carry Polish captions until now, so English has to replace each row of both
        // tables.
        for (const auto& tabela : {NapisyMenu(), NapisyKontrolek()})
            for (const TekstKontrolki& t : tabela)
                UstawTekst(t.kontrolka, t.angielski);
        // Texts for the angle unit, a long and a short form for each of degrees and radians. The
        // first equals the English caption of katyw in NapisyKontrolek; keep the two alike.
        NapisStopnie = "Angles in degrees";
        NapisRadiany = "Angles in radians";
        NapisStopnieKrotki = "Angles in deg.";
        NapisRadianyKrotki = "Angles in rad.";
    }
    // The pressed image of litery is a separate widget, shown while the raised one is hidden, and
    // needs the tip too. The copy must follow the loop above, or it would take over the tip from
    // before this call.
    litery->Wcisniety()->setToolTip(litery->Podniesiony()->toolTip());
}

}  // namespace narvoA
