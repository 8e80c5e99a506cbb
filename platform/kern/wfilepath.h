#pragma once
// A file path as the program writes it. Paths in the program's texts are written the
// Windows way (".\camera.wav"); a "\" stands for the directory separator "/".

#include "platform/kern/wstring.h"

class WFilePath {
  public:
    WFilePath() = default;
    WFilePath(const WString& pfad);  // NOLINT: the program passes texts and literals
    WFilePath(const char* pfad) : WFilePath(WString(pfad)) {}  // NOLINT

    const WString& GetText() const { return pfad_; }
    const QString& qt() const { return pfad_.qt(); }
    bool IsEmpty() const { return pfad_.IsEmpty(); }
    // True when a regular file lies at the path (relative paths: in the working directory).
    bool Exists() const;

  private:
    WString pfad_;
};
