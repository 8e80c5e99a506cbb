// Qt's own dialogs speak German like the rest of the program.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/qt_deutsch.h"

TEST(QtDeutsch, ThePrintDialogsTextsAreGerman) {
    // Asserted first because translate() hands back its source text when no translator matches, so
    // the first comparison would see "Print" instead of "Drucken".
    ASSERT_TRUE(lade_qt_deutsch()) << "Qt's German translations are not installed";
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print").toStdString(), "Drucken");
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print To File ...").toStdString(),
              "In Datei drucken ...");
    // The context is part of the lookup key, so "Cancel" is found under QPlatformTheme, not
    // QPrintDialog.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Abbrechen");
    EXPECT_TRUE(lade_qt_deutsch()) << "a second call keeps the one translator";
}
