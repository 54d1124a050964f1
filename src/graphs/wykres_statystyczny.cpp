/*
 * Turns the two rows of the statistics table, labels above values, into a line chart or a bar
 * chart on the canvas, with a scale of values at its left edge. Rysuj drives it: a fresh chart may
 * first fill the table from a formula, then reads it, while a redraw skips both steps and draws
 * from the stored points. The free functions do the arithmetic and the choices without touching
 * the window. Heights are divided by one shared scale, SkalaDanych, which must be set before the
 * drawing and the scale lines use it.
 */
#include "graphs/wykres_statystyczny.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "common/kolory.h"
#include "common/stan_okna.h"
#include "common/narvoA.h"
#include "common/stan_rysunku.h"
#include "common/tablice.h"
#include "engine/liczby.h"
#include "engine/komunikat.h"
#include "engine/tekst.h"
#include "engine/wzor.h"
#include "engine/zmienne.h"
#include "graphs/okno_wykresow.h"
#include "panels/kontrolki.h"
#include "panels/panele.h"
#include "graphs/stan_wykresu.h"
#include "plane/plaszczyzna.h"
#include "plane/uslugi.h"
#include "platform/klawisz_obrazkowy.h"
#include "platform/napisy.h"
#include "platform/plotno.h"
#include "platform/siatka.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

using namespace kontrolki;

namespace {

double Zaokraglij(double x, int cyfry)
{
    return ZaokraglijParzyscie(x, cyfry);
}

}  // namespace

// Column 0 holds the row captions, so reading starts at 1. Empty cells, "#" and text that is no
// number are dropped together with their labels, and the rest close up: numbers in columns 1 and 3
// become points 1 and 2. With no number at all the result is nullopt.
std::optional<DaneStatystyczne> DaneZTabeli(const std::vector<std::string>& etykiety,
                                            const std::vector<std::string>& wartosci)
{
    DaneStatystyczne d;
    double maks = -1E9, min = 100000;
    for (std::size_t c = 1; c < wartosci.size(); ++c) {
        if (wartosci[c].empty() || wartosci[c] == "#") continue;
        const auto v = LiczbaZapisu(wartosci[c]);
        if (!v) continue;
        d.wartosci.push_back(Zaokraglij(*v, 4));
        d.etykiety.push_back(c < etykiety.size() ? etykiety[c] : std::string());
        maks = std::max(maks, d.wartosci.back());
        min = std::min(min, d.wartosci.back());
    }
    if (d.wartosci.empty()) return std::nullopt;
    // The maximum serves as the largest distance from the axis, so a deep negative value takes its
    // place: 3 and -8 give 8, and -2 and -5 give 5. The minimum keeps its sign, which later
    // decides whether levels below the axis are drawn.
    if (std::abs(min) > std::abs(maks) || (min < 0 && maks < 0)) maks = std::abs(min);
    d.maks = maks;
    d.min = min;
    return d;
}

// When both fill keys are down the first one wins, whatever the line style.
int StylSlupkow(bool wypelnienie1, bool wypelnienie2, bool styl)
{
    if (!styl) return wypelnienie1 ? 4 : wypelnienie2 ? 0 : 1;
    return wypelnienie1 ? 0 : wypelnienie2 ? 7 : 5;
}

// Levels are whole units of the plane, about five or six up to the top edge: ymax 10 gives the
// step lround(1.82) = 2 and the levels 2, 4, 6, 8, 10.
std::vector<int> PoziomySiatki(double ymax)
{
    if (ymax <= 1) return {};
    const int q = static_cast<int>(std::lround(0.2 * ymax / 1.1));
    // A low view, such as ymax 2, rounds the step to 0, and the loop below would then never end.
    if (q == 0) return {0};
    std::vector<int> poziomy;
    for (int k = q; k <= std::lround(ymax - 0.1); k += q)
        poziomy.push_back(k);
    return poziomy;
}

std::string OpisPoziomu(double v)
{
    const double a = std::abs(v);
    const int cyfry = a > 100 ? 0 : a >= 1 ? 1 : a >= 0.1 ? 2 : 3;
    return FormatOgolny(Zaokraglij(v, cyfry));
}

// A width nearer to zero than 0.05 is raised to 0.05, so that a bar never shrinks to nothing. Text
// that is no number comes back unchanged, and Rozmiary then uses its default.
std::string SzerokoscSlupka(std::string_view tekst, std::string_view separator)
{
    const auto v = LiczbaZapisu(tekst);
    if (v && std::abs(Zaokraglij(*v, 7)) < 0.05) return "0" + std::string(separator) + "05";
    return std::string(tekst);
}

