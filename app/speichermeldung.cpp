#include "app/speichermeldung.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cerrno>
#include <utility>

#include "app/kern/einstellungen.h"
#include "app/kern/globale_texte.h"
#include "platform/wform.h"

namespace {

// The line's widget keeps this name, so that each window has one line however many messages come.
const QString zeilenname = QStringLiteral("speichermeldung");
// Each message's widget names the file it is of.
const char* const wovon_eigenschaft = "wovon";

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

    void sage(const QString& text, std::function<void()> nochmal, const QString& wovon) {
        QWidget* vorige = nullptr;
        for (QWidget* meldung : meldungen()) {
            if (!wovon.isEmpty() ? meldung->property(wovon_eigenschaft).toString() == wovon
                                 : meldung->findChild<QLabel*>()->text() == text) {
                vorige = meldung;
                break;
            }
        }
        auto* meldung = new QWidget(this);
        meldung->setProperty(wovon_eigenschaft, wovon);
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
        // The newer message of a file stands where its older one stood.
        if (vorige) {
            spalte->insertWidget(spalte->indexOf(vorige), meldung);
            entferne(vorige);
        } else {
            spalte->addWidget(meldung);
        }
        // Shown now, not once the event loop gets to it: a hidden one would count for no height.
        meldung->show();
        show();
        form_.fuss_geaendert();
    }

    void nimm_zurueck(const QString& wovon) {
        for (QWidget* meldung : meldungen())
            if (meldung->property(wovon_eigenschaft).toString() == wovon)
                schliesse(meldung);
    }

  private:
    QList<QWidget*> meldungen() const {
        QList<QWidget*> liste;
        for (int i = 0; i < layout()->count(); ++i)
            if (QWidget* w = layout()->itemAt(i)->widget())
                liste << w;
        return liste;
    }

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

    void entferne(QWidget* meldung) {
        layout()->removeWidget(meldung);
        meldung->hide();
        meldung->deleteLater();
    }

    void schliesse(QWidget* meldung) {
        entferne(meldung);
        if (layout()->count() == 0)
            hide();
        form_.fuss_geaendert();
    }

    WForm& form_;
};

Meldungszeile* zeile_von(WForm& fenster) {
    QWidget* w = fenster.qt_widget();
    return w ? static_cast<Meldungszeile*>(w->findChild<QFrame*>(zeilenname, Qt::FindDirectChildrenOnly))
             : nullptr;
}

}  // namespace

void sage_im_fenster(WForm& fenster, const WString& text, std::function<void()> nochmal,
                     const QString& wovon) {
    if (!fenster.qt_widget() || !fenster.client())
        return;
    Meldungszeile* zeile = zeile_von(fenster);
    if (!zeile)
        zeile = new Meldungszeile(fenster, fenster.qt_widget());
    zeile->sage(text.qt(), std::move(nochmal), wovon);
}

void nimm_meldung_zurueck(WForm& fenster, const QString& wovon) {
    if (Meldungszeile* zeile = zeile_von(fenster))
        zeile->nimm_zurueck(wovon);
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

namespace {

// A file or folder the user made read-only keeps what it holds by the user's own choice, as the
// notes box then shows its notes read-only: its refused saves are not said on every key.
bool vom_benutzer_geschuetzt(const Speicherergebnis& ergebnis) {
    return !ergebnis.fremd && ergebnis.fehler == EACCES;
}

}  // namespace

void sage_verlaufsspeicherung(WForm& fenster, const Speicherergebnis& ergebnis) {
    const QString datei = globale_texte(text::verlaufsdatei).qt();
    if (vom_benutzer_geschuetzt(ergebnis))
        return;
    if (ergebnis.gespeichert) {
        nimm_meldung_zurueck(fenster, datei);
        return;
    }
    sage_im_fenster(fenster,
                    WString(QString::fromUtf8("Der Rechenverlauf konnte nicht gespeichert werden !\n") +
                            speichergrund(ergebnis, datei) + "\n" +
                            QString::fromUtf8("Die Werte bleiben im Fenster stehen; die nächste Rechnung "
                                              "wird wieder gespeichert.")),
                    {}, datei);
}

void sage_einstellungsspeicherung(WForm& fenster, const Speicherergebnis& ergebnis,
                                  std::function<void()> nochmal) {
    const QString datei = globale_texte(text::einstellungsdatei).qt();
    if (vom_benutzer_geschuetzt(ergebnis))
        return;
    if (ergebnis.gespeichert) {
        // A save given before the failure was known leaves the failed values unsaved still.
        if (!einstellungen_fehlgeschlagen())
            nimm_meldung_zurueck(fenster, datei);
        return;
    }
    sage_im_fenster(fenster,
                    WString(QString::fromUtf8("Die Einstellungen konnten nicht gespeichert werden !\n") +
                            speichergrund(ergebnis, datei) + "\n" +
                            QString::fromUtf8("Sie gelten weiter und werden mit Wiederholen oder dem "
                                              "nächsten OK in den Optionen wieder gespeichert.")),
                    ergebnis.fremd ? std::function<void()>{} : std::move(nochmal), datei);
}
