#include "engine/program.h"

#include <array>

#include "engine/dzialania.h"
#include "engine/tekst.h"
#include "engine/tokeny.h"

namespace narvoA::obliczanie {

ProgramWzoru Dekoduj(const std::string& wzor, int start, bool glowny)
{
    ProgramWzoru p;
    p.zrodlo = wzor;
    p.start = start;
    p.glowny = glowny;
    const std::string_view tagX = glowny ? znacznik::X : znacznik::XN;
    for (size_t i = 0; i < wzor.size(); i += DlugoscSegmentu(wzor, i)) {
        if (!JestTokenem(wzor, i))
            continue;
        const std::string_view tag = std::string_view(wzor).substr(i, 2);
        const auto komorka = static_cast<std::uint8_t>(wzor[i + 2]);
        if (tag == tagX)
            p.slotyX.push_back(komorka);
        else if (tag == znacznik::Y)
            p.slotyY.push_back(komorka);
    }
    // The steps of a reduction depend on the shape of the string alone, never
    // on the values: reduce the string once without values and keep the steps.
    std::string t = wzor;
    int licznik = start;
    Krok k;
    for (int kroki = 0; ZnajdzKrok(t, k);) {
        if (Argumenty(k.dzialanie) == 0) {
            p.limit = true;
            p.nieznane = k.dzialanie;
            break;
        }
        p.kroki.push_back({static_cast<std::uint8_t>(k.dzialanie), static_cast<std::uint8_t>(k.lewy),
                           static_cast<std::uint8_t>(k.prawy), k.pelny});
        if (licznik < 0 || licznik >= kOstatniaKomorka)
            break;
        ++licznik;
        Przebuduj(t, k, licznik, glowny);
        if (++kroki >= kNajwiecejKrokow) {
            p.limit = true;
            break;
        }
    }
    return p;
}

const ProgramWzoru& Program(const std::string& wzor, int start, bool glowny)
{
    // The twin engine switches between the compiled formulas its callers
    // keep (one per piece of a piecewise formula), so it keeps a few.
    static ProgramWzoru ostatniGlowny;
    static std::array<ProgramWzoru, 8> ostatnieN = [] {
        std::array<ProgramWzoru, 8> a;
        for (auto& p : a)
            p.glowny = false;
        return a;
    }();
    static size_t nastepnyN = 0;
    if (glowny) {
        if (ostatniGlowny.start != start || ostatniGlowny.zrodlo != wzor)
            ostatniGlowny = Dekoduj(wzor, start, true);
        return ostatniGlowny;
    }
    for (const auto& p : ostatnieN)
        if (p.start == start && p.zrodlo == wzor)
            return p;
    auto& p = ostatnieN[nastepnyN];
    nastepnyN = (nastepnyN + 1) % ostatnieN.size();
    p = Dekoduj(wzor, start, false);
    return p;
}

bool Uruchom(const ProgramWzoru& p, const Silnik& s)
{
    if (LicznikKomorek < 0 || LicznikKomorek > kOstatniaKomorka)
        throw BladWykonania("LicznikKomorek outside the slot table");
    const bool lagodny = TrybLagodny(s.glowny);
    bool modul = false;
    int ostatnie = 0;
    double* const w = s.wartosci;
    double* const c = s.cien;
    for (const KrokProgramu& k : p.kroki) {
        WynikRelacja = WynikRownosc = WynikSpojnik = false;
        ostatnie = k.dzialanie;
        double wynik = 0, cien = 0;
        bool zapiszCien = true;
        if (k.pelny) {
            const Skutek skutek = Wykonaj(k.dzialanie, w[k.lewy], w[k.prawy], c[k.lewy], c[k.prawy], s.glowny,
                                          lagodny, modul, wynik, cien, zapiszCien);
            if (skutek != Skutek::Wartosc) {
                OpublikujNieokreslone(s.glowny, skutek == Skutek::NieokresloneRozmiar);
                return false;
            }
        } else if (!lagodny) {
            OpublikujNieokreslone(s.glowny, false);
            return false;
        }
        if (LicznikKomorek >= kOstatniaKomorka) {
            OpublikujNieokreslone(s.glowny, false);
            return false;
        }
        ++LicznikKomorek;
        w[LicznikKomorek] = wynik;
        if (zapiszCien)
            c[LicznikKomorek] = cien;
    }
    if (p.nieznane != 0) {
        WynikRelacja = WynikRownosc = WynikSpojnik = false;
        ostatnie = p.nieznane;
    }
    OpublikujWartosc(s.glowny, w[LicznikKomorek], modul, ostatnie);
    return p.limit;
}

}  // namespace narvoA::obliczanie
