// The texts are written here in UTF-8 for the reader and become the
// program's single-byte text once, where they are handed out.
#include "mainwindow/lekcje_wbudowane.h"

#include <QString>

#include "engine/liczby.h"
#include "engine/tekst.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {

// A text with "\n" line breaks and "," decimal commas marked as "{,}".
std::string Lekcja(const char* utf8)
{
    // The breaks are replaced once the text is in single bytes. The literals must hold bare "\n":
    // one written as "\r\n" would come out with two carriage returns.
    std::string t = Replace(ZUnicode(QString::fromUtf8(utf8)), "\n", "\r\n");
    // Just the marked commas change, so those in the prose stay. "0{,}5" becomes "0,5" or "0.5" by
    // the separator in force at the time of the call, and a text fetched later follows a changed
    // separator.
    return Replace(t, "{,}", SeparatorDziesietny);
}

}  // namespace

// The number 0,5 that the reader is told to replace is the one LekcjeTekstowe::KrzywaZimy writes
// into the formula field, so the two must be changed together. With 0,0167 the radius runs from 1
// - 0.0167 = 0.9833 to 1.0167, less than 2% away from the unit circle, which is the small
// difference step 3 speaks of.
std::string TekstZimy()
{
    return Lekcja(
        "Czego nie wiedział Kopernik\n"
        "\n"
        "Mikołaj Kopernik umieścił Słońce w środku układu planet, ale sądził, że Ziemia krąży wokół niego po okręgu. "
        "Dopiero Jan Kepler pokazał, że orbita Ziemi jest elipsą, a Słońce leży w jednym z jej ognisk.\n"
        "\n"
        "Na ekranie elipsa jest zapisana we współrzędnych biegunowych:\n"
        "    r = (1-e^2)/(1-e cos t),\n"
        "gdzie e to mimośród elipsy (0 dla okręgu, bliski 1 dla elipsy bardzo wydłużonej). Biegun układu, czyli punkt "
        "(0; 0), jest ogniskiem elipsy - w nim leży Słońce.\n"
        "\n"
        "1) Naciśnij klawisz rysowania: zobaczysz elipsę o mimośrodzie 0{,}5.\n"
        "2) Zmień w równaniu elipsy liczbę 0{,}5 na 0{,}0167 (to mimośród orbity Ziemi) i narysuj ją jeszcze raz.\n"
        "3) Klawiszem F2 narysuj okrąg o środku w Słońcu i porównaj go z orbitą. Różnicy prawie nie widać: dlatego "
        "Kopernik mógł jej nie zauważyć.\n"
        "\n"
        "Naciskając klawisz ALT +'strzałki' możesz obejrzeć symulację obrotu Ziemi wokół Słońca.\n");
}

// The physicist's claim holds by the numbers: (1/2)^10 = 1/1024, about 0.00098, just under one
// thousandth. Nine seconds would leave 1/512, which is too much, so the ten in the text can't be
// lowered.
std::string TekstMety()
{
    // Neighbouring literals are joined with nothing between them, so a piece that breaks off
    // inside a sentence has to end with a space.
    return Lekcja(
        "Matematyk i dziewczyna\n"
        "\n"
        "Matematyk i fizyk stanęli na starcie, a na mecie czekała dziewczyna. Sędzia ogłosił zasadę biegu: co sekundę "
        "wolno przebiec połowę drogi, która jeszcze została do mety.\n"
        "\n"
        "Matematyk usiadł na trawie. - Po n sekundach zostaje mi (1/2)^n drogi. Ta liczba jest dodatnia dla każdego n, "
        "więc nigdy nie dobiegnę.\n"
        "\n"
        "Fizyk pobiegł. - Po dziesięciu sekundach zostanie mi mniej niż jedna tysięczna drogi. To mniej niż grubość "
        "kartki: dla mnie to już meta.\n"
        "\n"
        "Obaj mieli rację. Odległość od mety dąży do zera, choć zerem się nie staje. Tak samo zachowuje się funkcja y "
        "= 1/x, gdy x rośnie, i ciąg a(n) = 1/n, gdy rośnie n: ich granicą jest 0. Narysuj y = 1/x i przesuwaj punkt "
        "po wykresie w prawo - wykres zbliża się do osi x, ale jej nie przecina.\n"
        "\n"
        "PS. Dziewczyna poszła na lody z fizykiem.\n");
}

