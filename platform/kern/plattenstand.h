#pragma once
// What a file's directory entry says of it: enough to tell, with one stat and no read, whether the
// file changed since a copy of it was read or saved. Another program's save replaces the inode or
// changes size and times; a change of permissions changes the status time.

#include <QString>
#include <cstdint>

struct Plattenstand {
    bool vorhanden = false;
    std::uint64_t geraet = 0;
    std::uint64_t inode = 0;
    std::uint32_t art = 0;  // type and permissions
    std::int64_t groesse = 0;
    std::int64_t geaendert_ns = 0;  // last write of the contents
    std::int64_t status_ns = 0;     // last change of the entry
    bool operator==(const Plattenstand&) const = default;
};

// What `pfad` names now, a link followed as the readers follow it; not `vorhanden` when nothing
// (or a dangling link) is there.
Plattenstand plattenstand(const QString& pfad);
