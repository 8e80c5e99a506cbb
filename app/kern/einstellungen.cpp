#include "app/kern/einstellungen.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cstdio>
#include <deque>
#include <functional>

#include "app/kern/globale_texte.h"
#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speicherschreiber.h"

namespace {

int wert_von(const IniArbeitskopie& datei, const Einstellung& e) {
    const WString wert = datei.wert(e.sektion, e.schluessel);
    return wert.IsEmpty() ? e.vorgabe : atoi_gesaettigt(wert);
}

// The values handed to the writer, on the thread of the windows; the writer says which are done.
struct Unterwegs {
    struct Gegeben {
        long long nummer;
        Einstellungszeilen zeilen;
    };
    std::deque<Gegeben> gegeben;
    long long zuletzt = 0;
    // The last one the writer has saved or failed: a reader then finds it on disk, or it is lost.
    std::atomic<long long> erledigt{0};

    // Those still on their way; the ones done are let go of first.
    const std::deque<Gegeben>& offen() {
        const long long fertig = erledigt.load();
        while (!gegeben.empty() && gegeben.front().nummer <= fertig) gegeben.pop_front();
        return gegeben;
    }
    long long letzte_offene() { return offen().empty() ? 0 : gegeben.back().nummer; }
};

Unterwegs& unterwegs() {
    static Unterwegs u;
    return u;
}

// Writing a line again that the file holds already changes nothing: a reader that finds a save
// on disk before it is said done reads the same.
void schreibe_offene_in(IniArbeitskopie& datei, long long ab) {
    for (const Unterwegs::Gegeben& g : unterwegs().offen()) {
        if (g.nummer <= ab)
            continue;
        for (const auto& [e, zeile] : g.zeilen) datei.schreibe_wert(e->sektion, zeile);
    }
}

}  // namespace

