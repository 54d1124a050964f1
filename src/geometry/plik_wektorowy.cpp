#include "geometry/plik_wektorowy.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace narvoA {

namespace {

enum Kod : std::int16_t { kInteger = 2, kLong = 3, kSingle = 4, kDouble = 5, kDate = 7, kString = 8, kBoolean = 11 };

constexpr int kMinInteger = std::numeric_limits<std::int16_t>::min();
constexpr int kMaxInteger = std::numeric_limits<std::int16_t>::max();

// What the program itself writes, and so all that a drawing may hold: the
// draw styles 0..6 and fill styles 0..7 of the canvas, colours of the RGB
// cube, pen and dot widths that the widest window draws with, and places
// and sizes within a million units, some thousands of the largest views
// away from the origin.
constexpr int kNajwiekszyStyl = 6;
constexpr int kNajwiekszeWypelnienie = 7;
constexpr Kolor kNajwiekszyKolor = 0xFFFFFF;
constexpr int kNajwiekszaGrubosc = 100;
constexpr float kNajdalej = 1e6f;
// The six transformations of the panel.
constexpr int kOstatniePrzeksztalcenie = 5;

std::size_t U(int i)
{
    return static_cast<std::size_t>(i);
}

// The writer and the reader walk the same layout (Przejdz); each item is one
// call on a reference, which the writer reads and the reader fills.
class Zapis {
public:
    void I(int& v, int = 0, int = 0) { Calkowita(v); }
    void L(Kolor& v) { Bajty(v, 4); }
    void S(float& v, float = 0, float = 0) { Bajty(std::bit_cast<std::uint32_t>(v), 4); }
    void TI(int& v, int = 0, int = 0)
    {
        Calkowita(kInteger);
        Calkowita(v);
    }
    void TB(bool& v)
    {
        Calkowita(kBoolean);
        Calkowita(v ? -1 : 0);
    }
    void TS(std::string& v)
    {
        if (v.size() > std::numeric_limits<std::uint16_t>::max()) za_dlugi_ = true;
        Calkowita(kString);
        Bajty(v.size(), 2);
        tresc_ += v;
    }
    // A whole number as an Integer, anything else as a Double.
    void TN(double& v)
    {
        if (v == std::floor(v) && v >= kMinInteger && v <= kMaxInteger) {
            int n = static_cast<int>(v);
            TI(n);
        } else {
            Calkowita(kDouble);
            Bajty(std::bit_cast<std::uint64_t>(v), 8);
        }
    }
    void Liczba(int& n, int) { I(n); }
    void TLiczba(int& n, int) { TI(n); }
    // A letter as its character's code; an end without a letter as 0.
    void Litera(std::string& l, bool tag)
    {
        int kod = l.empty() ? 0 : static_cast<unsigned char>(l[0]);
        tag ? TI(kod) : I(kod);
    }
    // The last text of the file: the text window's, while it is shown.
    void TekstKoncowy(std::string& v, bool potrzebny)
    {
        std::string t = potrzebny ? v : std::string();
        TS(t);
    }
    bool ZaDlugi() const { return za_dlugi_; }
    std::string& Tresc() { return tresc_; }

private:
    void Calkowita(int v) { Bajty(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2); }
    void Bajty(std::uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            tresc_ += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    std::string tresc_;
    bool za_dlugi_ = false;
};

// Every read checks the bytes left and the item's form; after the first
// failure every read gives 0 and the drawing is refused.
class Odczyt {
public:
    explicit Odczyt(std::string_view b) : b_(b) {}
    bool Dobry() const { return dobry_; }

