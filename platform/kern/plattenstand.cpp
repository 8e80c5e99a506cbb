#include "platform/kern/plattenstand.h"

#include <sys/stat.h>

#include <QFile>
#include <ctime>

namespace {
std::int64_t nanosekunden(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}
}  // namespace

Plattenstand plattenstand(const QString& pfad) {
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0)
        return {};
    timespec jetzt{};
    ::clock_gettime(CLOCK_REALTIME, &jetzt);
    Plattenstand stand;
    stand.vorhanden = true;
    stand.geraet = static_cast<std::uint64_t>(st.st_dev);
    stand.inode = static_cast<std::uint64_t>(st.st_ino);
    stand.art = static_cast<std::uint32_t>(st.st_mode);
    stand.groesse = static_cast<std::int64_t>(st.st_size);
    stand.geaendert_ns = nanosekunden(st.st_mtim);
    stand.status_ns = nanosekunden(st.st_ctim);
    // A write stamps both times with one value. Where they differ, a later write changes at least
    // one of them; where they are equal and recent, a write in the same step would change neither.
    stand.unsicher = stand.geaendert_ns == stand.status_ns &&
                     nanosekunden(jetzt) - stand.status_ns <
                         std::chrono::duration_cast<std::chrono::nanoseconds>(unsichere_zeit).count();
    return stand;
}
