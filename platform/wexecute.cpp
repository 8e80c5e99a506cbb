// WApplication::Execute: the shell's "open" for a document or a program, without a shell.
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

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

}  // namespace

bool WApplication::Execute(const WString& file, const WString& parameters, const WString& directory, int,
                           const WObject*) {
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
            return QProcess::startDetached(pfad, argumente, verzeichnis);
        }
        return false;
    }

    const QFileInfo info(QDir(verzeichnis), datei);
    if (!info.isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}
