#pragma once
// One saved document's way to its file and back, the same for the history, the settings and the
// notes. The window's thread gives the document's changes (gib) and goes on; each is pending
// (offen) until its answer comes. The folder's writer (Speicherschreiber) applies every change given
// and not yet applied under the lock, with the document's one function of application (Art), and
// answers once for all of them: the file's bytes or state, whether it holds them, and why not
// where it does not. The answer reaches the window's thread through one callback (bei_antwort),
// and only while the channel lives; the window then drops the pending changes it covers and shows
// its model with those still pending applied again, with the same function.
//
// Changes given while the writer has not yet started on those before them join that one order: a
// save that the lock or a slow disk holds up carries every change given meanwhile, as an editor's
// autosave keeps one save in flight.
//
// Art, the document:
//   using Aenderung, one change as the window gives it;
//   using Zustand, what an answer brings beside the bytes (a default-made one says nothing);
//   Speicherantwort<Zustand> wende_an(const QString& pfad, std::vector<Aenderung>& aenderungen),
//     on the writer's thread under the lock: the changes applied to the file and saved;
//   std::optional<Speicherantwort<Zustand>> lege_beiseite(const QString& pfad,
//     std::vector<Aenderung>& aenderungen), at the end: the changes kept beside the file, the
//     answer's `beiseite` naming where; nullopt where the document keeps nothing beside.
// Its members are the writer's: they live between saves on the writer's threads, one at a time.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/plattenstand.h"
#include "platform/kern/speicherschreiber.h"

// The one result of a document's save.
template <class Zustand>
struct Speicherantwort {
    long long bis = 0;                  // the changes given up to this one (counted by the channel) are in it
    Speicherergebnis ergebnis;          // whether the file holds them, and why not
    QByteArray bytes;                   // the file's after a good save, where the document keeps them
    std::optional<Plattenstand> stand;  // the file's state then
    QString beiseite;  // at the end: the file that holds what was kept beside; empty where none
    QString unlesbar;  // the file that now keeps damaged parts found while taking in; empty where none
    Zustand zustand{};
};

template <class Art>
class Speicherkanal : public std::enable_shared_from_this<Speicherkanal<Art>> {
  public:
    using Aenderung = typename Art::Aenderung;
    using Antwort = Speicherantwort<typename Art::Zustand>;
    struct Offen {
        long long nummer;
        Aenderung aenderung;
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
    // A change for the file at `pfad` (absolute), pending from now on; its number.
    long long gib(const QString& pfad, Aenderung aenderung) {
        const long long nummer = ++gegeben_;
        offen_.push_back(Offen{nummer, aenderung});
        if (dokument_->nimm_auf(nummer, pfad, std::move(aenderung), this->weak_from_this()))
            Speicherschreiber::fuer_absolut(pfad).gib(Speicherauftrag{pfad, dokument_});
        return nummer;
    }
    // A take-in of the file's (what an earlier process kept beside it) with no change of the window's.
    void frage_an(const QString& pfad) {
        dokument_->nimm_auf(0, pfad, std::nullopt, this->weak_from_this());
        Speicherschreiber::fuer_absolut(pfad).gib(Speicherauftrag{pfad, dokument_});
    }
    // The changes given and not yet answered, oldest first.
    const std::deque<Offen>& offen() const { return offen_; }
    long long gegeben() const { return gegeben_; }
    // An answer, on the window's thread: the pending changes it covers are done.
    void nimm(const Antwort& antwort) {
        beantwortet_.clear();
        while (!offen_.empty() && offen_.front().nummer <= antwort.bis) {
            beantwortet_.push_back(std::move(offen_.front()));
            offen_.pop_front();
        }
        if (nehmen_)
            nehmen_(antwort);
    }
    // While an answer is taken: the changes it covers, oldest first.
    const std::vector<Offen>& beantwortet() const { return beantwortet_; }

  private:
    class Dokument : public Speicherdokument {
      public:
        template <class... Argumente>
        explicit Dokument(Argumente&&... art) : art_(std::forward<Argumente>(art)...) {}

