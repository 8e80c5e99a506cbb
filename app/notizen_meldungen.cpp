/*
 * Turns the outcomes of saving the notes into German messages, for the window's message line while
 * it is there and for stderr at the end. Both ways share the reason text from grund. Failed saves
 * are shown under the notes file's name as key, and a later successful save takes the message back
 * under that same key.
 */
#include "app/notizen_meldungen.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "app/kern/globale_texte.h"
#include "app/speichermeldung.h"
#include "platform/wform.h"

namespace {

QString notizdatei() {
    return globale_texte(text::notizdatei).qt();
}

// Why the save failed, in the user's terms.
QString grund(const Speicherergebnis& ergebnis) {
    return speichergrund(ergebnis, notizdatei());
}

const char* const nicht_gespeichert = "Die Notizen konnten nicht gespeichert werden !\n";

// Promises that the notes stay in the box and are saved again later, so it fits only while the
// window is there; the end has its own wording in sage_fehlschlag_beim_ende.
WString fehlgeschlagen(const Speicherergebnis& ergebnis) {
    return WString(
        nicht_gespeichert + grund(ergebnis) + "\n" +
        QString::fromUtf8("Sie bleiben in der Notizen Box und werden nach der nächsten Änderung und "
                          "beim Beenden wieder gespeichert."));
}

// Names the other window's file without its folder, unlike the line on stderr, which gives the
// path as it was passed.
WString andere_notizen_beiseite(const QString& beiseite) {
    return WString(QString::fromUtf8("Ein anderes Fenster hat die Notizen inzwischen gespeichert !\n"
                                     "Diese Notizen stehen in ") +
                   notizdatei() + ", die des anderen Fensters in " + QFileInfo(beiseite).fileName() + ".");
}

// One line on stderr, with the folder's full names: no window is left to say it in.
void sage_auf_stderr(const QString& text) {
    // The text is an argument of the fixed format, so a percent sign in a file name is printed as
    // it is.
    std::fprintf(stderr, "numarel: %s\n", qUtf8Printable(text));
}

}  // namespace

bool nochmal_kann_helfen(const Speicherergebnis& ergebnis) {
    return !ergebnis.fremd;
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

// The two parts are independent: a save can succeed and still have put another window's notes
// beside, and then both the message and the withdrawal happen.
void sage_notizsicherung_im_fenster(WForm& form, const Notizsicherung& sicherung,
                                    const std::function<void()>& nochmal) {
    // Said without the key, so the withdrawal below does not name this message.
    if (!sicherung.beiseite.isEmpty())
        sage_im_fenster(form, andere_notizen_beiseite(sicherung.beiseite));
    if (sicherung.ergebnis.gespeichert) {
        nimm_meldung_zurueck(form, notizdatei());
        return;
    }
    // An empty function stands for no retry, as where the file is another user's.
    sage_im_fenster(form, fehlgeschlagen(sicherung.ergebnis),
                    nochmal_kann_helfen(sicherung.ergebnis) ? nochmal : std::function<void()>{},
                    notizdatei());
}

void sage_andere_beiseite_beim_ende(const QString& datei, const Notizsicherung& sicherung) {
    // An empty path means that nothing was put beside, and nothing is said.
    if (!sicherung.beiseite.isEmpty())
        sage_auf_stderr(QString::fromUtf8("Ein anderes Fenster hat die Notizen inzwischen gespeichert; "
                                          "diese Notizen stehen in %1, die des anderen Fensters in %2.")
                            .arg(datei, sicherung.beiseite));
}

// Takes two outcomes: warum explains the failed save, beiseite the attempt to keep the notes
// elsewhere. A path in eigene_beiseite decides that the notes are kept; the second reason is read
// only without one.
void sage_fehlschlag_beim_ende(const Speicherergebnis& warum, const Notizsicherung& beiseite) {
    const QString nicht = QString::fromUtf8("Die Notizen konnten nicht gespeichert werden: ") + grund(warum);
    if (!beiseite.eigene_beiseite.isEmpty())
        sage_auf_stderr(nicht + QString::fromUtf8(" Sie stehen in %1.").arg(beiseite.eigene_beiseite));
    else
        sage_auf_stderr(nicht + QString::fromUtf8(" Daneben auch nicht: ") + grund(beiseite.ergebnis) +
                        QString::fromUtf8(" Sie gehen verloren."));
}
