#include "app/notizen_meldungen.h"

#include <QFileInfo>
#include <cerrno>

#include "app/kern/globale_texte.h"
#include "app/speichermeldung.h"
#include "platform/wform.h"
#include "platform/wmessagebox.h"

namespace {

QString notizdatei() {
    return globale_texte(text::notizdatei).qt();
}

// Why the save failed, in the user's terms.
QString grund(const Speicherergebnis& ergebnis) {
    if (ergebnis.fremd)
        return notizdatei() + QString::fromUtf8(" gehört einem anderen Benutzer.");
    switch (ergebnis.fehler) {
        case ENOSPC:
        case EDQUOT:
            return QString::fromUtf8("Auf dem Datenträger ist kein Platz mehr frei.");
        case EROFS:
        case EACCES:
        case EPERM:
            return QString::fromUtf8("Die Datei oder ihr Ordner ist schreibgeschützt.");
        case EINVAL:
            return notizdatei() + QString::fromUtf8(" kann nicht mehr gelesen werden.");
        default:
            return QString::fromUtf8("Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten.");
    }
}

const char* const nicht_gespeichert = "Die Notizen konnten nicht gespeichert werden !\n";

WString fehlgeschlagen(const Speicherergebnis& ergebnis, bool beim_ende) {
    const QString folge =
        beim_ende ? QString::fromUtf8(
                        "Mit Abbrechen wird das Programm ohne sie beendet, und die Änderungen an "
                        "den Notizen gehen verloren.")
                  : QString::fromUtf8(
                        "Sie bleiben in der Notizen Box und werden nach der nächsten Änderung und "
                        "beim Beenden wieder gespeichert.");
    return WString(nicht_gespeichert + grund(ergebnis) + "\n" + folge);
}

WString andere_notizen_beiseite(const QString& beiseite) {
    return WString(QString::fromUtf8("Ein anderes Fenster hat die Notizen inzwischen gespeichert !\n"
                                     "Diese Notizen stehen in ") +
                   notizdatei() + ", die des anderen Fensters in " + QFileInfo(beiseite).fileName() + ".");
}

// The window's own notes, which could not reach the notes file: why, and where they are instead.
WString eigene_notizen_beiseite(const Notizsicherung& sicherung) {
    const QString warum =
        sicherung.ergebnis.fremd
            ? grund(sicherung.ergebnis)
            : QString::fromUtf8("Ein anderes Programm hielt den Ordner bis zum Ende gesperrt.");
    return WString(
        nicht_gespeichert + warum + "\n" +
        QString::fromUtf8("Sie stehen in %1.").arg(QFileInfo(sicherung.eigene_beiseite).fileName()));
}

}  // namespace

bool nochmal_kann_helfen(const Speicherergebnis& ergebnis) {
    return !ergebnis.fremd;
}

bool frage_nach_fehlgeschlagener_notizsicherung_beim_ende(const WString& titel,
                                                          const Speicherergebnis& ergebnis) {
    return WMessageBox::Message(nullptr, fehlgeschlagen(ergebnis, true), titel,
                                WMBRetryCancel | WMBIconExclamation) == WMBResultRetry;
}

void melde_fremde_notizdatei(WForm& form) {
    sage_im_fenster(form,
                    WString(notizdatei() + QString::fromUtf8(" gehört einem anderen Benutzer !\n"
                                                             "Die Notizen werden weder aus dieser Datei "
                                                             "geladen noch in ihr gespeichert.")));
}

void melde_beiseite_gelegte_notizen(WForm& form) {
    const QStringList beiseite = beiseite_gelegte_notizen(notizdatei());
    if (beiseite.isEmpty())
        return;
    QStringList namen;
    for (const QString& name : beiseite) namen.push_back(QFileInfo(name).fileName());
    sage_im_fenster(form, WString(QString::fromUtf8("Neben ") + notizdatei() +
                                  QString::fromUtf8(" liegen Notizen, die dort nicht gespeichert sind: ") +
                                  namen.join(", ") + "."));
}

void sage_notizsicherung_im_fenster(WForm& form, const Notizsicherung& sicherung, bool& fehler_gesagt,
                                    const std::function<void()>& nochmal) {
    if (!sicherung.beiseite.isEmpty())
        sage_im_fenster(form, andere_notizen_beiseite(sicherung.beiseite));
    if (sicherung.ergebnis.gespeichert) {
        fehler_gesagt = false;
        return;
    }
    if (std::exchange(fehler_gesagt, true))
        return;
    sage_im_fenster(form, fehlgeschlagen(sicherung.ergebnis, false),
                    nochmal_kann_helfen(sicherung.ergebnis) ? nochmal : std::function<void()>{});
}

bool sage_beiseite_beim_ende(const WString& titel, const Notizsicherung& sicherung) {
    if (!sicherung.beiseite.isEmpty())
        WMessageBox::Info(nullptr, titel, andere_notizen_beiseite(sicherung.beiseite));
    if (sicherung.eigene_beiseite.isEmpty())
        return !sicherung.beiseite.isEmpty();
    WMessageBox::Info(nullptr, titel, eigene_notizen_beiseite(sicherung));
    return true;
}
