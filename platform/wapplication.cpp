/*
 * Keeps the application pointer and the state of the single message loop in variables that all
 * objects here share. EntryPoint resets that state, then raises the start, run and end events in
 * turn. Quit records its request as well as telling Qt, because QCoreApplication::exit does
 * nothing before exec runs. ProcessMessages uses up the record and leaves the result for
 * EntryPoint.
 */
#include "platform/wapplication.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

WApplication* programm_anwendung = nullptr;
std::optional<WRect> test_arbeitsflaeche;

// The state of the one message loop.
struct Schleife {
    bool quit_vorgemerkt = false;
    int quit_code = 0;
    bool lief = false;
    int ergebnis = 0;
};
Schleife schleife;

}  // namespace

WApplication* WApplication::GetApplicationObject() {
    return programm_anwendung;
}

void WApplication::Quit(int exitCode) {
    schleife.quit_vorgemerkt = true;
    schleife.quit_code = exitCode;
    QCoreApplication::exit(exitCode);
}

WRect WApplication::GetWorkArea() const {
    return GetWorkArea(nullptr);
}

WRect WApplication::GetWorkArea(const QWidget* fenster) const {
    if (test_arbeitsflaeche)
        return *test_arbeitsflaeche;
    // Without a QGuiApplication there are no screens to ask.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    QScreen* bildschirm = fenster ? fenster->screen() : nullptr;
    if (!bildschirm)
        bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm)
        return {};
    // QRect::right() is one less than the exclusive edge the program compares against 1000.
    QRect r = bildschirm->availableGeometry();
    // A screen 1024 wide at x = 0 gives right = 1024, where QRect::right() would say 1023.
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

void WApplication::SetWorkAreaForTests(std::optional<WRect> flaeche) {
    test_arbeitsflaeche = flaeche;
}

WExeApplication::WExeApplication() {
    if (!programm_anwendung)
        programm_anwendung = this;
}

WExeApplication::~WExeApplication() {
    if (programm_anwendung == this)
        programm_anwendung = nullptr;
}

int WExeApplication::EntryPoint(const void*, const void*, const char*, int) {
    WApplication* vorher = programm_anwendung;
    programm_anwendung = this;
    // A Quit made before this point is forgotten; one made in a start handler still counts.
    schleife = Schleife{};

    WApplicationEventData daten;
    CallEventHandler(WStartEvent, &daten);
    if (!daten.abort) {
        if (!CallEventHandler(WRunEvent, &daten))
            WCurrentThread::ProcessMessages();
        // The loop's code replaces an exitCode set by earlier handlers; if no loop ran, theirs
        // stands.
        if (schleife.lief)
            daten.exitCode = schleife.ergebnis;
    }
    CallEventHandler(WEndEvent, &daten);

    programm_anwendung = vorher ? vorher : this;
    return daten.exitCode;
}

int WCurrentThread::ProcessMessages() {
    int code = schleife.quit_code;
    // With a Quit already recorded, exec is skipped, as it would otherwise wait for another one.
    if (!schleife.quit_vorgemerkt && QCoreApplication::instance())
        code = QCoreApplication::exec();
    schleife.quit_vorgemerkt = false;
    schleife.lief = true;
    schleife.ergebnis = code;
    return code;
}
