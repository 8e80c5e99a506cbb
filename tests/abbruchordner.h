#pragma once
// The folders that a test's process removes also where it ends at a bound passed
// (EigenerSchrittBinnen): it ends with _exit then, past every destructor that would have removed
// them, and without this each folder its fixture or its steps had made would stay in the temporary
// folder after every such run.

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace abbruchordner {
// Guarded: a step's thread may make a folder while the bound's own thread reads them.
inline std::mutex& schutz() {
    static std::mutex m;
    return m;
}
inline std::vector<std::string>& gemerkt() {
    static std::vector<std::string> ordner;
    return ordner;
}
}  // namespace abbruchordner

// `ordner` removed, with everything in it, where this process ends at a bound passed.
inline void entferne_beim_abbruch(const std::string& ordner) {
    const std::lock_guard<std::mutex> halt(abbruchordner::schutz());
    abbruchordner::gemerkt().push_back(ordner);
}
// `ordner` no more: it is gone already, and a folder made at its name later is not this one.
inline void vergiss_beim_abbruch(const std::string& ordner) {
    const std::lock_guard<std::mutex> halt(abbruchordner::schutz());
    std::vector<std::string>& alle = abbruchordner::gemerkt();
    const auto gefunden = std::find(alle.begin(), alle.end(), ordner);
    if (gefunden != alle.end())
        alle.erase(gefunden);
}
// What a process that ends at a bound passed removes besides its test's own folder.
inline std::vector<std::string> beim_abbruch_zu_entfernen() {
    const std::lock_guard<std::mutex> halt(abbruchordner::schutz());
    return abbruchordner::gemerkt();
}

// A temporary folder of a test that goes with its process, also where that ends at a bound passed.
class Testordner : public QTemporaryDir {
  public:
    Testordner() { merke(); }
    explicit Testordner(const QString& vorlage) : QTemporaryDir(vorlage) { merke(); }
    ~Testordner() {
        if (!pfad_.empty())
            vergiss_beim_abbruch(pfad_);
    }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

  private:
    void merke() {
        if (!isValid())
            return;
        pfad_ = QFile::encodeName(path()).toStdString();
        entferne_beim_abbruch(pfad_);
    }
    std::string pfad_;
};
