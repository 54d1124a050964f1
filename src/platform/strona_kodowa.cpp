#include "platform/strona_kodowa.h"

#include <QList>
#include <algorithm>
#include <array>

#include "engine/znaki.h"
#include "platform/czcionki.h"

namespace narvoA {

namespace {

// Windows-1250, bytes 0x80..0xFF. The five bytes the code page leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98) keep their own C1 code point, so
// the program's own codes there still survive a round trip.
constexpr std::array<char16_t, 128> kWindows1250 = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// Every glyph lies in the basic plane: one UTF-16 unit a byte.
struct Glif {
    unsigned char bajt;
    char16_t znak;
};

// Signs both formula faces draw for the codes with a meaning in formulas.
// Two Windows-1250 characters (the not sign and the middle dot) are taken
// by these codes, so their own bytes get look-alikes to stay reversible.
constexpr Glif kZnakiWzorow[] = {
    {Znak::Negacja, 0x00AC},
    {Znak::Rozne, 0x2260},
    {134, 0x2248},  // approximately equal: the calculator's rounded results
    {Znak::Pi, 0x03C0},
    {Znak::MniejszeRowne, 0x2264},
    {Znak::WiekszeRowne, 0x2265},
    {Znak::Kropka, 0x00B7},
    {Znak::Implikacja, 0x21D2},
    {Znak::MniejszeRowne2, 0x2266},
    {Znak::WiekszeRowne2, 0x2267},
    {Znak::Zlozenie, 0x2218},
    {Znak::Suma, 0x222A},
    {Znak::Nieskonczonosc, 0x221E},
    {Znak::DomknietyPrawy, 0x27E9},
    {Znak::Rownowaznosc, 0x21D4},
    {Znak::ZbiorPusty, 0x2205},
    {Znak::Rzeczywiste, 0x211D},
    {Znak::Iloczyn, 0x2229},
    {Znak::Zawieranie, 0x2282},
    {Znak::ZmiennaY, 0x0443},  // a y that is not the letter y
    {Znak::DomknietyLewy, 0x27E8},
    {0xAC, 0x2310},
    {0xB7, 0x2219},
};

// Set signs of the "Symbolb" face for the codes of the set boxes' key map.
constexpr Glif kZnakiZbiorow[] = {
    {Znak::Negacja, 0x00AC},
    {Znak::Suma, 0x222A},
    {Znak::Nieskonczonosc, 0x221E},
    // The limit statement, written in this face: x tends to x0, closed by a dot.
    {Znak::Rownowaznosc, 0x2192},
    {Znak::DomknietyPrawy, 0x27E9},
    {Znak::ZbiorPusty, 0x2205},
    {Znak::Rzeczywiste, 0x211D},
    {Znak::Iloczyn, 0x2229},
    {Znak::Zawieranie, 0x2282},
    {Znak::DomknietyLewy, 0x27E8},
    {0xAC, 0x2310},
    // The direction of a parameter walk between its range boxes: t0 <= T <= t1.
    {163, 0x2264},
    {179, 0x2265},
    // The codes only the set boxes' key map produces.
    {176, 0x00B0},
    {185, 0x2260},
    {187, 0x2248},
    {196, 0x2297},
    {197, 0x2295},
    {201, 0x2283},
    {203, 0x2284},
    {206, 0x2208},
    {207, 0x2209},
    {Znak::KoniecGranicy, 0x22C5},
    {219, 0x21D4},
    {220, 0x21D0},
    {221, 0x21D1},
    {223, 0x21D3},
};

// Greek letters in the order of the Latin ones, as a symbol font maps them.
constexpr char16_t kGreckieWielkie[26] = {0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399,
                                          0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1,
                                          0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
constexpr char16_t kGreckieMale[26] = {0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9,
                                       0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1,
                                       0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};

using Znaki = std::array<char16_t, 256>;

constexpr Znaki ZbudujZnaki(Kroj kroj)
{
    Znaki znaki{};
    for (int b = 0; b < 128; ++b)
        znaki[b] = char16_t(b);
    for (int b = 128; b < 256; ++b)
        znaki[b] = kWindows1250[b - 128];
    auto nadpisz = [&znaki](const auto& glify) {
        for (const Glif& g : glify)
            znaki[g.bajt] = g.znak;
    };
    if (kroj == Kroj::Gothic) nadpisz(kZnakiWzorow);
    if (kroj == Kroj::Symbolb) {
        nadpisz(kZnakiZbiorow);
        for (int i = 0; i < 26; ++i) {
            znaki['A' + i] = kGreckieWielkie[i];
            znaki['a' + i] = kGreckieMale[i];
        }
    }
    return znaki;
}

constexpr std::array<Znaki, 3> kZnaki = {ZbudujZnaki(Kroj::Zwykly), ZbudujZnaki(Kroj::Gothic),
                                         ZbudujZnaki(Kroj::Symbolb)};

// The way back is a table by the character, up to the highest one any face
// draws: every character above it is unknown.
constexpr std::size_t kZakresZnakow = [] {
    char16_t najwyzszy = 0;
    for (const Znaki& znaki : kZnaki)
        najwyzszy = std::max(najwyzszy, *std::max_element(znaki.begin(), znaki.end()));
    return std::size_t(najwyzszy) + 1;
}();

using Bajty = std::array<unsigned char, kZakresZnakow>;

constexpr Bajty ZbudujBajty(Kroj kroj)
{
    Bajty bajty{};
    bajty.fill('?');
    // Typed text in the plain code page still maps back in a symbol face: the
    // face's own characters win over Windows-1250 where both know one.
    for (const Kroj k : {Kroj::Zwykly, kroj}) {
        for (int b = 0; b < 256; ++b)
            bajty[kZnaki[static_cast<int>(k)][b]] = static_cast<unsigned char>(b);
    }
    return bajty;
}

constexpr std::array<Bajty, 3> kBajty = {ZbudujBajty(Kroj::Zwykly), ZbudujBajty(Kroj::Gothic),
                                         ZbudujBajty(Kroj::Symbolb)};

char BajtZnaku(const Bajty& bajty, char32_t znak)
{
    return znak < bajty.size() ? static_cast<char>(bajty[znak]) : '?';
}

}  // namespace

Kroj KrojCzcionki(const QString& nazwaCzcionki)
{
    // Only single units fold to ASCII letters, so a name of another length
    // is not the face's; the name as the program writes it needs no folding.
    const auto nazywaSie = [&nazwaCzcionki](QStringView kroj) {
        return nazwaCzcionki.size() == kroj.size() &&
               (nazwaCzcionki == kroj || nazwaCzcionki.compare(kroj, Qt::CaseInsensitive) == 0);
    };
    if (nazywaSie(u"Gothic")) return Kroj::Gothic;
    if (nazywaSie(u"Symbolb")) return Kroj::Symbolb;
    return Kroj::Zwykly;
}

Kroj KrojCzcionki(const QFont& czcionka)
{
    return KrojCzcionki(TwarzCzcionki(czcionka));
}

char32_t ZnakKroju(unsigned char bajt, Kroj kroj)
{
    return kZnaki[static_cast<int>(kroj)][bajt];
}

QString NaUnicode(std::string_view tekst, Kroj kroj)
{
    const Znaki& znaki = kZnaki[static_cast<int>(kroj)];
    QString wynik(static_cast<qsizetype>(tekst.size()), Qt::Uninitialized);
    std::transform(tekst.begin(), tekst.end(), wynik.data(),
                   [&znaki](char c) { return QChar(znaki[static_cast<unsigned char>(c)]); });
    return wynik;
}

std::string ZUnicode(const QString& tekst, Kroj kroj)
{
    const Bajty& bajty = kBajty[static_cast<int>(kroj)];
    std::string wynik(static_cast<std::size_t>(tekst.size()), '\0');
    const QChar* jednostki = tekst.constData();
    for (std::size_t i = 0; i < wynik.size(); ++i) {
        if (jednostki[i].isSurrogate()) {
            // A character beyond the basic plane takes two units and a lone
            // one reads as the replacement character: such a text goes
            // character by character.
            wynik.clear();
            for (const char32_t z : tekst.toUcs4())
                wynik += BajtZnaku(bajty, z);
            return wynik;
        }
        wynik[i] = BajtZnaku(bajty, jednostki[i].unicode());
    }
    return wynik;
}

}  // namespace narvoA
