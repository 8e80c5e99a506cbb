#include "platform/kern/plattenstand.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "platform/kern/eigene_dateien.h"

Plattenstand plattenstand(const QByteArray& pfad) {
    // Under the lock the look its holder just took serves; else the entry itself, kept for the save's
    // own look where it is no link.
    struct stat st {};
    timespec jetzt{};
    if (!nimm_blick(pfad, st, &jetzt)) {
        if (::lstat(pfad.constData(), &st) != 0)
            return {};
        ::clock_gettime(CLOCK_REALTIME, &jetzt);
    }
    if (!S_ISLNK(st.st_mode))
        merke_blick(pfad, st, jetzt);
    else if (::stat(pfad.constData(), &st) != 0)
        return {};
    // Cut to a whole `schritt` where one is given.
    const auto nanosekunden = [](const timespec& t, std::int64_t schritt = 0) {
        const std::int64_t ns = static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
        return schritt > 0 ? ns - ns % schritt : ns;
    };
    const std::int64_t schritt = dateizeit_schritt.load().count();
    Plattenstand stand{true, st.st_dev, st.st_ino, st.st_mode, st.st_size};
    stand.geaendert_ns = nanosekunden(st.st_mtim, schritt);
    stand.status_ns = nanosekunden(st.st_ctim, schritt);
    // Equal recent times: a write in the same step would change neither.
    stand.unsicher = stand.geaendert_ns == stand.status_ns &&
                     nanosekunden(jetzt) - stand.status_ns <
                         std::max(schritt, std::chrono::nanoseconds(unsichere_zeit).count());
    return stand;
}
