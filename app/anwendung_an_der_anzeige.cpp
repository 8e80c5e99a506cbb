#include "app/anwendung_an_der_anzeige.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// When the first start of a run of starts afresh was (steady clock, ns), for the next start only.
// A value from outside is believed only in the past: it can end the starts sooner, never later.
constexpr const char* ERSTER_START = "NUMAREL_ANZEIGE_ERSTER_START";
constexpr std::chrono::seconds FRIST(5);
constexpr const char* ABGEWIESEN = "could not connect to display";
// Both of Qt's messages for a connection that broke while it ran: its own, and Xlib's I/O error's.
constexpr const char* VERLOREN = "The X11 connection broke";

using Uhr = std::chrono::steady_clock;

QtMessageHandler vorheriger = nullptr;
// A server that resets the connection while Qt writes to it would end the program by SIGPIPE
// before Qt can report the failure: ignored while the connection is made.
struct sigaction sigpipe_vorher {};
std::vector<char*> argumente;  // argv as it came, before Qt takes its options out; ended for execv
Uhr::time_point erster_start;
// From Qt's report of the refused connection on, its messages are held back: passed on when the program
// goes on after all (another platform of a list took over) or ends with them.
bool abgewiesen = false;
QString anzeige;
std::vector<std::function<void()>> zurueckgehalten;
std::function<void()> ohne_anzeige;

// The number of a display on this machine (":0", ":12.0", "unix:3"); -1 for any other name.
int lokale_nummer(const QString& name) {
    const qsizetype doppelpunkt = name.lastIndexOf(QLatin1Char(':'));
    const QString rechner = name.left(doppelpunkt);
    if (doppelpunkt < 0 || !(rechner.isEmpty() || rechner == "unix" || rechner == "unix/"))
        return -1;
    bool zahl = false;
    const int nummer = name.mid(doppelpunkt + 1).section(QLatin1Char('.'), 0, 0).toInt(&zahl);
    return zahl && nummer >= 0 ? nummer : -1;
}

// Whether a server listens on the display's socket, named or abstract, as the kernel lists them (a
// dead server's socket file has no listener); where the list cannot be read, the socket file counts.
bool server_hoert(int nummer) {
    const QByteArray pfad = "/tmp/.X11-unix/X" + QByteArray::number(nummer);
    QFile liste(QStringLiteral("/proc/net/unix"));
    if (!liste.open(QIODevice::ReadOnly)) {
        struct stat info {};
        return ::stat(pfad.constData(), &info) == 0 && S_ISSOCK(info.st_mode);
    }
    // Num RefCount Protocol Flags Type St Inode Path; a listening socket has __SO_ACCEPTCON.
    constexpr unsigned HOERT = 0x10000;
    for (const QByteArray& zeile : liste.readAll().split('\n')) {
        const QList<QByteArray> felder = zeile.simplified().split(' ');
        bool zahl = false;
        if (felder.size() >= 8 && (felder[3].toUInt(&zahl, 16) & HOERT) && zahl &&
            (felder[7] == pfad || felder[7] == "@" + pfad))
            return true;
    }
    return false;
}

void gib_zurueckgehaltene_weiter() {
    for (const std::function<void()>& meldung : std::exchange(zurueckgehalten, {})) meldung();
}

void starte_neu() {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto ns = std::chrono::nanoseconds(erster_start.time_since_epoch()).count();
    ::setenv(ERSTER_START, std::to_string(ns).c_str(), 1);
    ::sigaction(SIGPIPE, &sigpipe_vorher, nullptr);
    ::execv("/proc/self/exe", argumente.data());
}

// Qt's end after a refused connection: decided by whether a server is there to try again.
[[noreturn]] void nach_abweisung() {
    const int nummer = lokale_nummer(anzeige);
    if (anzeige.isEmpty()) {
        std::fprintf(stderr,
                     "numarel: keine Anzeige angegeben (DISPLAY ist nicht gesetzt oder leer), "
                     "kein X-Server erreichbar\n");
    } else if (nummer >= 0 && !server_hoert(nummer)) {
        std::fprintf(stderr, "numarel: kein X-Server an der Anzeige \"%s\" erreichbar\n",
                     anzeige.toLocal8Bit().constData());
    } else {
        // A display on another machine cannot be looked at from here: it is not tried again.
        if (nummer >= 0 && Uhr::now() - erster_start < FRIST)
            starte_neu();  // returns only when the new start could not be made
        gib_zurueckgehaltene_weiter();
    }
    std::fflush(stderr);
    std::_Exit(1);
}

// From the making of the application on: the refused connection, and the broken one later.
void melde(QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
    const char* kategorie = kontext.category ? kontext.category : "";
    if (!abgewiesen && art == QtWarningMsg && std::strcmp(kategorie, "qt.qpa.xcb") == 0 &&
        text.startsWith(QLatin1String(ABGEWIESEN))) {
        abgewiesen = true;
        anzeige = text.mid(qsizetype(std::strlen(ABGEWIESEN))).trimmed();
    }
    if (abgewiesen) {
        zurueckgehalten.push_back([art, kategorie = std::string(kategorie), text] {
            vorheriger(art, QMessageLogContext(nullptr, 0, nullptr, kategorie.c_str()), text);
        });
        if (art == QtFatalMsg)
            nach_abweisung();
        return;
    }
    vorheriger(art, kontext, text);
    const QCoreApplication* anwendung = QCoreApplication::instance();
    if (ohne_anzeige && art == QtWarningMsg && text.startsWith(QLatin1String(VERLOREN)) && anwendung &&
        QThread::currentThread() == anwendung->thread())
        std::exchange(ohne_anzeige, {})();
}

}  // namespace

std::unique_ptr<QApplication> anwendung_an_der_anzeige(int& argc, char** argv,
                                                       std::function<void()> beenden) {
    bool zahl = false;
    const long long ns = qgetenv(ERSTER_START).toLongLong(&zahl);
    ::unsetenv(ERSTER_START);  // a program started later does not inherit it
    erster_start = zahl ? std::min(Uhr::time_point{std::chrono::nanoseconds(ns)}, Uhr::now()) : Uhr::now();
    argumente.assign(argv, argv + argc);
    argumente.push_back(nullptr);
    struct sigaction ignorieren {};
    ignorieren.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignorieren, &sigpipe_vorher);
    vorheriger = qInstallMessageHandler(melde);
    auto anwendung = std::make_unique<QApplication>(argc, argv);
    ::sigaction(SIGPIPE, &sigpipe_vorher, nullptr);
    abgewiesen = false;
    gib_zurueckgehaltene_weiter();
    ohne_anzeige = std::move(beenden);
    return anwendung;
}
