#pragma once
// A secondary window of the main window. The object lives as long as the main window's controls;
// its window exists only while it is open.

#include "platform/wform.h"

class Form4_NMinfo : public WModelessDialog {
  public:
    Form4_NMinfo() = default;
};
