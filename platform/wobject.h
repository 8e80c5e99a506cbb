#pragma once
// Base of every object of the window layer: event sources, handler objects, windows.

class QWidget;

class WObject {
  public:
    WObject() = default;
    WObject(const WObject&) = delete;
    WObject& operator=(const WObject&) = delete;
    virtual ~WObject() = default;

    // The Qt widget behind a window object, null for objects without a window. Message boxes
    // and dialogs use it to find their owner.
    virtual QWidget* qt_widget() const { return nullptr; }
};
