#include "catalogue/kern/verlauf_beiseite.h"

#include <QList>
#include <optional>
#include <utility>

#include "platform/kern/beiseite_datei.h"

namespace {

QByteArray zeile(const QByteArray& schluessel, const QByteArray& wert) {
    return schluessel + "=" + wert.toPercentEncoding() + "\n";
}
QByteArray zeile(const QByteArray& schluessel, int wert) {
    return zeile(schluessel, QByteArray::number(wert));
}
QByteArray parameter(std::size_t k) {
    return "Parameter" + QByteArray::number(static_cast<int>(k) + 1);
}

QByteArray als_text(const BeiseiteGelegterVerlauf& gelegt) {
    QByteArray text =
        "[Fenster]\n" + zeile("Nummer", gelegt.eigene_nummer) + zeile("Gespeichert", gelegt.gespeichert);
    for (const Verlaufsaktion& aktion : gelegt.aktionen) {
        for (const auto& schritt : aktion) {
            if (const auto* o = std::get_if<Eintragsoeffnung>(&schritt)) {
                text += "[Oeffnung]\n" + zeile("Gruppe", o->fachgebiet) +
                        zeile("Name", o->titel.qt().toUtf8()) + zeile("OButton", o->option);
                continue;
            }
            const auto& stand = std::get<Eintragsstand>(schritt);
            text += "[Stand]\n" + zeile("Index", stand.index) + zeile("OButton", stand.option);
            for (std::size_t k = 0; k < stand.boxen.size(); ++k)
                if (stand.boxen[k])
                    text += zeile(parameter(k), stand.boxen[k]->qt().toUtf8());
        }
        text += "[Ende]\n";
    }
    return text;
}

// The lines of one part, read strictly in the order als_text writes them; a line it does not know,
// or a part cut short, and the part is none (`gut` false).
struct Leser {
    QList<QByteArray> zeilen;
    qsizetype k = 1;
    bool gut = true;

    // The value of the next line where it names `schluessel`.
    std::optional<QByteArray> kann(const QByteArray& schluessel) {
        if (k >= zeilen.size() || !zeilen[k].startsWith(schluessel + "="))
            return std::nullopt;
        return QByteArray::fromPercentEncoding(zeilen[k++].mid(schluessel.size() + 1));
    }
    QByteArray text(const QByteArray& schluessel) {
        std::optional<QByteArray> wert = kann(schluessel);
        gut = gut && wert;
        return wert.value_or(QByteArray());
    }
    WString wort(const QByteArray& schluessel) { return WString(QString::fromUtf8(text(schluessel))); }
    int zahl(const QByteArray& schluessel) {
        bool zahl = false;
        const int wert = text(schluessel).toInt(&zahl);
        gut = gut && zahl;
        return wert;
    }
};

std::optional<BeiseiteGelegterVerlauf> lies_teil(const QByteArray& teil) {
    Leser l{teil.split('\n'), 1, teil.endsWith('\n')};  // after "[Fenster]", where lies_teile cut
    BeiseiteGelegterVerlauf gelegt{l.zahl("Nummer"), l.text("Gespeichert"), {}};
    Verlaufsaktion aktion;
    while (l.gut && l.k < l.zeilen.size()) {
        const QByteArray& kopf = l.zeilen[l.k++];
        if (kopf == "[Oeffnung]") {
            aktion.emplace_back(Eintragsoeffnung{l.zahl("Gruppe"), l.wort("Name"), l.zahl("OButton")});
        } else if (kopf == "[Stand]") {
            Eintragsstand s{l.zahl("Index"), l.zahl("OButton"), {}};
            for (std::size_t k = 0; k < s.boxen.size(); ++k)
                if (const std::optional<QByteArray> text = l.kann(parameter(k)))
                    s.boxen[k] = WString(QString::fromUtf8(*text));
            aktion.emplace_back(std::move(s));
        } else if (kopf == "[Ende]") {
            gelegt.aktionen.push_back(std::exchange(aktion, {}));
        } else {
            l.gut = kopf.isEmpty();
        }
    }
    // An action without its end was cut short.
    return l.gut && aktion.empty() ? std::optional(std::move(gelegt)) : std::nullopt;
}

}  // namespace

QString verlauf_beiseite_von(const QString& verlauf) {
    return mit_zusatz(verlauf, QStringLiteral("_beiseite"));
}

QString lege_verlauf_beiseite(const QString& verlauf, const BeiseiteGelegterVerlauf& gelegt) {
    return lege_zum_ende_beiseite(verlauf_beiseite_von(verlauf), als_text(gelegt));
}

std::vector<BeiseiteGelegterVerlauf> lies_verlauf_beiseite(const QByteArray& text, QByteArray& unlesbar) {
    // Each part begins so, and nothing within a part can: its values are percent-encoded.
    return lies_teile(text, {QByteArrayLiteral("[Fenster]\n")}, unlesbar, lies_teil);
}
