#pragma once
// The notes' last save, when the main window goes: the window closes at once and gives the save to
// the folder's writer, which makes it under the lock with every other save; the process ends once
// they are on disk. What the save did is said on stderr, the window being gone; where it failed,
// the notes are kept beside the file as for a lock held to the end, so quit never drops them unsaid.

// Every writer's changes on disk (Speicherschreiber::beende_alle), then the notes' last save said,
// and the notes kept beside where it failed.
void sichere_zum_ende();
