#include "platform/wfeldecken.h"

#include <QFrame>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/wstilvorrat.h"

namespace {

struct GemalteGruppe {
    QPointer<const QWidget> gruppe;
    QPixmap bild;
    QPoint lage;
};

QHash<const QWidget*, GemalteGruppe>& gemalte_gruppen() {
    static QHash<const QWidget*, GemalteGruppe> gruppen;
    return gruppen;
}

// The boxes made opaque here, as against one that someone else made opaque.
QSet<const QWidget*>& selbst_deckende() {
    static QSet<const QWidget*> boxen;
    return boxen;
}

void markiere_deckend(QWidget* box, bool deckend) {
    box->setAttribute(Qt::WA_OpaquePaintEvent, deckend);
    if (!deckend) {
        selbst_deckende().remove(box);
    } else if (!selbst_deckende().contains(box)) {
        selbst_deckende().insert(box);
        QObject::connect(box, &QObject::destroyed, [box] { selbst_deckende().remove(box); });
    }
}

// The pixels of a kept panel that are not fully opaque, in the widget's coordinates, as up to
// four rectangles, one round each corner's: painting behind a few opaque pixels too is harmless,
// the panel covers them.
std::vector<QRect> durchsichtiger_teil(const QPixmap& panel) {
    static QHash<qint64, std::vector<QRect>> bekannt;
    if (const auto treffer = bekannt.constFind(panel.cacheKey()); treffer != bekannt.constEnd())
        return *treffer;
    const QImage bild = panel.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal faktor = panel.devicePixelRatio();
    QRegion teil;
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            if (qAlpha(zeile[x]) == 255)
                continue;
            int bis = x;
            while (bis + 1 < bild.width() && qAlpha(zeile[bis + 1]) != 255) ++bis;
            // A logical pixel touched by a see-through device pixel counts whole.
            const int links = static_cast<int>(std::floor(x / faktor));
            const int oben = static_cast<int>(std::floor(y / faktor));
            const int rechts = static_cast<int>(std::ceil((bis + 1) / faktor));
            const int unten = static_cast<int>(std::ceil((y + 1) / faktor));
            teil += QRect(links, oben, rechts - links, unten - oben);
            x = bis;
        }
    }
    const QRect ganz(QPoint(0, 0), panel.deviceIndependentSize().toSize());
    std::vector<QRect> ecken(4);
    for (const QRect& r : teil) {
        const bool rechts = r.center().x() * 2 >= ganz.width(), unten = r.center().y() * 2 >= ganz.height();
        QRect& ecke = ecken[(rechts ? 1 : 0) + (unten ? 2 : 0)];
        ecke = ecke.united(r);
    }
    std::erase_if(ecken, [](const QRect& r) { return r.isEmpty(); });
    if (bekannt.size() > 256)
        bekannt.clear();
    bekannt.insert(panel.cacheKey(), ecken);
    return ecken;
}

bool heisst(const QWidget* w, const char* klasse) {
    return std::strcmp(w->metaObject()->className(), klasse) == 0;
}

// A widget between the box and the window that paints nothing of its own there.
bool ist_leerer_behaelter(const QWidget* w) {
    if (heisst(w, "QWidget"))
        return true;
    const auto* rahmen = qobject_cast<const QFrame*>(w);
    return rahmen && heisst(w, "QFrame") && rahmen->frameShape() == QFrame::NoFrame;
}

// Qt paints the background of `w` as for any widget: no style sheet, no opaque or translucent
// painting of its own, no effect.
bool hat_gewoehnlichen_hintergrund(const QWidget* w) {
    return !w->testAttribute(Qt::WA_StyledBackground) && !w->testAttribute(Qt::WA_OpaquePaintEvent) &&
           !w->testAttribute(Qt::WA_NoSystemBackground) && !w->testAttribute(Qt::WA_TranslucentBackground) &&
           w->graphicsEffect() == nullptr;
}

