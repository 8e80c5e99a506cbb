#include "app/speichermeldung.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cerrno>
#include <utility>

#include "app/kern/globale_texte.h"
#include "platform/wform.h"

namespace {

// The line's widget keeps this name, so that each window has one line however many messages come.
const QString zeilenname = QStringLiteral("speichermeldung");
// Each message's widget names the file it is of, or for a message of no file its text: a newer
// message of the same takes its place.
const char* const schluessel_eigenschaft = "wovon";

// The line across the foot of the window, below the client area, as high as its messages; it goes
// when the last one is closed.
class Meldungszeile : public QFrame {
  public:
    Meldungszeile(WForm& form, QWidget* fenster) : QFrame(fenster), form_(form) {
        setObjectName(zeilenname);
        setFrameShape(QFrame::StyledPanel);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::ToolTipBase);
        setForegroundRole(QPalette::ToolTipText);
        setFocusPolicy(Qt::NoFocus);
        new QVBoxLayout(this);
        hide();
        form.setze_fuss(this);
    }

    void sage(const QString& text, std::function<void()> nochmal, const QString& schluessel) {
        auto* meldung = new QWidget(this);
        meldung->setProperty(schluessel_eigenschaft, schluessel);
        auto* reihe = new QHBoxLayout(meldung);
        reihe->setContentsMargins(0, 0, 0, 0);
        auto* zeile = new QLabel(text, meldung);
        zeile->setTextFormat(Qt::PlainText);
        zeile->setWordWrap(true);
        zeile->setForegroundRole(QPalette::ToolTipText);
        reihe->addWidget(zeile, 1);
        if (nochmal)
            reihe->addWidget(knopf(meldung, QStringLiteral("Wiederholen"), std::move(nochmal)), 0,
                             Qt::AlignTop);
        reihe->addWidget(knopf(meldung, QStringLiteral("OK"), {}), 0, Qt::AlignTop);
        auto* spalte = static_cast<QVBoxLayout*>(layout());
        // The newer message stands where its older one stood.
        QWidget* vorige = finde(schluessel);
        spalte->insertWidget(vorige ? spalte->indexOf(vorige) : -1, meldung);
        schliesse(vorige);
        // Shown now, not once the event loop gets to it: a hidden one would count for no height.
        meldung->show();
        show();
        form_.fuss_geaendert();
    }

    QWidget* finde(const QString& schluessel) const {
        for (int i = 0; i < layout()->count(); ++i)
            if (QWidget* w = layout()->itemAt(i)->widget();
                w && w->property(schluessel_eigenschaft).toString() == schluessel)
                return w;
        return nullptr;
    }

    // `meldung` gone, where there is one; the window's foot laid out anew.
    void schliesse(QWidget* meldung) {
        if (meldung) {
            layout()->removeWidget(meldung);
            meldung->hide();
            meldung->deleteLater();
        }
        if (layout()->count() == 0)
            hide();
        form_.fuss_geaendert();
    }

  private:
    // A button that never takes the focus: a click on it leaves the keys where the user types.
    QPushButton* knopf(QWidget* meldung, const QString& text, std::function<void()> danach) {
        auto* k = new QPushButton(text, meldung);
        k->setFocusPolicy(Qt::NoFocus);
        QObject::connect(k, &QPushButton::clicked, this, [this, meldung, danach = std::move(danach)] {
            schliesse(meldung);
            // The retry may say its failure again at once, in the line as it stands now.
            if (danach)
                danach();
        });
        return k;
    }

    WForm& form_;
};

Meldungszeile* zeile_von(WForm& fenster) {
    QWidget* w = fenster.qt_widget();
    return w ? static_cast<Meldungszeile*>(w->findChild<QFrame*>(zeilenname, Qt::FindDirectChildrenOnly))
             : nullptr;
}

// What a failed save of each file says around its reason.
struct Dateitexte {
    int name;  // of globale_texte
    const char* nicht_gespeichert;
    const char* danach;
    // A file or folder the user made read-only keeps what it holds by the user's own choice: its
    // refused saves are not said on every key. The notes box shows such notes read-only from the
    // start, so a refusal of the notes came later and is said.
    bool schutz_schweigt;
};

const Dateitexte& texte_von(Gespeichertes datei) {
    static const Dateitexte texte[] = {
        {text::verlaufsdatei, "Der Rechenverlauf konnte nicht gespeichert werden !\n",
         "Die Werte bleiben im Fenster stehen; die nächste Rechnung wird wieder gespeichert.", true},
        {text::einstellungsdatei, "Die Einstellungen konnten nicht gespeichert werden !\n",
         "Sie gelten weiter und werden mit Wiederholen oder dem nächsten OK in den Optionen wieder "
         "gespeichert.",
         true},
        {text::notizdatei, "Die Notizen konnten nicht gespeichert werden !\n",
         "Sie bleiben in der Notizen Box und werden nach der nächsten Änderung und beim Beenden wieder "
         "gespeichert.",
         false},
    };
    return texte[static_cast<int>(datei)];
}

