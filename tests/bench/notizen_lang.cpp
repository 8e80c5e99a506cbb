// Start and quit of the main window with a notes file of one long paragraph without a blank
// (the hardest case for line breaking), as Rich Text, at three sizes; for comparison the same
// size in words and an empty file. Start: from making the main window to its notes box painted
// on the shown window. Quit: the destruction of the window, with the save when the notes were
// changed (one letter typed in front) and without one when they were not. Prints the medians.
#include <QFile>
#include <QTextEdit>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "tests/bench/mit_hauptfenster.h"

namespace {

using Uhr = std::chrono::steady_clock;

double ms_seit(Uhr::time_point beginn) {
    return std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count();
}

struct Lauf {
    double start_ms = 0;
    double ende_ms = 0;
};

// One start and quit with `inhalt` as the notes file; `aendern` types one letter before the end.
Lauf starte_und_beende(const QByteArray& inhalt, bool aendern) {
    {
        QFile datei(QStringLiteral("notizen.txt"));
        if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
            return {};
    }
    Lauf lauf;
    const Uhr::time_point beginn = Uhr::now();
    Form1_Numarel* form = erzeuge_hauptfenster();
    if (!form)
        return {};
    QWidget* fenster = form->qt_widget();
    for (int i = 0; i < 1000 && !(fenster->windowHandle() && fenster->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QTextEdit* notizen = form->rtb_notizen->qt_textedit();
    notizen->viewport()->repaint();
    lauf.start_ms = ms_seit(beginn);
    if (aendern) {
        form->rtb_notizen->SetSelection(0, 0);
        notizen->textCursor().insertText(QStringLiteral("y"));
    }
    const Uhr::time_point ende = Uhr::now();
    form->Destroy();
    loesche_hauptfenster();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

QByteArray als_rtf(const QByteArray& text) {
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\pard " + text + "}";
}

}  // namespace

int main(int argc, char** argv) {
    const BenchUmgebung umgebung(argc, argv);
    std::printf("notes of one paragraph, start to painted notes box and quit (median of 5, offscreen):\n");
    miss("empty notes file", QByteArray());
    for (const int kb : {256, 1024, 4096}) {
        char name[64];
        std::snprintf(name, sizeof name, "%d KB without a blank", kb);
        miss(name, als_rtf(QByteArray(kb * 1024, 'x')));
    }
    QByteArray woerter;
    while (woerter.size() < 1024 * 1024) woerter += "Wort ";
    miss("1024 KB in words", als_rtf(woerter));
    return 0;
}
