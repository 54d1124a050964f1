// Function names and their arguments, absolute-value bars, floor brackets,
// the random coefficient m, the constants pi and e, and the multiplication
// signs that school notation leaves out.
#include <array>
#include <string_view>

#include "engine/liczby.h"
#include "engine/losowe.h"
#include "engine/normalizator_etapy.h"
#include "engine/okno_wzoru.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "engine/znaki.h"

namespace narvoA::normalizator {

namespace {

// Stands for "arcctg" from its marking to its expansion, so that no stage in
// between takes its "tg" for a tangent.
constexpr std::string_view kZnacznikArcctg = "``````";
// Redraws of a random value already used, shared by all m's of one formula.
constexpr int kPonownieLosowane = 15;

void Zastap(std::string& wzor, int poz, int ile, std::string_view czym)
{
    UsunZnaki(wzor, ile, poz);
    WstawZnaki(wzor, czym, poz);
}

// The next occurrence of `szukany` after the one at `poz`, itself excluded.
int Dalej(const std::string& wzor, std::string_view szukany, int poz)
{
    return InStr(wzor, szukany, poz + 1);
}

// The nearest position at or after `od` of any of `wzorce`, 0 when none.
template <size_t N>
int Najblizszy(const std::string& wzor, const std::array<std::string_view, N>& wzorce, int od)
{
    int najblizszy = 0;
    for (std::string_view w : wzorce) {
        const int p = InStr(wzor, w, od);
        if (p > 0 && (najblizszy == 0 || p < najblizszy)) najblizszy = p;
    }
    return najblizszy;
}

std::string LosowaWartosc()
{
    const float k = static_cast<float>(static_cast<int>(LiczbaLosowa() * 10.0f));
    const float v = static_cast<float>(BiezaceOknoWzoru().SkalaUkladu()) *
                    static_cast<float>(BiezaceOknoWzoru().MnoznikZakresu()) * k / 3.0f;
    return FormatOgolny(ZaokraglijParzyscie(v, 2));
}

// What a name or constant at k > 1 is multiplied by when it stands before it.
enum class Czynnik {
    Stala,       // "x", "]", "m", "e", "0", ")", a digit
    StalaLubPi,  // the same or "pi"
    Nazwa,       // the same as StalaLubPi without "]"
};

bool IloczynPrzed(const std::string& wzor, int k, Czynnik czynnik)
{
    const char przed = Znak(wzor, k - 1);
    if (MnozySiePo(przed) && !(czynnik == Czynnik::Nazwa && przed == ']')) return true;
    return czynnik != Czynnik::Stala && k > 2 && Mid(wzor, k - 2, 2) == "pi";
}

void MnozeniePrzed(std::string& wzor, std::string_view nazwa, Czynnik czynnik)
{
    for (int k = InStr(wzor, nazwa, 2); k > 0; k = Dalej(wzor, nazwa, k)) {
        if (IloczynPrzed(wzor, k, czynnik)) {
            WstawZnaki(wzor, "*", k);
            ++k;
        }
    }
}

// Whether the character before k makes a product with what follows in the
// last stage: a digit or a closing bracket.
bool LiczbaLubNawiasPrzed(const std::string& wzor, int k)
{
    return k > 1 && (Znak(wzor, k - 1) == '0' || CzytaSieJakoNiezero(wzor, k - 1) || Znak(wzor, k - 1) == ')');
}

// Multiplication signs on both sides of the variable `zmienna`.
void MnozenieWokolZmiennej(std::string& wzor, char zmienna)
{
    const std::string z(1, zmienna);
    const char y = static_cast<char>(Znak::ZmiennaY);
    for (int k = InStr(wzor, z); k > 0; k = Dalej(wzor, z, k)) {
        const char po = Znak(wzor, k + 1);
        if (po == '(' || po == 'x' || po == y) WstawZnaki(wzor, "*", k + 1);
        if (LiczbaLubNawiasPrzed(wzor, k)) {
            WstawZnaki(wzor, "*", k);
            ++k;
        }
    }
}

// Replaces the bar at `poz` by `przed` and the next bar after it by `po`.
void ParaKresek(std::string& wzor, int poz, std::string_view przed, std::string_view po)
{
    Zastap(wzor, poz, 1, przed);
    const int druga = InStr(wzor, "|", poz + static_cast<int>(przed.size()));
    if (druga == 0) throw BladWykonania("bar without its pair");
    Zastap(wzor, druga, 1, po);
}

// "(|" a "|)" becomes "(abs(" a "))" at the "(|" at t when no bar lies
// inside; false when one does.
bool KreskiWNawiasie(std::string& wzor, int t, int z)
{
    if (InStr(Mid(wzor, t + 2, z - t - 2), "|") > 0) return false;
    Zastap(wzor, z, 2, "))");
    Zastap(wzor, t, 2, "(abs(");
    return true;
}

}  // namespace

void EtapOznaczArcctg(std::string& wzor)
{
    for (int k = InStr(wzor, "arcctg"); k > 0; k = InStr(wzor, "arcctg")) {
        Zastap(wzor, k, 6, kZnacznikArcctg);
        if (Znak(wzor, k + 6) != '(') {
            WstawZnaki(wzor, "(", k + 6);
            WstawZnaki(wzor, ")", k + 8);
        }
    }
}

void EtapLosowe(std::string& wzor)
{
    if (InStr(wzor, "m") == 0) return;
    MnozeniePrzed(wzor, "m", Czynnik::StalaLubPi);
    int ponownie = 0;
    for (int k = InStr(wzor, "m"); k > 0; k = InStr(wzor, "m")) {
        std::string wartosc = LosowaWartosc();
        while (InStr(UzyteLosowe, wartosc) > 0 && ponownie <= kPonownieLosowane) {
            wartosc = LosowaWartosc();
            ++ponownie;
        }
        Zastap(wzor, k, 1, wartosc);
        UzyteLosowe += wartosc;
    }
    WzorBiezacy = wzor;
}

void EtapExp(std::string& wzor)
{
    Zamien(wzor, "exp(", "{_}(");
}

void EtapKreskiWNawiasach(std::string& wzor)
{
    // Every pass turns two bars into brackets, so the stage ends.
    for (;;) {
        int t = InStr(wzor, "(|");
        if (t == 0) return;
        const int wewnetrzny = Dalej(wzor, "(|", t);
        const int pierwszeZamkniecie = InStr(wzor, "|)", t + 1);
        if (wewnetrzny > 0 && pierwszeZamkniecie > 0 && wewnetrzny < pierwszeZamkniecie) t = wewnetrzny;
        const int z = DopasujNawias(wzor, t, "(|", "|)");
        if (z == 0 || !KreskiWNawiasie(wzor, t, z)) return;
    }
}

void EtapNazwaPrzedKreska(std::string& wzor)
{
    static constexpr std::string_view kNazwy = "sin,cos,tg,log,ln,sqr,int,rnd,{_},abs";
    const auto nawiasuj = [&wzor](std::string_view otw, std::string_view zam) {
        for (int k = InStr(wzor, otw); k > 0; k = InStr(wzor, otw, k + 1)) {
            if (k <= 2 || kNazwy.find(Mid(wzor, k - 2, 2)) == std::string_view::npos) continue;
            WstawZnaki(wzor, "(", k);
            const int drugi = InStr(wzor, zam, k + 2);
            if (drugi == 0) throw BladWykonania("bracket without its pair");
            WstawZnaki(wzor, ")", drugi + 1);
            k = drugi + 1;
        }
    };
    nawiasuj("|", "|");
    nawiasuj("[", "]");
}

void EtapMnozeniePrzedNazwami(std::string& wzor)
{
    for (std::string_view nazwa : {"arctg", "sin", "cos", "ctg", "log", "sqr", "int", "rnd", "{_}", "abs", "tg", "ln"})
        MnozeniePrzed(wzor, nazwa, Czynnik::Nazwa);
}

void EtapArgumentyFunkcji(std::string& wzor)
{
    static constexpr std::array<std::string_view, 20> kKonceArgumentu = {
        "-",   "+",   ")",   "|",   "]",   "[",   "sin", "cos", "tg", "arctg",
        "ctg", "sqr", "rnd", "abs", "int", "{_}", "log", "ln",  "/",  "("};
    static constexpr std::array<std::string_view, 6> kRelacje = {"<>", "<=", ">=", "<", ">", "="};
    for (std::string_view nazwa : {"sin", "cos", "log", "tg", "ln"}) {
        for (int k = InStr(wzor, nazwa); k > 0; k = InStr(wzor, nazwa, k + 1)) {
            const int za = k + static_cast<int>(nazwa.size());
            if (Znak(wzor, za) == '(') continue;
            WstawZnaki(wzor, "(", za);
            const int a = za + 1;
            int e = Najblizszy(wzor, kKonceArgumentu, a);
            if (e == 0) e = Dl(wzor) + 1;
            if (Znak(wzor, e - 1) == '*') --e;
            for (std::string_view r : kRelacje) {
                const int p = InStr(wzor, r, a);
                if (p > 0 && p < e) {
                    e = p;
                    break;
                }
            }
            const int spojnik = Najblizszy(wzor, std::array<std::string_view, 2>{"and", "lub"}, a);
            if (spojnik > 0 && spojnik < e) e = spojnik;
            WstawZnaki(wzor, ")", e);
            k = e;
        }
    }
}

void EtapOpis(const std::string& wzor)
{
    WzorOpis = wzor;
    for (int k = InStr(WzorOpis, "*", 2); k > 0; k = InStr(WzorOpis, "*", k)) {
        const bool zbedna = k + 1 < Dl(wzor) && Znak(WzorOpis, k + 1) != '0' && !CzytaSieJakoNiezero(WzorOpis, k + 1) &&
                            Mid(WzorOpis, k + 1, 2) != "(-";
        if (zbedna)
            UsunZnaki(WzorOpis, 1, k);
        else
            ++k;
    }
    Zamien(WzorOpis, "{_}", "exp");
}

void EtapNazwyFunkcji(std::string& wzor)
{
    Zamien(wzor, "arctg", "atn");
    Zamien(wzor, "ln", "log");
    for (int k = InStr(wzor, "rnd"); k > 0; k = Dalej(wzor, "rnd", k))
        if (Znak(wzor, k + 3) != '(') WstawZnaki(wzor, "(1)", k + 3);
    for (int k = InStr(wzor, "tg"); k > 0; k = Dalej(wzor, "tg", k))
        if (k == 1 || Znak(wzor, k - 1) != 'c') Zastap(wzor, k, 2, "tan");
}

void EtapCalosciIKreski(std::string& wzor)
{
    for (int k = InStr(wzor, "["); k > 0; k = InStr(wzor, "[")) {
        Zastap(wzor, k, 1, "int(");
        const int z = InStr(wzor, "]");
        if (z == 0) throw BladWykonania("floor bracket without its end");
        Zastap(wzor, z, 1, ")");
    }
    for (std::string_view znak : {"-|", "+|"})
        for (int k = InStr(wzor, znak); k > 0; k = InStr(wzor, znak))
            ParaKresek(wzor, k + 1, "abs(", ")");
    for (int od = 1;;) {
        const int t = InStr(wzor, "(|", od);
        const int z = t > 0 ? InStr(wzor, "|)", t + 2) : 0;
        if (z == 0) break;
        od = KreskiWNawiasie(wzor, t, z) ? t + 5 : t + 1;
    }
    // Double bars at the first bar: the two bars after them close both.
    for (int k = InStr(wzor, "||"); k > 0; k = InStr(wzor, "||", k + 1)) {
        if (InStr(Left(wzor, k - 1), "|") > 0) continue;
        Zastap(wzor, k, 2, "abs(abs(");
        for (int zamkniecie = 0; zamkniecie < 2; ++zamkniecie) {
            const int kreska = InStr(wzor, "|");
            if (kreska == 0) throw BladWykonania("double bar without its pairs");
            Zastap(wzor, kreska, 1, ")");
        }
        k = 0;
    }
    for (int k = InStr(wzor, "|"); k > 0; k = InStr(wzor, "|"))
        ParaKresek(wzor, k, "(abs(", "))");
}

void EtapRozwinArcctg(std::string& wzor)
{
    Zamien(WzorOpis, kZnacznikArcctg, "arcctg");
    for (int k = InStr(wzor, kZnacznikArcctg); k > 0; k = InStr(wzor, kZnacznikArcctg)) {
        const int z = Znak(wzor, k + 6) == '(' ? DopasujNawias(wzor, k + 6) : 0;
        if (z == 0) throw BladWykonania("arcctg without its argument");
        WstawZnaki(wzor, ")", z);
        Zastap(wzor, k, 6, "((0.5*pi)-atn");
    }
}

void EtapStale(std::string& wzor)
{
    MnozeniePrzed(wzor, "pi", Czynnik::StalaLubPi);
    MnozeniePrzed(wzor, "e", Czynnik::Stala);
    Zamien(wzor, "pi", FormatOgolny(Pi));
    Zamien(wzor, "e", FormatOgolny(StalaE));
}

void EtapMnozenie(std::string& wzor)
{
    MnozenieWokolZmiennej(wzor, 'x');
    MnozenieWokolZmiennej(wzor, static_cast<char>(Znak::ZmiennaY));
    for (int k = InStr(wzor, "(", 2); k > 0; k = Dalej(wzor, "(", k)) {
        if (!LiczbaLubNawiasPrzed(wzor, k)) continue;
        WstawZnaki(wzor, "*", k);
        ++k;
    }
    const char y = static_cast<char>(Znak::ZmiennaY);
    for (std::string_view nazwa : {"sin", "cos", "tan", "ctg", "log", "sqr", "int", "rnd", "atn", "{_}", "abs"}) {
        for (int k = InStr(wzor, nazwa, 2); k > 0; k = Dalej(wzor, nazwa, k)) {
            const char przed = Znak(wzor, k - 1);
            if (przed == 'x' || przed == y || LiczbaLubNawiasPrzed(wzor, k)) {
                WstawZnaki(wzor, "*", k);
                ++k;
            }
        }
    }
}

}  // namespace narvoA::normalizator
