#include "lessons/wlasnosci/reguly.h"

#include <cctype>
#include <cmath>

#include "engine/liczby.h"
#include "engine/tekst.h"
#include "engine/znaki.h"

namespace narvoA::wlasnosci_reguly {

namespace {

const std::string kKropka(1, char(Znak::Kropka));

std::string Tekst(double x)
{
    return FormatOgolny(x);
}

bool ZMinusem(std::string& t)
{
    if (t.empty() || t[0] != '-') return false;
    t.erase(0, 1);
    return true;
}

// The operators after the sign of one b was turned: when `ten` shows "+" it
// takes "-" and `drugi` "+", otherwise the other way about.
void Odwroc(std::string& ten, std::string& drugi)
{
    const bool plus = ten == "+";
    ten = plus ? "-" : "+";
    drugi = plus ? "+" : "-";
}

void LiczC5(Strzalki& s)
{
    const double a = Val(s.a), b = Val(s.bGora);
    s.c = Tekst(s.opGora == "+" ? a + b : a - b);
}

void LiczC6(Strzalki& s)
{
    if (s.opGora == kKropka) s.c = Tekst(Val(s.a) * Val(s.bGora));
}

}  // namespace

bool LiczbaZwykla(const std::string& tekst)
{
    return Tekst(Val(tekst)) == tekst;
}

double PodSrodkiem(double lewy, double szerokosc, double litera)
{
    return lewy + (szerokosc - litera) / 2;
}

double SzerokoscB(double dlugoscPaskow, double v, double dotychczasowa)
{
    const double b = dlugoscPaskow - v;
    return b < 0 ? dotychczasowa : b;
}

double WysokoscProstokata(double v)
{
    return 1440000.0 / v;
}

int PrzesunPaski2(Paski2& p, double v)
{
    if (p.lewy[1] > p.Koniec(0)) {
        p.lewy[1] = p.Koniec(0) + v - 300;
        p.lewy[5] = p.Koniec(4) + v - 300;
        return 1;
    }
    if (p.lewy[2] >= p.Koniec(1)) {
        p.lewy[2] = p.Koniec(1) + v;
        p.lewy[4] = p.Koniec(3) + v;
        p.lewy[5] = p.Koniec(4);
        return 2;
    }
    return 0;
}

double SzerokoscA4(double s, double r)
{
    return std::floor((s - 400) * r) + 200;
}

bool NastepnaPrzeslanka(Przeslanka9& p)
{
    const std::string t = Trim(p.przeslanka);
    if (t == "a>b") {
        p.przeslanka = "a=b";
        p.znak = "=";
        p.b = p.a;
    } else if (t == "a=b") {
        p.przeslanka = "a<b";
        p.znak = "<";
        const double a = p.a;
        p.a = p.b * 3 / 5;
        p.b = std::round(a);
    } else if (t == "a<b") {
        const double a = p.a;
        p.a = std::round(p.b);
        p.b = a;
        p.przeslanka = "a>b";
        p.znak = ">";
    } else {
        return false;
    }
    return true;
}

double MaksimumScrol6(double szerokoscRamki, double lewyA, double szerokoscA)
{
    return std::round(szerokoscRamki - szerokoscA - lewyA - 1000);
}

KrokKropek Krok(int k)
{
    KrokKropek krok;
    if (k == 0) {
        krok.pokaz = {0, 27};
        krok.ukryj = {26, 52};
    } else {
        krok.pokaz = {k, k + 26};
        krok.ukryj = {k - 1, k + 25};
    }
    krok.nastepny = k + 1 == 27 ? 0 : k + 1;
    return krok;
}

std::array<int, 2> KropkiNaWidoku(int k)
{
    if (k == 0) return {26, 52};
    // The first tick shows dot 27 without hiding dot 26 first; the lower dot
    // rests there one tick longer.
    if (k == 1) return {0, 27};
    return {k - 1, k + 25};
}

int KlawiszStrzalki(int kod)
{
    if (kod == '*') kod = Znak::Kropka;
    if (kod < 128) kod = std::toupper(kod);
    if (std::isdigit(kod)) return kod;
    if (kod < 128 && std::isalpha(kod)) return std::tolower(kod);
    if (kod == '.' || kod == 8 || kod == '-' || kod == 13) return kod;
    return 0;
}

void EnterDodawania(Strzalki& s, int pole)
{
    switch (pole) {
    case 0:
        if (LiczbaZwykla(s.a) && LiczbaZwykla(s.bGora) && LiczbaZwykla(s.bDol)) LiczC5(s);
        return;
    case 1:
        if (ZMinusem(s.bGora)) Odwroc(s.opGora, s.opDol);
        s.bDol = s.bGora;
        break;
    case 3:
        if (ZMinusem(s.bDol)) Odwroc(s.opDol, s.opGora);
        s.bGora = s.bDol;
        break;
    default: return;
    }
    if (LiczbaZwykla(s.bGora) && LiczbaZwykla(s.a)) LiczC5(s);
}

void KlikOperatoraDodawania(Strzalki& s, int op)
{
    if (op == 0)
        Odwroc(s.opGora, s.opDol);
    else
        Odwroc(s.opDol, s.opGora);
    if (LiczbaZwykla(s.bGora) && LiczbaZwykla(s.a) && LiczbaZwykla(s.bDol)) LiczC5(s);
}

void EnterMnozenia(Strzalki& s, int pole)
{
    switch (pole) {
    case 0:
        if (LiczbaZwykla(s.bGora) && LiczbaZwykla(s.a) && LiczbaZwykla(s.bDol)) LiczC6(s);
        return;
    case 1: {
        const std::string b = Trim(s.bGora);
        if (b.empty() || b == "0") s.bGora = "1";
        s.bDol = s.bGora;
        break;
    }
    case 3: s.bGora = s.bDol; break;
    default: return;
    }
    if (LiczbaZwykla(s.bGora) && LiczbaZwykla(s.a)) LiczC6(s);
}

void KlikOperatoraMnozenia(Strzalki& s, const std::string& znakDzielenia)
{
    const bool razy = s.opGora == kKropka;
    s.opGora = razy ? znakDzielenia : kKropka;
    s.opDol = razy ? kKropka : znakDzielenia;
    if (LiczbaZwykla(s.bGora) && LiczbaZwykla(s.a) && LiczbaZwykla(s.bDol)) std::swap(s.a, s.c);
}

std::string WerdyktZera(const std::string& dzielna, const std::string& odpowiedz, bool& pytajnik)
{
    pytajnik = false;
    if (Trim(dzielna).empty()) return {};
    if (Val(dzielna) == 0) {
        pytajnik = true;
        return "Dzia\xB3"
               "anie nieoznaczone.";
    }
    if (odpowiedz == "?" || odpowiedz.empty()) return {};
    pytajnik = true;
    return "Niestety, ale " + odpowiedz + " " + kKropka + " 0 <> " + dzielna;
}

}  // namespace narvoA::wlasnosci_reguly
