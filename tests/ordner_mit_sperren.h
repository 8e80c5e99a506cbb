#pragma once
// A temporary folder for tests whose windows take their private lock for it: the program makes that
// lock in /tmp/nmrl-<uid> (or a place beside it), named by the folder's device and inode, where it
// outlives the folder. This folder takes those locks with it, its own and its folders', of every
// user, and the places they leave empty, so that a run of the tests leaves nothing in /tmp. A
// process that ends at a bound passed removes the folder itself (Testordner).

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <cstring>
#include <set>

#include "tests/abbruchordner.h"

class OrdnerMitSperren : public Testordner {
  public:
    using Testordner::Testordner;
    ~OrdnerMitSperren() {
        if (!isValid())
            return;
        std::set<QByteArray> sperren{sperre_fuer(path())};
        QDirIterator unten(path(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                           QDirIterator::Subdirectories);
        while (unten.hasNext()) sperren.insert(sperre_fuer(unten.next()));
        DIR* tmp = ::opendir("/tmp");
        if (!tmp)
            return;
        while (const dirent* e = ::readdir(tmp)) {
            if (std::strncmp(e->d_name, "nmrl-", 5) != 0)
                continue;
            const int platz =
                ::openat(::dirfd(tmp), e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (platz < 0)
                continue;
            bool entfernt = false;
            for (const QByteArray& sperre : sperren)
                entfernt |= ::unlinkat(platz, sperre.constData(), 0) == 0;
            ::close(platz);
            if (entfernt)
                ::unlinkat(::dirfd(tmp), e->d_name, AT_REMOVEDIR);  // only where it is left empty
        }
        ::closedir(tmp);
    }
    OrdnerMitSperren(const OrdnerMitSperren&) = delete;
    OrdnerMitSperren& operator=(const OrdnerMitSperren&) = delete;

  private:
    // The name of the private lock of `ordner`; empty where it is gone.
    static QByteArray sperre_fuer(const QString& ordner) {
        struct stat st {};
        if (::stat(QFile::encodeName(ordner).constData(), &st) != 0)
            return {};
        return "nmrl_sperre_" + QByteArray::number(qulonglong(st.st_dev)) + "_" +
               QByteArray::number(qulonglong(st.st_ino));
    }
};
