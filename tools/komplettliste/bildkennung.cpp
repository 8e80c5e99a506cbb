/*
 * Digests the pixels of each key's bitmap once, in the constructor, and files the entry's index
 * under that digest. A lookup digests the shown image the same way and compares only the entries
 * filed there.
 */
#include "tools/komplettliste/bildkennung.h"

#include <QCryptographicHash>

#include "app/form1_numarel.h"
#include "formula_core/eingabezeilen.h"
#include "tests/faelle/anzeige.h"

namespace {

QByteArray inhalt(const QImage& bild) {
    const QImage einheitlich = bild.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash summe(QCryptographicHash::Sha1);
    // The size goes in first because pixels alone are ambiguous: sixteen of one colour would
    // digest alike as 2 by 8 and as 4 by 4.
    summe.addData(QByteArray::number(einheitlich.width()) + 'x' + QByteArray::number(einheitlich.height()));
    summe.addData(
        QByteArrayView(reinterpret_cast<const char*>(einheitlich.constBits()), einheitlich.sizeInBytes()));
    return summe.result();
}

}  // namespace

Bildkennung::Bildkennung(Form1_Numarel& f) {
    for (const Schluesselzeile& z : alle_schluessel()) {
        const QImage bild = formelbild_aus_bibliothek(f, z.bibliothek, z.schluessel).qt();
        if (bild.isNull())
            continue;
        // Taken before the push below, the size is the new entry's index, 0 for the first.
        nach_inhalt_[inhalt(bild)].push_back(static_cast<int>(eintraege_.size()));
        eintraege_.push_back({z.schluessel, bild});
    }
}

QString Bildkennung::schluessel_von(const QImage& gezeigt, const QString& routine, int option) const {
    if (gezeigt.isNull())
        return {};
    std::vector<int> gleich;
    for (int i : nach_inhalt_.value(inhalt(gezeigt)))
        if (eintraege_[i].bild == gezeigt)
            gleich.push_back(i);
    if (gleich.empty())
        return {};
    // The closing underscore keeps the family m_5_ from matching a key such as m_50_1.
    const QString familie = QString(routine).remove(QStringLiteral("formel_")) + '_';
    const QString eigener = familie + QString::number(option);
    for (int i : gleich)
        if (eintraege_[i].schluessel == eigener)
            return eigener;
    for (int i : gleich)
        if (eintraege_[i].schluessel.startsWith(familie))
            return eintraege_[i].schluessel;
    return eintraege_[gleich.front()].schluessel;
}
