#pragma once
// The main window ready for a drawing, in a locale with a decimal comma, as
// the panels' boxes write their numbers.
#include "graphs/okno_rysowania.h"

namespace narvoA {

class OknoPrzecinkaTest : public OknoRysowaniaTest {
protected:
    void SetUp() override
    {
        OknoRysowaniaTest::SetUp();
        separator_ = SeparatorDziesietny;
        SeparatorDziesietny = ",";
    }
    void TearDown() override
    {
        SeparatorDziesietny = separator_;
        OknoRysowaniaTest::TearDown();
    }

private:
    std::string separator_;
};

}  // namespace narvoA
