#include "platform/kern/eigene_dateien.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <mutex>
#include <utility>

bool ist_eigen(const struct stat& st) {
    return st.st_uid == ::geteuid();
}

Verweisschritt folge_eigenem_verweis(QByteArray& pfad) {
    const int fd = ::open(pfad.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return Verweisschritt::kein;
    struct stat st {};
    char verweis[PATH_MAX];
    ssize_t n = -1;
    const bool ist_verweis = ::fstat(fd, &st) == 0 && S_ISLNK(st.st_mode);
    if (ist_verweis && ist_eigen(st))
        n = ::readlinkat(fd, "", verweis, sizeof verweis);
    ::close(fd);
    if (!ist_verweis)
        return Verweisschritt::kein;
    if (!ist_eigen(st))
        return Verweisschritt::fremd;
    // A text as long as the buffer may be cut: not followed, so the way ends at this link.
    if (n < 0 || n == static_cast<ssize_t>(sizeof verweis))
        return Verweisschritt::kein;
    QByteArray weiter(verweis, n);
    if (!weiter.startsWith('/'))
        weiter.prepend(pfad.left(pfad.lastIndexOf('/') + 1));
    pfad = std::move(weiter);
    return Verweisschritt::gefolgt;
}

Verweisziel ziel_hinter_eigenen_verweisen(QByteArray pfad) {
    Verweisziel ziel;
    for (int schritt = 0;; ++schritt) {
        ziel.pfad = pfad;
        if (::lstat(pfad.constData(), &ziel.st) != 0) {
            ziel.da = false;
            ziel.fehler = errno == ENOENT ? 0 : errno;
            return ziel;
        }
        ziel.da = true;
        if (!ist_eigen(ziel.st)) {
            ziel.fremd = true;
            return ziel;
        }
        if (!S_ISLNK(ziel.st.st_mode) || schritt == laengste_verweiskette)
            return ziel;
        // Looked at once more through the link's own descriptor: what is followed is what was judged.
        switch (folge_eigenem_verweis(pfad)) {
            case Verweisschritt::gefolgt:
                break;
            case Verweisschritt::fremd:
                ziel.fremd = true;
                return ziel;
            case Verweisschritt::kein:
                // Replaced since the look, or a text too long: taken as it is now.
                continue;
        }
    }
}

void sage_fremd(const QString& pfad) {
    static std::mutex schutz;
    static QSet<QString> gesagt;
    const QString ganz = QFileInfo(pfad).absoluteFilePath();
    const std::lock_guard<std::mutex> halt(schutz);
    if (gesagt.contains(ganz))
        return;
    gesagt.insert(ganz);
    std::fprintf(stderr,
                 "numarel: %s gehört einem anderen Benutzer (die Datei oder ein Verweis auf dem Weg zu ihr); "
                 "sie wird weder gelesen noch gespeichert.\n",
                 QFile::encodeName(ganz).constData());
}
