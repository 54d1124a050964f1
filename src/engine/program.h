#pragma once
// The compiled token string decoded once into a program over the slot
// tables: the steps the reduction would take, with their operand and result
// slots, so that a cached evaluation runs them without rebuilding strings.
// The token string stays the stored form; a program is found again by the
// content of the string and the slot count it starts from, so a caller that
// saves and restores compiled formulas keeps its programs too.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/skompilowany.h"

namespace narvoA::obliczanie {

struct Silnik;

struct KrokProgramu {
    enum Rodzaj : std::uint8_t {
        Pelny,             // both operands stand before the operation
        BrakArgumentu,     // an operand is missing
        Przepelnienie,     // its result would need a slot beyond the table
        BrakPrzepelnienie  // both
    };
    std::uint8_t dzialanie;
    std::uint8_t lewy, prawy;  // operand slots
    std::uint8_t cel;          // result slot
    Rodzaj rodzaj;
    // The operand is the result of the step just before.
    bool lewyPoprzedni, prawyPoprzedni;
};

struct ProgramWzoru {
    std::string zrodlo;
    int start = 0;  // LicznikKomorek when the run starts
    bool glowny = true;
    std::vector<KrokProgramu> kroki;
    // The run ends at the step limit ("!").
    bool limit = false;
    // What a run that completes leaves: the last operation and the kind of
    // it that WynikRelacja, WynikRownosc and WynikSpojnik record.
    int ostatnie = 0;
    bool flagi = false;  // false: no step ran, the three are left alone
    bool relacja = false, rownosc = false, spojnik = false;
    std::vector<std::uint8_t> slotyX, slotyY;
    // The version of the stored string this program was last found for.
    mutable std::uint64_t wersja = 0;
};

ProgramWzoru Dekoduj(const std::string& wzor, int start, bool glowny);
// The program of a compiled string, from the engine's cache or decoded now.
const ProgramWzoru& Program(const std::string& wzor, int start, bool glowny);
// Runs a program from LicznikKomorek = start with the slots filled, and
// publishes what the reduction would; true when the text becomes "!".
bool Uruchom(const ProgramWzoru& p, const Silnik& s);
// A cached call of an entry point in one go: from the saved slot count, with
// x (when zX) in the x slots and their shadows and, for the main
// engine, y in the y slots; true when the text becomes "!".
bool ObliczProgramem(const SkompilowanyWzor& skompilowany, int zapis, bool glowny, bool zX, double x);

}  // namespace narvoA::obliczanie
