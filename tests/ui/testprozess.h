#pragma once
// Part of a widget test in a process of its own: this test program started anew, running only the
// current test, with a role that the test's body asks for first. A forked copy of a process that
// has painted cannot paint: Qt's painting threads are not copied, and the first large fill waits
// for them forever.
//
//     TEST_F(MeinTest, Etwas) {
//         if (const char* rolle = testprozess_rolle()) {
//             ...                   // the other process's part
//             ::_exit(ergebnis);    // its result, 0 to 125
//         }
//         const pid_t anderer = starte_testprozess("was es tun soll");
//         ...
//         ergebnis_von(anderer);
//     }

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/als_benutzer.h"

inline constexpr char testprozess_variable[] = "NUMAREL_TESTPROZESS";

// The role this process was started with; nullptr in the test's own process.
inline const char* testprozess_rolle() {
    return std::getenv(testprozess_variable);
}

// The temporary folder the started processes are given as their TMPDIR, removed with everything in it
// when this process ends: a started process ends with _exit, so what its fixture made in the temporary
// folder would otherwise stay there after every run. Open to every user, as /tmp is, since a started
// process may become another user. Made again where this process has since come to see another /tmp.
inline std::string ordner_der_testprozesse() {
    struct Ordner {
        std::string pfad;
        ~Ordner() {
            std::error_code egal;
            if (!pfad.empty())
                std::filesystem::remove_all(pfad, egal);
        }
    };
    static Ordner ordner;
    struct stat st {};
    if (!ordner.pfad.empty() && ::lstat(ordner.pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return ordner.pfad;
    const char* oben = std::getenv("TMPDIR");
    std::string vorlage = std::string(oben && *oben ? oben : "/tmp") + "/numarel-testprozesse-XXXXXX";
    if (!::mkdtemp(vorlage.data()) || ::chmod(vorlage.c_str(), 01777) != 0)
        return {};
    ordner.pfad = vorlage;
    entferne_beim_abbruch(ordner.pfad);
    return ordner.pfad;
}

// Starts the current test anew with `rolle`; descriptors without FD_CLOEXEC stay open in it. Its
// output of the test framework goes nowhere, its error output where this one's goes.
inline pid_t starte_testprozess(const QByteArray& rolle) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    // Everything the child needs is made before the fork: between fork and exec only calls that
    // take no lock may run.
    std::vector<std::string> umgebung{std::string(testprozess_variable) + "=" + rolle.toStdString()};
    const std::string eigenes_tmp = ordner_der_testprozesse();
    if (!eigenes_tmp.empty())
        umgebung.push_back("TMPDIR=" + eigenes_tmp);
    for (char** e = environ; *e; ++e) {
        const std::string eintrag(*e);
        if (eintrag.rfind(std::string(testprozess_variable) + "=", 0) != 0 &&
            (eigenes_tmp.empty() || eintrag.rfind("TMPDIR=", 0) != 0))
            umgebung.emplace_back(eintrag);
    }
    std::vector<char*> envp;
    for (std::string& e : umgebung) envp.push_back(e.data());
    envp.push_back(nullptr);
    char programm[] = "/proc/self/exe";
    std::string filter_kopie = filter;
    char* argv[] = {programm, filter_kopie.data(), nullptr};
    const pid_t kind = ::fork();
    if (kind == 0) {
        const int nichts = ::open("/dev/null", O_WRONLY);
        if (nichts >= 0)
            ::dup2(nichts, STDOUT_FILENO);
        ::execve(programm, argv, envp.data());
        ::_exit(127);
    }
    return kind;
}
