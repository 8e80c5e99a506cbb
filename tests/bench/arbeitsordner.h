#pragma once
// An empty working folder for one start after a fork, made by the parent before the fork and
// removed by it afterwards with everything the start wrote in it: a forked child ends with _exit,
// which runs no destructor of its own, and making the folder costs no time inside the start.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class Arbeitsordner {
  public:
    // In the temporary folder TMPDIR names, as the other benchmarks' folders are.
    Arbeitsordner() {
        std::error_code egal;
        std::string vorlage = (std::filesystem::temp_directory_path(egal) / "bench_start_XXXXXX").string();
        if (mkdtemp(vorlage.data()))
            pfad_ = vorlage;
    }
    ~Arbeitsordner() {
        std::error_code egal;
        if (!pfad_.empty())
            std::filesystem::remove_all(pfad_, egal);
    }
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;
    // Empty when the folder could not be made.
    const std::string& pfad() const { return pfad_; }

  private:
    std::string pfad_;
};
