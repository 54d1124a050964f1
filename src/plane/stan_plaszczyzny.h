#pragma once
// What the plane remembers between drawings besides its view and its canvas
// texts: the state of the last plot that its resets bring back, the caption
// and hatching offsets, the statistics data and the auxiliary colour. The
// plane owns one; the arrow keys of the analysis reach it through the plane.
#include <string>

#include "common/kolory.h"

namespace narvoA {

struct StanPlaszczyzny {
    // Drawing after a redraw: the moving point must be found again.
    bool PoPrzerysowaniu = false;
    // A file command of the main window is running (the canvas repaint waits).
    bool PlikWToku = false;

    // --- the last plot ---------------------------------------------------------
    bool FunkcjeTrygonometryczne = false, ZawieraAbs = false;
    int PozycjaRownosci = 0, WzorPrzesuniety = 0;
    std::string TekstPolaWzoru;
    bool DazyDoPlusNiesk = false, DazyDoMinusNiesk = false;
    // 99999 / -99999: no band.
    float PasGora = 99999, PasDol = -99999;
    int PunktNaKrzywej = 0;
    bool OtoczenieAktywne = false;
    int KodFokusu = 0;

    // --- offsets -------------------------------------------------------------------
    float PrzesuniecieOpisu = 0, PrzesuniecieKreskowania = 0;
    int OkragAspekt = 0;

    // --- statistics --------------------------------------------------------------
    int LiczbaDanych = 0, KolumnaTabeli = 0;
    float MaksDanych = 0, MinDanych = 0, SkalaDanych = 0;
    // The chart is drawn again from the values it keeps, without the table.
    bool PrzerysowanieStatystyki = false;
    double PoprzedniPunktTabeliX = 0, PoprzedniPunktTabeliY = 0, PunktTabeliX = 0, PunktTabeliY = 0;

    // Colour of click dots, connectors and auxiliary lines.
    Kolor KolorPomocniczy = 0;

    // The plot-state reset: the last plot, its analysis band and the table
    // points are forgotten.
    void ZerujRysunek();
    // What the clear command forgets besides: the circle aspect, the caption
    // and hatching offsets and the statistics data.
    void ZerujCzyszczeniem();
};

}  // namespace narvoA
