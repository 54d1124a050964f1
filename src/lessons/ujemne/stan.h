#pragma once
// The values the rational-numbers window shares between its handlers. They
// live as long as the program, not the window: a closing unloads the
// controls, and the next opening finds these again, except what the load
// sets and the unload resets.
#include <functional>
#include <string>

#include "common/kolory.h"

namespace narvoA {

// What a press of the Start / Next button does. The button's caption is
// drawn from it, never read back, because the Next caption is a shared text
// that another lesson rewrites while this one runs.
enum class FazaZadania { Start, Dalej };

// How the window was opened: from the main window, or by the properties
// lesson while its monotonicity law of addition or of multiplication (or
// another law) is chosen there.
enum class TrybUruchomienia { Zwykly, MonotonicznoscDodawania, MonotonicznoscMnozenia, InnePrawo };

struct StanUjemnych {
    // Set by the load and the layout.
    Kolor KolorCzarnych = RGB(0, 0, 128);
    Kolor KolorBialych = RGB(255, 255, 192);
    int PunktyPoziomu = 1;
    std::string WorekZadan = "012345678";
    double OpoznienieRuchu = 0;
    double SzerokoscBazowa0 = 0, SzerokoscBazowa1 = 0, SzerokoscBazowa2 = 0, SzerokoscBazowa3 = 0;
    bool SzybkoscZmieniona = false;

    // The task on screen.
    FazaZadania Faza = FazaZadania::Start;
    bool ZadanieZakonczone = true;
    bool BlednaProba = false;
    bool WlasneLiczby = false;
    bool TrybPokazu = false;
    double LiczbaGorna = 0, LiczbaDolna = 0;

    // The number line.
    bool AnimacjaTrwa = false;
    double SkalaOsi = 1;
    double Przesuniecie = 0;
    bool DrugiKrokSumy = false;
    int PrzesuniecieGotowe = 0;
    int KrokPokazu = 0;

    // Comparisons and the four operations.
    std::string ZnakPoprawny, ZnakLiczb, ZapisPosredni;
    double WartoscLewa = 0, WartoscPrawa = 0, LiczbaA = 0, LiczbaB = 0;
    double PierwszaLiczba = 0, DrugaLiczba = 0, CzynnikWspolny = 0, DzielnaA = 0;
    bool PorownanieIlorazow = false;
    double Suma = 0, WiekszyModul = 0, Iloczyn = 0, Iloraz = 0;

    // Equations, inequalities and the letter tasks.
    std::string WyrazenieZadania, ZnakZadania, OdpowiedzDruga, Rozwiazanie1, FormyRozwiazania1, Rozwiazanie2,
        FormyRozwiazania2, FormaOdwrocona, Litera, WynikLiterowy, KrokLiterowy, ZadanieWprost;
    double PrawaStrona = 0, WartoscLiterowa = 0;
};

StanUjemnych& StanOknaUjemnych();

// The law the properties lesson has chosen now, asked each time the window
// needs it: 9 and 10 are the monotonicity laws. Empty while that lesson
// does not say (it is not open), which counts as neither law.
extern std::function<int()> WybranePrawoWlasnosci;

// The launch mode: Zwykly while the task-type frame is shown.
TrybUruchomienia Tryb(bool ramkaTypowWidoczna);

}  // namespace narvoA
