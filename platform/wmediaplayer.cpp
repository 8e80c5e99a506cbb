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
    QFile f(datei.qt());
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray kopf = f.read(12);
    if (kopf.size() < 12 || !kopf.startsWith("RIFF") || kopf.mid(8, 4) != "WAVE")
        return false;
    pfad_ = QFileInfo(datei.qt()).absoluteFilePath();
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
