#include "engine/normalizator.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "engine/liczby.h"
#include "engine/normalizator_etapy.h"
#include "engine/okno_wzoru.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "engine/znaki.h"

namespace narvoA {

namespace normalizator {

void Zamien(std::string& wzor, std::string_view co, std::string_view czym)
{
    wzor = Replace(wzor, co, czym);
}

char Znak(const std::string& wzor, int poz)
{
    return poz >= 1 && poz <= Dl(wzor) ? wzor[static_cast<size_t>(poz - 1)] : '\0';
}

bool CzytaSieJakoNiezero(const std::string& wzor, int poz)
{
    return poz >= 1 && poz <= Dl(wzor) && Val(std::string_view(wzor).substr(static_cast<size_t>(poz - 1))) != 0;
}

bool MnozySiePo(char c)
{
    return c == 'x' || c == ']' || c == 'm' || c == 'e' || c == ')' || (c >= '0' && c <= '9');
}

int DopasujNawias(const std::string& wzor, int poz, std::string_view otw, std::string_view zam)
{
    int kandydat = InStr(wzor, zam, poz + 2);
    int biezacy = poz;
    while (kandydat > 0) {
        const int nastepny = InStr(wzor, otw, biezacy + 1);
        if (nastepny == 0 || nastepny >= kandydat) break;
        const int dalszy = InStr(wzor, zam, kandydat + 1);
        if (dalszy == 0) break;
        biezacy = nastepny;
        kandydat = dalszy;
    }
    return kandydat;
}

}  // namespace normalizator

namespace {

using namespace normalizator;

std::string Znaki(unsigned char kod)
{
    return std::string(1, static_cast<char>(kod));
}

// In set mode the formula is the left side of the shown box's
// equation, and the box keeps only that side.
void WezZPola(std::string& wzor)
{
    OknoWzoru& okno = BiezaceOknoWzoru();
    PoleWzoru pole;
    if (okno.Widoczne(PoleWzoru::Text3))
        pole = PoleWzoru::Text3;
    else if (okno.Widoczne(PoleWzoru::Text3_bis))
        pole = PoleWzoru::Text3_bis;
    else
        return;
    const std::string tekst = okno.Tekst(pole);
    const int rowna = InStr(tekst, "=");
    if (rowna == 0) return;
    wzor = Left(tekst, rowna - 1);
    okno.UstawTekst(pole, wzor);
}

void ZnakiZbiorowNaSlowa(std::string& wzor)
{
    Zamien(wzor, Znaki(Znak::Pi), "pi");
    Zamien(wzor, Znaki(Znak::MniejszeRowne), "<=");
    Zamien(wzor, Znaki(Znak::WiekszeRowne), ">=");
    Zamien(wzor, Znaki(Znak::Rozne), "<>");
    Zamien(wzor, Znaki(Znak::Implikacja), "to ");
    Zamien(wzor, "for", "dla");
    Zamien(wzor, "gdy", "dla");
}

// Replaces the first `slowo` by "not" while `wzorzec` remains; every pass
// removes one `slowo` and writes no new one.
void ZaprzeczenieNaNot(std::string& wzor, std::string_view wzorzec, std::string_view slowo)
{
    while (InStr(wzor, wzorzec) > 0) {
        const int p = InStr(wzor, slowo);
        UsunZnaki(wzor, static_cast<int>(slowo.size()), p);
        WstawZnaki(wzor, "not", p);
    }
}

void UsunPierwsze(std::string& wzor, std::string_view wzorzec)
{
    if (const int p = InStr(wzor, wzorzec); p > 0) UsunZnaki(wzor, 2, p);
}

// One spelling for each keyword.
void SlowaKluczowe(std::string& wzor)
{
    Zamien(wzor, "SQR", "sqr");
    Zamien(wzor, "RND", "rnd");
    Zamien(wzor, "ARC", "arc");
    Zamien(wzor, "PI", "pi");
    Zamien(wzor, Znaki(Znak::Kropka), "*");
    Zamien(wzor, "to", "imp");
    ZaprzeczenieNaNot(wzor, "nieprawda(", "nieprawda");
    ZaprzeczenieNaNot(wzor, "nie(", "nie");
    Zamien(wzor, "IMP", "imp");
    Zamien(wzor, "TO", "imp");
    Zamien(wzor, Znaki(Znak::Rownowaznosc), "eqv");
    Zamien(wzor, "EQV", "eqv");
    UsunPierwsze(wzor, "-0)");
    UsunPierwsze(wzor, "+0)");
}

// Texts that can only be the start of something.
bool Odrzucony(const std::string& wzor)
{
    const std::string nieskonczonosc = Znaki(Znak::Nieskonczonosc);
    if (wzor == nieskonczonosc || wzor == "-" + nieskonczonosc) return true;
    if (wzor.empty()) return false;
    const char ostatni = wzor.back();
    return ostatni == '=' || ostatni == '<' || ostatni == '>' || wzor.front() == '=';
}

// A set written as its symbol alone is the relation true on it.
void ZbiorJednymZnakiem(std::string& wzor)
{
    if (wzor == Znaki(Znak::Rzeczywiste))
        wzor = "x=x";
    else if (wzor == "Z")
        wzor = "x=[x]";
    else if (wzor == "N")
        wzor = "x=[x]andx>=0";
    else if (wzor == Znaki(Znak::ZbiorPusty))
        wzor = "x<>x";
}

// Blanks go, a leading decimal point gets its 0, and a backslash is a negation.
void Odstepy(std::string& wzor)
{
    Zamien(wzor, " ", "");
    if (!wzor.empty() &&
        (wzor.front() == '.' || (!SeparatorDziesietny.empty() && wzor.starts_with(SeparatorDziesietny))))
        WstawZnaki(wzor, "0", 1);
    Zamien(wzor, "\\", "not");
}

// A inclusion B is the complement of A union B.
void Zawieranie(std::string& wzor)
{
    for (int p = InStr(wzor, Znaki(Znak::Zawieranie)); p > 0; p = InStr(wzor, Znaki(Znak::Zawieranie))) {
        wzor[static_cast<size_t>(p - 1)] = static_cast<char>(Znak::Suma);
        WstawZnaki(wzor, ")", p);
        WstawZnaki(wzor, Znaki(Znak::Negacja) + "(", 1);
    }
}

// The nearer of two ends: the smaller position after k, the larger before it.
int Blizszy(int a, int b, bool wPrawo)
{
    if (a == 0 || b == 0) return a + b;
    return wPrawo ? std::min(a, b) : std::max(a, b);
}

// An interval between its two ends becomes the relation of its
// ends. Each pass either leaves a semicolon behind k or takes one out of the
// text, and no pass writes one, so the walk ends.
bool Przedzialy(std::string& wzor)
{
    const std::string nieskonczonosc = Znaki(Znak::Nieskonczonosc);
    int k = 0;
    while ((k = InStr(wzor, ";", k + 1)) > 0) {
        const int zamkniecieOtwarte = InStr(wzor, ")", k + 1);
        const int zamkniecieDomkniete = InStr(wzor, Znaki(Znak::DomknietyPrawy), k + 1);
        const int otwarcieOtwarte = InStrRev(Left(wzor, k - 1), "(");
        const int otwarcieDomkniete = InStrRev(Left(wzor, k - 1), Znaki(Znak::DomknietyLewy));
        const int koniec = Blizszy(zamkniecieOtwarte, zamkniecieDomkniete, true);
        const int poczatek = Blizszy(otwarcieOtwarte, otwarcieDomkniete, false);
        if (koniec > 0 && poczatek > 0) {
            const std::string relacjaLewa = poczatek == otwarcieOtwarte ? ">" : ">=";
            const std::string relacjaPrawa = koniec == zamkniecieOtwarte ? "<" : "<=";
            const std::string a = Mid(wzor, poczatek + 1, k - poczatek - 1);
            const std::string b = Mid(wzor, k + 1, koniec - k - 1);
            std::string relacja;
            if (a == "-" + nieskonczonosc)
                relacja = "(x" + relacjaPrawa + b + ")";
            else if (b == nieskonczonosc)
                relacja = "(x" + relacjaLewa + a + ")";
            else
                relacja = "(x" + relacjaLewa + a + "andx" + relacjaPrawa + b + ")";
            UsunZnaki(wzor, koniec - poczatek + 1, poczatek);
            WstawZnaki(wzor, relacja, poczatek);
        }
        if (k + 1 > Dl(wzor)) {
            wzor = "!";
            return false;
        }
    }
    return true;
}

// A complement first, a difference anywhere else.
void Dopelnienia(std::string& wzor)
{
    const std::string negacja = Znaki(Znak::Negacja);
    if (wzor.starts_with(negacja)) {
        UsunZnaki(wzor, 1, 1);
        WstawZnaki(wzor, "not", 1);
    }
    Zamien(wzor, negacja, "andnot");
}

// Sets, intervals and set operations as relations and connectives in x.
bool Zbiory(std::string& wzor)
{
    const std::string nieskonczonosc = Znaki(Znak::Nieskonczonosc);
    Zawieranie(wzor);
    Zamien(wzor, "-" + nieskonczonosc + ";" + nieskonczonosc, "(x=x)");
    if (!Przedzialy(wzor)) return false;
    const OknoWzoru& okno = BiezaceOknoWzoru();
    Zamien(wzor, Znaki(Znak::Rzeczywiste), "(x=x)");
    Zamien(wzor, "Z", "(x=[x])");
    Zamien(wzor, "N", "(x=[x]andx>=0)");
    Zamien(wzor, Znaki(Znak::ZbiorPusty), "(x<>x)");
    Zamien(wzor, Znaki(Znak::Iloczyn), okno.SlowoI());
    Zamien(wzor, Znaki(Znak::Suma), okno.SlowoLub());
    Dopelnienia(wzor);
    WzorBiezacy = wzor;
    return true;
}

// A single character other than m is a number or x already.
void JedenZnak(std::string& wzor)
{
    if (wzor == "e") wzor = FormatOgolny(StalaE);
    WzorOpis = wzor;
    WynikRelacja = false;
    WynikRownosc = false;
    WynikSpojnik = false;
}

// The stages of a text longer than one character; false when one of them
// rejected the formula.
bool EtapyWzoru(std::string& wzor)
{
    Odstepy(wzor);
    if (BiezaceOknoWzoru().TrybZbiorow() && !Zbiory(wzor)) return false;
    if (!EtapImplikacja(wzor) || !EtapRownowaznosc(wzor)) return false;
    EtapLubI(wzor);
    if (!EtapNegacja(wzor)) return false;
    EtapPorzadkiSpojnikow(wzor);
    EtapOznaczArcctg(wzor);
    EtapLosowe(wzor);
    EtapExp(wzor);
    EtapKreskiWNawiasach(wzor);
    EtapNazwaPrzedKreska(wzor);
    EtapMnozeniePrzedNazwami(wzor);
    EtapArgumentyFunkcji(wzor);
    EtapOpis(wzor);
    EtapRelacje(wzor);
    EtapNazwyFunkcji(wzor);
    EtapCalosciIKreski(wzor);
    EtapRozwinArcctg(wzor);
    EtapStale(wzor);
    EtapMnozenie(wzor);
    EtapUsunSeparatory(wzor);
    return true;
}

// True when the text took the one-character path.
bool Normalizuj(std::string& wzor)
{
    if (BiezaceOknoWzoru().Widoczne(PoleWzoru::Text3)) Zamien(wzor, Znaki(Znak::Negacja), "\\");
    if (BiezaceOknoWzoru().TrybZbiorow()) {
        WezZPola(wzor);
        ZnakiZbiorowNaSlowa(wzor);
    }
    SlowaKluczowe(wzor);
    if (Odrzucony(wzor)) {
        wzor = "!";
        return false;
    }
    ZbiorJednymZnakiem(wzor);
    if (wzor == "m" || wzor.size() > 1) {
        EtapyWzoru(wzor);
        return false;
    }
    JedenZnak(wzor);
    return true;
}

// The last texts normalised outside set mode, with what normalising wrote
// besides the text, so that a text met again in the same settings (the
// domain analysis and the compiler see the same texts at every redraw) is
// given back without running the stages. The key is everything the stages
// read: the text, whether the y= box is shown, the form implications take
// and the decimal separator. Never kept: set mode (it reads and writes the
// formula boxes), random coefficients (each normalising draws new ones),
// and a rejected text (its message is shown once per request).
struct Normalizacja {
    std::string tekst;
    bool text3, rozwin;
    std::string separator;
    std::string wynik, opis, maska;
    bool rozwinPo, jedenZnak;

