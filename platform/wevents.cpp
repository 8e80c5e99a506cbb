/*
 * Translates Qt's key codes and its modifier and button masks into the layer's own key and state
 * values. Both functions work from their arguments alone and keep no state, so they can be called
 * in either order.
 */
#include "platform/wevents.h"

#include <Qt>

int WVirtualKeyFromQt(int qtKey) {
    // Qt's codes for letters and digits are their ASCII values, capitals whatever the Shift state,
    // so they pass unchanged: the A key gives 65.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // Relies on the layer's function key codes running without a gap, as Qt's do: F5 gives WKeyF1
    // + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return WKeyF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace:
            return WKeyBackspace;
        // Qt reports Shift+Tab as Key_Backtab; both give one code, and Shift shows only in the key
        // state.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return WKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return WKeyReturn;
        case Qt::Key_Shift:
            return WKeyShift;
        case Qt::Key_Control:
            return WKeyControl;
        case Qt::Key_Alt:
            return WKeyAlt;
        case Qt::Key_Escape:
            return WKeyEscape;
        case Qt::Key_Space:
            return WKeySpace;
        case Qt::Key_PageUp:
            return WKeyPageUp;
        case Qt::Key_PageDown:
            return WKeyPageDown;
        case Qt::Key_End:
            return WKeyEnd;
        case Qt::Key_Home:
            return WKeyHome;
        case Qt::Key_Left:
            return WKeyLeft;
        case Qt::Key_Up:
            return WKeyUp;
        case Qt::Key_Right:
            return WKeyRight;
        case Qt::Key_Down:
            return WKeyDown;
        case Qt::Key_Insert:
            return WKeyInsert;
        case Qt::Key_Delete:
            return WKeyDelete;
        // Punctuation, F13 and other unlisted keys give 0.
        default:
            return 0;
    }
}

// The bits add up: Shift with the left button held gives WKeyStateShift | WKeyStateLeftButton.
// Other modifiers, such as Meta, are dropped.
unsigned WKeyStateFromQt(int qtModifiers, int qtButtons) {
    unsigned zustand = 0;
    if (qtModifiers & Qt::ShiftModifier)
        zustand |= WKeyStateShift;
    if (qtModifiers & Qt::ControlModifier)
        zustand |= WKeyStateControl;
    if (qtModifiers & Qt::AltModifier)
        zustand |= WKeyStateAlt;
    if (qtButtons & Qt::LeftButton)
        zustand |= WKeyStateLeftButton;
    if (qtButtons & Qt::MiddleButton)
        zustand |= WKeyStateMiddleButton;
    if (qtButtons & Qt::RightButton)
        zustand |= WKeyStateRightButton;
    return zustand;
}
