#pragma once
// The start of a benchmark program that measures the main window: the main form in a temporary
// working directory, pauses off, as the widget tests run it; offscreen unless QT_QPA_PLATFORM
// names a platform (xcb, for the run on a virtual X screen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "app/form1_numarel.h"
#include "platform/wapplication.h"
#include "platform/wmessagebox.h"
#include "platform/wpause.h"
#include "platform/wqt_einrichtung.h"

// The application and the working directory, for as long as the object lives; its end is the
// program's.
class BenchUmgebung {
  public:
    BenchUmgebung(int& argc, char** argv) : app_(offscreen(argc), argv) {
        QDir::setCurrent(verzeichnis_.path());
        // The style and the settings that the program makes before its first window.
        w_richte_qt_ein();
        WSetPausesOffForTests(true);
        // The start's screen check would otherwise refuse the offscreen screen's small size.
        WApplication::SetWorkAreaForTests(WRect{0, 0, 1280, 1024});
        WMessageBox::SetTestHook([](const WMessageBoxRequest&) { return WMBResultOK; });
    }
    // As the program ends: the last saves on disk before the working directory and the application
    // go, so that no writer still works on them while the benchmark program ends.
    ~BenchUmgebung() { sichere_zum_ende(); }
    BenchUmgebung(const BenchUmgebung&) = delete;
    BenchUmgebung& operator=(const BenchUmgebung&) = delete;

  private:
    static int& offscreen(int& argc) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }
    QApplication app_;
    QTemporaryDir verzeichnis_;
};

inline int laufe_mit_hauptfenster(int argc, char** argv) {
    const BenchUmgebung umgebung(argc, argv);
    if (!erzeuge_hauptfenster())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    hauptfenster->Destroy();
    loesche_hauptfenster();
    return 0;
}