// A widget that fills no background and paints only what its paint event draws.
bool malt_nur_selbst(const QWidget* w) {
    return !w->autoFillBackground() && hat_gewoehnlichen_hintergrund(w);
}

// A visible widget among the children of `eltern` that overlaps `bereich` (in the coordinates of
// `eltern`).
bool ueberdeckt(const QWidget* eltern, const QRect& bereich) {
    for (const QObject* kind : eltern->children()) {
        if (!kind->isWidgetType())
            continue;
        const auto* w = static_cast<const QWidget*>(kind);
        if (w->isVisible() && !w->isWindow() && w->geometry().intersects(bereich))
            return true;
    }
    return false;
}

// The frame `gruppe` last put down, if it is a group box that did.
const GemalteGruppe* gemalter_rahmen(const QWidget* gruppe) {
    if (!heisst(gruppe, "QGroupBox"))
        return nullptr;
    const auto treffer = gemalte_gruppen().constFind(gruppe);
    return treffer != gemalte_gruppen().constEnd() && treffer->gruppe == gruppe ? &*treffer : nullptr;
}

// The kept frame of `gruppe` as a layer, when that is all it paints over `bereich` (in the
// coordinates of `gruppe`).
const GemalteGruppe* als_schicht(const QWidget* gruppe, const QRect& bereich) {
    if (!malt_nur_selbst(gruppe) || ueberdeckt(gruppe, bereich))
        return nullptr;
    return gemalter_rahmen(gruppe);
}

// The colour a window fills its background with: its own when it fills itself, else its
// window colour.
QBrush grund_von(const QWidget* fenster) {
    return fenster->autoFillBackground() ? fenster->palette().brush(fenster->backgroundRole())
                                         : fenster->palette().brush(QPalette::Window);
}

// A window whose background is one opaque colour and nothing else.
bool hat_nur_einen_grund(const QWidget* fenster) {
    const QBrush grund = grund_von(fenster);
    return grund.style() == Qt::SolidPattern && grund.isOpaque() && hat_gewoehnlichen_hintergrund(fenster);
}

// Everything behind `feld` as Qt paints it, from the window down: the window's colour, then the
// kept frames of the group boxes it lies in or on (a group box below it among its siblings, as
// the dialog templates place them), in `schichten` from the bottom. False where anything else lies
// behind it or over it.
bool nur_bekanntes_dahinter(const QWidget* feld, const QWidget*& fenster,
                            std::vector<const GemalteGruppe*>& schichten) {
    if (feld->graphicsEffect() != nullptr || !feld->mask().isEmpty())
        return false;
    for (const QWidget* w = feld;;) {
        const QWidget* eltern = w->parentWidget();
        if (eltern == nullptr ||
            !(eltern->isWindow() ? hat_nur_einen_grund(eltern) : malt_nur_selbst(eltern)))
            return false;
        const QRect dort(feld->mapTo(eltern, QPoint(0, 0)), feld->size());
        // This level paints the parent first, then its children from the bottom up to `w`.
        std::vector<const GemalteGruppe*> ebene;
        const QObjectList& kinder = eltern->children();
        const qsizetype eigene = kinder.indexOf(const_cast<QWidget*>(w));
        for (qsizetype i = 0; i < kinder.size(); ++i) {
            if (!kinder[i]->isWidgetType())
                continue;
            const auto* nachbar = static_cast<const QWidget*>(kinder[i]);
            if (nachbar == w || !nachbar->isVisible() || nachbar->isWindow() ||
                !nachbar->geometry().intersects(dort))
                continue;
            const GemalteGruppe* schicht =
                i < eigene ? als_schicht(nachbar, dort.translated(-nachbar->pos())) : nullptr;
            if (schicht == nullptr)
                return false;
            ebene.push_back(schicht);
        }
        if (eltern->isWindow()) {
            if (!(heisst(eltern, "QWidget") || heisst(eltern, "QDialog")))
                return false;
            schichten.insert(schichten.begin(), ebene.begin(), ebene.end());
            fenster = eltern;
            return true;
        }
        if (heisst(eltern, "QGroupBox")) {
            const GemalteGruppe* rahmen = gemalter_rahmen(eltern);
            if (rahmen == nullptr)
                return false;
            ebene.insert(ebene.begin(), rahmen);
        } else if (!ist_leerer_behaelter(eltern)) {
            return false;
        }
        schichten.insert(schichten.begin(), ebene.begin(), ebene.end());
        w = eltern;
    }
}

}  // namespace

