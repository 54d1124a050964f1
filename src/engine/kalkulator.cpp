#include "engine/kalkulator.h"

#include "engine/kalkulator_katy.h"
#include "engine/liczby.h"
#include "engine/obliczanie.h"
#include "engine/silnik.h"
#include "engine/tekst.h"
#include "engine/zmienne.h"
#include "engine/znaki.h"

#include <utility>

namespace narvoA {

namespace {

// The name of an expression line's value: lower case, while every name the
// lines define is looked up upper-cased, so no line can refer to it.
constexpr const char* kNazwaWyrazenia = "wyrazenie";

// The function names that a line may type in any mix of cases.
constexpr const char* kNazwyFunkcji[] = {"SIN", "COS", "ARCCTG", "ARCTG", "CTG", "TG", "ABS",
                                         "INT", "SQR", "EXP",    "LOG",   "LN",  "PI"};

// Large results are always written: their two-decimal forms may agree.
constexpr double kZawszePisz = 1e20;

const std::string kOkoloRowne(1, static_cast<char>(Znak::OkoloRowne));

std::string ZnakiNaSlowa(std::string t, bool zImplikacja)
{
    t = Replace(t, std::string(1, static_cast<char>(Znak::Pi)), "pi");
    t = Replace(t, std::string(1, static_cast<char>(Znak::Rozne)), "<>");
    if (zImplikacja) t = Replace(t, std::string(1, static_cast<char>(Znak::Implikacja)), "to");
    return t;
}

// A line whose text ends with "?" asks a question: it is left alone.
bool Pytanie(const std::string& pole)
{
    const std::string t = Trim(pole);
    return !t.empty() && t.back() == '?';
}

bool WielkimiLiterami(const std::string& nazwa)
{
    return nazwa == WielkieLitery(nazwa);
}

void ZamienPierwszy(std::string& w, unsigned char kod, std::string_view slowo)
{
    const auto p = w.find(static_cast<char>(kod));
    if (p != std::string::npos) w.replace(p, 1, slowo);
}

class Obliczenie {
public:
    Obliczenie(LinieKalkulatoraTablica& pola, LinieKalkulatoraTablica& linie, const UstawieniaKalkulatora& u)
        : pola_(pola), linie_(linie), u_(u)
    {
        zmienne_[0] = {Pi, "pi"};
    }

    void PrzygotujLinie(int i);
    // False when the computation ends at this line.
    bool ObliczLinie(int i);

private:
    void RozstawZnakiRownosci(int i);
    void ObetnijStaryWynik(int i);
    bool StaryWynikWyrazenia(int i, const std::string& lewaStrona) const;
    void ZapiszWynik(int i);
    void UporzadkujNazwy(int e);

