/*
 * Remembers the values of the last history update with the file's stat, so merke has to run after
 * the write: a stat taken earlier would never match.
 */
#include "catalogue/letzter_verlaufsstand.h"

#include <QFile>

namespace {

bool lies_stand(const WString& datei, struct stat& stand) {
    return ::stat(QFile::encodeName(datei.qt()).constData(), &stand) == 0;
}

// Two saves within one second differ only in tv_nsec.
bool gleiche_zeit(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

bool letzter_verlaufsstand::steht_schon(const WString& datei, int n, int option,
                                        const verlaufsboxen& boxen) const {
    if (!gueltig_ || n != n_ || option != option_ || boxen != boxen_)
        return false;
    struct stat jetzt {};
    // A missing file fails here, so the update runs.
    return lies_stand(datei, jetzt) && jetzt.st_dev == datei_.st_dev && jetzt.st_ino == datei_.st_ino &&
           jetzt.st_size == datei_.st_size && gleiche_zeit(jetzt.st_mtim, datei_.st_mtim) &&
           gleiche_zeit(jetzt.st_ctim, datei_.st_ctim);
}

void letzter_verlaufsstand::merke(const WString& datei, int n, int option, const verlaufsboxen& boxen) {
    // After a failed stat, steht_schon answers false whatever the values.
    gueltig_ = lies_stand(datei, datei_);
    n_ = n;
    option_ = option;
    boxen_ = boxen;
}
