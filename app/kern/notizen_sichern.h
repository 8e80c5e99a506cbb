#pragma once
// A save of the notes that never replaces notes another window (or another program) saved after
// this window last read or wrote the file: those are kept beside it first, under a name that says
// what they are, and the caller says so. It runs under the folder's lock (on the folder's writer,
// Notizablage), so that no other window's save falls between the look and the rename.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/kern/ganze_datei.h"

// What a window knows of the notes file: the digest of the bytes it last read or wrote there, or
// none where the file was missing then.
using NotizStand = std::optional<QByteArray>;
QByteArray notiz_abdruck(const QByteArray& bytes);

struct Notizsicherung {
    Speicherergebnis ergebnis;
    // The file that now holds another's notes, where they were kept beside; empty where none.
    QString beiseite;
    // The file that holds this window's notes, kept beside since they could not reach the notes
    // file (its lock held to the end, the file another user's); empty where none.
    QString eigene_beiseite;
    // What the window knows of the file now: after a good save its bytes; after notes of
    // another's were kept, theirs, which a later save may then replace.
    NotizStand stand;
};
// Keeps `inhalt` beside `datei`, for the user alone, where the next look at the folder finds it:
// for notes that cannot reach it (`warum`, which the outcome keeps). Its eigene_beiseite names
// where they are, or its result says why the copy failed too.
Notizsicherung lege_eigene_notizen_beiseite(const QString& datei, const QByteArray& inhalt,
                                            const Speicherergebnis& warum);
// The notes kept beside `datei` (of its row, the user's own) since it was last saved, or all where
// it is missing: those the user may not have seen yet, named at the start.
QStringList beiseite_gelegte_notizen(const QString& datei);
Notizsicherung sichere_notizen(const QString& datei, const QByteArray& inhalt, const NotizStand& zuletzt);
