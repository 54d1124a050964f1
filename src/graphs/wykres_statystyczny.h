#pragma once
// The statistics charts of the data table: a line chart or a histogram of
// row 1 (the values) over row 0 (the labels), with a grid of values.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphs/krzywa.h"

namespace narvoA {

struct OknoWykresow;

// The values of a table and their labels, in the order of the columns.
struct DaneStatystyczne {
    std::vector<double> wartosci;
    std::vector<std::string> etykiety;
    // The height the chart gives room for: the largest value, or the size of
    // a smallest value that outweighs it.
    double maks = 0;
    double min = 0;
};

// Columns 1.. of the two rows: empty cells, "#" and unreadable cells are
// skipped; values are read with either decimal sign, as a statistics file
// from any locale fills them, and rounded to 4 decimals. Nothing when no
// column holds a value.
std::optional<DaneStatystyczne> DaneZTabeli(const std::vector<std::string>& etykiety,
                                            const std::vector<std::string>& wartosci);
// The bars' fill style (the canvas's numbering) from the two fill keys and
// the dash option.
int StylSlupkow(bool wypelnienie1, bool wypelnienie2, bool styl);
// The heights of the value grid's lines over a view whose top is `ymax`.
std::vector<int> PoziomySiatki(double ymax);
// A grid value as its label shows it: fewer decimals for larger values.
std::string OpisPoziomu(double v);
// The bar width text a box's value becomes when it is too small to draw.
std::string SzerokoscSlupka(std::string_view tekst, std::string_view separator);

// The automatic entry: the formula of `komorka` (after its first "=", if
// any) at the label of every column; an empty label is the column's number
// (etykiety[0] is column 1) and becomes its label. Values are "#" where
// undefined, else rounded to 3 decimals; a label that is no number keeps
// its value. Nothing for a bad formula.
struct WpisyAutomatyczne {
    std::vector<std::string> etykiety, wartosci;
};
std::optional<WpisyAutomatyczne> WartosciAutomatyczne(std::string_view komorka, std::vector<std::string> etykiety,
                                                      std::vector<std::string> wartosci);

// The message of a bad formula in the automatic entry, in the language Jezyk.
std::string KomunikatAutomatu();

class WykresStatystyczny final : public Krzywa {
public:
    explicit WykresStatystyczny(OknoWykresow& okno) : okno_(okno) {}
    // The chart of the table, or, while PrzerysowanieStatystyki is set, the
    // chart of the values read last, over what the canvas shows.
    void Rysuj(double krok) override;

private:
    // Half bar width, spacing, bar width and the longest label, in the
    // plane's units and characters.
    struct Wymiary {
        double h = 0, g = 0, b = 0;
        int L = 0;
    };
    void WpiszAutomatycznie();
    Wymiary Rozmiary();
    bool CzytajTabele();
    void Etykieta(const Wymiary& w, int i, double x);
    void RysujLinie(const Wymiary& w);
    void RysujSlupki(const Wymiary& w, bool ponownie);
    void RysujSiatkeWartosci();

    OknoWykresow& okno_;
};

}  // namespace narvoA
