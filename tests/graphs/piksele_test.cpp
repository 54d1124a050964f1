// The drawings of the draw command, pixel for pixel: for each case the
// canvas and what the draw leaves in the program's tables (the sample texts
// and values, the "W&zor" list, the asymptotes) hashed and compared with the
// hashes taken from the drawings as they were before the plot loops
// evaluated many samples at once. A change of Qt's rasteriser or of the
// fonts changes them all; NARVO_SKROTY=1 prints the current ones.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "common/stan_rysunku.h"
#include "klawiatura_okno.h"
#include "plane/plaszczyzna.h"
#include "platform/plotno.h"
#include "platform/przycisk.h"

namespace narvoA {
namespace {

// A drawing: the zero and intersection keys, the finest zoom, and either
// the formulas typed one after the other or a keypad family with its boxes.
struct Rysunek {
    const char* nazwa;
    bool zera = false, przeciecia = false, przyblizony = false;
    std::vector<const char*> wzory;
    int rodzina = -1;
    std::vector<const char*> pola;
    const char* obraz;  // hash of the canvas
    const char* dane;   // hash of the tables
};

class PikseleTest : public KlawiaturaTest {
public:
    // The canvas the hashes were taken on, 879 x 630 pixels, now that the
    // speed bar runs below the canvas instead of over its foot.
    PikseleTest() { rozmiarOkna = {983, 754}; }
    void Klawisze(bool zera, bool przeciecia)
    {
        okno->kolumnaPrawa.rib_pole[1]->UstawWcisniety(zera);
        okno->kolumnaPrawa.rib_pole[2]->UstawWcisniety(przeciecia);
    }
    void Wzor(const char* wzor)
    {
        okno->pasek.Text3->setFocus();
        okno->pasek.Text3->selectAll();
        QTest::keyClicks(okno->pasek.Text3, QString::fromLatin1(wzor));
        QTest::keyClick(okno->pasek.Text3, Qt::Key_Return);
    }
    void Przybliz() { okno->plaszczyzna().cmdZoom_in_Click(); }
    void RodzinaZPolami(int klawisz, const std::vector<const char*>& pola)
    {
        Rodzina(klawisz);
        int i = 0;
        for (const char* t : pola)
            Ustaw(i++, t);
        Rysuj(Pole(0));
    }

    static QByteArray Skrot(const QByteArray& bajty)
    {
        return QCryptographicHash::hash(bajty, QCryptographicHash::Sha1).toHex().left(16);
    }
    QByteArray SkrotObrazu() const
    {
        const QImage& o = okno->pic1->Obraz();
        return Skrot(QByteArray(reinterpret_cast<const char*>(o.constBits()), static_cast<int>(o.sizeInBytes())));
    }
    QByteArray SkrotDanych() const
    {
        std::string d = TekstWzoru + "|" + TekstAsymptot + "|" + std::to_string(LiczbaPunktowWykresu) + "|";
        for (int i = 0; i <= LiczbaPunktowWykresu; ++i)
            for (int s = 0; s < 2; ++s) {
                d += static_cast<const std::string&>(okno->wykresy().wykres.PunktyWykresuTekst[i][s]);
                d += ';';
                d.append(reinterpret_cast<const char*>(&PunktyWykresuX[i][s]), sizeof(double));
                d.append(reinterpret_cast<const char*>(&PunktyWykresuY[i][s]), sizeof(double));
            }
        return Skrot(QByteArray(d.data(), static_cast<int>(d.size())));
    }
};

const Rysunek kRysunki[] = {
    {"SinusRazyX", false, false, false, {"sin(x)*x"}, -1, {}, "84fcf61f85d7ef4b", "2ac7e147501bc7eb"},
    {"HiperbolaZAsymptota", false, false, false, {"1/x"}, -1, {}, "4804fc596fffafc0", "dd3b459720b408d5"},
    {"CzesciZWarunkami",
     false,
     false,
     false,
     {"x^2 dla x<0 lub y=x dla x>=0"},
     -1,
     {},
     "733239e93630a6a0",
     "b170d36b51f2564e"},
    {"PierwiastekIZero", true, false, false, {"sqr(x)"}, -1, {}, "f9c9dff5b36c6d6a", "d3c56850aa08695f"},
    {"TangensZeSkokami", false, false, false, {"tan(x)"}, -1, {}, "98b3c369c9980a5d", "23842ccae85f1402"},
    {"LogarytmIZero", true, false, false, {"log(x)"}, -1, {}, "7c529cb10f4f634f", "78fe11a647cf2ffc"},
    {"ModulZZerami", true, false, false, {"abs(x^2-1)"}, -1, {}, "929e964ae519f955", "eb4fdb2d6b47c903"},
    {"WielomianZZerami", true, false, false, {"x^3-2x"}, -1, {}, "d7d0ab6c2e9004de", "6e6a3e02f55b7a86"},
    {"BiegunPodwojny", false, false, false, {"1/(x-1)^2"}, -1, {}, "e6733839f3fbdfad", "bddc569ce9f36743"},
    {"NajdrobniejszyKrok", true, false, true, {"sin(x)*x"}, -1, {}, "b42530665f182bce", "99a43d35e73be81b"},
    {"DwaWykresyIPrzeciecia", false, true, false, {"x^2", "2x+1"}, -1, {}, "751e4fd098fd8ee8", "096f23f1afa2a9df"},
    {"RodzinaProsta", false, false, false, {}, 1, {"1", "-1"}, "098a05868aec2ad7", "c59f5147df0fafbf"},
    {"RodzinaZZerami", true, false, false, {}, 6, {"2", "1", "0", "0"}, "80a6053500600865", "db75d9b7ab5dc271"},
};

void PrintTo(const Rysunek& r, std::ostream* o)
{
    *o << r.nazwa;
}

class PikseleRysunku : public PikseleTest, public ::testing::WithParamInterface<Rysunek> {};

TEST_P(PikseleRysunku, ZostajaTakieJakByly)
{
    const Rysunek& r = GetParam();
    okno->plaszczyzna().cmdstart_Click();
    Klawisze(false, false);
    if (r.przyblizony) Przybliz();
    Klawisze(r.zera, r.przeciecia);
    if (r.rodzina >= 0) RodzinaZPolami(r.rodzina, r.pola);
    for (const char* w : r.wzory)
        Wzor(w);
    const QByteArray obraz = SkrotObrazu(), dane = SkrotDanych();
    if (std::getenv("NARVO_SKROTY")) std::printf("%s %s %s\n", r.nazwa, obraz.constData(), dane.constData());
    EXPECT_EQ(obraz, QByteArray(r.obraz)) << r.nazwa;
    EXPECT_EQ(dane, QByteArray(r.dane)) << r.nazwa;
}

INSTANTIATE_TEST_SUITE_P(Rysunki, PikseleRysunku, ::testing::ValuesIn(kRysunki),
                         [](const ::testing::TestParamInfo<Rysunek>& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace narvoA
