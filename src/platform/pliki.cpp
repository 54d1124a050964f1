#include "platform/pliki.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {

std::optional<QByteArray> CzytajBajty(const std::string& plik, int pozycja, int ile)
{
    if (pozycja < 1)
        return std::nullopt;
    QFile f(NaUnicode(plik));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bajty(ile, '\0');
    if (f.seek(pozycja - 1)) {
        const QByteArray przeczytane = f.read(ile);
        std::memcpy(bajty.data(), przeczytane.constData(), static_cast<std::size_t>(przeczytane.size()));
    }
    return bajty;
}

bool ZapiszBajty(const std::string& plik, int pozycja, const QByteArray& pole)
{
    if (pozycja < 1)
        return false;
    const QString nazwa = NaUnicode(plik);
    QByteArray tresc;
    {
        QFile stary(nazwa);
        if (stary.exists()) {
            if (!stary.open(QIODevice::ReadOnly))
                return false;
            tresc = stary.readAll();
        }
    }
    const qsizetype koniec = pozycja - 1 + pole.size();
    if (tresc.size() < koniec)
        tresc.append(koniec - tresc.size(), '\0');
    tresc.replace(pozycja - 1, pole.size(), pole);
    return ZapiszCalyPlik(nazwa, [&](QIODevice& nowy) { return nowy.write(tresc) == tresc.size(); });
}

template <typename T>
std::optional<T> CzytajPole(const std::string& plik, int pozycja)
{
    const auto bajty = CzytajBajty(plik, pozycja, sizeof(T));
    if (!bajty)
        return std::nullopt;
    return qFromLittleEndian<T>(bajty->constData());
}

template <typename T>
bool ZapiszPole(const std::string& plik, int pozycja, T wartosc)
{
    QByteArray pole(sizeof(T), '\0');
    qToLittleEndian<T>(wartosc, pole.data());
    return ZapiszBajty(plik, pozycja, pole);
}

}  // namespace

bool ZapiszCalyPlik(const QString& sciezka, const std::function<bool(QIODevice&)>& tresc)
{
    QSaveFile nowy(sciezka);
    if (!nowy.open(QIODevice::WriteOnly))
        return false;
    // A buffered write reports success before the bytes reach the disk, and
    // commit() renames even when its own flush met a full disk: flush first.
    // Some file systems report a full disk only when the data is synced.
    const bool zapisany = tresc(nowy) && nowy.flush() && (::fsync(nowy.handle()) == 0 || errno == EINVAL);
    if (!zapisany) {
        nowy.cancelWriting();
        return false;
    }
    return nowy.commit();
}

std::string PolaczSciezke(std::string_view folder, std::string_view nazwa)
{
    std::string wynik(folder);
    while (!wynik.empty() && wynik.back() == '/')
        wynik.pop_back();
    while (!nazwa.empty() && nazwa.front() == '/')
        nazwa.remove_prefix(1);
    wynik += '/';
    wynik += nazwa;
    return wynik;
}

bool PlikIstnieje(const std::string& sciezka)
{
    return QFileInfo(NaUnicode(sciezka)).isFile();
}

std::optional<std::int16_t> CzytajInteger(const std::string& plik, int pozycja)
{
    return CzytajPole<std::int16_t>(plik, pozycja);
}
std::optional<std::int32_t> CzytajLong(const std::string& plik, int pozycja)
{
    return CzytajPole<std::int32_t>(plik, pozycja);
}
std::optional<float> CzytajSingle(const std::string& plik, int pozycja)
{
    return CzytajPole<float>(plik, pozycja);
}
std::optional<double> CzytajDouble(const std::string& plik, int pozycja)
{
    return CzytajPole<double>(plik, pozycja);
}

bool ZapiszInteger(const std::string& plik, int pozycja, std::int16_t wartosc)
{
    return ZapiszPole(plik, pozycja, wartosc);
}
bool ZapiszLong(const std::string& plik, int pozycja, std::int32_t wartosc)
{
    return ZapiszPole(plik, pozycja, wartosc);
}
bool ZapiszSingle(const std::string& plik, int pozycja, float wartosc)
{
    return ZapiszPole(plik, pozycja, wartosc);
}
bool ZapiszDouble(const std::string& plik, int pozycja, double wartosc)
{
    return ZapiszPole(plik, pozycja, wartosc);
}

}  // namespace narvoA
