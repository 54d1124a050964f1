#include "graphs/wykres_statystyczny.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "common/kolory.h"
#include "common/stan_okna.h"
#include "common/stan_rysunku.h"
#include "engine/liczby.h"
#include "engine/tekst.h"
#include "graphs/okno_wykresow.h"
#include "mainwindow/panels/kontrolki.h"
#include "mainwindow/panels/panele.h"
#include "graphs/stan_wykresu.h"
#include "mainwindow/plane/plaszczyzna.h"
#include "mainwindow/plane/uslugi.h"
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

std::optional<DaneStatystyczne> DaneZTabeli(const std::vector<std::string>& etykiety,
                                            const std::vector<std::string>& wartosci, std::string_view separator)
{
    DaneStatystyczne d;
    double maks = -1E9, min = 100000;
    for (std::size_t c = 1; c < wartosci.size(); ++c) {
        if (wartosci[c].empty() || wartosci[c] == "#") continue;
        const auto v = LiczbaCala(wartosci[c], separator);
        if (!v) continue;
        d.wartosci.push_back(Zaokraglij(*v, 4));
        d.etykiety.push_back(c < etykiety.size() ? etykiety[c] : std::string());
        maks = std::max(maks, d.wartosci.back());
        min = std::min(min, d.wartosci.back());
    }
    if (d.wartosci.empty()) return std::nullopt;
    if (std::abs(min) > std::abs(maks) || (min < 0 && maks < 0)) maks = std::abs(min);
    d.maks = maks;
    d.min = min;
    return d;
}

int StylSlupkow(bool wypelnienie1, bool wypelnienie2, bool styl)
{
    if (!styl) return wypelnienie1 ? 4 : wypelnienie2 ? 0 : 1;
    return wypelnienie1 ? 0 : wypelnienie2 ? 7 : 5;
}

