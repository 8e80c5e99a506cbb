#include "platform/wqt_einrichtung.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QIconEngine>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <optional>

#include "platform/wstilvorrat.h"

namespace {

// Stands for one standard icon of a style and asks the style for it at its first use.
class SpaetesSymbol : public QIconEngine {
  public:
    // QPointer only watches; neither the style nor the widget is changed through it.
    SpaetesSymbol(const QStyle* stil, QStyle::StandardPixmap art, const QWidget* widget)
        : stil_(const_cast<QStyle*>(stil)), art_(art), widget_(const_cast<QWidget*>(widget)) {}

    // QIcon hands an engine sizes in device pixels, and QIcon's calls without a ratio take the
    // application's. So the real icon is asked at ratio 1, and for a scaled pixmap at the logical
    // size QIcon multiplied by `faktor`: it picks and scales its image as it does unwrapped. Asked
    // at the device size and the ratio once more, it made an image of the ratio squared, which
    // the button then scaled down, softer or of another source image.
    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override {
        echt().paint(maler, rechteck, Qt::AlignCenter, modus, zustand);
    }
    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
        return echt().pixmap(groesse, 1.0, modus, zustand);
    }
    QPixmap scaledPixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand,
                         qreal faktor) override {
        if (!(faktor > 1.0))
            return pixmap(groesse, modus, zustand);
        const QSize logisch(qRound(groesse.width() / faktor), qRound(groesse.height() / faktor));
        return echt().pixmap(logisch, faktor, modus, zustand);
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
        return echt().actualSize(groesse, modus, zustand);
    }
    QList<QSize> availableSizes(QIcon::Mode modus, QIcon::State zustand) override {
        return echt().availableSizes(modus, zustand);
    }
    bool isNull() override { return echt().isNull(); }
    QString key() const override { return QStringLiteral("SpaetesSymbol"); }
    QIconEngine* clone() const override { return new SpaetesSymbol(*this); }

  private:
    const QIcon& echt() {
        if (!geladen_) {
            geladen_ = true;
            // The style goes with the application: an icon kept beyond it stays empty. A widget
            // gone since is no longer asked about.
            if (stil_)
                symbol_ = stil_->standardIcon(art_, nullptr, widget_);
        }
        return symbol_;
    }

    QPointer<QStyle> stil_;
    QStyle::StandardPixmap art_;
    QPointer<QWidget> widget_;
    bool geladen_ = false;
    QIcon symbol_;
};

// What every kept drawing depends on: the element, the state, the direction and the colours.
Vorratsschluessel grundschluessel(int element, const QStyleOption& option) {
    Vorratsschluessel schluessel;
    schluessel << element << static_cast<int>(option.state) << static_cast<int>(option.direction)
               << option.palette.cacheKey();
    return schluessel;
}