    void I(int& v) { v = static_cast<std::int16_t>(Bajty(2)); }
    // An Integer from lo to hi.
    void I(int& v, int lo, int hi)
    {
        I(v);
        Sprawdz(v, lo, hi);
    }
    // A colour of the RGB cube.
    void L(Kolor& v)
    {
        v = static_cast<Kolor>(Bajty(4));
        if (v > kNajwiekszyKolor) dobry_ = false;
    }
    void S(float& v) { v = std::bit_cast<float>(static_cast<std::uint32_t>(Bajty(4))); }
    // A Single no further than granica from 0, or from lo to hi.
    void S(float& v, float granica) { S(v, -granica, granica); }
    void S(float& v, float lo, float hi)
    {
        S(v);
        if (!(v >= lo && v <= hi)) dobry_ = false;
    }
    void TI(int& v, int lo = kMinInteger, int hi = kMaxInteger) { v = Calkowita(lo, hi); }
    // A switch is -1 or 0, whatever numeric code carries it.
    void TB(bool& v) { v = Calkowita(-1, 0) != 0; }
    void TS(std::string& v)
    {
        int kod = 0;
        I(kod);
        const std::size_t n = static_cast<std::size_t>(Bajty(2));
        if (kod != kString || !dobry_ || n > b_.size() - p_) {
            dobry_ = false;
            v.clear();
            return;
        }
        v = std::string(b_.substr(p_, n));
        p_ += n;
    }
    // A tagged number of any numeric code.
    void TN(double& v)
    {
        int kod = 0;
        I(kod);
        int n = 0;
        float f = 0;
        Kolor l = 0;
        switch (kod) {
        case kInteger:
        case kBoolean:
            I(n);
            v = n;
            break;
        case kLong:
            L(l);
            v = static_cast<std::int32_t>(l);
            break;
        case kSingle:
            S(f);
            v = f;
            break;
        case kDouble:
        case kDate: v = std::bit_cast<double>(Bajty(8)); break;
        default: dobry_ = false; v = 0;
        }
        if (!std::isfinite(v)) dobry_ = false;
    }
    // A count of records for a list of `pojemnosc` of them.
    void Liczba(int& n, int pojemnosc)
    {
        I(n);
        // A count past its list loops no further than 0.
        if (!Sprawdz(n, 0, pojemnosc)) n = 0;
    }
    void TLiczba(int& n, int pojemnosc) { n = Calkowita(0, pojemnosc); }
    void Litera(std::string& l, bool tag)
    {
        int kod = 0;
        tag ? TI(kod) : I(kod);
        Sprawdz(kod, 0, 255);
        l = dobry_ && kod > 0 ? std::string(1, static_cast<char>(kod)) : std::string();
    }
    // A closed text window's empty text may be missing at the end.
    void TekstKoncowy(std::string& v, bool potrzebny)
    {
        if (potrzebny || p_ < b_.size()) TS(v);
        if (!potrzebny) v.clear();
    }

private:
    int Calkowita(int lo, int hi)
    {
        double v = 0;
        TN(v);
        if (v != std::floor(v)) dobry_ = false;
        return Sprawdz(v, lo, hi) ? static_cast<int>(v) : 0;
    }
    bool Sprawdz(double v, int lo, int hi)
    {
        if (!(v >= lo && v <= hi)) dobry_ = false;
        return dobry_;
    }
    std::uint64_t Bajty(std::size_t n)
    {
        if (!dobry_ || n > b_.size() - p_) {
            dobry_ = false;
            return 0;
        }
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i)
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(b_[p_ + i])) << (8 * i);
        p_ += n;
        return v;
    }
    std::string_view b_;
    std::size_t p_ = 0;
    bool dobry_ = true;
};

