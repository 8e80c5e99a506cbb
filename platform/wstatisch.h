#pragma once
// Controls that only show: group boxes and etched frames.

#include "platform/wwindow.h"

class WGroupBox : public WWindow {
  public:
    WString GetText() const override;
    void SetText(const WString& text) override;

  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;
};

class WFrame : public WWindow {
  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;
};