    LinieKalkulatoraTablica& pola_;
    LinieKalkulatoraTablica& linie_;
    const UstawieniaKalkulatora& u_;
    LinieKalkulatoraTablica robocze_;
    std::array<bool, kLiczbaLiniiKalkulatora> wyrazenie_{};
    ZmienneKalkulatoraTablica zmienne_{};
    int liczbaZmiennych_ = 1;
};

void Obliczenie::RozstawZnakiRownosci(int i)
{
    std::string& pole = pola_[static_cast<size_t>(i)];
    for (int p = SzukajZnakuRownosci(1, pole); p > 0; p = SzukajZnakuRownosci(p + 1, pole)) {
        if (p > 1 && pole[static_cast<size_t>(p - 2)] != ' ') {
            WstawZnaki(pole, " ", p++);
            linie_[static_cast<size_t>(i)] = pole;
        }
        if (p == static_cast<int>(pole.size()) || pole[static_cast<size_t>(p)] != ' ') {
            WstawZnaki(pole, " ", p + 1);
            linie_[static_cast<size_t>(i)] = pole;
        }
    }
}

// Whether a line with one equals sign is an expression followed by the
// result an earlier computation wrote: its left side uses a name defined
// above it. So is a line whose left side is no name (2+3 = 5) or whose result
// is "#": read as a definition, "2+3" would become a variable that changes
// the value of 2+3*4 below it, and "sqr(-1) = #" would get a second "#".
bool Obliczenie::StaryWynikWyrazenia(int i, const std::string& lewaStrona) const
{
    const std::string& pole = pola_[static_cast<size_t>(i)];
    const std::string lewa = Replace(lewaStrona, " ", "");
    if ((!lewa.empty() && !JestNazwaDefinicji(lewa)) || Trim(Mid(pole, SzukajZnakuRownosci(1, pole) + 1)) == "#") return true;
    for (int j = 0; j < i; ++j) {
        const std::string wyzej = Trim(pola_[static_cast<size_t>(j)]);
        if (Pytanie(wyzej) || wyrazenie_[static_cast<size_t>(j)] || wyzej.empty()) continue;
        const int znak = SzukajZnakuRownosci(1, wyzej);
        if (znak == 0) continue;
        const std::string nazwa = Trim(WielkieLitery(Trim(Left(wyzej, znak - 1))));
        const int p = nazwa.empty() ? 0 : InStr(lewaStrona, nazwa);
        if (nazwa != lewaStrona && p > 0 &&
            (!u_.NarzedzieAktywne || WystapienieSieLiczy(lewaStrona, p, static_cast<int>(nazwa.size()))))
            return true;
    }
    return false;
}

// A result written by an earlier computation is cut off, so results never
// pile up and every line is computed again from what was typed.
void Obliczenie::ObetnijStaryWynik(int i)
{
    std::string& pole = pola_[static_cast<size_t>(i)];
    const int znaki = LiczbaZnakowRownosci(pole);
    if (znaki >= 2) {
        pole = Left(pole, OstatniZnakRownosci(pole) - 2);
    } else if (znaki == 1) {
        const int p = SzukajZnakuRownosci(1, pole);
        if (!StaryWynikWyrazenia(i, WielkieLitery(Trim(Left(pole, p - 1))))) return;
        pole = Trim(Left(pole, p - 1));
    } else {
        return;
    }
    linie_[static_cast<size_t>(i)] = ZnakiNaSlowa(pole, false);
}

void Obliczenie::PrzygotujLinie(int i)
{
    const auto k = static_cast<size_t>(i);
    if (Pytanie(pola_[k])) return;
    // A box the program emptied (a new Pythagoras figure) may leave its old
    // line in the shadow copy; a line the pupil cannot see defines nothing.
    if (Trim(pola_[k]).empty()) linie_[k].clear();
    RozstawZnakiRownosci(i);
    linie_[k] = ZnakiNaSlowa(linie_[k], true);
    ObetnijStaryWynik(i);

    std::string duze = WielkieLitery(linie_[k]);
    std::string r = Replace(duze, " ", "");
    int znak = SzukajZnakuRownosci(1, r);
    const bool znakNaKoncu = znak == static_cast<int>(r.size()) && LiczbaZnakowRownosci(r) == 1;
    if (znakNaKoncu) znak = 0;
    wyrazenie_[k] = znak == 0;
    // The words are told from names while the spaces still part them.
    SpojnikiWMalych(duze, wyrazenie_[k] ? 1 : SzukajZnakuRownosci(1, duze));
    r = Replace(duze, " ", "");
    if (znakNaKoncu) r.pop_back();
    const int od = wyrazenie_[k] ? 1 : znak;
    for (const char* nazwa : kNazwyFunkcji) {
        const std::string male = MaleLitery(nazwa);
        for (int p = InStr(r, nazwa, od); p > 0; p = InStr(r, nazwa, p))
            r.replace(static_cast<size_t>(p - 1), male.size(), male);
    }
    robocze_[k] = r;
}

bool Obliczenie::ObliczLinie(int i)
{
    const auto k = static_cast<size_t>(i);
    // A definition N=A=B keeps its name and its last part.
    std::string tekst = robocze_[k];
    const int pierwszy = SzukajZnakuRownosci(1, tekst);
    if (pierwszy > 0) tekst = Left(tekst, pierwszy) + Mid(tekst, OstatniZnakRownosci(tekst) + 1);
    const int s = SzukajZnakuRownosci(1, tekst);
    if (tekst.empty() || !(wyrazenie_[k] || s > 0)) return true;

    std::string w = tekst;
    PodstawZmienne(w, s, zmienne_, liczbaZmiennych_, u_.NarzedzieAktywne);
    StalaEWMalych(w, s + 1);
    ZamienPierwszy(w, Znak::MniejszeRowne, "<=");
    ZamienPierwszy(w, Znak::WiekszeRowne, ">=");
    PrzepiszFunkcjeKatowe(w, u_.Stopnie);

    int e = liczbaZmiennych_;
    std::string nazwa = kNazwaWyrazenia;
    if (s > 0) {
        nazwa = Left(w, s - 1);
        for (int j = 0; j < liczbaZmiennych_; ++j)
            if (WielkieLitery(zmienne_[static_cast<size_t>(j)].Nazwa) == WielkieLitery(nazwa)) e = j;
        w = Mid(w, s + 1);
    }
    if (e >= kPojemnoscZmiennychKalkulatora) throw KoniecObliczenia{};
    zmienne_[static_cast<size_t>(e)].Nazwa = nazwa;

    // A trigonometric call without a value (ctg0) leaves "#" in the text: the
    // whole line is undefined then, not a formula error.
    if (w.find('#') != std::string::npos) w = "#";
    ZmiennaKalkulatora& zmienna = zmienne_[static_cast<size_t>(e)];
    if (w != "#") {
        ObliczWKalkulatorze(w);
        zmienna.Wartosc = Wynik;
        if (e == liczbaZmiennych_) ++liczbaZmiennych_;
    } else {
        WynikTekst = "#";
    }

    // A definition of a plain number (a = 5) shows nothing more.
    const std::string prawa = s > 0 ? Mid(tekst, s + 1) : tekst;
    const bool pisz = WynikTekst == "#" || zmienna.Wartosc > kZawszePisz ||
                      FormatujLiczbe(zmienna.Wartosc) != (JestLiczba(prawa) ? FormatujLiczbe(prawa) : prawa);
    if (pisz) {
        ZapiszWynik(i);
        if (WynikTekst == "#") return false;
    }
    if (e > 1) UporzadkujNazwy(e);
    return true;
}

void Obliczenie::ZapiszWynik(int i)
{
    const auto k = static_cast<size_t>(i);
    const std::string& wynik = WynikTekst.str();
    std::string d = wynik;
    if (d != "#")
        d = u_.ZapisWykladniczy ? FormatOgolny(ZaokraglijParzyscie(WartoscLiczby(wynik), 2)) : FormatujLiczbe(wynik);
    const std::string t = Trim(pola_[k]);
    if (!t.empty() && (t.back() == '=' || static_cast<unsigned char>(t.back()) == Znak::OkoloRowne)) {
        linie_[k] = t + " " + wynik;
        pola_[k] = t + " " + d;
    } else {
        linie_[k] += " = " + wynik;
        pola_[k] += u_.CzcionkaGotycka && d != wynik ? " " + kOkoloRowne + " " + d : " = " + d;
    }
}

// Longer names move before shorter ones that they contain, so AB is replaced
// before A; "pi" and the expression entries stay where they are.
void Obliczenie::UporzadkujNazwy(int e)
{
    for (int m = e; m >= 2; --m) {
        ZmiennaKalkulatora& nizej = zmienne_[static_cast<size_t>(m)];
        ZmiennaKalkulatora& wyzej = zmienne_[static_cast<size_t>(m - 1)];
        if (WielkimiLiterami(nizej.Nazwa) && WielkimiLiterami(wyzej.Nazwa) && wyzej.Nazwa.size() < nizej.Nazwa.size())
            std::swap(nizej, wyzej);
    }
}

// The mark of a shown error for one computation: cleared for one that shows
// its errors, held set for one that shows none and then put back.
class ZnacznikBledu {
public:
    explicit ZnacznikBledu(bool pokazBledy) : pokazBledy_(pokazBledy), przed_(BladPokazany)
    {
        BladPokazany = !pokazBledy;
    }
    ~ZnacznikBledu()
    {
        if (!pokazBledy_) BladPokazany = przed_;
    }
    ZnacznikBledu(const ZnacznikBledu&) = delete;
    ZnacznikBledu& operator=(const ZnacznikBledu&) = delete;

private:
    bool pokazBledy_;
    bool przed_;
};

}  // namespace

bool ObliczLinieKalkulatora(LinieKalkulatoraTablica& pola, LinieKalkulatoraTablica& linie,
                            const UstawieniaKalkulatora& ustawienia)
{
    ZnacznikBledu znacznik(ustawienia.PokazBledy);
    // The lines the computation does not reach keep the texts they had, old
    // results included, although the first pass has already tidied them.
    const LinieKalkulatoraTablica polaPrzed = pola, liniePrzed = linie;
    const auto przywroc = [&](int od) {
        for (auto j = static_cast<size_t>(od); j < pola.size(); ++j) {
            pola[j] = polaPrzed[j];
            linie[j] = liniePrzed[j];
        }
    };
    Obliczenie obliczenie(pola, linie, ustawienia);
    int i = 0;
    try {
        for (i = 0; i < kLiczbaLiniiKalkulatora; ++i)
            obliczenie.PrzygotujLinie(i);
        for (i = 0; i < kLiczbaLiniiKalkulatora; ++i) {
            if (!obliczenie.ObliczLinie(i)) {
                przywroc(i + 1);
                return false;
            }
        }
    } catch (const KoniecObliczenia&) {
        przywroc(i);
        return false;
    } catch (const BladWykonania&) {
        return false;
    }
    return true;
}

bool LiniaOdpowiedziGotowa(LinieKalkulatoraTablica& pola, LinieKalkulatoraTablica& linie, std::string_view zmienna,
                           std::string_view zmiennaY)
{
    std::string& pole = pola[kLiniaOdpowiedzi];
    pole = Replace(pole, " ", "");
    linie[kLiniaOdpowiedzi] = Replace(linie[kLiniaOdpowiedzi], " ", "");
    const std::string poczatek = "k=" + std::string(zmiennaY) + "/" + std::string(zmienna);
    if (Left(pole, static_cast<int>(poczatek.size())) != poczatek) return false;
    const int drugi = SzukajZnakuRownosci(SzukajZnakuRownosci(1, pole) + 1, pole);
    return drugi > 0 && drugi < static_cast<int>(pole.size());
}

}  // namespace narvoA
