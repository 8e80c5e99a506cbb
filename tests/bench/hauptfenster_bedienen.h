#pragma once
// The main window's controls that the benchmarks use, found by the names their template gives
// them and operated as a user does (wie_ein_nutzer.h); and a figure printed beside its goal.
#include <QLineEdit>
#include <QListWidget>
#include <QPoint>
#include <QString>
#include <cstdio>
#include <string>

#include "app/form1_numarel.h"
#include "tests/bench/wie_ein_nutzer.h"

namespace bench {

using namespace wie_ein_nutzer;

inline constexpr const char* TITEL = "Mechanik - Kraft - Gewichtskraft";
inline constexpr const char* ANDERER_TITEL = "Mechanik - Kraft - Reibungskraft";

inline std::string zahl(double wert) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", wert);
    return text;
}

// A figure beside its goal, as every benchmark prints it.
inline std::string ziel(double wert, double hoechstens) {
    return zahl(wert) + " (goal <= " + zahl(hoechstens) + ": " + (wert <= hoechstens ? "met" : "NOT met") +
           ")";
}

// The main window's controls that the benchmarks use, as the user meets them.
struct Fenster {
    QWidget* fenster = hauptfenster->qt_widget();
    QLineEdit* box = element<QLineEdit>(fenster, "textb_parameter_1");
    QLineEdit* ergebnis = element<QLineEdit>(fenster, "textb_ergebnis");
    QWidget* fach = element(fenster, "cb_physik");
    QListWidget* liste = element<QListWidget>(fenster, "lb_physik");

    void klicke_fach() const { klick(fach, QPoint(fach->width() / 2, 5)); }

    // A Physik title chosen as a user chooses it: the subject's button, then a double click on its
    // row, scrolled into view beforehand when the list does not show it.
    void waehle(const char* titel = TITEL) const {
        klicke_fach();
        const QList<QListWidgetItem*> treffer = liste->findItems(QString::fromUtf8(titel), Qt::MatchExactly);
        if (treffer.isEmpty()) {
            std::printf("warning: no row \"%s\" in the Physik list\n", titel);
            return;
        }
        liste->scrollToItem(treffer.front());
        doppelklick(liste->viewport(), liste->visualItemRect(treffer.front()).center());
    }

    // The first box holding "2,", with the focus, as the user left it to type.
    void bereit_zum_tippen() const {
        box->setText(QStringLiteral("2,"));
        if (!aktiviere(box))
            std::printf("warning: the first box did not get the focus\n");
    }

    // Option `n` clicked on its round mark.
    void klicke_option(int n) const {
        const std::string name = "optb_fumstellen_" + std::to_string(n);
        if (QWidget* knopf = element(fenster, name.c_str()))
            klick(knopf, QPoint(6, knopf->height() / 2));
    }
};

}  // namespace bench
