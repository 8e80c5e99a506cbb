#include "app/notizen_zum_ende.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "app/kern/globale_texte.h"
#include "app/speichermeldung.h"

namespace {

// Process-wide by design: the window that gave the save is gone when the process's end asks for
// it. Only on the window's thread, as the channel's answers come.
struct Zuletzt {
    std::shared_ptr<Notizkanal> kanal;  // kept, so that its answers still come
    QString pfad;
    QByteArray inhalt;
    std::optional<Notizdatei::Zustand> letzte;  // the outcome of the save given last, once it came
};
Zuletzt zuletzt;

// One line on stderr, with the folder's full names: no window is left to say it in.
void sage_auf_stderr(const QString& text) {
    std::fprintf(stderr, "numarel: %s\n", qUtf8Printable(text));
}

}  // namespace

void gib_notizen_zum_ende(std::shared_ptr<Notizkanal> kanal, const QString& pfad,
                          Notizdatei::Aenderung notizen) {
    // Saves the window gave before and could not take any more are said too.
    kanal->bei_antwort([pfad](const Notizdatei::Antwort& antwort) {
        const std::optional<Notizsicherung>& sicherung = antwort.zustand.sicherung;
        if (sicherung && !sicherung->beiseite.isEmpty())
            sage_auf_stderr(QString::fromUtf8("Ein anderes Fenster hat die Notizen inzwischen gespeichert; "
                                              "diese Notizen stehen in %1, die des anderen Fensters in %2.")
                                .arg(pfad, sicherung->beiseite));
        zuletzt.letzte = antwort.zustand;
    });
    zuletzt = {kanal, pfad, notizen.inhalt, std::nullopt};
    kanal->gib(pfad, std::move(notizen));
}

void sichere_zum_ende() {
    Speicherschreiber::beende_alle();
    nimm_antworten();
    const Zuletzt z = std::exchange(zuletzt, {});
    // Only the last save's failure matters, since it saved the notes as the window left them.
    // Notes the user never typed into lose nothing where their file could not be made: neither a
    // copy nor a word, which would only alarm.
    if (!z.letzte || !z.letzte->sicherung || !z.letzte->zu_behalten)
        return;
    const Notizsicherung& letzte = *z.letzte->sicherung;
    if (letzte.ergebnis.gespeichert || !letzte.eigene_beiseite.isEmpty())
        return;
    // No box asks whether to try again: the window is gone, and at a logout no one would answer
    // it while the process waited for ever. The notes go beside the file, as for a held lock.
    const Notizsicherung beiseite = lege_eigene_notizen_beiseite(z.pfad, z.inhalt, letzte.ergebnis);
    const QString name = globale_texte(text::notizdatei).qt();
    const QString nicht = QString::fromUtf8("Die Notizen konnten nicht gespeichert werden: ") +
                          speichergrund(letzte.ergebnis, name);
    if (!beiseite.eigene_beiseite.isEmpty())
        sage_auf_stderr(nicht + QString::fromUtf8(" Sie stehen in %1.").arg(beiseite.eigene_beiseite));
    else
        sage_auf_stderr(nicht + QString::fromUtf8(" Daneben auch nicht: ") +
                        speichergrund(beiseite.ergebnis, name) + QString::fromUtf8(" Sie gehen verloren."));
}
