/*
 * Answers whether another copy runs by trying a lock file once and remembering the result in one
 * static state.
 */
#include "platform/instancja.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>
#include <optional>

namespace narvoA {

namespace {
struct Blokada {
    QString folder;
    std::unique_ptr<QLockFile> plik;
    // Empty until the first question is answered.
    std::optional<bool> inna;
};

Blokada& StanBlokady()
{
    static Blokada b;
    return b;
}

QString FolderBlokady()
{
    const Blokada& b = StanBlokady();
    if (!b.folder.isEmpty()) return b.folder;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}
}  // namespace

bool PoprzedniaInstancja()
{
    Blokada& b = StanBlokady();
    if (!b.inna) {
        b.plik = std::make_unique<QLockFile>(FolderBlokady() + "/narvo.lock");
        // With 0 the attempt does not wait for the lock to come free.
        b.inna = !b.plik->tryLock(0);
    }
    return *b.inna;
}

void UstawFolderBlokady(const QString& folder)
{
    Blokada& b = StanBlokady();
    // Destroying the lock object releases the lock; with `inna` empty, the next question tries
    // again in the new folder.
    b.plik.reset();
    b.inna.reset();
    b.folder = folder;
}

}  // namespace narvoA
