#include "platform/wmediaplayer.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "platform/klang/wklang.h"
#include "platform/wmodul.h"

namespace {

// Loaded once, on the first sound file opened. Without it sounds stay silent, as on a machine
// without sound.
const WKlangSchnittstelle* klang_modul() {
    return w_modul<WKlangSchnittstelle>();
}

}  // namespace

WMediaPlayer::WMediaPlayer() = default;

WMediaPlayer::~WMediaPlayer() {
    if (klang_)
        klang_modul()->loesche(klang_);
}

bool WMediaPlayer::anbinden(QWidget* widget, const char* klasse) {
    if (std::strcmp(klasse, "WMediaPlayer") != 0)
        return false;
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return true;
}

bool WMediaPlayer::Open(const WFilePath& datei, bool) {
    offen_ = false;
    const QString name = datei.qt();
    // A file that is not there is not read; one whose entry shows no change since the last Open read
    // it holds what it held then, unless it was written too lately for its times to tell.
    const Plattenstand stand = plattenstand(QFile::encodeName(name));
    if (!stand.vorhanden)
        return false;
    if (!gefunden_ || gefunden_->datei != name || !gefunden_->stand.gleich(stand) ||
        gefunden_->stand.unsicher || stand.unsicher) {
        gefunden_.reset();
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray kopf = f.read(12);
        gefunden_ =
            Gefunden{name, stand, kopf.size() >= 12 && kopf.startsWith("RIFF") && kopf.mid(8, 4) == "WAVE",
                     QFileInfo(name).absoluteFilePath()};
    }
    if (!gefunden_->ist_wav)
        return false;
    pfad_ = gefunden_->pfad;
    if (!klang_ && klang_modul())
        klang_ = klang_modul()->erzeuge();
    if (klang_)
        klang_modul()->setze_quelle(klang_, pfad_);
    offen_ = true;
    return true;
}

bool WMediaPlayer::Play(long, long) {
    if (!offen_)
        return false;
    if (klang_)
        klang_modul()->spiele(klang_);
    return true;
}

bool WMediaPlayer::Stop() {
    if (!klang_)
        return false;
    klang_modul()->halte(klang_);
    return true;
}
