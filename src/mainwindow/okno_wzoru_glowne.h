#pragma once
// What the normaliser reads of the main window: its y= and W= boxes and the
// words and range factor of its tables, the set mode and the plane's zoom. The window installs one at creation.
#include "engine/okno_wzoru.h"

class QLineEdit;

namespace narvoA {

class OknoWzoruGlowne : public OknoWzoru {
public:
    OknoWzoruGlowne(QLineEdit* text3, QLineEdit* text3Bis);
    ~OknoWzoruGlowne() override;

    bool Widoczne(PoleWzoru pole) const override;
    std::string Tekst(PoleWzoru pole) const override;
    void UstawTekst(PoleWzoru pole, const std::string& tekst) override;
    std::string SlowoI() const override;
    std::string SlowoLub() const override;
    double MnoznikZakresu() const override;
    bool TrybZbiorow() const override;
    double SkalaUkladu() const override;

private:
    QLineEdit* Pole(PoleWzoru pole) const;

    QLineEdit* text3_;
    QLineEdit* text3Bis_;
};

}  // namespace narvoA
