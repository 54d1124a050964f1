/*
 * Supplies the wording of the demonstrations: labels, formulas, explanations, definition lines and
 * the sentences of the stepwise ones. Text that must follow the current variable names or logical
 * words is written as a template, and Szablon fills it in from shared globals at the moment of the
 * call, so a string fetched earlier keeps the old names. The functions of Pokazy pick a text by
 * demonstration number, and by step where there are several, then put it into the window.
 * NapisPozycji, WzorDemo, Wyjasnienie, Zbiory and LinieDefinicji give an empty result for a number
 * without a case.
 */
#include "demos/pokazy_teksty.h"

#include <utility>

#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/znaki.h"

namespace narvoA::pokazy {

namespace {

constexpr const char* kKoniecLinii = "\r\n";

// Takes an unsigned char so that codes above 127 can be named without a sign, and the cast keeps
// the same byte. The result is one byte long, which holds only while the texts stay in a
// single-byte encoding.
std::string Znak1(unsigned char c)
{
    return std::string(1, static_cast<char>(c));
}

// The lines joined, each followed by a line break unless `ostatniBezKonca`.
std::string Wiersze(std::initializer_list<std::string> linie, bool ostatniBezKonca = false)
{
    std::string t;
    std::size_t i = 0;
    for (const std::string& l : linie) {
        t += l;
        // The counter is raised first in the test, so it already includes the current line. With
        // three lines and the flag set, i is 1 and 2 for the first two, which get a break, and 3
        // for the last, which does not.
        if (++i < linie.size() || !ostatniBezKonca) t += kKoniecLinii;
    }
    return t;
}

std::string SlowoBezKonca(const std::string& slowo)
{
    // Cuts the last three bytes. The size test matters because the subtraction is unsigned: for a
    // two-letter word it would wrap to a huge length and substr would hand back the whole word.
    return slowo.size() > 3 ? slowo.substr(0, slowo.size() - 3) : std::string();
}

}  // namespace

// Copies the template and replaces each @name by a special character, a current word or a
// formatted number. A name ends where its match ends and needs no separator, so "A@capB" and
// "@half@x" work, but a letter following a name may not turn it into a longer one. With Zmienna
// equal to "t", "@x>-2" becomes "t>-2". Inserted text is not scanned again, so an @ inside a
// replacement stays.
std::string Szablon(std::string_view wzor)
{
    static const std::pair<std::string_view, unsigned char> kZnaki[] = {
        {"inf", Znak::Nieskonczonosc}, {"cap", Znak::Iloczyn},      {"cup", Znak::Suma},
        {"[", Znak::DomknietyLewy},    {"]", Znak::DomknietyPrawy}, {"R", Znak::Rzeczywiste},
        {"le", Znak::MniejszeRowne},   {"empty", Znak::ZbiorPusty}, {"eqv", Znak::Rownowaznosc},
        {"comp", Znak::Zlozenie}};
    // Holds pointers to the globals, not copies, so a changed variable name or connective shows in
    // the next call. The table above can be static because its codes are constants.
    const std::pair<std::string_view, const std::string*> kSlowa[] = {
        {"x", &Zmienna},   {"y", &ZmiennaY},    {"for", &SlowoDla}, {"and", &SlowoI},
        {"or", &SlowoLub}, {"if", &SlowoJesli}, {"then", &SlowoTo}};
    std::string t;
    for (std::size_t i = 0; i < wzor.size();) {
        if (wzor[i] != '@') {
            t += wzor[i++];
            continue;
        }
        // An @ at the very end is still valid here: substr at the length of the view gives an
        // empty rest, no name matches, and the sign is kept as text.
        const std::string_view reszta = wzor.substr(i + 1);
        std::size_t dlugosc = 0;
        std::string zamiana;
        // The longest name wins ("if" against "inf" needs no rule: they differ).
        for (const auto& [nazwa, slowo] : kSlowa)
            if (reszta.starts_with(nazwa) && nazwa.size() > dlugosc) dlugosc = nazwa.size(), zamiana = *slowo;
        for (const auto& [nazwa, kod] : kZnaki)
            if (reszta.starts_with(nazwa) && nazwa.size() > dlugosc) dlugosc = nazwa.size(), zamiana = Znak1(kod);
        // The number goes through FormatOgolny so that its decimal separator is the system's. A
        // literal 0.5 in a template would not follow that setting.
        if (reszta.starts_with("half")) dlugosc = 4, zamiana = FormatOgolny(0.5);
        // An unknown name is not an error. The @ is copied and only that one character is skipped,
        // so the letters after it are then copied as ordinary text and the loop still moves
        // forward.
        if (dlugosc == 0) {
            t += '@';
            ++i;
            continue;
        }
        t += zamiana;
        i += 1 + dlugosc;
    }
    return t;
}

// Relies on SlowoPrawda ending in three bytes that are not part of the bare word; if the ending of
// that global changes length, this and Falsz must change with it. The word is read at each call.
std::string Prawda()
{
    return SlowoBezKonca(SlowoPrawda);
}
std::string Falsz()
{
    return SlowoBezKonca(SlowoFalsz);
}

// These texts are fixed and do not pass through Szablon, so they show x, y and the English
// connectives whatever the current names are. The formula actually used comes from WzorDemo,
// FunkcjaGranicy or the step functions, so a change to a demonstration has to be made in both
// places.
std::string NapisPozycji(int numer, bool polski)
{
    switch (numer) {
    case 18: return "y=ax for x>-2 and x<=2";
    case 19: return "y=x for |x|>1 or y=[x] for |x|<1 or y=2 for |x|=1";
    case 20: return "y=x-4[x/4]";
    case 21: return polski ? "Pani Kasia i pan Janek na spacerze." : "Woman Kate and man John on walk.";
    case 23: return "y=0.5 for |x|=1 or y=1 for |x|<1 or y=0 for |x|>1";
    case 25: return "y=0.5x+|sinx|/sinx";
    case 29: return "y=(|x-1|x+(x-1)|x|)/(x^2-1)";
    case 33: return "(x^2+2x+1)/(x-1)>=0";
    case 34: return "|x|<2";
    case 35: return "|x|>2";
    case 36: return "(x<1 or x>2) and |x|<=3";
    case 37: return "x>-1 and x<2 or x>2";
    case 38: return "x>-1 and x<=2";
    case 39: return "x>-1 or x<=2";
    case 40: return "not(x=[x])";
    case 41: return "(1>2) eqv (2>5)";
    case 42: return "If x>2 then x^2>4";
    case 43: return polski ? "Granica w punkcie (1)" : "Border in point (1)";
    case 44: return polski ? "Granica w punkcie (2)" : "Border in point (2)";
    case 45:
        // The literal is split because a hex escape swallows every hex digit after it: the "c"
        // that follows would be read as part of the code. The same split is needed before any of a
        // to f or a digit, here and in the other Polish texts.
        return polski ? "Granica w niesko\xF1"
                        "czono\x9C"
                        "ci"
                      : "Border in infinity";
    case 46: return "[x/2]=x/2";
    case 47: return "([x/2]<>x/2 and [x]=x";
    case 48: return "[(x+1)/2]=(x+1)/2";
    case 49: return "x=t       y=3rnd";
    case 50: return "(p or q) and not(r)";
    case 51: return "f(x) " + Znak1(Znak::Zlozenie) + " g(x)";
    case 52: return "f(x)=|x|   g(x)=f(x-1)  z(x)=f(x)-2";
    case 53: return polski ? "Pole_prost. przy sta\xB3ym obw." : "Field of rect. at solid circuit";
    case 54: return polski ? "Cykloida" : "Cycloid";
    case 55: return polski ? "Asteroida" : "Asteroid";
    case 56: return polski ? "Rzut uko\x9Cny" : "Slant throw";
    case 57: return "{(x;y):not((|y|>|x| and x^2+y^2>=4) or( |y|<1 and |x|<1))}";
    default: return {};
    }
}

// The result is meant for the formula parser, so connectives are written as @for, @and and @or to
// give the words now in force. GalazFunkcji stores the result without a test, so a number with no
// case leaves WzorBiezacy empty. Demonstrations 34 to 40 have their sentences in Zbiory, 41 to 44
// in the step functions and FunkcjaGranicy.
std::string WzorDemo(int numer)
{
    switch (numer) {
    // The letter a is the parameter defined in the first line of LinieFunkcjiWPrzedziale, so the
    // two must keep the same name.
    case 18: return Szablon(" = a@x @for @x > -2 @and @x <= 2");
    case 19: return Szablon("@y=@x @for |@x|>1 @or @y=[@x] @for |@x|<1 @or @y=2 @for |@x|=1");
    // The remainder of division by 4 that Wyjasnienie(20) describes: for x = 7 it gives 7 - 4[7/4]
    // = 7 - 4 = 3.
    case 20: return Szablon("@x-4[@x/4]");
    case 21: return Szablon("{(@x;@y): @x>0 @and @x<5 @and @y>0 @and @y<5}");
    case 23: return Szablon("@half @for |@x|=1 @or @y=1 @for |@x|<1 @or @y=0 @for |@x|>1");
    case 25: return Szablon("@half@x+|sin@x|/sin@x");
    case 29: return Szablon("(|@x-1|@x+(@x-1)|@x|)/(@x^2-1)");
    case 33: return Szablon("(@x^2+2@x+1)/(@x-1)>=0");
    case 45: return Szablon("sin@x/@x+1");
    case 46: return Szablon("[@x/2]=@x/2");
    case 47: return Szablon("[@x/2]<>@x/2 @and [@x]=x");
    case 48: return Szablon("[(@x+1)/2]=(@x+1)/2");
    case 50: return "(p or q) and not(r)";
    case 51: return Szablon("f(@x) @comp g(@x)");
    case 52: return Szablon("f(@x)");
    case 57: return Szablon("{(@x;@y):~((|@y|>|@x| and @x^2+@y^2>=4) @or ( |@y|<1 and |@x|<1))}");
    default: return {};
    }
}

// There is no language argument, so the explanations come out in Polish under either setting. Only
// the parts wrapped in Szablon follow the current words; a plain x or y in them stays as typed.
std::string Wyjasnienie(int numer)
{
    const std::string kreski32(32, '_');
    switch (numer) {
    case 19:
        return Wiersze(
            {"Przyk\xB3"
             "ad funkcji, kt\xF3ra nie jest ci\xB9g\xB3"
             "a,",
             "ale okre\x9Clona dla ka\xBF"
             "dej liczby rzeczywistej.",
             kreski32,
             Szablon("y=[x] @for |x|<1"),
             Szablon("y=x @for |x|>1"),
             Szablon("y=2 @for |x|=1"),
             kreski32,
             "dziedzina=R",
             kreski32,
             "Problemy:",
             "Okre\x9Cl zbi\xF3r warto\x9C"
             "ci funkcji.",
             std::string(33, '_'),
             "Zapami\xEAtaj:",
             "Warto\x9C"
             "ci relacji x<-1 ; x>=-1; x<2 ; x>=2 ",
             "s\xB9 r\xF3wne 1 gdy relacja jest prawdziwa.",
             "S\xB9 r\xF3wne 0 gdy relacja jest fa\xB3szywa.",
             "W tym programie mo\xBF"
             "esz pos\xB3ugiwa\xE6 si\xEA",
             "nast\xEApuj\xB9"
             "cymi relacjami:",
             ">; <; >= ;<= ;= ;<>",
             "np.",
             "x>2;x<3 ; x>=2;x^2>=1 ; 2x<=1;x<>2 ; 2x=x+1",
             "Relacja mo\xBF"
             "e przyjmowa\xE6 dwie warto\x9C"
             "ci:",
             "1 gdy jest prawdziwa.",
             "0 gdy jest fa\xB3szywa.",
             std::string(34, '_')});
    // The two empty strings make two blank lines at the top. Six lines with the flag set give five
    // breaks, so the text does not end with an empty line.
    case 20:
        return Wiersze({"", "",
                        "Funkcja f(n) ka\xBF"
                        "dej liczbie ca\xB3kowitej n przyporz\xB9"
                        "dkowuje reszt\xEA",
                        "powsta\xB3\xB9 z dzielenia liczby n przez liczb\xEA 4.",
                        "Okre\x9Cl zbi\xF3r warto\x9C"
                        "ci tej funkcji.",
                        "Narysuj wykres tej funkcji."},
                       true);
    // Hours 12 to 17 become 0 to 5 on both axes, which is why the sets use x<5 and y<5. The answer
    // 9/25 is the ratio of areas: the square has 25, and |x-y|<1 cuts off two triangles of 4*4/2 =
    // 8 each, leaving 9.
    case 21:
        return Wiersze(
            {"Pani Kasia i pan Janek wychodz\xB9 codziennie na spacer do parku mi\xEA"
             "dzy godzin\xB9 12 a 17.",
             "Oznaczmy czas wyj\x9C"
             "cia pani Kasi przez x a czas wyj\x9C"
             "cia pana Janka przez y.",
             Szablon("Warunki te mo\xBFna zapisa\xE6 w postaci: x>0 @and x<5 @and y>0 @and y<5."),
             Szablon("W uk\xB3"
                     "adzie wsp\xF3\xB3rz\xEA"
                     "dnych liczby x i y  opisuj\xB9 zbi\xF3r punkt\xF3w:{(x;y): x>0 @and x<5 @and "
                     "y>0@and y<5}."),
             "Czy pani Kasia i pan Janek sptkaj\xB9 si\xEA na spacerze, je\xBF"
             "eli ka\xBF"
             "de znich przebywa w parku tylko 1 godz?",
             "Oczywi\x9C"
             "cie, spotkanie jest mo\xBFliwe, je\xBF"
             "eli x-y<1 i y-x<1.",
             Szablon(
                 "Liczby takie opisuj\xB9 zbi\xF3r punkt\xF3w:{(x;y): x>0 @and x<5 @and y>0 @and y<5 @and |x-y|<1}"),
             "Wykonaj wykresy obu zbior\xF3w i oblicz na podstawie rysunku prawdopodobie\xF1stwo takiego spotkania.",
             "(Oblicz pola odpowiednich figur i znajd\x9F ich stosunek.)(odp. 9/25)"},
            true);
    case 23:
        return Wiersze(
            {"Przyk\xB3"
             "ad funkcji, kt\xF3ra nie jest ci\xB9g\xB3"
             "a.",
             Szablon("@half @for |x|=1 @or y= 1 @for (|x|<1 @or y=0 @for |x|>1"), std::string(49, '-'),
             "Okre\x9Cl dziedzin\xEA i zbi\xF3r warto\x9C"
             "ci",
             "tej funkcji.", std::string(50, '-')});
    // Neighbouring literals without a comma join into one paragraph, and each comma starts a new
    // line of the window text. A comma added or lost while editing therefore changes the line
    // breaks without any compile error.
    case 56:
        return Wiersze(
            {"Tor jaki zakre\x9Cla rzucony kamie\xF1, pchni\xEAta kula, wylewaj\xB9"
             "ca si\xEA z w\xEA\xBF"
             "a woda jest parabol\xB9.Zjawisko "
             "takie w fizyce nazywamy rzutem uko\x9Cnym. Kszta\xB3t tej paraboli zale\xBFy od przy\xB3o\xBFonej "
             "si\xB3y, a zatem i "
             "od pr\xEA"
             "dko\x9C"
             "ci jak\xB9 ma cia\xB3o w chwili wyrzutu.Pr\xEA"
             "dko\x9C\xE6 jest wielko\x9C"
             "ci\xB9 wektorow\xB9, to znaczy ma "
             "kierunek,zwrot i warto\x9C\xE6. Wektor mo\xBF"
             "emy wyznaczy\xE6 jednoznacznie je\xBF"
             "eli wska\xBF"
             "emy jego wsp\xF3\xB3rz\xEA"
             "dne, "
             "ale mo\xBFna to uczyni\xE6 tak\xBF"
             "e wtedy, gdy znamy jego warto\x9C\xE6 i k\xB9t jaki tworzy np. z osi\xB9 x.Znaj\xB9"
             "c te "
             "dwie warto\x9C"
             "ci, mo\xBF"
             "emy wyznaczy\xE6 wsp\xF3\xB3rz\xEA"
             "dne wektora, czyli jego sk\xB3"
             "adowe:Vx i Vy.Rzut uko\x9Cny mo\xBF"
             "emy "
             "potraktowa\xE6 jako z\xB3o\xBF"
             "enie ruchu poziomego pod wp\xB3ywem prz\xB3o\xBFonej si\xB3y i ruchu pionowego, b\xEA"
             "d\xB9"
             "cego "
             "efektem przyci\xB9gania ziemskiego.Znaj\xB9"
             "c sk\xB3"
             "adowe wektora pr\xEA"
             "dko\x9C"
             "ci mo\xBF"
             "em bada\xE6 ruch cia\xB3"
             "a w "
             "zale\xBFnosci od zmiany jego parametr\xF3w.",
             "Obserwacje:", "1)Dla jakiego k\xB9ta zasi\xEAg rzutu jest najwi\xEAkszy ?",
             "2)Czy istniej\xB9 k\xB9ty dla kt\xF3rych, przy tej samej pr\xEA"
             "dko\x9C"
             "ci pocz\xB9tkowej zasi\xEAgi rzut\xF3w s\xB9 takie same ?",
             "3)Z jak\xB9 pr\xEA"
             "dko\x9C"
             "ci\xB9 pocz\xB9tkow\xB9 i pod jakim k\xB9tem nale\xBF"
             "a\xB3oby wypchn\xB9\xE6 kul\xEA aby ustanowi\xE6 rekord "
             "\x9Cwiata, czyli oko\xB3o 24 m.(Uwzgl\xEAnij wzrost sportowca.)Je\xBF"
             "eli znasz sw\xF3j rekord w pchni\xEA"
             "ciu kul\xB9, "
             "wyznacz pr\xEA"
             "dko\x9C\xE6, jak\xB9 nadajesz kuli w chwili wyrzutu.",
             "Kiedy rzucony z wysoko\x9C"
             "ci 10 m kamie\xF1, spadnie szybciej ?",
             "a) Gdy nadamy mu pr\xEA"
             "dko\x9C\xE6 pocz\xB9tkow\xB9, r\xF3wn\xB9 np. 10m/sek.",
             "b)Pr\xEA"
             "dko\x9C\xE6 pocz\xB9tkowa r\xF3wna si\xEA zero."});
    default: return {};
    }
}

// FunkcjaWPrzedziale copies these by index into the first three definition boxes, so there must be
// three and in this order. The vector works out as 2[3;2]-[5;6] = [6-5;4-6] = [1;-2].
Linie LinieFunkcjiWPrzedziale()
{
    return {Szablon("a = @half"), Szablon("@y = a@x @for @x > -2 @and @x <= 2"), "v = 2[3;2]-[5;6]"};
}

// The square of WzorDemo(21) with the condition |x-y|<1 added. GalazFunkcji puts the two sets into
// neighbouring boxes for comparison, so their bounds have to agree.
std::string ZbiorSpotkania()
{
    return Szablon("{(@x;@y): @x>0 @and @x<5 @and @y>0 @and @y<5 @and |@x-@y|<1}");
}

// Each result is filled by position: two component relations, the whole sentence, three lines for
// A, B and their combination, the resulting set, then rows of numbers. Reordering the members of
// ZbioryDemo would shift these values. Rows that stop early leave their remaining members at the
// defaults.
ZbioryDemo Zbiory(int numer, bool gotycka)
{
    // The choice has to be joined in before Szablon runs, because @le is still a name to expand.
    // It affects only the component relations; the whole sentence in 36, 38 and 39 keeps the plain
    // <= in either font.
    const std::string mniejszeRowne = gotycka ? "@le " : "<= ";
    switch (numer) {
    case 34:
        return {Szablon("@x<2"),
                Szablon("@x>-2"),
                Szablon("|@x|<2"),
                {Szablon("A=(-@inf;2)"), Szablon("B=(-2;@inf)"), Szablon("A@capB=(-@inf;2)@cap(-2;@inf)=(-2;2)")},
                "(-2;2)",
                {{1, 2, 0.7, 2, 1}, {1.5, 2, 0.7, 3, 2}}};
    case 35:
        return {Szablon("@x<-2"),
                Szablon("@x>2"),
                Szablon("|@x|>2"),
                {Szablon("A=(-@inf;-2)"), Szablon("B=(2;@inf)"), Szablon("A@cupB=(-@inf;-2)@cup(2;@inf)")},
                Szablon("(-@inf;-2)@cup(2;@inf)"),
                {{1, 2, 0.7, 2, 1}, {2.5, 2, 0.7, 3, 2, false}, {2.5, 2, 0.7, 3, 3}}};
    // The doubled form @[ and @] yields the closed-interval characters, while a bare bracket is
    // left alone for the integer part. The set itself reduces to [-3;1) together with (2;3].
    case 36:
        return {Szablon("(@x<1 @or @x>2)"),
                Szablon("|@x|" + mniejszeRowne + "3"),
                Szablon("(@x<1 @or @x>2)  @and  |@x|<=3"),
                {Szablon("A=(-@inf;1)@cup(2;@inf)"), Szablon("B=@[-3;3@]"),
                 Szablon("A@capB=((-@inf;1)@cup(2;@inf))@cap@[-3;3@]")},
                Szablon("((-@inf;1)@cup(2;@inf))@cap@[-3;3@]"),
                {{1, 2, 0.7, 2, 1}, {2.5, 2, 0.7, 2, 1}, {1.75, 1.6, 0.7, 3, 2}}};
    // The sentence holds for every x above -1 except 2, which neither strict relation admits. This
    // case has no rows, so code that walks them must accept an empty list.
    case 37:
        return {Szablon("@x>-1 @and @x<2"),
                Szablon("@x>2"),
                Szablon("@x>-1 @and @x<2 @or @x>2"),
                {"A=(-1;2)", Szablon("B=(2;@inf)"), Szablon("A@cupB=(-1;2)@cup(2;@inf)")},
                Szablon("A@cupB"),
                {}};
    // Built from the same two relations as 39, so only the connective differs: with "and" the
    // half-lines meet in (-1;2], with "or" they cover the whole line.
    case 38:
        return {Szablon("@x" + mniejszeRowne + "2"),
                Szablon("@x>-1"),
                Szablon("@x<=2 @and @x>-1"),
                {Szablon("A=(-@inf;2@]"), Szablon("B=(-1;@inf)"), Szablon("A@capB=(-@inf;2@]@cap(-1;@inf)=(-1;2@]")},
                Szablon("(-@inf;2@]@cap(-1;@inf)"),
                {{1, 2, 0.7, 2, 1}, {1.5, 2, 0.7, 3, 2}}};
    case 39:
        return {Szablon("@x" + mniejszeRowne + "2"),
                Szablon("@x>-1"),
                Szablon("@x<=2 @or @x>-1"),
                {Szablon("A=(-@inf;2@]"), Szablon("B=(-1;@inf)"),
                 Szablon("A@cupB=(-@inf;2@]@cup(-1;@inf)=(-@inf;@inf)=@R")},
                Szablon("(-@inf;2@]@cup(-1;@inf)"),
                {{1, 2, 0.7, 2, 1}, {1.5, 2, 0.7, 2, 2, false}, {1.5, 2, 0.7, 2, 3}}};
    // A negation has one component, so the second relation is empty and a reader of this result
    // must allow for that. The set is a difference, R without Z. This is the only case that sets
    // the last member.
    case 40:
        return {Szablon("@x=[@x]"),
                {},
                Szablon("not(@x=[@x])"),
                {"A=Z", Szablon("B=@R"), Szablon("B~A=@R~Z")},
                Szablon("@R~Z"),
                {{1.75, 1.6, 0.7, 3, 1}, {1.75, 1.6, 1.3, 2, 2}, {1.75, 1.6, 0.7, 0, 2, true, true}},
                2};
    default: return {};
    }
}

// Only the fixed beginning is expanded; d is appended as it comes, so the caller must have
// expanded it already. With Zmienna equal to "x", number 36 and d "x<1" give "D = { x : x<1 }".
// For 39 the argument is ignored, since the answer is the whole line.
std::string LiniaD(int numer, const std::string& d)
{
    switch (numer) {
    case 34: return Szablon("D = { @x : @x < 2 @and @x >- 2 }= { @x : ") + d + " }";
    case 35: return Szablon("D ={ @x : @x < -2 @or @x > 2 }= { @x :") + d + " }";
    case 39: return "D = R";
    case 40: return Szablon("D = {@x : ") + d + " }";
    default: return Szablon("D = { @x : ") + d + " }";
    }
}

// The text is appended unexpanded, as in LiniaD: 'A' and "x<2" give "A = { x : x<2 }" when the
// variable is x.
std::string LiniaZbioru(char zbior, const std::string& tekst)
{
    return std::string(1, zbior) + Szablon(" = { @x : ") + tekst + " }";
}

// The first member is the formula to draw, the second the line for the definitions panel. Both
// inequalities are false, and two sentences of equal truth value are equivalent, so the last step
// shows the word for true. Any step other than 1 or 2 gives that last one.
KrokRownowaznosci Rownowaznosc(int krok)
{
    const std::string odstep(29, ' ');
    switch (krok) {
    case 1: return {"1>2", "p =: 1>2" + odstep + "(" + Falsz() + ")"};
    case 2: return {"2>5", "q =: 2>5" + odstep + "(" + Falsz() + ")"};
    default: return {Szablon("(1>2) @eqv (2>5)"), Szablon("p @eqv q") + odstep + "(" + Prawda() + ")"};
    }
}

// Step 1 is a true implication, step 2 its converse, which fails for x = -3 because 9>4 but -3 is
// not above 2, and step 3 repairs it with |x|. The sentence follows the polski argument, while the
// formula takes its keywords from the globals.
KrokImplikacji Implikacja(int krok, bool polski)
{
    // The sentence, the formula with the keywords, and which quantifier the
    // rest of the sentence gets in which line.
    std::string zdanie, wzor;
    switch (krok) {
    case 1:
        zdanie = Szablon(polski ? "jezeli @x > 2 to @x^2>4" : "if @x > 2 then @x^2>4");
        wzor = Szablon("@if @x > 2 @then @x^2>4");
        break;
    case 2:
        zdanie = Szablon(polski ? "Je\xBF"
                                  "eli @x^2>4 to @x>2"
                                : "If @x^2>4 then @x>2");
        wzor = Szablon("@if @x^2>4 @then @x>2");
        break;
    default:
        zdanie = Szablon(polski ? "Je\xBF"
                                  "eli @x^2 > 4 to |@x|>2"
                                : "If @x^2 > 4 then |@x|>2");
        wzor = Szablon("@if @x^2 > 4 @then |@x|>2");
        break;
    }
    // Drops the opening word with its space: "Je\xBFeli " is seven bytes and "if " three. The
    // count holds because the accented letter is one byte and no @ name stands before the cut, so
    // the length of the variable name has no effect. "If x^2>4 then x>2" leaves "x^2>4 then x>2".
    const std::string reszta = zdanie.substr(polski ? 7 : 3);
    const std::string prawdziwe = polski ? "Twierdzenie prawdziwe." : "True statement.";
    // The false sentence swaps the order of the lines: the verdict comes second and the weaker
    // "exists" statement third. It is satisfied by x = 3, for example. In the other steps the "for
    // every" line precedes the verdict.
    if (krok == 2) {
        const std::string istnieje = polski ? "Istnieje takie " + Zmienna + " : " + reszta
                                            : "Such " + Zmienna + " exists : " + reszta;
        return {wzor, {zdanie, polski ? "Twierdzenie fa\xB3szywe." : "False statement.", istnieje}};
    }
    return {wzor,
            {zdanie,
             (polski ? "Dla ka\xBF"
                       "dego "
                     : "For every ") +
                 Zmienna + " : " + reszta,
             prawdziwe}};
}

// Both functions have the value 2 at x = 1. In 43 the sides approach -1 and 1, so no limit exists
// there; in 44 both approach 1, so the limit exists but differs from the value. LinieGranicy
// states these numbers in words and must be changed together with the formulas.
std::string FunkcjaGranicy(int numer)
{
    return Szablon(numer == 43 ? "-1 @for @x<1 @or @y=1 @for @x>1 @or @y=2 @for @x=1"
                               : "1 @for @x<>1 @or @y=2 @for @x=1");
}

// Steps 1 to 3 describe the values, the left limit and the right limit, and any other step gives
// the conclusion. KrokGranicy passes its step counter straight in, so the number of steps there
// and here must match.
Linie LinieGranicy(int numer, int krok, bool polski)
{
    const bool drugi = numer == 44;
    switch (krok) {
    case 1: {
        const std::string lewa = drugi ? "1." : "-1.";
        if (polski)
            return {Szablon("dla @x<1 warto\x9C"
                            "ci funkcji s\xB9 r\xF3wne ") +
                        lewa,
                    Szablon("dla @x>1 warto\x9C"
                            "ci funkcji s\xB9 r\xF3wne 1."),
                    Szablon("dla @x=1 warto\x9C\xE6 funkcji r\xF3wna si\xEA 2.")};
        return {Szablon("for @x<1 values of function are even ") + lewa,
                Szablon("for @x>1 values of function are even 1."), Szablon("for @x=1 value of function  equals 2.")};
    }
    // The empty third string is needed: KrokGranicy writes three boxes in this step, which wipes
    // the line about x = 1 left by step 1.
    case 2:
        if (polski)
            return {drugi ? "Granica lewostronna funkcji " : "Granica lewostronna funkcji",
                    Szablon(drugi ? "dla @x=1 rowna si\xEA 1." : "dla @x=1 r\xF3wna si\xEA -1."), ""};
        return {drugi ? "Left-sided border of function " : "Left-sided border of function",
                Szablon(drugi ? "for @x=1 it equals 1." : "for @x=1 it equals -1."), ""};
    // Makes no use of the number because the right limit is 1 in both functions. The caller writes
    // only two lines here, the third box having been emptied in step 2.
    case 3:
        if (polski) return {"Granica prawostronna funkcji ", Szablon("dla @x=1 rowna si\xEA 1."), ""};
        return {"Right-sided border of function ", Szablon("for @x=1 it equals 1."), ""};
    default:
        if (polski)
            return {
                drugi ? "Granice obustronne funkcji s\xB9 r\xF3wne." : "Granice obustronne funkcji s\xB9 r\xF3\xBFne.",
                Szablon("Funkcja ma warto\x9C\xE6 dla @x=1 r\xF3wn\xB9 2."),
                Szablon(drugi ? "Funkcja ma granic\xEA dla @x=1 r\xF3wn\xB9 1." : "Funkcja nie ma granicy dla @x=1.")};
        return {drugi ? "Bilateral borders of function are even." : "Bilateral borders of function are different.",
                Szablon("Function has value for @x=1 even 2."),
                Szablon(drugi ? "Function has border for @x=1 even 1." : "Function does not have border for @x=1.")};
    }
}

Linie LinieDefinicji(int numer, bool polski)
{
    // Adds the truth value after a gap chosen by hand for each sentence. The gap must not be
    // negative, as the conversion to an unsigned size would ask for an enormous string.
    const auto zdanie = [](const char* tekst, int odstep, const std::string& slowo) {
        return std::string(tekst) + std::string(static_cast<std::size_t>(odstep), ' ') + "(" + slowo + ")";
    };
    switch (numer) {
    // The letters p, q and r are those of the formula in WzorDemo(50). With p true and q and r
    // false, (p or q) and not(r) is true.
    case 50:
        if (polski)
            return {zdanie("p=:Ala ma psa.", 11, Prawda()), zdanie("q=:Janek ma psa.", 6, Falsz()),
                    zdanie("r=:Ola ma psa.", 12, Falsz())};
        return {zdanie("p=:Agnes has a dog.", 6, Prawda()), zdanie("q=:John has a dog.", 8, Falsz()),
                zdanie("r=:Ina has a dog.", 12, Falsz())};
    case 51: return {Szablon("f(@x)=sin @x"), Szablon("g(@x)=@x^2"), Szablon("f(@x)@compg(@x)")};
    // The formula drawn is just f(x), so it depends on the first line being in the panel. The
    // others shift it: g is |x-1|, one unit to the right, and z is |x|-2, two units down.
    case 52: return {Szablon("f(@x)=|@x|"), Szablon("g(@x)=f(@x-1)"), Szablon("z(@x)=f(@x)-2")};
    default: return {};
    }
}

// A perimeter of 6 means the sides add up to 3, the upper end of the range that Prostokat sets.
// The answer to the question is the square 1.5 by 1.5 with the area 2.25.
Linie LinieProstokata(bool polski)
{
    if (polski)
        return {
            "obw\xF3"
            "d prostok\xB9ta=2(bok1+bok2)=6",
            "kiedy pole prostok\xB9ta jest nawi\xEAksze?", "Naciskaj lewy ALT ze strza\xB3kami."};
    return {"circuit of rectangle=2(side1+side2)=6", "when field of rectangle is largest?", "Press left ALT + arrow."};
}

std::string PodpowiedzKrzywej(int numer, bool polski)
{
    if (polski) return "naciskaj prawy ALT+ 'strza\xB3ki'";
    return numer == 54 ? "press right ALT + 'arrow'" : "press right ALT+ 'srrow'";
}

// The path formulas in ScenaRzutu use v, alfa and g, so these lines must define exactly those
// names. Speed 12 and angle 60(pi/180) = pi/3 repeat the values given to WektorRzutu there;
// changing one side alone would make the drawn vector disagree with the curve. The components are
// 12cos 60 = 6 and 12sin 60, about 10.39.
Linie LinieRzutu(bool polski, bool gotycka)
{
    // The special character for pi is used only with the font that the flag stands for; otherwise
    // the name is spelled out in letters.
    const std::string pi = gotycka ? Znak1(Znak::Pi) : "pi";
    const std::string g = "g=" + FormatOgolny(9.81);
    const std::string v(16, ' ');
    const std::string alfa = "alfa = 60(" + pi + " /180)     ";
    if (polski)
        return {"v = 12" + v +
                    "[pr\xEA"
                    "dko\x9C\xE6 w m/sek]",
                alfa + "[k\xB9t w radianach]", g + " [przysp. ziemskie w m/sek^2]"};
    return {"v = 12" + v + "[speed in m/sek]", alfa + "[angle in radians]", g + " [earthly acceler. in m/sek^2]"};
}

}  // namespace narvoA::pokazy
