#include "platform/kern/plattenstand.h"

#include <sys/stat.h>

#include <QFile>

Plattenstand plattenstand(const QString& pfad) {
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0)
        return {};
    Plattenstand stand;
    stand.vorhanden = true;
    stand.geraet = static_cast<std::uint64_t>(st.st_dev);
    stand.inode = static_cast<std::uint64_t>(st.st_ino);
    stand.art = static_cast<std::uint32_t>(st.st_mode);
    stand.groesse = static_cast<std::int64_t>(st.st_size);
    stand.geaendert_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    stand.status_ns = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    return stand;
}
