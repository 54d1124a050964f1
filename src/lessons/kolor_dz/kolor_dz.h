#pragma once
// The colours-as-bits window: two colours as rows of 24 bits, the result of
// a set operation on them that the pupil fills in bit by bit, painted with
// its codes only when every bit is right.
#include <array>
#include <string>

#include "lessons/kit/okno_lekcji.h"
#include "lessons/kolor_dz/bity.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace narvoA {

class Przycisk;
class Siatka;

class kolor_dz : public OknoLekcji {
    Q_OBJECT
public:
    kolor_dz();

    void maluj_Click();
    void SSCommand1_Click();
    void LosKolor1_Click();
    void LosKolor2_Click();
    void teksty_Click();
    void mnu_uklady_Click();
    // A bit typed ('0', '1') or toggled (0) in the grid's cell.
    void UstawBit(int wiersz, int kolumna, char klawisz);

    Siatka* grid() const { return grid_; }
    QLabel* pik(int i) const { return pik_[i]; }
    QLabel* Label(int i) const { return etykiety_[i - 1]; }
    const WierszBitow& Bity(int wiersz) const { return bity_[wiersz - 1]; }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void tlumaczenie();
    // Runs for the option button that became selected.
    void dzialanie_Click(int indeks);
    Dzialanie Wybrane() const;
    bool Inwersja() const { return Wybrane() == Dzialanie::Inwersja; }
    void UstawWiersz(int wiersz, const WierszBitow& w);
    void Losuj(int wiersz);
    void Maluj(QLabel* obraz, long kolor);

    Siatka* grid_ = nullptr;
    QPushButton* panele_[3] = {};
    QLabel* pik_[3] = {};
    QLabel* znak_[2] = {};
    QWidget* panel3D1_ = nullptr;
    QRadioButton* dzialanie_[4] = {};
    Przycisk *maluj_ = nullptr, *komputer_ = nullptr, *los1_ = nullptr, *los2_ = nullptr;
    QLabel* etykiety_[3] = {};
    QPlainTextEdit* text1_ = nullptr;
    QAction *teksty_ = nullptr, *uklady_ = nullptr, *wyjscie_ = nullptr;
    // The bits of rows 1..3 as the checks read them.
    std::array<WierszBitow, 3> bity_;
};

}  // namespace narvoA
