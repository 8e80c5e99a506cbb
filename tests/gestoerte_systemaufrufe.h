#pragma once
// The system calls of the saves and of the looks at files, as a test makes them fail, slow or coarse.
// The test program defines those calls itself (gestoerte_systemaufrufe.cpp) and hands each on to the
// C library's; the program reads nothing of this. Linked into a test program as objects, so that its
// definitions are taken before the C library's, also for the calls of the shared libraries.
#include <QString>
#include <atomic>
#include <chrono>

// A stand-in for a failing or slow step, asked before each step of every save with the target's
// absolute path (behind the user's own links): a result other than 0 fails the step with that errno;
// taking its time slows it, as a network home's disk does. The steps are the exclusive open of the save's new file (anlegen), its first
// write (schreiben), its fdatasync (sync), the rename over the target (umbenennen) and the folder's
// fsync after it (ordner_sync); a new file is told by the save's own naming (ganze_datei.h). An append to
// a file kept beside has the first three: its open, its first write and its fsync, the file its target.
enum class Speicherschritt { anlegen, schreiben, sync, umbenennen, ordner_sync };
using SpeicherStoerung = int (*)(Speicherschritt schritt, const QString& ziel);
inline std::atomic<SpeicherStoerung> speicher_stoerung{nullptr};

// A stand-in asked before every openat with its folder and name, which may change what is there
// first, as another process could between a look and the open (a cleaning of /tmp, say).
using VorDemOeffnen = void (*)(int ordner, const char* name);
inline std::atomic<VorDemOeffnen> vor_dem_oeffnen{nullptr};

// A stand-in asked before every flock with its descriptor, which may lock or remove the file first, as
// another process's clean-up could between a new file's making and its lock.
using VorDemSperren = void (*)(int fd);
inline std::atomic<VorDemSperren> vor_dem_sperren{nullptr};

// A stand-in for the fsync of any other file, asked with its descriptor: a result other than 0 fails
// it with that errno.
using SyncStoerung = int (*)(int fd);
inline std::atomic<SyncStoerung> sync_stoerung{nullptr};

// A file system whose clock runs in these steps (0: its own): the times stat, lstat and fstat give
// and the wall clock (CLOCK_REALTIME) cut to whole steps, so that a state within a step of its write
// is one the holders compare bytes for.
inline std::atomic<std::chrono::nanoseconds> dateizeit_schritt{};

// A machine whose clock is set this far ahead (behind where negative): the wall clock (CLOCK_REALTIME)
// it gives, as a dual-boot PC's clock in local time does.
inline std::atomic<std::chrono::nanoseconds> uhr_vor{};
