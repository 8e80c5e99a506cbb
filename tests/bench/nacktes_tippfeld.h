#pragma once
// The keystroke's floor: a bare line edit in a window of its own whose key does what a key into a
// parameter box must: it shows the result in a read-only line edit, as the window's result box
// shows it, where the title's result changes with the key; it sets the icons beside the 7
// parameter boxes, and hands the history's new bytes to the floor's writer (bodenschreiber.h),
// which saves them on its own thread. Stock Qt widgets, no code of the program.
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSize>
#include <QWidget>

#include <array>
#include <optional>

#include "tests/bench/bodenschreiber.h"

// Whether a key shows a new result: not where the title's other boxes are still empty, where the
// window's result box stays empty as well.
enum class Ergebnisanzeige { mit_jeder_taste, keine };

class NacktesTippfeld {
  public:
    // The line edit as large as `feldgroesse`, the box it stands for, holding `text` as the user
    // left it to type.
    NacktesTippfeld(QSize feldgroesse, const QString& text, Bodenschreiber& schreiber,
                    Ergebnisanzeige ergebnis = Ergebnisanzeige::mit_jeder_taste)
        : schreiber_(schreiber) {
        feld_ = new QLineEdit(text, &fenster_);
        feld_->setGeometry(QRect(QPoint(0, 0), feldgroesse));
        ergebnis_ = new QLineEdit(&fenster_);
        ergebnis_->setReadOnly(true);
        ergebnis_->setGeometry(0, feldgroesse.height() + 4, feldgroesse.width(), feldgroesse.height());
        leer_.fill(Qt::white);
        gefuellt_.fill(Qt::darkGreen);
        for (std::size_t k = 0; k < icons_.size(); ++k) {
            icons_[k] = new QLabel(&fenster_);
            icons_[k]->setGeometry(feldgroesse.width() + 4, static_cast<int>(k) * 20, 16, 16);
        }
        fenster_.resize(feldgroesse.width() + 24, static_cast<int>(icons_.size()) * 20);
        QObject::connect(feld_, &QLineEdit::textChanged, [this, ergebnis](const QString& text) {
            if (ergebnis == Ergebnisanzeige::mit_jeder_taste) {
                QString zahl = text;
                ergebnis_->setText(
                    QString::number(zahl.replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * 9.80665));
                // A result longer than the box shows its beginning.
                ergebnis_->setCursorPosition(0);
            }
            // Each icon decided on every key, and set where it changes: QLabel repaints on every
            // setPixmap, and a floor paints no more than the key changed.
            const QPixmap& bild = text.isEmpty() ? leer_ : gefuellt_;
            for (QLabel* icon : icons_)
                if (icon->pixmap().cacheKey() != bild.cacheKey())
                    icon->setPixmap(bild);
            schreiber_.ersetze(mit_getipptem(text));
        });
        fenster_.show();
    }

    QLineEdit* feld() { return feld_; }
    // The bytes each key hands over from now on. With `wert`, where a value of theirs begins, each key
    // puts the box's text there in place of that line's value, as a program's key must make its
    // file's new bytes hold what was typed: in the bytes held, which the writer shares only while it
    // saves the key before.
    void speichere_beim_tippen(QByteArray inhalt, std::optional<qsizetype> wert = std::nullopt) {
        inhalt_ = std::move(inhalt);
        wert_ = wert;
        if (wert_) {
            // Room for a longer value, as bytes edited in place keep it once they grew.
            inhalt_.reserve(inhalt_.size() + 64);
            const qsizetype ende = inhalt_.indexOf("\r\n", *wert_);
            wertlaenge_ = (ende < 0 ? inhalt_.size() : ende) - *wert_;
        }
    }

  private:
    const QByteArray& mit_getipptem(const QString& text) {
        if (wert_) {
            const QByteArray getippt = text.toLatin1();
            inhalt_.replace(*wert_, wertlaenge_, getippt);
            wertlaenge_ = getippt.size();
        }
        return inhalt_;
    }

    Bodenschreiber& schreiber_;
    QWidget fenster_;
    QLineEdit* feld_ = nullptr;
    QLineEdit* ergebnis_ = nullptr;
    std::array<QLabel*, 7> icons_{};
    QPixmap leer_{16, 16}, gefuellt_{16, 16};
    QByteArray inhalt_;
    std::optional<qsizetype> wert_;
    qsizetype wertlaenge_ = 0;
};
