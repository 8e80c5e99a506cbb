#include "platform/wresource.h"

#include "platform/vektor/wvektor.h"
#include "platform/wbitmap.h"
#include "platform/wmodul.h"

#include <QCache>
#include <QFile>
#include <QMutex>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {

std::atomic<std::uint64_t> ladezahl{0};

const WModul programm_modul{"numarel", nullptr, 0, nullptr, ":/numarel"};

std::uint32_t lies_u32(const QByteArray& daten, qsizetype stelle) {
    const auto* b = reinterpret_cast<const unsigned char*>(daten.constData()) + stelle;
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

std::uint16_t lies_u16(const QByteArray& daten, qsizetype stelle) {
    const auto* b = reinterpret_cast<const unsigned char*>(daten.constData()) + stelle;
    return std::uint16_t(b[0] | b[1] << 8);
}

void schreibe_u32(QByteArray& daten, std::uint32_t wert) {
    for (int i = 0; i < 4; ++i) daten.append(char((wert >> (8 * i)) & 0xff));
}

QByteArray lies_qt_ressource(const char* praefix, WRessourcenTyp typ, int id) {
    const QString ordner = typ == W_RT_ICON ? QStringLiteral("icon") : QStringLiteral("bitmap");
    const QStringList endungen = typ == W_RT_ICON ? QStringList{"ico", "png"} : QStringList{"bmp", "png"};
    for (const QString& endung : endungen) {
        QFile datei(
            QStringLiteral("%1/%2/%3.%4").arg(QString::fromUtf8(praefix), ordner).arg(id).arg(endung));
        if (datei.open(QIODevice::ReadOnly))
            return datei.readAll();
    }
    return {};
}

}  // namespace

HINSTANCE w_programm_instanz() {
    return &programm_modul;
}

namespace {
// The bytes of an embedded resource at that density, empty when the block has none.
QByteArray lies_eingebettet(HINSTANCE modul, WRessourcenTyp typ, int id, int dichte_prozent) {
    for (std::size_t i = 0; i < modul->eintraege; ++i) {
        const WRessourcenEintrag& eintrag = modul->verzeichnis[i];
        if (eintrag.typ == typ && eintrag.id == id && eintrag.dichte_prozent == dichte_prozent) {
            ladezahl.fetch_add(1, std::memory_order_relaxed);
            return QByteArray::fromRawData(reinterpret_cast<const char*>(modul->daten + eintrag.anfang),
                                           qsizetype(eintrag.laenge));
        }
    }
    return {};
}
}  // namespace

QByteArray w_lade_ressource(HINSTANCE modul, WRessourcenTyp typ, const WResourceID& id) {
    if (modul == nullptr)
        return {};
    if (modul->qt_praefix != nullptr)
        return lies_qt_ressource(modul->qt_praefix, typ, id.GetID());
    return lies_eingebettet(modul, typ, id.GetID(), 100);
}

std::uint64_t w_ressourcen_ladezahl() {
    return ladezahl.load(std::memory_order_relaxed);
}

QImage w_dib_dekodieren(const QByteArray& dib) {
    constexpr qsizetype kopf = 40;
    if (dib.size() < kopf || lies_u32(dib, 0) != kopf)
        return {};
    const auto breite = std::int32_t(lies_u32(dib, 4));
    const auto hoehe = std::int32_t(lies_u32(dib, 8));
    const std::uint16_t ebenen = lies_u16(dib, 12);
    const std::uint16_t bits = lies_u16(dib, 14);
    const std::uint32_t kompression = lies_u32(dib, 16);
    const std::uint32_t farben = lies_u32(dib, 32);
    // Only what the libraries store: 4 or 8 bits per pixel with a colour table, plain or run-length
    // encoded, of a sane size. Anything else is refused before it reaches a decoder.
    if (breite <= 0 || breite > 4096 || hoehe == 0 || hoehe < -4096 || hoehe > 4096 || ebenen != 1)
        return {};
    if (bits != 4 && bits != 8)
        return {};
    if (!(kompression == 0 || (kompression == 1 && bits == 8) || (kompression == 2 && bits == 4)))
        return {};
    if (kompression != 0 && hoehe < 0)
        return {};
    const std::uint32_t eintraege = farben == 0 ? (1u << bits) : farben;
    if (eintraege > (1u << bits))
        return {};
    const qsizetype pixel_anfang = kopf + qsizetype(eintraege) * 4;
    if (dib.size() < pixel_anfang)
        return {};
    if (kompression == 0) {
        const qsizetype zeile = ((qsizetype(breite) * bits + 31) / 32) * 4;
        if (dib.size() - pixel_anfang < zeile * qAbs(hoehe))
            return {};
    }
    QByteArray datei("BM");
    schreibe_u32(datei, std::uint32_t(14 + dib.size()));
    schreibe_u32(datei, 0);
    schreibe_u32(datei, std::uint32_t(14 + pixel_anfang));
    datei.append(dib);
    return QImage::fromData(datei, "BMP");
}

