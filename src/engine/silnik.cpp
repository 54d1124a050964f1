#include "engine/silnik.h"

#include <cstdlib>
#include <optional>

#include "engine/dzialania.h"
#include "engine/komunikat.h"
#include "engine/liczby.h"
#include "engine/normalizator.h"
#include "engine/program.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"

namespace narvoA {

bool WzorGotowy = false;
bool WzorGotowyN = false;
SkompilowanyWzor WzorSkompilowany;
SkompilowanyWzor WzorSkompilowanyN;
int LicznikKomorekZapis = 0;
int LicznikKomorekZapisN = 0;
bool ObliczanieKrokowe = false;

void BladWyrazenia()
{
    WzorBiezacy = "!";
    KomunikatBleduWyrazenia();
}

void KomunikatBleduWyrazenia()
{
    PokazKomunikat(Jezyk == 1 ? "Przekroczony zakres lub z\xB3y zapis wyra\xBF"
                                "enia. Popraw."
                              : "Range exceeded or bad record. Correct.",
                   IkonaKomunikatu::Informacja);
}

namespace {

// The cache of one engine.
struct Pamiec {
    bool glowny;
    bool& gotowy;
    SkompilowanyWzor& skompilowany;
    int& zapis;
};

Pamiec PamiecSilnika(bool glowny)
{
    if (glowny) return {true, WzorGotowy, WzorSkompilowany, LicznikKomorekZapis};
    return {false, WzorGotowyN, WzorSkompilowanyN, LicznikKomorekZapisN};
}

void ZglosBlad()
{
    if (!BladPokazany) {
        BladPokazany = true;
        BladWyrazenia();
    }
}

int PozycjeFunkcji(const std::string& wzor)
{
    static constexpr std::string_view kNazwy[] = {"IMP(", "EQV(", "sin(", "cos(", "tan(", "ctg(", "log(",
                                                  "int(", "sqr(", "rnd(", "{_}(", "atn(", "abs"};
    int suma = 0;
    for (const auto nazwa : kNazwy)
        suma += InStr(wzor, nazwa);
    return suma;
}

obliczanie::Silnik SilnikWywolania(bool glowny)
{
    return glowny ? obliczanie::SilnikGlowny() : obliczanie::SilnikN(NrWzoru);
}

// The results a run leaves; the validation run of a first call must leave
// none of its own, or an undefined value at the tokeniser's x would mark the
// caller's x undefined as well.
struct Wyniki {
    double wynik = Wynik, wynikN = WynikN, ostatni = WynikOstatni, posredni = WynikPosredni;
    TekstWyniku tekst = WynikTekst, tekstN = WynikTekstN;
    bool nieokreslone = Nieokreslone, nieokresloneN = NieokresloneN;
    void Przywroc() const
    {
        Wynik = wynik;
        WynikN = wynikN;
        WynikOstatni = ostatni;
        WynikPosredni = posredni;
        WynikTekst = tekst;
        WynikTekstN = tekstN;
        Nieokreslone = nieokreslone;
        NieokresloneN = nieokresloneN;
    }
};

// Evaluates the stored compiled formula from its saved slot count, with the
// x slots (unless x is absent) and, for the main engine, the y slots filled;
// the shadow row gets them too, so that its signed reading is of this x.
void Oblicz(std::string& wzor, const double* x, const Pamiec& p)
{
    if (p.zapis < 0 || p.zapis > kOstatniaKomorka) throw BladWykonania("saved slot count outside the slot table");
    const obliczanie::Silnik s = SilnikWywolania(p.glowny);
    LicznikKomorek = p.zapis;
    const auto y = static_cast<double>(WartoscY);
    if (ObliczanieKrokowe) {
        wzor = p.skompilowany;
        const std::string_view tagX = p.glowny ? znacznik::X : znacznik::XN;
        for (size_t i = 0; i < wzor.size(); i += DlugoscSegmentu(wzor, i)) {
            if (!JestTokenem(wzor, i)) continue;
            const auto komorka = static_cast<unsigned char>(wzor[i + 2]);
            if (x && wzor.compare(i, 2, tagX) == 0)
                s.wartosci[komorka] = s.cien[komorka] = *x;
            else if (p.glowny && wzor.compare(i, 2, znacznik::Y) == 0)
                s.wartosci[komorka] = s.cien[komorka] = y;
        }
        int wiersz = NrWzoru;
        p.glowny ? ObliczWzor(wzor) : ObliczWzorN(wzor, wiersz);
        return;
    }
    if (obliczanie::ObliczProgramem(p.skompilowany, p.zapis, p.glowny, x != nullptr, x ? *x : 0.0)) [[unlikely]]
        wzor = "!";
}

// A bad formula: the text becomes "!" and the box shows once per request.
bool Odrzuc(std::string& wzor)
{
    wzor = "!";
    ZglosBlad();
    return false;
}

// The first call after the cache mark was cleared: checks, tokenises,
// compiles, stores and validates the formula; false when it is bad.
bool Kompiluj(std::string& wzor, const Pamiec& p)
{
    NormalizujWzor(wzor);
    if (p.glowny && wzor == "!") {
        ZglosBlad();
        return false;
    }
    LiczbaFunkcji = PozycjeFunkcji(wzor);
    if (wzor.find("()") != std::string::npos) return Odrzuc(wzor);
    wzor = ZamienDoSkutku(wzor, "**", "*");
    if (!wzor.empty() && std::string_view("^+-/").find(wzor.back()) != std::string_view::npos) return Odrzuc(wzor);
    wzor = ZamienDoSkutku(wzor, "-+", "-");
    wzor = ZamienDoSkutku(wzor, "+-", "-");
    wzor = ZamienDoSkutku(wzor, "--", "+");

    p.gotowy = true;
    FunkcjeZakodowane = false;
    wzor = Replace(wzor, ",", ".");
    LicznikKomorek = 0;
    p.glowny ? TokenyWzoru(wzor) : TokenyWzoruN(wzor);
    if (wzor.size() == 5 && wzor[0] == '(' && wzor[4] == ')' && JestOperandem(wzor, 1)) {
        wzor = wzor.substr(1, 3);
        WynikRelacja = false;
        WynikSpojnik = false;
    }
    for (int tura = 1;; ++tura) {
        if (tura > kNajwiecejKrokow) wzor = "!";
        if (wzor == "!") return Odrzuc(wzor);
        // A single token needs no compiling; a short text that still holds a
        // bracket goes through the bracket matching, so that ")(" is refused.
        if (wzor.size() < 6 && !ZawieraWTokenach(wzor, "(") && !ZawieraWTokenach(wzor, ")")) break;
        KompilujWzor(wzor);
        if (wzor == "!") return Odrzuc(wzor);
        if (!ZawieraWTokenach(wzor, "(")) break;
    }
    if (wzor.size() > 5) {
        KompilujWzor(wzor);
        if (wzor == "!") return Odrzuc(wzor);
    }
    p.skompilowany = wzor;
    p.zapis = LicznikKomorek;

    const Wyniki przed;
    Oblicz(wzor, nullptr, p);
    przed.Przywroc();
    if (wzor == "!") return Odrzuc(wzor);
    return true;
}

void Wartosc(std::string& wzor, const double* x, bool glowny)
{
    const Pamiec p = PamiecSilnika(glowny);
    if (!p.gotowy) {
        if (!Kompiluj(wzor, p)) return;
    } else if (!x) {
        throw BladWykonania("x is not a number");
    }
    Oblicz(wzor, x, p);
}

// The calls that do not run the cached program (the first one after the
// cache mark was cleared, and the step-by-step ones), kept apart so that the
// cached calls need no stack frame.
[[gnu::noinline]] void WartoscInnaDroga(std::string& wzor, double x, bool glowny)
{
    Wartosc(wzor, &x, glowny);
}

std::optional<double> LiczbaZTekstu(std::string_view tekst)
{
    const std::string t = TekstZKropka(Trim(tekst));
    if (t.empty()) return std::nullopt;
    char* koniec = nullptr;
    const double v = std::strtod(t.c_str(), &koniec);
    if (koniec != t.c_str() + t.size()) return std::nullopt;
    return v;
}

}  // namespace

void WartoscFunkcji(std::string& wzor, double x)
{
    if (WzorGotowy && !ObliczanieKrokowe) [[likely]]
        return obliczanie::ObliczGlowny(wzor, x);
    WartoscInnaDroga(wzor, x, true);
}

void WartoscFunkcjiN(std::string& wzor, double x)
{
    if (WzorGotowyN && !ObliczanieKrokowe) [[likely]]
        return obliczanie::ObliczN(wzor, x);
    WartoscInnaDroga(wzor, x, false);
}

namespace {

// The ordinary calls one by one, switching to the program's columns as soon
// as the formula is compiled and the columns can run.
size_t Wartosci(std::string& wzor, const Probki& probki, bool glowny)
{
    const Pamiec p = PamiecSilnika(glowny);
    const size_t n = probki.x.size();
    bool kolumnami = !ObliczanieKrokowe;
    for (size_t i = 0; i < n; ++i) {
        if (kolumnami && p.gotowy) {
            const Probki reszta{probki.x.subspan(i), probki.wartosc.subspan(i), probki.posredni.subspan(i),
                                probki.okreslona.subspan(i)};
            if (obliczanie::ObliczSerie(p.skompilowany, p.zapis, glowny, reszta) > 0) return n;
            kolumnami = false;
        }
        glowny ? WartoscFunkcji(wzor, probki.x[i]) : WartoscFunkcjiN(wzor, probki.x[i]);
        probki.wartosc[i] = glowny ? Wynik : WynikN;
        probki.posredni[i] = WynikPosredni;
        probki.okreslona[i] = !(glowny ? WynikTekst : WynikTekstN).Nieokreslony();
        if (wzor == "!") return i + 1;
    }
    return n;
}

}  // namespace

size_t WartosciFunkcji(std::string& wzor, const Probki& probki)
{
    return Wartosci(wzor, probki, true);
}

size_t WartosciFunkcjiN(std::string& wzor, const Probki& probki)
{
    return Wartosci(wzor, probki, false);
}

void WartoscFunkcji(std::string& wzor, std::string_view x)
{
    const auto v = LiczbaZTekstu(x);
    Wartosc(wzor, v ? &*v : nullptr, true);
}

void WartoscFunkcjiN(std::string& wzor, std::string_view x)
{
    const auto v = LiczbaZTekstu(x);
    Wartosc(wzor, v ? &*v : nullptr, false);
}

}  // namespace narvoA
