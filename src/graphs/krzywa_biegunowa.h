#pragma once
// A polar curve r(phi) from the polar box.
#include "graphs/krzywa.h"

namespace narvoA {

struct OknoWykresow;

class KrzywaBiegunowa final : public Krzywa {
public:
    explicit KrzywaBiegunowa(OknoWykresow& okno) : okno_(okno) {}
    void Rysuj(double krok) override;

private:
    [[maybe_unused]] OknoWykresow& okno_;
};

}  // namespace narvoA
