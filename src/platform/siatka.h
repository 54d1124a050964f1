#pragma once
// The grid of the statistics tables: cells of text in rows and columns, the
// first columns fixed, widths and heights in twips, an alignment a column.
#include <QTableWidget>
#include <string>
#include <string_view>

namespace narvoA {

class Siatka : public QTableWidget {
    Q_OBJECT
public:
    // Alignments as the tables number them: 3 centred at the left... 4 centre.
    enum Wyrownanie { LewoGora = 0, LewoSrodek = 1, LewoDol = 2, SrodekGora = 3, Srodek = 4 };

    Siatka(int wiersze, int kolumny, QWidget* parent = nullptr);

    std::string TextMatrix(int wiersz, int kolumna) const;
    void UstawTextMatrix(int wiersz, int kolumna, std::string_view tekst);
    int Rows() const { return rowCount(); }
    int Cols() const { return columnCount(); }
    void UstawFixedCols(int ile);
    int FixedCols() const { return stale_; }
    double ColWidth(int kolumna) const;
    void UstawColWidth(int kolumna, double twipy);
    void UstawRowHeight(int wiersz, double twipy);
    void UstawColAlignment(int kolumna, int wyrownanie);

private:
    int stale_ = 0;
};

}  // namespace narvoA
