// The zeros and common points that the "W&zor" list shows for formulas typed
// into the main window, over the default view.
#include <gtest/gtest.h>

#include "analysis/miejsca_zerowe.h"
#include "common/stan_rysunku.h"
#include "graphs/okno_rysowania.h"
#include "nazwa_wiersza.h"
#include "platform/klawisz_obrazkowy.h"

namespace narvoA {
namespace {

const std::string kSep = "------------------------------\r\n";

struct Wiersz {
    const char* nazwa;
    const char* wzor;
    const char* drugi;  // empty: the zeros of wzor alone; else its common points with wzor
    std::string punkty;
};
void PrintTo(const Wiersz& w, std::ostream* os)
{
    *os << w.nazwa;
}

class MiejscaZeroweOknoTest : public OknoRysowaniaTest, public ::testing::WithParamInterface<Wiersz> {
protected:
    // The list without its formula lines.
    static std::string Punkty(int wzory)
    {
        size_t p = 0;
        for (int i = 0; i < wzory && p != std::string::npos; ++i)
            p = TekstWzoru.find("\r\n", p) + 2;
        return TekstWzoru.substr(p);
    }
};

TEST_P(MiejscaZeroweOknoTest, ListaPunktow)
{
    const Wiersz& w = GetParam();
    const bool przeciecia = *w.drugi != '\0';
    okno->kolumnaPrawa.rib_pole[przeciecia ? 2 : 1]->UstawWcisniety(true);
    Rysuj(QString::fromLatin1(w.wzor));
    if (przeciecia) Rysuj(QString::fromLatin1(w.drugi));
    EXPECT_EQ(Punkty(przeciecia ? 2 : 1), w.punkty) << TekstWzoru;
}

INSTANTIATE_TEST_SUITE_P(Wzory, MiejscaZeroweOknoTest,
                         ::testing::Values(
                             // A pole at -2 does not hide the zero at 2, nor the zero at -2 a pole at 2.
                             Wiersz{"BiegunPrzeciwnyDoZera", "(x-2)/(x+2)", "", "x1=2\r\n"},
                             Wiersz{"ZeroPrzeciwneDoBieguna", "(x+2)/(x-2)", "", "x1=-2\r\n"},
                             Wiersz{"DziuraNieJestZerem", "x^2/x", "", ""},
                             Wiersz{"ZeroObokDziury", "(x^2-2x)/(x-2)", "", "x1=0\r\n"},
                             Wiersz{"DziuraPozaSiatkaNieJestZerem", "(2x-1)^2/(2x-1)", "", ""},
                             // The root forms: one zero at the end of the domain, wherever it lies.
                             Wiersz{"PierwiastekZMinusX", "(-x)^(1/2)", "", "x1=0\r\n"},
                             Wiersz{"PierwiastekSqrZMinusX", "sqr(-x)", "", "x1=0\r\n"},
                             Wiersz{"PierwiastekZX", "sqr(x)", "", "x1=0\r\n"},
                             // A product after an absolute value: the value's own sign changes count,
                             // the signed reading still finds where the graph only touches.
                             Wiersz{"XRazyLnModulu", "x*ln(abs(x))", "", "x1=-1\r\nx2=1\r\n"},
                             Wiersz{"PrzesunietyXRazyLnModulu", "(x-2)*ln(abs(x))", "", "x1=-1\r\nx2=1\r\nx3=2\r\n"},
                             Wiersz{"ModulDotykaCzynnikPrzecina", "abs(x-1)*(x+2)", "", "x1=-2\r\nx2=1\r\n"},
                             Wiersz{"ModulTylkoDotyka", "2*abs(x-1)", "", "x1=1\r\n"},
                             Wiersz{"ModulPrzezCzynnik", "abs(x-1)/(x+2)", "", "x1=1\r\n"},
                             Wiersz{"LogarytmModulu", "ln(abs(x))", "", "x1=-1\r\nx2=1\r\n"},
                             // Common points: a pole at -2 does not hide the point at 2.
                             Wiersz{"PrzeciecieObokBieguna", "0", "(x-2)/(x+2)", kSep + "x1=2      y1=0\r\n" + kSep},
                             Wiersz{"PrzeciecieDwochProstych", "x", "2-x", kSep + "x1=1      y1=1\r\n" + kSep}),
                         NazwaWiersza());

}  // namespace
}  // namespace narvoA
