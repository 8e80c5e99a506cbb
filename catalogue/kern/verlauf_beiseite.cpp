#include "catalogue/kern/verlauf_beiseite.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"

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

// Reads the parts back; a part with a line it does not know ends the reading there.
class Leser {
  public:
    explicit Leser(const QByteArray& text) : zeilen_(text.split('\n')) {}

    std::vector<BeiseiteGelegterVerlauf> alle() {
        std::vector<BeiseiteGelegterVerlauf> gelegt;
        Verlaufsaktion aktion;
        while (k_ < zeilen_.size()) {
            const QByteArray kopf = zeilen_[k_++];
            if (kopf.isEmpty())
                continue;
            if (kopf == "[Fenster]") {
                gelegt.emplace_back();
                gelegt.back().eigene_nummer = wert("Nummer").toInt();
                gelegt.back().gespeichert = wert("Gespeichert");
                aktion.clear();
            } else if (gelegt.empty()) {
                break;
            } else if (kopf == "[Oeffnung]") {
                Eintragsoeffnung o{wert("Gruppe").toInt(), WString(QString::fromUtf8(wert("Name"))), 0};
                o.option = wert("OButton").toInt();
                aktion.emplace_back(std::move(o));
            } else if (kopf == "[Stand]") {
                Eintragsstand s{wert("Index").toInt(), wert("OButton").toInt(), {}};
                for (int n = 1; n <= 7 && k_ < zeilen_.size(); ++n) {
                    const QByteArray schluessel = "Parameter" + QByteArray::number(n) + "=";
                    if (zeilen_[k_].startsWith(schluessel))
                        s.boxen[static_cast<std::size_t>(n - 1)] =
                            WString(QString::fromUtf8(wert(schluessel.chopped(1))));
                }
                aktion.emplace_back(std::move(s));
            } else if (kopf == "[Ende]") {
                gelegt.back().aktionen.push_back(std::exchange(aktion, {}));
            } else {
                break;
            }
        }
        return gelegt;
    }

  private:
    // The value of the next line, which names `schluessel`; empty where it names another.
    QByteArray wert(const QByteArray& schluessel) {
        if (k_ >= zeilen_.size() || !zeilen_[k_].startsWith(schluessel + "="))
            return {};
        return QByteArray::fromPercentEncoding(zeilen_[k_++].mid(schluessel.size() + 1));
    }

    QList<QByteArray> zeilen_;
    qsizetype k_ = 0;
};

}  // namespace

QString verlauf_beiseite_von(const QString& verlauf) {
    return QFileInfo(verlauf).dir().filePath(QString(verlauf_beiseite_name));
}

bool lege_verlauf_beiseite(const QString& verlauf, const BeiseiteGelegterVerlauf& gelegt) {
    const QByteArray text = als_text(gelegt);
    // Appended, so that what another window set aside before stays, and synced, since the process
    // ends right after.
    const int fd = ::open(QFile::encodeName(verlauf_beiseite_von(verlauf)).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool gut = ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    gut = ::fsync(fd) == 0 && gut;
    return ::close(fd) == 0 && gut;
}

std::vector<BeiseiteGelegterVerlauf> lies_verlauf_beiseite(const QString& verlauf) {
    const GeleseneDatei gelesen = lies_datei(verlauf_beiseite_von(verlauf));
    if (gelesen.zustand != GeleseneDatei::Stand::gelesen)
        return {};
    return Leser(gelesen.bytes).alle();
}
