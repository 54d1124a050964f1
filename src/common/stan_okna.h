#pragma once
// Window-level state of the main window that its subsystems (plane, graphs,
// analysis, geometry, demos) read and write. The main window owns one; the
// defaults here are the ones its load starts from.
#include <string>

#include "common/rodzaje.h"
#include "engine/liczby.h"

namespace narvoA {

struct StanOknaGlownego {
    // Plotting steps across the view.
    int LiczbaKrokow = 200;
    // Kind of the current graph (common/rodzaje.h) and its text twin.
    int RodzajWykresu = wykres::Wpisany;
    std::string KodRodzaju = "0";
    // Angle step of the trigonometric animation.
    Waluta KrokKata;
    // Counted delay of the animations.
    long Opoznienie = 40000;
    // Components of the current vector or direction of the last line.
    float WektorVx = 1;
    float WektorVy = 1;
    // Spacing of the hatching lines of a fill, its default and its text.
    double OdstepKreskowania = 0.1;
    double OdstepKreskowaniaDomyslny = 0.1;
    std::string OdstepKreskowaniaTekst;
    bool AktywnaTabela1 = true;
    // Set by the clear command at its first run.
    bool EkranPrzygotowany = false;
    // Ending of the lesson text files.
    std::string PlikLekcji = ".txt";
    // Fill key 0 sets it, fill key 1 clears it; the toolbox and the
    // demonstrations set it too, and the vector drawing file keeps it.
    bool PierwszyWypel = true;

    // The once-only font block of the layout has run.
    bool CzcionkiUstawione = false;
    // The "y=" label of the formula bar is shown.
    bool EtykietaYWidoczna = true;
    // Vertical captions of the mapping panel (one character a line).
    std::string NapisPrzeciwdziedzina, NapisDziedzina, NapisZbiorWartosci;
    // Prefix of the lesson text files of the school level: "liceum",
    // "gimnaz", "podsta", or empty when the settings file names none.
    std::string PoziomSzkoly;

    // Layout scales of the information panel and of the mapping panel's dots.
    float SkalaPaneluInfo = 0.763201f;
    double SkalaUkladuX = 1;
    float SkalaUkladuY = 1;
    // The plane shows all four quadrants (R) rather than the first (R+).
    bool UkladPelny = true;
    float GruboscLinii = 2;
    // Point size of the dots, and of the normal dot.
    int RozmiarKropki = 0;
    int RozmiarKropkiNorm = 0;
    // Vertical offset factor of canvas typing.
    float KorektaTekstuY = 0.5f;
    // Column width of the statistics tables (twips).
    float SzerokoscKolumny = 0;
    // Remembered lines of the definitions panel (mode 0 letters, 1 sets).
    std::string DefinicjeTekst[2][3];
    // What the W= box gets when F12 switches to it; a set demonstration
    // leaves its set there.
    std::string TekstW;
};

// The vertical caption: `wiodace` empty lines, then one character a line.
std::string NapisPionowy(const std::string& tekst, int wiodace, int konczace = 0);
// The three vertical captions of the mapping panel in the language Jezyk.
void UstawNapisyPionowe(StanOknaGlownego& stan);

}  // namespace narvoA