// Works on copies, so a bad formula leaves the table as it was. With "=x^2" an empty third label
// becomes 3 and its value 9. A column whose label is no number keeps the value it had, and one
// where the formula has no value gets "#", which DaneZTabeli skips.
std::optional<WpisyAutomatyczne> WartosciAutomatyczne(std::string_view komorka, std::vector<std::string> etykiety,
                                                      std::vector<std::string> wartosci)
{
    const std::size_t rowna = komorka.find('=');
    Wzor wzor{std::string(rowna == std::string_view::npos ? komorka : komorka.substr(rowna + 1))};
    // A trial run only to learn whether the formula is bad; its value is dropped, since a good
    // formula may still have none at 1.
    wzor.Wartosc(1.0);
    if (wzor.Zly()) return std::nullopt;
    wartosci.resize(etykiety.size());
    for (std::size_t c = 0; c < etykiety.size(); ++c) {
        if (Trim(etykiety[c]).empty()) etykiety[c] = std::to_string(c + 1);
        const auto x = LiczbaZapisu(Trim(etykiety[c]));
        if (!x) continue;
        const auto y = wzor.Wartosc(Zaokraglij(*x, 5));
        wartosci[c] = y ? FormatOgolny(Zaokraglij(*y, 3)) : "#";
    }
    return WpisyAutomatyczne{std::move(etykiety), std::move(wartosci)};
}

std::string KomunikatAutomatu()
{
    // The literals are split after an escape wherever the next letter is a hex digit: \xB9
    // followed directly by c would be read as one longer escape.
    return std::string(PoJezyku("W\xB3\xB9"
                                "czony klawisz automatycznych oblicze\xF1.\r\n"
                                "Wy\xB3\xB9"
                                "cz go lub w pierwszej kolumnie wstaw poprawne wyra\xBF"
                                "enie algebraiczne\r\n"
                                "zawieraj\xB9"
                                "ce zmienn\xB9 ",
                                "On key automated calculations.\r\n"
                                "Turn it off or in the first column, insert the correct algebraic expression\r\n"
                                "containing variable ")) +
           Zmienna + ".";
}

void WykresStatystyczny::WpiszAutomatycznie()
{
    Siatka* tabela = okno_.tabeleStatystyki.Grid1;
    const std::string komorka = Trim(tabela->TextMatrix(1, 0));
    // The row's caption left from the ordinary table is no formula yet: the
    // user types "=" and the formula after it.
    if (komorka.empty() || komorka == Left(ZmiennaY, 1)) return;
    const std::size_t rowna = komorka.find('=');
    WzorBiezacy = rowna == std::string::npos ? komorka : komorka.substr(rowna + 1);
    std::vector<std::string> etykiety, wartosci;
    for (int c = 1; c < tabela->Cols(); ++c) {
        etykiety.push_back(tabela->TextMatrix(0, c));
        wartosci.push_back(tabela->TextMatrix(1, c));
    }
    const auto wpisy = WartosciAutomatyczne(komorka, std::move(etykiety), std::move(wartosci));
    if (!wpisy) {
        PokazKomunikat(KomunikatAutomatu(), IkonaKomunikatu::Informacja);
        return;
    }
    // The vectors were filled from table column 1, so entry c - 1 belongs to column c.
    for (int c = 1; c < tabela->Cols(); ++c) {
        tabela->UstawTextMatrix(0, c, wpisy->etykiety[static_cast<std::size_t>(c - 1)]);
        tabela->UstawTextMatrix(1, c, wpisy->wartosci[static_cast<std::size_t>(c - 1)]);
    }
}

WykresStatystyczny::Wymiary WykresStatystyczny::Rozmiary()
{
    QLineEdit* szerokosc = okno_.boczny.statyk_text[2];
    // The corrected width is written back first, so the box shows the width that is read from it
    // below.
    if (szerokosc) UstawTekstPola(szerokosc, NaUnicode(SzerokoscSlupka(Napis(szerokosc), SeparatorDziesietny)));
    const auto liczba = [](QLineEdit* pole, double brak) {
        return std::abs(Zaokraglij(LiczbaZapisu(Trim(Napis(pole))).value_or(brak), 4));
    };
    Wymiary w;
    // h is half a bar, b the whole bar, g the gap and L the longest label in characters. Width 1
    // gives h = 5 and b = 10 steps of KrokX; with h + g = 0.5 a label may have 10 characters.
    w.h = liczba(szerokosc, 1) * 5 * KrokX;
    w.g = liczba(okno_.boczny.statyk_text[3], 0) * 10 * KrokX;
    w.b = 2 * w.h;
    w.L = static_cast<int>(std::lround((w.h + w.g) / 0.05));
    return w;
}

