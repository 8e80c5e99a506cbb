#include "platform/wmediaplayer.h"

#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <cstring>

WMediaPlayer::WMediaPlayer() = default;
WMediaPlayer::~WMediaPlayer() = default;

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
    if (!klang_)
        klang_ = std::make_unique<QSoundEffect>();
    klang_->setSource(QUrl::fromLocalFile(pfad_));
    offen_ = true;
    return true;
}

bool WMediaPlayer::Play(long, long) {
    if (!offen_ || !klang_)
        return false;
    klang_->play();
    return true;
}

bool WMediaPlayer::Stop() {
    if (!klang_)
        return false;
    klang_->stop();
    return true;
}
