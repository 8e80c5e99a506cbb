#pragma once
// Message boxes: caption, text, buttons, icon, and the button the user chose.

#include <functional>

#include "platform/kern/wstring.h"

class WObject;

// Style bits (the platform's values): one button set, one icon, modality.
enum : unsigned {
    WMBOK = 0x0,
    WMBOKCancel = 0x1,
    WMBAbortRetryIgnore = 0x2,
    WMBYesNoCancel = 0x3,
    WMBYesNo = 0x4,
    WMBRetryCancel = 0x5,
    WMBIconStop = 0x10,
    WMBIconQuestion = 0x20,
    WMBIconExclamation = 0x30,
    WMBIconInformation = 0x40,
    WMBSystemModal = 0x1000,
    WMBTaskModal = 0x2000,
    WMBSetForeground = 0x10000,
};

// The chosen button.
enum : int {
    WMBResultOK = 1,
    WMBResultCancel = 2,
    WMBResultAbort = 3,
    WMBResultRetry = 4,
    WMBResultIgnore = 5,
    WMBResultYes = 6,
    WMBResultNo = 7,
};

struct WMessageBoxRequest {
    WString caption;
    WString text;
    unsigned style = 0;
};

class WMessageBox {
  public:
    WMessageBox() = default;

    // Shows a modal box over `owner` (or over no window) and returns the chosen button.
    // Closing the box without a button gives Cancel where there is one, else OK.
    static int Message(const WObject* owner, const WString& text, const WString& caption,
                       unsigned style = WMBOK);
    // An information box with an OK button.
    static int Info(const WObject* owner, const WString& caption, const WString& text);

    // Test switch: while set, no box is shown; the hook gets every request and gives the
    // button. Widget tests use it to see which boxes appear and to fail on unexpected ones.
    using TestHook = std::function<int(const WMessageBoxRequest&)>;
    static void SetTestHook(TestHook hook);
};
