#pragma once
// One saved document's way to its file and back, the same for the history, the settings and the
// notes. The window's thread gives the document's changes (gib), numbered here, and goes on; each is
// pending (offen) until an answer says the file holds it. Each change goes to the folder's writer
// (Speicherschreiber) as a value; the writer applies every change it holds for the file under the
// lock with the document's one function of application (Art) and answers once for all of them,
// through one queued callback on the window's thread (bei_antwort), only while the channel lives.
// The window then drops the pending changes the answer covers and shows its model with those still
// pending applied again. Changes given while a save is held up (the lock, a slow disk) join the next
// save; those of a failed save stay pending and are applied again with the next change, a retry
// (frage_an) or the end, which keeps beside what it cannot save.
//
// Art, the document (its members are the writer's, used on its threads one at a time):
//   using Aenderung, one change as the window gives it; using Zustand, what an answer brings
//   beside the bytes (a default-made one says nothing);
//   Speicherantwort<Zustand> wende_an(const QString& pfad, const std::vector<Aenderung>& aenderungen),
//     under the lock: the changes applied to the file and saved (none: a take-in or a retry);
//   std::optional<Speicherantwort<Zustand>> lege_beiseite(const QString& pfad,
//     const std::vector<Aenderung>& aenderungen), at the end: the changes kept beside the file, the
//     answer's `beiseite` naming where; nullopt where the document keeps nothing beside.

#include <QCoreApplication>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/kern/kanaldokument.h"
#include "platform/kern/speicherschreiber.h"

template <class Art>
class Speicherkanal : public std::enable_shared_from_this<Speicherkanal<Art>>, public Sofortablage {
  public:
    using Aenderung = typename Art::Aenderung;
    using Antwort = Speicherantwort<typename Art::Zustand>;
    struct Offen {
        long long nummer;
        Aenderung aenderung;
        QString pfad;  // of the file it was given for
    };
    using Nehmen = std::function<void(const Antwort& antwort)>;

    // The document's writer's side made of `art`, as it starts.
    template <class... Argumente>
    explicit Speicherkanal(Argumente&&... art)
        : dokument_(std::make_shared<Dokument>(std::forward<Argumente>(art)...)) {}
    Speicherkanal(const Speicherkanal&) = delete;
    Speicherkanal& operator=(const Speicherkanal&) = delete;

    // Who takes the answers, on the window's thread.
    void bei_antwort(Nehmen nehmen) { nehmen_ = std::move(nehmen); }
    // Its owner going (the window closed): the channel lives on, its answers taken by `nehmen`, until
    // the file or what is kept beside holds each change given, so that the end saves what is pending
    // or keeps it beside, also at once (Sofortablage), and no answer is taken twice.
    void ueberlebe_den_besitzer(Nehmen nehmen = {}) {
        nehmen_ = std::move(nehmen);
        if (!offen_.empty())
            selbst_ = this->shared_from_this();
    }
    // A change for the file at `pfad` (absolute), pending from now on.
    void gib(const QString& pfad, Aenderung aenderung) {
        offen_.push_back(Offen{++gegeben_, aenderung, pfad});
        if (gegeben_ == 1)
            Speicherschreiber::melde_an(this->weak_from_this());
        uebergib(pfad, gegeben_, std::move(aenderung));
    }
    // An order with no change of the window's: what an earlier process kept beside the file taken in,
    // and the changes a failed save left pending applied again.
    void frage_an(const QString& pfad) { uebergib(pfad, 0, std::nullopt); }
    // The changes given and not yet held by the file, oldest first.
    const std::deque<Offen>& offen() const { return offen_; }
    long long gegeben() const { return gegeben_; }
    // An answer, on the window's thread: the pending changes it covers are done where the file or what
    // is kept beside holds them.
    void nimm(const Antwort& antwort) {
        if (antwort.ergebnis.gespeichert || !antwort.beiseite.isEmpty())
            while (!offen_.empty() && offen_.front().nummer <= antwort.bis) offen_.pop_front();
        if (nehmen_)
            nehmen_(antwort);
        // The caller (antworte) holds the channel through this call.
        if (offen_.empty())
            selbst_.reset();
    }
    // The writer's answer, on the window's thread: to the channel while it lives.
    static void antworte(const std::weak_ptr<Speicherkanal>& kanal, const Antwort& antwort) {
        if (const std::shared_ptr<Speicherkanal> k = kanal.lock())
            k->nimm(antwort);
    }

    // The end at once: what is pending kept beside each file it was given for, but what the running
    // save or keeping beside of this channel's document already holds (`gehalten`) where its rename is
    // through. One not through may still land after the process: its changes are kept too, with what
    // it renames, so that the next start knows them in where it did.
    void lege_sofort_beiseite(const void* gehalten, const LaufendesUmbenennen& laufend) override {
        const long long laufend_bis = gehalten == dokument_.get() ? dokument_->laufend_bis() : 0;
        const long long gehalten_bis = laufend.durch ? laufend_bis : 0;
        for (auto von = offen_.begin(); von != offen_.end();) {
            const QString pfad = von->pfad;
            std::vector<Aenderung> aenderungen;
            std::size_t im_laufenden = 0;  // of them, those the rename not through holds
            for (; von != offen_.end() && von->pfad == pfad; ++von)
                if (von->nummer > gehalten_bis) {
                    aenderungen.push_back(von->aenderung);
                    im_laufenden += von->nummer <= laufend_bis && pfad == laufend.pfad && !laufend.beiseite;
                }
            if (aenderungen.empty())
                continue;
            const Laufender vorn{im_laufenden, laufend.umbenannt_wird};
            const std::optional<Antwort> antwort = dokument_->lege_sofort_beiseite(
                pfad, aenderungen, gehalten_bis > 0, im_laufenden > 0 ? &vorn : nullptr);
            const std::optional<QString> wo = antwort ? std::optional(antwort->beiseite) : std::nullopt;
            if (!wo || !wo->isEmpty())
                sage_beim_sofortende(pfad, wo);
        }
    }

  private:
    using Dokument = Kanaldokument<Art, Speicherkanal>;
    void uebergib(const QString& pfad, long long nummer, std::optional<Aenderung> aenderung) {
        Speicherschreiber::fuer_absolut(pfad).gib(Speicherauftrag{
            pfad, dokument_, typename Dokument::Gabe{nummer, std::move(aenderung), this->weak_from_this()}});
    }

    std::shared_ptr<Dokument> dokument_;
    std::shared_ptr<Speicherkanal> selbst_;  // while its owner is gone and changes are pending
    std::deque<Offen> offen_;
    long long gegeben_ = 0;
    Nehmen nehmen_;
};

// The writers' answers posted to this thread and not yet taken: for the end of the process, whose
// event loop has ended, after Speicherschreiber::beende_alle.
inline void nimm_antworten() {
    if (QCoreApplication* anwendung = QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(anwendung, QEvent::MetaCall);
}
