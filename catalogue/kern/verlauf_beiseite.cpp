#include "catalogue/kern/verlauf_beiseite.h"

#include <QList>
#include <optional>
#include <utility>

#include "platform/kern/beiseite_datei.h"

namespace {

QByteArray zeile(const QByteArray& schluessel, const QByteArray& wert) {
    return schluessel + "=" + wert.toPercentEncoding() + "\n";
}
QByteArray zeile(const QByteArray& schluessel, long long wert) {
    return zeile(schluessel, QByteArray::number(wert));
}
QByteArray parameter(std::size_t k) {
    return "Parameter" + QByteArray::number(k + 1);
}

QByteArray als_text(const BeiseiteGelegterVerlauf& gelegt) {
    QByteArray text = "[Fenster]\n" + zeile(QByteArray(folge_schluessel).chopped(1), gelegt.folge) +
                      zeile("Nummer", gelegt.eigene_nummer) + zeile("Gespeichert", gelegt.gespeichert);
    if (const auto& l = gelegt.laufend)
        text += zeile("Laufend", static_cast<long long>(l->aktionen)) +
                zeile("LaufendNummer", l->eigene_nummer) + zeile("LaufendGespeichert", l->umbenannt_wird);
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

// The lines of one part, read strictly in the order als_text writes them; a line it does not know, and
// `gut` is false from there on. The last piece, after the last line's end, is no line: nothing, or a
// line cut short.
struct Leser {
    QList<QByteArray> zeilen;
    qsizetype k = 1;
    bool gut = true;

    bool weiter() const { return k + 1 < zeilen.size(); }  // whether a whole line follows
    // The value of the next line where it names `schluessel`.
    std::optional<QByteArray> kann(const QByteArray& schluessel) {
        if (!weiter() || !zeilen[k].startsWith(schluessel + "="))
            return std::nullopt;
        return QByteArray::fromPercentEncoding(zeilen[k++].mid(schluessel.size() + 1));
    }
    QByteArray text(const QByteArray& schluessel) {
        std::optional<QByteArray> wert = kann(schluessel);
        gut = gut && wert;
        return wert.value_or(QByteArray());
    }
    long long zahl_aus(const QByteArray& wert) {
        bool zahl = false;
        const long long n = wert.toLongLong(&zahl);
        gut = gut && zahl;
        return n;
    }
    int zahl(const QByteArray& schluessel) { return static_cast<int>(zahl_aus(text(schluessel))); }
};

// One part: its window's lines, then its actions up to the first that does not read whole (a line it does
// not know, a part cut short), whose bytes and all after them go to `unlesbar`; so a damaged line costs
// only what follows it, and no action is applied without those before it. Where its first lines do not
// read, all of it is unreadable and it gives nothing. Parts of earlier programs carry a time or nothing
// in the place of the number: 0, before any that has one.
void lies_teil(const QByteArray& teil, QByteArray& unlesbar, std::vector<BeiseiteGelegterVerlauf>& teile) {
    Leser l{teil.split('\n')};
    l.gut = l.zeilen[0] == "[Fenster]";
    const long long zeit = l.zahl_aus(l.kann("Zeit").value_or("0"));
    const long long folge = l.zahl_aus(l.kann(QByteArray(folge_schluessel).chopped(1)).value_or("0"));
    BeiseiteGelegterVerlauf gelegt{l.zahl("Nummer"), l.text("Gespeichert"), {}, folge, zeit};
    if (const std::optional<QByteArray> laufend = l.kann("Laufend"))
        gelegt.laufend = LaufenderVerlauf{static_cast<std::size_t>(l.zahl_aus(*laufend)),
                                          l.zahl("LaufendNummer"), l.text("LaufendGespeichert")};
    qsizetype ganz = l.gut ? l.k : 0;  // the lines read whole so far: up to the last action's end
    Verlaufsaktion aktion;
    while (l.gut && l.weiter()) {
        const QByteArray& kopf = l.zeilen[l.k++];
        if (kopf == "[Oeffnung]") {
            aktion.emplace_back(
                Eintragsoeffnung{l.zahl("Gruppe"), QString::fromUtf8(l.text("Name")), l.zahl("OButton")});
        } else if (kopf == "[Stand]") {
            Eintragsstand s{l.zahl("Index"), l.zahl("OButton"), {}};
            for (std::size_t k = 0; k < s.boxen.size(); ++k)
                if (const std::optional<QByteArray> text = l.kann(parameter(k)))
                    s.boxen[k] = QString::fromUtf8(*text);
            aktion.emplace_back(std::move(s));
        } else if (kopf == "[Ende]") {
            gelegt.aktionen.push_back(std::exchange(aktion, {}));
            ganz = l.k;
        } else {
            l.gut = kopf.isEmpty();
        }
    }
    unlesbar += l.zeilen.mid(ganz).join('\n');
    if (ganz > 0)
        teile.push_back(std::move(gelegt));
}

}  // namespace

std::size_t schon_im_verlauf(const IniArbeitskopie& verlauf, const BeiseiteGelegterVerlauf& gelegt,
                             int& eigene_nummer, QByteArray& gespeichert) {
    eigene_nummer = gelegt.eigene_nummer;
    gespeichert = gelegt.gespeichert;
    const auto gefunden = [&](int nummer, const QByteArray& bytes) {
        const IniArbeitskopie gesehen(WString(verlaufsdatei_name), als_gelesen(bytes));
        return nummer == 0 ? 0 : finde_eigenen_eintrag(verlauf, verlaufskennung(gesehen, nummer));
    };
    const std::optional<LaufenderVerlauf>& l = gelegt.laufend;
    if (!l || l->aktionen > gelegt.aktionen.size())
        return 0;
    // Landed: the own entry stands as that save left it, and not as the window saw it before (an
    // update that changed nothing is made again, which changes nothing either).
    const int da = gefunden(l->eigene_nummer, l->umbenannt_wird);
    if (da == 0 || da == gefunden(gelegt.eigene_nummer, gelegt.gespeichert))
        return 0;
    eigene_nummer = l->eigene_nummer;
    gespeichert = l->umbenannt_wird;
    return l->aktionen;
}

QString verlauf_beiseite_von(const QString& verlauf) {
    return beiseite_von(verlauf);
}

QString lege_verlauf_beiseite(const QString& verlauf, BeiseiteGelegterVerlauf gelegt) {
    const QString beiseite = verlauf_beiseite_von(verlauf);
    return lege_zum_ende_beiseite(beiseite, [&] {
        gelegt.folge = naechste_folge(beiseite);
        return als_text(gelegt);
    });
}

std::vector<BeiseiteGelegterVerlauf> lies_verlauf_beiseite(const std::vector<BeiseiteText>& texte,
                                                           QByteArray& unlesbar) {
    // Each part begins so, and nothing within a part can: its values are percent-encoded.
    return lies_beiseite<BeiseiteGelegterVerlauf>(
        texte, {QByteArrayLiteral("[Fenster]\n")}, {},
        [&](const QByteArray& teil, auto& teile) { lies_teil(teil, unlesbar, teile); });
}
