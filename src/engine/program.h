#pragma once
// The compiled token string decoded once into a program over the slot
// tables: the steps the reduction would take, with their operand and result
// slots, so that a cached evaluation runs them without rebuilding strings.
// The token string stays the stored form; a program is found again by the
// content of the string and the slot count it starts from, so a caller that
// saves and restores compiled formulas keeps its programs too.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/skompilowany.h"

namespace narvoA {
struct Probki;
}

namespace narvoA::obliczanie {

struct Silnik;

struct KrokProgramu {
    // What the run dispatches on: for a step whose operands stand before it,
    // the operation times 4 plus 1 when the left operand and 2 when the right
    // one is the result of the step just before, or for the first step x
    // (taken from a register, not read back); 0 for a step whose operand is
    // missing; kKoniec after the last step.
    std::uint8_t kod;
    std::uint8_t lewy, prawy;  // operand slots
    // The result slot; for kPrzepelnienie the operation, or 0 when an operand
    // is missing; for kKoniec the last slot given out.
    std::uint8_t cel;
    // A step whose result would need a slot beyond the table: it can only be
    // the last one, and it ends the run.
    // The last step of a program that runs to its end with a completed step
    // (no step limit, no unknown operation) has kOstatni added when its
    // operands stand before it: the run publishes without dispatching kKoniec.
    static constexpr std::uint8_t kOstatni = 26 * 4;
    static constexpr std::uint8_t kPrzepelnienie = 2 * kOstatni;
    static constexpr std::uint8_t kKoniec = kPrzepelnienie + 1;
};
constexpr std::uint8_t KodKroku(int dzialanie, bool lewyPoprzedni, bool prawyPoprzedni)
{
    return static_cast<std::uint8_t>(dzialanie * 4 + (lewyPoprzedni ? 1 : 0) + (prawyPoprzedni ? 2 : 0));
}

struct ProgramWzoru {
    std::string zrodlo;
    int start = -1;  // LicznikKomorek when the run starts; none until decoded
    bool glowny = true;
    // The steps in order, closed by kKoniec.
    std::vector<KrokProgramu> kroki;
    // The run ends at the step limit ("!").
    bool limit = false;
    // No step calls the library for every value: the run starts as the quick
    // run, which calls nothing (see program.cpp).
    bool szybki = false;
    // What a run that completes leaves: the last operation and the kind of
    // it that WynikRelacja, WynikRownosc and WynikSpojnik record.
    int ostatnie = 0;
    bool flagi = false;  // false: no step ran, the three are left alone
    bool relacja = false, rownosc = false, spojnik = false;
    std::vector<std::uint8_t> slotyX, slotyY;
    int pierwszyX = -1;  // an x slot that still holds x when the run starts
    // The usual cached call: a program that starts as the quick run, has a
    // step, no step limit, one or two x slots and, in the main engine, at
    // most two y slots. Such a call fills the slots as pairs, without a loop,
    // the second of a pair repeating the first when there is one slot. 0: the
    // general way; 1: x slots; 2: x and y slots.
    std::uint8_t zwykle = 0;
    std::array<std::uint8_t, 2> paraX{}, paraY{};
    // For running many x at once (engine/seria.cpp): whether the steps can
    // run column by column, the slots they read as stored in the table (the
    // constants), and the first and last absolute-value steps (-1: none).
    bool seria = false;
    std::vector<std::uint8_t> slotyStale;
    int pierwszyModul = -1, ostatniModul = -1;
    // The version of the stored string this program was last found for.
    mutable std::uint64_t wersja = 0;
};

ProgramWzoru Dekoduj(const std::string& wzor, int start, bool glowny);
// Fills the fields of a decoded program that running many x at once needs.
void PlanujSerie(ProgramWzoru& p);
// The program of a compiled string, from the engine's cache or decoded now.
const ProgramWzoru& Program(const std::string& wzor, int start, bool glowny);
// Runs a program from LicznikKomorek = start with the slots filled (the x
// slots with one value), and publishes what the reduction would; true when
// the text becomes "!".
bool Uruchom(const ProgramWzoru& p, const Silnik& s);
// A cached call of an entry point in one go: from the saved slot count, with
// x (when zX) in the x slots and their shadows and, for the main
// engine, y in the y slots; true when the text becomes "!".
bool ObliczProgramem(const SkompilowanyWzor& skompilowany, int zapis, bool glowny, bool zX, double x);
// The program an entry point runs for its stored formula and saved slot count.
const ProgramWzoru& ProgramWywolania(const SkompilowanyWzor& skompilowany, int zapis, bool glowny);
// Cached calls at many x (WartosciFunkcji, WartosciFunkcjiN): all of the
// samples, or none (0) when the program or the error mode needs the
// ordinary calls.
size_t ObliczSerie(const SkompilowanyWzor& skompilowany, int zapis, bool glowny, const Probki& probki);
// The cached calls of WartoscFunkcji and WartoscFunkcjiN: the stored formula
// of the engine at x; the text becomes "!" at the step limit.
void ObliczGlowny(std::string& wzor, double x);
void ObliczN(std::string& wzor, double x);

}  // namespace narvoA::obliczanie