QString name_von(Gespeichertes datei) {
    return globale_texte(texte_von(datei).name).qt();
}

// "Neben <datei> liegen <was>, die dort <wie>: <namen>."
void sage_daneben(WForm& fenster, Gespeichertes datei, const char* was_wie, const QStringList& namen) {
    QStringList kurz;
    for (const QString& name : namen) kurz.push_back(QFileInfo(name).fileName());
    sage_im_fenster(fenster, WString(QString::fromUtf8("Neben ") + name_von(datei) + " liegen " +
                                     QString::fromUtf8(was_wie) + ": " + kurz.join(", ") + "."));
}

}  // namespace

void sage_im_fenster(WForm& fenster, const WString& text, std::function<void()> nochmal,
                     const QString& wovon) {
    if (!fenster.qt_widget() || !fenster.client())
        return;
    Meldungszeile* zeile = zeile_von(fenster);
    if (!zeile)
        zeile = new Meldungszeile(fenster, fenster.qt_widget());
    zeile->sage(text.qt(), std::move(nochmal), wovon.isEmpty() ? text.qt() : wovon);
}

QString speichergrund(const Speicherergebnis& ergebnis, const QString& datei) {
    if (ergebnis.fremd)
        return datei + QString::fromUtf8(" gehört einem anderen Benutzer.");
    switch (ergebnis.fehler) {
        case ENOSPC:
        case EDQUOT:
            return QString::fromUtf8("Auf dem Datenträger ist kein Platz mehr frei.");
        case EROFS:
        case EACCES:
        case EPERM:
            return QString::fromUtf8("Die Datei oder ihr Ordner ist schreibgeschützt.");
        case EINVAL:
            return datei + QString::fromUtf8(" kann nicht mehr gelesen werden.");
        default:
            return QString::fromUtf8("Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten.");
    }
}

void sage_speicherung(WForm& fenster, Gespeichertes datei, const Speicherergebnis& ergebnis,
                      std::function<void()> nochmal) {
    const Dateitexte& texte = texte_von(datei);
    const QString name = name_von(datei);
    if (texte.schutz_schweigt && !ergebnis.fremd && ergebnis.fehler == EACCES)
        return;
    if (ergebnis.gespeichert) {
        if (Meldungszeile* zeile = zeile_von(fenster); zeile && zeile->finde(name))
            zeile->schliesse(zeile->finde(name));
        return;
    }
    sage_im_fenster(fenster,
                    WString(QString::fromUtf8(texte.nicht_gespeichert) + speichergrund(ergebnis, name) +
                            "\n" + QString::fromUtf8(texte.danach)),
                    ergebnis.fremd ? std::function<void()>{} : std::move(nochmal), name);
}

void sage_unlesbares(WForm& fenster, Gespeichertes datei, const QString& unlesbar) {
    if (!unlesbar.isEmpty())
        sage_daneben(fenster, datei, "Teile, die nicht zu lesen waren", {unlesbar});
}

void melde_fremde_notizdatei(WForm& form) {
    sage_im_fenster(form, WString(name_von(Gespeichertes::notizen) +
                                  QString::fromUtf8(" gehört einem anderen Benutzer !\n"
                                                    "Die Notizen werden weder aus dieser Datei "
                                                    "geladen noch in ihr gespeichert.")));
}

void melde_beiseite_gelegte_notizen(WForm& form) {
    const QStringList beiseite = beiseite_gelegte_notizen(name_von(Gespeichertes::notizen));
    if (!beiseite.isEmpty())
        sage_daneben(form, Gespeichertes::notizen, "Notizen, die dort nicht gespeichert sind", beiseite);
}

void sage_notizsicherung_im_fenster(WForm& form, const Notizsicherung& sicherung,
                                    std::function<void()> nochmal) {
    if (!sicherung.beiseite.isEmpty())
        sage_im_fenster(form, WString(QString::fromUtf8("Ein anderes Fenster hat die Notizen inzwischen "
                                                        "gespeichert !\nDiese Notizen stehen in ") +
                                      name_von(Gespeichertes::notizen) + ", die des anderen Fensters in " +
                                      QFileInfo(sicherung.beiseite).fileName() + "."));
    sage_speicherung(form, Gespeichertes::notizen, sicherung.ergebnis, std::move(nochmal));
}
