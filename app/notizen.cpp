// The notes box and its file: loaded at the set-up, saved at most two seconds after the first unsaved
// change, however the typing goes on, and when the window goes, so a kill loses no more than those
// seconds. The folder's writer saves: the window never waits for the disk or another instance. A paste
// goes in as plain text: what the box shows is what the file keeps.
#include <QFileInfo>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <utility>

#include "app/form1_numarel.h"
#include "app/kern/globale_texte.h"
#include "app/speichermeldung.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/speicherschreiber.h"
#include "platform/wmessagebox.h"

namespace {

// The longest a change waits for its save: typing on neither saves on every key nor puts it off.
constexpr int speichern_nach_ms = 2000;

// A megabyte lays out in well under a second; Qt lays a paragraph out whole after every change, and
// a paste of many megabytes leaves the window unresponsive for minutes.
constexpr qsizetype groesste_einfuegung = 1024 * 1024;

}  // namespace

void Form1_Numarel::lade_notizen() {
    const QString pfad = QFileInfo("notizen.txt").absoluteFilePath();
    // A missing file is the first start; any other failure means notes the box does not hold, which
    // no save may replace. Those, and notes no save could replace (read-only), are shown in a box that
    // takes no typing, and looks so: nothing typed could be kept.
    const GeleseneDatei gelesen = lies_datei(pfad);
    if (gelesen.zustand == GeleseneDatei::Stand::gelesen)
        rtb_notizen->lade_inhalt(gelesen.bytes, false);
    BeiseiteNotizen beiseite = beiseite_gelegte_notizen(pfad);
    // Why not, said at the start but for a file the user made read-only.
    const Speicherergebnis ersetzbarkeit_jetzt = gelesen.zustand == GeleseneDatei::Stand::unlesbar
                                                     ? Speicherergebnis{false, gelesen.fremd, gelesen.fehler}
                                                     : ersetzbarkeit(pfad);
    const bool ersetzbar = ersetzbarkeit_jetzt.gespeichert;
    // Notes kept beside since the file last changed are the newest: they come back into the box, as
    // typed there, and go once a save has put them into the file. A box that takes no typing only
    // names them.
    const QByteArray aus_der_datei = rtb_notizen->GetContent(false);
    const bool zurueck =
        ersetzbar && !beiseite.zurueck.isEmpty() && rtb_notizen->lade_inhalt(beiseite.inhalt, false);
    if (zurueck)
        beiseite.im_feld = rtb_notizen->GetContent(false);
    else if (!beiseite.zurueck.isEmpty())
        beiseite.andere.push_back(std::exchange(beiseite.zurueck, {}));
    notizen_daneben = beiseite.andere;
    if (!ersetzbar) {
        rtb_notizen->SetReadOnly(true);
        rtb_notizen->SetBackColor(WColor(10));
        notizen_nicht_ersetzbar = ersetzbarkeit_jetzt;
        return;
    }
    notizen_pfad = pfad;
    notizen_kanal = std::make_shared<Notizkanal>(gelesen, aus_der_datei, std::move(beiseite));
    rtb_notizen->nur_text_einfuegen(groesste_einfuegung, [this] {
        WMessageBox::Info(nullptr, GetText(),
                          "Der Text in der Zwischenablage ist zu lang für die Notizen !\n"
                          "Sie nehmen höchstens 1 MB auf einmal auf.");
    });
    // A retry saves what the box holds then, as the timer's save does.
    const auto speichern = [this] { speichere_notizen(false); };
    // Only while the box lives: an outcome may come after the window has gone.
    notizen_kanal->bei_antwort([this, speichern, wache = QPointer<QWidget>(rtb_notizen->qt_widget())](
                                   const Notizdatei::Antwort& antwort) {
        if (wache && antwort.zustand)
            sage_notizsicherung_im_fenster(*this, antwort, speichern);
    });
    auto* zeitgeber = new QTimer(rtb_notizen->qt_widget());
    zeitgeber->setSingleShot(true);
    zeitgeber->setInterval(speichern_nach_ms);
    zeitgeber->callOnTimeout(speichern);
    // Started by the first change after a save and left running by the next ones.
    rtb_notizen->bei_aenderung([zeitgeber] {
        if (!zeitgeber->isActive())
            zeitgeber->start();
    });
    // Notes that came back stand as typed: changed, and saved within the timer's seconds.
    if (zurueck) {
        rtb_notizen->qt_textedit()->document()->setModified(true);
        zeitgeber->start();
    }
}

void Form1_Numarel::speichere_notizen(bool beim_ende) {
    if (!rtb_notizen || !notizen_kanal)
        return;
    notizen_kanal->gib(notizen_pfad, {rtb_notizen->GetContent(false), rtb_notizen->GetModified()});
    // At the end also while a save runs: this one follows it. The answers from then on, also to saves
    // the window can no longer take, are said on stderr.
    if (beim_ende)
        notizen_kanal->ueberlebe_den_besitzer([pfad = notizen_pfad](const Notizdatei::Antwort& antwort) {
            if (antwort.zustand && !antwort.zustand->isEmpty())
                std::fprintf(stderr, "numarel: %s\n",
                             qUtf8Printable(anderes_fenster_hat_notizen_gespeichert(
                                 antwort, pfad, *antwort.zustand, false)));
        });
}

bool Form1_Numarel::darf_schliessen() {
    // After a signal no one may answer; the end keeps beside what it can.
    if (ohne_notizen_beenden || ende_hat_schon_begonnen() || !rtb_notizen || !notizen_kanal ||
        !rtb_notizen->GetModified())
        return true;
    // The end's save of the notes made while the window is still there, so that notes neither saved
    // nor kept beside are not lost unseen. A lock held elsewhere or a slow disk is the end's to wait
    // out: the window goes.
    speichere_notizen(false);
    const bool versucht = Speicherschreiber::fuer_absolut(notizen_pfad)
                              .versuche_zum_ende(notizen_pfad, notizen_versuch_hoechstens);
    nimm_antworten();
    if (!versucht || notizen_kanal->offen().empty())
        return true;
    ohne_notizen_beenden = true;
    // "Ein weiteres Beenden" points at the line's own button: the menu item's command, under the
    // item's name without its key column.
    sage_im_fenster(*this,
                    "Die Notizen konnten weder gespeichert noch daneben abgelegt werden !\n"
                    "Sie stehen nur noch in der Notizen Box. Ein weiteres Beenden schließt das "
                    "Fenster ohne sie.",
                    {}, {globale_texte(130).qt().section("  ", 0, 0), [this] { menue_beenden->Click(); }});
    return false;
}
