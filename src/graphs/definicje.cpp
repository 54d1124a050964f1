#include "graphs/definicje.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/liczby.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/znaki.h"
#include "graphs/tlumacz.h"

namespace narvoA {

namespace {

std::string Z(unsigned char kod)
{
    return std::string(1, static_cast<char>(kod));
}
bool Zawiera(std::string_view s, std::string_view co)
{
    return InStr(s, co) > 0;
}

// Every occurrence of `co` replaced by `czym`, the search going on after the
// inserted text; `przebiegi` bounds how often the text is searched again
// from its start, for a `czym` that holds `co`.
void ZamienNazwe(std::string& wzor, const std::string& co, const std::string& czym, int przebiegi)
{
    if (co.empty()) return;
    for (int n = 0; n < przebiegi && Zawiera(wzor, co); ++n)
        wzor = Replace(wzor, co, czym);
}

// Every occurrence of the x name from position `od` replaced by `czym`, the
// search going on after the inserted text.
void ZamienZmienna(std::string& wzor, const std::string& x, const std::string& czym, int od = 1)
{
    if (x.empty()) return;
    for (int p = InStr(wzor, x, od); p > 0; p = InStr(wzor, x, p + static_cast<int>(czym.size()))) {
        UsunZnaki(wzor, static_cast<int>(x.size()), p);
        WstawZnaki(wzor, czym, p);
    }
}

// The truth value of a sentence line: "1=1" for yes, "1<>1" for no.
std::string WartoscZdania(const std::string& tresc)
{
    const std::string trzy = MaleLitery(Left(tresc, 3));
    const bool tak = Left(tresc, 3) == "tak" || trzy == "tru" || trzy == "pra" || Left(tresc, 1) == "1";
    return tak ? "1=1" : "1<>1";
}

std::string DoNawiasuKwadratowego(const std::string& t)
{
    const int p = InStr(t, "[");
    return p > 0 ? Left(t, p - 1) : t;
}

// The body of line `i`: its sentence's truth value in truth mode, else the
// text after its first "=".
std::string Cialo(const std::string& linia, int i, bool prawdy)
{
    std::string cialo;
    if (prawdy) {
        const int nawias = InStr(linia, "(");
        if (nawias > 0)
            cialo = WartoscZdania(Trim(DoNawiasuKwadratowego(Trim(Mid(linia, nawias + 1, 3)))));
        else if (i == 0)
            cialo = WartoscZdania(Trim(DoNawiasuKwadratowego(Trim(Left(linia, 3)))));
    } else {
        cialo = DoNawiasuKwadratowego(Mid(linia, InStr(linia, "=") + 1));
    }
    return Replace(cialo, "nieprawda(", "nie(");
}

// The name of a definition line; a line that starts with "=" names its
// sentence p, q or r by its place.
std::string Nazwa(const std::string& linia, int i)
{
    const int rowny = InStr(linia, "=");
    if (rowny == 1) return std::string(1, "pqr"[i]);
    return MaleLitery(Trim(Left(linia, rowny - 1)));
}

// A function's name up to its bracket, f( of f(x); a plain name whole.
std::string Glowa(const std::string& nazwa)
{
    const int nawias = InStr(nazwa, "(");
    return nawias > 0 ? Left(nazwa, nawias) : nazwa;
}

// Some line's name, or the head of its call, stands in the text (in small
// letters). Writing the keywords in capitals never makes a name appear, so
// without one the sweeps change nothing but the case.
bool NazwaWe(const std::string& wzor, const KontekstDefinicji& k)
{
    for (int i = 0; i < 3; ++i) {
        const std::string& linia = k.linie[static_cast<std::size_t>(i)];
        if (!Zawiera(linia, "=")) continue;
        const std::string nazwa = Nazwa(linia, i);
        if (!nazwa.empty() && nazwa != k.x && Zawiera(wzor, Glowa(nazwa))) return true;
    }
    return false;
}

bool TrybDefinicji(const KontekstDefinicji& k)
{
    if (!k.poleY) return false;
    for (const std::string& l : k.linie)
        if (Zawiera(l, "(" + k.x + ")") || Zawiera(l, "=:") || (Zawiera(l, "=") && Zawiera(l, k.y))) return true;
    for (const std::string& znak : {std::string("="), Z(Znak::Rozne), Z(Znak::MniejszeRowne), Z(Znak::WiekszeRowne)})
        if (Zawiera(k.tekstPolaY, znak)) return false;
    return true;
}

// Which line each line's call is searched in for its argument: a
// composition line pairs the other two; otherwise the line last edited.
std::array<int, 3> LinieSzukania(KontekstDefinicji& k)
{
    const std::string zlozenie = Z(Znak::Zlozenie);
    int zLinia = -1;
    std::array<int, 3> szukanie{k.nrLinii, k.nrLinii, k.nrLinii};
    if (Zawiera(k.linie[2], zlozenie))
        szukanie = {1, 0, 2}, zLinia = 2;
    else if (Zawiera(k.linie[1], zlozenie))
        szukanie = {2, 1, 0}, zLinia = 1;
    else if (Zawiera(k.linie[0], zlozenie))
        szukanie = {0, 2, 1}, zLinia = 0;
    if (zLinia >= 0 && zLinia == k.nrLinii && Zawiera(k.linie[zLinia], "="))
        k.linie[zLinia] = Left(k.linie[zLinia], InStr(k.linie[zLinia], "=") - 1);
    for (int& s : szukanie)
        s = std::clamp(s, 0, 2);
    return szukanie;
}

// One line of one sweep: the whole name becomes its body, a call f(..) of
// the head becomes the body applied to the call's argument.
void PodstawLinie(std::string& wzor, const KontekstDefinicji& k, int i, const std::string& cialo,
                  const std::string& linijkaSzukania, bool zlozenieWPierwszym)
{
    const std::string nazwa = Nazwa(k.linie[i], i);
    if (nazwa.empty() || nazwa == k.x) return;
    const int nawias = InStr(nazwa, "(");
    const std::string glowa = Glowa(nazwa);
    std::string argument, zastosowane;
    if (const int s = InStr(linijkaSzukania, glowa); s > 0) {
        const int poczatek = s + static_cast<int>(glowa.size()) - 1;
        if (const int e = InStr(linijkaSzukania, ")", s); e >= poczatek) {
            argument = Trim(Mid(linijkaSzukania, poczatek, e - poczatek + 1));
            zastosowane = cialo;
            ZamienZmienna(zastosowane, k.x, argument);
            if (Left(zastosowane, 1) == "-") zastosowane = "(" + zastosowane + ")";
        }
    }
    const std::string calaNazwa = zlozenieWPierwszym ? WielkieLitery(cialo) : "(" + WielkieLitery(cialo) + ")";
    // In a composition f∘g the functions of f(x)= lines are named by their
    // letter alone.
    const std::string litera = nawias > 1 ? Left(nazwa, nawias - 1) : std::string();
    for (int n = 0; n < kPrzebiegiPodstawienia; ++n) {
        if (const int p = InStr(wzor, nazwa); p > 0) {
            UsunZnaki(wzor, static_cast<int>(nazwa.size()), p);
            WstawZnaki(wzor, calaNazwa, p);
            continue;
        }
        if (zlozenieWPierwszym && !litera.empty() && !Zawiera(wzor, glowa)) {
            const int p = InStr(wzor, litera);
            if (p == 0) break;
            UsunZnaki(wzor, static_cast<int>(litera.size()), p);
            WstawZnaki(wzor, calaNazwa, p);
            continue;
        }
        if (!Zawiera(wzor, glowa) || argument.empty()) break;
        const int q = InStr(wzor, argument);
        const int s = q - static_cast<int>(glowa.size()) + 1;
        if (q == 0 || s <= 0) break;
        UsunZnaki(wzor, static_cast<int>(glowa.size() + argument.size()) - 1, s);
        WstawZnaki(wzor, zastosowane, s);
    }
}

// The sign expanded: a chain F∘G∘H becomes F(G(H(x))); the line last edited
// shows what was typed, the nested call and the formula.
void RozwinZlozenie(std::string& wzor, KontekstDefinicji& k)
{
    const std::string zlozenie = Z(Znak::Zlozenie);
    if (!Zawiera(wzor, zlozenie)) return;
    const std::string t = Replace(k.tekstPolaY, " ", "");
    std::string przedrostek, zamkniecie = ")";
    if (const int n = InStr(t, "("); n > 1) {
        przedrostek = Left(t, n - 1);
        for (int z = InStr(t, zlozenie); z > 0; z = InStr(t, zlozenie, z + 1)) {
            const int nastepny = InStr(t, "(", z + 1);
            if (nastepny == 0) continue;
            przedrostek += "(" + Mid(t, z + 1, nastepny - z - 1);
            zamkniecie += ")";
        }
    }
    while (Zawiera(wzor, zlozenie)) {
        const int kz = InStrRev(wzor, zlozenie);
        const int j = std::max(1, InStrRev(Left(wzor, kz - 1), zlozenie));
        const std::string r = "(" + Mid(wzor, kz + 1) + ")";
        wzor = Left(wzor, kz - 1);
        ZamienZmienna(wzor, k.x, r, j);
    }
    const int z = InStr(t, zlozenie);
    std::string& linia = k.linie[static_cast<std::size_t>(std::clamp(k.nrLinii, 0, 2))];
    if (!przedrostek.empty())
        linia = t + " = " + przedrostek + "(" + k.x + zamkniecie + " = " + wzor;
    else if (z > 0)
        linia = t + " = " + Left(t, z - 1) + "(" + Mid(t, z + 1) + ")" + " = " + wzor;
}

}  // namespace

void ChronSlowa(std::string& wzor, const std::string& zmienna)
{
    NormujSlowaKluczowe(wzor, zmienna);
    for (std::string_view slowo : {"nieprawda", "dla", "gdy", "for", "tan", "atn", "nie"})
        SlowoWielkimi(wzor, slowo);
}

void PodstawDefinicje(std::string& wzor, KontekstDefinicji& k)
{
    const std::string zlozenie = Z(Znak::Zlozenie);
    const bool jestZlozenie = Zawiera(wzor, zlozenie) ||
                              std::any_of(k.linie.begin(), k.linie.end(),
                                          [&](const std::string& l) { return Zawiera(l, zlozenie); });
    // With no name to replace the sweeps would only write the keywords in
    // capitals and back, and the text goes to lower case below anyway.
    if ((jestZlozenie || NazwaWe(MaleLitery(wzor), k)) && TrybDefinicji(k)) {
        ChronSlowa(wzor, k.x);
        std::array<std::string, 3> ciala;
        for (int i = 0; i < 3; ++i)
            ciala[i] = Cialo(k.linie[i], i, k.prawdy);
        const std::array<int, 3> szukanie = LinieSzukania(k);
        for (int przebieg = 1; przebieg <= 2; ++przebieg) {
            for (int i = 0; i < 3; ++i)
                if (Zawiera(k.linie[i], "="))
                    PodstawLinie(wzor, k, i, ciala[i], k.linie[szukanie[i]], przebieg == 1 && jestZlozenie);
            wzor = MaleLitery(wzor);
            if (przebieg == 1) ChronSlowa(wzor, k.x);
        }
    }
    wzor = MaleLitery(Replace(wzor, ":", ""));
    RozwinZlozenie(wzor, k);
    wzor = Replace(wzor,
                   "je\xBF"
                   "eli",
                   "");
}

namespace {

// Some definition line holds one of the texts.
bool ZawieraKtorys(const LinieDefinicji& linie, std::initializer_list<std::string_view> teksty)
{
    for (const std::string& linia : linie)
        for (std::string_view t : teksty)
            if (linia.find(t) != std::string::npos) return true;
    return false;
}

}  // namespace

void PrzelozZDefinicjami(std::string& wzor, KontekstDefinicji& k)
{
    SlowaLogiczne(wzor);
    k.prawdy = ZawieraKtorys(k.linie, {"(tak", "(pra", "(nie)", "(nieprawda)", "(1)", "(0)", "(fa\xB3", "(no", "(true",
                                       "(false"});
    if (k.prawdy || (ZawieraKtorys(k.linie, {"="}) && !ZawieraKtorys(k.linie, {"{", "R", "N", "Z"})))
        PodstawDefinicje(wzor, k);
}

void PrzelozZDefinicjami(std::string& wzor, KontekstDefinicji& k, std::optional<PrzekladDefinicji>& pamiec)
{
    if (pamiec && pamiec->wzor == wzor && pamiec->k == k) {
        wzor = pamiec->wynik;
        k = pamiec->po;
        return;
    }
    // Kept only once the passes are through.
    PrzekladDefinicji nowy{wzor, k, {}, {}};
    PrzelozZDefinicjami(wzor, k);
    nowy.wynik = wzor;
    nowy.po = k;
    pamiec = std::move(nowy);
}

void PodstawZbiory(std::string& wzor, LinieDefinicji& linie, bool gotyckie)
{
    if (wzor.empty()) return;
    if (const int rowny = InStr(wzor, "="); rowny > 0) wzor = Left(wzor, rowny - 1);
    for (std::string& linia : linie) {
        const int rowny = InStr(linia, "=");
        if (rowny <= 1 || rowny == static_cast<int>(linia.size())) continue;
        std::string zastepstwo;
        if (gotyckie) {
            zastepstwo = "(" + Mid(linia, rowny + 1) + ")";
        } else {
            linia = WielkieLitery(Left(linia, rowny)) + Mid(linia, rowny + 1);
            const int klamra = InStrRev(linia, "{");
            const int b = klamra > 0 ? klamra - 1 : rowny;
            if (const int dwukropek = InStr(linia, ":", std::max(b, 1)); dwukropek > 0) {
                const int koniec = static_cast<int>(linia.size());
                zastepstwo = "(" + MaleLitery(Mid(linia, dwukropek + 1, koniec - dwukropek - 1)) + ")";
            } else {
                std::string zbior = WielkieLitery(Mid(linia, b + 1));
                zbior = Replace(zbior, "R", "(x=x)");
                zbior = Replace(zbior, "N", "(x=[x] i x>=0)");
                zbior = Replace(zbior, "Z", "(x=[x])");
                zastepstwo = "(" + zbior + ")";
            }
        }
        ZamienNazwe(wzor, Trim(Left(linia, rowny - 1)), zastepstwo, kPrzebiegiPodstawienia);
    }
}

namespace {

int NawiasWartosci(const std::string& poRownym)
{
    return InStr(poRownym, "[") > 0 ? InStr(poRownym, "[") : InStr(poRownym, "{");
}

}  // namespace

std::string WartoscParametru(const std::string& linia)
{
    const int rowny = InStr(linia, "=");
    if (rowny <= 1) return {};
    const std::string poRownym = Mid(linia, rowny + 1);
    const int nawias = NawiasWartosci(poRownym);
    return Replace(MaleLitery(Trim(nawias > 0 ? Left(poRownym, nawias - 1) : poRownym)), Z(Znak::Pi), "PI");
}

void PodstawParametry(std::string& wzor, LinieDefinicji& linie, bool parametryczna, const std::string& zmienna)
{
    ChronSlowa(wzor, zmienna);
    const std::string pi = Z(Znak::Pi);
    for (int i = 0; i < 3; ++i) {
        std::string& linia = linie[static_cast<std::size_t>(i)];
        const int rowny = InStr(linia, "=");
        if (rowny <= 1) continue;
        std::string nazwa = MaleLitery(Trim(Left(linia, rowny - 1)));
        std::string wartosc = WartoscParametru(linia);
        if (parametryczna && i == 0 && LiczbaWpisana(wartosc) > 20) {
            const std::string poRownym = Mid(linia, rowny + 1);
            const int nawias = NawiasWartosci(poRownym);
            linia = Left(linia, rowny) + "20" + (nawias > 0 ? Mid(poRownym, nawias) : std::string());
            wartosc = "20";
        }
        if (!parametryczna) nazwa = Replace(nazwa, pi, "PI");
        if (nazwa.empty() || nazwa == "x") continue;
        // Once through: a value that holds its own name is not replaced again.
        wzor = Replace(wzor, nazwa, "(" + wartosc + ")");
    }
}

}  // namespace narvoA

