#include "catalogue/kern/verlauf_beiseite.h"

#include <QDir>
#include <QFile>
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

QByteArray als_text(const BeiseiteGelegterVerlauf& gelegt) {
    QByteArray text =
        "[Fenster]\n" + zeile("Nummer", gelegt.eigene_nummer) + zeile("Gespeichert", gelegt.gespeichert);
    for (const Verlaufsaktion& aktion : gelegt.aktionen) {
        for (const auto& schritt : aktion) {
            if (const auto* oeffnung = std::get_if<Eintragsoeffnung>(&schritt)) {
                text += "[Oeffnung]\n" + zeile("Gruppe", oeffnung->fachgebiet) +
                        zeile("Name", oeffnung->titel) + zeile("OButton", oeffnung->option);
                continue;
            }
            const auto& stand = std::get<Eintragsstand>(schritt);
            text += "[Stand]\n" + zeile("Index", stand.index) + zeile("OButton", stand.option);
            for (std::size_t k = 0; k < stand.boxen.size(); ++k)
                if (stand.boxen[k])
                    text += zeile("Parameter" + QByteArray::number(static_cast<int>(k) + 1), *stand.boxen[k]);
        }
        text += "[Ende]\n";
    }
    return text;
}

// Reads one part back, strictly: a line it does not know, or a part cut short, and the part is
// none.
class Leser {
  public:
    explicit Leser(const QByteArray& teil) : zeilen_(teil.split('\n')), ganz_(teil.endsWith('\n')) {}

    std::optional<BeiseiteGelegterVerlauf> teil() {
        if (!ganz_ || k_ >= zeilen_.size() || zeilen_[k_++] != "[Fenster]")
            return std::nullopt;
        BeiseiteGelegterVerlauf gelegt;
        const std::optional<int> nummer = zahl("Nummer");
        const std::optional<QByteArray> gespeichert = wert("Gespeichert");
        if (!nummer || !gespeichert)
            return std::nullopt;
        gelegt.eigene_nummer = *nummer;
        gelegt.gespeichert = *gespeichert;
        Verlaufsaktion aktion;
        while (k_ < zeilen_.size()) {
            const QByteArray kopf = zeilen_[k_++];
            if (kopf.isEmpty())
                continue;
            if (kopf == "[Oeffnung]") {
                const std::optional<int> gruppe = zahl("Gruppe");
                const std::optional<QByteArray> name = wert("Name");
                const std::optional<int> option = zahl("OButton");
                if (!gruppe || !name || !option)
                    return std::nullopt;
                aktion.emplace_back(Eintragsoeffnung{*gruppe, WString(QString::fromUtf8(*name)), *option});
            } else if (kopf == "[Stand]") {
                const std::optional<int> index = zahl("Index");
                const std::optional<int> option = zahl("OButton");
                if (!index || !option)
                    return std::nullopt;
                Eintragsstand s{*index, *option, {}};
                for (int n = 1; n <= 7 && k_ < zeilen_.size(); ++n) {
                    const QByteArray schluessel = "Parameter" + QByteArray::number(n);
                    if (zeilen_[k_].startsWith(schluessel + "="))
                        s.boxen[static_cast<std::size_t>(n - 1)] =
                            WString(QString::fromUtf8(*wert(schluessel)));
                }
                aktion.emplace_back(std::move(s));
            } else if (kopf == "[Ende]") {
                gelegt.aktionen.push_back(std::exchange(aktion, {}));
            } else {
                return std::nullopt;
            }
        }
        // An action without its end was cut short.
        if (!aktion.empty())
            return std::nullopt;
        return gelegt;
    }

  private:
    // The value of the next line, which names `schluessel`; none where it names another.
    std::optional<QByteArray> wert(const QByteArray& schluessel) {
        if (k_ >= zeilen_.size() || !zeilen_[k_].startsWith(schluessel + "="))
            return std::nullopt;
        return QByteArray::fromPercentEncoding(zeilen_[k_++].mid(schluessel.size() + 1));
    }
    std::optional<int> zahl(const QByteArray& schluessel) {
        const std::optional<QByteArray> text = wert(schluessel);
        bool gut = false;
        const int n = text ? text->toInt(&gut) : 0;
        return gut ? std::optional<int>(n) : std::nullopt;
    }

    QList<QByteArray> zeilen_;
    bool ganz_;
    qsizetype k_ = 0;
};

// Each part begins so, and nothing within a part can: its values are percent-encoded.
const QByteArray teilanfang = QByteArrayLiteral("[Fenster]\n");

}  // namespace

QString verlauf_beiseite_von(const QString& verlauf) {
    return QFileInfo(verlauf).dir().filePath(QString(verlauf_beiseite_name));
}

bool lege_verlauf_beiseite(const QString& verlauf, const BeiseiteGelegterVerlauf& gelegt, QString* genommen) {
    // Appended, so that what another window set aside before stays, and synced, since the process
    // ends right after.
    return haenge_beiseite_an(verlauf_beiseite_von(verlauf), als_text(gelegt), genommen).gespeichert;
}

std::vector<BeiseiteGelegterVerlauf> lies_verlauf_beiseite(const QByteArray& text, QByteArray& unlesbar) {
    std::vector<BeiseiteGelegterVerlauf> gelegt;
    const std::vector<QByteArray> teile = schneide_vor(text, {teilanfang});
    unlesbar += teile.front();
    for (std::size_t k = 1; k < teile.size(); ++k) {
        if (std::optional<BeiseiteGelegterVerlauf> teil = Leser(teile[k]).teil())
            gelegt.push_back(std::move(*teil));
        else
            unlesbar += teile[k];
    }
    return gelegt;
}
