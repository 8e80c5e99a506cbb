#pragma once
// What the window shows of every formula, subject by subject, as the complete list prints it.

#include <QString>
#include <vector>

struct ZeileEintrag {
    enum class art { eingabe, festwert, hinweis, ergebnis };
    art rolle = art::eingabe;
    int zeile = 0;     // 1..7, 8 for the result row
    QString label;     // as the user reads it, Greek letters as letters
    QString festwert;  // the text of a read-only box holding a constant
};

struct OptionEintrag {
    int nummer = 0;        // 1..15; 0 for a title without an option row
    QString beschriftung;  // the caption of its button
    QString schluessel;    // the picture key shown, empty when no key's picture is shown
    std::vector<ZeileEintrag> zeilen;
};

struct TitelEintrag {
    QString titel;
    std::vector<OptionEintrag> optionen;
    QString routine;  // the name of its selection routine
};

struct FachEintrag {
    QString name;
    std::vector<TitelEintrag> titel;  // in the order of its list
};
