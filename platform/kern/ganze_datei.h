#pragma once
// Whole-file reads, and whole-file saves that never leave a file emptied or cut short.

#include <QByteArray>
#include <QString>

// Replaces the file with `inhalt`: the bytes go into a new file beside it, which replaces the old
// one only once every byte is known to be in it. On any failure (a full disk, a size limit, a
// folder where no new file can be made) the old file stays as it was and the result is false.
bool ersetze_datei(const QString& pfad, const QByteArray& inhalt);

// A whole file as read: its bytes, or why there are none. A name that is missing (also behind a
// dangling link) is `fehlt`; anything there that cannot be read whole (a folder, no permission,
// a read error) is `unlesbar`, and a save must not replace it.
struct gelesene_datei {
    enum class stand { gelesen, fehlt, unlesbar };
    stand zustand = stand::fehlt;
    QByteArray bytes;
};
// One open, one read while the file has more and one close: it is read on every keystroke.
gelesene_datei lies_datei(const QString& pfad);
