#include "engine/tokeny.h"

#include <cctype>
#include <cmath>

#include "engine/tekst.h"
#include "engine/znaki.h"

namespace narvoA {

Waluta WartoscX;
float WartoscY = 0;

std::array<double, kOstatniaKomorka + 1> Komorki{};
std::array<std::array<double, kOstatniaKomorka + 1>, kWierszCieniaGlowny + 1> KomorkiN{};
int LicznikKomorek = 0;
int NrWzoru = 0;

size_t ZnajdzWTokenach(std::string_view s, std::string_view szukany, size_t od)
{
    if (szukany.empty()) return std::string_view::npos;
    for (size_t i = 0; i < s.size(); i += DlugoscSegmentu(s, i))
        if (i >= od && s[i] == szukany[0] && s.compare(i, szukany.size(), szukany) == 0) return i;
    return std::string_view::npos;
}

namespace {

constexpr char kY = static_cast<char>(Znak::ZmiennaY);

bool JestCyfra(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Length of the number literal that begins at i (a sign, digits, a point and
// a fraction, and for the main engine an exponent), 0 when none begins there.
size_t DlugoscLiczby(std::string_view s, size_t i, bool zWykladnikiem)
{
    size_t k = i;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    bool cyfry = false;
    while (k < s.size() && JestCyfra(s[k])) {
        ++k;
        cyfry = true;
    }
    if (k < s.size() && s[k] == '.') {
        ++k;
        while (k < s.size() && JestCyfra(s[k])) {
            ++k;
            cyfry = true;
        }
    }
    if (!cyfry) return 0;
    if (zWykladnikiem && k < s.size() && (s[k] == 'E' || s[k] == 'e' || s[k] == 'D' || s[k] == 'd')) {
        size_t w = k + 1;
        if (w < s.size() && (s[w] == '+' || s[w] == '-')) ++w;
        if (w < s.size() && JestCyfra(s[w])) {
            while (w < s.size() && JestCyfra(s[w]))
                ++w;
            k = w;
        }
    }
    return k - i;
}

bool JestZnakiemRelacji(char c)
{
    return c == '<' || c == '>' || c == '=' || c == '`' || c == '@' || c == '~';
}

// One engine's tokeniser: its tags, its value row and its shadow row.
class Tokenizator {
public:
    Tokenizator(std::string_view stala, std::string_view x, double* wartosci, double* cien, bool zWykladnikiem)
        : stala_(stala), x_(x), wartosci_(wartosci), cien_(cien), zWykladnikiem_(zWykladnikiem)
    {
    }

    void Tokenizuj(std::string& wzor)
    {
        std::string t = PoczatekWzoru(wzor);
        if (!pelne_) t = PrzegladLiczb(t);
        Zamien(t, "0", [&](std::string& o) { Stala(o, 0); });
        Zamien(t, "-(", [&](std::string& o) {
            o += '+';
            Stala(o, -1);
            o += "*(";
        });
        Zamien(t, "-x", [&](std::string& o) {
            o += '+';
            Stala(o, -1);
            o += '*';
            X(o);
        });
        Zamien(t, "x", [&](std::string& o) { X(o); });
        Zamien(t, std::string{'-', kY}, [&](std::string& o) {
            o += '+';
            Stala(o, -1);
            o += '*';
            Y(o);
        });
        Zamien(t, std::string{kY}, [&](std::string& o) { Y(o); });
        Zamien(t, "-", [&](std::string& o) {
            o += '+';
            Stala(o, -1);
            o += '*';
        });
        if (pelne_) {
            wzor = "!";
            return;
        }
        t = UsunPlusyPo(t, [](char c) { return c == '('; });
        t = UsunPlusyPo(t, JestZnakiemRelacji);
        if (!t.empty() && !JestTokenem(t, 0) && t[0] == '+') t.erase(0, 1);
        wzor = std::move(t);
    }

private:
    // Gives out the next slot with value v and appends its token; past the
    // last slot the formula is refused.
    void Nowa(std::string& o, std::string_view tag, double v)
    {
        if (LicznikKomorek < 0 || LicznikKomorek >= kOstatniaKomorka) {
            pelne_ = true;
            return;
        }
        ++LicznikKomorek;
        wartosci_[LicznikKomorek] = v;
        cien_[LicznikKomorek] = v;
        o += tag;
        o += static_cast<char>(LicznikKomorek);
    }
    void Stala(std::string& o, double v) { Nowa(o, stala_, v); }
    void X(std::string& o) { Nowa(o, x_, WartoscX.Wartosc()); }
    void Y(std::string& o) { Nowa(o, znacznik::Y, WartoscY); }

    // A formula that starts with a minus or a variable gets its first tokens
    // before the numbers are read, so that (-1)*x comes first.
    std::string PoczatekWzoru(const std::string& t)
    {
        const bool liczba = t.starts_with('0') || Val(t) != 0;
        if (liczba || t.empty()) return t;
        std::string o;
        if (t.size() >= 2 && t[0] == '-' && (t[1] == 'x' || t[1] == kY)) {
            Stala(o, -1);
            o += '*';
            t[1] == 'x' ? X(o) : Y(o);
            return o + t.substr(2);
        }
        if (t[0] == 'x' || t[0] == kY) {
            t[0] == 'x' ? X(o) : Y(o);
            return o + t.substr(1);
        }
        if (t[0] == '-') {
            Stala(o, -1);
            o += '*';
            return o + t.substr(1);
        }
        return t;
    }

    // Every literal becomes a constant token. A minus is a sign only at the
    // start, after "(" and after a relation sign; elsewhere it subtracts, and
    // a negative literal raised to a power is the negative of the power.
    std::string PrzegladLiczb(const std::string& t)
    {
        std::string o;
        bool poprzedniZwykly = false;
        char poprzedni = 0;
        const auto dopisz = [&](char c) {
            o += c;
            poprzedniZwykly = true;
            poprzedni = c;
        };
        size_t i = 0;
        while (i < t.size() && !pelne_) {
            if (JestTokenem(t, i)) {
                o.append(t, i, 3);
                poprzedniZwykly = false;
                i += 3;
                continue;
            }
            const size_t dl = DlugoscLiczby(t, i, zWykladnikiem_);
            const double v = dl > 0 ? Val(std::string_view(t).substr(i, dl)) : 0.0;
            if (v == 0) {
                dopisz(t[i]);
                if (t[i] == '0' && i + 1 < t.size() && t[i + 1] == '.') {
                    i += 2;
                    while (i < t.size() && t[i] == '0')
                        ++i;
                } else {
                    ++i;
                }
                continue;
            }
            if (v < 0) {
                const bool znak = o.empty() || (poprzedniZwykly && (poprzedni == '(' || JestZnakiemRelacji(poprzedni)));
                if (!znak) o += '+';
                const size_t za = i + dl;
                if (za < t.size() && t[za] == '^' && !JestTokenem(t, za)) {
                    Stala(o, -1);
                    o += '*';
                    Stala(o, -v);
                } else {
                    Stala(o, v);
                }
            } else {
                if (t[i] == '+') o += '+';
                Stala(o, v);
            }
            poprzedniZwykly = false;
            i += dl;
        }
        return o;
    }

    // Replaces every occurrence of the pattern outside the tokens, left to
    // right; the replacements hold no new occurrence, so one pass is enough.
    template <typename F>
    void Zamien(std::string& t, std::string_view wzorzec, F zamiana)
    {
        if (pelne_ || ZnajdzWTokenach(t, wzorzec) == std::string_view::npos) return;
        std::string o;
        for (size_t i = 0; i < t.size() && !pelne_;) {
            const size_t dl = DlugoscSegmentu(t, i);
            if (dl == 1 && t.compare(i, wzorzec.size(), wzorzec) == 0) {
                zamiana(o);
                i += wzorzec.size();
            } else {
                o.append(t, i, dl);
                i += dl;
            }
        }
        t = std::move(o);
    }

    // Drops every "+" that follows a sign for which `po` holds, however many.
    template <typename P>
    static std::string UsunPlusyPo(const std::string& t, P po)
    {
        std::string o;
        bool poZnaku = false;
        for (size_t i = 0; i < t.size();) {
            const size_t dl = DlugoscSegmentu(t, i);
            if (dl == 1 && poZnaku && t[i] == '+') {
                ++i;
                continue;
            }
            poZnaku = dl == 1 && po(t[i]);
            o.append(t, i, dl);
            i += dl;
        }
        return o;
    }

    std::string_view stala_, x_;
    double* wartosci_;
    double* cien_;
    bool zWykladnikiem_;
    bool pelne_ = false;
};

}  // namespace

void TokenyWzoru(std::string& wzor)
{
    Tokenizator(znacznik::Stala, znacznik::X, Komorki.data(), KomorkiN[kWierszCieniaGlowny].data(), true)
        .Tokenizuj(wzor);
}

void TokenyWzoruN(std::string& wzor)
{
    if (NrWzoru < 0 || NrWzoru > kWierszCieniaGlowny) throw BladWykonania("NrWzoru outside the rows of KomorkiN");
    Tokenizator(znacznik::StalaN, znacznik::XN, KomorkiN[static_cast<size_t>(NrWzoru)].data(),
                KomorkiN[kWierszCieniaN].data(), false)
        .Tokenizuj(wzor);
}

}  // namespace narvoA
