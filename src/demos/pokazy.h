#pragma once
// The demonstrations of the two demo menus, as they live in the main window.

namespace narvoA {

class Pokazy {};

}  // namespace narvoA
