/*
 * Works out written arithmetic ahead of the pupil as tables of expected digits and marks, with no
 * widgets involved. Index 0 is the units column, so the last character of a number goes into its
 * lowest cell. The multiplication is laid out by iloczyny, and KolejnoscWiersza reads that
 * finished layout to give the writing order of a row. The borrow functions share the caller's
 * Znaki and must run from the units leftwards, because a later borrow reads the marks left by an
 * earlier one. The generators draw from the random source passed to them, so the same sequence of
 * draws gives the same task.
 */
#include "lessons/uklady/pisemne.h"

#include <algorithm>
#include <cmath>

#include "engine/liczby.h"
#include "engine/tekst.h"

namespace narvoA::pisemne {

namespace {

std::string T(double x)
{
    return FormatOgolny(x);
}

int Cyfra(char c)
{
    // A character that is not a digit counts as 0, so stray signs do not disturb the column sums.
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

double Wartosc(std::string_view s)
{
    return Val(s);
}

// Counts no more than two zeros, while BezZer strips the whole run: "40" gives 1 and "400" gives
// 2.
int ZeraKoncowe(std::string_view s)
{
    if (s.size() >= 2 && s.substr(s.size() - 2) == "00") return 2;
    if (!s.empty() && s.back() == '0') return 1;
    return 0;
}

std::string BezZer(std::string s)
{
    // The size test keeps one character, so "0" stays "0" and does not turn into an empty number.
    while (s.size() > 1 && s.back() == '0')
        s.pop_back();
    return s;
}

std::string BezSeparatora(std::string s)
{
    const int poz = InStr(s, SeparatorDziesietny);
    // A position of 0 means there is no separator. Its whole length is removed because the
    // separator is a string, not a single character.
    if (poz > 0) UsunZnaki(s, static_cast<int>(SeparatorDziesietny.size()), poz);
    return s;
}

// Cells from box `od` down to box `do_` that hold a leading zero expect none.
void BezZerWiodacych(std::array<std::string, kMiejscaWiersza>& wiersz, int od, int do_)
{
    for (int b = od; b >= do_; --b) {
        // The first digit other than 0 ends the work, so zeros inside a number survive: 0402
        // becomes 402.
        if (!wiersz[b].empty() && wiersz[b] != "0") return;
        wiersz[b].clear();
    }
}

}  // namespace

// In hundredths the width must be at least 3, because the units and tenths are addressed from the
// right edge. The value 5 in width 5 becomes two spaces and "005", and 45 becomes two spaces and
// "045". A text that already fills the width gets no zeros.
std::string TekstKolumn(double wartosc, int szerokosc, bool setne)
{
    std::string t = T(wartosc);
    if (static_cast<int>(t.size()) >= szerokosc) return t;
    t.insert(0, static_cast<std::size_t>(szerokosc) - t.size(), ' ');
    if (setne && wartosc < 100) t[static_cast<std::size_t>(szerokosc - 3)] = '0';
    if (setne && wartosc < 10) t[static_cast<std::size_t>(szerokosc - 2)] = '0';
    return t;
}

// For 1003 - 7 the units mark becomes 13, the two zeros become 9 and the thousands digit 1 becomes
// 0. The minuend must not be smaller than the subtrahend, otherwise no column is found to lend.
void ZnakiPozyczkiJednosci(const Cyfry4& odjemna, const Cyfry4& odjemnik, Znaki& z)
{
    if (odjemnik[0] <= odjemna[0]) return;
    z.Ustaw(0, "1" + T(odjemna[0]));
    for (int k = 1; k < 4; ++k) {
        if (odjemna[k] > 0) {
            z.Ustaw(k, T(odjemna[k] - 1));
            return;
        }
        z.Ustaw(k, "9");
    }
}

void PrzygotujKolumneOdejmowania(int i, const Cyfry4& odjemna, const Cyfry4& odjemnik, Znaki& z)
{
    if (i < 0 || i > 2) return;
    const int k = i + 1;
    // A column that has already lent or borrowed counts with its mark, not with its printed digit.
    // In 523 - 187 the tens show 1 after lending to the units, so 8 > 1 borrows again: the tens
    // mark becomes 11 and the hundreds mark 4.
    const double m = z.widoczny[k] ? Val(z.tekst[k]) : odjemna[k];
    if (odjemnik[k] <= m) return;
    z.Ustaw(k, T(m + 10));
    if (k + 1 > 3) return;
    if (odjemna[k + 1] > 0) {
        z.Ustaw(k + 1, T(odjemna[k + 1] - 1));
        return;
    }
    // A zero in the lending column becomes 9 and passes the loan one column further left.
    z.Ustaw(k + 1, "9");
    if (k + 2 <= 3) z.Ustaw(k + 2, T(odjemna[k + 2] - 1));
}

// Multiplies the significant digits only and attaches the trailing zeros afterwards. The order
// matters: the zeros are counted on the full factors, the factors are swapped together with their
// counts, and only then are they stripped for the partial products. For 47 x 36 the rows are 282,
// 141 moved one box left, and the sum 1692.
UkladMnozenia iloczyny(std::string A, std::string B, const std::optional<SetneMnozenia>& setne)
{
    UkladMnozenia u;
    const double va = Wartosc(A), vb = Wartosc(B);
    // Two single digits, or a factor of zero, need no columns. In hundredths even single digits
    // get the full layout, unless one of them is zero.
    if ((A.size() == 1 && B.size() == 1 && !setne) || va == 0 || vb == 0) {
        u.krotkie = true;
        u.iloczynKrotki = T(va * vb);
        u.LiczbaA = A;
        u.LiczbaB = B;
        return u;
    }
    u.IloczynOczekiwany = T(va * vb);
    u.ZeraA = ZeraKoncowe(A);
    u.ZeraB = ZeraKoncowe(B);
    std::string dziesA = setne ? setne->dziesietnieA : "", dziesB = setne ? setne->dziesietnieB : "";
    const std::string istotneA = BezZer(A), istotneB = BezZer(B);
    // The longer significant part on top; a zero in the middle goes below.
    if (istotneB.size() > istotneA.size() || (istotneA.size() == 3 && istotneB.size() == 3 && istotneA[1] == '0')) {
        std::swap(A, B);
        std::swap(dziesA, dziesB);
        std::swap(u.ZeraA, u.ZeraB);
        u.zamienione = true;
    }
    // Writes a text backwards from box `pierwsze` upwards and drops what falls outside the five
    // boxes. With one trailing zero "120" starts at box 1, so its last significant digit stands in
    // box 2, where a factor without zeros also begins.
    const auto wpisz = [](std::array<std::string, 5>& wiersz, const std::string& t, int pierwsze) {
        for (int i = 0; i < static_cast<int>(t.size()); ++i) {
            const int pole = pierwsze + i;
            if (pole >= 0 && pole < 5) wiersz[pole] = std::string(1, t[t.size() - 1 - i]);
        }
    };
    if (setne) {
        wpisz(u.czynnik1, BezSeparatora(dziesA), 2);
        wpisz(u.czynnik2, BezSeparatora(dziesB), 2);
        // The places belong to the factors as they were passed in, so after a swap they are taken
        // crosswise.
        u.kropka1 = (u.zamienione ? setne->MiejscaB : setne->MiejscaA) - 1;
        u.kropka2 = (u.zamienione ? setne->MiejscaA : setne->MiejscaB) - 1;
    } else {
        wpisz(u.czynnik1, A, 2 - u.ZeraA);
        wpisz(u.czynnik2, B, 2 - u.ZeraB);
    }
    // From here both factors are without trailing zeros, so a zero met in the multiplier below is
    // an inner one.
    A = BezZer(A);
    B = BezZer(B);
    u.LiczbaA = A;
    u.LiczbaB = B;

    auto& w = u.CyfryWierszy;
    const int nA = static_cast<int>(A.size()), nB = static_cast<int>(B.size());
    int r = 0, s = 0;
    for (int d = 0; d < nB && r < 4; ++d) {
        const int m = Cyfra(B[static_cast<std::size_t>(nB - 1 - d)]);
        // A zero digit gets no row of its own. The row counter stays, and `s` moves the next row
        // one box further left: in 123 x 305 the product by 3 starts at box 2, although it is only
        // the second row.
        if (m == 0) {
            u.ZeroWMnozniku = true;
            s = 1;
            continue;
        }
        int przeniesienie = 0;
        for (int j = 0; j < nA; ++j) {
            const int v = m * Cyfra(A[static_cast<std::size_t>(nA - 1 - j)]) + przeniesienie;
            const int pole = j + r + s;
            if (pole < kMiejscaWiersza) w[r][pole] = T(v % 10);
            przeniesienie = v / 10;
            u.Przeniesienia[j][d] = T(przeniesienie);
        }
        // The last carry is written even when it is 0; BezZerWiodacych clears it later.
        if (nA + r + s < kMiejscaWiersza) w[r][nA + r + s] = T(przeniesienie);
        ++r;
        s = 0;
    }
    u.wierszeCzastkowe = r;
    // A single partial product is already the result, so WierszWyniku stays 0 and no sum row is
    // made.
    if (r >= 2) {
        int przeniesienie = 0;
        for (int c = 0; c <= 9; ++c) {
            int suma = przeniesienie;
            for (int wiersz = 0; wiersz < r; ++wiersz)
                suma += static_cast<int>(Val(w[wiersz][c]));
            w[r][c] = T(suma % 10);
            przeniesienie = suma / 10;
            u.Przeniesienia[c][4] = T(przeniesienie);
        }
        u.WierszWyniku = r;
        // These boxes hold only leading zeros of the sum and are emptied before boxes 6 and 7 may
        // take the appended zeros.
        for (int c = 6; c < kMiejscaWiersza; ++c)
            w[r][c].clear();
    }
    BezZerWiodacych(w[0], 3, 0);
    if (r >= 2) BezZerWiodacych(w[1], 5, 1);
    if (r == 3) BezZerWiodacych(w[2], 5, 2);
    if (r >= 2) BezZerWiodacych(w[r], 5, 0);

    // The zeros of both factors go into boxes of their own beside the digits: 12 x 300 puts "0"
    // into boxes 4 and 5 of the single row. With two partial products they begin at box 6 of the
    // sum.
    const int z = u.ZeraA + u.ZeraB;
    if (r == 1)
        for (int b = 4; b <= 3 + z && b <= 7; ++b)
            w[0][b] = "0";
    if (r == 2)
        for (int b = 6; b <= 5 + z && b <= 7; ++b)
            w[2][b] = "0";

    // A decimal product needs its leading zeros, which were cleared above, so the result row is
    // written again from the padded digits. "006" gives 6, 0, 0 in boxes 0 to 2 and leaves box 3
    // empty.
    if (setne && r <= 2) {
        const std::string& cyfry = setne->IloczynCyfry;
        const int n = static_cast<int>(cyfry.size());
        const auto odPrawej = [&](int k) {
            return k < n ? std::string(1, cyfry[static_cast<std::size_t>(n - 1 - k)]) : std::string();
        };
        if (r == 1) {
            for (int b = 0; b <= 3; ++b)
                w[0][b] = odPrawej(b);
            // In the single row the fifth digit goes into box 8, because boxes 4 to 7 are kept for
            // appended zeros.
            w[0][8] = odPrawej(4);
        } else {
            for (int b = 0; b <= 5; ++b)
                w[2][b] = odPrawej(b);
        }
    }
    return u;
}

// Returns box numbers as characters, skipping boxes that expect no digit. For 47 x 36 the rows
// give "012", "123" and "0123".
std::string KolejnoscWiersza(const UkladMnozenia& u, int wiersz, bool setne)
{
    if (wiersz < 0 || wiersz > 3) return {};
    const auto& w = u.CyfryWierszy[wiersz];
    // The boxes each row has: cyfram3 9, cyfram4 6, cyfram5 8, cyfram6 6.
    constexpr int kPolaWiersza[] = {9, 6, 8, 6};
    std::string kolejnosc;
    const auto dodaj = [&](int b) {
        if (b < kPolaWiersza[wiersz] && !w[b].empty()) kolejnosc += static_cast<char>('0' + b);
    };
    const bool wynik = wiersz == u.WierszWyniku;
    if (wynik && u.wierszeCzastkowe == 1) {
        for (int b = 0; b <= 3; ++b)
            dodaj(b);
        if (setne) dodaj(8);
        for (int b = 4; b <= 7; ++b)
            dodaj(b);
    } else if (wynik && u.wierszeCzastkowe == 2) {
        // With two partial products the appended zeros are written first, then the sum from the
        // units.
        dodaj(7);
        dodaj(6);
        for (int b = 0; b <= 5; ++b)
            dodaj(b);
    } else if (wiersz <= u.WierszWyniku) {
        for (int b = 0; b < kMiejscaWiersza; ++b)
            dodaj(b);
    }
    return kolejnosc;
}

// Repeats the pupil's steps from the leftmost column: divide the running part P, write product and
// difference, bring down the next digit. The dividend must fit the four columns. For 84 : 6 row 3
// gets 6, row 4 gets 24, row 5 gets 24 and row 6 gets "=".
UkladDzielenia ilorazy(std::string_view dzielna, std::string_view dzielnik,
                       const std::optional<std::string>& cyfryIlorazu)
{
    UkladDzielenia u;
    for (auto& wiersz : u.krok)
        wiersz.fill(-1);
    const double a = Wartosc(dzielna), b = Wartosc(dzielnik);
    const double iloraz = std::floor(a / b);
    u.IlorazOczekiwany = T(iloraz);
    u.CyfryIlorazu = iloraz == 0 ? "" : u.IlorazOczekiwany;
    if (cyfryIlorazu) u.CyfryIlorazu = *cyfryIlorazu;
    u.Reszta = a - iloraz * b;

    auto& t = u.CyfryDzielenia;
    // Text s right-aligned with its last character in column c of row r.
    const auto wpisz = [&](int r, int c, const std::string& s, int krok) {
        for (int i = 0; i < static_cast<int>(s.size()); ++i) {
            const int k = c + i;
            if (r < kWierszeDzielenia && k >= 0 && k < 4) {
                t[r][k] = std::string(1, s[s.size() - 1 - i]);
                u.krok[r][k] = krok;
            }
        }
    };
    // Rows 0 and 1 hold the quotient and the dividend; step -1 ties them to no quotient digit.
    wpisz(0, 0, cyfryIlorazu ? *cyfryIlorazu : u.IlorazOczekiwany, -1);
    const std::string cyfry(dzielna);
    wpisz(1, 0, cyfry, -1);

    const int n = static_cast<int>(cyfry.size());
    const auto cyfraKolumny = [&](int c) { return Cyfra(cyfry[static_cast<std::size_t>(n - 1 - c)]); };
    int c = std::min(n, 4) - 1;
    double P = c >= 0 ? cyfraKolumny(c) : 0;
    int r = 3;
    while (c >= 0) {
        const int krok = c;
        const double q = std::floor(P / b);
        // A quotient digit of 0 writes no product or difference; P simply grows by the next digit.
        if (q != 0) {
            wpisz(r, c, T(q * b), krok);
            const double roznica = P - q * b;
            wpisz(r + 1, c, roznica == 0 ? "=" : T(roznica), krok);
            P = roznica;
            r += 2;
            // The count starts from 3, so two subtractions leave it at 5.
            ++u.LiczbaOdejmowan;
        }
        --c;
        if (c >= 0) {
            P = P * 10 + cyfraKolumny(c);
            const int wiersz = r - 1;
            static const std::string kBrak;
            const std::string& lewa = c + 1 < 4 && wiersz < kWierszeDzielenia ? t[wiersz][c + 1] : kBrak;
            // A zero brought down beside "=" or an empty cell would be a leading zero, so it is
            // not written: in 804 : 4 only the 4 comes down.
            const bool pominieta = cyfraKolumny(c) == 0 && (lewa.empty() || lewa == "=");
            if (!pominieta) wpisz(wiersz, c, T(cyfraKolumny(c)), krok);
        }
    }
    return u;
}

std::pair<std::string, std::string> WzorMnozenia(int wzor, bool setne, Losowanie los)
{
    const std::string z1 = setne ? "" : "0", z2 = setne ? "" : "00";
    // Gives 11 to 88.
    const auto Tt = [&] { return T(std::floor(los() * 78) + 11); };
    // Gives 11 to 96, with the middle values more frequent because two draws are added.
    const auto S = [&] {
        const double a = std::floor(los() * 78) + 10;
        return T(a + std::floor(los() * 9) + 1);
    };
    // Gives 2 to 9; a drawn 1 is turned into 2, so multiplying by one does not occur.
    const auto D = [&] {
        const double d = std::floor(los() * 9) + 1;
        return T(d == 1 ? 2 : d);
    };
    const auto cyfra19 = [&] { return T(std::floor(los() * 9) + 1); };
    // Three digits with a zero in the middle, which makes iloczyny skip a row.
    const auto p0r = [&] { return cyfra19() + "0" + cyfra19(); };
    switch (wzor) {
    case 0: return {Tt(), D()};
    case 1: return {S(), Tt() + z1};
    case 2: return {S(), D() + z2};
    case 3: return {Tt() + z1, Tt() + z1};
    case 4: return {D() + z2, D() + z2};
    case 5: return {S(), D()};
    case 6: return {Tt(), Tt()};
    case 7: return {Tt(), D()};
    case 8: return {Tt(), Tt() + z1};
    case 9: return {Tt(), D() + z2};
    case 10: return {D(), D() + z2};
    case 11: return {D(), Tt() + z1};
    case 12: return {D() + z2, D()};
    case 13: {
        const std::string p = cyfra19(), q = T(std::floor(los() * 10)), r = cyfra19();
        return {p + q + r, p0r()};
    }
    default: {
        const std::string a = T(std::floor(los() * 78) + 10);
        return {a + cyfra19(), p0r()};
    }
    }
}

std::pair<std::string, std::string> WzorDzielenia(int poziom, int wzor, Losowanie los)
{
    // Outside level 1 the numbers are independent, so a remainder may occur. The dividend runs
    // from 121 to 9120.
    if (poziom != 1) {
        const std::string dzielna = T(std::floor(los() * 9000) + 121);
        return {dzielna, T(wzor == 0 ? std::floor(los() * 80) + 2 : std::floor(los() * 8) + 2)};
    }
    const auto cyfra = [&] { return T(std::floor(los() * 9) + 1); };
    if (wzor == 6) {
        const double d = std::floor(los() * 8 + 2) * std::floor(los() * 8 + 2);
        return {T((std::floor(los() * 96) + 21) * d), T(d)};
    }
    const double d = std::floor(los() * 8) + 2;
    // Lowers a number to the nearest multiple of d, so the division comes out even: 1003 with d =
    // 7 becomes 1001.
    const auto fit = [&](const std::string& n) { return T(d * std::floor(Val(n) / d)); };
    const std::string a = cyfra(), b = cyfra(), c = cyfra();
    switch (wzor) {
    case 0: return {fit(a + "00" + b), T(d)};
    case 1: return {fit(a + b + "0" + c), T(d)};
    case 2: return {fit(a + b) + "00", T(d)};
    case 3: return {T((std::floor(los() * 800) + 21) * d), T(d)};
    case 4: return {fit(a + b) + "0", T(d)};
    default: return {fit(a + "0" + b), T(d)};
    }
}

ZadanieSetnych WzorDzieleniaSetnych(int wzor, Losowanie los)
{
    struct Wzor {
        int czynnikiIlorazu;  // digits multiplied into q (1 a single digit)
        bool dzielnikE;
        int miejscaDzielnej, miejscaDzielnika;
    };
    constexpr Wzor kWzory[] = {{2, false, 3, 1}, {1, false, 3, 2}, {2, false, 2, 1}, {2, false, 2, 3}, {1, false, 1, 3},
                               {1, false, 4, 1}, {2, false, 2, 2}, {2, false, 4, 2}, {3, false, 3, 1}, {3, false, 2, 1},
                               {2, true, 3, 2},  {2, true, 2, 1},  {2, true, 1, 1}};
    const Wzor& w = kWzory[std::clamp(wzor, 0, 12)];
    double q = 1;
    for (int i = 0; i < w.czynnikiIlorazu; ++i)
        q *= std::floor(los() * 9 + 1);
    double d;
    if (w.dzielnikE) {
        d = std::floor(los() * 8 + 3) * std::floor(los() * 8 + 2) + 1;
        // A divisor ending in 0 is raised by 1, so 3 * 3 + 1 = 10 becomes 11.
        if (std::fmod(d, 10) == 0) d += 1;
    } else {
        d = std::floor(los() * 8 + 2);
    }
    ZadanieSetnych z;
    z.LiczbaA = T(q * d);
    z.LiczbaB = T(d);
    z.MiejscaDzielnej = w.miejscaDzielnej;
    z.MiejscaDzielnika = w.miejscaDzielnika;
    z.MiejscaIlorazu = z.MiejscaDzielnej - z.MiejscaDzielnika;
    // A dividend ending in 0 is moved to the next multiple of d: 5 * 4 = 20 becomes 24. This must
    // come before the padding below, whose zeros would otherwise trigger it.
    if (z.LiczbaA.back() == '0') z.LiczbaA = T(Val(z.LiczbaA) + d);
    // The quotient may not have a negative number of places, so zeros lengthen the dividend
    // without changing its value. With 2 and 3 places "24" becomes "240", 0.24 is divided by 0.004
    // and the quotient is 60.
    if (z.MiejscaIlorazu < 0) {
        const int brak = -z.MiejscaIlorazu;
        z.LiczbaA += std::string(static_cast<std::size_t>(brak), '0');
        z.MiejscaDzielnej += brak;
        z.MiejscaIlorazu += brak;
    }
    z.Dzielna = Val(z.LiczbaA) / std::pow(10.0, z.MiejscaDzielnej);
    z.Dzielnik = Waluta(Val(z.LiczbaB) / std::pow(10.0, z.MiejscaDzielnika)).Wartosc();
    z.IlorazTekst = T(z.Dzielna / z.Dzielnik);
    return z;
}

}  // namespace narvoA::pisemne
