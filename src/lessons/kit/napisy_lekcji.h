#pragma once
// The captions of a lesson window in both languages: each window keeps a
// table of (control, Polish, English) rows and its caption routine hands it
// here, which writes the column of the language Jezyk. A row whose control
// is a window sets its title; push buttons, menus, frames, labels and boxes
// their caption or text.
#include <QObject>
#include <vector>

class QWidget;

namespace narvoA {

struct NapisKontrolki {
    QObject* kontrolka;
    const char* polski;
    const char* angielski;
};

void UstawNapisy(const std::vector<NapisKontrolki>& tabela);
// The same for tool tips.
void UstawPodpowiedzi(const std::vector<NapisKontrolki>& tabela);
// A window's title in the program's bytes.
void UstawTytul(QWidget* okno, const char* tytul);

}  // namespace narvoA
