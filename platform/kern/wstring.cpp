#include "platform/kern/wstring.h"

char16_t WString::GetCharacter(int index) const {
    if (index < 0 || index >= text_.size()) return 0;
    return text_.at(index).unicode();
}

void WString::SetCharacter(int index, char16_t zeichen) {
    if (index < 0 || index >= text_.size()) return;
    text_[index] = QChar(zeichen);
}
