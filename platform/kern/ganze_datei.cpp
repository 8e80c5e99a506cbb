#include "platform/kern/ganze_datei.h"

#include <QSaveFile>

bool ersetze_datei(const QString& pfad, const QByteArray& inhalt) {
    QSaveFile f(pfad);
    // No writing in place where no new file can be made beside the target: a kill or a full disk
    // in the middle of it would empty the file.
    f.setDirectWriteFallback(false);
    // Unbuffered, so that a write the disk refuses fails here and not in a flush that the commit
    // would overlook before it renames the new file over the old one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (f.write(inhalt) != inhalt.size() || !f.flush() || f.error() != QFileDevice::NoError) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}
