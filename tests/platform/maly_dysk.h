#pragma once
// A file system of a few kilobytes of its own, mounted over a folder for the
// time of a test and filled to the last block, so that a write there meets a
// really full disk. Mounting needs root; Blad() says why it is not there.
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <string>

namespace narvoA {

class MalyDysk {
public:
    explicit MalyDysk(const QString& folder) : folder_(QFile::encodeName(folder))
    {
        if (::geteuid() != 0) {
            blad_ = "mounting a small file system needs root";
            return;
        }
        if (::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=16k") != 0) {
            blad_ = std::string("cannot mount a small file system: ") + std::strerror(errno);
            return;
        }
        zamontowany_ = true;
    }
    ~MalyDysk()
    {
        if (zamontowany_) ::umount2(folder_.constData(), MNT_DETACH);
    }
    MalyDysk(const MalyDysk&) = delete;
    MalyDysk& operator=(const MalyDysk&) = delete;

    const std::string& Blad() const { return blad_; }

    // Takes every block still free; unbuffered, so the last write that does
    // not fit fails at once.
    void Zapelnij() const
    {
        QFile f(QFile::decodeName(folder_) + "/zapelnienie");
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray blok(512, 'z');
        while (f.write(blok) == blok.size()) {
        }
    }

private:
    QByteArray folder_;
    std::string blad_;
    bool zamontowany_ = false;
};

}  // namespace narvoA
