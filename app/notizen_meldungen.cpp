#include "app/notizen_meldungen.h"

#include <QFileInfo>
#include <cerrno>

#include "app/kern/globale_texte.h"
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

}  // namespace

bool frage_nach_fehlgeschlagener_notizsicherung(const WString& titel, const Speicherergebnis& ergebnis,
                                                bool beim_ende) {
    const QString folge =
        beim_ende ? QString::fromUtf8(
                        "Mit Abbrechen wird das Programm ohne sie beendet, und die Änderungen an "
                        "den Notizen gehen verloren.")
                  : QString::fromUtf8(
                        "Sie bleiben in der Notizen Box und werden nach der nächsten Änderung und "
                        "beim Beenden wieder gespeichert.");
    const QString text = "Die Notizen konnten nicht gespeichert werden !\n" + grund(ergebnis) + "\n" + folge;
    return WMessageBox::Message(nullptr, WString(text), titel, WMBRetryCancel | WMBIconExclamation) ==
           WMBResultRetry;
}

void melde_andere_notizen_beiseite(const WString& titel, const QString& beiseite) {
    WMessageBox::Info(
        nullptr, titel,
        WString(QString::fromUtf8("Ein anderes Fenster hat die Notizen inzwischen gespeichert !\n"
                                  "Diese Notizen stehen in ") +
                notizdatei() + ", die des anderen Fensters in " + QFileInfo(beiseite).fileName() + "."));
}

void melde_fremde_notizdatei(const WForm& form) {
    WMessageBox::Info(nullptr, form.GetText(),
                      WString(notizdatei() + QString::fromUtf8(" gehört einem anderen Benutzer !\n"
                                                               "Die Notizen werden weder aus dieser Datei "
                                                               "geladen noch in ihr gespeichert.")));
}

bool sage_notizsicherung(const WString& titel, const Notizsicherung& sicherung, bool beim_ende,
                         bool& fehler_gesagt) {
    if (!sicherung.beiseite.isEmpty())
        melde_andere_notizen_beiseite(titel, sicherung.beiseite);
    if (sicherung.ergebnis.gespeichert) {
        fehler_gesagt = false;
        return false;
    }
    if (fehler_gesagt && !beim_ende)
        return false;
    fehler_gesagt = true;
    return frage_nach_fehlgeschlagener_notizsicherung(titel, sicherung.ergebnis, beim_ende);
}