// The values go to the chart's memory, where a redraw finds them.
bool WykresStatystyczny::CzytajTabele()
{
    Siatka* tabela = okno_.tabeleStatystyki.Grid1;
    std::vector<std::string> etykiety, wartosci;
    for (int c = 0; c < tabela->Cols(); ++c) {
        etykiety.push_back(tabela->TextMatrix(0, c));
        wartosci.push_back(tabela->TextMatrix(1, c));
    }
    const auto dane = DaneZTabeli(etykiety, wartosci);
    if (!dane) return false;
    StanPlaszczyzny& st = okno_.plaszczyzna.rysunek;
    // Values beyond the capacity are cut off here, though the maximum and minimum still cover
    // them.
    st.LiczbaDanych = std::min(static_cast<int>(dane->wartosci.size()), kMaksPunktowWykresu);
    st.MaksDanych = static_cast<float>(dane->maks);
    st.MinDanych = static_cast<float>(dane->min);
    for (int k = 0; k < st.LiczbaDanych; ++k) {
        // Points are stored from index 1, and the drawing loops count the same way.
        PunktyWykresuY[k + 1][1] = dane->wartosci[static_cast<std::size_t>(k)];
        okno_.wykres->PunktyWykresuTekst[k + 1][0] = dane->etykiety[static_cast<std::size_t>(k)];
    }
    okno_.plaszczyzna.NowyUklad();
    okno_.uslugi.PrzerysujWszystko();
    return true;
}

void WykresStatystyczny::Etykieta(const Wymiary& w, int i, double x)
{
    Plotno* p = okno_.pic1;
    const std::string t = Left(okno_.wykres->PunktyWykresuTekst[i][0].str(), std::max(w.L, 0));
    // Half the text's width, at 0.08 a character, centres it: five characters start 0.2 left of x.
    // The label goes on the side of the axis away from its bar, above it for a negative value.
    p->UstawBiezace(x - 0.08 * static_cast<double>(t.size()) / 2, PunktyWykresuY[i][1] >= 0 ? -0.04 : 0.23);
    p->Pisz(t);
}

void WykresStatystyczny::RysujLinie(const Wymiary& w)
{
    const Plaszczyzna& pl = okno_.plaszczyzna;
    const double xmin = pl.lg.x.Wartosc(), xmax = pl.pd.x.Wartosc();
    const StanPlaszczyzny& st = pl.rysunek;
    Plotno* p = okno_.pic1;
    p->UstawStylLinii(Zaznaczony(okno_.kolumnaPrawa.styl) ? StylLinii::Kropkowana : StylLinii::Ciagla);
    // x0 starts one full bar before the first point, as the loop adds b before drawing. With width
    // 1 the first point lies at 15 steps of KrokX, the middle of the first bar in RysujSlupki.
    double x0 = 10 * KrokX - w.h, x1 = x0 + w.g + w.b;
    int i = 1;
    for (; i < st.LiczbaDanych; ++i) {
        x0 += w.b;
        x1 += w.b;
        if (x0 > xmax) return;
        // The strip 0.6 wide at the left edge is kept for the numbers of the scale.
        if (x0 > xmin + 0.6) {
            p->Linia(x0, PunktyWykresuY[i][1] / st.SkalaDanych, x1, PunktyWykresuY[i + 1][1] / st.SkalaDanych);
            Etykieta(w, i, x0);
        }
        x0 += w.g;
        x1 += w.g;
    }
    // The last point starts no segment, so the loop leaves its label to be written here; a single
    // value gets only this label.
    if (st.LiczbaDanych >= 1 && x0 + w.b <= xmax && x0 + w.b > xmin + 0.6) Etykieta(w, i, x0 + w.b);
}

// With the demonstration key the bars take turns of two fills and two
// colours; a redraw swaps the colours.
void WykresStatystyczny::RysujSlupki(const Wymiary& w, bool ponownie)
{
    const Plaszczyzna& pl = okno_.plaszczyzna;
    const double xmin = pl.lg.x.Wartosc(), xmax = pl.pd.x.Wartosc();
    const StanPlaszczyzny& st = pl.rysunek;
    Plotno* p = okno_.pic1;
    p->UstawStylLinii(StylLinii::Ciagla);
    const bool demo = Wcisniety(okno_.boczny.statyk_demo);
    int wypelnienie = StylSlupkow(Wcisniety(okno_.pasek.wypel[0]), Wcisniety(okno_.pasek.wypel[1]),
                                  Zaznaczony(okno_.kolumnaPrawa.styl));
    double x0 = 10 * KrokX - w.h;
    for (int i = 1; i <= st.LiczbaDanych; ++i) {
        x0 += w.b;
        if (x0 > xmax) break;
        Kolor kolor = KolorRysowania;
        if (demo) {
            // The turn is taken even for bars hidden at the left, so each bar keeps its fill and
            // colour when the view moves.
            wypelnienie = wypelnienie == 4 ? 7 : 4;
            kolor = (wypelnienie == 7) != ponownie ? KolorDrugi : KolorWykresu1;
        }
        if (x0 > xmin + 0.6) {
            p->UstawStylWypelnienia(static_cast<StylWypelnienia>(wypelnienie));
            p->UstawKolorWypelnienia(static_cast<long>(kolor));
            p->Prostokat(x0 - w.h, 0, x0 + w.h, PunktyWykresuY[i][1] / st.SkalaDanych, static_cast<long>(kolor));
            Etykieta(w, i, x0);
        }
        x0 += w.g;
    }
    p->UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
}

