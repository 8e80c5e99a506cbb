#pragma once
// The writer's side of a saved document (Speicherkanal gives to it): the orders of one file applied
// together under the lock with the document's one function of application (Art, see
// speicherkanal.h), on the writer's thread, and the one answer posted back to Kanal::antworte, so
// that nothing of the window runs here. A change stays here until a save holds it: after a failure
// that a later try may mend it is applied again, before the changes of the next order (a retry's
// has none).

#include <QCoreApplication>
#include <QString>
#include <any>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/kern/speicherauftrag.h"

template <class Art, class Kanal>
class Kanaldokument : public Speicherdokument {
  public:
    using Aenderung = typename Art::Aenderung;
    using Antwort = Speicherantwort<typename Art::Zustand>;
    using Gabe = Speichergabe<Aenderung, Kanal>;
    template <class... Argumente>
    explicit Kanaldokument(Argumente&&... art) : art_(std::forward<Argumente>(art)...) {}

    bool wende_an(std::vector<Speicherauftrag>& auftraege) override {
        const Lauf lauf(*this, auftraege);
        Antwort antwort = art_.wende_an(auftraege.front().pfad, aenderungen_);
        const bool erledigt = !lohnt_wiederholung(antwort.ergebnis);
        antworte(std::move(antwort), erledigt);
        return erledigt;
    }

    std::optional<QString> lege_beiseite(std::vector<Speicherauftrag>& auftraege) override {
        const Lauf lauf(*this, auftraege);
        // The end that waits for no writer keeps them itself.
        if (aenderungen_.empty() || !uebergabe_genommen())
            return QString();
        auto antwort = art_.lege_beiseite(auftraege.front().pfad, aenderungen_);
        if (!antwort)
            return std::nullopt;
        const QString wo = antwort->beiseite;
        antworte(std::move(*antwort), !wo.isEmpty());
        return wo;
    }

    bool haelt_aenderungen() override {
        const std::lock_guard<std::mutex> arbeit(arbeit_);
        return !aenderungen_.empty();
    }

    // At an end that waits for no writer, on the window's thread: `aenderungen` kept beside the file at
    // `pfad` while the writer may be stuck in a save of this document, not waiting for it. Only what
    // the document's application reads of itself and the writer leaves alone while a step hangs.
    // `nach_laufendem`: the running save of this document holds the changes before them. `vorn`, none
    // where no such save runs: the first of them are those of a running save whose rename is not through.
    std::optional<Antwort> lege_sofort_beiseite(const QString& pfad,
                                                const std::vector<Aenderung>& aenderungen,
                                                bool nach_laufendem, const Laufender* vorn) {
        if constexpr (requires { art_.lege_nach_laufendem_beiseite(pfad, aenderungen); })
            if (nach_laufendem)
                return art_.lege_nach_laufendem_beiseite(pfad, aenderungen);
        if constexpr (requires { art_.lege_mit_laufendem_beiseite(pfad, aenderungen, *vorn); })
            if (vorn != nullptr)
                return art_.lege_mit_laufendem_beiseite(pfad, aenderungen, *vorn);
        return art_.lege_beiseite(pfad, aenderungen);
    }
    // The number of the last change that the running save or keeping beside holds, as it began.
    long long laufend_bis() const { return laufend_bis_.load(); }

  private:
    // A save or keeping beside of the orders under way: under the document's lock, with their changes
    // taken, and for the end's hand-off (uebergabe_beginnt).
    struct Lauf {
        Lauf(Kanaldokument& d, std::vector<Speicherauftrag>& auftraege) : arbeit(d.arbeit_) {
            d.nimm(auftraege);
            d.laufend_bis_.store(d.bis_);
            uebergabe_beginnt(&d, auftraege.front().pfad);
        }
        ~Lauf() { uebergabe_endet(); }
        const std::lock_guard<std::mutex> arbeit;
    };

    // The orders' changes after those held, each taken once; the channel of the last.
    void nimm(std::vector<Speicherauftrag>& auftraege) {
        for (Speicherauftrag& a : auftraege) {
            Gabe* gabe = std::any_cast<Gabe>(&a.aenderung);
            if (gabe == nullptr)  // the end's retry of what failed: no change, no channel of its own
                continue;
            if (gabe->aenderung) {
                aenderungen_.push_back(std::move(*gabe->aenderung));
                gabe->aenderung.reset();
                bis_ = gabe->nummer;
            }
            kanal_ = gabe->kanal;
        }
    }

    // To the window's thread, for the changes held up to the last; held no more where `erledigt`.
    void antworte(Antwort antwort, bool erledigt) {
        antwort.bis = bis_;
        if (erledigt) {
            aenderungen_.clear();
            bis_ = 0;
        }
        // The application, not the channel: it may be going while the writer posts.
        if (QCoreApplication* anwendung = QCoreApplication::instance())
            QMetaObject::invokeMethod(anwendung, std::bind(&Kanal::antworte, kanal_, std::move(antwort)),
                                      Qt::QueuedConnection);
    }

    // Held while the document is applied: a window whose working folder changed gives its changes
    // to another folder's writer, which may work on the giving thread, kept there for want of one.
    std::mutex arbeit_;
    Art art_;
    std::vector<Aenderung> aenderungen_;     // given, and held by no save yet
    long long bis_ = 0;                      // the number of the last of them; 0 while none is held
    std::atomic<long long> laufend_bis_{0};  // bis_ as the running save began
    std::weak_ptr<Kanal> kanal_;
};