    bool Pasuje(const std::string& t, bool pole) const
    {
        return tekst == t && text3 == pole && rozwin == RozwinImplikacje && separator == SeparatorDziesietny;
    }
    void Przywroc(std::string& wzor) const
    {
        wzor = wynik;
        WzorOpis = opis;
        RozwinImplikacje = rozwinPo;
        if (jedenZnak)
            WynikRelacja = WynikRownosc = WynikSpojnik = false;
        else
            WzorMaska = maska;
    }
};

// A draw normalises its formula, the domain's expressions and its
// condition, and the helper formulas of its passes.
constexpr size_t kNajwiecejNormalizacji = 32;
std::vector<Normalizacja> normalizacje;

}  // namespace

void NormalizujWzor(std::string& wzor)
{
    const bool zapamietac = !BiezaceOknoWzoru().TrybZbiorow();
    const bool text3 = BiezaceOknoWzoru().Widoczne(PoleWzoru::Text3);
    if (zapamietac) {
        const auto z = std::find_if(normalizacje.begin(), normalizacje.end(),
                                    [&](const Normalizacja& n) { return n.Pasuje(wzor, text3); });
        if (z != normalizacje.end()) {
            z->Przywroc(wzor);
            return;
        }
    }
    Normalizacja n{wzor, text3, RozwinImplikacje, SeparatorDziesietny, {}, {}, {}, false, false};
    const size_t losowe = UzyteLosowe.size();
    try {
        n.jedenZnak = Normalizuj(wzor);
    } catch (const std::exception&) {
        // A bracket or bar without its pair, or a table bound: the caller
        // reports the bad formula.
        wzor = "!";
        WzorBiezacy.clear();
        WzorOpis.clear();
        return;
    }
    if (!zapamietac || wzor == "!" || UzyteLosowe.size() != losowe) return;
    n.wynik = wzor;
    n.opis = WzorOpis;
    n.maska = WzorMaska;
    n.rozwinPo = RozwinImplikacje;
    if (normalizacje.size() >= kNajwiecejNormalizacji) normalizacje.erase(normalizacje.begin());
    normalizacje.push_back(std::move(n));
}

}  // namespace narvoA
