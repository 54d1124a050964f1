#pragma once
// The settings file "img/parametr.dat": 2-byte little-endian integers at fixed
// 1-based positions, nothing else. This header is the one place that names
// its positions; the readers and writers live with the windows that use them.
#include <string>

namespace narvoA {

namespace PlikParametrow {
constexpr const char* kNazwa = "img/parametr.dat";
constexpr int kPoziomSzkoly = 61;  // 0 liceum, 1 gimnaz, 2 podsta
constexpr int kSzybkosc = 71;      // speed slider of the rational-numbers lesson, 0..20
constexpr int kWysokoscOkna = 81;  // 1 full screen height, else 0.96 of it
constexpr int kJezyk = 91;         // 1 Polish, 0 English
constexpr int kDlugosc = 92;       // the format ends here; a file created by the start window is this long

// The file the start window makes: 1 (Polish) at kJezyk, every other byte
// zero. A writer that finds no file begins it so, as the next start would.
inline std::string NowyPlik()
{
    std::string bajty(kDlugosc, '\0');
    bajty[kJezyk - 1] = 1;
    return bajty;
}

// The full path under the program folder.
inline std::string Sciezka(const std::string& folderProgramu)
{
    return folderProgramu + kNazwa;
}
}  // namespace PlikParametrow

}  // namespace narvoA
