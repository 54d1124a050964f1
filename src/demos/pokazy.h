#pragma once
// The demonstrations of the two demo menus and the function-mapping panel
// with its exercises, as they live in the main window.

namespace narvoA {

class frmuklad;

class Pokazy {
public:
    explicit Pokazy(frmuklad& okno) : okno_(okno) {}

    // Fills the mapping demonstrations' built-in sets in the language Jezyk.
    void gromadka();

private:
    [[maybe_unused]] frmuklad& okno_;
};

}  // namespace narvoA
