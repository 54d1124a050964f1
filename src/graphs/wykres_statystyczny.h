#pragma once
// The statistics charts of the data table.
#include "graphs/krzywa.h"

namespace narvoA {

struct OknoWykresow;

class WykresStatystyczny final : public Krzywa {
public:
    explicit WykresStatystyczny(OknoWykresow& okno) : okno_(okno) {}
    void Rysuj(double krok) override;

private:
    [[maybe_unused]] OknoWykresow& okno_;
};

}  // namespace narvoA