namespace feldecken {

void merke_gruppe(const QWidget* gruppe, const QPixmap& bild, QPoint lage) {
    if (gruppe == nullptr)
        return;
    // Whenever a group box repaints, Qt repaints every widget over the area too, an opaque box
    // included: a box never keeps corners of a frame drawn before.
    auto& gruppen = gemalte_gruppen();
    if (!gruppen.contains(gruppe))
        QObject::connect(gruppe, &QObject::destroyed, [gruppe] { gemalte_gruppen().remove(gruppe); });
    gruppen.insert(gruppe, GemalteGruppe{gruppe, bild, lage});
}

void male_hinter_ecken(QPainter* maler, const QWidget* feld, const QPixmap& panel) {
    if (feld == nullptr)
        return;
    // The see-through pixels that this paint covers. A paint of the caret or the text inside covers
    // none: nothing behind the box shows then, and nothing need be known about it.
    const QRect gemalt = maler->hasClipping() ? maler->clipBoundingRect().toAlignedRect() : feld->rect();
    std::vector<QRect> frei;
    for (const QRect& ecke : durchsichtiger_teil(panel))
        if (const QRect teil = ecke & gemalt; !teil.isEmpty())
            frei.push_back(teil);
    if (frei.empty())
        return;
    auto* box = const_cast<QWidget*>(feld);  // only its attributes change, as Qt paints it
    const bool von_hier = selbst_deckende().contains(feld);
    const QWidget* fenster = nullptr;
    std::vector<const GemalteGruppe*> schichten;
    if (!nur_bekanntes_dahinter(feld, fenster, schichten)) {
        if (von_hier) {
            // Something else lies behind it now: Qt paints behind it again from the next paint on.
            markiere_deckend(box, false);
            if (QWidget* eltern = box->parentWidget())
                eltern->update(box->geometry());
        }
        return;
    }
    if (!von_hier) {
        // This paint already has the layers behind it, painted by Qt; from the next one on the box
        // paints them itself. Marked after this paint, not in it.
        if (!feld->testAttribute(Qt::WA_OpaquePaintEvent))
            QTimer::singleShot(0, box, [ziel = QPointer<QWidget>(box)] {
                if (ziel && !ziel->testAttribute(Qt::WA_OpaquePaintEvent))
                    markiere_deckend(ziel, true);
            });
        return;
    }
    // As Qt paints them: the window's colour, then each group box's frame; the panel comes next.
    const QPainter::CompositionMode vorher = maler->compositionMode();
    maler->setCompositionMode(QPainter::CompositionMode_Source);
    const QBrush grund = grund_von(fenster);
    for (const QRect& teil : frei) maler->fillRect(teil, grund);
    maler->setCompositionMode(vorher);
    const QPoint feld_im_fenster = feld->mapTo(fenster, QPoint(0, 0));
    for (const GemalteGruppe* gruppe : schichten) {
        const QPoint lage = gruppe->lage + gruppe->gruppe->mapTo(fenster, QPoint(0, 0)) - feld_im_fenster;
        const QRect wo(lage, gruppe->bild.deviceIndependentSize().toSize());
        for (const QRect& teil : frei) lege_hin(maler, wo, gruppe->bild, teil);
    }
}

}  // namespace feldecken
