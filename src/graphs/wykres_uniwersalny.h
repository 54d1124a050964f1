#pragma once
// The universal engine: the formula sampled first, the y axis scaled to its values.
#include "graphs/krzywa.h"

namespace narvoA {

struct OknoWykresow;

class WykresUniwersalny final : public Krzywa {
public:
    explicit WykresUniwersalny(OknoWykresow& okno) : okno_(okno) {}
    void Rysuj(double krok) override;

private:
    [[maybe_unused]] OknoWykresow& okno_;
};

}  // namespace narvoA