namespace narvoA {

namespace {

bool LiniaY(const std::string& l, const std::string& y)
{
    return !y.empty() && Left(l, static_cast<int>(y.size()) + 1) == y + "=";
}

// One coordinate of a value part: each [a;b] becomes a factor (a) or (b).
std::optional<std::string> Wspolrzedna(std::string w, int skladowa)
{
    for (int p = InStr(w, "["); p > 0; p = InStr(w, "[")) {
        const int sr = InStr(w, ";", p), kon = InStr(w, "]", p);
        if (sr == 0 || kon == 0 || kon < sr) return std::nullopt;
        const std::string czesc = skladowa == 0 ? Mid(w, p + 1, sr - p - 1) : Mid(w, sr + 1, kon - sr - 1);
        w = Left(w, p - 1) + "*(" + czesc + ")" + Mid(w, kon + 1);
    }
    if (Left(w, 1) == "*") w.erase(0, 1);
    w = Replace(Replace(w, "+*", "+"), "-*", "-");
    return Replace(Replace(w, Z(Znak::Pi), "pi"), Z(Znak::Rozne), "<>");
}

double Wartosc(std::string w, double x)
{
    WzorGotowy = false;
    WartoscFunkcji(w, x);
    return Wynik;
}

// The other line's name for "x", the third line's name for 0 (a factor 0
// where it multiplies).
std::string Podstaw(std::string e, const std::string& nazwa, const std::string& zero)
{
    e = Replace(e, nazwa, "x");
    if (zero.empty()) return e;
    for (int p = InStr(e, zero); p > 0; p = InStr(e, zero, p + 1)) {
        const bool mnozy = p > 1 && std::string("+-()").find(e[static_cast<std::size_t>(p - 2)]) == std::string::npos;
        UsunZnaki(e, static_cast<int>(zero.size()), p);
        WstawZnaki(e, mnozy ? "*0" : "0", p);
    }
    return e;
}

}  // namespace

std::string NormujLinie(const std::string& linia)
{
    return Replace(MaleLitery(Trim(linia)), " ", "");
}

WektorLinii PoliczWektor(const LinieDefinicji& l, int biezaca, const std::string& y)
{
    WektorLinii w;
    std::array<double, 3> xs{}, ys{};
    std::array<std::string, 3> nazwy;
    for (int i = 0; i < 3; ++i) {
        const std::string& linia = l[static_cast<std::size_t>(i)];
        if (linia.empty() || LiniaY(linia, y)) continue;
        const int rowny = InStr(linia, "=");
        if (rowny > 0) nazwy[static_cast<std::size_t>(i)] = Left(linia, rowny - 1);
        const std::string wartosc = rowny > 0 ? Mid(linia, InStrRev(linia, "=") + 1)
                                              : (Zawiera(linia, "[") ? linia : "");
        const auto wx = Wspolrzedna(wartosc, 0), wy = Wspolrzedna(wartosc, 1);
        if (!wx || !wy) {
            w.poprawny = false;
            w.zlaLinia = i;
            return w;
        }
        xs[static_cast<std::size_t>(i)] = Wartosc(*wx, 0);
        ys[static_cast<std::size_t>(i)] = Wartosc(*wy, 0);
    }
    const std::size_t c = static_cast<std::size_t>(biezaca);
    const std::size_t o1 = (c + 1) % 3, o2 = (c + 2) % 3;
    const std::string& linia = l[c];
    auto zawiera = [&](const std::string& n) { return !n.empty() && Zawiera(linia, n); };
    w.X = xs[c];
    w.Y = ys[c];
    if (Zawiera(linia, "[") || (!zawiera(nazwy[o1]) && !zawiera(nazwy[o2]))) return w;
    const std::string e = Mid(linia, InStr(linia, "=") + 1);
    w.X = w.Y = 0;
    for (auto [a, b] : {std::pair{o1, o2}, std::pair{o2, o1}}) {
        if (nazwy[a].empty() || !Zawiera(e, nazwy[a])) continue;
        const std::string wzor = Podstaw(e, nazwy[a], nazwy[b]);
        w.X += Wartosc(wzor, xs[a]);
        w.Y += Wartosc(wzor, ys[a]);
    }
    return w;
}

}  // namespace narvoA
