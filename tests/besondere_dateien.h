#pragma once
// Names in the working folder that are no regular file: what no reader may wait on and no save
// may replace. Shared by the reader's tests and the window's.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <cstring>

// Creates at `pfad` something that is no regular file; false where this system cannot.
using BesondereDatei = bool (*)(const QByteArray& pfad);
struct BesondereArt {
    const char* was;
    BesondereDatei anlegen;
};
inline constexpr BesondereArt besondere_arten[] = {
    {"FIFO", [](const QByteArray& p) { return ::mkfifo(p.constData(), 0600) == 0; }},
    {"link to /dev/zero", [](const QByteArray& p) { return ::symlink("/dev/zero", p.constData()) == 0; }},
    {"socket",
     [](const QByteArray& p) {
         sockaddr_un adresse{};
         adresse.sun_family = AF_UNIX;
         if (p.size() >= static_cast<qsizetype>(sizeof adresse.sun_path))
             return false;
         std::memcpy(adresse.sun_path, p.constData(), static_cast<std::size_t>(p.size()));
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         const bool gut = s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
         ::close(s);
         return gut;
     }},
    {"folder", [](const QByteArray& p) { return ::mkdir(p.constData(), 0700) == 0; }},
};

// What a name is, without following a link: its kind and its inode, which a replacement changes.
struct Dateistand {
    mode_t art = 0;
    ino_t inode = 0;
    bool operator==(const Dateistand&) const = default;
};
inline Dateistand stand_von(const QByteArray& pfad) {
    struct stat st {};
    return ::lstat(pfad.constData(), &st) == 0 ? Dateistand{st.st_mode, st.st_ino} : Dateistand{};
}
