#include "tests/ui/zufallslauf_fenster.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QSocketNotifier>
#include <QTextEdit>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/anwendung.h"
#include "app/kern/einstellungen.h"
#include "platform/ende_auf_signal.h"
#include "platform/wrichtextbox.h"
#include "tests/als_benutzer.h"
#include "tests/gestoerte_systemaufrufe.h"
#include "tests/ui/katalog_probe.h"
#include "tests/ui/meldungszeile.h"

namespace {

using Uhr = std::chrono::steady_clock;

// The fault the run armed: until `bis`, step `schritt` of every save fails with `fehler`, or hangs
// for the rest of that time where `fehler` is 0.
std::atomic<int> fehler{0};
std::atomic<int> schritt_nummer{-1};
std::atomic<Uhr::rep> bis{0};

int gestoerter_schritt(Speicherschritt schritt, const QString&) {
    const Uhr::time_point ende{Uhr::duration{bis.load()}};
    if (static_cast<int>(schritt) != schritt_nummer.load() || Uhr::now() >= ende)
        return 0;
    if (fehler.load() != 0)
        return fehler.load();
    std::this_thread::sleep_until(ende);
    return 0;
}

// The probe group's title choice, reached as the catalogue's tests reach it.
struct Titelwahl : KatalogTest {
    using KatalogTest::doppelklicke_titel;
    using KatalogTest::tippe;
};

const char* titel_von(int fachgebiet) {
    return fachgebiet == 1 ? probe_titel_mathematik : probe_titel_physik;
}

void tippe_wert(Form1_Numarel& f, int wert) {
    WTextBox* box = box_von(f, 1);
    box->qt_widget()->setFocus();
    // What the box holds is typed over, as after a double click into it.
    if (auto* zeile = qobject_cast<QLineEdit*>(box->qt_widget()))
        zeile->selectAll();
    Titelwahl::tippe(box, QString::number(wert));
}

void fuehre_aus(const Zufallsbefehl& befehl) {
    Form1_Numarel* f = hauptfenster;
    if (f == nullptr || !f->HasWindow())
        return;
    switch (befehl.was) {
        case zufallsbefehl::titel:
            Titelwahl::doppelklicke_titel(*f, befehl.zahl, titel_von(befehl.zahl));
            tippe_wert(*f, befehl.zahl2);
            break;
        case zufallsbefehl::taste:
            tippe_wert(*f, befehl.zahl);
            break;
        case zufallsbefehl::optionen:
            speichere_einstellungen(
                {{&einstellungen::ergebnis, WString(QString("ergebnis=%1").arg(befehl.zahl))}});
            break;
        case zufallsbefehl::notizen: {
            QTextEdit* text = f->rtb_notizen->qt_textedit();
            text->setFocus();
            text->moveCursor(QTextCursor::End);
            Titelwahl::tippe(f->rtb_notizen, QString(" N%1").arg(befehl.zahl));
            break;
        }
        case zufallsbefehl::beenden:
            f->menue_beenden->Click();
            break;
        case zufallsbefehl::x_ende:
            // What main's handler of a lost display does; Qt's end follows.
            f->speichere_notizen(true);
            sichere_zum_ende();
            std::fflush(stderr);
            ::_exit(1);
        case zufallsbefehl::stoerung:
            fehler = befehl.zahl;
            schritt_nummer = befehl.zahl2;
            bis = (Uhr::now() + std::chrono::milliseconds{befehl.zahl3}).time_since_epoch().count();
            break;
        case zufallsbefehl::uhr:
            uhr_vor = std::chrono::seconds{befehl.zahl};
            break;
        default:
            break;
    }
}

// What the window's line shows that it did not show before, to stderr.
void melde_zeile() {
    static QSet<QString> gesagt;
    if (hauptfenster == nullptr)
        return;
    for (QString text : meldungszeile(*hauptfenster)) {
        if (gesagt.contains(text))
            continue;
        gesagt.insert(text);
        std::fprintf(stderr, "zeile: %s\n", qUtf8Printable(text.replace('\n', ' ')));
    }
}

}  // namespace

QByteArray zufallsfenster_rolle(int befehle, int antworten, unsigned uid, int uhr_vor,
                                const QString& ordner) {
    return QByteArray::number(befehle) + " " + QByteArray::number(antworten) + " " + QByteArray::number(uid) +
           " " + QByteArray::number(uhr_vor) + " " + QFile::encodeName(ordner);
}

void bediene_zufallsfenster(const char* rolle) {
    int befehle = -1, antworten = -1, vor = 0, ordner = 0;
    unsigned uid = 0;
    if (std::sscanf(rolle, "%d %d %u %d %n", &befehle, &antworten, &uid, &vor, &ordner) != 4)
        ::_exit(125);
    uhr_vor = std::chrono::seconds{vor};
    // The fixture's folder, still empty, is not this window's: it works in the run's.
    QDir().rmdir(QDir::currentPath());
    if (!werde_benutzer(uid, uid) || !QDir::setCurrent(QString::fromLocal8Bit(rolle + ordner)))
        ::_exit(125);
    speicher_stoerung = &gestoerter_schritt;
    // Nothing answers a box but the run's log: a box the window shows is a fault the run names.
    WMessageBox::SetTestHook([](const WMessageBoxRequest& r) {
        std::fprintf(stderr, "meldung: %s: %s\n", qUtf8Printable(r.caption.qt()),
                     qUtf8Printable(r.text.qt()));
        return WMBResultOK;
    });
    // As main sets it: a signal ends the window as Ctrl+Q does, a second one at once.
    beende_auf_signal([] {
        if (hauptfenster)
            hauptfenster->Close();
    });
    QSocketNotifier leser(befehle, QSocketNotifier::Read);
    QObject::connect(&leser, &QSocketNotifier::activated, [&] {
        Zufallsbefehl befehl{};
        if (::read(befehle, &befehl, sizeof befehl) != sizeof befehl) {
            leser.setEnabled(false);
            return;
        }
        fuehre_aus(befehl);
        melde_zeile();
        const char fertig = befehl.was;
        if (::write(antworten, &fertig, 1) != 1)
            leser.setEnabled(false);
    });
    QTimer zeile;
    QObject::connect(&zeile, &QTimer::timeout, &melde_zeile);
    zeile.start(50);
    const int ergebnis = anwendung().EntryPoint(nullptr, nullptr, "", 10);
    // As main ends: the process ends once the last changes are on disk or kept beside.
    sichere_zum_ende();
    std::fflush(stderr);
    ::_exit(ergebnis == 0 ? 0 : 3);
}
