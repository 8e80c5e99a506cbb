#pragma once
// Runs one case through the real main window, as a user would: a fresh window in a fresh working
// directory, the subject button, a double click on the title in its list, a click on the option
// button, the inputs typed key by key, then the text of the result box.

#include <QApplication>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "tests/faelle/fall_datei.h"

class Form1_Numarel;

// A check of a display line that did not hold.
struct Abweichung {
    std::string was;  // the check's key as written ("zeile2", "bild")
    std::string erwartet;
    std::string gezeigt;
};

struct Fallergebnis {
    bool bestanden = false;
    std::string erhalten;                  // the text of the result box
    std::vector<Abweichung> abweichungen;  // display lines: each check that differs
    std::string hinweis;                   // why the case could not be run as written, empty when it could
};

Fallergebnis fuehre_fall_aus(const Fall& f);

// The user's first two steps, each returning why it could not be done (empty when it was done): the
// subject button and a double click on the title in its list; a click on an option button (0: none).
std::string waehle_titel(Form1_Numarel& f, int fachgebiet, const QString& titel);
std::string waehle_option(Form1_Numarel& f, int option);

// A template for the QTemporaryDir that a run of the window works in. Every keystroke saves the
// history file, and each save waits for the disk; in memory the window runs several times faster,
// with the same files.
QString arbeitsordner_vorlage();

// The application of a program that runs the window offscreen (unless another platform is chosen),
// with the pauses off and of Qt's notes only the errors on stderr: the offscreen platform's "does not
// support raise()" would bury the reports.
std::unique_ptr<QApplication> starte_fensterlauf(int& argc, char** argv);
