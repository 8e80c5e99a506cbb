#pragma once
// A sound player without a visible window. Open tells at once whether the file can be played
// (it exists and is a WAV file); Play starts it without waiting; a machine without sound plays
// nothing and reports nothing.

#include "platform/kern/wfilepath.h"
#include "platform/wwindow.h"

class WMediaPlayer : public WWindow {
  public:
    WMediaPlayer();
    ~WMediaPlayer() override;

    bool Open(const WFilePath& datei, bool = true);
    // -1 from the start, -2 to the end.
    bool Play(long von = -1, long bis = -2);
    bool Stop();
    bool IsOpen() const { return offen_; }

  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;

  private:
    bool offen_ = false;
    QString pfad_;
    void* klang_ = nullptr;  // the sound module's player, made on the first Open
};
