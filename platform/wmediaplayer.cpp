#include "platform/wmediaplayer.h"

#include <dlfcn.h>

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <string>

#include "platform/klang/wklang.h"

namespace {

// The sound module beside the layer's own library, loaded once, on the first sound file opened.
// Without it (a stripped install) sounds stay silent, as on a machine without sound.
const WKlangSchnittstelle* klang_modul() {
    static const WKlangSchnittstelle* const modul = []() -> const WKlangSchnittstelle* {
        Dl_info info{};
        if (!dladdr(reinterpret_cast<void*>(&klang_modul), &info) || !info.dli_fname)
            return nullptr;
        std::string pfad = info.dli_fname;
        const auto strich = pfad.rfind('/');
        pfad = (strich == std::string::npos ? std::string(".") : pfad.substr(0, strich)) + "/libwklang.so";
        void* handle = dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        using Eintritt = const WKlangSchnittstelle* (*)();
        auto Eintrittspunkt = reinterpret_cast<Eintritt>(dlsym(handle, WKLANG_EINTRITT));
        return Eintrittspunkt ? Eintrittspunkt() : nullptr;
    }();
    return modul;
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
