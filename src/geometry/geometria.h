#pragma once
// The geometry toolbox of the main window: figures built with the mouse and
// the function keys, measurements, vectors and the six transformations,
// with the object lists they keep. The controls are the window's.

namespace narvoA {

class frmuklad;

class Geometria {
public:
    explicit Geometria(frmuklad& okno) : okno_(okno) {}

private:
    [[maybe_unused]] frmuklad& okno_;
};

}  // namespace narvoA
