#pragma once
// What the normaliser reads of the main window: the y= box Text3 and the W=
// box Text3_bis (which is shown, and in set mode the text of the shown one,
// which the normaliser cuts at its first "="), the set mode and the zoom of
// the plane, and the words and range factor that the main window's tables fill. The engine owns this interface so that
// it needs no window; the main window installs its own at load.
#include <string>

namespace narvoA {

enum class PoleWzoru { Text3, Text3_bis };

class OknoWzoru {
public:
    virtual ~OknoWzoru() = default;
    virtual bool Widoczne(PoleWzoru pole) const = 0;
    virtual std::string Tekst(PoleWzoru pole) const = 0;
    virtual void UstawTekst(PoleWzoru pole, const std::string& tekst) = 0;
    // SlowoI and SlowoLub: the words of the intersection and union signs.
    virtual std::string SlowoI() const = 0;
    virtual std::string SlowoLub() const = 0;
    // MnoznikZakresu: the range factor of the random coefficients.
    virtual double MnoznikZakresu() const = 0;
    // TrybZbiorow: set and logic mode, the W= box in use.
    virtual bool TrybZbiorow() const = 0;
    // SkalaUkladu: the zoom factor of the plane (1 by default, 0.25..32),
    // which scales the random coefficients too.
    virtual double SkalaUkladu() const = 0;
};

// The window before the main window has installed its own: the y= box shown
// and empty, the W= box hidden, the words "and" and "or", factor 1, no set
// mode, zoom 1. Tests set its fields.
class OknoWzoruProste : public OknoWzoru {
public:
    bool Text3Widoczne = true;
    bool Text3_bisWidoczne = false;
    std::string Text3Tekst;
    std::string Text3_bisTekst;
    std::string SlowoITekst = "and";
    std::string SlowoLubTekst = "or";
    double Mnoznik = 1;
    bool Zbiory = false;
    double Skala = 1;

    bool Widoczne(PoleWzoru pole) const override;
    std::string Tekst(PoleWzoru pole) const override;
    void UstawTekst(PoleWzoru pole, const std::string& tekst) override;
    std::string SlowoI() const override { return SlowoITekst; }
    std::string SlowoLub() const override { return SlowoLubTekst; }
    double MnoznikZakresu() const override { return Mnoznik; }
    bool TrybZbiorow() const override { return Zbiory; }
    double SkalaUkladu() const override { return Skala; }
};

// Installs the window the normaliser reads (nullptr: back to a fresh
// OknoWzoruProste); the caller keeps it alive while it is installed.
void UstawOknoWzoru(OknoWzoru* okno);
OknoWzoru& BiezaceOknoWzoru();

}  // namespace narvoA
