#include "app/speichermeldung.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cerrno>
#include <utility>

#include "app/kern/globale_texte.h"
#include "platform/kern/fehlschlagsgrund.h"
#include "platform/wform.h"

namespace {

// The one line of a window is its foot, which a save's answer asks the window for; each message in it
// is found by what it is of, its name. Short, a message shows its first line; a click on it shows it
// whole, with its buttons.
class Meldungszeile : public WFuss {
  public:
    explicit Meldungszeile(WForm& form) : WFuss(form.qt_widget()), form_(form) {
        setObjectName("speichermeldung");
        setFrameShape(QFrame::StyledPanel);
        setAutoFillBackground(true);
        // Its texts take the tooltip's colour from it.
        setBackgroundRole(QPalette::ToolTipBase);
        form.setze_fuss(this);
    }

    void sage(const QString& text, const QString& schluessel, Meldungsknopf weiterer) {
        QWidget* vorige = finde(schluessel);
        // Said once: a failure of every key leaves the message as the user sees it.
        if (vorige && vorige->property("text").toString() == text)
            return;
        auto* meldung = new QWidget(this);
        meldung->setObjectName(schluessel);
        meldung->setProperty("text", text);
        auto* reihe = new QHBoxLayout(meldung);
        reihe->setContentsMargins(0, 0, 0, 0);
        auto* ganz = new QLabel(text, meldung);
        ganz->setTextFormat(Qt::PlainText);
        ganz->setWordWrap(true);
        reihe->addWidget(ganz, 1);
        // Its first line alone; it takes no more width than the window gives it.
        auto* kurz = new QLabel(text.section('\n', 0, 0) + " …", meldung);
        kurz->setObjectName("kurz");
        kurz->setTextFormat(Qt::PlainText);
        kurz->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        kurz->setToolTip(text);
        kurz->setCursor(Qt::PointingHandCursor);
        kurz->installEventFilter(this);
        reihe->addWidget(kurz, 1);
        if (weiterer.danach)
            knopf(reihe, weiterer.text, std::move(weiterer.danach));
        knopf(reihe, "OK", {});
        zeige(meldung, kurz_);
        spalte_->insertWidget(vorige ? spalte_->indexOf(vorige) : -1, meldung);
        schliesse(vorige);
        // Shown now, not once the event loop gets to it: a hidden one would count for no height.
        meldung->show();
        show();
        form_.fuss_geaendert();
    }

    QWidget* finde(const QString& schluessel) const {
        return findChild<QWidget*>(schluessel, Qt::FindDirectChildrenOnly);
    }

    void schliesse(QWidget* meldung) {
        if (!meldung)
            return;
        spalte_->removeWidget(meldung);
        meldung->setObjectName({});  // not found while it waits for its deletion
        meldung->hide();
        meldung->deleteLater();
        if (spalte_->count() == 0)
            hide();
        form_.fuss_geaendert();
    }

    void zeige_kurz(bool kurz) override {
        kurz_ = kurz;
        for (int i = 0; i < spalte_->count(); ++i)
            if (QWidget* meldung = spalte_->itemAt(i)->widget())
                zeige(meldung, kurz && !meldung->property("aufgeklappt").toBool());
        // Short, the lines stand close: the form has little room then.
        spalte_->unsetContentsMargins();
        if (kurz) {
            const QMargins raender = spalte_->contentsMargins();
            spalte_->setContentsMargins(raender.left(), 1, raender.right(), 1);
        }
        spalte_->setSpacing(kurz ? 0 : -1);
    }

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::MouseButtonRelease)
            return false;
        QWidget* meldung = static_cast<QWidget*>(objekt)->parentWidget();
        meldung->setProperty("aufgeklappt", true);
        zeige(meldung, false);
        form_.fuss_geaendert();
        form_.zeige_im_fuss(meldung);
        return true;
    }

  private:
    static void zeige(QWidget* meldung, bool kurz) {
        for (QWidget* teil : meldung->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            teil->setVisible((teil->objectName() == "kurz") == kurz);
    }

    // It never takes the focus: a click leaves the keys where the user types.
    void knopf(QHBoxLayout* reihe, const QString& text, std::function<void()> danach) {
        QWidget* meldung = reihe->parentWidget();
        auto* k = new QPushButton(text, meldung);
        k->setFocusPolicy(Qt::NoFocus);
        reihe->addWidget(k, 0, Qt::AlignTop);
        QObject::connect(k, &QPushButton::clicked, this, [this, meldung, danach = std::move(danach)] {
            schliesse(meldung);
            // After the close: a retry that fails at once says so again in the line as it stands.
            if (danach)
                danach();
        });
    }

    WForm& form_;
    QVBoxLayout* spalte_ = new QVBoxLayout(this);
    bool kurz_ = false;
};

