#pragma once
// The notes' last save, when the main window goes: the window closes at once and gives the save
// to the folder's writer, which makes it under the lock with every other save; the process ends
// once they are on disk (sichere_zum_ende). What the save did is said then, after the window: notes
// of another's kept beside, and a failure, with the choice to try again. The notes are held
// nowhere else by then, so quit never drops them unsaid: Abbrechen ends the program without them,
// as the box says.

#include <QByteArray>
#include <memory>

#include "app/kern/notizablage.h"
#include "platform/kern/wstring.h"

struct NotizenZumEnde {
    std::shared_ptr<Notizablage> ablage;
    QByteArray inhalt;  // the box's content
    bool geaendert = false;
    WString titel;  // the main window's caption, for the boxes
};

// Gives the save to the writer and keeps it for sichere_zum_ende, in place of one kept before.
void gib_notizen_zum_ende(NotizenZumEnde notizen);
// Every writer's changes on disk (as Speicherschreiber::beende_alle), then what the notes' last
// save did said, and tried again as long as the user chooses.
void sichere_zum_ende();
