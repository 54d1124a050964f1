/*
 * Computes pi in one long fixed-point number, highest element first. Each pass multiplies it by k
 * from the low end, divides it by 2k + 1 from the high end and adds 2; the elements are then
 * printed in order and cut to n digits.
 */
#include "lessons/frmpi/cyfry_pi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/liczby.h"

namespace narvoA {

namespace {

constexpr std::int64_t kPodstawa = 100000;
constexpr int kZapasCyfr = 10;

}  // namespace

int LiczbaCyfrPi(std::string_view tekst)
{
    const double liczba = std::abs(Val(tekst));
    // Written as a negation so that a NaN also ends here, before the conversion to int.
    if (!(liczba < kMaksCyfrPi)) return kMaksCyfrPi;
    int n = static_cast<int>(liczba);
    // 14 becomes 10 and 15 becomes 20, while 9 stays 9.
    if (n > 9) n = 10 * ((n + 5) / 10);
    return std::clamp(n, 1, kMaksCyfrPi);
}

std::optional<std::string> CyfryPi(int n, const std::function<bool()>& przerwij)
{
    const int z = n + kZapasCyfr;
    // Element 0 holds the units and four decimals, every further one five.
    const size_t m = static_cast<size_t>((z + 4) / 5 + 1);
    // A term gains about one binary digit: 100 digits with the margin are 110, which need 366
    // terms.
    const auto wyrazy = static_cast<std::int64_t>(z * std::log(10.0) / std::log(2.0)) + 1;
    std::vector<std::int64_t> d(m, 0);
    for (std::int64_t k = wyrazy; k >= 1; --k) {
        std::int64_t przeniesienie = 0;
        for (size_t i = m; i-- > 0;) {
            const std::int64_t t = d[i] * k + przeniesienie;
            d[i] = t % kPodstawa;
            przeniesienie = t / kPodstawa;
        }
        // What overflowed element 0 is the highest part of the product, so the division starts
        // with it.
        std::int64_t reszta = przeniesienie;
        const std::int64_t dzielnik = 2 * k + 1;
        for (size_t i = 0; i < m; ++i) {
            const std::int64_t t = d[i] + reszta * kPodstawa;
            d[i] = t / dzielnik;
            reszta = t % dzielnik;
        }
        // Units stand in the ten-thousands place of element 0, so 2 is 20000.
        d[0] += 2 * kPodstawa / 10;
        if (przerwij && przerwij()) return std::nullopt;
    }
    std::string cyfry;
    cyfry.reserve(5 * m);
    char piec[8];
    for (const std::int64_t e : d) {
        std::snprintf(piec, sizeof piec, "%05lld", static_cast<long long>(e));
        cyfry += piec;
    }
    cyfry.resize(n);
    return cyfry;
}

std::string TekstPi(const std::string& cyfry, std::string_view separator)
{
    if (cyfry.size() < 2) return cyfry;
    return cyfry.substr(0, 1) + std::string(separator) + cyfry.substr(1);
}

}  // namespace narvoA
