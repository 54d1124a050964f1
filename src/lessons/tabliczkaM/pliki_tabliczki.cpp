/*
 * Converts the table's settings and test ratios to and from fixed binary layouts and picks a
 * reward link from a text. Positions in these layouts count from 1, and Wpisz and Odczytaj
 * subtract the 1. A file is built complete in memory before Zapisz hands it over, and DopiszPostep
 * reads the old ratios through CzytajPostepy, so whatever that rejects is replaced by a fresh
 * list.
 */
#include "lessons/tabliczkaM/pliki_tabliczki.h"

#include <QFileInfo>
#include <algorithm>
#include <QIODevice>
#include <QUrl>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/tekst.h"
#include "platform/pliki.h"
#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {

constexpr int kPozycjaLiczby = 10;

// k counts from 0: the first ratio starts at 20 and the twentieth at 210. Each takes four bytes of
// its ten.
int PozycjaWyniku(int k)
{
    return 20 + 10 * k;
}

// Nothing checks the bounds, so the buffer must already have its full size.
template <class T>
void Wpisz(std::string& bajty, int pozycja, T wartosc)
{
    std::memcpy(bajty.data() + pozycja - 1, &wartosc, sizeof wartosc);  // little-endian, as the files are
}

template <class T>
T Odczytaj(const std::string& bajty, int pozycja)
{
    T v;
    // Copied rather than cast, because the offsets are not aligned for the type: position 20 is
    // offset 19.
    std::memcpy(&v, bajty.data() + pozycja - 1, sizeof v);
    return v;
}

bool Zapisz(const std::string& plik, const std::string& bajty)
{
    return ZapiszCalyPlik(NaUnicode(plik), [&](QIODevice& d) {
        return d.write(bajty.data(), static_cast<qint64>(bajty.size())) == static_cast<qint64>(bajty.size());
    });
}

}  // namespace

PlikMiejsca PlikTabliczki(const std::string& folder)
{
    return {folder + "img/table.dat", 5, 15, kDlugoscTabliczki};
}

std::string PlikPostepow(const std::string& folder)
{
    return folder + "img/prog.dat";
}

std::string ListaAdresow(const std::string& folder)
{
    return folder + "Adres.txt";
}

std::string PoleSciezki(std::string sciezka, const std::string& folder)
{
    // An empty folder would be found at every step without anything being erased, and the loop
    // would not end.
    if (!folder.empty())
        for (auto p = sciezka.find(folder); p != std::string::npos; p = sciezka.find(folder, p))
            sciezka.erase(p, folder.size());
    // Cuts or pads in one step: with the folder "C:/n/", the path "C:/n/img/a.bmp" becomes
    // "img/a.bmp" and 391 blanks.
    sciezka.resize(kDlugoscSciezki, ' ');
    return sciezka;
}

std::string SciezkaZPola(std::string_view pole, const std::string& folder)
{
    const std::string s = Trim(pole);
    // Without this a blank field would come back as the folder itself instead of no picture.
    if (s.empty()) return {};
    return QFileInfo(NaUnicode(s)).isAbsolute() ? s : folder + s;
}

std::optional<std::string> CzytajSciezke(const std::string& plik)
{
    const auto bajty = CzytajPlik(plik);
    if (!bajty || static_cast<int>(bajty->size()) < kDlugoscTabliczki) return std::nullopt;
    return bajty->substr(kPozycjaSciezki - 1, kDlugoscSciezki);
}

bool ZapiszTabliczke(const std::string& folder, double lewy, double gora, const std::string& sciezka)
{
    const PlikMiejsca p = PlikTabliczki(folder);
    std::string bajty(kDlugoscTabliczki, '\0');
    Wpisz(bajty, p.pozycjaLewy, static_cast<std::int32_t>(std::lround(lewy)));
    Wpisz(bajty, p.pozycjaGora, static_cast<std::int32_t>(std::lround(gora)));
    bajty.replace(kPozycjaSciezki - 1, kDlugoscSciezki, PoleSciezki(sciezka, folder));
    return Zapisz(p.sciezka, bajty);
}

std::vector<float> CzytajPostepy(const std::string& plik)
{
    const auto bajty = CzytajPlik(plik);
    if (!bajty || bajty->size() < static_cast<size_t>(kPozycjaLiczby + 1)) return {};
    const int n = std::clamp<int>(Odczytaj<std::int16_t>(*bajty, kPozycjaLiczby), 0, kMaksWynikow);
    // The last ratio must fit whole: three ratios end at position 43, so 42 bytes are too few.
    if (n > 0 && bajty->size() < static_cast<size_t>(PozycjaWyniku(n - 1) + 3)) return {};
    std::vector<float> wyniki;
    for (int k = 0; k < n; ++k) {
        const float q = Odczytaj<float>(*bajty, PozycjaWyniku(k));
        // Written as a negation so that NaN fails too. One bad ratio discards the whole list.
        if (!(q >= 0 && q <= 1)) return {};
        wyniki.push_back(q);
    }
    return wyniki;
}

// stosunek must lie in 0 to 1, otherwise the next reading rejects the file with all its ratios.
std::optional<std::vector<float>> DopiszPostep(const std::string& plik, float stosunek)
{
    std::vector<float> wyniki = CzytajPostepy(plik);
    wyniki.push_back(stosunek);
    if (static_cast<int>(wyniki.size()) > kMaksWynikow) wyniki.erase(wyniki.begin());
    const int n = static_cast<int>(wyniki.size());
    // n is at least 1 after the push, and a full list of twenty makes 213 bytes.
    std::string bajty(PozycjaWyniku(n - 1) + 3, '\0');
    Wpisz(bajty, kPozycjaLiczby, static_cast<std::int16_t>(n));
    for (int k = 0; k < n; ++k)
        Wpisz(bajty, PozycjaWyniku(k), wyniki[k]);
    if (!Zapisz(plik, bajty)) return std::nullopt;
    return wyniki;
}

std::optional<QUrl> AdresNagrody(std::string_view tekst, float r)
{
    const std::string t = Replace(tekst, "\r\n\r\n", "\r\n");
    std::vector<std::string> kawalki;
    for (size_t od = 0;;) {
        const auto p = t.find("\r\n", od);
        kawalki.push_back(t.substr(od, p == std::string::npos ? std::string::npos : p - od));
        if (p == std::string::npos) break;
        od = p + 2;
    }
    const int u = static_cast<int>(kawalki.size()) - 1;
    // Three links, each closed by a line break, give four pieces and u = 3, so the index is r
    // times 2, rounded: 0, 1 or 2. The outer links get half the share of the middle one. A single
    // piece is handled apart, since u - 1 would be -1 there.
    const int i = u == 0 ? 0 : static_cast<int>(std::nearbyint(static_cast<double>(r) * (u - 1)));
    const QUrl url(NaUnicode(Trim(kawalki[i])), QUrl::StrictMode);
    const QString schemat = url.scheme().toLower();
    if (!url.isValid() || (schemat != "http" && schemat != "https") || url.host().isEmpty()) return std::nullopt;
    return url;
}

}  // namespace narvoA
