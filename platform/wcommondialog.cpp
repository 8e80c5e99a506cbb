/*
 * Runs the find dialog and the print prompt. The find window is built on demand and discarded on
 * closing, while its text stays in text_ for the next opening. Button, close box, Escape and
 * Close() meet in schliesse, which raises WDestroyEvent. Prompt leaves a canvas in gewaehlt_, and
 * GetPrinterCanvas hands it over.
 */
#include "platform/wcommondialog.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/druck/wdruck.h"
#include "platform/wcanvas.h"
#include "platform/weinzeilig.h"
#include "platform/wwindow.h"

namespace {
// The find dialog's window: its close box closes it as "Abbrechen" does.
class SuchFenster : public QDialog {
  public:
    SuchFenster(QWidget* eltern, std::function<void()> bei_schliessen)
        : QDialog(eltern), bei_schliessen_(std::move(bei_schliessen)) {}

  protected:
    void closeEvent(QCloseEvent* e) override {
        // Ignored so that Qt does not close the window itself; the callback hides and deletes it.
        e->ignore();
        bei_schliessen_();
    }
    // QDialog calls reject on Escape, which thus takes the same way as the close box.
    void reject() override { bei_schliessen_(); }

  private:
    std::function<void()> bei_schliessen_;
};
}  // namespace

WFindReplaceDialog::WFindReplaceDialog() = default;

WFindReplaceDialog::~WFindReplaceDialog() {
    // The pointer reads null if the owner's widget has already deleted the dialog as its child. No
    // WDestroyEvent is raised here.
    delete dialog_.data();
}

QWidget* WFindReplaceDialog::qt_widget() const {
    return dialog_;
}

bool WFindReplaceDialog::PromptForFind() {
    if (dialog_) {
        dialog_->show();
        dialog_->raise();
        dialog_->activateWindow();
        waehle_suchtext();
        return true;
    }
    QWidget* eltern = besitzer_ ? besitzer_->qt_widget() : nullptr;
    auto* d = new SuchFenster(eltern, [this] { schliesse(); });
    d->setObjectName(QStringLiteral("suchdialog"));
    d->setWindowTitle(titel_.qt());
    d->setModal(false);
    auto* feld = new QLineEdit(text_.qt(), d);
    feld->setObjectName(QStringLiteral("suchtext"));
    weinzeilig::richte_ein(*feld);
    auto* weiter = new QPushButton(QStringLiteral("Weitersuchen"), d);
    weiter->setObjectName(QStringLiteral("weitersuchen"));
    weiter->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), d);
    abbrechen->setObjectName(QStringLiteral("abbrechen"));
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Suchen nach:"), d));
    zeile->addWidget(feld);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(weiter);
    knoepfe->addWidget(abbrechen);
    auto* ganz = new QHBoxLayout(d);
    ganz->addLayout(zeile);
    ganz->addLayout(knoepfe);
    // textEdited fires for the user's typing but not for setText, so SetFindText does not come
    // back through here.
    QObject::connect(feld, &QLineEdit::textEdited, d, [this](const QString& t) { text_ = WString(t); });
    QObject::connect(weiter, &QPushButton::clicked, d, [this] {
        WEventData daten;
        CallEventHandler(WFindReplaceEvent, &daten);
    });
    QObject::connect(abbrechen, &QPushButton::clicked, d, [this] { schliesse(); });
    dialog_ = d;
    // Must be set before waehle_suchtext, which does nothing without the field.
    feld_ = feld;
    d->show();
    waehle_suchtext();
    return true;
}

// The last text stands selected in the field: what the user types replaces it, as in a find
// dialog of the desktop, and is not appended to it.
void WFindReplaceDialog::waehle_suchtext() {
    if (!feld_)
        return;
    feld_->setFocus(Qt::OtherFocusReason);
    feld_->selectAll();
}

void WFindReplaceDialog::schliesse() {
    if (!dialog_)
        return;
    QDialog* d = dialog_;
    // Cleared before the event: a handler sees IsOpen() false, its call to Close does nothing, and
    // it may open a new dialog, while `d` still holds the old one.
    dialog_ = nullptr;
    WEventData daten;
    CallEventHandler(WDestroyEvent, &daten);
    d->hide();
    // This may run inside a signal of the dialog's own button or its closeEvent, so deletion waits
    // for the event loop.
    d->deleteLater();
}

void WFindReplaceDialog::Close() {
    schliesse();
}

WString WFindReplaceDialog::GetFindText() const {
    return text_;
}

void WFindReplaceDialog::SetFindText(const WString& text) {
    text_ = text;
    if (feld_)
        feld_->setText(text.qt());
}

// ---- WPrintDialog

namespace {
WPrintDialog::TestHook& druck_testhaken() {
    // One hook shared by every WPrintDialog, made on first use.
    static WPrintDialog::TestHook haken;
    return haken;
}
}  // namespace

WPrintDialog::WPrintDialog() = default;

WPrintDialog::~WPrintDialog() = default;

void WPrintDialog::SetTestHook(TestHook hook) {
    druck_testhaken() = std::move(hook);
}

bool WPrintDialog::Prompt(WWindow* besitzer, const WString& titel) {
    // A cancelled prompt must not leave the canvas of an earlier one.
    gewaehlt_.reset();
    if (druck_testhaken()) {
        gewaehlt_ = druck_testhaken()(*this, titel);
        return gewaehlt_ != nullptr;
    }
    const WDruckSchnittstelle* modul = w_modul<WDruckSchnittstelle>();
    if (!modul)
        return false;
    // Owned from the start, so a cancelled dialog frees the device on return.
    std::shared_ptr<QPagedPaintDevice> drucker = neuer_drucker(modul->erzeuge());
    if (!modul->frage(drucker.get(), kopien_, besitzer ? besitzer->qt_widget() : nullptr, titel.qt()))
        return false;
    gewaehlt_ = std::make_unique<WPrinterCanvas>(std::move(drucker));
    return true;
}

std::unique_ptr<WPrinterCanvas> WPrintDialog::GetPrinterCanvas() {
    // The move leaves null behind: a second call without a new Prompt returns null.
    return std::move(gewaehlt_);
}
