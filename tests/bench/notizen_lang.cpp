// Start and quit of the main window with a notes file of one long paragraph without a blank
// (the hardest case for line breaking), as Rich Text, at three sizes; for comparison the same
// size in words and an empty file. Start: from making the main window to its notes box painted
// on the shown window. Quit: the destruction of the window, with the save when the notes were
// changed (one letter typed in front) and without one when they were not. Key: one letter typed
// into the notes box as the keyboard delivers it (press, release, the events it posts, the box
// repainted), at the start of the text and at its end, beside the same key into a bare QTextEdit
// holding the same paragraph, configured as the notes box must be for such a paragraph, and Qt's
// layout of the paragraph alone. Prints the medians, and the goals of a key into 1 MB over the
// bare QTextEdit's beside them.
#include <QApplication>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/kern/speicherschreiber.h"
#include "tests/bench/bremse.h"
#include "tests/bench/cpu_zeit.h"
#include "tests/bench/mit_hauptfenster.h"
#include "tests/bench/wie_ein_nutzer.h"
#include "tests/schreiberauftraege.h"

namespace {

using Uhr = std::chrono::steady_clock;

double ms_seit(Uhr::time_point beginn) {
    return std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count();
}

struct Lauf {
    double start_ms = 0;
    double ende_ms = 0;
};

// The notes file for the next start, once every save that a closed window handed over has landed:
// the notes a changed window left would otherwise overwrite it later, and the start measure other
// notes than its row says.
bool schreibe_notizen(const QByteArray& inhalt) {
    const QString name = QStringLiteral("notizen.txt");
    schreiber_von(name).warte_auf_alles();
    QCoreApplication::sendPostedEvents();
    QFile datei(name);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

// Said when the notes file no longer holds what its row wrote once the window has read it: a save
// landed late, and the row may have measured other notes.
void pruefe_notizen(const QByteArray& inhalt) {
    QFile datei(QStringLiteral("notizen.txt"));
    if (!datei.open(QIODevice::ReadOnly) || datei.readAll() != inhalt)
        std::printf("warning: the notes file changed under the start, the row may show other notes\n");
}

// The main window made and shown; null when it could not be made.
Form1_Numarel* zeige_hauptfenster() {
    Form1_Numarel* form = erzeuge_hauptfenster();
    if (!form)
        return nullptr;
    QWidget* fenster = form->qt_widget();
    for (int i = 0; i < 1000 && !(fenster->windowHandle() && fenster->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return form;
}

// The end of the window, with the save of the notes.
void schliesse(Form1_Numarel& form) {
    form.Destroy();
    loesche_hauptfenster();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One start and quit with `inhalt` as the notes file; `aendern` types one letter before the end.
Lauf starte_und_beende(const QByteArray& inhalt, bool aendern) {
    if (!schreibe_notizen(inhalt))
        return {};
    Lauf lauf;
    const Uhr::time_point beginn = Uhr::now();
    Form1_Numarel* form = zeige_hauptfenster();
    if (!form)
        return {};
    QTextEdit* notizen = form->rtb_notizen->qt_textedit();
    notizen->viewport()->repaint();
    lauf.start_ms = ms_seit(beginn);
    pruefe_notizen(inhalt);
    if (aendern) {
        form->rtb_notizen->SetSelection(0, 0);
        notizen->textCursor().insertText(QStringLiteral("y"));
    }
    const Uhr::time_point ende = Uhr::now();
    schliesse(*form);
    lauf.ende_ms = ms_seit(ende);
    return lauf;
}

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

void miss(const char* name, const QByteArray& inhalt) {
    constexpr int runden = 5;
    starte_und_beende(inhalt, false);  // not counted: fonts and caches warm up
    for (bool aendern : {false, true}) {
        std::vector<double> start, ende;
        for (int i = 0; i < runden; ++i) {
            const Lauf lauf = starte_und_beende(inhalt, aendern);
            start.push_back(lauf.start_ms);
            ende.push_back(lauf.ende_ms);
        }
        std::printf("  %-28s %-10s start %8.1f ms   quit %8.1f ms\n", name, aendern ? "changed" : "unchanged",
                    median(start), median(ende));
    }
}

// A key's milliseconds from its press to the box painted with its letter: the wall time, and the
// process's CPU time over it.
struct Taste {
    double wand = 0;
    double cpu = 0;
};

Taste tippe(QTextEdit& notizen) {
    const Malwache wache(notizen.viewport());
    const double cpu = cpu_ms();
    const Uhr::time_point beginn = Uhr::now();
    wie_ein_nutzer::druecke_taste(&notizen, Qt::Key_Y);
    wie_ein_nutzer::warte_auf_malen(wache, 0);
    const Taste taste{ms_seit(beginn), cpu_ms() - cpu};
    Bremse::probe(taste.cpu);
    return taste;
}

// A key into 1 MB, at its start and at its end, over the same key into a bare QTextEdit holding
// the same paragraph: the goal, on the process's CPU. A key of a few hundred milliseconds on a
// busy machine waits for a core for much of its wall time, and the two boxes' keys waited unlike:
// at a load of three times the cores the wall ratio at the end of the run read 0.99 where it was
// 0.62 on a quieter machine. The wall ratio is printed beside it. The floor does what Qt must do
// for the key, so the program's own work on it is what the goal leaves room for: a tenth.
constexpr double ziel_taste_zum_boden = 1.1;
std::string ziele;

// Qt's layout of the box's first paragraph alone, at the box's width and in its wrapping, with
// no box around it: what a key costs at least, since Qt lays out a changed paragraph whole.
double layout_allein(const QTextEdit& notizen) {
    const QTextBlock absatz = notizen.document()->firstBlock();
    QTextLayout layout(absatz.text(), QTextCursor(absatz).charFormat().font());
    QTextOption umbruch;
    umbruch.setWrapMode(notizen.wordWrapMode());
    layout.setTextOption(umbruch);
    const int breite = notizen.viewport()->width();
    const Uhr::time_point beginn = Uhr::now();
    layout.beginLayout();
    for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine())
        zeile.setLineWidth(breite);
    layout.endLayout();
    return ms_seit(beginn);
}

constexpr int tasten = 7;

// The cursor of `box` at the start or at the end, the box painted so.
void setze_cursor(QTextEdit& box, bool am_ende) {
    QTextCursor cursor = box.textCursor();
    cursor.movePosition(am_ende ? QTextCursor::End : QTextCursor::Start);
    box.setTextCursor(cursor);
    box.viewport()->repaint();
}

// The medians of `tasten` keys into `box`, with the cursor at the start or at the end.
Taste tasten_median(QTextEdit& box, bool am_ende) {
    setze_cursor(box, am_ende);
    std::vector<double> wand, cpu;
    for (int i = 0; i < tasten; ++i) {
        const Taste taste = tippe(box);
        wand.push_back(taste.wand);
        cpu.push_back(taste.cpu);
    }
    return {median(wand), median(cpu)};
}

// A bare QTextEdit configured as the notes box must be to take a key into such a paragraph, and
// nothing more: as large as the notes box, with its frame and scroll bars (so that its viewport
// shows as many lines as wide), wrapping as it wraps (a run of 1 MB wrapped at word boundaries
// takes minutes), each long paragraph keeping its shaped glyphs (else the caret and the paint
// shape it whole twice more on every key: that doubled the floor's key), and the loaded text no
// step to undo, as the user starts there (the copy's insertion is on its undo stack otherwise).
void richte_wie_die_notizen_ein(QTextEdit& nackt, const QTextEdit& notizen) {
    nackt.setFrameStyle(notizen.frameStyle());
    nackt.setVerticalScrollBarPolicy(notizen.verticalScrollBarPolicy());
    nackt.setHorizontalScrollBarPolicy(notizen.horizontalScrollBarPolicy());
    nackt.setWordWrapMode(notizen.wordWrapMode());
    nackt.setLineWrapMode(notizen.lineWrapMode());
    nackt.resize(notizen.size());
    // Shown at its size before the document comes, so that it is laid out once, at its width.
    nackt.show();
    QCoreApplication::processEvents();
    QTextDocument* kopie = notizen.document()->clone(&nackt);
    kopie->setUndoRedoEnabled(false);
    for (QTextBlock absatz = kopie->firstBlock(); absatz.isValid(); absatz = absatz.next())
        if (absatz.layout() &&
            notizen.document()->findBlockByNumber(absatz.blockNumber()).layout()->cacheEnabled())
            absatz.layout()->setCacheEnabled(true);
    kopie->setUndoRedoEnabled(true);
    nackt.setDocument(kopie);
}

// `tasten` keys into the notes box and into the bare box in turn, each box given the focus before
// its key, with the cursor at the start or at the end; the ratio of each pair on the process's CPU
// and on the wall time. One after the other, the two boxes' keys ran on unlike cores of the shared
// machine: the medians of seven keys of the one read 133 ms where the other's read 195 ms, in
// either order, so each key is judged beside the floor's next to it.
struct Paare {
    Taste programm, boden;
    double cpu_verhaeltnis = 0;
    double wand_verhaeltnis = 0;
};

Paare tasten_im_wechsel(QTextEdit& notizen, QTextEdit& nackt, bool am_ende) {
    setze_cursor(notizen, am_ende);
    setze_cursor(nackt, am_ende);
    std::vector<double> wand, cpu, boden_wand, boden_cpu, cpu_verhaeltnis, wand_verhaeltnis;
    for (int i = 0; i < tasten; ++i) {
        if (!wie_ein_nutzer::aktiviere(&notizen))
            std::printf("warning: the notes box did not get the focus\n");
        const Taste programm = tippe(notizen);
        if (!wie_ein_nutzer::aktiviere(&nackt))
            std::printf("warning: the bare box did not get the focus\n");
        const Taste boden = tippe(nackt);
        wand.push_back(programm.wand);
        cpu.push_back(programm.cpu);
        boden_wand.push_back(boden.wand);
        boden_cpu.push_back(boden.cpu);
        cpu_verhaeltnis.push_back(programm.cpu / boden.cpu);
        wand_verhaeltnis.push_back(programm.wand / boden.wand);
    }
    return {{median(wand), median(cpu)},
            {median(boden_wand), median(boden_cpu)},
            median(cpu_verhaeltnis),
            median(wand_verhaeltnis)};
}

void miss_tasten(const char* name, const QByteArray& inhalt) {
    Form1_Numarel* form = schreibe_notizen(inhalt) ? zeige_hauptfenster() : nullptr;
    if (!form)
        return;
    pruefe_notizen(inhalt);
    QTextEdit* notizen = form->rtb_notizen->qt_textedit();
    Bremse::setze_auf(notizen, QEvent::KeyPress);
    // The floor, for the runs of 1 MB that the goals are set for (a bare box takes minutes for the
    // other sizes), in a window of its own, holding a copy of the notes box's document (the same
    // paragraph in the same formats).
    const bool mit_boden = std::strncmp(name, "1024 KB", 7) == 0;
    QTextEdit nackt;
    if (mit_boden)
        richte_wie_die_notizen_ein(nackt, *notizen);
    std::printf("  %-28s key", name);
    for (const bool am_ende : {false, true}) {
        const char* wo = am_ende ? "at the end" : "at the start";
        if (!mit_boden) {
            if (!wie_ein_nutzer::aktiviere(notizen))
                std::printf("warning: the notes box did not get the focus\n");
            std::printf("   %s %8.1f ms", wo, tasten_median(*notizen, am_ende).wand);
            continue;
        }
        const Paare paare = tasten_im_wechsel(*notizen, nackt, am_ende);
        std::printf("   %s %8.1f ms (CPU %8.1f ms; bare QTextEdit %8.1f ms, CPU %8.1f ms)", wo,
                    paare.programm.wand, paare.programm.cpu, paare.boden.wand, paare.boden.cpu);
        char zeile[250];
        std::snprintf(zeile, sizeof zeile,
                      "  key %s of %s / bare QTextEdit, process CPU: %.2f (goal <= %.2f: %s); wall time "
                      "%.2f (a figure)\n",
                      wo, name, paare.cpu_verhaeltnis, ziel_taste_zum_boden,
                      paare.cpu_verhaeltnis <= ziel_taste_zum_boden ? "met" : "NOT met",
                      paare.wand_verhaeltnis);
        ziele += zeile;
    }
    std::printf("   Qt's layout alone %8.1f ms", layout_allein(*notizen));
    std::printf("\n");
    schliesse(*form);
}

QByteArray als_rtf(const QByteArray& text) {
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\pard " + text + "}";
}

// Measures each notes file of the series: empty, one long run at three sizes, words.
void miss_reihe(void (*miss)(const char*, const QByteArray&)) {
    miss("empty notes file", QByteArray());
    for (const int kb : {256, 1024, 4096}) {
        char name[64];
        std::snprintf(name, sizeof name, "%d KB without a blank", kb);
        miss(name, als_rtf(QByteArray(kb * 1024, 'x')));
    }
    QByteArray woerter;
    while (woerter.size() < 1024 * 1024) woerter += "Wort ";
    miss("1024 KB in words", als_rtf(woerter));
}

}  // namespace

int main(int argc, char** argv) {
    const BenchUmgebung umgebung(argc, argv);
    const QByteArray plattform = QGuiApplication::platformName().toUtf8();
    std::printf(
        "notes of one paragraph, start to painted notes box and quit (median of 5, %s; no goal set):\n",
        plattform.constData());
    miss_reihe(miss);
    std::printf(
        "one key typed into the notes box, press to painted box, beside a bare QTextEdit (median of 7, "
        "%s):\n",
        plattform.constData());
    miss_reihe(miss_tasten);
    std::printf("goals (medians):\n%s", ziele.c_str());
    return 0;
}
