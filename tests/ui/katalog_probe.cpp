#include "tests/ui/katalog_probe.h"
#include "tests/schreiberauftraege.h"

#include <QCoreApplication>
#include <QFile>
#include <QListWidget>

#include "catalogue/fachlisten.h"
#include "catalogue/kern/titeltabellen.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/register.h"
#include "platform/kern/speicherschreiber.h"
#include "tests/verlauf_auf_der_platte.h"

namespace {

// The probe runs on the main window's area only, and records the catalogue's state beside the area's.
void formel_test_katalog(Formelbereich& bereich) {
    auto& f = static_cast<Form1_Numarel&>(bereich);
    probe_aufrufe().push_back({f.fachgebiet, f.aktueller_titel, f.aktuelle_option, f.eingabeart, f.zeilen_neu,
                               f.optionen_neu, f.bild_neu});
    // What a group's renewal does with the flags, and its three rows.
    f.zeilen_neu = f.optionen_neu = f.bild_neu = false;
    WTextBox* const zeilen[] = {box_von(f, 1), box_von(f, 2), box_von(f, 3)};
    for (WTextBox* box : zeilen) box->SetVisible(true);
}

[[maybe_unused]] const bool registriert = registriere_routine("formel_test_katalog", &formel_test_katalog);

}  // namespace

std::vector<ProbeAufruf>& probe_aufrufe() {
    static std::vector<ProbeAufruf> aufrufe;
    return aufrufe;
}

void KatalogTest::SetUp() {
    FensterTest::SetUp();
    probe_aufrufe().clear();
    fuege_testtitel_hinzu(1, {probe_titel_mathematik, "formel_test_katalog"});
    fuege_testtitel_hinzu(2, {probe_titel_physik, "formel_test_katalog"});
    fuege_testtitel_hinzu(4, {probe_titel_informatik, "formel_test_katalog", 5});
}

void KatalogTest::TearDown() {
    FensterTest::TearDown();
    entferne_testtitel();
}

void KatalogTest::doppelklicke_titel(Form1_Numarel& f, int fachgebiet, const WString& titel) {
    WCommandButton* const knoepfe[] = {f.cb_mathematik, f.cb_physik,   f.cb_chemie,
                                       f.cb_informatik, f.cb_biologie, f.cb_beruf};
    klicke(knoepfe[fachgebiet - 1]);
    WListBox* liste = fachliste(f, fachgebiet);
    auto* ansicht = qobject_cast<QListWidget*>(liste->qt_widget());
    ASSERT_NE(ansicht, nullptr);
    const int i = index_von(liste, titel);
    ASSERT_GE(i, 0) << titel.qt().toStdString();
    ansicht->scrollToItem(ansicht->item(i));
    const QPoint mitte = ansicht->visualItemRect(ansicht->item(i)).center();
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    QTest::mouseDClick(ansicht->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    // QTest's double click ends with the button down; a user's ends with its release, and a button
    // left down would make every later key a key with a mouse button held.
    QTest::mouseRelease(ansicht->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
}

QByteArray KatalogTest::verlauf() const {
    warte_auf_verlauf();
    QFile datei(pfad("nmrl_log.log"));
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void KatalogTest::warte_auf_verlauf() {
    // The writer's reports, as the window's event loop would take them next, and the save that a
    // report of a failed one gives again.
    for (int mal = 0; mal < 2; ++mal) {
        warte_auf_speicher(QString(verlaufsdatei_name));
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    }
}
