#pragma once
// Makes one step of the saves of one file fail, through the system calls of the saves,
// and counts that file's saves. Held while a test makes its saves fail; the seam is off again at
// the end of the scope, once the saves given to the file's writer meanwhile are made.
#include <QFileInfo>
#include <cerrno>
#include <utility>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/speicherschreiber.h"
#include "tests/gestoerte_systemaufrufe.h"
#include "tests/schreiberauftraege.h"

class FehlendeSpeicherung {
  public:
    // `mal` saves of `datei` (a bare name) fail at `schritt` with `fehler`, the first ones first.
    FehlendeSpeicherung(const QString& datei, Speicherschritt schritt, int mal = 1, int fehler = EIO) {
        // Saves given before are not the test's.
        warte_auf_speicher(datei);
        zustand() = {datei, schritt, mal, 0, fehler};
        speicher_stoerung = &stoere;
    }
    ~FehlendeSpeicherung() {
        warte_auf_speicher(zustand().datei);
        speicher_stoerung = nullptr;
    }
    FehlendeSpeicherung(const FehlendeSpeicherung&) = delete;
    FehlendeSpeicherung& operator=(const FehlendeSpeicherung&) = delete;
    // Saves of the file begun so far.
    int speicherungen() const {
        warte_auf_speicher(zustand().datei);
        return zustand().begonnen;
    }

  private:
    struct Stand {
        QString datei;
        Speicherschritt schritt;
        int noch;
        int begonnen;
        int fehler;
    };
    // The seam takes a plain function, so its state lives here.
    static Stand& zustand() {
        static Stand s;
        return s;
    }
    static int stoere(Speicherschritt schritt, const QString& ziel) {
        Stand& s = zustand();
        if (QFileInfo(ziel).fileName() != s.datei)
            return 0;
        if (schritt == Speicherschritt::anlegen)
            ++s.begonnen;
        if (schritt != s.schritt || s.noch == 0)
            return 0;
        --s.noch;
        return s.fehler;
    }
};

// The five steps of a save, named for the tests' messages.
inline constexpr std::pair<Speicherschritt, const char*> alle_speicherschritte[] = {
    {Speicherschritt::anlegen, "create"},
    {Speicherschritt::schreiben, "write"},
    {Speicherschritt::sync, "sync"},
    {Speicherschritt::umbenennen, "rename"},
    {Speicherschritt::ordner_sync, "folder sync"},
};
