/*
 * Keeps a window's left and top edge in twips as two little-endian 4-byte integers inside a small
 * file. Both directions start from Poczatek, which returns an empty string on failure: the reader
 * then reports no place, the writer starts from zeros. PrzytnijDoEkranu can take the place read
 * and the twips of DostepnyEkran directly.
 */
#include "lessons/kit/miejsce_okna.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/pliki.h"
#include "platform/strona_kodowa.h"
#include "platform/twipy.h"

namespace narvoA {

namespace {

QString Sciezka(const std::string& s)
{
    return NaUnicode(s);
}

// The first `ile` bytes of a regular file, fewer when it is shorter.
std::string Poczatek(const std::string& sciezka, int ile)
{
    const QString s = Sciezka(sciezka);
    if (!QFileInfo(s).isFile()) return {};
    QFile f(s);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.read(ile).toStdString();
}

std::int32_t Long(const std::string& bajty, int pozycja)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bajty[pozycja - 1 + i]);
    return static_cast<std::int32_t>(v);
}

void WpiszLong(std::string& bajty, int pozycja, std::int32_t wartosc)
{
    const auto v = static_cast<std::uint32_t>(wartosc);
    for (int i = 0; i < 4; ++i)
        bajty[pozycja - 1 + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Positions are 1-based and a field is 4 bytes, so its last byte is position + 3: fields at 1 and
// 5 need 8 bytes.
int Koniec(const PlikMiejsca& p)
{
    return std::max(p.pozycjaLewy, p.pozycjaGora) + 3;
}

}  // namespace

std::optional<QPointF> CzytajMiejsce(const PlikMiejsca& plik)
{
    const std::string bajty = Poczatek(plik.sciezka, Koniec(plik));
    if (static_cast<int>(bajty.size()) < Koniec(plik)) return std::nullopt;
    return QPointF(Long(bajty, plik.pozycjaLewy), Long(bajty, plik.pozycjaGora));
}

bool ZapiszMiejsce(const PlikMiejsca& plik, double lewy, double gora)
{
    const int dlugosc = std::max(plik.dlugosc, Koniec(plik));
    std::string bajty = Poczatek(plik.sciezka, dlugosc);
    // Pads a short or new file with zeros, so that both fields lie inside the string before
    // WpiszLong indexes it.
    bajty.resize(dlugosc, '\0');
    WpiszLong(bajty, plik.pozycjaLewy, static_cast<std::int32_t>(std::lround(lewy)));
    WpiszLong(bajty, plik.pozycjaGora, static_cast<std::int32_t>(std::lround(gora)));
    return ZapiszPlik(plik.sciezka, bajty) == WynikZapisu::Zapisany;
}

QPointF PrzytnijDoEkranu(QPointF miejsce, double szerokosc, double wysokosc, const QRectF& ekran)
{
    // On a span of 15000 from 0, a window 4000 wide at 14000 moves to 11000; one 16000 wide gets
    // the limit -1000, and the outer max returns 0.
    auto przytnij = [](double v, double od, double dlugosc, double rozmiar) {
        return std::max(od, std::min(v, od + dlugosc - rozmiar));
    };
    return {przytnij(miejsce.x(), ekran.left(), ekran.width(), szerokosc),
            przytnij(miejsce.y(), ekran.top(), ekran.height(), wysokosc)};
}

QRectF DostepnyEkran()
{
    const QScreen* ekran = QGuiApplication::primaryScreen();
    if (!ekran) return QRectF(0, 0, SzerokoscEkranu(), WysokoscEkranu());
    const QRect r = ekran->availableGeometry();
    return QRectF(PikseleNaTwipy(r.left()), PikseleNaTwipy(r.top()), PikseleNaTwipy(r.width()),
                  PikseleNaTwipy(r.height()));
}

}  // namespace narvoA
