#pragma once
// A parametric curve x(t), y(t) from the parametric boxes.
#include "graphs/krzywa.h"

namespace narvoA {

struct OknoWykresow;

class KrzywaParametryczna final : public Krzywa {
public:
    explicit KrzywaParametryczna(OknoWykresow& okno) : okno_(okno) {}
    void Rysuj(double krok) override;

private:
    [[maybe_unused]] OknoWykresow& okno_;
};

}  // namespace narvoA
