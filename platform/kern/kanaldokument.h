#pragma once
// The writer's side of a saved document (Speicherkanal gives to it): the orders of one file applied
// together under the lock with the document's one function of application (Art, see
// speicherkanal.h), on the writer's thread, and the one answer posted back to Kanal::antworte, so
// that nothing of the window runs here.

#include <QCoreApplication>
#include <QString>
#include <any>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/kern/speicherauftrag.h"

template <class Art, class Kanal>
class Kanaldokument : public Speicherdokument {
  public:
    using Gabe = Speichergabe<typename Art::Aenderung, Kanal>;
    template <class... Argumente>
    explicit Kanaldokument(Argumente&&... art) : art_(std::forward<Argumente>(art)...) {}

    void wende_an(std::vector<Speicherauftrag>& auftraege) override {
        const std::lock_guard<std::mutex> arbeit(arbeit_);
        std::vector<typename Art::Aenderung> aenderungen;
        Gabe letzte = nimm(auftraege, aenderungen);
        antworte(letzte, art_.wende_an(auftraege.front().pfad, aenderungen));
    }

    std::optional<QString> lege_beiseite(std::vector<Speicherauftrag>& auftraege) override {
        const std::lock_guard<std::mutex> arbeit(arbeit_);
        std::vector<typename Art::Aenderung> aenderungen;
        Gabe letzte = nimm(auftraege, aenderungen);
        if (aenderungen.empty())
            return QString();
        auto antwort = art_.lege_beiseite(auftraege.front().pfad, aenderungen);
        if (!antwort)
            return std::nullopt;
        const QString wo = antwort->beiseite;
        antworte(letzte, std::move(*antwort));
        return wo;
    }

  private:
    // The orders' changes in their order; the last order's number and channel.
    static Gabe nimm(std::vector<Speicherauftrag>& auftraege,
                     std::vector<typename Art::Aenderung>& aenderungen) {
        Gabe letzte{0, std::nullopt, {}};
        for (Speicherauftrag& a : auftraege) {
            Gabe& gabe = std::any_cast<Gabe&>(a.aenderung);
            if (gabe.aenderung) {
                aenderungen.push_back(std::move(*gabe.aenderung));
                letzte.nummer = gabe.nummer;
            }
            letzte.kanal = std::move(gabe.kanal);
        }
        return letzte;
    }

    // To the window's thread, for the changes up to the last order's.
    static void antworte(Gabe& letzte, Speicherantwort<typename Art::Zustand> antwort) {
        antwort.bis = letzte.nummer;
        // The application, not the channel: it may be going while the writer posts.
        if (QCoreApplication* anwendung = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                anwendung, std::bind(&Kanal::antworte, std::move(letzte.kanal), std::move(antwort)),
                Qt::QueuedConnection);
    }

    // Held while the document is applied: a window whose working folder changed gives its changes
    // to another folder's writer, which may work on the giving thread, kept there for want of one.
    std::mutex arbeit_;
    Art art_;
};
