#pragma once
// What the last update of the history wrote, and the file it left behind. A keystroke runs the
// update twice (on the change and on the key's release) with the same texts: when the file is
// still the one the first run left, the second would change nothing and need not read it.

#include <sys/stat.h>

#include "catalogue/kern/verlaufsdatei.h"

class letzter_verlaufsstand {
  public:
    // Whether entry n with this option and these boxes is what the file already holds, as the
    // last update left it. The file counts as unchanged while its inode, size and times are those
    // of that moment: every save of the program makes a new file, and another program's change
    // shows in the size or the times.
    bool steht_schon(const WString& datei, int n, int option, const verlaufsboxen& boxen) const;
    // After an update that reached the disk (or had nothing to write).
    void merke(const WString& datei, int n, int option, const verlaufsboxen& boxen);
    void vergiss() { gueltig_ = false; }

  private:
    bool gueltig_ = false;
    int n_ = 0;
    int option_ = 0;
    verlaufsboxen boxen_;
    struct stat datei_ {};
};
