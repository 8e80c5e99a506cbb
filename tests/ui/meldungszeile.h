#pragma once
// The message line at the foot of a window as the user reads it: its messages, the buttons beside
// each, a click on one of them.
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <string>

#include "platform/wform.h"

inline const QFrame* meldungsrahmen(const WForm& f) {
    return f.qt_widget() ? f.qt_widget()->findChild<QFrame*>("speichermeldung") : nullptr;
}

// The part of the line on the screen, in screen pixels: where it scrolls, the rows it shows now.
inline QRect gezeigter_teil(const QWidget* zeile) {
    const QRect teil = zeile->visibleRegion().boundingRect();
    return {zeile->mapToGlobal(teil.topLeft()), teil.size()};
}

// The messages the window's line shows now, oldest first.
inline QStringList meldungszeile(const WForm& f) {
    QStringList texte;
    const QFrame* zeile = meldungsrahmen(f);
    if (!zeile || !zeile->isVisible())
        return texte;
    // In the line's order, top to bottom.
    for (int i = 0; i < zeile->layout()->count(); ++i)
        if (const QWidget* meldung = zeile->layout()->itemAt(i)->widget())
            if (const QLabel* text = meldung->findChild<QLabel*>(); text && text->isVisibleTo(zeile))
                texte << text->text();
    return texte;
}

// The short line the line shows of its `index`th message, null where it shows it whole.
inline const QLabel* kurzzeile(const WForm& f, int index) {
    const QFrame* zeile = meldungsrahmen(f);
    if (!zeile || !zeile->isVisible() || index >= zeile->layout()->count())
        return nullptr;
    const QWidget* meldung = zeile->layout()->itemAt(index)->widget();
    const QLabel* kurz = meldung ? meldung->findChild<QLabel*>("kurz") : nullptr;
    return kurz && kurz->isVisibleTo(zeile) ? kurz : nullptr;
}

// The buttons the line offers beside `text`, and a click on one of them.
inline QList<QPushButton*> knoepfe_von(const WForm& f, const QString& text) {
    const QFrame* zeile = meldungsrahmen(f);
    for (const QLabel* gezeigt : zeile ? zeile->findChildren<QLabel*>() : QList<QLabel*>())
        if (gezeigt->isVisibleTo(zeile) && gezeigt->text() == text)
            return gezeigt->parentWidget()->findChildren<QPushButton*>();
    return {};
}
inline std::string knoepfe_bei(const WForm& f, const QString& text) {
    QStringList namen;
    for (const QPushButton* knopf : knoepfe_von(f, text)) namen << knopf->text();
    return namen.join(' ').toStdString();
}
inline bool klicke_bei(const WForm& f, const QString& text, const QString& knopf) {
    for (QPushButton* k : knoepfe_von(f, text)) {
        if (k->text() == knopf) {
            QTest::mouseClick(k, Qt::LeftButton);
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            return true;
        }
    }
    return false;
}
