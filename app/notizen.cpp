// The notes box and its file: loaded once at the set-up, saved about two seconds after the last
// change and once more when the window goes, so that a kill loses no more than those seconds.
// Failures are silent; a save replaces the file only when the whole new content is written, and
// only when the box holds something else than the file got from it last, so a file another
// editor wrote keeps what the box cannot show (pictures, tables, its code page) until the user
// edits the notes. A paste goes in as plain text: what the box shows is what the file keeps.
#include <QCryptographicHash>
#include <QFileInfo>
#include <QTimer>
#include <utility>

#include "app/form1_numarel.h"
#include "app/kern/globale_texte.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/speicherschreiber.h"
#include "platform/wmessagebox.h"

namespace {

QByteArray fingerabdruck(const QByteArray& inhalt) {
    return QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256);
}

// Saved this long after the last change: typing on does not save on every key.
constexpr int speichern_nach_ms = 2000;

// A paste of a megabyte lays out in well under a second; Qt lays a paragraph out again whole
// after every change, and a paste of many megabytes into one leaves the window unresponsive for
// minutes.
constexpr qsizetype groesste_einfuegung = 1024 * 1024;

}  // namespace

void Form1_Numarel::lade_notizen() {
    if (!rtb_notizen)
        return;
    const WFilePath datei("notizen.txt");
    // A missing file is the first start; any other failure means notes the box does not hold,
    // which the save at the end must not replace. Notes that no save could replace (the file or
    // its folder read-only) are shown as they are. The box then takes no typing, and looks so,
    // since nothing typed there could be kept.
    const bool geladen = rtb_notizen->Load(datei, false);
    notizen_nur_lesen = (!geladen && QFileInfo::exists(datei.qt())) || !ist_ersetzbar(datei.qt());
    if (notizen_nur_lesen) {
        rtb_notizen->SetReadOnly(true);
        rtb_notizen->SetBackColor(WColor(10));
        return;
    }
    notizen_gespeichert = fingerabdruck(rtb_notizen->GetContent(false));
    rtb_notizen->nur_text_einfuegen(groesste_einfuegung, [this] {
        WMessageBox::Info(nullptr, GetText(),
                          WString("Der Text in der Zwischenablage ist zu lang für die Notizen !\n"
                                  "Sie nehmen höchstens 1 MB auf einmal auf."));
    });
    auto* zeitgeber = new QTimer(rtb_notizen->qt_widget());
    zeitgeber->setSingleShot(true);
    zeitgeber->setInterval(speichern_nach_ms);
    QObject::connect(zeitgeber, &QTimer::timeout, zeitgeber, [this] { speichere_notizen(); });
    rtb_notizen->bei_aenderung([zeitgeber] { zeitgeber->start(); });
}

void Form1_Numarel::speichere_notizen() {
    if (!rtb_notizen || notizen_nur_lesen)
        return;
    const WFilePath datei(globale_texte(text::notizdatei));
    if (!rtb_notizen->GetModified() && QFileInfo::exists(datei.qt()))
        return;
    const QByteArray inhalt = rtb_notizen->GetContent(false);
    const QByteArray abdruck = fingerabdruck(inhalt);
    if (abdruck == notizen_gespeichert && QFileInfo::exists(datei.qt()))
        return;
    // Through the program's writer and its store rather than the box's Save: the layer links a
    // private copy of it, so this way every save of the program's files goes through one
    // ersetze_datei, the one that a test can make fail at any step. The content is taken as the
    // file's from now on, so that a save asked for meanwhile does not write it again; a failed save
    // leaves it unsaved once more.
    const QByteArray vorher = std::exchange(notizen_gespeichert, abdruck);
    Speicherschreiber::fuer(datei.qt())
        .ersetze(datei.qt(), inhalt,
                 im_faden_von(rtb_notizen->qt_widget(), [this, abdruck, vorher](bool gespeichert) {
                     if (!gespeichert && notizen_gespeichert == abdruck)
                         notizen_gespeichert = vorher;
                 }));
}
