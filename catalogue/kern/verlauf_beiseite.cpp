#include "catalogue/kern/verlauf_beiseite.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <optional>
#include <utility>

#include "platform/kern/beiseite_datei.h"

namespace {

QByteArray zeile(const QByteArray& schluessel, const QByteArray& wert) {
    return schluessel + "=" + wert.toPercentEncoding() + "\n";
}
QByteArray zeile(const QByteArray& schluessel, const WString& wert) {
    return zeile(schluessel, wert.qt().toUtf8());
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
                text += "[Oeffnung]\n" + zeile("Gruppe", o->fachgebiet) + zeile("Name", o->titel) +
                        zeile("OButton", o->option);
                continue;
            }
            const auto& stand = std::get<Eintragsstand>(schritt);
            text += "[Stand]\n" + zeile("Index", stand.index) + zeile("OButton", stand.option);
            for (std::size_t k = 0; k < stand.boxen.size(); ++k)
                if (stand.boxen[k])
                    text += zeile(parameter(k), *stand.boxen[k]);
        }
        text += "[Ende]\n";
    }
    return text;
}

// The lines of one part, read strictly in the order als_text writes them.
struct Leser {
    QList<QByteArray> zeilen;
    qsizetype k = 0;

    // The value of the next line where it names `schluessel`.
    bool wert(const QByteArray& schluessel, QByteArray& ziel) {
        if (k >= zeilen.size() || !zeilen[k].startsWith(schluessel + "="))
            return false;
        ziel = QByteArray::fromPercentEncoding(zeilen[k++].mid(schluessel.size() + 1));
        return true;
    }
    bool wert(const QByteArray& schluessel, WString& ziel) {
        QByteArray text;
        if (!wert(schluessel, text))
            return false;
        ziel = WString(QString::fromUtf8(text));
        return true;
    }
    bool wert(const QByteArray& schluessel, int& ziel) {
        QByteArray text;
        bool gut = false;
        if (wert(schluessel, text))
            ziel = text.toInt(&gut);
        return gut;
    }
};

// A line it does not know, or a part cut short, and the part is none.
std::optional<BeiseiteGelegterVerlauf> lies_teil(const QByteArray& teil) {
    Leser l{teil.split('\n')};
    BeiseiteGelegterVerlauf gelegt;
    if (!teil.endsWith('\n') || l.zeilen[l.k++] != "[Fenster]" || !l.wert("Nummer", gelegt.eigene_nummer) ||
        !l.wert("Gespeichert", gelegt.gespeichert))
        return std::nullopt;
    Verlaufsaktion aktion;
    while (l.k < l.zeilen.size()) {
        const QByteArray& kopf = l.zeilen[l.k++];
        if (kopf == "[Oeffnung]") {
            Eintragsoeffnung o{};
            if (!l.wert("Gruppe", o.fachgebiet) || !l.wert("Name", o.titel) || !l.wert("OButton", o.option))
                return std::nullopt;
            aktion.emplace_back(std::move(o));
        } else if (kopf == "[Stand]") {
            Eintragsstand s{};
            if (!l.wert("Index", s.index) || !l.wert("OButton", s.option))
                return std::nullopt;
            for (std::size_t k = 0; k < s.boxen.size(); ++k)
                if (WString text; l.wert(parameter(k), text))
                    s.boxen[k] = std::move(text);
            aktion.emplace_back(std::move(s));
        } else if (kopf == "[Ende]") {
            gelegt.aktionen.push_back(std::exchange(aktion, {}));
        } else if (!kopf.isEmpty()) {
            return std::nullopt;
        }
    }
    // An action without its end was cut short.
    return aktion.empty() ? std::optional(std::move(gelegt)) : std::nullopt;
}

}  // namespace

QString verlauf_beiseite_von(const QString& verlauf) {
    return QFileInfo(verlauf).dir().filePath(QString(verlauf_beiseite_name));
}

bool lege_verlauf_beiseite(const QString& verlauf, const BeiseiteGelegterVerlauf& gelegt, QString* genommen) {
    // Appended, so that what another window set aside before stays.
    return haenge_beiseite_an(verlauf_beiseite_von(verlauf), als_text(gelegt), genommen).gespeichert;
}

std::vector<BeiseiteGelegterVerlauf> lies_verlauf_beiseite(const QByteArray& text, QByteArray& unlesbar) {
    // Each part begins so, and nothing within a part can: its values are percent-encoded.
    const std::vector<QByteArray> teile = schneide_vor(text, {QByteArrayLiteral("[Fenster]\n")});
    unlesbar += teile.front();
    std::vector<BeiseiteGelegterVerlauf> gelegt;
    for (std::size_t k = 1; k < teile.size(); ++k) {
        if (std::optional<BeiseiteGelegterVerlauf> teil = lies_teil(teile[k]))
            gelegt.push_back(std::move(*teil));
        else
            unlesbar += teile[k];
    }
    return gelegt;
}
