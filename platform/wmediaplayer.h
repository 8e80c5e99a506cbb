#pragma once
// A sound player without a visible window. Open tells at once whether the file can be played
// (it exists and is a WAV file); Play starts it without waiting; a machine without sound plays
// nothing and reports nothing.

#include <QString>
#include <optional>

#include "platform/kern/plattenstand.h"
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
    // What the last Open found at the path it was given, while the file's entry stays as it was then:
    // the shutter opens its sound on every title choice, and a stat tells a changed or removed file
    // where reading its header anew cost an open, a read and the working folder asked for.
    struct Gefunden {
        QString datei;
        Plattenstand stand;
        bool ist_wav = false;
        QString pfad;  // absolute
    };
    bool offen_ = false;
    QString pfad_;
    std::optional<Gefunden> gefunden_;
    void* klang_ = nullptr;  // the sound module's player, made on the first Open
};
