/*
 * Packs a DaneRysunku into a string of bytes, unpacks it again, and derives the path of the file
 * meant for it. Pisarz appends to the string, while Czytelnik moves an offset over a view and
 * remembers the first failure. The tagged part holds no names or offsets, so both directions rely
 * on one fixed order of fields: a change in ZapiszDaneRysunku needs the same change at the same
 * place in CzytajDaneRysunku.
 */
#include "lessons/bryly/plik_rysunku.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

namespace narvoA::bryly {

namespace {

// The type codes of the tagged values.
enum Typ : std::int16_t { kInteger = 2, kSingle = 4, kString = 8, kBoolean = 11 };

// Positions (1-based) of the fixed fields; the tagged part starts at 125.
constexpr int kPozKolorRysowania = 91, kPozKolorDrugi = 101, kPozSkalaX = 111, kPozSkalaY = 121, kPozDalsze = 125;

// The string is borrowed and must outlive the writer. Numbers are copied in the machine's own byte
// order, so the little-endian layout relies on a little-endian machine.
class Pisarz {
public:
    explicit Pisarz(std::string& b) : b_(b) {}
    // Pads with zero bytes up to a 1-based position: after the 4 bytes at 91 the string is 94
    // long, and Na(101) makes it 100. Positions must go upwards, as a smaller one would cut off
    // bytes already written.
    void Na(int pozycja) { b_.resize(static_cast<size_t>(pozycja - 1), '\0'); }
    template <class T>
    void Surowe(T v)
    {
        char bajty[sizeof(T)];
        std::memcpy(bajty, &v, sizeof(T));
        b_.append(bajty, sizeof(T));
    }
    void Integer(int v)
    {
        Surowe<std::int16_t>(kInteger);
        Surowe(static_cast<std::int16_t>(v));
    }
    void Single(float v)
    {
        Surowe<std::int16_t>(kSingle);
        Surowe(v);
    }
    void Boolean(bool v)
    {
        Surowe<std::int16_t>(kBoolean);
        // True is stored as −1 and false as 0, the two values that Czytelnik::Boolean accepts.
        Surowe<std::int16_t>(v ? -1 : 0);
    }
    void String(const std::string& s)
    {
        Surowe<std::int16_t>(kString);
        // The cast needs a length that fits in 16 bits; ZapiszDaneRysunku refuses longer texts
        // before it writes anything.
        Surowe(static_cast<std::int16_t>(s.size()));
        b_ += s;
    }

private:
    std::string& b_;
};

// Every read checks the bytes left; a failed read makes the reader bad.
class Czytelnik {
public:
    explicit Czytelnik(std::string_view b) : b_(b) {}
    bool Dobry() const { return dobry_; }
    // The offset is set unchecked; the next Surowe finds out whether it lies within the bytes.
    void Na(int pozycja) { p_ = static_cast<size_t>(pozycja - 1); }
    template <class T>
    T Surowe()
    {
        T v{};
        // The offset is compared first because the unsigned subtraction would wrap round if p_
        // were past the end. Once dobry_ is false, further calls return zero and leave the offset
        // alone.
        if (!dobry_ || p_ > b_.size() || b_.size() - p_ < sizeof(T)) {
            dobry_ = false;
            return v;
        }
        std::memcpy(&v, b_.data() + p_, sizeof(T));
        p_ += sizeof(T);
        return v;
    }
    void Typ(std::int16_t oczekiwany)
    {
        if (Surowe<std::int16_t>() != oczekiwany) dobry_ = false;
    }
    int Integer()
    {
        Typ(kInteger);
        return Surowe<std::int16_t>();
    }
    float Single()
    {
        Typ(kSingle);
        return Surowe<float>();
    }
    bool Boolean()
    {
        Typ(kBoolean);
        const auto v = Surowe<std::int16_t>();
        if (v != 0 && v != -1) dobry_ = false;
        return v != 0;
    }
    std::string String()
    {
        Typ(kString);
        const auto dlugosc = Surowe<std::int16_t>();
        // While the reader is good, p_ is within the bytes, so the subtraction cannot wrap. A
        // negative length must be refused before the cast turns it into a huge size.
        if (!dobry_ || dlugosc < 0 || b_.size() - p_ < static_cast<size_t>(dlugosc)) {
            dobry_ = false;
            return {};
        }
        std::string s(b_.substr(p_, static_cast<size_t>(dlugosc)));
        p_ += s.size();
        return s;
    }

private:
    std::string_view b_;
    size_t p_ = 0;
    bool dobry_ = true;
};

bool DobraSkala(float s)
{
    return std::isfinite(s) && s > 0;
}

}  // namespace

std::string DaneRysunkuBryly(const std::string& rysunek)
{
    // Just the last extension is replaced: a.b.bmp gives a.b.dat, and a name without an extension
    // gets .dat added.
    return std::filesystem::path(rysunek).replace_extension(".dat").string();
}

std::optional<std::string> ZapiszDaneRysunku(const DaneRysunku& d)
{
    const int M = static_cast<int>(d.Odcinki.size());
    // M is never negative, so the second test also turns away a negative count; the first keeps
    // both counts within 16 bits.
    if (d.LiczbaKrawedzi > kPojemnoscKrawedzi || d.LiczbaKrawedzi < M) return std::nullopt;
    const auto zaDlugi = [](const std::string& s) { return s.size() > std::numeric_limits<std::int16_t>::max(); };
    if (zaDlugi(d.Tekst)) return std::nullopt;
    for (const auto& l : d.Linie)
        if (zaDlugi(l[0]) || zaDlugi(l[1])) return std::nullopt;
    for (const auto& l : d.Literki)
        if (zaDlugi(l.Litera)) return std::nullopt;

    std::string b;
    Pisarz w(b);
    w.Na(kPozKolorRysowania);
    w.Surowe(d.KolorRysowania);
    w.Na(kPozKolorDrugi);
    w.Surowe(d.KolorDrugi);
    w.Na(kPozSkalaX);
    w.Surowe(d.SkalaX);
    w.Na(kPozSkalaY);
    w.Surowe(d.SkalaY);
    w.Na(kPozDalsze);
    // Both counts go without a type code, unlike the flags beside them, and the reader takes them
    // raw too.
    w.Surowe(static_cast<std::int16_t>(d.LiczbaKrawedzi));
    w.Boolean(d.Ostroslup);
    w.Surowe(static_cast<std::int16_t>(M));
    w.Boolean(d.Ostroslup);
    // A record takes 44 bytes: two tagged integers of 4 and six tagged singles of 6. With 12 lines
    // and 3 marked segments, 12 records are written and the last 9 hold zeros.
    for (int i = 0; i < d.LiczbaKrawedzi; ++i) {
        const OdcinekNaBryle o = i < M ? d.Odcinki[static_cast<size_t>(i)] : OdcinekNaBryle{};
        w.Integer(o.KrawedzPoczatku);
        w.Single(o.UlamekPoczatku);
        w.Single(o.o.x1);
        w.Single(o.o.y1);
        w.Integer(o.KrawedzKonca);
        w.Single(o.UlamekKonca);
        w.Single(o.o.x2);
        w.Single(o.o.y2);
    }
    for (const auto& l : d.Linie) {
        w.String(l[0]);
        w.String(l[1]);
    }
    for (const auto& l : d.Literki) {
        w.Single(l.Lewy);
        w.Single(l.Gora);
        w.String(l.Litera);
    }
    w.Integer(d.LiczbaWierzcholkow);
    w.String(d.Tekst);
    return b;
}

std::optional<DaneRysunku> CzytajDaneRysunku(std::string_view bajty)
{
    DaneRysunku d;
    Czytelnik r(bajty);
    r.Na(kPozKolorRysowania);
    d.KolorRysowania = r.Surowe<std::int32_t>();
    r.Na(kPozKolorDrugi);
    d.KolorDrugi = r.Surowe<std::int32_t>();
    r.Na(kPozSkalaX);
    d.SkalaX = r.Surowe<float>();
    r.Na(kPozSkalaY);
    d.SkalaY = r.Surowe<float>();
    r.Na(kPozDalsze);
    const int N = r.Surowe<std::int16_t>();
    d.Ostroslup = r.Boolean();
    const int M = r.Surowe<std::int16_t>();
    // The second copy of the flag is checked for its type and value, but its result is not kept.
    r.Boolean();
    if (!r.Dobry() || !DobraSkala(d.SkalaX) || !DobraSkala(d.SkalaY) || N < 0 || N > kPojemnoscKrawedzi || M < 0 ||
        M > N)
        return std::nullopt;
    d.LiczbaKrawedzi = N;
    for (int i = 0; i < N && r.Dobry(); ++i) {
        OdcinekNaBryle o;
        o.KrawedzPoczatku = r.Integer();
        o.UlamekPoczatku = r.Single();
        o.o.x1 = r.Single();
        o.o.y1 = r.Single();
        o.KrawedzKonca = r.Integer();
        o.UlamekKonca = r.Single();
        o.o.x2 = r.Single();
        o.o.y2 = r.Single();
        const bool skonczone = std::isfinite(o.UlamekPoczatku) && std::isfinite(o.UlamekKonca) &&
                               std::isfinite(o.o.x1) && std::isfinite(o.o.y1) && std::isfinite(o.o.x2) &&
                               std::isfinite(o.o.y2);
        // A failed read yields zeros, which pass this test; the loop condition and the last
        // Dobry() check catch that case.
        if (!skonczone) return std::nullopt;
        // Records past M are still read, because reading them is what brings the offset to the
        // calculator's lines.
        if (i < M) d.Odcinki.push_back(o);
    }
    for (auto& l : d.Linie) {
        l[0] = r.String();
        l[1] = r.String();
    }
    for (auto& l : d.Literki) {
        l.Lewy = r.Single();
        l.Gora = r.Single();
        l.Litera = r.String();
    }
    d.LiczbaWierzcholkow = r.Integer();
    d.Tekst = r.String();
    // One check covers the reads since the counts, as a bad reader never becomes good again.
    if (!r.Dobry()) return std::nullopt;
    return d;
}

}  // namespace narvoA::bryly
