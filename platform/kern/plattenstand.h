#pragma once
// What a file's directory entry says of it: enough to tell, with one stat and no read, whether the
// file changed since a copy of it was read or saved. Another's save replaces the inode or changes size
// and times; a change of permissions changes the status time. Times come in the file system's steps,
// so two writes of one size within a step show one state. A write stamps the contents' and the entry's
// time alike: where they differ (a save renamed after its write) a later write shows; where they are
// alike and within `unsichere_zeit` of the look, a holder compares the file's bytes once more.

#include <QByteArray>
#include <chrono>
#include <cstdint>

inline constexpr std::chrono::milliseconds unsichere_zeit{20};

struct Plattenstand {
    bool vorhanden = false;
    std::uint64_t geraet = 0;
    std::uint64_t inode = 0;
    std::uint32_t art = 0;  // type and permissions
    std::int64_t groesse = 0;
    std::int64_t geaendert_ns = 0;  // last write of the contents
    std::int64_t status_ns = 0;     // last change of the entry
    bool unsicher = false;          // a second write could hide behind it (not compared)

    bool gleich(const Plattenstand& b) const {
        return vorhanden == b.vorhanden && geraet == b.geraet && inode == b.inode && art == b.art &&
               groesse == b.groesse && geaendert_ns == b.geaendert_ns && status_ns == b.status_ns;
    }
};

// What `pfad` (as the system spells it) names now, a link followed as the readers follow it; not
// `vorhanden` when nothing (or a dangling link) is there.
Plattenstand plattenstand(const QByteArray& pfad);
