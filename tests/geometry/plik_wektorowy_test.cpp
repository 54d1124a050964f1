// The vector drawing file's bytes: the layout item by item, a drawing read
// back as it was and written again byte for byte, and files that are cut,
// mistagged or claim more than the lists hold refused whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "geometry/litery.h"
#include "geometry/plik_wektorowy.h"
#include "nazwa_wiersza.h"

namespace narvoA {
namespace {

// A drawing with one of everything the file keeps.
std::unique_ptr<RysunekWektorowy> Rysunek()
{
    // Each list gets at least one entry, because the later tests edit element 0 of a list, or
    // segment 1, without checking the count first.
    auto r = std::make_unique<RysunekWektorowy>();
    Obiekty& o = r->obiekty;
    // The first segment is named AB. The second starts where the first ends, within the 0.03
    // tolerance, so it shares the letter B and is named BD, as the read-back test expects.
    NowyOdcinek(o, 0, 0, 2, 0, 0, 0xFF0000, 0.03);
    NowyOdcinek(o, 2, 0, 2, 2, 1, 0x008000, 0.03);
    *o.NowaProsta() = Prosta{0, 0, 1, 1, 1, 2, 0x112233};
    *o.NowyOkrag() = Okrag{1, 1, 2, 0.5f, 3, 0, 0x445566, "O1"};
    // The circle, the dot and the point are filled in directly, so the lookups and the letter pool
    // that go with them have to be set by hand here.
    o.SpisOkregow = "r\x01";
    *o.NowyWektor() = Wektor{0, 0, 1, 2, 0xFF, 0};
    *o.NowyPunktPomocniczy() = PunktPomocniczy{0.5f, -0.5f};
    // Dots share the Punkt type with the labelled points. Only the place and width are set, and
    // the other fields keep what NowaKropka gives.
    Punkt& k = *o.NowaKropka();
    k.x = 3;
    k.y = 3;
    k.grubosc = 4;
    Punkt& p = *o.NowyPunkt();
    // The 0 after the name becomes odc1, an index that ties the point to the first segment. The
    // point-past-its-list test later breaks this link on purpose.
    p = Punkt{1, 0, 0, 5, "E", 0, 0.5f, -1, -1, 0, 0, -1, 0};
    // A point's lookup entry is its name twice followed by its index as one byte. Index 0 is a
    // NUL, so the length 3 is given explicitly; without it the string would end after "EE".
    o.SpisPunktow = std::string("EE\0", 3);
    // Slot 4 belongs to E, counted from A. A capital in a slot means the letter is taken, a small
    // one means it is free.
    o.PulaLiter[4] = 'E';
    o.WykonanePrzek = 3;
    r->GruboscPisaka = 2;
    // The kind is a floating-point field even though its usual values are whole, which is why the
    // file may hold it under two different tags.
    r->RodzajWykresu = 11;
    r->panele.LinieTekstu[0] = "AB = 2";
    r->panele.LinieKalkulatora[0] = "AB = 2";
    // The byte above 127 shows that texts pass through as raw bytes, with no conversion between
    // encodings.
    r->panele.Definicje[5] = "f(x)=x\x87";
    r->panele.TekstY = "sin(x)";
    r->panele.Kalkulator = true;
    // Switches are stored as -1 or 0. With the text window open, its text is the last item in the
    // file, and the overlong-text test counts back from the end on that basis.
    r->panele.OknoTekstu = -1;
    r->panele.TekstOkna = "Tekst\r\nokna";
    return r;
}

// Writes a drawing that is expected to be writable. EXPECT is used because a fatal assertion
// cannot stand in a function that returns a value, and the empty fallback lets the test run on.
std::string Bajty(const RysunekWektorowy& r)
{
    const std::optional<std::string> b = ZapiszRysunekWektorowy(r);
    // This check also protects the refusal tests: if writing failed, the reader would be handed an
    // empty string and refuse it for the wrong reason.
    EXPECT_TRUE(b.has_value());
    return b.value_or("");
}

// Reads a signed 16-bit number at byte p. The copy avoids an unaligned access, and the bytes are
// taken in the machine's own order, so a little-endian host is assumed. The caller must keep p + 2
// within the string.
std::int16_t Integer(const std::string& b, std::size_t p)
{
    std::int16_t v;
    std::memcpy(&v, b.data() + p, 2);
    return v;
}

TEST(PlikWektorowy, AnEmptyDrawingIsTheHeaderTheLookupsAndThePanels)
{
    const std::string b = Bajty(RysunekWektorowy{});
    // Header: 11 plain or tagged numbers and four tagged ones.
    EXPECT_EQ(Integer(b, 0), -1) << "no transformation";
    // A tagged number is a 2-byte type tag followed by its value. Tag 2 is a 16-bit Integer, so
    // the segment count itself sits at bytes 6 and 7, where a later test overwrites it.
    EXPECT_EQ(Integer(b, 4), 2) << "the segment count is tagged Integer";
    EXPECT_EQ(b.substr(26, 2), std::string("\x02\x00", 2)) << "the graph kind's tag";
    // Tag 11 is a Boolean with a 2-byte value. The value at byte 38 is the one the refusal test
    // sets to 1.
    EXPECT_EQ(b.substr(36, 4), std::string("\x0B\x00\x00\x00", 4)) << "help points hidden";
    // Then the lookups, the pool in full among them.
    EXPECT_EQ(b.substr(40, 8), std::string("\x08\x00\x00\x00\x08\x00\x00\x00", 8));
    // A text is tag 8, a 2-byte length and then its characters. The two empty lookups take 4 bytes
    // each, from 40 to 48. The pool follows with length 0x1A, which is 26, and ends at byte 78.
    EXPECT_EQ(b.substr(48, 30), std::string("\x08\x00\x1A\x00", 4) + kWszystkieLitery);
    // Panels: 1 + 20 + 6 + 1 + 3 + 5 tagged items, the circle key, the pool,
    // the text window flag and its empty text.
    EXPECT_EQ(b.size(), 82u + 4 + 20 * 4 + 6 * 4 + 4 + 3 * 4 + 5 * 4 + 2 + 30 + 2 + 4);
    // The file ends with the closed window flag, two zero bytes, and an empty text of four bytes:
    // tag 8 and length 0.
    EXPECT_EQ(b.substr(b.size() - 6), std::string("\x00\x00\x08\x00\x00\x00", 6));
}

TEST(PlikWektorowy, ASegmentNamedABKeepsTaggedSixtyFiveAndPlainSixtySix)
{
    RysunekWektorowy r;
    NowyOdcinek(r.obiekty, 0, 0, 2, 0, 1, 0x0000FF, 0.03);
    const std::string b = Bajty(r);
    // After the 40-byte header: styl, kolor, four singles, the two letters.
    EXPECT_EQ(Integer(b, 40), 1);
    EXPECT_EQ(b.substr(42, 4), std::string("\xFF\x00\x00\x00", 4));
    // The offset is 40 for the header, 2 for the style, 4 for the colour and 16 for the four
    // singles, which makes 62. The first letter has a tag before its code 0x41, the second is the
    // bare code 0x42.
    EXPECT_EQ(b.substr(62, 6), std::string("\x02\x00\x41\x00\x42\x00", 6));
}

TEST(PlikWektorowy, ADrawingReadBackIsTheSameAndWritesTheSameBytes)
{
    const auto r = Rysunek();
    const std::string b = Bajty(*r);
    const auto w = CzytajRysunekWektorowy(b);
    ASSERT_NE(w, nullptr);
    const Obiekty& o = w->obiekty;
    // Fatal, because the lines below index the second segment.
    ASSERT_EQ(o.LiczbaOdcinkow, 2);
    EXPECT_EQ(o.Odcinki[1].litera1 + o.Odcinki[1].litera2, "BD");
    EXPECT_EQ(o.Odcinki[1].kolor, 0x008000u);
    EXPECT_EQ(o.Odcinki[1].przyw_odc[0], -1);
    EXPECT_EQ(o.Okregi[0].nazwa, "O1");
    EXPECT_FLOAT_EQ(o.Okregi[0].aspekt, 0.5f);
    EXPECT_EQ(o.Punkty[0].nazwa, "E");
    EXPECT_EQ(o.Punkty[0].odc1, 0);
    EXPECT_EQ(o.PulaLiter, r->obiekty.PulaLiter);
    EXPECT_EQ(o.SpisOdcinkow, r->obiekty.SpisOdcinkow);
    EXPECT_EQ(w->panele.Definicje[5], "f(x)=x\x87");
    EXPECT_EQ(w->panele.TekstOkna, "Tekst\r\nokna");
    EXPECT_TRUE(w->panele.Kalkulator);
    EXPECT_EQ(w->RodzajWykresu, 11);
    // Comparing a second writing with the first catches a lost or altered field that has no check
    // of its own above.
    EXPECT_EQ(Bajty(*w), b);
}

TEST(PlikWektorowy, AGraphKindHeldAsADoubleReadsWhenWhole)
{
    RysunekWektorowy r;
    // A fraction cannot be held as an Integer, so the kind is written under tag 5 with an 8-byte
    // double.
    r.RodzajWykresu = 2.5;
    std::string b = Bajty(r);
    EXPECT_EQ(b.substr(26, 2), std::string("\x05\x00", 2));
    EXPECT_EQ(CzytajRysunekWektorowy(b), nullptr) << "no kind of this program is 2.5";
    const double kind = 26;
    // The eight bytes after the tag are replaced in place, giving a whole number under the double
    // tag. Setting the field would not do as well: the empty drawing shows a whole kind being
    // written as an Integer.
    std::memcpy(b.data() + 28, &kind, 8);
    const auto w = CzytajRysunekWektorowy(b);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->RodzajWykresu, 26);
}

TEST(PlikWektorowy, AnEndWithoutALetterSavesAndLoadsAsNone)
{
    RysunekWektorowy r;
    // The last argument asks for a segment without letters. Both names must come back as empty
    // strings and not as some character made from a zero code.
    NowyOdcinek(r.obiekty, 0, 0, 2, 0, 0, 0, 0.03, false);
    const auto w = CzytajRysunekWektorowy(Bajty(r));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->obiekty.Odcinki[0].litera1, "");
    EXPECT_EQ(w->obiekty.Odcinki[0].litera2, "");
}

