#pragma once
// Whole-file saves that never leave a file emptied or cut short.

#include <QByteArray>
#include <QString>

// Replaces the file with `inhalt`: the bytes go into a new file beside it, which replaces the old
// one only once every byte is known to be in it. On any failure (a full disk, a size limit, a
// folder where no new file can be made) the old file stays as it was and the result is false.
bool ersetze_datei(const QString& pfad, const QByteArray& inhalt);
