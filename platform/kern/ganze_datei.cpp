#include "platform/kern/ganze_datei.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>

bool ersetze_datei(const QString& pfad, const QByteArray& inhalt) {
    QSaveFile f(pfad);
    // No writing in place where no new file can be made beside the target: a kill or a full disk
    // in the middle of it would empty the file.
    f.setDirectWriteFallback(false);
    // Unbuffered, so that a write the disk refuses fails here and not in a flush that the commit
    // would overlook before it renames the new file over the old one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (f.write(inhalt) != inhalt.size() || !f.flush() || f.error() != QFileDevice::NoError) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

namespace {

// Closes the descriptor however the read ends.
struct geoeffnet {
    int fd;
    ~geoeffnet() { ::close(fd); }
};

}  // namespace

gelesene_datei lies_datei(const QString& pfad) {
    gelesene_datei datei;
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        datei.zustand = errno == ENOENT || errno == ENOTDIR ? gelesene_datei::stand::fehlt
                                                            : gelesene_datei::stand::unlesbar;
        return datei;
    }
    const geoeffnet offen{fd};
    // Room for a small file at once; the buffer doubles for a larger one.
    QByteArray bytes(4096, Qt::Uninitialized);
    qsizetype gelesen = 0;
    for (;;) {
        if (gelesen == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + gelesen, static_cast<size_t>(bytes.size() - gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            datei.zustand = gelesene_datei::stand::unlesbar;
            return datei;
        }
        if (n == 0)
            break;
        gelesen += n;
    }
    bytes.truncate(gelesen);
    datei.zustand = gelesene_datei::stand::gelesen;
    datei.bytes = std::move(bytes);
    return datei;
}
