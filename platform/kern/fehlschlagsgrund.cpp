/*
 * Maps an errno to one German sentence for the user, with codes of like meaning sharing a text and
 * unlisted ones a general one.
 */
#include "platform/kern/fehlschlagsgrund.h"

#include <QFileInfo>
#include <cerrno>

#include "platform/kern/ganze_datei.h"

QString grund_des_fehlschlags(int fehler, const QString& pfad) {
    switch (fehler) {
        case ENOSPC:
        case EDQUOT:
            return "Auf dem Datenträger ist kein Platz mehr frei.";
        case EROFS:
            return "Der Datenträger ist schreibgeschützt.";
        case EACCES:
        case EPERM:
            // Made absolute first, as a bare file name would give "." for its folder; the user's
            // own links are followed to the folder really written in.
            return "In den Ordner " + speicherordner(QFileInfo(pfad).absoluteFilePath()) +
                   " darf nicht geschrieben werden.";
        case EISDIR:
            return pfad + " ist ein Ordner und keine Datei.";
        case EINVAL:
            return pfad + " ist keine gewöhnliche Datei.";
        case ENODATA:
            return pfad + " kann nicht mehr gelesen werden.";
        default:
            return "Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten.";
    }
}
