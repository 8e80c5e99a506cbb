#include "app/qt_deutsch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool lade_qt_deutsch() {
    // Lives as long as the application: an installed translator must outlive every dialog.
    static QTranslator uebersetzer;
    if (!uebersetzer.isEmpty())
        return true;
    const bool geladen = uebersetzer.load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_",
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return geladen && QCoreApplication::installTranslator(&uebersetzer);
}
