#pragma once
// The universal engine: the formula sampled first, the y axis scaled to its values.
#include <optional>
#include <string>
#include <vector>

#include "graphs/krzywa.h"

namespace narvoA {

struct OknoWykresow;

// The y range fitted to the extremes of the samples (both start at 0, so
// that y = 0 is always in view), with a fifth of room; a family's extremes
// are rounded to whole numbers first. A range that would be empty on one
// side gets a fifth of the other side; an empty one becomes -1..1.
struct ZakresY {
    double dol, gora;
};
ZakresY DopasujZakresY(double ymin, double ymax, bool rodzina);

class WykresUniwersalny final : public Krzywa {
public:
    explicit WykresUniwersalny(OknoWykresow& okno) : okno_(okno) {}
    void Rysuj(double krok) override;

private:
    // The formula of the y= box with the signs of the formula face written out.
    std::string WzorZPola() const;
    bool UstawWzorRodziny();
    bool UstawWzorWpisany();
    void Zarejestruj();
    void Probkuj(bool rodzina);
    void DopasujWidok(bool rodzina);
    void RysujProbki(bool rodzina);
    void Zakoncz(bool rodzina);

    OknoWykresow& okno_;
    // One sample per step from the start of the interval; none where undefined.
    std::vector<std::optional<double>> probki_;
    double ymin_ = 0, ymax_ = 0, pierwsza_ = 0;
    bool kropkiStart_ = false;
    double calkowitaStart_ = 0;
    std::string tekstOstatniej_;
};

}  // namespace narvoA