void WykresStatystyczny::RysujSiatkeWartosci()
{
    const Plaszczyzna& pl = okno_.plaszczyzna;
    const double xmin = pl.lg.x.Wartosc(), xmax = pl.pd.x.Wartosc();
    const StanPlaszczyzny& st = pl.rysunek;
    Plotno* p = okno_.pic1;
    p->UstawGruboscPiora(1);
    p->UstawStylLinii(StylLinii::Kropkowana);
    p->UstawKolorPiora(static_cast<long>(KolorOsi));
    if (st.MaksDanych <= 0) return;
    for (int k : PoziomySiatki(pl.lg.y.Wartosc())) {
        const std::string opis = OpisPoziomu(k * st.SkalaDanych);
        // Pads short numbers towards the right, counting two spaces for each character: "12" gets
        // six.
        const std::string wciecie(static_cast<std::size_t>(std::max(0, 10 - 2 * static_cast<int>(opis.size()))), ' ');
        p->UstawBiezace(xmin + 0.1, k + 0.1);
        p->Pisz(wciecie + opis);
        p->Linia(xmin + 0.6, k, xmax, k);
        if (st.MinDanych < 0) {
            p->UstawBiezace(xmin + 0.1, -k + 0.1);
            p->Pisz(wciecie + "-" + opis);
            p->Linia(xmin + 0.6, -k, xmax, -k);
        }
    }
}

void WykresStatystyczny::Rysuj(double)
{
    OknoWykresow& o = okno_;
    Plotno* p = o.pic1;
    Siatka* tabela = o.tabeleStatystyki.Grid1;
    if (!p || !tabela) return;
    StanPlaszczyzny& st = o.plaszczyzna.rysunek;
    // The flag is taken and cleared at once, so it counts for one drawing only.
    const bool ponownie = st.PrzerysowanieStatystyki;
    st.PrzerysowanieStatystyki = false;
    // Must come before CzytajTabele, which reads the cells this fills in.
    if (!ponownie && Wcisniety(o.boczny.Alto)) WpiszAutomatycznie();

    p->UstawRozmiarCzcionki(RozmiarMini);
    const int kolumna = tabela->currentColumn(), wiersz = tabela->currentRow();
    const Wymiary w = Rozmiary();
    if (!ponownie && !CzytajTabele()) {
        tabela->setCurrentCell(wiersz, kolumna);
        return;
    }
    const double ymax = o.plaszczyzna.lg.y.Wartosc();
    // The largest value reaches ymax / 1.2: with maximum 30 and ymax 6 the scale is 6 and the bar
    // is 5 high. All zeros would give scale 0, hence the 1 below, which avoids a division by zero.
    st.SkalaDanych = static_cast<float>(1.2 * st.MaksDanych / ymax);
    if (st.SkalaDanych == 0) st.SkalaDanych = 1;

    p->UstawGruboscPiora(static_cast<int>(GruboscPiora));
    p->UstawKolorPiora(static_cast<long>(KolorRysowania));
    p->UstawCzcionke(CzcionkaLiter);
    if (Zaznaczony(o.menus.wykres_statyk[1]))
        RysujLinie(w);
    else
        RysujSlupki(w, ponownie);
    RysujSiatkeWartosci();

    if (ponownie) {
        Fokus(p);
    } else {
        if (kolumna >= 0 && kolumna < tabela->Cols() - 1) tabela->setCurrentCell(wiersz, kolumna);
        Fokus(tabela);
    }
    if (tabela->currentColumn() >= 0) tabela->setCurrentCell(wiersz, tabela->currentColumn());
    st.PrzerysowanieStatystyki = false;
    // RysujSiatkeWartosci leaves a thin dotted pen in the axes' colour, so the user's pen is set
    // again.
    p->UstawKolorPiora(static_cast<long>(KolorRysowania));
    p->UstawStylLinii(Zaznaczony(o.kolumnaPrawa.styl) ? StylLinii::Kropkowana : StylLinii::Ciagla);
    p->UstawGruboscPiora(static_cast<int>(GruboscPiora));
    if (Wcisniety(o.kolumnaPrawa.litery) && p->Czcionka() != "Symbolb") {
        p->UstawCzcionke("Symbolb");
        p->UstawPogrubienie(true);
    }
}

}  // namespace narvoA
