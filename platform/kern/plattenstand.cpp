#include "platform/kern/plattenstand.h"

#include <sys/stat.h>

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
    merke_blick(pfad, st, jetzt);  // kept only where it is no link
    if (S_ISLNK(st.st_mode) && ::stat(pfad.constData(), &st) != 0)
        return {};
    const auto nanosekunden = [](const timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    Plattenstand stand{true, st.st_dev, st.st_ino, st.st_mode, st.st_size};
    stand.geaendert_ns = nanosekunden(st.st_mtim);
    stand.status_ns = nanosekunden(st.st_ctim);
    // Equal recent times: a write in the same step would change neither.
    stand.unsicher = stand.geaendert_ns == stand.status_ns &&
                     nanosekunden(jetzt) - stand.status_ns < std::chrono::nanoseconds(unsichere_zeit).count();
    return stand;
}
