// WApplication::Execute: the shell's "open" for a document or a program, without a shell and
// without waiting for the program it starts.
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <set>

#include "platform/wapplication.h"

namespace {

// Programs of the original desktop and the programs that stand in for them here, in order of
// preference.
QStringList ersatzprogramme(const QString& name) {
    if (name.compare(QStringLiteral("calc.exe"), Qt::CaseInsensitive) == 0 ||
        name.compare(QStringLiteral("calc"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("gnome-calculator"),
                QStringLiteral("kcalc"),
                QStringLiteral("galculator"),
                QStringLiteral("mate-calc"),
                QStringLiteral("qalculate-gtk"),
                QStringLiteral("qalculate-qt"),
                QStringLiteral("xcalc")};
    return {name};
}

bool ist_programmname(const QString& datei) {
    return !datei.contains(QLatin1Char('/')) && !datei.contains(QLatin1Char('\\')) &&
           (datei.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) || !datei.contains(QLatin1Char('.')));
}

// The programs started and still running. A QProcess that is destroyed kills its program, and a
// browser or calculator opened from the window must outlive the window: so a running one is never
// deleted, and the ones still running when the program ends stay behind on purpose.
std::set<QProcess*>& laufende() {
    static std::set<QProcess*> prozesse;
    return prozesse;
}

// What a start's end says about it: a program that could not be started failed, one that ran did
// not, however it ended later (by itself, from outside, by a signal); only an opener tells by its
// own status that it found nothing to open the document with.
enum class Ende { nur_der_start_zaehlt, status_zaehlt };

// The desktop opener's status for "no program for it" (xdg-open's "a required tool could not be
// found"). Its other failure, 4, is that the program it started failed: a browser that ended with a
// failure or by a signal, which is the browser's own end and no missing browser.
constexpr int nichts_zum_oeffnen = 3;

// The end of a start, reported once: a start that fails shows as errorOccurred alone, a crash as
// errorOccurred and then finished. The report always comes from the event loop, never from within
// the start, so the caller has returned before a box about it opens.
void beende(QProcess* prozess, bool fehlgeschlagen, const std::function<void()>& nach_fehlschlag) {
    if (laufende().erase(prozess) == 0)
        return;
    prozess->deleteLater();
    if (fehlgeschlagen && nach_fehlschlag)
        QMetaObject::invokeMethod(QCoreApplication::instance(), nach_fehlschlag, Qt::QueuedConnection);
}

// Starts the program with its arguments, no shell in between, and leaves it running on its own.
void starte(const QString& programm, const QStringList& argumente, const QString& verzeichnis, Ende ende,
            const std::function<void()>& nach_fehlschlag) {
    auto* prozess = new QProcess;
    prozess->setProgram(programm);
    prozess->setArguments(argumente);
    prozess->setWorkingDirectory(verzeichnis);
    // No pipes: a program that writes after the window has ended must not die of a closed pipe.
    prozess->setProcessChannelMode(QProcess::ForwardedChannels);
    prozess->setInputChannelMode(QProcess::ForwardedInputChannel);
    // A session of its own, as a detached start gives it, so that the hang-up of the terminal the
    // window was started from does not reach it.
    prozess->setChildProcessModifier([] { ::setsid(); });
    laufende().insert(prozess);
    QObject::connect(prozess, &QProcess::finished,
                     [prozess, ende, nach_fehlschlag](int code, QProcess::ExitStatus status) {
                         beende(prozess,
                                ende == Ende::status_zaehlt && status == QProcess::NormalExit &&
                                    code == nichts_zum_oeffnen,
                                nach_fehlschlag);
                     });
    QObject::connect(prozess, &QProcess::errorOccurred,
                     [prozess, nach_fehlschlag](QProcess::ProcessError fehler) {
                         if (fehler == QProcess::FailedToStart)
                             beende(prozess, true, nach_fehlschlag);
                     });
    prozess->start();
}

}  // namespace

bool WApplication::Execute(const WString& file, const WString& parameters, const WString& directory, int,
                           const WObject*, const std::function<void()>& nach_fehlschlag) {
    QString datei = file.qt();
    datei.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (datei.isEmpty())
        return false;
    const QString verzeichnis = directory.IsEmpty() ? QDir::currentPath() : directory.qt();

    if (ist_programmname(datei)) {
        for (const QString& name : ersatzprogramme(datei)) {
            // findExecutable searches PATH only, never the working directory.
            const QString pfad = QStandardPaths::findExecutable(name);
            if (pfad.isEmpty())
                continue;
            QStringList argumente;
            if (!parameters.IsNull() && !parameters.IsEmpty())
                argumente << parameters.qt();
            starte(pfad, argumente, verzeichnis, Ende::nur_der_start_zaehlt, nach_fehlschlag);
            return true;
        }
        return false;
    }

    const QFileInfo info(QDir(verzeichnis), datei);
    if (!info.isFile())
        return false;
    // The desktop's opener tells by its exit whether it found a program for the document; Qt's own
    // opening reports only that the opener started. The path is absolute, so it never reads as an
    // option.
    const QString oeffner = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (oeffner.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    starte(oeffner, {info.absoluteFilePath()}, verzeichnis, Ende::status_zaehlt, nach_fehlschlag);
    return true;
}
