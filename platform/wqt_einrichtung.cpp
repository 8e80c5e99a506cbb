#include "platform/wqt_einrichtung.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

namespace {

// Stands for one standard icon of a style and asks the style for it at its first use.
class SpaetesSymbol : public QIconEngine {
  public:
    // QPointer only watches; neither the style nor the widget is changed through it.
    SpaetesSymbol(const QStyle* stil, QStyle::StandardPixmap art, const QWidget* widget)
        : stil_(const_cast<QStyle*>(stil)), art_(art), widget_(const_cast<QWidget*>(widget)) {}

    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override {
        echt().paint(maler, rechteck, Qt::AlignCenter, modus, zustand);
    }
    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
        return echt().pixmap(groesse, modus, zustand);
    }
    QPixmap scaledPixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand,
                         qreal faktor) override {
        return echt().pixmap(groesse, faktor, modus, zustand);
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

class AnwendungsStil : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap art, const QStyleOption* option, const QWidget* widget) const override {
        // An option lives only for the call, so an icon asked for with one is made at once.
        if (option)
            return QProxyStyle::standardIcon(art, option, widget);
        return QIcon(new SpaetesSymbol(baseStyle(), art, widget));
    }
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
