// The menu commands of the frame that open no window of the program: the complete formula list
// in the browser, the calculator and the end.
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "app/form1_numarel.h"
#include "app/kern/globale_texte.h"
#include "platform/wapplication.h"

namespace {
// The "Fehler" box with that text. One box per command at a time: the starts of repeated presses
// that fail while that command's box is open add none, where each would open another modal box
// over it and the end would wait for all of them.
void melde(const WString& fehlertext, bool& box_offen) {
    if (box_offen)
        return;
    box_offen = true;
    WMessageBox::Info(nullptr, globale_texte(text::fehler), fehlertext);
    box_offen = false;
}

// Opens a document or starts a program; on failure the "Fehler" box with the given text, also when
// the failure shows only after the window has gone on (the opener's exit).
void fuehre_aus(const char* datei, int fehlertext, bool& box_offen) {
    const auto fehlschlag = [fehlertext, &box_offen] { melde(globale_texte(fehlertext), box_offen); };
    WApplication anwendung;
    if (!anwendung.Execute(datei, WString(), "", 5, nullptr, fehlschlag))
        fehlschlag();
}

const char komplettliste[] = "nmrl_alle_formeln.html";

// A folder's name as a shell takes it in a command: as it is where no character means something to
// the shell, else in single quotes (a quote in it closed, escaped and opened again).
QString fuer_die_shell(const QString& name) {
    static const QRegularExpression harmlos(QStringLiteral("^[A-Za-z0-9_./+,:@%-]+$"));
    if (harmlos.match(name).hasMatch())
        return name;
    return '\'' + QString(name).replace('\'', QStringLiteral("'\\''")) + '\'';
}
}  // namespace

bool Form1_Numarel::bei_klick_menue_komplettliste(WObject*, WEventData*) {
    static bool box_offen = false;
    // A working folder that start.sh did not set up has no list: no browser could help there. The box
    // names the folder and the command that puts the list into it, as the program may have been
    // started anywhere by hand.
    if (!QFileInfo(QString::fromLatin1(komplettliste)).isFile()) {
        const QString ordner = QDir::currentPath();
        melde(QString::fromUtf8("Die Liste aller Formeln (%1) fehlt im Arbeitsordner\n%2 !\n"
                                "Sie wird dort mit diesem Befehl im Ordner von Numarel erstellt:\n"
                                "NUMAREL_ORDNER=%3 ./start.sh")
                  .arg(QString::fromLatin1(komplettliste), ordner, fuer_die_shell(ordner)),
              box_offen);
        return false;
    }
    fuehre_aus(komplettliste, text::kein_browser, box_offen);
    return false;
}

bool Form1_Numarel::bei_klick_menue_rechner(WObject*, WEventData*) {
    static bool box_offen = false;
    fuehre_aus("calc.exe", text::kein_rechner, box_offen);
    return false;
}

bool Form1_Numarel::bei_klick_menue_beenden(WObject*, WEventData*) {
    Close();
    return false;
}
