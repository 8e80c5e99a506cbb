#include "app/kern/notizen_sichern.h"

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <tuple>

#include "platform/kern/beiseite_datei.h"
#include "platform/kern/eigene_dateien.h"

namespace {

// Whether what stands at `datei` now is another's, also where the user may not even open it.
bool ist_fremd(const QString& datei) {
    const Verweisziel ziel = ziel_hinter_eigenen_verweisen(QFile::encodeName(datei));
    return ziel.fremd || (ziel.da && !ist_eigen(ziel.st));
}

// The first name another's notes are kept under beside `datei`; later ones follow where it is taken.
QString name_fuer_andere_notizen(const QString& datei) {
    const QFileInfo info(datei);
    const QString name = info.completeBaseName() + QStringLiteral("_aus_anderem_fenster") +
                         (info.suffix().isEmpty() ? QString() : "." + info.suffix());
    return datei.contains('/') ? info.path() + "/" + name : name;
}

// Writes `bytes` beside `datei` under the first free name of its row (`name`), for the user alone
// (lege_beiseite_an): notes of another window's that a save would replace, or the window's own.
Speicherergebnis lege_notizen_beiseite(const QString& datei, const QByteArray& bytes, QString& name) {
    return lege_beiseite_an(name_fuer_andere_notizen(datei), bytes, name);
}

}  // namespace

Notizsicherung lege_eigene_notizen_beiseite(const QString& datei, const QByteArray& inhalt,
                                            const Speicherergebnis& warum) {
    Notizsicherung sicherung;
    sicherung.ergebnis = warum;
    const Speicherergebnis kopie = lege_notizen_beiseite(datei, inhalt, sicherung.eigene_beiseite);
    if (!kopie.gespeichert) {
        sicherung.eigene_beiseite.clear();
        sicherung.ergebnis = kopie;
    }
    return sicherung;
}

QStringList beiseite_gelegte_notizen(const QString& datei) {
    QStringList neuere;
    struct stat notizen {};
    const bool da = ::stat(QFile::encodeName(datei).constData(), &notizen) == 0;
    for (const QString& name : eigene_beiseite_dateien(name_fuer_andere_notizen(datei))) {
        struct stat st {};
        if (::lstat(QFile::encodeName(name).constData(), &st) != 0)
            continue;
        if (!da || std::tie(st.st_mtim.tv_sec, st.st_mtim.tv_nsec) >
                       std::tie(notizen.st_mtim.tv_sec, notizen.st_mtim.tv_nsec))
            neuere.push_back(name);
    }
    return neuere;
}

QByteArray notiz_abdruck(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

Notizsicherung sichere_notizen(const QString& datei, const QByteArray& inhalt, const NotizStand& zuletzt) {
    Notizsicherung sicherung;
    sicherung.stand = zuletzt;
    const GeleseneDatei jetzt = lies_datei(datei);
    // What cannot be read now (another's, a folder put there) is never saved over. Another's file
    // that the user may not even open is another's all the same: no retry of the user's can help.
    if (jetzt.zustand == GeleseneDatei::Stand::unlesbar) {
        const bool fremd = jetzt.fremd || ist_fremd(datei);
        sicherung.ergebnis = {false, fremd, fremd ? EPERM : EINVAL};
        return sicherung;
    }
    if (jetzt.zustand == GeleseneDatei::Stand::gelesen) {
        const QByteArray abdruck = notiz_abdruck(jetzt.bytes);
        if (jetzt.bytes == inhalt) {
            sicherung.ergebnis.gespeichert = true;
            sicherung.stand = abdruck;
            return sicherung;
        }
        if (zuletzt != abdruck) {
            sicherung.ergebnis = lege_notizen_beiseite(datei, jetzt.bytes, sicherung.beiseite);
            if (!sicherung.ergebnis.gespeichert) {
                sicherung.beiseite.clear();
                return sicherung;
            }
            sicherung.stand = abdruck;
        }
    }
    sicherung.ergebnis = ersetze_datei_mit_ergebnis(datei, inhalt);
    if (sicherung.ergebnis.gespeichert)
        sicherung.stand = notiz_abdruck(inhalt);
    return sicherung;
}
