#pragma once
// Event ids and event data of the window layer. The ids are the platform's own numbers where
// the program names them; the rest are ours.

#include <cstdint>

#include "platform/kern/wrect.h"

using WEventID = int;

enum : WEventID {
    WScrollEvent = 20,
    WChangeEvent = 22,
    WNullEvent = 28,  // ends an event table
    WClickEvent = 30,
    WDoubleClickEvent = 31,
    WLeftButtonDownEvent = 33,
    WLeftButtonDoubleEvent = 34,
    WCloseEvent = 84,
    WCreateEvent = 87,
    WDestroyEvent = 88,
    WKeyUpEvent = 91,
    WKeyDownEvent = 92,
    WCharacterPressEvent = 94,
    WActivateEvent = 102,
    WFindReplaceEvent = 108,
    // Not numbered by the program; chosen clear of the ids above.
    WMouseMoveEvent = 150,
    WStartEvent = 160,
    WRunEvent = 161,
    WEndEvent = 162,
};

// Key state bits, set while the key or button is held down.
enum : unsigned {
    WKeyStateShift = 1,
    WKeyStateControl = 2,
    WKeyStateAlt = 4,
    WKeyStateLeftButton = 8,
    WKeyStateMiddleButton = 16,
    WKeyStateRightButton = 32,
};

// Virtual key codes of the key events (the platform's numbering). Letters and digits are
// their upper-case ASCII codes ('A' = 65, '0' = 48).
enum : int {
    WKeyBackspace = 0x08,
    WKeyTab = 0x09,
    WKeyReturn = 0x0D,
    WKeyShift = 0x10,
    WKeyControl = 0x11,
    WKeyAlt = 0x12,
    WKeyEscape = 0x1B,
    WKeySpace = 0x20,
    WKeyPageUp = 0x21,
    WKeyPageDown = 0x22,
    WKeyEnd = 0x23,
    WKeyHome = 0x24,
    WKeyLeft = 0x25,
    WKeyUp = 0x26,
    WKeyRight = 0x27,
    WKeyDown = 0x28,
    WKeyInsert = 0x2D,
    WKeyDelete = 0x2E,
    WKeyF1 = 0x70,  // F1 to F12 follow one by one
};

// Base of all event data. An event without data of its own passes a plain WEventData.
struct WEventData {
    virtual ~WEventData() = default;
};

// KeyDownEvent, KeyUpEvent.
struct WKeyEventData : WEventData {
    int key = 0;            // virtual key code
    unsigned keyState = 0;  // WKeyState... bits
};

// CharacterPressEvent: a typed character, after the key-down went unhandled.
struct WCharacterPressEventData : WEventData {
    char16_t character = 0;  // Unicode; the layer only reports characters that cp1252 holds
    unsigned keyState = 0;   // WKeyState... bits
};

// ScrollEvent.
struct WScrollEventData : WEventData {
    enum Action : int {
        LineUp = 0,
        LineDown = 1,
        PageUp = 2,
        PageDown = 3,
        ThumbPosition = 4,  // the thumb was let go at `position`
        ThumbTrack = 5,     // the thumb is being dragged, now at `position`
    };
    int action = 0;
    int position = 0;
};

// LeftButtonDownEvent, LeftButtonDoubleEvent, DoubleClickEvent, MouseMoveEvent.
struct WMouseEventData : WEventData {
    WPoint position;        // client pixels of the source window
    unsigned keyState = 0;  // WKeyState... bits
};

// StartEvent, RunEvent, EndEvent of the application.
struct WApplicationEventData : WEventData {
    std::int32_t exitCode = 0;
    bool abort = false;  // set by a StartEvent handler: the run phase is skipped
};

// The virtual key code of a Qt key (Qt::Key), 0 for keys without one.
int WVirtualKeyFromQt(int qtKey);
// The key state bits of Qt keyboard modifiers and mouse buttons (as ints).
unsigned WKeyStateFromQt(int qtModifiers, int qtButtons);
