#pragma once
// The class of a picture library. The three libraries declare it under their own names (dll_nm.h,
// dll_nm_e.h, dll_nm_b.h) and are the same in every respect but the name and their key table.
//
// setze_formel turns a picture key into the bitmap of the library's own resources that the key table
// gives for it, or into the empty bitmap for a key that the table does not hold. It keeps nothing
// between calls.

#include "platform/kern/wstring.h"
#include "platform/wbitmap.h"
#include "platform/wobject.h"

#define NUMAREL_BILDBIBLIOTHEK_EXPORT __attribute__((visibility("default")))

#define NUMAREL_BILDBIBLIOTHEK(klasse)                            \
    class NUMAREL_BILDBIBLIOTHEK_EXPORT klasse : public WObject { \
      public:                                                     \
        klasse();                                                 \
        ~klasse() override;                                       \
        WBitmap setze_formel(WString bildschluessel);             \
    }
