#include "app/speichermeldung.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSizePolicy>
#include <QVBoxLayout>
#include <cerrno>
#include <utility>

#include "app/kern/globale_texte.h"
#include "platform/wform.h"

namespace {

// The one line of a window is its foot, which a save's answer asks the window for; each message in it
// is found by what it is of, its name. Short, a message shows its first line; a click on it shows it
// whole, with its buttons.
class Meldungszeile : public WFuss {
  public:
    explicit Meldungszeile(WForm& form) : WFuss(form.qt_widget()), form_(form) {
        setObjectName(QStringLiteral("speichermeldung"));
        setFrameShape(QFrame::StyledPanel);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::ToolTipBase);
        setForegroundRole(QPalette::ToolTipText);
        new QVBoxLayout(this);
        hide();
        form.setze_fuss(this);
    }

    void sage(const QString& text, std::function<void()> nochmal, const QString& schluessel,
              Meldungsknopf weiterer) {
        QWidget* vorige = finde(schluessel);
        auto* meldung = new QWidget(this);
        meldung->setObjectName(schluessel);
        auto* reihe = new QHBoxLayout(meldung);
        reihe->setContentsMargins(0, 0, 0, 0);
        auto* zeile = new QLabel(text, meldung);
        zeile->setObjectName(QStringLiteral("ganz"));
        zeile->setTextFormat(Qt::PlainText);
        zeile->setWordWrap(true);
        zeile->setForegroundRole(QPalette::ToolTipText);
        reihe->addWidget(zeile, 1);
        // Its first line alone; it takes no more width than the window gives it.
        auto* kurz = new QLabel(text.section(QLatin1Char('\n'), 0, 0) + QStringLiteral(" …"), meldung);
        kurz->setObjectName(QStringLiteral("kurz"));
        kurz->setTextFormat(Qt::PlainText);
        kurz->setForegroundRole(QPalette::ToolTipText);
        kurz->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        kurz->setToolTip(text);
        kurz->setCursor(Qt::PointingHandCursor);
        kurz->installEventFilter(this);
        kurz->setVisible(kurz_);
        zeile->setVisible(!kurz_);
        reihe->addWidget(kurz, 1);
        if (nochmal)
            knopf(reihe, QStringLiteral("Wiederholen"), std::move(nochmal));
        if (!weiterer.text.isEmpty())
            knopf(reihe, weiterer.text, std::move(weiterer.danach));
        knopf(reihe, QStringLiteral("OK"), {});
        auto* spalte = static_cast<QVBoxLayout*>(layout());
        spalte->insertWidget(vorige ? spalte->indexOf(vorige) : -1, meldung);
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
        layout()->removeWidget(meldung);
        meldung->setObjectName({});  // not found while it waits for its deletion
        meldung->hide();
        meldung->deleteLater();
        if (layout()->count() == 0)
            hide();
        form_.fuss_geaendert();
    }

    void zeige_kurz(bool kurz) override {
        kurz_ = kurz;
        for (int i = 0; i < layout()->count(); ++i)
            if (QWidget* meldung = layout()->itemAt(i)->widget())
                zeige(meldung, kurz && !meldung->property("aufgeklappt").toBool());
        // Short, the lines stand close: the form has little room then.
        auto* spalte = static_cast<QVBoxLayout*>(layout());
        spalte->unsetContentsMargins();
        spalte->setSpacing(-1);
        if (kurz) {
            const QMargins raender = spalte->contentsMargins();
            spalte->setContentsMargins(raender.left(), 1, raender.right(), 1);
            spalte->setSpacing(0);
        }
        spalte->invalidate();
    }

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::MouseButtonRelease)
            return false;
        QWidget* meldung = static_cast<QWidget*>(objekt)->parentWidget();
        meldung->setProperty("aufgeklappt", true);
        zeige(meldung, false);
        form_.fuss_geaendert();
        return true;
    }

  private:
    static void zeige(QWidget* meldung, bool kurz) {
        for (QWidget* teil : meldung->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            teil->setVisible((teil->objectName() == QStringLiteral("kurz")) == kurz);
        meldung->layout()->invalidate();
    }

    // It never takes the focus: a click leaves the keys where the user types.
    void knopf(QHBoxLayout* reihe, const QString& text, std::function<void()> danach) {
        QWidget* meldung = reihe->parentWidget();
        auto* k = new QPushButton(text, meldung);
        k->setFocusPolicy(Qt::NoFocus);
        k->setVisible(!kurz_);
        reihe->addWidget(k, 0, Qt::AlignTop);
        QObject::connect(k, &QPushButton::clicked, this, [this, meldung, danach = std::move(danach)] {
            schliesse(meldung);
            // After the close: a retry that fails at once says so again in the line as it stands.
            if (danach)
                danach();
        });
    }

    WForm& form_;
    bool kurz_ = false;
};

struct Dateitexte {  // of each Gespeichertes, in its order
    int name;        // of globale_texte
    const char* nicht_gespeichert;
    const char* danach;
};