// The examples follow the reading from the right that the text teaches. In "* + 2 3 - 5 1" the
// minus gives 4, the plus gives 5 and the product is 20; in "+ 3 * 2 4" the product 8 comes first
// and the sum is 11. Anyone who edits an example has to work out its infix form and result again.
std::string TekstZapisuPolskiego()
{
    // The spaces before "oznacza" line the examples up in a column, so a longer example needs
    // fewer of them.
    return Lekcja(
        "Zapis polski\n"
        "\n"
        "Jan Łukasiewicz, polski logik, wymyślił zapis wyrażeń bez nawiasów: "
        "znak działania stoi przed swoimi dwoma argumentami. Taki zapis nazywamy zapisem polskim (prefiksowym).\n"
        "\n"
        "Przykłady:\n"
        "    * + 2 3 - 5 1    oznacza  (2 + 3) * (5 - 1) = 20\n"
        "    + 3 * 2  4       oznacza  3 + 2 * 4 = 11\n"
        "    * + 3 2 4        oznacza  (3 + 2) * 4 = 20\n"
        "\n"
        "Wyrażenie czytamy od prawej strony: każdy znak działania zabiera dwie liczby stojące za nim i wstawia w ich "
        "miejsce wynik.\n"
        "\n"
        "Program postępuje podobnie. Wpisany wzór funkcji tłumaczy tylko raz na ciąg działań bez nawiasów, w "
        "kolejności, w jakiej trzeba je wykonać. Potem dla każdego x podstawia liczbę w miejsce zmiennej i wykonuje "
        "gotowe działania jedno po drugim. Dlatego wykres rysuje się szybko, choć wzór trzeba obliczyć setki razy.\n"
        "\n"
        "I to by było tyle.\n"
        "==============================================\n");
}

// The accuracy promised for the 60-gon can be checked for radius 1: the inscribed perimeter is 120
// sin 3° = 6.2803, the circumscribed 120 tan 3° = 6.2889, and their mean 6.2846 differs from 2*pi
// = 6.2832 by about 0.0014, well within 0.01. The bound is stated for radius 1 and the error grows
// with the radius.
std::string TekstDlugosciOkregu()
{
    return Lekcja(
        "Aby wykonać demonstrację należy :\n"
        "1) Uruchomić podprogram 'histogram'\n"
        "2) Narysować przy pomocy klawisza F2 okrąg.\n"
        "3) Naciskamy klawisz 'shift'-F3 a następnie sam F3 ,'shift'-F4 i F4 itd. aż do F9.\n"
        "------------------------------------------------------------\n"
        "Shift z klawiszem F3..F9 rysuje wielokąt foremny opisany na okręgu, sam klawisz - wielokąt wpisany w okrąg. "
        "Obwody obu wielokątów trafiają do tabeli, a histogram pokazuje, jak się do siebie zbliżają. Obwód wielokąta "
        "wpisanego jest mniejszy od długości okręgu, a obwód opisanego - większy. Gdy liczba boków rośnie, oba obwody "
        "dążą do wspólnej granicy: długości okręgu 2*pi*r. Klawisz F9 rysuje 60-kąt wpisany w okrąg lub opisany na "
        "okręgu. Średnia obu jego obwodów daje długość okręgu o promieniu 1 z dokładnością do 0{,}01.\n"
        "------------------------------------------------------------\n"
        "Własne wartości wpisujesz do tabeli przez pola 'x=' i 'y=':\n"
        "w polu 'x=' podpis kolumny, w polu 'y=' wartość, na przykład obliczoną w kalkulatorze; klawisz Enter przenosi "
        "je do tabeli.\n");
}

// This text has no marked decimals, so it reads the same with every separator. A measured triangle
// with legs 3 and 4 gives 9 + 16 = 25 and a hypotenuse of 5.
std::string TekstPitagorasa()
{
    return Lekcja(
        "Twierdzenie Pitagorasa\n"
        "\n"
        "W trójkącie prostokątnym suma kwadratów długości przyprostokątnych jest równa kwadratowi długości "
        "przeciwprostokątnej:\n"
        "    a^2 + b^2 = c^2.\n"
        "Na każdym boku trójkąta można zbudować kwadrat: pole kwadratu na przeciwprostokątnej jest sumą pól dwóch "
        "pozostałych kwadratów.\n"
        "\n"
        "Naciśnij klawisz CTRL+F11(może być wielokrotnie).\n"
        "\n"
        "ćwiczenia\n"
        "Narysuj odcinek przy wciśniętym klawiszu CTRL.\n"
        "1)Naciśnij klawisz CTRL+F11\n"
        "lub\n"
        "2)Nacisnij klawisz ALT+F11\n"
        "Oznacz literami boki powstałego trójkąta.\n"
        "Zmierz przyprostokątne i oblicz długość przeciwprostokątnej.\n");
}

}  // namespace narvoA
