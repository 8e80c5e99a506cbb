#include "platform/kern/gehaltene_datei.h"

#include <QFile>
#include <utility>

GehalteneDatei::GehalteneDatei(const QString& pfad) : pfad_(pfad), pfad_kodiert_(QFile::encodeName(pfad)) {}

bool GehalteneDatei::sieh_nach() {
    const Plattenstand jetzt = plattenstand(pfad_kodiert_);
    bool gilt = kopie_ && stand_ && jetzt.gleich(*stand_);
    if (gilt && stand_->unsicher) {
        GeleseneDatei gelesen = lies_datei(pfad_);
        gilt = gelesen.zustand == GeleseneDatei::Stand::gelesen && gelesen.bytes == kopie_->auf_der_platte();
        if (!gilt)
            halte(std::move(gelesen));
    } else if (!gilt && kopie_) {
        vergiss();
    }
    stand_ = jetzt;
    return gilt;
}

IniArbeitskopie& GehalteneDatei::kopie() {
    if (!kopie_)
        halte(lies_datei(pfad_));
    return *kopie_;
}

std::optional<QByteArray> GehalteneDatei::speichere(bool ersetzen) {
    const QByteArray vorher = kopie().auf_der_platte();
    const bool gut = kopie_->speichere(ersetzen);
    ergebnis_ = kopie_->speicherergebnis();
    if (!gut) {
        vergiss();
        return std::nullopt;
    }
    const QByteArray jetzt = kopie_->auf_der_platte();
    // Shared bytes are the same, others differ unless both are empty: a long history compares none.
    // A replaced file has a new state though its bytes stay.
    if (!ersetzen && (jetzt.isSharedWith(vorher) || (jetzt.isEmpty() && vorher.isEmpty())))
        return jetzt;
    // The save leaves the copy what a read of the saved bytes gives, unless another's save followed.
    const Plattenstand nach_dem_speichern = plattenstand(pfad_kodiert_);
    if (nach_dem_speichern.vorhanden && nach_dem_speichern.groesse == jetzt.size())
        stand_ = nach_dem_speichern;
    else
        vergiss();
    return jetzt;
}

void GehalteneDatei::vergiss() {
    kopie_.reset();
    stand_.reset();
    ++fassung_;
}

void GehalteneDatei::uebernimm(const QByteArray& bytes, const std::optional<Plattenstand>& stand) {
    // A held copy that made the same steps as the other holder keeps its lines: a new copy of the
    // bytes split them all again at its next use, after every save of the window's history.
    if (!kopie_ || !kopie_->nimm_als_gelesen(bytes))
        halte({GeleseneDatei::Stand::gelesen, bytes});
    stand_ = stand;
}

void GehalteneDatei::halte(GeleseneDatei gelesen) {
    kopie_ = std::make_unique<IniArbeitskopie>(WString(pfad_), std::move(gelesen));
    ++fassung_;
}