struct Dateitexte {   // of each Gespeichertes, in its order
    int name;         // of globale_texte
    const char* was;  // what the file keeps, as parts kept beside it are named
    const char* nicht_gespeichert;
    const char* danach;   // where a later save may hold them
    const char* bleiben;  // where no retry can help
};

const Dateitexte dateitexte[] = {
    {text::verlaufsdatei, "Rechnungen", "Der Rechenverlauf konnte nicht gespeichert werden !\n",
     "Die Werte bleiben im Fenster stehen; die nächste Rechnung wird wieder gespeichert.",
     "Die Werte bleiben im Fenster stehen."},
    {text::einstellungsdatei, "Einstellungen", "Die Einstellungen konnten nicht gespeichert werden !\n",
     "Sie gelten weiter und werden mit Wiederholen oder dem nächsten OK in den Optionen wieder "
     "gespeichert.",
     "Sie gelten weiter."},
    {text::notizdatei, "Notizen", "Die Notizen konnten nicht gespeichert werden !\n",
     "Sie bleiben in der Notizen Box und werden nach der nächsten Änderung und beim Beenden wieder "
     "gespeichert.",
     "Sie bleiben in der Notizen Box."},
};

// What the user can do where no retry can help: another's file, a folder the user may not write.
constexpr char eigener_ordner[] = " Arbeiten Sie in einem eigenen Ordner.";

QString name_von(Gespeichertes datei) {
    return globale_texte(dateitexte[static_cast<int>(datei)].name).qt();
}

// The reason in the user's terms.
QString speichergrund(const Speicherergebnis& ergebnis, Gespeichertes datei) {
    if (ergebnis.fremd)
        return name_von(datei) + " gehört einem anderen Benutzer.";
    return grund_des_fehlschlags(ergebnis.fehler, name_von(datei));
}

// Another's file, or a folder the user may not write: no later try of this window saves there.
bool fuer_immer(const Speicherergebnis& ergebnis) {
    return ergebnis.fremd || ergebnis.fehler == EACCES || ergebnis.fehler == EPERM;
}

// What follows the reason: what happens to the changes, and what the user can do.
QString danach(const Dateitexte& texte, const Speicherergebnis& ergebnis) {
    return fuer_immer(ergebnis) ? texte.bleiben + QString(eigener_ordner) : texte.danach;
}

void sage_daneben(WForm& fenster, Gespeichertes datei, const QString& was_wie, const QString& genannt) {
    sage_im_fenster(fenster, "Neben " + name_von(datei) + " liegen " + was_wie + ": " + genannt + ".");
}

}  // namespace

void sage_im_fenster(WForm& fenster, const QString& text, const QString& wovon, Meldungsknopf knopf) {
    if (!fenster.qt_widget() || !fenster.client())
        return;
    auto* zeile = static_cast<Meldungszeile*>(fenster.fuss());
    if (!zeile)
        zeile = new Meldungszeile(fenster);
    zeile->sage(text, wovon.isEmpty() ? text : wovon, std::move(knopf));
}

