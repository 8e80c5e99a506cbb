#pragma once
// The last few of something made, kept where making it again costs more than looking among them;
// the next takes the oldest one's place. The picture box keeps its pixmaps, forms and compared rows
// so, as the shutter and a title chosen again ask for the same ones on every choice.

#include <array>
#include <cstddef>
#include <utility>

template <class Eintrag, std::size_t anzahl>
class ZuletztGemerkt {
  public:
    // The first kept for which `passt` holds, or none.
    template <class Bedingung>
    const Eintrag* finde(Bedingung passt) const {
        for (const Eintrag& eintrag : eintraege_)
            if (passt(eintrag))
                return &eintrag;
        return nullptr;
    }

    // Kept in the oldest one's place, until `anzahl` more are.
    const Eintrag& merke(Eintrag eintrag) {
        Eintrag& platz = eintraege_[naechster_];
        naechster_ = (naechster_ + 1) % anzahl;
        platz = std::move(eintrag);
        return platz;
    }

  private:
    std::array<Eintrag, anzahl> eintraege_{};
    std::size_t naechster_ = 0;  // the place the next one takes, the oldest one's
};
