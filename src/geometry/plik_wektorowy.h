#pragma once
// The vector drawing file (*.vek): the geometric objects of the plane, their
// lookups and letter pool, and the state of the panels that belong to the
// drawing, in the program's own byte layout: no magic and no version, items
// one after the other, little-endian, some of them tagged with their type
// (a 2-byte code: 2 Integer, 3 Long, 4 Single, 5 Double, 7 Date,
// 8 String with a 2-byte length, 11 Boolean -1/0).
//
// Reading is checked whole before anything is used: the counts against the
// lists' capacities, the texts' lengths against the bytes left, the tags
// against the codes above, every value against what the program writes;
// a point's objects past their list's count become -1.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/obiekty.h"

namespace narvoA {

// The panels' texts and switches kept with the drawing.
struct PaneleRysunku {
    bool LiteryGotyckie = false;
    std::array<std::string, 10> LinieTekstu, LinieKalkulatora;
    std::array<std::string, 6> Definicje;
    bool FunkcjaDowolna = false;
    std::string TekstW, TekstY, FunkcjeTekst;
    bool FunkcjeWidoczne = false, PanelDefinicji = false, Kalkulator = false, UkladPelny = true, Autoredraw = false;
    // -1 while the circle tool's key is pressed, else 0.
    int KlawiszOkregu = 0;
    // -1 while the text window is shown, and its text then.
    int OknoTekstu = 0;
    std::string TekstOkna;
};

struct RysunekWektorowy {
    // The lists with their counts, the lookups, the pool, and WykonanePrzek,
    // LiczbaWielokatow and JestPitagoras; every other field as a fresh store.
    Obiekty obiekty;
    float GruboscPisaka = 1;
    // The graph kind as its numeric type holds it (an Integer is written
    // with code 2, anything else as a Double).
    double RodzajWykresu = 0;
    int AutoWypelnienie = 0;
    bool PomocniczeWidoczne = false;
    PaneleRysunku panele;
};

// The file's bytes, or nothing when a text is too long for its 2-byte length.
std::optional<std::string> ZapiszRysunekWektorowy(const RysunekWektorowy& r);
// The drawing of the bytes, or nothing when they are no whole and sound drawing.
std::unique_ptr<RysunekWektorowy> CzytajRysunekWektorowy(std::string_view bajty);

// What the file keeps of a store (the lists up to their counts, the
// lookups, the pool, the counts of polygons and transformations), copied
// from one store into another.
void PrzeniesRysunek(const Obiekty& z, Obiekty& o);

}  // namespace narvoA
