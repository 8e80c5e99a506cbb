#pragma once
// The values that pass between the window's thread and a writer's: the writer's one order, the
// document it names as the writer sees it, what an order of a channel carries, and the one result
// of a save. Each side holds its own; nothing here is shared state.

#include <QByteArray>
#include <QString>
#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/plattenstand.h"

class Speicherdokument;

// The writer's one order: a document's change, to be applied in the folder that `pfad` saves in.
struct Speicherauftrag {
    QString pfad;  // absolute, as QFileInfo::absoluteFilePath gives it
    std::shared_ptr<Speicherdokument> dokument;
    std::any aenderung;  // of the document's own kind, which only the document reads
};

// A saved document as the writer sees it. Called on a writer's thread with its orders of one file,
// in the order given.
class Speicherdokument {
  public:
    virtual ~Speicherdokument() = default;
    // Under the lock of the folder of their file: the orders applied to the file as it is then,
    // after the changes no save held yet, saved, and the result answered. Whether the file holds them.
    virtual bool wende_an(std::vector<Speicherauftrag>& auftraege) = 0;
    // No lock to be had by the end, or none at all, or a save failed at the end: the orders and the
    // changes no save held kept beside the file, with no lock held. The file that holds them, for stderr; empty where it kept nothing (a failure it says
    // itself); none where the document keeps nothing beside.
    virtual std::optional<QString> lege_beiseite(std::vector<Speicherauftrag>& auftraege) = 0;
    // Whether changes that no save and nothing kept beside holds are still here.
    virtual bool haelt_aenderungen() { return false; }
};

// What an order of a channel carries to the writer (its `aenderung`); none in the end's retry.
template <class Aenderung, class Kanal>
struct Speichergabe {
    long long nummer;  // 0: a take-in or a retry, with no change
    std::optional<Aenderung> aenderung;
    std::weak_ptr<Kanal> kanal;  // where the answer goes
};

// Whether a later save, or the end, is to hold what this one failed to: every failure but a file
// the user made read-only, whose changes stay in force for the session and go nowhere else. A change
// stays pending until a save holds it, whatever failed: a folder or file system that cannot be
// written now may be written again before the end.
inline bool lohnt_wiederholung(const Speicherergebnis& e) {
    return !e.gespeichert && !e.nur_lesbar;
}

// The one result of a document's save.
template <class Zustand>
struct Speicherantwort {
    long long bis = 0;                  // the changes given up to this one (counted by the channel) are in it
    Speicherergebnis ergebnis;          // whether the file holds them, and why not
    QByteArray bytes;                   // the file's after a good save, where the document keeps them
    std::optional<Plattenstand> stand;  // the file's state then
    QString beiseite;   // at the end: the file that holds what was kept beside; empty where none
    QString unlesbar;   // the file that now keeps damaged parts found while taking in; empty where none
    QString ueberholt;  // the file that keeps parts not taken in as a later save changed their file
    bool ueberholt_verloren = false;  // there were such parts, and no file could keep them
    Zustand zustand{};
};