namespace {
QImage dekodiere_bild(HINSTANCE modul, WRessourcenTyp typ, const WResourceID& id, int dichte_prozent) {
    if (dichte_prozent != 100) {
        QImage bild = w_dib_dekodieren(lies_eingebettet(modul, typ, id.GetID(), dichte_prozent));
        bild.setDevicePixelRatio(dichte_prozent / 100.0);
        return bild;
    }
    const QByteArray daten = w_lade_ressource(modul, typ, id);
    if (daten.isEmpty())
        return {};
    if (modul->qt_praefix == nullptr && typ == W_RT_BITMAP)
        return w_dib_dekodieren(daten);
    return QImage::fromData(daten);
}

struct Bildname {
    HINSTANCE modul;
    WRessourcenTyp typ;
    int id;
    int dichte_prozent;
    bool operator==(const Bildname&) const = default;
};

size_t qHash(const Bildname& name, size_t saat = 0) {
    return qHashMulti(saat, name.modul, static_cast<int>(name.typ), name.id, name.dichte_prozent);
}

// The pictures last shown, decoded: going back to a formula or an option shows its picture
// without decoding it again. A resource never changes, so a kept picture is the decoded one.
// Bounded in kilobytes, about a hundred formula pictures.
struct Bildvorrat {
    QMutex sperre;
    QCache<Bildname, QImage> bilder{8 * 1024};
};

Bildvorrat& bildvorrat() {
    static Bildvorrat vorrat;
    return vorrat;
}
}  // namespace

namespace {
// The picture of that name from the pictures kept, made by `machen` and kept when it is not there.
template <class Machen>
QImage aus_vorrat(const Bildname& name, const Machen& machen) {
    Bildvorrat& vorrat = bildvorrat();
    {
        const QMutexLocker gesperrt(&vorrat.sperre);
        if (const QImage* bild = vorrat.bilder.object(name))
            return *bild;
    }
    const QImage bild = machen();
    const QMutexLocker gesperrt(&vorrat.sperre);
    vorrat.bilder.insert(name, new QImage(bild), std::max<qsizetype>(1, bild.sizeInBytes() / 1024));
    return bild;
}

QImage lade_bild(HINSTANCE modul, WRessourcenTyp typ, const WResourceID& id, int dichte_prozent) {
    return aus_vorrat({modul, typ, id.GetID(), dichte_prozent},
                      [&] { return dekodiere_bild(modul, typ, id, dichte_prozent); });
}
}  // namespace

QImage w_lade_bild(HINSTANCE modul, WRessourcenTyp typ, const WResourceID& id) {
    return lade_bild(modul, typ, id, 100);
}

QImage w_lade_bild_fuer_dichte(HINSTANCE modul, const WResourceID& id, qreal dichte) {
    if (modul == nullptr || modul->verzeichnis == nullptr || dichte <= 1.0)
        return w_lade_bild(modul, W_RT_BITMAP, id);
    // A screen between two densities gets the denser one, shrunk a little: never a picture blown up
    // where a denser one stands.
    const double ziel = dichte * 100 - 0.5;
    int gewaehlt = 0, dichteste = 100;
    for (std::size_t i = 0; i < modul->eintraege; ++i) {
        const WRessourcenEintrag& e = modul->verzeichnis[i];
        if (e.typ != W_RT_BITMAP || e.id != id.GetID())
            continue;
        dichteste = std::max(dichteste, e.dichte_prozent);
        if (e.dichte_prozent >= ziel && (gewaehlt == 0 || e.dichte_prozent < gewaehlt))
            gewaehlt = e.dichte_prozent;
    }
    if (gewaehlt == 0)
        gewaehlt = dichteste;
    const QImage bild = lade_bild(modul, W_RT_BITMAP, id, gewaehlt);
    return bild.isNull() ? w_lade_bild(modul, W_RT_BITMAP, id) : bild;
}