class AnwendungsStil : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap art, const QStyleOption* option, const QWidget* widget) const override {
        // An option lives only for the call, so an icon asked for with one is made at once.
        if (option)
            return QProxyStyle::standardIcon(art, option, widget);
        return QIcon(new SpaetesSymbol(baseStyle(), art, widget));
    }

    // A line edit's rounded frame leaves its corners see-through, so each change in a box
    // repainted the window and the group box behind it too. The box fills its background itself
    // with the colour behind it and is opaque to Qt: a key repaints the box alone.
    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        if (deckt_selbst(widget))
            widget->setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void unpolish(QWidget* widget) override {
        if (deckt_selbst(widget))
            widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
        QProxyStyle::unpolish(widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* maler,
                       const QWidget* widget) const override {
        const auto* rahmen = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != PE_PanelLineEdit || rahmen == nullptr || !ist_fusion() || in_einem_feld(widget)) {
            QProxyStyle::drawPrimitive(element, option, maler, widget);
            return;
        }
        if (widget != nullptr && widget->testAttribute(Qt::WA_OpaquePaintEvent) &&
            rahmen->rect == widget->rect())
            fuelle_hintergrund(maler, *rahmen, widget);
        Vorratsschluessel schluessel = grundschluessel(element, *rahmen);
        schluessel << rahmen->lineWidth << rahmen->midLineWidth << static_cast<int>(rahmen->features)
                   << static_cast<int>(rahmen->frameShape);
        male_mit_vorrat(maler, rahmen->rect, schluessel, [&](QPainter* p, const QRect& r) {
            QStyleOptionFrame hier(*rahmen);
            hier.rect = r;
            QProxyStyle::drawPrimitive(element, &hier, p, widget);
        });
    }

    void drawComplexControl(ComplexControl element, const QStyleOptionComplex* option, QPainter* maler,
                            const QWidget* widget) const override {
        const auto* gruppe = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (element != CC_GroupBox || gruppe == nullptr || !ist_fusion()) {
            QProxyStyle::drawComplexControl(element, option, maler, widget);
            return;
        }
        // Element numbers of the two kinds overlap; a complex control's stands above them all.
        Vorratsschluessel schluessel = grundschluessel(0x10000 + element, *gruppe);
        schluessel << gruppe->text << static_cast<int>(gruppe->textAlignment) << gruppe->textColor.rgba()
                   << gruppe->lineWidth << gruppe->midLineWidth << static_cast<int>(gruppe->features)
                   << static_cast<int>(gruppe->subControls) << static_cast<int>(gruppe->activeSubControls)
                   << schriftschluessel(maler->font());
        male_mit_vorrat(maler, gruppe->rect, schluessel, [&](QPainter* p, const QRect& r) {
            QStyleOptionGroupBox hier(*gruppe);
            hier.rect = r;
            QProxyStyle::drawComplexControl(element, &hier, p, widget);
        });
    }

    // Fusion draws a view's frame the same with and without the focus; another desktop style may
    // light it up.
    bool rahmen_zeigt_fokus() const { return !ist_fusion(); }

  private:
    // Only Fusion is known to draw these two from the option alone; another desktop style may
    // animate them or ask the widget.
    bool ist_fusion() const {
        if (!fusion_)
            fusion_ = baseStyle()->name().compare(QLatin1StringView("fusion"), Qt::CaseInsensitive) == 0;
        return *fusion_;
    }
    // A line edit inside a combo or spin box leaves its frame to that box.
    static bool in_einem_feld(const QWidget* widget) {
        const QWidget* eltern = widget ? widget->parentWidget() : nullptr;
        return qobject_cast<const QComboBox*>(eltern) || qobject_cast<const QAbstractSpinBox*>(eltern);
    }
    // The line edits whose panel the style draws, so that it can fill their background first.
    bool deckt_selbst(const QWidget* widget) const {
        return qobject_cast<const QLineEdit*>(widget) && ist_fusion() && !in_einem_feld(widget);
    }
    // What Qt would paint behind the box: the background of the nearest widget that fills one.
    // A group box's faint tint under it is left out; a corner pixel differs by a level or two.
    static QBrush grund_hinter(const QWidget* widget) {
        for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget())
            if (w->isWindow() || w->autoFillBackground())
                return w->palette().brush(w->backgroundRole());
        return widget->palette().brush(QPalette::Window);
    }
    // Fusion leaves a framed box's corners see-through, and at a fractional scale the antialiased
    // edge of its frame too, so the whole box is filled first: a fill costs little beside the
    // frame, and it leaves nothing behind the box to an older picture.
    static void fuelle_hintergrund(QPainter* maler, const QStyleOptionFrame& rahmen, const QWidget* widget) {
        const QPainter::CompositionMode vorher = maler->compositionMode();
        maler->setCompositionMode(QPainter::CompositionMode_Source);
        maler->fillRect(rahmen.rect, grund_hinter(widget));
        maler->setCompositionMode(vorher);
    }
    // A font's key is built anew as text on each call: a group box asks for it on every paint,
    // and its painter's font is nearly always the one before.
    const QString& schriftschluessel(const QFont& schrift) const {
        if (schluessel_der_schrift_.isNull() || !(schrift == letzte_schrift_)) {
            letzte_schrift_ = schrift;
            schluessel_der_schrift_ = schrift.key();
        }
        return schluessel_der_schrift_;
    }
    mutable std::optional<bool> fusion_;
    mutable QFont letzte_schrift_;
    mutable QString schluessel_der_schrift_;
};

}  // namespace

void w_richte_qt_ein() {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    if (!w_ist_anwendungsstil(QApplication::style()))
        QApplication::setStyle(new AnwendungsStil);
}

bool w_ist_anwendungsstil(const QStyle* stil) {
    return dynamic_cast<const AnwendungsStil*>(stil) != nullptr;
}

bool w_rahmen_zeigt_fokus(const QWidget* widget) {
    const auto* stil = dynamic_cast<const AnwendungsStil*>(widget->style());
    return stil == nullptr || stil->rahmen_zeigt_fokus();
}
