#include "app/speichermeldung.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/wform.h"

namespace {

// The line's widget keeps this name, so that each window has one line however many messages come.
const QString zeilenname = QStringLiteral("speichermeldung");

// The line across the foot of the window's client area, above the controls it covers, as high as
// its messages; it goes when the last one is closed.
class Meldungszeile : public QFrame {
  public:
    explicit Meldungszeile(QWidget* flaeche) : QFrame(flaeche) {
        setObjectName(zeilenname);
        setFrameShape(QFrame::StyledPanel);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::ToolTipBase);
        setForegroundRole(QPalette::ToolTipText);
        setFocusPolicy(Qt::NoFocus);
        new QVBoxLayout(this);
        flaeche->installEventFilter(this);
    }

    void sage(const QString& text, std::function<void()> nochmal) {
        for (const QLabel* gezeigt : findChildren<QLabel*>())
            if (gezeigt->text() == text)
                return;
        auto* meldung = new QWidget(this);
        auto* reihe = new QHBoxLayout(meldung);
        reihe->setContentsMargins(0, 0, 0, 0);
        auto* zeile = new QLabel(text, meldung);
        zeile->setTextFormat(Qt::PlainText);
        zeile->setWordWrap(true);
        zeile->setForegroundRole(QPalette::ToolTipText);
        reihe->addWidget(zeile, 1);
        if (nochmal)
            reihe->addWidget(knopf(meldung, QStringLiteral("Wiederholen"), std::move(nochmal)), 0,
                             Qt::AlignTop);
        reihe->addWidget(knopf(meldung, QStringLiteral("OK"), {}), 0, Qt::AlignTop);
        layout()->addWidget(meldung);
        lege_an_den_fuss();
        show();
        raise();
    }

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == parent() && ereignis->type() == QEvent::Resize)
            lege_an_den_fuss();
        return QFrame::eventFilter(objekt, ereignis);
    }

  private:
    // A button that never takes the focus: a click on it leaves the keys where the user types.
    QPushButton* knopf(QWidget* meldung, const QString& text, std::function<void()> danach) {
        auto* k = new QPushButton(text, meldung);
        k->setFocusPolicy(Qt::NoFocus);
        QObject::connect(k, &QPushButton::clicked, this, [this, meldung, danach = std::move(danach)] {
            schliesse(meldung);
            if (danach)
                danach();
        });
        return k;
    }

    void schliesse(QWidget* meldung) {
        layout()->removeWidget(meldung);
        meldung->hide();
        meldung->deleteLater();
        if (layout()->count() == 0)
            hide();
        else
            lege_an_den_fuss();
    }

    void lege_an_den_fuss() {
        const QWidget* flaeche = parentWidget();
        const int breite = flaeche->width();
        const int hoehe = std::min(
            layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(breite) : sizeHint().height(),
            flaeche->height());
        setGeometry(0, flaeche->height() - hoehe, breite, hoehe);
    }
};

}  // namespace

void sage_im_fenster(WForm& fenster, const WString& text, std::function<void()> nochmal) {
    QWidget* flaeche = fenster.client();
    if (!flaeche)
        return;
    auto* zeile =
        static_cast<Meldungszeile*>(flaeche->findChild<QFrame*>(zeilenname, Qt::FindDirectChildrenOnly));
    if (!zeile)
        zeile = new Meldungszeile(flaeche);
    zeile->sage(text.qt(), std::move(nochmal));
}
