#pragma once
// One kind of curve the graphs draw over the current formula: the typed
// formula and the keypad families are the graphs' own loops; the kinds below
// are objects of this shape that the graphs object holds and picks by its keys
// and menus. The step is the one the zoom gives; the universal engine and the
// statistics charts choose their own.
namespace narvoA {

class Krzywa {
public:
    virtual ~Krzywa() = default;
    virtual void Rysuj(double krok) = 0;
};

}  // namespace narvoA