const Dateitexte dateitexte[] = {
    {text::verlaufsdatei, "Der Rechenverlauf konnte nicht gespeichert werden !\n",
     "Die Werte bleiben im Fenster stehen; die nächste Rechnung wird wieder gespeichert."},
    {text::einstellungsdatei, "Die Einstellungen konnten nicht gespeichert werden !\n",
     "Sie gelten weiter und werden mit Wiederholen oder dem nächsten OK in den Optionen wieder "
     "gespeichert."},
    {text::notizdatei, "Die Notizen konnten nicht gespeichert werden !\n",
     "Sie bleiben in der Notizen Box und werden nach der nächsten Änderung und beim Beenden wieder "
     "gespeichert."},
};

QString name_von(Gespeichertes datei) {
    return globale_texte(dateitexte[static_cast<int>(datei)].name).qt();
}

// The reason in the user's terms.
QString speichergrund(const Speicherergebnis& ergebnis, Gespeichertes datei) {
    if (ergebnis.fremd)
        return name_von(datei) + " gehört einem anderen Benutzer.";
    switch (ergebnis.fehler) {
        case ENOSPC:
        case EDQUOT:
            return "Auf dem Datenträger ist kein Platz mehr frei.";
        case EROFS:
        case EACCES:
        case EPERM:
            return "Die Datei oder ihr Ordner ist schreibgeschützt.";
        case EISDIR:
            return name_von(datei) + " ist ein Ordner und keine Datei.";
        case EINVAL:
            return name_von(datei) + " ist keine gewöhnliche Datei.";
        case ENODATA:
            return name_von(datei) + " kann nicht mehr gelesen werden.";
        default:
            return "Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten.";
    }
}

void sage_daneben(WForm& fenster, Gespeichertes datei, const char* was_wie, const QStringList& namen,
                  bool mit_ordner = false) {
    QStringList genannt;
    for (const QString& name : namen)
        genannt.push_back(mit_ordner ? QFileInfo(name).absoluteFilePath() : QFileInfo(name).fileName());
    sage_im_fenster(fenster,
                    "Neben " + name_von(datei) + " liegen " + was_wie + ": " + genannt.join(", ") + ".");
}

}  // namespace

void sage_im_fenster(WForm& fenster, const WString& text, std::function<void()> nochmal, const QString& wovon,
                     Meldungsknopf weiterer) {
    if (!fenster.qt_widget() || !fenster.client())
        return;
    auto* zeile = static_cast<Meldungszeile*>(fenster.fuss());
    if (!zeile)
        zeile = new Meldungszeile(fenster);
    zeile->sage(text.qt(), std::move(nochmal), wovon.isEmpty() ? text.qt() : wovon, std::move(weiterer));
}

void sage_speicherung(WForm& fenster, Gespeichertes datei, const Speicherergebnis& ergebnis,
                      std::function<void()> nochmal) {
    const Dateitexte& texte = dateitexte[static_cast<int>(datei)];
    // A file the user made read-only keeps its content by choice: not said on every key. The notes
    // box shows such notes read-only from the start, so theirs came later.
    if (datei != Gespeichertes::notizen && !ergebnis.fremd && ergebnis.fehler == EACCES)
        return;
    if (ergebnis.gespeichert) {
        if (auto* zeile = static_cast<Meldungszeile*>(fenster.fuss()))
            zeile->schliesse(zeile->finde(name_von(datei)));
        return;
    }
    sage_im_fenster(fenster, texte.nicht_gespeichert + speichergrund(ergebnis, datei) + "\n" + texte.danach,
                    ergebnis.fremd ? std::function<void()>{} : std::move(nochmal), name_von(datei));
}

void sage_unlesbares(WForm& fenster, Gespeichertes datei, const QString& unlesbar) {
    if (!unlesbar.isEmpty())
        sage_daneben(fenster, datei, "Teile, die nicht zu lesen waren", {unlesbar});
}

void melde_notizdatei_beim_start(WForm& form, bool fremd, const QStringList& daneben) {
    if (fremd)
        sage_im_fenster(form, name_von(Gespeichertes::notizen) +
                                  " gehört einem anderen Benutzer !\nDie Notizen werden weder aus dieser "
                                  "Datei geladen noch in ihr gespeichert.");
    // With their folder: the user looks for them there, not in the notes box.
    if (!daneben.isEmpty())
        sage_daneben(form, Gespeichertes::notizen, "Notizen, die dort nicht gespeichert sind", daneben, true);
}

void sage_notizsicherung_im_fenster(WForm& form, const Notizsicherung& sicherung,
                                    std::function<void()> nochmal) {
    if (!sicherung.beiseite.isEmpty())
        sage_im_fenster(form,
                        QString("Ein anderes Fenster hat die Notizen inzwischen gespeichert !\nDiese "
                                "Notizen stehen in %1, die des anderen Fensters in %2.")
                            .arg(name_von(Gespeichertes::notizen), QFileInfo(sicherung.beiseite).fileName()));
    sage_speicherung(form, Gespeichertes::notizen, sicherung.ergebnis, std::move(nochmal));
}
