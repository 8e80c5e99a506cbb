#pragma once
// A scroll bar. ScrollEvent reports the user's action (WScrollEventData): line and page steps,
// the thumb being dragged (with its position) and the thumb let go. It also works by the arrow
// and page keys when it has the focus, however small it is.

#include "platform/wwindow.h"

class WScrollBar : public WWindow {
  public:
    void SetStep(int seite);
    void SetIncrement(int zeile);
    void SetScrollRange(int minimum, int maximum, bool neu_zeichnen = true);
    int GetPosition() const;
    void SetPosition(int position);

  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;
    void melde(int aktion, int position);
};

class WVScrollBar : public WScrollBar {};
