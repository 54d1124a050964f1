// Every relation with its two operands in brackets of their own, so that a
// bracket group holds one relation, and the two-character relations as the
// engine's one-character codes. The searches run on the mask WzorMaska, in
// which relations are markers and the brackets that are already closed
// before a relation (or after the last one) are blanked out.
#include <algorithm>
#include <string_view>

#include "engine/normalizator_etapy.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"

namespace narvoA::normalizator {

namespace {

constexpr std::string_view kRelacjaDwuznakowa = "%%";
constexpr std::string_view kRelacjaJednoznakowa = "y";
constexpr char kZakryty = '!';

struct Relacja {
    int poz = 0;
    int szerokosc = 0;
};

Relacja NastepnaRelacja(int od)
{
    const int dwu = InStr(WzorMaska, kRelacjaDwuznakowa, od);
    const int jedno = InStr(WzorMaska, kRelacjaJednoznakowa, od);
    if (dwu > 0 && (jedno == 0 || dwu < jedno)) return {dwu, 2};
    if (jedno > 0) return {jedno, 1};
    return {};
}

void Zakryj(int poz)
{
    WzorMaska[static_cast<size_t>(poz - 1)] = kZakryty;
}

// Blanks out from b on every innermost pair that closes before `granica`
// (0: anywhere).
void ZakryjZamkniete(int b, int granica)
{
    for (;;) {
        const int o = InStr(WzorMaska, "(", b);
        if (o == 0 || (granica > 0 && o > granica)) return;
        const int z = InStr(WzorMaska, ")", o + 1);
        if (z == 0 || (granica > 0 && z > granica)) return;
        const int wewnetrzny = InStr(WzorMaska, "(", o + 1);
        if (wewnetrzny == 0 || wewnetrzny > z) {
            Zakryj(o);
            Zakryj(z);
        } else {
            b = wewnetrzny;
        }
    }
}

void Wstaw(std::string& wzor, std::string_view wstawka, int poz)
{
    WstawZnaki(wzor, wstawka, poz);
    WstawZnaki(WzorMaska, wstawka, poz);
}

// The later of the last unblanked "(" and the last connective before r.
int LewyPoczatek(int r)
{
    const std::string przed = Left(WzorMaska, r - 1);
    const int nawias = InStrRev(przed, "(");
    const int spojnik = std::max(InStrRev(przed, "and"), InStrRev(przed, "lub"));
    if (nawias == 0 && spojnik == 0) return 1;
    return nawias > spojnik ? nawias + 1 : spojnik + 3;
}

// The first connective or unblanked ")" at or after r, 0 when none.
int PrawyKoniec(int r)
{
    int koniec = 0;
    for (std::string_view w : {"lub", "and", ")"}) {
        const int p = InStr(WzorMaska, w, r);
        if (p > 0 && (koniec == 0 || p < koniec)) koniec = p;
    }
    return koniec;
}

}  // namespace

void EtapRelacje(std::string& wzor)
{
    WzorMaska = wzor;
    for (std::string_view r : {">=", "<=", "<>"})
        Zamien(WzorMaska, r, kRelacjaDwuznakowa);
    for (std::string_view r : {">", "<", "="})
        Zamien(WzorMaska, r, kRelacjaJednoznakowa);
    if (NastepnaRelacja(1).poz == 0) return;

    int b = 1;
    int ostatnia = 0;
    for (Relacja r = NastepnaRelacja(1); r.poz > 0; r = NastepnaRelacja(r.poz + r.szerokosc)) {
        ZakryjZamkniete(b, r.poz);
        b = r.poz;
        ostatnia = r.poz;
    }
    ZakryjZamkniete(ostatnia, 0);

    for (Relacja r = NastepnaRelacja(1); r.poz > 0;) {
        Wstaw(wzor, "((", LewyPoczatek(r.poz));
        r.poz += 2;
        Wstaw(wzor, ")", r.poz);
        ++r.poz;
        Wstaw(wzor, "(", r.poz + r.szerokosc);
        const int koniec = PrawyKoniec(r.poz);
        if (koniec == 0 || koniec == Dl(wzor))
            Wstaw(wzor, "))", Dl(wzor) + 1);
        else
            Wstaw(wzor, "))", koniec);
        r = NastepnaRelacja(r.poz + 2);
    }

    Zamien(wzor, ">=", "`");
    Zamien(wzor, "<=", "@");
    Zamien(wzor, "<>", "~");
}

}  // namespace narvoA::normalizator
