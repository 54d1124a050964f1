#pragma once
// A parametric curve x(t), y(t) from the parametric boxes.
#include "graphs/krzywa.h"

namespace narvoA {

struct OknoWykresow;

// The velocity vector of the slant throw, of speed v at the angle kat (in
// radians), drawn from the origin with its components written out; `nowy`
// forgets the vectors and help points drawn before.
void WektorRzutu(OknoWykresow& o, double v, double kat, bool nowy);

class KrzywaParametryczna final : public Krzywa {
public:
    explicit KrzywaParametryczna(OknoWykresow& okno) : okno_(okno) {}
    void Rysuj(double krok) override;

private:
    [[maybe_unused]] OknoWykresow& okno_;
};

}  // namespace narvoA
