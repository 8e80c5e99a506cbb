#include "platform/welemente.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <cstring>

#include "platform/wlistenansicht.h"
#include "platform/wtextansicht.h"
#include "platform/wumbruch.h"

namespace welemente {

using namespace wvorlage;

namespace {

// The original platform's check and radio buttons: a box of 13 pixels, the caption half a digit's
// width behind it. The templates' captions were fitted to that; Fusion takes 14 and 6, and a
// desktop's own style what it likes. Built on Fusion, so the metrics hold whatever the desktop.
class KnopfStil : public QProxyStyle {
  public:
    KnopfStil() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const override {
        switch (metrik) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
                return 13;
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing: {
                const QFont schrift = widget ? widget->font() : QApplication::font();
                return QFontMetrics(schrift).horizontalAdvance(QLatin1Char('0')) / 2;
            }
            default:
                return QProxyStyle::pixelMetric(metrik, option, widget);
        }
    }
};

QStyle* knopf_stil() {
    static QPointer<QStyle> stil;
    if (!stil) {
        stil = new KnopfStil;
        stil->setParent(QCoreApplication::instance());
    }
    return stil;
}

void setze_rahmen(QFrame* f, std::uint32_t s) {
    if (s & kante)
        f->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    else if (s & rahmen)
        f->setFrameStyle(QFrame::Box | QFrame::Plain);
    else
        f->setFrameStyle(QFrame::NoFrame);
}

QWidget* erzeuge_widget(const Element& e, QWidget* client) {
    const std::uint32_t s = e.stil;
    const QString text = QString::fromUtf8(e.text);
    const char* k = e.klasse;
    if (!std::strcmp(k, "WTextBox")) {
        auto* w = new QLineEdit(client);
        w->setText(text);
        w->setAlignment((s & rechtsbuendig) ? (Qt::AlignRight | Qt::AlignVCenter)
                                            : (Qt::AlignLeft | Qt::AlignVCenter));
        w->setReadOnly(s & nur_lesen);
        w->setFrame(s & (kante | rahmen));
        w->setTextMargins(0, 0, 0, 0);
        return w;
    }
    if (!std::strcmp(k, "WLabel")) {
        auto* w = new QLabel(client);
        w->setTextFormat(Qt::PlainText);
        w->setText(text);
        w->setWordWrap(s & umbruch);
        Qt::Alignment a =
            (s & rechtsbuendig) ? Qt::AlignRight : ((s & zentriert) ? Qt::AlignHCenter : Qt::AlignLeft);
        w->setAlignment(a | Qt::AlignTop);
        w->setMargin(0);
        if (s & transparent) {
            // An overlay (a Greek letter over a caption) is only painted: the click is the caption's.
            w->setAttribute(Qt::WA_TranslucentBackground);
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        if (s & kein_klick)
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        return w;
    }
    if (!std::strcmp(k, "WListBox")) {
        auto* w = new WListenAnsicht(client);
        setze_rahmen(w, s);
        w->setVerticalScrollBarPolicy((s & vscroll_immer) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w->setSelectionMode((s & keine_auswahl) ? QAbstractItemView::NoSelection
                                                : QAbstractItemView::SingleSelection);
        w->setUniformItemSizes(true);
        w->setSortingEnabled(false);  // the control object sorts with the layer's own comparison
        return w;
    }
    if (!std::strcmp(k, "WRichTextBox")) {
        auto* w = new WTextAnsicht(client);
        setze_rahmen(w, s);
        w->setAcceptRichText(true);
        w->setReadOnly(s & nur_lesen);
        w->setVerticalScrollBarPolicy((s & vscroll_immer)              ? Qt::ScrollBarAlwaysOn
                                      : (s & (vscroll | auto_vscroll)) ? Qt::ScrollBarAsNeeded
                                                                       : Qt::ScrollBarAlwaysOff);
        w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w->setLineWrapMode((s & auto_hscroll) && !(s & mehrzeilig) ? QTextEdit::NoWrap
                                                                   : QTextEdit::WidgetWidth);
        wumbruch::passe_an(*w);
        wumbruch::beobachte(*w);
        w->setTabChangesFocus(false);
        return w;
    }
    if (!std::strcmp(k, "WCommandButton")) {
        auto* w = new QPushButton(text, client);
        // Enter is the window's (wknopftasten), not Qt's: a button takes no default of its own
        // when it gets the focus, and only the template's default button is drawn as one.
        w->setAutoDefault(false);
        w->setDefault(s & standard_knopf);
        return w;
    }
    if (!std::strcmp(k, "WOptionButton")) {
        auto* w = new QRadioButton(text, client);
        w->setStyle(knopf_stil());
        w->setAutoExclusive(false);  // the control object keeps the template's groups
        if (s & text_links)
            w->setLayoutDirection(Qt::RightToLeft);
        return w;
    }
    if (!std::strcmp(k, "WCheckBox")) {
        auto* w = new QCheckBox(text, client);
        w->setStyle(knopf_stil());
        if (s & text_links)
            w->setLayoutDirection(Qt::RightToLeft);
        return w;
    }
    if (!std::strcmp(k, "WPictureBox")) {
        auto* w = new QLabel(client);
        w->setAlignment(Qt::AlignCenter);
        setze_rahmen(w, s);
        return w;
    }
    if (!std::strcmp(k, "WGroupBox")) {
        auto* w = new QGroupBox(text, client);
        // Group boxes and frames are only painted: a click goes to the control beneath, wherever
        // they lie in the stacking order.
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        return w;
    }
    if (!std::strcmp(k, "WFrame")) {
        auto* w = new QFrame(client);
        w->setFrameStyle(QFrame::Box | QFrame::Sunken);
        w->setLineWidth(1);
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        return w;
    }
    if (!std::strcmp(k, "WVScrollBar")) {
        return new QScrollBar(Qt::Vertical, client);
    }
    if (!std::strcmp(k, "WMediaPlayer")) {
        auto* w = new QWidget(client);
        return w;
    }
    return nullptr;
}

}  // namespace

QWidget* erzeuge(const Element& element, QWidget* client, const DialogEinheiten& einheiten,
                 const QFont& vorlagen_schrift) {
    QWidget* w = erzeuge_widget(element, client);
    if (!w)
        return nullptr;
    w->setProperty("wklasse", QByteArray(element.klasse));
    w->setProperty("wstil", static_cast<uint>(element.stil));
    w->setProperty("wid", element.id);
    w->setObjectName(QString::fromUtf8(element.name));
    w->setFont(vorlagen_schrift);
    w->setGeometry(einheiten.rechteck(element.links, element.oben, element.breite, element.hoehe));
    w->setFocusPolicy((element.stil & tabstopp) ? Qt::StrongFocus : Qt::ClickFocus);
    if (!std::strcmp(element.klasse, "WLabel") || !std::strcmp(element.klasse, "WGroupBox") ||
        !std::strcmp(element.klasse, "WFrame") || !std::strcmp(element.klasse, "WPictureBox") ||
        !std::strcmp(element.klasse, "WMediaPlayer"))
        w->setFocusPolicy(Qt::NoFocus);
    // A control that lies outside the client area is still loaded and saved, but no one sees it:
    // Tab must not stop on it, or a key would change a setting that nothing on screen shows.
    // (QRect::intersects counts a rectangle without height as meeting one it lies in.)
    if (client->rect().intersected(w->geometry()).isEmpty())
        w->setFocusPolicy(Qt::NoFocus);
    w->setEnabled(!(element.stil & gesperrt));
    w->setVisible(!(element.stil & versteckt));
    return w;
}

std::uint32_t stil(const QWidget* widget) {
    return widget ? widget->property("wstil").toUInt() : 0;
}

}  // namespace welemente
