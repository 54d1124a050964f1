/*
 * Wraps QTableWidget as a text grid addressed by row and column, with sizes in twips and texts in
 * the program's bytes. Cell items are made on the first write, and both the alignment and the
 * fixed-column background live in them. So the number of fixed columns has to be set before the
 * texts are written.
 */
#include "platform/siatka.h"

#include <QHeaderView>

#include "platform/strona_kodowa.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

// LewoSrodek and numbers outside the enum share the default: 1 and 9 both give left, centred
// vertically.
Qt::Alignment Qtowe(int wyrownanie)
{
    switch (wyrownanie) {
    case Siatka::LewoGora: return Qt::AlignLeft | Qt::AlignTop;
    case Siatka::LewoDol: return Qt::AlignLeft | Qt::AlignBottom;
    case Siatka::SrodekGora: return Qt::AlignHCenter | Qt::AlignTop;
    case Siatka::Srodek: return Qt::AlignCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

Siatka::Siatka(int wiersze, int kolumny, QWidget* parent) : QTableWidget(wiersze, kolumny, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Qt raises smaller non-zero sizes to the header's minimum, so it is lowered to let very
    // narrow columns and rows through.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
}

std::string Siatka::TextMatrix(int wiersz, int kolumna) const
{
    // A cell not yet written has no item and reads as empty text.
    const QTableWidgetItem* k = item(wiersz, kolumna);
    return k ? ZUnicode(k->text()) : std::string();
}

void Siatka::UstawTextMatrix(int wiersz, int kolumna, std::string_view tekst)
{
    if (wiersz < 0 || wiersz >= rowCount() || kolumna < 0 || kolumna >= columnCount()) return;
    QTableWidgetItem* k = item(wiersz, kolumna);
    if (!k) {
        k = new QTableWidgetItem;
        k->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setItem(wiersz, kolumna, k);
    }
    k->setText(NaUnicode(tekst));
    if (kolumna < stale_) k->setBackground(palette().button());
}

void Siatka::UstawFixedCols(int ile)
{
    stale_ = ile;
}

double Siatka::ColWidth(int kolumna) const
{
    return PikseleNaTwipy(columnWidth(kolumna));
}

void Siatka::UstawColWidth(int kolumna, double twipy)
{
    setColumnWidth(kolumna, TwipyNaPiksele(twipy));
}

void Siatka::UstawRowHeight(int wiersz, double twipy)
{
    setRowHeight(wiersz, TwipyNaPiksele(twipy));
}

void Siatka::UstawColAlignment(int kolumna, int wyrownanie)
{
    if (kolumna < 0 || kolumna >= columnCount()) return;
    for (int w = 0; w < rowCount(); ++w) {
        // An empty cell has no item to hold the alignment, so one is made first; rows added later
        // keep the default.
        if (!item(w, kolumna)) UstawTextMatrix(w, kolumna, "");
        item(w, kolumna)->setTextAlignment(Qtowe(wyrownanie));
    }
}

}  // namespace narvoA
