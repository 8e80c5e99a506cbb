#include "app/kern/einstellungen.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "app/kern/globale_texte.h"
#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speicherkanal.h"

namespace {

int wert_von(const IniArbeitskopie& datei, const Einstellung& e) {
    const WString wert = datei.wert(e.sektion, e.schluessel);
    return wert.IsEmpty() ? e.vorgabe : atoi_gesaettigt(wert);
}

// Writes each value's line into its section.
void schreibe_zeilen(IniArbeitskopie& datei, const Einstellungszeilen& zeilen) {
    for (const auto& [e, zeile] : zeilen) datei.schreibe_wert(e->sektion, zeile);
}

// Keeps `zeilen` beside the settings file, after what was kept there before.
void lege_einstellungen_beiseite(const QString& datei, const Einstellungszeilen& zeilen) {
    QByteArray text;
    for (const auto& [e, zeile] : zeilen)
        text += QByteArray(e->sektion) + "\r\n" + zeile.qt().toUtf8() + "\r\n";
    const QString beiseite = QFileInfo(datei).dir().filePath(QString(einstellungen_beiseite_name));
    const int fd = ::open(QFile::encodeName(beiseite).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool gut = fd >= 0 && ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    gut = fd >= 0 && ::fsync(fd) == 0 && gut;
    if (fd < 0 || ::close(fd) != 0 || !gut)
        std::fprintf(stderr, "Numarel: %s konnte nicht beiseite gelegt werden.\n", qUtf8Printable(beiseite));
}

// The settings file as a document of the writer's: each change its values' lines, written in
// their order on one read of the file as the lock finds it.
struct Einstellungsaenderung {
    Einstellungszeilen zeilen;
    QString beiseite;  // the file kept beside that these lines come from, removed once they are saved
};
struct Einstellungsart {
    using Aenderung = Einstellungsaenderung;
    struct Zustand {};
    using Antwort = Speicherantwort<Zustand>;

    Antwort wende_an(const QString& pfad, std::vector<Aenderung>& aenderungen) {
        IniArbeitskopie kopie{WString(pfad)};
        for (const Aenderung& a : aenderungen) schreibe_zeilen(kopie, a.zeilen);
        Antwort antwort;
        antwort.ergebnis.gespeichert = kopie.speichere();
        if (antwort.ergebnis.gespeichert)
            for (const Aenderung& a : aenderungen)
                if (!a.beiseite.isEmpty())
                    QFile::remove(a.beiseite);
        return antwort;
    }
    std::optional<Antwort> lege_beiseite(const QString& pfad, std::vector<Aenderung>& aenderungen) {
        for (const Aenderung& a : aenderungen) lege_einstellungen_beiseite(pfad, a.zeilen);
        return Antwort{};
    }
};

// The values handed to the writer, on the thread of the windows, until it answers. Process-wide by
// design: the options window sets them, every main window reads them.
Speicherkanal<Einstellungsart>& kanal() {
    static const std::shared_ptr<Speicherkanal<Einstellungsart>> k =
        std::make_shared<Speicherkanal<Einstellungsart>>();
    return *k;
}
long long letzte_offene() {
    return kanal().offen().empty() ? 0 : kanal().offen().back().nummer;
}

// Writing a line again that the file holds already changes nothing: a reader that finds a save
// on disk before its answer comes reads the same.
void schreibe_offene_in(IniArbeitskopie& datei, long long ab) {
    for (const auto& offen : kanal().offen())
        if (offen.nummer > ab)
            schreibe_zeilen(datei, offen.aenderung.zeilen);
}

// The values of `zeilen` for the writer, read as set until it has answered.
void gib_einstellungen(Einstellungszeilen zeilen, QString beiseite = {}) {
    const QString pfad = QFileInfo(globale_texte(text::einstellungsdatei).qt()).absoluteFilePath();
    kanal().gib(pfad, Einstellungsaenderung{std::move(zeilen), std::move(beiseite)});
}

}  // namespace

void speichere_einstellungen(Einstellungszeilen zeilen) {
    gib_einstellungen(std::move(zeilen));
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
    gib_einstellungen(std::move(zeilen), beiseite);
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
    const long long letzte = letzte_offene();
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
    const std::pair<int, long long> aus{datei_.fassung(), letzte_offene()};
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
