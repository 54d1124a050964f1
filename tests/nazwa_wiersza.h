#pragma once
// ctest lists a table row under the name the row carries, so a failing row
// says what it checks. Names hold only [A-Za-z0-9_] and differ within a table.
#include <gtest/gtest.h>

#include <string>

namespace narvoA {

// The name generator of a table whose rows keep their name in `nazwa`.
struct NazwaWiersza {
    template <class Wiersz>
    std::string operator()(const ::testing::TestParamInfo<Wiersz>& info) const
    {
        return info.param.nazwa;
    }
};

}  // namespace narvoA
