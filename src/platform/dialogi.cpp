/*
 * Builds the file dialogs and the colour dialog from Qt's widgets and turns their answers into the
 * program's single-byte texts and colour numbers. Opening and saving run through one routine that
 * differs by a flag: it rewrites the caller's filter, translates it for Qt, joins folder and
 * suggested name into a start path, runs the dialog and cleans the chosen path. A cancelled file
 * dialog gives an empty text, a cancelled colour dialog -1.
 */
#include "platform/dialogi.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QStyle>
#include <QTreeView>

#include "engine/tekst.h"
#include "platform/plotno.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

// Turns "Text|*.txt" into "Text", NUL, "*.txt", NUL. An empty filter becomes a single NUL. A
// filter rewritten before ends in NUL, not "|", so it gains one more NUL, which FiltrQt skips as
// an empty item.
void PrzygotujFiltr(std::string& filtr)
{
    if (filtr.empty() || filtr.back() != '|') filtr += '|';
    for (char& c : filtr)
        if (c == '|') c = '\0';
}

// Splits at the NULs, drops empty items and joins the rest in pairs: "Text", NUL, "*.txt;*.htm",
// NUL gives "Text (*.txt *.htm)".
std::string FiltrQt(const std::string& filtrZNul)
{
    std::vector<std::string> czesci;
    std::string biezaca;
    for (char c : filtrZNul) {
        if (c == '\0') {
            if (!biezaca.empty()) czesci.push_back(biezaca);
            biezaca.clear();
        } else {
            biezaca += c;
        }
    }
    // A last item without a closing NUL still counts.
    if (!biezaca.empty()) czesci.push_back(biezaca);
    std::string wynik;
    // A description left without a pattern is dropped, since a pair needs i + 1 to be a valid
    // index.
    for (std::size_t i = 0; i + 1 < czesci.size(); i += 2) {
        std::string wzorce = czesci[i + 1];
        // Qt separates the patterns of one entry by spaces, not semicolons.
        for (char& c : wzorce)
            if (c == ';') c = ' ';
        if (!wynik.empty()) wynik += ";;";
        wynik += czesci[i] + " (" + wzorce + ")";
    }
    return wynik;
}

std::string OczyscNazwePliku(std::string tekst)
{
    const auto nul = tekst.find('\0');
    if (nul != std::string::npos) tekst.erase(nul);
    std::erase(tekst, '\0');
    return Trim(tekst);
}

namespace {

// Qt's own widget dialog, the same on every desktop and under tests. Its
// size, type and date columns take their texts' widths; Qt's fixed widths,
// kept from the last dialog, cut "605 bytes" and "plain text document" short.
void OtworzDialogPliku(QFileDialog& dialog, bool zapis)
{
    // The views looked up by name below belong to Qt's own dialog, so the native one is ruled out
    // first. A view that is not found is simply left alone.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet; opening accepts an existing one only.
    dialog.setFileMode(zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (auto* widok = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* naglowki = widok->header();
        // Counting starts at 1, so the first column, the file names, keeps its own resize mode.
        for (int i = 1; i < naglowki->count(); ++i)
            naglowki->setSectionResizeMode(i, QHeaderView::ResizeToContents);
    }
    // The places beside the files ("Komputer", the home folder) whole, also
    // where Qt kept a narrower side bar from the last dialog.
    if (auto* miejsca = dialog.findChild<QListView*>(QStringLiteral("sidebar")))
        miejsca->setMinimumWidth(miejsca->sizeHintForColumn(0) + 2 * miejsca->frameWidth() +
                                 miejsca->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

std::string PokazDialogPliku(bool zapis, QWidget* okno, std::string& filtr, const std::string& tytul,
                             const std::string& folder, const std::string& plik)
{
    // The caller's filter is changed even when the dialog is cancelled later.
    PrzygotujFiltr(filtr);
    const std::string nazwa = OczyscNazwePliku(plik);
    QString start = NaUnicode(folder);
    // Without a suggested name the dialog starts from the folder alone.
    if (!nazwa.empty()) start = QDir(start).filePath(NaUnicode(nazwa));
    QFileDialog dialog(okno, NaUnicode(OczyscNazwePliku(tytul)), start, NaUnicode(FiltrQt(filtr)));
    OtworzDialogPliku(dialog, zapis);
    if (dialog.exec() != QDialog::Accepted) return {};
    // value(0) gives an empty text for an empty list, where indexing would fail.
    const QString wybrany = dialog.selectedFiles().value(0);
    if (wybrany.isEmpty()) return {};
    return OczyscNazwePliku(ZUnicode(QDir::toNativeSeparators(wybrany)));
}

}  // namespace

std::string DialogOtworz(QWidget* okno, std::string& filtr, const std::string& tytul, const std::string& folder,
                         const std::string& plik)
{
    return PokazDialogPliku(false, okno, filtr, tytul, folder, plik);
}

std::string DialogZapisz(QWidget* okno, std::string& filtr, const std::string& tytul, const std::string& folder,
                         const std::string& plik)
{
    return PokazDialogPliku(true, okno, filtr, tytul, folder, plik);
}

// The returned function keeps the bare pointer, so it must not be called once `okno` is destroyed.
DialogPliku DialogiPlikow(QWidget* okno)
{
    return [okno](bool zapis, std::string& filtr, const std::string& tytul, const std::string& folder,
                  const std::string& plik) { return PokazDialogPliku(zapis, okno, filtr, tytul, folder, plik); };
}

long WybierzKolor(QWidget* okno)
{
    // Qt shares the custom colours between its colour dialogs, so each call paints them white
    // again.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    QColorDialog dialog(Qt::black, okno);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // A colour 0x00BBGGRR is never negative, so -1 cannot be mistaken for one.
    if (dialog.exec() != QDialog::Accepted) return -1;
    return KolorDoWin(dialog.selectedColor());
}

}  // namespace narvoA