void sage_speicherung(WForm& fenster, Gespeichertes datei, const Speicherergebnis& ergebnis,
                      std::function<void()> nochmal) {
    const Dateitexte& texte = dateitexte[static_cast<int>(datei)];
    // A file the user made read-only keeps its content by choice: not said.
    if (ergebnis.nur_lesbar)
        return;
    if (ergebnis.gespeichert && ergebnis.fehler == 0) {
        if (auto* zeile = static_cast<Meldungszeile*>(fenster.fuss()))
            zeile->schliesse(zeile->finde(name_von(datei)));
        return;
    }
    // The folder's sync failed after the rename: the file holds the changes, which go on from there.
    if (ergebnis.gespeichert) {
        sage_im_fenster(fenster,
                        name_von(datei) + " ist gespeichert, aber noch nicht sicher auf dem Datenträger !\n" +
                            speichergrund(ergebnis, datei) + "\nDie nächste Speicherung versucht es wieder.",
                        name_von(datei));
        return;
    }
    sage_im_fenster(fenster,
                    texte.nicht_gespeichert + speichergrund(ergebnis, datei) + "\n" + danach(texte, ergebnis),
                    name_von(datei), {"Wiederholen", fuer_immer(ergebnis) ? nullptr : std::move(nochmal)});
}

void sage_unlesbares(WForm& fenster, Gespeichertes datei, const QString& unlesbar, const QString& ueberholt,
                     bool ueberholt_verloren) {
    if (!unlesbar.isEmpty())
        sage_daneben(fenster, datei, "Teile, die nicht zu lesen waren", QFileInfo(unlesbar).fileName());
    if (!ueberholt.isEmpty())
        sage_daneben(fenster, datei, "Werte, die ein anderes Fenster danach anders gespeichert hat",
                     QFileInfo(ueberholt).fileName());
    if (ueberholt_verloren)
        sage_im_fenster(fenster,
                        "Werte, die ein anderes Fenster danach anders gespeichert hat, konnten nicht "
                        "aufgehoben werden !\nIn " +
                            name_von(datei) + " gelten die des anderen Fensters.");
}

void melde_notizdatei_beim_start(WForm& form, const Speicherergebnis& nicht_ersetzbar,
                                 const QStringList& daneben) {
    if (nicht_ersetzbar.fremd)
        sage_im_fenster(form, name_von(Gespeichertes::notizen) +
                                  " gehört einem anderen Benutzer !\nDie Notizen werden weder aus dieser "
                                  "Datei geladen noch in ihr gespeichert.");
    // The box that takes no typing is grey: said why, but for a file the user made read-only.
    else if (!nicht_ersetzbar.gespeichert && !nicht_ersetzbar.nur_lesbar)
        sage_im_fenster(form,
                        "Die Notizen können nicht gespeichert werden !\n" +
                            speichergrund(nicht_ersetzbar, Gespeichertes::notizen) +
                            "\nDie Notizen Box nimmt darum nichts auf." +
                            (fuer_immer(nicht_ersetzbar) ? eigener_ordner : ""),
                        name_von(Gespeichertes::notizen));
    // With their folder: the user looks for them there, not in the notes box.
    melde_daneben_beim_start(form, Gespeichertes::notizen, daneben);
}

void melde_daneben_beim_start(WForm& form, Gespeichertes datei, const QStringList& daneben) {
    if (!daneben.isEmpty())
        sage_daneben(form, datei,
                     dateitexte[static_cast<int>(datei)].was + QString(", die dort nicht gespeichert sind"),
                     daneben.join(", "));
}

QString anderes_fenster_hat_notizen_gespeichert(const Notizdatei::Antwort& antwort, const QString& datei,
                                                const QString& beiseite, bool in_der_zeile) {
    // Only a save that held put these notes into the file; one that failed left the other window's
    // there, and its own message says what becomes of these.
    QString wo =
        antwort.ergebnis.gespeichert
            ? QString("diese Notizen stehen in %1, die des anderen Fensters in %2.").arg(datei, beiseite)
            : QString("die Notizen des anderen Fensters stehen in %1.").arg(beiseite);
    if (in_der_zeile)
        wo[0] = wo[0].toUpper();
    return QString("Ein anderes Fenster hat die Notizen inzwischen gespeichert") +
           (in_der_zeile ? " !\n" : "; ") + wo;
}

void sage_notizsicherung_im_fenster(WForm& form, const Notizdatei::Antwort& antwort,
                                    std::function<void()> nochmal) {
    if (!antwort.zustand->isEmpty())
        sage_im_fenster(
            form, anderes_fenster_hat_notizen_gespeichert(antwort, name_von(Gespeichertes::notizen),
                                                          QFileInfo(*antwort.zustand).fileName(), true));
    sage_speicherung(form, Gespeichertes::notizen, antwort.ergebnis, std::move(nochmal));
}
