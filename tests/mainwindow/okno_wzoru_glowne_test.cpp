// The normaliser reads the main window's own formula boxes: in set mode the
// text of the W= box, and which of the two boxes is shown.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "engine/okno_wzoru.h"
#include "common/tablice.h"
#include "glowne_okno.h"
#include "platform/napisy.h"

namespace narvoA {
namespace {

using OknoWzoruGlowneTest = GlowneOknoTest;

TEST_F(OknoWzoruGlowneTest, TheNormaliserSeesTheWindowsBoxes)
{
    Otworz();
    okno->pasek.Text3->hide();
    okno->pasek.Text3_bis->show();
    UstawNapis(okno->pasek.Text3_bis, "x>1");
    OknoWzoru& o = BiezaceOknoWzoru();
    EXPECT_FALSE(o.Widoczne(PoleWzoru::Text3));
    EXPECT_TRUE(o.Widoczne(PoleWzoru::Text3_bis));
    EXPECT_EQ(o.Tekst(PoleWzoru::Text3_bis), "x>1");
    o.UstawTekst(PoleWzoru::Text3_bis, "x<2");
    EXPECT_EQ(Napis(okno->pasek.Text3_bis), "x<2");
    EXPECT_EQ(o.SlowoLub(), SlowoLub);

    okno.reset();
    // Without the window the normaliser reads its plain default again.
    EXPECT_TRUE(BiezaceOknoWzoru().Widoczne(PoleWzoru::Text3));
    EXPECT_FALSE(BiezaceOknoWzoru().Widoczne(PoleWzoru::Text3_bis));
}

}  // namespace
}  // namespace narvoA
