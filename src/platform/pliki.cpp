#include "platform/pliki.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/strona_kodowa.h"

namespace narvoA {

namespace {

// Up to `ile` bytes from offset `od` of a regular file, fewer at its end.
// Nothing when the path names no regular file: an open of a FIFO waits for
// a writer, and a device such as /dev/zero never ends. The file is opened
// without waiting and asked what it is once open, so nothing can be swapped
// in between.
std::optional<QByteArray> CzytajZwykly(const QString& sciezka, qint64 od, qint64 ile)
{
    const int fd = ::open(QFile::encodeName(sciezka).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<QByteArray> wynik;
    struct stat opis {};
    if (::fstat(fd, &opis) == 0 && S_ISREG(opis.st_mode)) {
        QByteArray bajty(ile, '\0');
        qint64 przeczytane = 0;
        ssize_t n = 1;
        while (przeczytane < ile && n > 0) {
            n = ::pread(fd, bajty.data() + przeczytane, static_cast<std::size_t>(ile - przeczytane), od + przeczytane);
            if (n > 0)
                przeczytane += n;
            else if (n < 0 && errno == EINTR)
                n = 1;
        }
        if (n >= 0) {
            bajty.truncate(przeczytane);
            wynik = std::move(bajty);
        }
    }
    ::close(fd);
    return wynik;
}

std::optional<QByteArray> CzytajBajty(const std::string& plik, int pozycja, int ile)
{
    if (pozycja < 1) return std::nullopt;
    auto bajty = CzytajZwykly(NaUnicode(plik), pozycja - 1, ile);
    if (bajty) bajty->append(ile - bajty->size(), '\0');
    return bajty;
}

bool ZapiszBajty(const PlikPol& plik, int pozycja, const QByteArray& pole)
{
    if (pozycja < 1) return false;
    const QString nazwa = NaUnicode(plik.sciezka);
    const qsizetype koniec = pozycja - 1 + pole.size();
    QByteArray tresc;
    if (QFileInfo::exists(nazwa)) {
        // Only the format is read and written again, however long the file
        // has grown: what follows it is no part of it.
        const auto stara = CzytajZwykly(nazwa, 0, std::max<qsizetype>(plik.dlugosc, koniec));
        if (!stara) return false;
        tresc = *stara;
    } else {
        tresc = QByteArray::fromStdString(plik.nowy);
    }
    if (tresc.size() < koniec) tresc.append(koniec - tresc.size(), '\0');
    tresc.replace(pozycja - 1, pole.size(), pole);
    return ZapiszCalyPlik(nazwa, [&](QIODevice& nowy) { return nowy.write(tresc) == tresc.size(); });
}

template <typename T>
std::optional<T> CzytajPole(const std::string& plik, int pozycja)
{
    const auto bajty = CzytajBajty(plik, pozycja, sizeof(T));
    if (!bajty) return std::nullopt;
    return qFromLittleEndian<T>(bajty->constData());
}

template <typename T>
bool ZapiszPole(const PlikPol& plik, int pozycja, T wartosc)
{
    QByteArray pole(sizeof(T), '\0');
    qToLittleEndian<T>(wartosc, pole.data());
    return ZapiszBajty(plik, pozycja, pole);
}

}  // namespace

bool ZapiszCalyPlik(const QString& sciezka, const std::function<bool(QIODevice&)>& tresc)
{
    // Only a regular file is replaced: a FIFO or a device is no program file,
    // and a link to one would have the device itself replaced.
    const QFileInfo stary(sciezka);
    if (stary.exists() && !stary.isFile()) return false;
    QSaveFile nowy(sciezka);
    if (!nowy.open(QIODevice::WriteOnly)) return false;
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

bool ZapiszInteger(const PlikPol& plik, int pozycja, std::int16_t wartosc)
{
    return ZapiszPole(plik, pozycja, wartosc);
}
bool ZapiszLong(const PlikPol& plik, int pozycja, std::int32_t wartosc)
{
    return ZapiszPole(plik, pozycja, wartosc);
}
bool ZapiszSingle(const PlikPol& plik, int pozycja, float wartosc)
{
    return ZapiszPole(plik, pozycja, wartosc);
}
bool ZapiszDouble(const PlikPol& plik, int pozycja, double wartosc)
{
    return ZapiszPole(plik, pozycja, wartosc);
}

WynikZapisu PrzyczynaBleduZapisu(const std::string& plik)
{
    const QFileInfo cel(NaUnicode(plik));
    const QFileInfo folder(cel.absolutePath());
    const bool odmowa = (cel.exists() && !cel.isWritable()) || (folder.isDir() && !folder.isWritable());
    return odmowa ? WynikZapisu::TylkoDoOdczytu : WynikZapisu::Blad;
}

WynikZapisu ZapiszPlik(const std::string& plik, std::string_view tresc)
{
    const bool zapisany = ZapiszCalyPlik(NaUnicode(plik), [&](QIODevice& f) {
        return f.write(tresc.data(), static_cast<qint64>(tresc.size())) == static_cast<qint64>(tresc.size());
    });
    return zapisany ? WynikZapisu::Zapisany : PrzyczynaBleduZapisu(plik);
}

std::optional<std::string> CzytajPlik(const std::string& plik)
{
    QFile f(NaUnicode(plik));
    if (!QFileInfo(f).isFile() || !f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bajty = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return bajty.toStdString();
}

}  // namespace narvoA
