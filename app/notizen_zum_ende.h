#pragma once
// The notes' last save, when the main window goes: the window closes at once and gives the save
// to the folder's writer, which makes it under the lock with every other save; the process ends
// once they are on disk (sichere_zum_ende). What the save did is said then on stderr, since the
// window is gone: notes of another's kept beside, and a failure, after which the notes are kept
// beside the file as for a lock held to the end, so that quit never drops them unsaid.

#include <memory>

#include "app/kern/notizablage.h"

// Gives the box's content for `pfad` to the writer and keeps it for sichere_zum_ende, in place of
// one kept before; from now on the channel's answers are said on stderr.
void gib_notizen_zum_ende(std::shared_ptr<Notizkanal> kanal, const QString& pfad,
                          Notizdatei::Aenderung notizen);
// Every writer's changes on disk (as Speicherschreiber::beende_alle), then what the notes' last
// save did said, and the notes kept beside where it failed.
void sichere_zum_ende();