        // From the window's thread: whether the writer needs an order for it, or one waits already.
        bool nimm_auf(long long nummer, const QString& pfad, std::optional<Aenderung> aenderung,
                      std::weak_ptr<Speicherkanal> kanal) {
            const std::lock_guard<std::mutex> halt(schutz_);
            kanal_ = std::move(kanal);
            if (aenderung)
                gegeben_.push_back(Gegeben{nummer, pfad, std::move(*aenderung)});
            else
                gefragt_ = true;
            const bool wartet = wartet_ && wartet_fuer_ == pfad;
            wartet_ = true;
            wartet_fuer_ = pfad;
            return !wartet;
        }

        void wende_an(const QString& pfad) override {
            const std::lock_guard<std::mutex> arbeit(arbeit_);
            long long bis = 0;
            bool gefragt = false;
            std::vector<Aenderung> aenderungen = nimm(pfad, &bis, &gefragt);
            // Another order of the document took them already.
            if (aenderungen.empty() && !gefragt)
                return;
            Antwort antwort = art_.wende_an(pfad, aenderungen);
            antwort.bis = bis;
            antworte(std::move(antwort));
        }

        std::optional<QString> lege_beiseite(const QString& pfad) override {
            const std::lock_guard<std::mutex> arbeit(arbeit_);
            long long bis = 0;
            bool gefragt = false;
            std::vector<Aenderung> aenderungen = nimm(pfad, &bis, &gefragt);
            if (aenderungen.empty())
                return QString();
            std::optional<Antwort> antwort = art_.lege_beiseite(pfad, aenderungen);
            if (!antwort)
                return std::nullopt;
            antwort->bis = bis;
            const QString wo = antwort->beiseite;
            antworte(std::move(*antwort));
            return wo;
        }

      private:
        struct Gegeben {
            long long nummer;
            QString pfad;
            Aenderung aenderung;
        };

        // The changes given for `pfad`, in their order; another folder's are left to its writer.
        std::vector<Aenderung> nimm(const QString& pfad, long long* bis, bool* gefragt) {
            const std::lock_guard<std::mutex> halt(schutz_);
            if (wartet_fuer_ == pfad)
                wartet_ = false;
            *gefragt = std::exchange(gefragt_, false);
            std::vector<Aenderung> aenderungen;
            for (auto it = gegeben_.begin(); it != gegeben_.end();) {
                if (it->pfad == pfad) {
                    *bis = it->nummer;
                    aenderungen.push_back(std::move(it->aenderung));
                    it = gegeben_.erase(it);
                } else {
                    ++it;
                }
            }
            return aenderungen;
        }

        void antworte(Antwort antwort) {
            std::weak_ptr<Speicherkanal> kanal;
            {
                const std::lock_guard<std::mutex> halt(schutz_);
                kanal = kanal_;
            }
            // The application, not the channel: it may be going while the writer posts.
            QCoreApplication* anwendung = QCoreApplication::instance();
            if (anwendung == nullptr)
                return;
            QMetaObject::invokeMethod(
                anwendung,
                [kanal = std::move(kanal), antwort = std::move(antwort)] {
                    if (const std::shared_ptr<Speicherkanal> k = kanal.lock())
                        k->nimm(antwort);
                },
                Qt::QueuedConnection);
        }

        // Held while the document is applied: a window whose working folder changed gives its
        // changes to another folder's writer, whose thread must not apply it at the same time.
        std::mutex arbeit_;
        Art art_;
        std::mutex schutz_;
        std::deque<Gegeben> gegeben_;  // not yet taken by the writer
        bool gefragt_ = false;         // a take-in asked for with no change (frage_an)
        bool wartet_ = false;          // an order for `wartet_fuer_` is given and not yet started
        QString wartet_fuer_;
        std::weak_ptr<Speicherkanal> kanal_;
    };

    std::shared_ptr<Dokument> dokument_;
    std::deque<Offen> offen_;
    std::vector<Offen> beantwortet_;
    long long gegeben_ = 0;
    Nehmen nehmen_;
};

// The writers' answers posted to this thread and not yet taken: for the end of the process, whose
// event loop has ended, after Speicherschreiber::beende_alle.
inline void nimm_antworten() {
    if (QCoreApplication* anwendung = QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(anwendung, QEvent::MetaCall);
}