// The file's layout, item by item.
template <class Strumien>
void Przejdz(Strumien& s, RysunekWektorowy& r)
{
    Obiekty& o = r.obiekty;
    s.I(o.WykonanePrzek, -1, kOstatniePrzeksztalcenie);
    s.Liczba(o.LiczbaProstych, kMaksProstych + 1);
    s.TLiczba(o.LiczbaOdcinkow, kMaksOdcinkow + 1);
    s.S(r.GruboscPisaka, 1, kNajwiekszaGrubosc);
    s.Liczba(o.LiczbaOkregow, kMaksOkregow + 1);
    s.Liczba(o.LiczbaWektorow, kMaksWektorow + 1);
    s.Liczba(o.LiczbaWektorowSkladowych, kMaksWektorow + 1);
    s.Liczba(o.LiczbaPunktowPomocniczych, kMaksPunktowPomocniczych + 1);
    s.Liczba(o.LiczbaKropek, kMaksPunktow + 1);
    s.I(o.LiczbaWielokatow, 0, kMaksWielokatow);
    s.I(o.JestPitagoras, -1, 0);
    s.TN(r.RodzajWykresu);
    s.Liczba(o.LiczbaPunktow, kMaksPunktow + 1);
    s.TI(r.AutoWypelnienie, -1, 0);
    s.TB(r.PomocniczeWidoczne);

    for (int i = 0; i < o.LiczbaOdcinkow; ++i) {
        Odcinek& d = o.Odcinki[U(i)];
        s.I(d.styl, 0, kNajwiekszyStyl);
        s.L(d.kolor);
        for (float* v : {&d.x1, &d.y1, &d.x2, &d.y2})
            s.S(*v, kNajdalej);
        s.Litera(d.litera1, true);
        s.Litera(d.litera2, false);
    }
    for (std::string* t : {&o.SpisOdcinkow, &o.SpisOkregow, &o.PulaLiter, &o.SpisPunktow})
        s.TS(*t);
    for (int i = 0; i < o.LiczbaProstych; ++i) {
        Prosta& l = o.Proste[U(i)];
        s.I(l.styl, 0, kNajwiekszyStyl);
        s.L(l.kolor);
        // Any slope; a vertical line's is 9999999.
        s.S(l.a, std::numeric_limits<float>::max());
        for (float* v : {&l.x1, &l.y1, &l.x2, &l.y2})
            s.S(*v, kNajdalej);
    }
    for (int i = 0; i < o.LiczbaOkregow; ++i) {
        Okrag& c = o.Okregi[U(i)];
        s.S(c.aspekt, 0, kNajdalej);
        s.I(c.styl, 0, kNajwiekszyStyl);
        s.L(c.kolor);
        s.S(c.r, 0, kNajdalej);
        s.I(c.wypelnienie, 0, kNajwiekszeWypelnienie);
        s.S(c.sx, kNajdalej);
        s.S(c.sy, kNajdalej);
        s.TS(c.nazwa);
    }
    const auto wektory = [&s](auto& lista, int n) {
        for (int i = 0; i < n; ++i) {
            Wektor& v = lista[U(i)];
            s.I(v.styl, 0, kNajwiekszyStyl);
            s.L(v.kolor);
            for (float* x : {&v.x1, &v.y1, &v.x2, &v.y2})
                s.S(*x, kNajdalej);
        }
    };
    wektory(o.Wektory, o.LiczbaWektorow);
    wektory(o.WektorySkladowe, o.LiczbaWektorowSkladowych);
    for (int i = 0; i < o.LiczbaPunktowPomocniczych; ++i) {
        s.S(o.PunktyPomocnicze[U(i)].x, kNajdalej);
        s.S(o.PunktyPomocnicze[U(i)].y, kNajdalej);
    }
    // A dot, and the first fields of a labelled point.
    const auto kropka = [&s](Punkt& k) {
        s.L(k.kolor);
        s.I(k.grubosc, 0, kNajwiekszaGrubosc);
        s.S(k.x, kNajdalej);
        s.S(k.y, kNajdalej);
    };
    for (int i = 0; i < o.LiczbaKropek; ++i)
        kropka(o.Kropki[U(i)]);
    for (int i = 0; i < o.LiczbaPunktow; ++i) {
        Punkt& p = o.Punkty[U(i)];
        kropka(p);
        s.TS(p.nazwa);
        s.I(p.odc1, -1, kMaksOdcinkow);
        s.S(p.polozenie, kNajdalej);
        s.I(p.odc2, -1, kMaksOdcinkow);
        s.I(p.okrag1, -1, kMaksOkregow);
        s.S(p.okrag_sin, kNajdalej);
        s.S(p.okrag_cos, kNajdalej);
        s.I(p.okrag2, -1, kMaksOkregow);
        s.I(p.pkt_wspolny1, -1, 0);
    }

    PaneleRysunku& z = r.panele;
    s.TB(z.LiteryGotyckie);
    for (std::size_t i = 0; i < z.LinieTekstu.size(); ++i) {
        s.TS(z.LinieTekstu[i]);
        s.TS(z.LinieKalkulatora[i]);
    }
    for (std::string& t : z.Definicje)
        s.TS(t);
    s.TB(z.FunkcjaDowolna);
    s.TS(z.TekstW);
    s.TS(z.TekstY);
    s.TS(z.FunkcjeTekst);
    for (bool* b : {&z.FunkcjeWidoczne, &z.PanelDefinicji, &z.Kalkulator, &z.UkladPelny, &z.Autoredraw})
        s.TB(*b);
    s.I(z.KlawiszOkregu, -1, 0);
    // The pool again: this copy is the one a reader keeps.
    s.TS(o.PulaLiter);
    s.I(z.OknoTekstu, -1, 0);
    s.TekstKoncowy(z.TekstOkna, z.OknoTekstu != 0);
}

