#include "platform/kern/plattenstand.h"

#include <sys/stat.h>

#include <QFile>
#include <algorithm>
#include <atomic>
#include <ctime>

#include "platform/kern/eigene_dateien.h"

namespace {

std::atomic<std::int64_t> dateizeit_schritt{0};

std::int64_t nanosekunden(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

std::int64_t im_schritt(std::int64_t ns, std::int64_t schritt) {
    return schritt > 0 ? ns - ns % schritt : ns;
}

}  // namespace

void setze_dateizeit_schritt(std::chrono::nanoseconds schritt) {
    dateizeit_schritt = schritt.count();
}

Plattenstand plattenstand(const QString& pfad) {
    return plattenstand(QFile::encodeName(pfad).constData());
}

Plattenstand plattenstand(const char* pfad) {
    // The entry itself first: where it is no link, what a stat would give, and under a save's lock
    // also the save's look at the file (merke_blick); a link is followed as the readers follow it.
    // Under the lock, the look its holder just took of the entry serves, with the moment it was
    // taken.
    struct stat st {};
    timespec jetzt{};
    if (!nimm_blick(pfad, st, &jetzt)) {
        if (::lstat(pfad, &st) != 0)
            return {};
        ::clock_gettime(CLOCK_REALTIME, &jetzt);
    }
    if (!S_ISLNK(st.st_mode))
        merke_blick(pfad, st, jetzt);
    else if (::stat(pfad, &st) != 0)
        return {};
    const std::int64_t schritt = dateizeit_schritt;
    Plattenstand stand;
    stand.vorhanden = true;
    stand.geraet = static_cast<std::uint64_t>(st.st_dev);
    stand.inode = static_cast<std::uint64_t>(st.st_ino);
    stand.art = static_cast<std::uint32_t>(st.st_mode);
    stand.groesse = static_cast<std::int64_t>(st.st_size);
    stand.geaendert_ns = im_schritt(nanosekunden(st.st_mtim), schritt);
    stand.status_ns = im_schritt(nanosekunden(st.st_ctim), schritt);
    // A write stamps both times with one value. Where they differ, a later write changes at least
    // one of them; where they are equal and recent, a write in the same step would change neither.
    stand.unsicher = stand.geaendert_ns == stand.status_ns &&
                     nanosekunden(jetzt) - stand.status_ns <
                         std::max(schritt, std::chrono::nanoseconds(unsichere_zeit).count());
    return stand;
}