TEST(PlikWektorowy, EveryCutFileIsRefused)
{
    auto r = Rysunek();
    // Closing the window makes the writer store an empty text in place of the one Rysunek set, so
    // the final item is exactly four bytes long.
    r->panele.OknoTekstu = 0;
    const std::string b = Bajty(*r);
    // The closed text window's empty text may be missing; nothing before it.
    EXPECT_NE(CzytajRysunekWektorowy(b.substr(0, b.size() - 4)), nullptr);
    // The loop ends at size - 5, since size - 4 is the one cut accepted above. Adding 4 to n keeps
    // the unsigned comparison from wrapping for a very short string.
    for (std::size_t n = 0; n + 4 < b.size(); ++n)
        EXPECT_EQ(CzytajRysunekWektorowy(b.substr(0, n)), nullptr) << n;
}

TEST(PlikWektorowy, AWrongTagACountBeyondTheListAndALongTextAreRefused)
{
    const std::string b = Bajty(*Rysunek());
    // The untouched bytes must read, so that each refusal below comes from the one edit made to a
    // fresh copy.
    ASSERT_NE(CzytajRysunekWektorowy(b), nullptr);
    std::string zlyTag = b;
    zlyTag[4] = 9;
    EXPECT_EQ(CzytajRysunekWektorowy(zlyTag), nullptr);
    std::string tekstZamiastLiczby = b;
    // Tag 8 is valid in itself but announces a text where a count is due. The reader has to check
    // the type expected at that place, not just that the tag is known.
    tekstZamiastLiczby[4] = 8;
    EXPECT_EQ(CzytajRysunekWektorowy(tekstZamiastLiczby), nullptr);
    std::string wieleOdcinkow = b;
    // 60000 is 0xEA60, stored low byte first. Read as a signed 16-bit number it is -5536, so the
    // count is out of range under either reading.
    wieleOdcinkow[6] = static_cast<char>(0x60);
    wieleOdcinkow[7] = static_cast<char>(0xEA);  // 60000
    EXPECT_EQ(CzytajRysunekWektorowy(wieleOdcinkow), nullptr);
    std::string jeden = b;
    jeden[38] = 1;  // a switch is -1 or 0
    EXPECT_EQ(CzytajRysunekWektorowy(jeden), nullptr);
    std::string ujemna = b;
    // The line count at byte 2 has no tag. Two 0xFF bytes make it -1, which must not reach a loop
    // or an allocation as a size.
    ujemna[2] = ujemna[3] = static_cast<char>(0xFF);  // -1 lines
    EXPECT_EQ(CzytajRysunekWektorowy(ujemna), nullptr);
    // The last text said to be longer than the file.
    std::string dlugi = b;
    // The window's text has 11 characters with a 2-byte length before them, so size - 13 is the
    // low byte of that length. It goes from 11 to 127, far past the end of the file.
    dlugi[dlugi.size() - 11 - 2] = static_cast<char>(0x7F);
    EXPECT_EQ(CzytajRysunekWektorowy(dlugi), nullptr);
    std::string pula = b;
    // The search text skips the first five letters because A, B, D and E are capitals in this
    // drawing's pool. The rest occurs in both copies, and rfind picks the later one, among the
    // panels.
    pula[pula.rfind(kWszystkieLitery + 5)] = '#';  // the copy that stays
    EXPECT_EQ(CzytajRysunekWektorowy(pula), nullptr);
}

