#include "platform/kern/speicherschreiber.h"

#include <pthread.h>

#include <QCoreApplication>
#include <QHash>
#include <QThread>
#include <QTimer>
#include <map>
#include <mutex>
#include <utility>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/schreibarbeit.h"

using std::chrono::milliseconds;

// A call of the writer's, posted to its thread: the window's side runs nothing of it.
template <class Schritt, class... Werte>
void poste(Schreibarbeit& a, Schritt schritt, Werte&&... werte) {
    QMetaObject::invokeMethod(&a, std::bind(schritt, &a, std::forward<Werte>(werte)...),
                              Qt::QueuedConnection);
}

// The process's writers, one per folder for every window, so that their saves of one file are made
// in one order, and the one thread they work on. Only the giving thread (the window's) enters it,
// but for fuer_absolut and beende_alle; the writers' thread only posts to `bote`.
struct Schreiberregister {
    std::mutex schutz;
    QHash<QString, Speicherschreiber*> nach_datei;  // the writer first found for each name
    std::map<QString, std::unique_ptr<Speicherschreiber>> schreiber;
    // Made and restarted on need: the writers stay on it while it rests, their posts kept until it runs.
    std::unique_ptr<QThread> faden;
    QTimer ruhe;               // from when no writer has work
    long long unerledigt = 0;  // orders posted and not yet reported done, of every writer
    int lauf = 0;  // counted on in a child of fork: the parent's reports it copied are not its own
    QObject bote;  // on the giving thread: the writers' reports come to it

    Schreiberregister() {
        // A child of fork has none of its parent's threads: it starts with no writers and no thread.
        // The parent's are kept, never destroyed, as they name a thread the child does not have.
        static Schreiberregister* selbst = nullptr;
        selbst = this;
        ::pthread_atfork([] { selbst->schutz.lock(); }, [] { selbst->schutz.unlock(); },
                         [] {
                             Schreiberregister& r = *selbst;
                             for (auto& [ordner, s] : r.schreiber) s.release();
                             r.faden.release();
                             r.schreiber.clear();
                             r.nach_datei.clear();
                             r.unerledigt = 0;
                             ++r.lauf;
                             r.schutz.unlock();
                         });
        ruhe.setSingleShot(true);
        ruhe.setInterval(faden_ruht_hoechstens);
        QObject::connect(&ruhe, &QTimer::timeout, &bote, [this] {
            if (faden) {
                faden->quit();
                faden->wait();
            }
        });
    }
    bool hier() const { return bote.thread() == QThread::currentThread(); }
    // None where no thread can start.
    QThread* laufender_faden() {
        if (!faden)
            faden = std::make_unique<QThread>();
        if (!faden->isRunning())
            faden->start();
        return faden->isRunning() ? faden.get() : nullptr;
    }
};

namespace {

Schreiberregister& register_() {
    // Never destroyed: its thread ends with the process, after beende_alle has done its work.
    static Schreiberregister* r = new Schreiberregister;
    return *r;
}

}  // namespace

std::unique_ptr<Schreibarbeit> Speicherschreiber::neue_arbeit() {
    Schreiberregister& r = register_();
    return std::make_unique<Schreibarbeit>(&r.bote, [&r, lauf = r.lauf](long long getan) {
        if (lauf == r.lauf && (r.unerledigt -= getan) == 0)
            r.ruhe.start();
    });
}

Speicherschreiber& Speicherschreiber::fuer_absolut(const QString& pfad) {
    Schreiberregister& r = register_();
    {
        const std::lock_guard<std::mutex> halt(r.schutz);
        if (const auto gefunden = r.nach_datei.constFind(pfad); gefunden != r.nach_datei.cend())
            return **gefunden;
    }
    const QString ordner = speicherordner(pfad);
    const std::lock_guard<std::mutex> halt(r.schutz);
    std::unique_ptr<Speicherschreiber>& s = r.schreiber[ordner];
    if (!s)
        s = std::make_unique<Speicherschreiber>();
    r.nach_datei.insert(pfad, s.get());
    return *s;
}

void Speicherschreiber::beende_alle(milliseconds warten) {
    Schreiberregister& r = register_();
    std::vector<Speicherschreiber*> alle;
    {
        const std::lock_guard<std::mutex> halt(r.schutz);
        for (auto& [ordner, s] : r.schreiber) alle.push_back(s.get());
    }
    // All at once: the folders' waits for their locks overlap.
    const auto ab = schreiberuhr() + warten;
    for (Speicherschreiber* s : alle) poste(*s->arbeit_, &Schreibarbeit::tue_alles, ab, nullptr);
    for (Speicherschreiber* s : alle) s->warte_auf_alles(warten);
    // Then the thread through with those posts, of writers with nothing to do too: none may run at exit.
    for (Speicherschreiber* s : alle)
        if (const QThread* wo = s->arbeit_->thread(); wo != QThread::currentThread() && wo->isRunning())
            return (void)QMetaObject::invokeMethod(
                s->arbeit_.get(), [] {}, Qt::BlockingQueuedConnection);
}

Speicherschreiber::Speicherschreiber() : arbeit_(neue_arbeit()) {}

Speicherschreiber::~Speicherschreiber() {
    warte_auf_alles();
    // Its thread may rest: the writer goes once that runs again.
    if (arbeit_->thread() != QThread::currentThread())
        arbeit_.release()->deleteLater();
}

void Speicherschreiber::gib(Speicherauftrag auftrag) {
    Schreiberregister& r = register_();
    nimm_meldungen();
    // Taken on by the thread as soon as one can start, also after it stayed here for want of one.
    QThread* faden = r.laufender_faden();
    if (faden && arbeit_->thread() != faden)
        arbeit_->moveToThread(faden);
    // Left on the resting thread, where none starts again: it had nothing more to do.
    if (!faden && arbeit_->thread() != QThread::currentThread())
        std::exchange(arbeit_, neue_arbeit()).release()->deleteLater();
    ++r.unerledigt;
    r.ruhe.stop();
    poste(*arbeit_, &Schreibarbeit::nimm, std::move(auftrag));
}

void Speicherschreiber::warte_auf_alles(milliseconds warten) {
    nimm_meldungen();
    // Nothing anywhere, or this writer left on the resting thread, which only rests once its
    // orders are done: none to answer.
    const QThread* wo = arbeit_->thread();
    if (register_().unerledigt == 0 || (wo != QThread::currentThread() && !wo->isRunning()))
        return;
    const auto ab = schreiberuhr() + warten;
    const auto fertig = std::make_shared<QSemaphore>();
    poste(*arbeit_, &Schreibarbeit::tue_alles, ab, fertig);
    // Where no thread would start it lives here and works here.
    if (arbeit_->thread() == QThread::currentThread())
        arbeit_->tue_alles_hier();
    else
        fertig->acquire();
    nimm_meldungen();
}

void Speicherschreiber::nimm_meldungen() {
    if (register_().hier())
        QCoreApplication::sendPostedEvents(&register_().bote, QEvent::MetaCall);
}
