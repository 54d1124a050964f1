/*
 * Checks two in-place rewrites against tables of input and expected output: ZnakSpecjalny on a key
 * code and ZamienTnaX on a formula. Both change their argument, so each case works on a copy of
 * its own and reads the result back from it. A key outside the table must come back with its code
 * unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/zapis.h"

namespace narvoA {
namespace {

int Klawisz(int kod)
{
    ZnakSpecjalny(kod);
    return kod;
}

TEST(ZapisTest, ZnakSpecjalnyMapsTheKeysOfItsTable)
{
    const int tabela[][2] = {
        {'+', 167}, {149, 199},  {'R', 194}, {'r', 194},  {'<', 225}, {'>', 169}, {'?', 168}, {'z', 'Z'},
        {'n', 'N'}, {'C', 'Z'},  {'c', 'Z'}, {'\\', 126}, {'o', 193}, {'O', 193}, {'P', 'p'}, {'[', 205},
        {']', 201}, {'\'', 203}, {'!', 219}, {'@', 215},  {'"', 187}, {'#', 220}, {'$', 221}, {'%', 223},
        {'&', 206}, {'|', 207},  {'_', 176}, {'{', 197},  {'}', 196}, {':', 185},
    };
    for (const auto& k : tabela)
        EXPECT_EQ(Klawisz(k[0]), k[1]) << "key " << k[0];
}

TEST(ZapisTest, ZnakSpecjalnyLeavesOtherKeys)
{
    for (int kod : {int{'a'}, int{'1'}, int{'x'}, int{'Z'}, int{'N'}, int{'p'}, int{'-'}, int{'('}, 13, 0, 255})
        EXPECT_EQ(Klawisz(kod), kod);
}

TEST(ZapisTest, ZamienTnaXRenamesTheParameterButNotNames)
{
    // A t inside a function name stays while a free one turns into x: "tg t" gives "tgx", losing
    // its space too, and "tt", which is no name, gives "xx".
    const char* tabela[][2] = {
        {"t^2-1", "x^2-1"},
        {"2cos t", "2cosx"},
        {"tg t", "tgx"},
        {"arctg(t)", "arctg(x)"},
        {"tan(t)", "tan(x)"},
        {"ctg t", "ctgx"},
        {"atn(t)", "atn(x)"},
        {"t", "x"},
        {"tt", "xx"},
        {"", ""},
        {"sqr(t)+t", "sqr(x)+x"},
        {"int(t)", "int(x)"},
        {"2int t", "2intx"},
        {"sin t", "sinx"},
        {"y=sin t+2", "y=sinx+2"},
        {"sin 3t cos 3t sin t", "sin3xcos3xsinx"},
    };
    for (const auto& r : tabela) {
        std::string wzor = r[0];
        ZamienTnaX(wzor);
        EXPECT_EQ(wzor, r[1]) << r[0];
    }
}

}  // namespace
}  // namespace narvoA
