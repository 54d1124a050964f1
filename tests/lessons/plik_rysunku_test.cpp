// The data file of a saved solids drawing: its fixed positions, the round
// trip, and damaged files refused before anything is used.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "lessons/bryly/plik_rysunku.h"

namespace narvoA::bryly {
namespace {

// The drawing the tests start from: 2 marked segments but 12 edges, so a saved file holds 10 empty
// records after the 2 filled ones. The float values are exact in binary, which lets the tests
// compare them with EXPECT_EQ after the round trip.
DaneRysunku Przyklad()
{
    DaneRysunku d;
    d.KolorRysowania = 0xFF0000;
    d.KolorDrugi = 0x8000;
    d.SkalaX = 1.25f;
    d.SkalaY = 0.75f;
    d.LiczbaKrawedzi = 12;
    d.Ostroslup = true;
    d.Odcinki = {{{1, 2, 3, 4}, 0, 5, 0.25f, 0.5f}, {{5, 6, 7, 8}, 10, 11, 0.125f, 1}};
    d.Linie[0] = {"r = 2", "r = 2"};
    d.Linie[9] = {"1/3 \x86 0,33", "1/3 = 0,333333333333333"};
    // Entry i stands at x = 100 * i and carries the letter 'A' + i, so entry 2 is "C" at x = 200.
    // Different values in each entry would show a shifted or swapped record.
    for (size_t i = 0; i < d.Literki.size(); ++i)
        d.Literki[i] = {100.0f * i, 60, std::string(1, static_cast<char>('A' + i))};
    d.LiczbaWierzcholkow = 5;
    d.Tekst = "Ostros\xB3up\r\nV = 1/3 P h";
    return d;
}

// Reads a T at a position counted from 1, so position 91 is byte offset 90. memcpy is needed
// because such an offset need not suit the alignment of T. Nothing checks the bounds: position and
// size must lie within b.
template <class T>
T Pole(const std::string& b, int pozycja)
{
    T v;
    std::memcpy(&v, b.data() + pozycja - 1, sizeof(T));
    return v;
}

TEST(PlikRysunku, PolaNaSwoichMiejscachIOdczytTakiSam)
{
    const DaneRysunku d = Przyklad();
    const auto b = ZapiszDaneRysunku(d);
    ASSERT_TRUE(b);
    EXPECT_EQ(Pole<std::int32_t>(*b, 91), 0xFF0000);
    EXPECT_EQ(Pole<std::int32_t>(*b, 101), 0x8000);
    EXPECT_EQ(Pole<float>(*b, 111), 1.25f);
    EXPECT_EQ(Pole<float>(*b, 121), 0.75f);
    EXPECT_EQ(Pole<std::int16_t>(*b, 125), 12);
    EXPECT_EQ(Pole<std::int16_t>(*b, 127), 11) << "a tagged Boolean";
    EXPECT_EQ(Pole<std::int16_t>(*b, 129), -1) << "a pyramid";
    EXPECT_EQ(Pole<std::int16_t>(*b, 131), 2);
    EXPECT_EQ(Pole<std::int16_t>(*b, 137), 2) << "the first record's tagged Integer";
    EXPECT_EQ(Pole<std::int16_t>(*b, 139), 0);
    // 137 + 44 + 2 = 183: past the whole first record and the 2-byte type code of the second.
    EXPECT_EQ(Pole<std::int16_t>(*b, 137 + 44 + 2), 10) << "records are 44 bytes";
    // The strings start after all 12 records, at 137 + 528 = 665, though just 2 segments are
    // marked.
    EXPECT_EQ(Pole<std::int16_t>(*b, 137 + 12 * 44), 8) << "the calculator's first String";

    const auto r = CzytajDaneRysunku(*b);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->KolorRysowania, d.KolorRysowania);
    EXPECT_EQ(r->SkalaX, d.SkalaX);
    EXPECT_EQ(r->LiczbaKrawedzi, 12);
    EXPECT_TRUE(r->Ostroslup);
    ASSERT_EQ(r->Odcinki.size(), 2u) << "the empty records after the marked ones are dropped";
    EXPECT_EQ(r->Odcinki[1].o, d.Odcinki[1].o);
    EXPECT_EQ(r->Odcinki[1].KrawedzKonca, 11);
    EXPECT_EQ(r->Odcinki[0].UlamekPoczatku, 0.25f);
    EXPECT_EQ(r->Linie, d.Linie);
    EXPECT_EQ(r->Literki, d.Literki);
    EXPECT_EQ(r->LiczbaWierzcholkow, 5);
    EXPECT_EQ(r->Tekst, d.Tekst);
    EXPECT_TRUE(CzytajDaneRysunku(*b + "stare bajty dluzszego pliku")) << "a stale tail is no part of it";
}

// Each case starts from a fresh example, so one limit at a time is broken. 40000 would fit an
// unsigned 2-byte length, but not a signed one, which ends at 32767.
TEST(PlikRysunku, ZapisOdmowionyGdyNieZmiesciSieCaly)
{
    DaneRysunku d = Przyklad();
    d.LiczbaKrawedzi = kPojemnoscKrawedzi + 1;
    EXPECT_FALSE(ZapiszDaneRysunku(d)) << "more records than the list holds";
    d = Przyklad();
    d.LiczbaKrawedzi = 1;
    EXPECT_FALSE(ZapiszDaneRysunku(d)) << "fewer records than marked segments";
    d = Przyklad();
    d.Tekst.assign(40000, 'x');
    EXPECT_FALSE(ZapiszDaneRysunku(d)) << "a text beyond its 2-byte length";
}

TEST(PlikRysunku, UszkodzonyPlikOdrzucony)
{
    const std::string b = *ZapiszDaneRysunku(Przyklad());
    // Returns a copy of the good file with one field overwritten. The argument's type decides how
    // many bytes change, hence std::int16_t{...} and 0.0f below: a plain 5000 would be an int and
    // spill over into the next field.
    const auto zmieniony = [&](int pozycja, auto wartosc) {
        std::string z = b;
        std::memcpy(z.data() + pozycja - 1, &wartosc, sizeof(wartosc));
        return z;
    };
    // The string case skips the 12 records and a type code to reach the length. The fraction case
    // skips the first record's tagged Integer (4 bytes) and the next type code (2).
    const struct {
        const char* nazwa;
        std::string bajty;
    } przypadki[] = {
        {"empty", ""},
        {"cut in half", b.substr(0, b.size() / 2)},
        {"cut by one byte", b.substr(0, b.size() - 1)},
        {"5000 records claimed", zmieniony(125, std::int16_t{5000})},
        {"a negative count", zmieniony(125, std::int16_t{-3})},
        {"more marked than records", zmieniony(131, std::int16_t{13})},
        {"a zero scale", zmieniony(111, 0.0f)},
        {"a scale not a number", zmieniony(121, std::numeric_limits<float>::quiet_NaN())},
        {"a wrong type code", zmieniony(127, std::int16_t{2})},
        {"a string longer than the file", zmieniony(137 + 12 * 44 + 2, std::int16_t{30000})},
        {"a fraction not a number", zmieniony(137 + 4 + 2, std::numeric_limits<float>::infinity())},
    };
    for (const auto& p : przypadki)
        EXPECT_FALSE(CzytajDaneRysunku(p.bajty)) << p.nazwa;
}

// The last extension alone is exchanged: dots in a folder's name or earlier in the file's name
// stay.
TEST(PlikRysunku, NazwaPlikuDanych)
{
    EXPECT_EQ(DaneRysunkuBryly("/p/image/p.bmp"), "/p/image/p.dat");
    EXPECT_EQ(DaneRysunkuBryly("/p/image.x/rys.1.bmp"), "/p/image.x/rys.1.dat");
}

}  // namespace
}  // namespace narvoA::bryly
