#include "app/anzeige_abwarten.h"

#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// The attempt a new start is, passed on to it; a program started later does not inherit it.
constexpr const char* VERSUCH = "NUMAREL_ANZEIGE_VERSUCH";
constexpr int HOECHSTENS = 50;
constexpr auto PAUSE = std::chrono::milliseconds(100);

QtMessageHandler vorheriger = nullptr;
std::vector<std::string> argumente;
int versuch = 0;
bool abgewiesen = false;

void starte_neu() {
    std::this_thread::sleep_for(PAUSE);
    ::setenv(VERSUCH, std::to_string(versuch + 1).c_str(), 1);
    std::vector<char*> zeiger;
    for (std::string& a : argumente) zeiger.push_back(a.data());
    zeiger.push_back(nullptr);
    ::execv("/proc/self/exe", zeiger.data());
}

void melde(QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
    if (art == QtWarningMsg && kontext.category != nullptr &&
        std::strcmp(kontext.category, "qt.qpa.xcb") == 0 &&
        text.startsWith(QLatin1String("could not connect to display")))
        abgewiesen = true;
    vorheriger(art, kontext, text);
    if (art == QtFatalMsg && abgewiesen && versuch < HOECHSTENS)
        starte_neu();  // returns only when the new start could not be made: Qt's end follows
}

}  // namespace

AnzeigeAbwarten::AnzeigeAbwarten(int argc, char** argv) {
    if (const char* wert = std::getenv(VERSUCH)) {
        versuch = std::atoi(wert);
        ::unsetenv(VERSUCH);
    }
    argumente.assign(argv, argv + argc);
    vorheriger = qInstallMessageHandler(melde);
}

void AnzeigeAbwarten::fertig() {
    qInstallMessageHandler(vorheriger);
}
