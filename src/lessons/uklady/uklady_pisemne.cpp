// The written-arithmetic panel of the numeral-systems window.
#include "lessons/uklady/uklady.h"

namespace narvoA {

void uklady::wybor_cztery_Click(int /*Index*/) {}

void uklady::poziom_cztery_Click(int /*Index*/) {}

void uklady::Start2_Click(int /*Index*/) {}

}  // namespace narvoA
