#pragma once
// Names in the working folder that are no regular file: what no reader may wait on and no save
// may replace. Shared by the reader's tests and the window's.

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <cstring>

#include "tests/als_benutzer.h"

// Creates at `pfad` something that is no regular file; false where this system cannot.
using BesondereDatei = bool (*)(const QByteArray& pfad);
struct BesondereArt {
    const char* was;
    BesondereDatei anlegen;
    int fehler;  // why a reader or a save says it does not take it: EISDIR a folder, else EINVAL
};
inline constexpr BesondereArt besondere_arten[] = {
    {"FIFO", [](const QByteArray& p) { return ::mkfifo(p.constData(), 0600) == 0; }, EINVAL},
    {"link to /dev/zero", [](const QByteArray& p) { return ::symlink("/dev/zero", p.constData()) == 0; },
     EINVAL},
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
     },
     EINVAL},
    {"folder", [](const QByteArray& p) { return ::mkdir(p.constData(), 0700) == 0; }, EISDIR},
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

// What another user, or the user by mistake, puts where a folder's lock file belongs, in a class
// folder: `fremd` where it is the other user's (the tests' superuser), else the ordinary user's,
// who gets it with lchown.
struct UnpassendeSperrdatei {
    const char* was;
    BesondereDatei anlegen;
    bool fremd;
};
inline constexpr UnpassendeSperrdatei unpassende_sperrdateien[] = {
    {"another user's link",
     [](const QByteArray& p) { return ::symlink("/tmp/nirgends", p.constData()) == 0; }, true},
    {"another user's file of mode 0600",
     [](const QByteArray& p) {
         const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
         return fd >= 0 && ::close(fd) == 0;
     },
     true},
    {"a FIFO", [](const QByteArray& p) { return ::mkfifo(p.constData(), 0600) == 0; }, false},
    {"a folder", [](const QByteArray& p) { return ::mkdir(p.constData(), 0700) == 0; }, false},
    {"the user's own link",
     [](const QByteArray& p) { return ::symlink("/tmp/nirgends", p.constData()) == 0; }, false},
    {"the user's own file, open to others",
     [](const QByteArray& p) {
         const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
         return fd >= 0 && ::close(fd) == 0 && ::chmod(p.constData(), 0644) == 0;
     },
     false},
};

// Who owns what `art` makes: the superuser, or the ordinary user.
inline uid_t besitzer_von(const UnpassendeSperrdatei& art) {
    return art.fremd ? 0 : gewoehnlicher_benutzer;
}
// Makes `ordner` a class folder (mode 1777) with `art` at the lock file's name `sperre`.
inline bool lege_in_klassenordner_an(const UnpassendeSperrdatei& art, const QByteArray& ordner,
                                     const QByteArray& sperre) {
    const uid_t besitzer = besitzer_von(art);
    return ::chmod(ordner.constData(), 01777) == 0 && art.anlegen(sperre) &&
           ::lchown(sperre.constData(), besitzer, art.fremd ? 0 : gewoehnliche_gruppe) == 0;
}