TEST(PlikWektorowy, APointOnAnObjectPastItsListLiesOnNothing)
{
    auto r = Rysunek();
    // The drawing has two segments and one circle, so segment 7 and circle 1 do not exist. Such
    // links are cut to -1 and the file still loads, while an index like 30000 in the table below
    // makes the whole file refused.
    r->obiekty.Punkty[0].odc1 = 7;
    r->obiekty.Punkty[0].okrag2 = 1;
    const auto w = CzytajRysunekWektorowy(Bajty(*r));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->obiekty.Punkty[0].odc1, -1);
    EXPECT_EQ(w->obiekty.Punkty[0].okrag2, -1);
}

TEST(PlikWektorowy, ATextTooLongForItsLengthIsNotWritten)
{
    auto r = Rysunek();
    // The length field has 16 bits and ends at 65535. Writing has to fail as a whole, since a
    // wrapped length would make a file that reads back wrongly.
    r->panele.TekstOkna.assign(70000, 'x');
    EXPECT_FALSE(ZapiszRysunekWektorowy(*r).has_value());
}

// A well-formed file with one value that no drawing of this program holds.
struct ZlaWartosc {
    std::string nazwa;
    // Edits a fresh drawing from Rysunek before it is written, so the bad value goes through the
    // real writer and the layout around it stays correct.
    std::function<void(RysunekWektorowy&)> zmien;
};

