/*
 * Runs the application layer through its start, run and end events and checks the exit code that
 * comes back. Anwendung binds a handler to each event and logs the calls in lauf, so a test
 * compares both the order of events and the code the end event carries. Other tests cover which
 * object counts as the program's and the edges of the work area.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/wapplication.h"

namespace {

struct Anwendung : WExeApplication {
    std::vector<std::string> lauf;
    // Makes the start handler abort with exit code -1; the run event is then skipped, but the end
    // event still arrives and logs "ende -1".
    bool abbrechen = false;
    // True: the run handler spins the message loop itself. False: it returns unhandled and
    // EntryPoint runs the loop.
    bool schleife_selbst = true;
    int quit_code = 0;

    Anwendung() {
        SetEventHandler(WStartEvent, this, &Anwendung::start);
        SetEventHandler(WRunEvent, this, &Anwendung::lauf_ab);
        SetEventHandler(WEndEvent, this, &Anwendung::ende);
    }
    bool start(WObject*, WEventData* d) {
        lauf.push_back("start");
        if (abbrechen) {
            auto* daten = static_cast<WApplicationEventData*>(d);
            daten->exitCode = -1;
            daten->abort = true;
        }
        return true;
    }
    bool lauf_ab(WObject*, WEventData*) {
        lauf.push_back("lauf");
        if (!schleife_selbst)
            return false;  // the layer runs the loop as the default
        // The zero timer fires only once the loop below is turning, so Quit ends a running loop.
        QTimer::singleShot(0, [this] { GetApplicationObject()->Quit(quit_code); });
        WCurrentThread::ProcessMessages();
        return true;
    }
    bool ende(WObject*, WEventData* d) {
        lauf.push_back("ende " + std::to_string(static_cast<WApplicationEventData*>(d)->exitCode));
        return true;
    }
};

TEST(WExeApplication, StartRunEndWithTheQuitCode) {
    struct Fall {
        int quit_code;
        bool schleife_selbst;
    };
    for (Fall f : {Fall{0, true}, Fall{3, true}, Fall{7, false}}) {
        Anwendung app;
        app.quit_code = f.quit_code;
        app.schleife_selbst = f.schleife_selbst;
        // Here the handler queues no Quit, so it must be queued before EntryPoint blocks. The
        // captured references stay valid because the timer fires inside that call.
        if (!f.schleife_selbst)
            QTimer::singleShot(0, [&] { app.Quit(f.quit_code); });
        EXPECT_EQ(app.EntryPoint(nullptr, nullptr, "", 10), f.quit_code);
        std::vector<std::string> erwartet{"start", "lauf", "ende " + std::to_string(f.quit_code)};
        EXPECT_EQ(app.lauf, erwartet);
    }
}

TEST(WExeApplication, AbortInStartSkipsRunButNotEnd) {
    Anwendung app;
    app.abbrechen = true;
    EXPECT_EQ(app.EntryPoint(nullptr, nullptr, "", 10), -1);
    EXPECT_EQ(app.lauf, (std::vector<std::string>{"start", "ende -1"}));
}

TEST(WExeApplication, QuitBeforeTheLoopEndsItAtOnce) {
    WExeApplication app;
    app.Quit(5);
    // A Quit made before the loop starts is remembered: ProcessMessages returns 5 instead of
    // waiting for messages.
    EXPECT_EQ(WCurrentThread::ProcessMessages(), 5);
}

TEST(WApplication, TheProgramsObjectIsTheFirstMadeNotATemporary) {
    Anwendung app;
    {
        WApplication voruebergehend;  // as the menu commands make one to start a program
        EXPECT_EQ(WApplication::GetApplicationObject(), &app);
    }
    EXPECT_EQ(WApplication::GetApplicationObject(), &app);
}

TEST(WApplication, WorkAreaHasExclusiveEdges) {
    WApplication app;
    QRect flaeche = QGuiApplication::primaryScreen()->availableGeometry();
    WRect r = app.GetWorkArea();
    EXPECT_EQ(r.left, flaeche.x());
    // The right edge is x plus width, one past the last pixel: x 0 and width 1920 give 1920, where
    // QRect::right() gives 1919.
    EXPECT_EQ(r.right, flaeche.x() + flaeche.width());
    EXPECT_EQ(r.bottom, flaeche.y() + flaeche.height());
    EXPECT_EQ(r.GetWidth(), flaeche.width());

    WApplication::SetWorkAreaForTests(WRect{0, 0, 999, 768});
    EXPECT_EQ(app.GetWorkArea().right, 999);
    // The override is not tied to one object, so it is cleared here or later tests would see 999
    // as the right edge.
    WApplication::SetWorkAreaForTests(std::nullopt);
    EXPECT_EQ(app.GetWorkArea(), r);
}

}  // namespace