std::vector<int> PoziomySiatki(double ymax)
{
    if (ymax <= 1) return {};
    const int q = static_cast<int>(std::lround(0.2 * ymax / 1.1));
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

std::string SzerokoscSlupka(std::string_view tekst, std::string_view separator)
{
    const auto v = LiczbaCala(tekst, separator);
    if (v && std::abs(Zaokraglij(*v, 7)) < 0.05) return "0" + std::string(separator) + "05";
    return std::string(tekst);
}

void WykresStatystyczny::Rysuj(double)
{
    OknoWykresow& o = okno_;
    Plotno* p = o.pic1;
    Siatka* tabela = o.tabeleStatystyki.Grid1;
    if (!p || !tabela) return;
    const Plaszczyzna& pl = o.plaszczyzna;
    const double xmin = pl.lg.x.Wartosc(), xmax = pl.pd.x.Wartosc(), ymax = pl.lg.y.Wartosc();

    QLineEdit* szerokosc = o.boczny.statyk_text[2];
    if (szerokosc) szerokosc->setText(NaUnicode(SzerokoscSlupka(Napis(szerokosc), SeparatorDziesietny)));
    const double h = std::abs(Zaokraglij(LiczbaCala(Napis(szerokosc), SeparatorDziesietny).value_or(1), 4)) * 5 * KrokX;
    const double g = std::abs(Zaokraglij(LiczbaCala(Napis(o.boczny.statyk_text[3]), SeparatorDziesietny).value_or(0),
                                         4)) *
                     10 * KrokX;
    const double b = 2 * h;
    const int L = std::max(1, static_cast<int>(std::lround((h + g) / 0.05)));

    std::vector<std::string> etykiety, wartosci;
    for (int c = 0; c < tabela->Cols(); ++c) {
        etykiety.push_back(tabela->TextMatrix(0, c));
        wartosci.push_back(tabela->TextMatrix(1, c));
    }
    const auto dane = DaneZTabeli(etykiety, wartosci, SeparatorDziesietny);
    if (!dane) return;
    StanPlaszczyzny& st = okno_.plaszczyzna.rysunek;
    st.LiczbaDanych = static_cast<int>(dane->wartosci.size());
    st.MaksDanych = static_cast<float>(dane->maks);
    for (int k = 0; k < st.LiczbaDanych && k < kMaksPunktowWykresu; ++k) {
        PunktyWykresuY[k + 1][1] = dane->wartosci[k];
        okno_.wykres->PunktyWykresuTekst[k + 1][0] = dane->etykiety[k];
    }
    o.plaszczyzna.NowyUklad();
    o.uslugi.PrzerysujWszystko();
    st.SkalaDanych = static_cast<float>(1.2 * st.MaksDanych / ymax);
    if (st.SkalaDanych == 0) st.SkalaDanych = 1;

    p->UstawGruboscPiora(static_cast<int>(GruboscPiora));
    p->UstawKolorPiora(static_cast<long>(KolorRysowania));
    p->UstawRozmiarCzcionki(RozmiarMini);
    const auto etykieta = [&](int i, double x) {
        const std::string t = Left(dane->etykiety[i], L);
        p->UstawBiezace(x - 0.08 * static_cast<double>(t.size()) / 2, dane->wartosci[i] >= 0 ? -0.04 : 0.23);
        p->Pisz(t);
    };
    const bool styl = Zaznaczony(o.kolumnaPrawa.styl);
    double x0 = 10 * KrokX - h;
    if (Zaznaczony(o.menus.wykres_statyk[1])) {
        p->UstawStylLinii(styl ? StylLinii::Kropkowana : StylLinii::Ciagla);
        double x1 = x0 + g + b;
        for (int i = 0; i + 1 < st.LiczbaDanych; ++i) {
            x0 += b;
            x1 += b;
            if (x1 > xmax) break;
            if (x0 > xmin + 0.6) {
                p->Linia(x0, dane->wartosci[i] / st.SkalaDanych, x1, dane->wartosci[i + 1] / st.SkalaDanych);
                etykieta(i, x0);
            }
            x0 += g;
            x1 += g;
        }
        if (x0 + b <= xmax) etykieta(st.LiczbaDanych - 1, x0 + b);
    } else {
        p->UstawStylLinii(StylLinii::Ciagla);
        const int styl0 = StylSlupkow(Wcisniety(o.pasek.wypel[0]), Wcisniety(o.pasek.wypel[1]), styl);
        const bool demo = Wcisniety(o.boczny.statyk_demo);
        int wypelnienie = styl0;
        for (int i = 0; i < st.LiczbaDanych; ++i) {
            x0 += b;
            if (x0 > xmax) break;
            Kolor kolor = KolorRysowania;
            if (demo) {
                wypelnienie = wypelnienie == 4 ? 7 : 4;
                kolor = wypelnienie == 7 ? KolorDrugi : KolorWykresu1;
            }
            if (x0 > xmin + 0.6) {
                p->UstawStylWypelnienia(static_cast<StylWypelnienia>(wypelnienie));
                p->UstawKolorWypelnienia(static_cast<long>(kolor));
                p->Prostokat(x0 - h, 0, x0 + h, dane->wartosci[i] / st.SkalaDanych, static_cast<long>(kolor));
                etykieta(i, x0);
            }
            x0 += g;
        }
        p->UstawStylWypelnienia(StylWypelnienia::Przezroczyste);
    }

    p->UstawGruboscPiora(1);
    p->UstawStylLinii(StylLinii::Kropkowana);
    p->UstawKolorPiora(static_cast<long>(KolorOsi));
    if (st.MaksDanych > 0)
        for (int k : PoziomySiatki(ymax)) {
            const std::string opis = OpisPoziomu(k * st.SkalaDanych);
            const std::string wciecie(static_cast<std::size_t>(std::max(0, 10 - 2 * static_cast<int>(opis.size()))),
                                      ' ');
            p->UstawBiezace(xmin + 0.1, k + 0.1);
            p->Pisz(wciecie + opis);
            p->Linia(xmin + 0.6, k, xmax, k);
            if (dane->min < 0) {
                p->UstawBiezace(xmin + 0.1, -k + 0.1);
                p->Pisz(wciecie + "-" + opis);
                p->Linia(xmin + 0.6, -k, xmax, -k);
            }
        }
    p->UstawKolorPiora(static_cast<long>(KolorRysowania));
    p->UstawStylLinii(styl ? StylLinii::Kropkowana : StylLinii::Ciagla);
    p->UstawGruboscPiora(static_cast<int>(GruboscPiora));
}

}  // namespace narvoA
