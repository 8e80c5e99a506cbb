#include "platform/kern/plattenstand.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <ctime>

#include "platform/kern/eigene_dateien.h"

namespace {

std::atomic<std::int64_t> dateizeit_schritt{0};

std::int64_t nanosekunden(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace

void setze_dateizeit_schritt(std::chrono::nanoseconds schritt) {
    dateizeit_schritt = schritt.count();
}

Plattenstand plattenstand(const char* pfad) {
    // Under the lock the look its holder just took serves; else the entry itself, kept for the save's
    // own look where it is no link. A link is followed as the readers do.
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
    const auto zeit = [schritt](const timespec& t) {
        return nanosekunden(t) - (schritt > 0 ? nanosekunden(t) % schritt : 0);
    };
    Plattenstand stand{true,       st.st_dev,        st.st_ino,       st.st_mode,
                       st.st_size, zeit(st.st_mtim), zeit(st.st_ctim)};
    // Equal recent times: a write in the same step would change neither.
    stand.unsicher = stand.geaendert_ns == stand.status_ns &&
                     nanosekunden(jetzt) - stand.status_ns <
                         std::max(schritt, std::chrono::nanoseconds(unsichere_zeit).count());
    return stand;
}
