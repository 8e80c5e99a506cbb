#pragma once
// The floor of a title choice with its pauses on, as a user gets it: a bare label of the picture's
// size in a window of its own looks for the shutter's sound and plays the same fifteen frames,
// 100 .. 107 .. 100 (white, a white band between black bars that grow, black, and open again), each
// frame a pixmap of the label's device size made once for the screen's density and repainted, 10 ms
// each, and each frame paints whatever any window has waiting, as the program's pauses do (the
// formula area's controls that the choice set before the shutter show on its first frame); then it
// shows the title's picture, waits the 200 ms that the option row waits without a paint, and does
// what a keystroke's floor does (nacktes_tippfeld.h): a label, the 7 icons and the threaded save.
// The label is laid out as the window's picture box is: framed, filled with its colour, and under
// the group box that stands above it in the stacking order, whose faint tint lies over the picture
// on the screen, so that every frame repaints that group box too, as it must wherever a window is
// laid out so; the window shows the whole label, where it reaches out of the group box too. Each
// frame is set as a new pixmap with the label's updates held, and then only the rows in which it
// differs from the frame before are repainted (the band's edges), as a program must that does not
// repaint a whole picture for a few rows. Stock Qt widgets, no code of the program.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QStyle>
#include <QWidget>

#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "tests/bench/nacktes_tippfeld.h"

class Verschlussboden {
  public:
    // The label as `bild` is (its size, frame and colour), under a group box titled `titel` at
    // `gruppe` (relative to the label) above it; the rest as the keystroke's floor.
    Verschlussboden(const QLabel& bild, QRect gruppe, const QString& titel, Bodenschreiber& schreiber)
        : groesse_(bild.size()), tippfeld_(QSize(120, 20), QString(), schreiber) {
        const QPoint ursprung = -gruppe.topLeft();
        bild_ = new QLabel(&fenster_);
        bild_->setGeometry(QRect(ursprung, groesse_));
        bild_->setFrameStyle(bild.frameStyle());
        bild_->setAlignment(bild.alignment());
        bild_->setPalette(bild.palette());
        bild_->setAutoFillBackground(bild.autoFillBackground());
        auto* ueber = new QGroupBox(titel, &fenster_);
        ueber->setGeometry(QRect(QPoint(0, 0), gruppe.size()));
        // The whole label shows, where it reaches out of the group box as well: every frame paints
        // all of it, as the window's does.
        fenster_.resize(ueber->geometry().united(bild_->geometry()).size());
        fenster_.show();
    }

    QLabel* bild() { return bild_; }

    // Both windows moved onto `ort`'s screen, beside it.
    void zeige_bei(QPoint ort) {
        fenster_.move(ort);
        tippfeld_.feld()->window()->move(ort + QPoint(0, fenster_.height() + 40));
    }

    // The choice of a title whose picture is `bild`, saving `inhalt`.
    void waehle(const QPixmap& bild, const QByteArray& inhalt) {
        const Rahmen& rahmen = rahmen_fuer(fenster_.devicePixelRatio());
        // The shutter's sound is on unless the user turns it off: its file is looked for in the
        // working folder on every choice, as one put there later plays from the next choice on.
        QFile klang(QStringLiteral("./camera.wav"));
        if (klang.open(QIODevice::ReadOnly))
            klang.read(12);
        using Uhr = std::chrono::steady_clock;
        for (int schritt = 0; schritt < 15; ++schritt) {
            const Uhr::time_point ende = Uhr::now() + std::chrono::milliseconds(10);
            const auto n = static_cast<std::size_t>(7 - std::abs(7 - schritt));
            if (schritt == 0) {
                bild_->setPixmap(rahmen.bilder[n]);
            } else {
                // setPixmap repaints the whole label; only the band's edges changed.
                bild_->setAttribute(Qt::WA_UpdatesDisabled, true);
                bild_->setPixmap(rahmen.bilder[n]);
                bild_->setAttribute(Qt::WA_UpdatesDisabled, false);
                bild_->update(rahmen.zwischen[schritt <= 7 ? n - 1 : n].translated(0, pixmap_ort().top()) &
                              bild_->rect());
            }
            // Every window's pending repaints, not this window's alone: what the choice changed
            // before the shutter (the list's row, the options' row, the title) shows on its first
            // frame, as it must for the screen to show the choice while the shutter plays. Left to
            // the event loop, it was painted after the choice, with the rest, in one paint.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            std::this_thread::sleep_until(ende);
        }
        bild_->setPixmap(bild);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Empty and filled in turns, so that the label and every icon change each time.
        tippfeld_.speichere_beim_tippen(inhalt);
        tippfeld_.feld()->setText(tippfeld_.feld()->text().isEmpty() ? QStringLiteral("2,") : QString());
    }

  private:
    // The eight frames, and between frame n and n + 1 the label's rows in which they differ, in
    // the pixmap's logical rows, one more on each side where a band's edge falls between device
    // pixels.
    struct Rahmen {
        std::array<QPixmap, 8> bilder;
        std::array<QRegion, 7> zwischen;
    };

    // Where the label paints its pixmap, as QLabel places it.
    QRect pixmap_ort() const {
        return QStyle::alignedRect(bild_->layoutDirection(),
                                   QStyle::visualAlignment(bild_->layoutDirection(), bild_->alignment()),
                                   groesse_, bild_->contentsRect());
    }

    // The eight frames at the screen's density, made on the first choice at it.
    const Rahmen& rahmen_fuer(qreal dichte) {
        auto gemacht = rahmen_.find(dichte);
        if (gemacht != rahmen_.end())
            return gemacht->second;
        Rahmen& rahmen = rahmen_[dichte];
        const int hoehe = groesse_.height();
        const int band[] = {hoehe, 118, 82, 64, 45, 27, 10, 0};
        const auto weiss = [&](std::size_t n) {
            return QRect(0, (hoehe - band[n]) / 2, groesse_.width(), band[n]);
        };
        for (std::size_t n = 0; n < rahmen.bilder.size(); ++n) {
            QPixmap p(qRound(groesse_.width() * dichte), qRound(hoehe * dichte));
            p.setDevicePixelRatio(dichte);
            p.fill(Qt::black);
            QPainter maler(&p);
            maler.fillRect(weiss(n), Qt::white);
            maler.end();
            rahmen.bilder[n] = p;
            if (n == 0)
                continue;
            for (const QRect& r : QRegion(weiss(n - 1)).xored(QRegion(weiss(n))))
                rahmen.zwischen[n - 1] += QRect(0, r.top() - 1, groesse_.width(), r.height() + 2);
        }
        return rahmen;
    }

    QSize groesse_;
    QWidget fenster_;
    QLabel* bild_ = nullptr;
    NacktesTippfeld tippfeld_;
    std::map<qreal, Rahmen> rahmen_;
};
