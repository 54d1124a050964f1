#pragma once
// The demonstrations of the two demo menus and the function-mapping panel
// with its exercises, as they live in the main window.

namespace narvoA {

class Pokazy {
public:
    // Fills the mapping demonstrations' built-in sets in the language Jezyk.
    void gromadka();
};

}  // namespace narvoA
