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

bool frage_nach_fehlgeschlagener_notizsicherung(const WForm& form, const Speicherergebnis& ergebnis,
                                                bool beim_ende) {
    const QString folge =
        beim_ende ? QString::fromUtf8(
                        "Mit Abbrechen wird das Programm ohne sie beendet, und die Änderungen an "
                        "den Notizen gehen verloren.")
                  : QString::fromUtf8(
                        "Sie bleiben in der Notizen Box und werden nach der nächsten Änderung und "
                        "beim Beenden wieder gespeichert.");
    const QString text = "Die Notizen konnten nicht gespeichert werden !\n" + grund(ergebnis) + "\n" + folge;
    return WMessageBox::Message(nullptr, WString(text), form.GetText(),
                                WMBRetryCancel | WMBIconExclamation) == WMBResultRetry;
}

void melde_andere_notizen_beiseite(const WForm& form, const QString& beiseite) {
    WMessageBox::Info(
        nullptr, form.GetText(),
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
