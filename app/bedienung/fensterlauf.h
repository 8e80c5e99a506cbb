#pragma once
// The real main window run by a program of its own (the complete list's generator, the case
// runner): offscreen, without pauses, in a working folder of its own, with every message box
// answered and recorded; and a user's first steps in it.

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>

class Form1_Numarel;
class QWidget;

// The application of such a program: offscreen unless another platform is chosen, with the pauses
// off and of Qt's notes only the errors on stderr (the offscreen platform's "does not support
// raise()" would bury the reports).
std::unique_ptr<QApplication> starte_fensterlauf(int& argc, char** argv);

// The main window made in a fresh working folder, which is the current folder while it lives: the
// window writes its settings, history and notes there. Message boxes are answered OK and kept as
// "caption: text". Destroying the run destroys the window, ends as the program ends (its saves on
// disk) and goes back to the folder before.
class Fensterlauf {
  public:
    // `vorbereiten` runs in the new folder before the window is made (a settings file, say).
    template <class Vorbereitung>
    explicit Fensterlauf(Vorbereitung&& vorbereiten) : Fensterlauf(false) {
        if (ordner_bereit_)
            vorbereiten();
        erzeuge_fenster();
    }
    Fensterlauf() : Fensterlauf([] {}) {}
    ~Fensterlauf();
    Fensterlauf(const Fensterlauf&) = delete;
    Fensterlauf& operator=(const Fensterlauf&) = delete;

    // Null when the folder or the window could not be made; fehler() then says why.
    Form1_Numarel* fenster() const { return fenster_; }
    const std::string& fehler() const { return fehler_; }
    const QStringList& meldungen() const { return meldungen_; }

  private:
    explicit Fensterlauf(bool);
    void erzeuge_fenster();

    QString vorher_;
    QTemporaryDir ordner_;
    bool ordner_bereit_ = false;
    Form1_Numarel* fenster_ = nullptr;
    std::string fehler_;
    QStringList meldungen_;
};

// Clicks a widget as a user does: a button on its face, anything else at its centre.
void klicke(QWidget* widget);

// The user's first two steps, each returning why it could not be done (empty when it was done): the
// subject button and a double click on the title in its list; a click on an option button (0: none).
std::string waehle_titel(Form1_Numarel& f, int fachgebiet, const QString& titel);
std::string waehle_option(Form1_Numarel& f, int option);
