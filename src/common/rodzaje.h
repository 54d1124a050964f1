#pragma once
// The numbers the plot state is compared with: the kinds of graph that
// RodzajWykresu (and its text twin KodRodzaju) holds, and the numbers of the
// demonstrations that NumerDemo and NrLekcji hold. While a demonstration
// sets up its graph, RodzajWykresu holds the demonstration's number.

namespace narvoA {

namespace wykres {
constexpr int Statystyka = -1;  // the statistics chart
constexpr int Wpisany = 0;      // a formula typed into the y= or W= box
// The keypad families.
constexpr int Liniowa = 1, Kwadratowa = 2, Homograficzna = 3, Potegowa = 4, Wykladnicza = 5, Logarytmiczna = 6,
              Sinusoida = 7, Cosinusoida = 8, Tangensoida = 9, Cotangensoida = 10;
// The conics of the keypad.
constexpr int Okrag = 11, Elipsa = 12, Parabola = 13, Hiperbola = 14;
constexpr int Parametryczny = 26, Biegunowy = 27;

constexpr bool Rodzina(int r)
{
    return r >= Liniowa && r <= Cotangensoida;
}
constexpr bool Trygonometryczna(int r)
{
    return r >= Sinusoida && r <= Cotangensoida;
}
constexpr bool Stozkowa(int r)
{
    return r >= Okrag && r <= Hiperbola;
}
// The kinds of the keypad: its families and its conics.
constexpr bool ZKlawiatury(int r)
{
    return r >= Liniowa && r <= Hiperbola;
}
// The kinds past the keypad's (the curves and the demonstrations' numbers)
// below 100, which have no tangent.
constexpr bool PozaKlawiatura(int r)
{
    return r > Hiperbola && r < 100;
}
// The kinds the standard engine builds from coefficients: the families, the
// conics and the first demonstrations; every other kind goes through the
// formula translator.
constexpr int OstatniZeWspolczynnikow = 21;
constexpr bool ZeWspolczynnikow(int r)
{
    return r >= Liniowa && r <= OstatniZeWspolczynnikow;
}
// The kinds whose zeros the equation-solving window cannot look for at
// all, and those it cannot without a formula text.
constexpr bool BezMiejscZerowych(int r)
{
    return r == 16 || r == OstatniZeWspolczynnikow;
}
constexpr bool MiejscaZeroweZeWzoru(int r)
{
    return r == Wykladnicza || r == Logarytmiczna;
}
}  // namespace wykres

namespace demo {
constexpr int Brak = -1;  // NumerDemo while no demonstration runs
// "y=ax for x>-2 and x<=2".
constexpr int FunkcjaWPrzedziale = 18;
// The demonstration whose number the draw command leaves in NumerDemo.
constexpr int ZachowujacyNumer = 22;
// The lessons that keep their own fill keys through the clear command.
constexpr bool ZWlasnymWypelnieniem(int n)
{
    return n >= 30 && n <= 32;
}
// The demonstrations that run in steps.
constexpr int PierwszyKrokowy = 34, OstatniKrokowy = 44;
constexpr bool Krokowy(int n)
{
    return n >= PierwszyKrokowy && n <= OstatniKrokowy;
}
constexpr int PoleProstokata = 53;  // the rectangle of a fixed perimeter
constexpr int Cykloida = 54, Asteroida = 55;
constexpr int RzutUkosny = 56;  // the slant throw
}  // namespace demo

}  // namespace narvoA