namespace {
// A picture drawn in greys, put into the colour table of the bitmap it stands for (each grey its
// nearest entry), so that it shows the same greys as the bitmap and its stored forms; as it is where
// the bitmap has no colour table.
QImage in_farben_von(const QImage& grau, const QImage& bitmap) {
    const QList<QRgb> tabelle = bitmap.colorTable();
    if (grau.isNull() || tabelle.isEmpty())
        return grau;
    // The entries' greys once, not once for each grey they are compared with: a table holds up to
    // 256 entries, and this runs while a title is being chosen.
    const int eintraege = int(std::min<qsizetype>(tabelle.size(), 256));
    int grau_des_eintrags[256];
    for (int i = 0; i < eintraege; ++i) grau_des_eintrags[i] = qGray(tabelle[i]);
    uchar naechste[256];
    for (int g = 0; g < 256; ++g) {
        int beste = 0, abstand = std::abs(grau_des_eintrags[0] - g);
        for (int i = 1; i < eintraege; ++i)
            if (const int a = std::abs(grau_des_eintrags[i] - g); a < abstand) {
                beste = i;
                abstand = a;
            }
        naechste[g] = uchar(beste);
    }
    QImage bild(grau.size(), QImage::Format_Indexed8);
    bild.setColorTable(tabelle);
    const int breite = grau.width();
    for (int y = 0; y < grau.height(); ++y) {
        const uchar* von = grau.constScanLine(y);
        uchar* nach = bild.scanLine(y);
        for (int x = 0; x < breite; ++x) nach[x] = naechste[von[x]];
    }
    bild.setDevicePixelRatio(grau.devicePixelRatio());
    return bild;
}

bool gespeichert_bei(HINSTANCE modul, int id, int dichte_promille) {
    for (std::size_t i = 0; i < modul->eintraege; ++i) {
        const WRessourcenEintrag& e = modul->verzeichnis[i];
        if (e.typ == W_RT_BITMAP && e.id == id && e.dichte_prozent * 10 == dichte_promille)
            return true;
    }
    return false;
}
}  // namespace

QImage w_lade_bild_fuer_bildschirm(HINSTANCE modul, const WResourceID& id, qreal dichte) {
    if (modul == nullptr || modul->verzeichnis == nullptr || dichte <= 1.0)
        return w_lade_bild(modul, W_RT_BITMAP, id);
    // A thousandth apart is the same screen: a ratio the window system computes may differ from the
    // stored one in its last digits.
    const int promille = qRound(dichte * 1000);
    if (gespeichert_bei(modul, id.GetID(), promille))
        return w_lade_bild_fuer_dichte(modul, id, dichte);
    const QImage gezeichnet = aus_vorrat({modul, W_RT_VEKTOR, id.GetID(), promille}, [&] {
        const QByteArray quelle = lies_eingebettet(modul, W_RT_VEKTOR, id.GetID(), 100);
        const WVektorSchnittstelle* vektor = quelle.isEmpty() ? nullptr : w_modul<WVektorSchnittstelle>();
        return vektor ? in_farben_von(vektor->rastere(quelle, promille / 1000.0),
                                      w_lade_bild(modul, W_RT_BITMAP, id))
                      : QImage();
    });
    return gezeichnet.isNull() ? w_lade_bild_fuer_dichte(modul, id, dichte) : gezeichnet;
}

WBitmap::WBitmap(const WResourceID& id, HINSTANCE modul) : WBitmap(w_lade_bild(modul, W_RT_BITMAP, id)) {
    modul_ = modul;
    id_ = id.GetID();
}

QImage WBitmap::fuer_dichte(qreal dichte) const {
    return modul_ == nullptr || IsEmpty() ? qt() : w_lade_bild_fuer_dichte(modul_, id_, dichte);
}

WIcon::WIcon(const WResourceID& id, HINSTANCE modul) : WIcon(w_lade_bild(modul, W_RT_ICON, id)) {}

QByteArray WBitmap::vektor() const {
    return modul_ == nullptr || modul_->verzeichnis == nullptr
               ? QByteArray()
               : lies_eingebettet(modul_, W_RT_VEKTOR, id_, 100);
}
