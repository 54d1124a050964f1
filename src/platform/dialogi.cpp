#include "platform/dialogi.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>

#include "engine/tekst.h"
#include "platform/plotno.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

void PrzygotujFiltr(std::string& filtr)
{
    if (filtr.empty() || filtr.back() != '|') filtr += '|';
    for (char& c : filtr)
        if (c == '|') c = '\0';
}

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
    if (!biezaca.empty()) czesci.push_back(biezaca);
    std::string wynik;
    for (std::size_t i = 0; i + 1 < czesci.size(); i += 2) {
        std::string wzorce = czesci[i + 1];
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

std::string PokazDialogPliku(bool zapis, QWidget* okno, std::string& filtr, const std::string& tytul,
                             const std::string& folder, const std::string& plik)
{
    PrzygotujFiltr(filtr);
    const QString filtrQt = NaUnicode(FiltrQt(filtr));
    const QString naglowek = NaUnicode(OczyscNazwePliku(tytul));
    const std::string nazwa = OczyscNazwePliku(plik);
    QString start = NaUnicode(folder);
    if (!nazwa.empty()) start = QDir(start).filePath(NaUnicode(nazwa));
    // The widget dialogs behave the same on every desktop and under tests.
    const auto opcje = QFileDialog::DontUseNativeDialog;
    const QString wybrany = zapis ? QFileDialog::getSaveFileName(okno, naglowek, start, filtrQt, nullptr, opcje)
                                  : QFileDialog::getOpenFileName(okno, naglowek, start, filtrQt, nullptr, opcje);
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

DialogPliku DialogiPlikow(QWidget* okno)
{
    return [okno](bool zapis, std::string& filtr, const std::string& tytul, const std::string& folder,
                  const std::string& plik) { return PokazDialogPliku(zapis, okno, filtr, tytul, folder, plik); };
}

long WybierzKolor(QWidget* okno)
{
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    QColorDialog dialog(Qt::black, okno);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return -1;
    return KolorDoWin(dialog.selectedColor());
}

}  // namespace narvoA
