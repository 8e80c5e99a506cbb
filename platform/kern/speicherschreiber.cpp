#include "platform/kern/speicherschreiber.h"

#include <pthread.h>

#include <QCoreApplication>
#include <QHash>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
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

// A thread of the writers' pool, and what the giving thread knows of it.
struct Schreibfaden {
    QThread faden;
    QTimer ruhe;  // on the giving thread: from when none of its writers has work
    std::vector<Speicherschreiber*> schreiber;
    int beschaeftigt = 0;  // its writers with orders not yet reported done
    bool endet = false;    // its writers are asked to leave
};

// The process's writers, one per folder for every window, so that their saves of one file are made
// in one order; and the pool they live on. Only the giving thread (the window's) enters it, but for
// fuer_absolut and beende_alle; the writers' threads only post to `bote`.
struct Schreiberregister {
    std::mutex schutz;
    QHash<QString, Speicherschreiber*> nach_datei;  // the writer first found for each name
    std::map<QString, std::unique_ptr<Speicherschreiber>> schreiber;
    std::set<const Speicherschreiber*> lebend;  // whose reports are still taken
    std::vector<std::unique_ptr<Schreibfaden>> faeden;
    QObject bote;  // on the giving thread: the writers' reports come to it

    Schreiberregister() {
        // A child of fork has none of its parent's threads: it starts with no writers and no pool.
        // The parent's are kept, never destroyed, as they name threads the child does not have.
        static Schreiberregister* selbst = nullptr;
        selbst = this;
        ::pthread_atfork([] { selbst->schutz.lock(); }, [] { selbst->schutz.unlock(); },
                         [] {
                             Schreiberregister& r = *selbst;
                             for (auto& [ordner, s] : r.schreiber) s.release();
                             for (auto& f : r.faeden) f.release();
                             r.schreiber.clear();
                             r.nach_datei.clear();
                             r.lebend.clear();
                             r.faeden.clear();
                             r.schutz.unlock();
                         });
    }
    bool hier() const { return bote.thread() == QThread::currentThread(); }

    // A thread none of whose writers has work, else a new one; none where no thread can start.
    Schreibfaden* freier_faden() {
        for (const std::unique_ptr<Schreibfaden>& f : faeden)
            if (!f->endet && f->beschaeftigt == 0)
                return f.get();
        auto f = std::make_unique<Schreibfaden>();
        f->faden.start();
        if (!f->faden.isRunning())
            return nullptr;
        f->ruhe.setSingleShot(true);
        f->ruhe.setInterval(faden_ruht_hoechstens);
        QObject::connect(&f->ruhe, &QTimer::timeout, &bote, [this, p = f.get()] { beende(p); });
        faeden.push_back(std::move(f));
        return faeden.back().get();
    }
    // Rested long enough: its writers leave, and once the last has gone the thread ends.
    void beende(Schreibfaden* f) {
        if (std::none_of(faeden.begin(), faeden.end(), [f](const auto& g) { return g.get() == f; }))
            return;  // the parent's, in a child of fork
        f->endet = true;
        for (Speicherschreiber* s : f->schreiber) poste(*s->arbeit_, &Schreibarbeit::verlasse, nullptr);
        ende_wenn_leer(f);
    }
    void ende_wenn_leer(Schreibfaden* f) {
        if (!f->endet || !f->schreiber.empty())
            return;
        f->faden.quit();
        f->faden.wait();
        faeden.erase(std::find_if(faeden.begin(), faeden.end(), [f](const auto& g) { return g.get() == f; }));
    }
};

namespace {

Schreiberregister& register_() {
    // Never destroyed: its threads end with the process, after beende_alle has done their work.
    static Schreiberregister* r = new Schreiberregister;
    return *r;
}

}  // namespace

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
}

Speicherschreiber::Speicherschreiber() {
    Schreiberregister& r = register_();
    arbeit_ = std::make_unique<Schreibarbeit>(&r.bote, [this](long long n, bool weg) { melde(n, weg); });
    r.lebend.insert(this);
}

Speicherschreiber::~Speicherschreiber() {
    warte_auf_alles();
    Schreiberregister& r = register_();
    if (arbeit_->thread() != nullptr && arbeit_->thread() != QThread::currentThread()) {
        const auto fertig = std::make_shared<QSemaphore>();
        poste(*arbeit_, &Schreibarbeit::verlasse, fertig);
        // Left already, where its thread ends: the ask then waits with it, nowhere.
        while (!fertig->tryAcquire(1, 20) && arbeit_->thread() != nullptr) {
        }
    }
    nimm_meldungen();
    r.lebend.erase(this);
    if (faden_)
        trenne();
    if (arbeit_->thread() == nullptr)
        arbeit_->moveToThread(QThread::currentThread());
    QCoreApplication::removePostedEvents(arbeit_.get());
}

void Speicherschreiber::gib(Speicherauftrag auftrag) {
    nimm_meldungen();
    if (!faden_ || arbeit_->thread() == nullptr)
        heim();
    if (gegeben_++ == getan_ && faden_) {
        ++faden_->beschaeftigt;
        faden_->ruhe.stop();
    }
    poste(*arbeit_, &Schreibarbeit::nimm, std::move(auftrag));
}

void Speicherschreiber::warte_auf_alles(milliseconds warten) {
    const auto ab = schreiberuhr() + warten;
    const auto fertig = std::make_shared<QSemaphore>();
    nimm_meldungen();
    poste(*arbeit_, &Schreibarbeit::tue_alles, ab, fertig);
    for (;;) {
        // A writer gone off its thread meanwhile takes the ask along to the next; where no thread
        // would start it lives here and works here.
        if (register_().hier() && arbeit_->thread() == nullptr)
            heim();
        const bool hier = arbeit_->thread() == QThread::currentThread();
        if (fertig->tryAcquire(1, hier ? 0 : 20))
            return;
        if (hier)
            arbeit_->tue_alles_hier(ab);
        nimm_meldungen();
    }
}

void Speicherschreiber::nimm_meldungen() {
    if (register_().hier())
        QCoreApplication::sendPostedEvents(&register_().bote, QEvent::MetaCall);
}

void Speicherschreiber::heim() {
    if (faden_)
        trenne();
    if (arbeit_->thread() == nullptr)
        arbeit_->moveToThread(QThread::currentThread());
    Schreibfaden* f = register_().freier_faden();
    if (!f)
        return;  // its orders run here, on the giving thread's loop or in warte_auf_alles
    faden_ = f;
    f->schreiber.push_back(this);
    if (gegeben_ > getan_)
        ++f->beschaeftigt;
    else
        f->ruhe.start();
    arbeit_->moveToThread(&f->faden);
}

void Speicherschreiber::trenne() {
    Schreibfaden* f = std::exchange(faden_, nullptr);
    f->schreiber.erase(std::find(f->schreiber.begin(), f->schreiber.end(), this));
    if (gegeben_ > getan_ && --f->beschaeftigt == 0 && !f->endet)
        f->ruhe.start();
    register_().ende_wenn_leer(f);
}

void Speicherschreiber::melde(long long getan, bool gegangen) {
    if (!register_().lebend.count(this))
        return;
    const bool war = gegeben_ > getan_;
    getan_ = std::max(getan_, getan);
    if (war && gegeben_ == getan_ && faden_ && --faden_->beschaeftigt == 0 && !faden_->endet)
        faden_->ruhe.start();
    // Gone from the thread that ends, not from one it was taken to since.
    if (gegangen && faden_ && faden_->endet && arbeit_->thread() == nullptr) {
        trenne();
        if (gegeben_ > getan_)
            heim();
    }
}
