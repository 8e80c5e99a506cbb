/*
 * Turns a style word into a modal Qt message box and the clicked button back into a result number.
 * Message first offers the request to the test hook, then needs a running QApplication, and only
 * then builds the box from the button and icon tables. Both directions go through the same list of
 * button pairs, so a button added there is shown and reported alike.
 */
#include "platform/wmessagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/wobject.h"

namespace {

// A static inside the function is built on first use, so a hook can be set even during static
// initialisation. An empty hook counts as unset.
WMessageBox::TestHook& test_hook() {
    static WMessageBox::TestHook hook;
    return hook;
}

struct Knopf {
    QMessageBox::StandardButton qt;
    int ergebnis;
};

std::vector<Knopf> knoepfe(unsigned stil) {
    // The low four bits choose the buttons and the next four the icon: 0x24 gives 4 here, Yes and
    // No, and 0x20 in symbol, the question mark. An unlisted value falls back to OK alone.
    switch (stil & 0xF) {
        case WMBOKCancel:
            return {{QMessageBox::Ok, WMBResultOK}, {QMessageBox::Cancel, WMBResultCancel}};
        case WMBAbortRetryIgnore:
            return {{QMessageBox::Abort, WMBResultAbort},
                    {QMessageBox::Retry, WMBResultRetry},
                    {QMessageBox::Ignore, WMBResultIgnore}};
        case WMBYesNoCancel:
            return {{QMessageBox::Yes, WMBResultYes},
                    {QMessageBox::No, WMBResultNo},
                    {QMessageBox::Cancel, WMBResultCancel}};
        case WMBYesNo:
            return {{QMessageBox::Yes, WMBResultYes}, {QMessageBox::No, WMBResultNo}};
        case WMBRetryCancel:
            return {{QMessageBox::Retry, WMBResultRetry}, {QMessageBox::Cancel, WMBResultCancel}};
        default:
            return {{QMessageBox::Ok, WMBResultOK}};
    }
}

QMessageBox::Icon symbol(unsigned stil) {
    switch (stil & 0xF0) {
        case WMBIconStop:
            return QMessageBox::Critical;
        case WMBIconQuestion:
            return QMessageBox::Question;
        case WMBIconExclamation:
            return QMessageBox::Warning;
        case WMBIconInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

void WMessageBox::SetTestHook(TestHook hook) {
    test_hook() = std::move(hook);
}

int WMessageBox::Message(const WObject* owner, const WString& text, const WString& caption, unsigned style) {
    // Asked before the application check, so a hook also answers without a QApplication, and it
    // sees the text before its blanks are changed.
    if (test_hook())
        return test_hook()(WMessageBoxRequest{caption, text, style});
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return WMBResultCancel;

    const std::vector<Knopf> auswahl = knoepfe(style);
    // The texts set their "!" apart by a blank: where a line wraps, it stays with its last word
    // rather than standing on a line of its own.
    QString gezeigt = text.qt();
    gezeigt.replace(QStringLiteral(" !"), QStringLiteral("\u00a0!"));
    QMessageBox box(symbol(style), caption.qt(), gezeigt, QMessageBox::NoButton,
                    owner ? owner->qt_widget() : nullptr);
    // Qt would otherwise guess the format, and text resembling HTML would lose its tags.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    int ohne_knopf = WMBResultOK;
    for (const Knopf& k : auswahl) {
        box.addButton(k.qt);
        if (k.ergebnis == WMBResultCancel)
            ohne_knopf = WMBResultCancel;
    }
    if (style & WMBSetForeground) {
        box.show();
        box.raise();
        box.activateWindow();
    }
    box.exec();
    // Null, or a button outside the list, leaves the loop without a match and yields the fallback.
    QAbstractButton* gewaehlt = box.clickedButton();
    for (const Knopf& k : auswahl) {
        if (gewaehlt && gewaehlt == box.button(k.qt))
            return k.ergebnis;
    }
    return ohne_knopf;
}

int WMessageBox::Info(const WObject* owner, const WString& caption, const WString& text) {
    return Message(owner, text, caption, WMBOK | WMBIconInformation);
}