int Indeks(int i, int liczba)
{
    return i >= -1 && i < liczba ? i : -1;
}

// A graph kind is a whole number, written as an Integer by this program.
bool RodzajPoprawny(double r)
{
    return r == std::floor(r) && r >= kMinInteger && r <= kMaxInteger;
}

bool PulaPoprawna(const std::string& pula)
{
    if (pula.size() != 26) return false;
    for (std::size_t i = 0; i < pula.size(); ++i)
        if (pula[i] != 'a' + static_cast<char>(i) && pula[i] != 'A' + static_cast<char>(i)) return false;
    return true;
}

}  // namespace

std::optional<std::string> ZapiszRysunekWektorowy(const RysunekWektorowy& r)
{
    RysunekWektorowy kopia = r;
    Zapis w;
    Przejdz(w, kopia);
    if (w.ZaDlugi()) return std::nullopt;
    return std::move(w.Tresc());
}

std::unique_ptr<RysunekWektorowy> CzytajRysunekWektorowy(std::string_view bajty)
{
    auto wynik = std::make_unique<RysunekWektorowy>();
    Odczyt r(bajty);
    Przejdz(r, *wynik);
    Obiekty& o = wynik->obiekty;
    if (!r.Dobry() || !RodzajPoprawny(wynik->RodzajWykresu) || !PulaPoprawna(o.PulaLiter))
        return nullptr;
    // No polygon data is kept: a loaded drawing has no polygons.
    o.LiczbaWielokatow = 0;
    for (int i = 0; i < o.LiczbaOdcinkow; ++i) {
        Odcinek& d = o.Odcinki[U(i)];
        for (int& k : d.przyw_odc)
            k = -1;
        for (int e = 0; e < 2; ++e)
            d.okrag1[e] = d.okrag2[e] = -1;
    }
    for (int i = 0; i < o.LiczbaPunktow; ++i) {
        Punkt& p = o.Punkty[U(i)];
        p.odc1 = Indeks(p.odc1, o.LiczbaOdcinkow);
        p.odc2 = Indeks(p.odc2, o.LiczbaOdcinkow);
        p.okrag1 = Indeks(p.okrag1, o.LiczbaOkregow);
        p.okrag2 = Indeks(p.okrag2, o.LiczbaOkregow);
    }
    return wynik;
}

void PrzeniesRysunek(const Obiekty& z, Obiekty& o)
{
    const auto lista = [](const auto& zrodlo, auto& cel, int n) {
        for (int i = 0; i < n; ++i)
            cel[U(i)] = zrodlo[U(i)];
    };
    lista(z.Odcinki, o.Odcinki, z.LiczbaOdcinkow);
    lista(z.Proste, o.Proste, z.LiczbaProstych);
    lista(z.Okregi, o.Okregi, z.LiczbaOkregow);
    lista(z.Wektory, o.Wektory, z.LiczbaWektorow);
    lista(z.WektorySkladowe, o.WektorySkladowe, z.LiczbaWektorowSkladowych);
    lista(z.PunktyPomocnicze, o.PunktyPomocnicze, z.LiczbaPunktowPomocniczych);
    lista(z.Kropki, o.Kropki, z.LiczbaKropek);
    lista(z.Punkty, o.Punkty, z.LiczbaPunktow);
    o.LiczbaOdcinkow = z.LiczbaOdcinkow;
    o.LiczbaProstych = z.LiczbaProstych;
    o.LiczbaOkregow = z.LiczbaOkregow;
    o.LiczbaWektorow = z.LiczbaWektorow;
    o.LiczbaWektorowSkladowych = z.LiczbaWektorowSkladowych;
    o.LiczbaPunktowPomocniczych = z.LiczbaPunktowPomocniczych;
    o.LiczbaKropek = z.LiczbaKropek;
    o.LiczbaPunktow = z.LiczbaPunktow;
    o.SpisOdcinkow = z.SpisOdcinkow;
    o.SpisOkregow = z.SpisOkregow;
    o.PulaLiter = z.PulaLiter;
    o.SpisPunktow = z.SpisPunktow;
    o.WykonanePrzek = z.WykonanePrzek;
    o.LiczbaWielokatow = z.LiczbaWielokatow;
    o.JestPitagoras = z.JestPitagoras;
}

}  // namespace narvoA
