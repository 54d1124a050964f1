// Rows of the graph table and the sample slots.
#include <gtest/gtest.h>

#include "common/stan_rysunku.h"
#include "engine/liczby.h"
#include "graphs/tabela_wykresow.h"

namespace narvoA {
namespace {

class TabelaWykresowTest : public ::testing::Test {
protected:
    // The table, the slot index and the separator are program-wide, so they are set before a test
    // and again after it. Index -1 means that no slot is taken yet, and the comma is what "-2,5"
    // below relies on.
    void SetUp() override
    {
        for (auto& wiersz : TabelaWykresow)
            for (auto& k : wiersz)
                k.clear();
        IndeksWykresu = -1;
        DrugiWykres = false;
        SeparatorDziesietny = ",";
    }
    void TearDown() override { SetUp(); }
};

// The text "jest" in column 0 marks a row as taken. With three rows taken the answer stays 2, so a
// further graph overwrites the last row.
TEST_F(TabelaWykresowTest, NowyWykresBierzePierwszyWolnyWierszAPotemDrugi)
{
    EXPECT_EQ(WierszNowegoWykresu(), 0);
    TabelaWykresow[0][0] = "jest";
    EXPECT_EQ(WierszNowegoWykresu(), 1);
    TabelaWykresow[1][0] = "jest";
    EXPECT_EQ(WierszNowegoWykresu(), 2);
    TabelaWykresow[2][0] = "jest";
    EXPECT_EQ(WierszNowegoWykresu(), 2);
    EXPECT_EQ(OstatniWierszWykresow(), 2);
}

// The rows follow different rules: other text occupies row 0 but leaves row 1 free.
TEST_F(TabelaWykresowTest, KomorkaInnaNizJestZajmujeWiersz0AZwalniaWiersz1)
{
    TabelaWykresow[0][0] = "x";
    EXPECT_EQ(WierszNowegoWykresu(), 1);
    TabelaWykresow[1][0] = "x";
    EXPECT_EQ(WierszNowegoWykresu(), 1);
    EXPECT_EQ(OstatniWierszWykresow(), 0);
}

TEST_F(TabelaWykresowTest, WierszWracaTakJakGoZapisano)
{
    WierszWykresu d;
    d.Rodzaj = 7;
    d.NrWzorca = 15;
    d.Wypel0 = false;
    d.Abs = 1;
    d.KolorK = 1;
    d.Cienka = TekstLogiczny(true);
    d.TrybZbiorow = true;
    d.Par[0] = 0.123456789;
    d.Par[1] = -2.5;
    d.Wzor = "sin(x)";
    // An end that equals the edge of the plane is stored as the edge's name and follows the edge
    // later: -4 reads back as -8. The end 2.5 differs from 4, so it is stored as a number and
    // stays.
    d.Od = KomorkaKonca(-4, -4, "lg.x");
    d.Do = KomorkaKonca(2.5, 4, "pd.x");
    ZapiszWiersz(1, d);
    EXPECT_EQ(TabelaWykresow[1][0], "jest");
    EXPECT_EQ(TabelaWykresow[1][14], "-2,5");
    EXPECT_EQ(TabelaWykresow[1][19], "lg.x");
    const WierszWykresu r = CzytajWiersz(1);
    EXPECT_EQ(r.Rodzaj, 7);
    EXPECT_EQ(r.NrWzorca, 15);
    EXPECT_FALSE(r.Wypel0);
    EXPECT_TRUE(r.Wypel1);
    EXPECT_EQ(r.Abs, 1);
    EXPECT_TRUE(r.TrybZbiorow);
    // Parameters are stored as text with seven significant digits, which rounds 0.123456789.
    EXPECT_DOUBLE_EQ(r.Par[0], 0.1234568);
    EXPECT_DOUBLE_EQ(r.Par[1], -2.5);
    EXPECT_EQ(r.Wzor, "sin(x)");
    EXPECT_TRUE(LogicznyZTekstu(r.Cienka, false));
    EXPECT_DOUBLE_EQ(KoniecZKomorki(r.Od, -8, "lg.x"), -8);
    EXPECT_DOUBLE_EQ(KoniecZKomorki(r.Do, 8, "pd.x"), 2.5);
}

// From -1 the slots run 0, 1, 0, 1. DrugiWykres turns true at the first move to slot 1 and stays
// true when the index returns to 0.
TEST_F(TabelaWykresowTest, SlotyIdaNaPrzemianZDrugimWykresem)
{
    PrzesunSlotWykresu();
    EXPECT_EQ(IndeksWykresu, 0);
    EXPECT_FALSE(DrugiWykres);
    PrzesunSlotWykresu();
    EXPECT_EQ(IndeksWykresu, 1);
    EXPECT_TRUE(DrugiWykres);
    PrzesunSlotWykresu();
    EXPECT_EQ(IndeksWykresu, 0);
    EXPECT_TRUE(DrugiWykres);
    PrzesunSlotWykresu();
    EXPECT_EQ(IndeksWykresu, 1);
    EXPECT_TRUE(DrugiWykres);
}

}  // namespace
}  // namespace narvoA