class PlikWektorowyWartosci : public ::testing::TestWithParam<ZlaWartosc> {};

TEST_P(PlikWektorowyWartosci, IsRefusedWhole)
{
    auto r = Rysunek();
    // Shows that the drawing is readable before the change, which leaves the changed value as the
    // only reason for the refusal.
    ASSERT_NE(CzytajRysunekWektorowy(Bajty(*r)), nullptr);
    GetParam().zmien(*r);
    EXPECT_EQ(CzytajRysunekWektorowy(Bajty(*r)), nullptr);
}

// Comparisons with NaN are false, so a check of the form "below the minimum or above the maximum"
// lets it through. That is why several fields have a NaN case beside the out-of-range one.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// One field changes per case. Several have an accepted neighbour in the last test: transformation
// 6 fails and 5 reads, aspect -0.5 fails and 0 reads, Pythagoras flag 1 fails and -1 reads. Move a
// limit in both places.
INSTANTIATE_TEST_SUITE_P(
    PlikWektorowy, PlikWektorowyWartosci,
    ::testing::Values(
        ZlaWartosc{"DotWidth32000", [](RysunekWektorowy& r) { r.obiekty.Kropki[0].grubosc = 32000; }},
        ZlaWartosc{"NegativeDotWidth", [](RysunekWektorowy& r) { r.obiekty.Kropki[0].grubosc = -3; }},
        ZlaWartosc{"PointWidth32000", [](RysunekWektorowy& r) { r.obiekty.Punkty[0].grubosc = 32000; }},
        ZlaWartosc{"PenWidth1e9", [](RysunekWektorowy& r) { r.GruboscPisaka = 1e9f; }},
        ZlaWartosc{"PenWidth0", [](RysunekWektorowy& r) { r.GruboscPisaka = 0; }},
        ZlaWartosc{"PenWidthNaN", [](RysunekWektorowy& r) { r.GruboscPisaka = kNaN; }},
        ZlaWartosc{"SegmentEndNaN", [](RysunekWektorowy& r) { r.obiekty.Odcinki[1].x2 = kNaN; }},
        ZlaWartosc{"SegmentEnd3e38", [](RysunekWektorowy& r) { r.obiekty.Odcinki[0].y1 = 3e38f; }},
        ZlaWartosc{"LineEndInfinite",
                   [](RysunekWektorowy& r) { r.obiekty.Proste[0].x1 = std::numeric_limits<float>::infinity(); }},
        ZlaWartosc{"LineSlopeNaN", [](RysunekWektorowy& r) { r.obiekty.Proste[0].a = kNaN; }},
        ZlaWartosc{"Radius1e30", [](RysunekWektorowy& r) { r.obiekty.Okregi[0].r = 1e30f; }},
        ZlaWartosc{"NegativeRadius", [](RysunekWektorowy& r) { r.obiekty.Okregi[0].r = -1; }},
        ZlaWartosc{"NegativeAspect", [](RysunekWektorowy& r) { r.obiekty.Okregi[0].aspekt = -0.5f; }},
        ZlaWartosc{"CentreFarAway", [](RysunekWektorowy& r) { r.obiekty.Okregi[0].sx = -2e6f; }},
        ZlaWartosc{"FillStyle8", [](RysunekWektorowy& r) { r.obiekty.Okregi[0].wypelnienie = 8; }},
        ZlaWartosc{"DrawStyle7", [](RysunekWektorowy& r) { r.obiekty.Odcinki[0].styl = 7; }},
        ZlaWartosc{"VectorStyleNegative", [](RysunekWektorowy& r) { r.obiekty.Wektory[0].styl = -1; }},
        ZlaWartosc{"VectorHeadNaN", [](RysunekWektorowy& r) { r.obiekty.Wektory[0].y2 = kNaN; }},
        ZlaWartosc{"ColourPastRGB", [](RysunekWektorowy& r) { r.obiekty.Proste[0].kolor = 0x80000005; }},
        ZlaWartosc{"HelpPointNaN", [](RysunekWektorowy& r) { r.obiekty.PunktyPomocnicze[0].x = kNaN; }},
        ZlaWartosc{"DotFarAway", [](RysunekWektorowy& r) { r.obiekty.Kropki[0].y = 1e7f; }},
        ZlaWartosc{"PointPlaceNaN", [](RysunekWektorowy& r) { r.obiekty.Punkty[0].polozenie = kNaN; }},
        ZlaWartosc{"PointOnSegment30000", [](RysunekWektorowy& r) { r.obiekty.Punkty[0].odc1 = 30000; }},
        ZlaWartosc{"PointOnCircleMinus2", [](RysunekWektorowy& r) { r.obiekty.Punkty[0].okrag1 = -2; }},
        ZlaWartosc{"CommonPointFlag5", [](RysunekWektorowy& r) { r.obiekty.Punkty[0].pkt_wspolny1 = 5; }},
        ZlaWartosc{"Transformation30000", [](RysunekWektorowy& r) { r.obiekty.WykonanePrzek = 30000; }},
        ZlaWartosc{"Transformation6", [](RysunekWektorowy& r) { r.obiekty.WykonanePrzek = 6; }},
        ZlaWartosc{"PythagorasFlag1", [](RysunekWektorowy& r) { r.obiekty.JestPitagoras = 1; }},
        ZlaWartosc{"Polygons31", [](RysunekWektorowy& r) { r.obiekty.LiczbaWielokatow = 31; }},
        ZlaWartosc{"GraphKind1e300", [](RysunekWektorowy& r) { r.RodzajWykresu = 1e300; }},
        ZlaWartosc{"AutoFill5", [](RysunekWektorowy& r) { r.AutoWypelnienie = 5; }},
        ZlaWartosc{"CircleKey1", [](RysunekWektorowy& r) { r.panele.KlawiszOkregu = 1; }},
        ZlaWartosc{"TextWindowFlag7", [](RysunekWektorowy& r) { r.panele.OknoTekstu = 7; }}),
    NazwaWiersza());

// Guards against limits drawn too tight: these values look odd, yet drawings made by the program
// hold them. They are set together, so a failure does not tell which one was refused.
TEST(PlikWektorowy, TheProgramsOwnExtremesRead)
{
    auto r = Rysunek();
    r->obiekty.Okregi[0].aspekt = 0;  // a top point dragged onto the centre
    r->obiekty.Proste[0].a = 9999999;  // vertical
    r->obiekty.Kropki[0].grubosc = 0;
    r->obiekty.JestPitagoras = -1;
    r->obiekty.WykonanePrzek = 5;
    r->GruboscPisaka = 8;
    r->RodzajWykresu = -1;
    EXPECT_NE(CzytajRysunekWektorowy(Bajty(*r)), nullptr);
}

}  // namespace
}  // namespace narvoA