namespace {

// Keeps `zeilen` beside the settings file, after what was kept there before: the file that holds
// them, or empty where they could not be kept (said).
QString lege_einstellungen_beiseite(const QString& datei, const Einstellungszeilen& zeilen) {
    QByteArray text;
    for (const auto& [e, zeile] : zeilen)
        text += QByteArray(e->sektion) + "\r\n" + zeile.qt().toUtf8() + "\r\n";
    const QString beiseite = QFileInfo(datei).dir().filePath(QString(einstellungen_beiseite_name));
    const int fd = ::open(QFile::encodeName(beiseite).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool gut = fd >= 0 && ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    gut = fd >= 0 && ::fsync(fd) == 0 && gut;
    if (fd >= 0 && ::close(fd) == 0 && gut)
        return beiseite;
    std::fprintf(stderr, "Numarel: %s konnte nicht beiseite gelegt werden.\n", qUtf8Printable(beiseite));
    return {};
}

// The values of `zeilen` for the writer, read as set until it has them; `gespeichert` once saved.
void gib_einstellungen(Einstellungszeilen zeilen, std::function<void()> gespeichert) {
    Unterwegs& u = unterwegs();
    const long long nummer = ++u.zuletzt;
    u.gegeben.push_back({nummer, zeilen});
    // Named as readers wait for it (warte_auf); kept beside where the window worked when it gave it.
    const QString datei = globale_texte(text::einstellungsdatei).qt();
    const QString pfad = QFileInfo(datei).absoluteFilePath();
    Speicherschreiber::fuer(datei).aendere(
        datei,
        [zeilen](IniArbeitskopie& kopie) {
            for (const auto& [e, zeile] : zeilen) kopie.schreibe_wert(e->sektion, zeile);
        },
        [nummer, gespeichert = std::move(gespeichert)](bool gut) {
            // Saves are made in the order given: each one done says those before it are too.
            unterwegs().erledigt.store(nummer);
            if (gut && gespeichert)
                gespeichert();
        },
        [pfad, zeilen] { return lege_einstellungen_beiseite(pfad, zeilen); });
}

}  // namespace

void speichere_einstellungen(Einstellungszeilen zeilen) {
    gib_einstellungen(std::move(zeilen), {});
}

void nimm_beiseite_gelegte_einstellungen() {
    const QString beiseite = QFileInfo(QString(einstellungen_beiseite_name)).absoluteFilePath();
    const GeleseneDatei gelesen = lies_datei(beiseite);
    if (gelesen.zustand != GeleseneDatei::Stand::gelesen)
        return;
    // Only the values the options window writes, in the order they were kept; a line of no such
    // value is left out.
    Einstellungszeilen zeilen;
    const Einstellung* const bekannte[] = {&einstellungen::parameter, &einstellungen::ergebnis,
                                           &einstellungen::effekt, &einstellungen::color,
                                           &einstellungen::deutsch};
    QByteArray sektion;
    for (const QByteArray& zeile : gelesen.bytes.split('\n')) {
        const QByteArray text = zeile.endsWith('\r') ? zeile.chopped(1) : zeile;
        if (text.startsWith('[')) {
            sektion = text;
            continue;
        }
        for (const Einstellung* e : bekannte)
            if (sektion == e->sektion && text.startsWith(e->schluessel))
                zeilen.emplace_back(e, WString(QString::fromUtf8(text)));
    }
    if (zeilen.empty()) {
        QFile::remove(beiseite);
        return;
    }
    gib_einstellungen(std::move(zeilen), [beiseite] { QFile::remove(beiseite); });
}

std::unique_ptr<IniArbeitskopie> einstellungen_wie_gesetzt() {
    auto datei = std::make_unique<IniArbeitskopie>(globale_texte(text::einstellungsdatei));
    schreibe_offene_in(*datei, 0);
    return datei;
}

int lies_einstellung(const Einstellung& e) {
    return wert_von(*einstellungen_wie_gesetzt(), e);
}

int lies_einstellung(const IniArbeitskopie& datei, const Einstellung& e) {
    return wert_von(datei, e);
}

GehalteneEinstellungen::GehalteneEinstellungen() : datei_(globale_texte(text::einstellungsdatei).qt()) {
    // A main window's start takes in what an earlier process kept beside the file.
    if (QFileInfo::exists(QString(einstellungen_beiseite_name)))
        nimm_beiseite_gelegte_einstellungen();
}
GehalteneEinstellungen::~GehalteneEinstellungen() = default;

const IniArbeitskopie& GehalteneEinstellungen::datei() {
    datei_.sieh_nach();
    const long long letzte = unterwegs().letzte_offene();
    if (letzte == 0) {
        gesetzt_.reset();
        return datei_.kopie();
    }
    const IniArbeitskopie& gelesen = datei_.kopie();
    if (!gesetzt_ || gesetzt_aus_ != datei_.fassung()) {
        gesetzt_ = std::make_unique<IniArbeitskopie>(
            WString(datei_.pfad()), GeleseneDatei{GeleseneDatei::Stand::gelesen, gelesen.als_datei()});
        gesetzt_aus_ = datei_.fassung();
        gesetzt_bis_ = 0;
    }
    if (gesetzt_bis_ != letzte) {
        schreibe_offene_in(*gesetzt_, gesetzt_bis_);
        gesetzt_bis_ = letzte;
    }
    return *gesetzt_;
}

const GehalteneEinstellungen::Rechenwerte& GehalteneEinstellungen::rechenwerte() {
    const IniArbeitskopie& jetzt = datei();
    const std::pair<int, long long> aus{datei_.fassung(), unterwegs().letzte_offene()};
    if (!werte_ || werte_aus_ != aus) {
        werte_ =
            Rechenwerte{wert_von(jetzt, einstellungen::parameter), wert_von(jetzt, einstellungen::ergebnis),
                        wert_von(jetzt, einstellungen::effekt)};
        werte_aus_ = aus;
    }
    return *werte_;
}

WColor farbe_des_designs(int farb_design) {
    return farb_design == 1 ? farbdesign_gelb : WColor(WColor::AktiverRahmen);
}
