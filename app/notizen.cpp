// The notes box and its file: loaded once at the set-up, saved at most two seconds after the first
// change not yet saved, however the typing goes on, and once more when the window goes, so that a
// kill loses no more than those seconds. The saves go to the folder's writer (Notizdatei), so the
// window never waits for the disk or another instance; their outcome is said in the window's line,
// never in a box that would take the keys. A paste goes in as plain text: what the box shows is
// what the file keeps.
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <utility>

#include "app/form1_numarel.h"
#include "app/kern/globale_texte.h"
#include "app/notizen_zum_ende.h"
#include "app/speichermeldung.h"
#include "platform/kern/ganze_datei.h"
#include "platform/wmessagebox.h"

namespace {

// The longest a change waits for its save: typing on neither saves on every key nor puts it off.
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
    const GeleseneDatei gelesen = lies_datei(datei.qt());
    NotizStand stand;
    if (gelesen.zustand == GeleseneDatei::Stand::gelesen) {
        rtb_notizen->lade_inhalt(gelesen.bytes, false);
        stand = notiz_abdruck(gelesen.bytes);
    }
    notizen_nur_lesen = gelesen.zustand == GeleseneDatei::Stand::unlesbar || !ist_ersetzbar(datei.qt());
    if (notizen_nur_lesen) {
        rtb_notizen->SetReadOnly(true);
        rtb_notizen->SetBackColor(WColor(10));
        notizen_fremd = gelesen.fremd;
        return;
    }
    notizen_pfad = QFileInfo(datei.qt()).absoluteFilePath();
    notizen_kanal = std::make_shared<Notizkanal>(notizen_pfad, std::move(stand),
                                                 notiz_abdruck(rtb_notizen->GetContent(false)));
    rtb_notizen->nur_text_einfuegen(groesste_einfuegung, [this] {
        WMessageBox::Info(nullptr, GetText(),
                          WString("Der Text in der Zwischenablage ist zu lang für die Notizen !\n"
                                  "Sie nehmen höchstens 1 MB auf einmal auf."));
    });
    // Only while the box lives: an outcome may come after the window has gone. Tried again from
    // the window's line, the save takes what the box holds then.
    notizen_kanal->bei_antwort(
        [this, wache = QPointer<QWidget>(rtb_notizen->qt_widget())](const Notizdatei::Antwort& antwort) {
            if (wache && antwort.zustand.sicherung)
                sage_notizsicherung_im_fenster(*this, *antwort.zustand.sicherung,
                                               [this] { speichere_notizen(false); });
        });
    auto* zeitgeber = new QTimer(rtb_notizen->qt_widget());
    zeitgeber->setSingleShot(true);
    zeitgeber->setInterval(speichern_nach_ms);
    QObject::connect(zeitgeber, &QTimer::timeout, zeitgeber, [this] { speichere_notizen(false); });
    // Started by the first change after a save and left running by the next ones.
    rtb_notizen->bei_aenderung([zeitgeber] {
        if (!zeitgeber->isActive())
            zeitgeber->start();
    });
}

void Form1_Numarel::speichere_notizen(bool beim_ende) {
    if (!rtb_notizen || !notizen_kanal)
        return;
    // At the end also while a save runs: this one follows it in the writer and saves what the box
    // holds now.
    if (beim_ende)
        gib_notizen_zum_ende(notizen_kanal, notizen_pfad,
                             {rtb_notizen->GetContent(false), rtb_notizen->GetModified()});
    else
        notizen_kanal->gib(notizen_pfad, {rtb_notizen->GetContent(false), rtb_notizen->GetModified()});
}
