// Settings, history or notes that are no regular file (a FIFO, a link to a device, a socket, a
// folder): the window comes up, says why its notes box takes no typing where the notes are such,
// takes a choice and keys, ends, and leaves the name as it was.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "catalogue/kern/titeltabellen.h"
#include "formula_core/formularzugriff.h"
#include "platform/kern/speichersperre.h"
#include "tests/besondere_dateien.h"
#include "tests/ui/katalog_probe.h"
#include "tests/ui/meldungszeile.h"

namespace {

class BesondereDateien : public KatalogTest {};

TEST_F(BesondereDateien, TheWindowWorksAndEndsAndNothingReplacesThem) {
    fuege_testtitel_hinzu(2, {"Referenz - schiefe Ebene", "formel_t_1"});
    const QStringList namen{"nmrl.ini", "nmrl_log.log", "notizen.txt"};
    for (const BesondereArt& art : besondere_arten) {
        for (const QString& name : namen) {
            const std::string fall = std::string(art.was) + " as " + name.toStdString();
            const QByteArray p = QFile::encodeName(pfad(name));
            ASSERT_TRUE(art.anlegen(p)) << fall;
            const Dateistand vorher = stand_von(p);
            Form1_Numarel& f = hauptform();
            EXPECT_EQ(f.rtb_notizen->GetReadOnly(), name == "notizen.txt") << fall;
            // The box that takes no typing says why.
            EXPECT_EQ(meldungszeile(f).join('\n').contains(
                          QString::fromUtf8("Die Notizen können nicht gespeichert werden !\nnotizen.txt ")),
                      name == "notizen.txt")
                << fall << ": " << meldungszeile(f).join('|').toStdString();
            doppelklicke_titel(f, 2, "Referenz - schiefe Ebene");
            tippe(box_von(f, 1), "10");
            f.menue_beenden->Click();
            verarbeite_ereignisse();
            loesche_hauptfenster();
            sichere_wie_am_ende();  // as the program's end does
            EXPECT_TRUE(stand_von(p) == vorher) << fall;
            // No new file is left beside it but the history's actions that the end could not save
            // there, and the history is kept as always where it can be.
            for (const QString& da :
                 QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)) {
                EXPECT_TRUE(namen.contains(da) || da == sperrdatei_name ||
                            (name == "nmrl_log.log" && da == "nmrl_log_beiseite.log"))
                    << fall << ": " << da.toStdString();
            }
            if (name != "nmrl_log.log") {
                EXPECT_TRUE(verlauf().contains("Parameter1=10")) << fall;
            }
            ASSERT_EQ(::remove(p.constData()), 0) << fall;
            for (const QString& anderer : namen) QFile::remove(pfad(anderer));
        }
    }
}

}  // namespace
