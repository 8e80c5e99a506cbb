#pragma once
// The title choice's floor: a bare Qt window laid out like the main window's list and formula area
// (the same stock widgets at the same places, in the same fonts, its labels and boxes framed,
// aligned and coloured as the window's), that on a double click on a row of its list sets
// every widget of the formula area to what the main window showed for that title (texts,
// visibility, the checked option, the boxes that only show, a new pixmap from the picture's image,
// the group box's title), runs the formula on the rows it then shows, as the window's formula
// does, through the same plain functions of the formula machinery (each row's text read as a
// number, the product of rows 1 and 2, the result's text where every row shown holds one), makes
// the one save of the history's size, handed to the floors' writer by the benchmark
// (bodenschreiber.h), and then puts the focus into the first box, as the window does after every
// choice. Where the benchmark asks for it, also the shutter's fifteen frames set on the
// picture's label before the picture, each a pixmap made once from the program's own frames, as the
// window sets them while its pauses are off (no frame paints then, in either), after the shutter's
// sound looked for in the working folder, as the window looks for it on every choice. Its list
// repaints on a change of the focus only the rows that show it, as the window's list does. No code
// of the program's window runs in it.
#include <QAbstractButton>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/kern/einstellungen.h"
#include "formula_core/effektbilder.h"
#include "formula_core/gesetze.h"
#include "formula_core/kern/zahltexte.h"

// A stock list whose focus repaints only what shows it: the caret's row, the selected rows, and the
// frame where the style draws it differently with the focus (Fusion draws it alike). The stock view
// repaints every row, which the window's list does not; a list with no caret yet keeps the stock
// handling, which places the caret.
class Fokuszeilenliste : public QListWidget {
  public:
    using QListWidget::QListWidget;

  protected:
    void focusInEvent(QFocusEvent* ereignis) override {
        if (!currentIndex().isValid()) {
            QListWidget::focusInEvent(ereignis);
            return;
        }
        zeichne_fokuszeilen();
    }
    void focusOutEvent(QFocusEvent* ereignis) override {
        if (!currentIndex().isValid()) {
            QListWidget::focusOutEvent(ereignis);
            return;
        }
        zeichne_fokuszeilen();
    }

  private:
    void zeichne_fokuszeilen() {
        // A proxy style has no name of its own: its base style draws the frame.
        const auto* stellvertreter = qobject_cast<const QProxyStyle*>(style());
        const QStyle* stil = stellvertreter ? stellvertreter->baseStyle() : style();
        if (stil->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
            update(QRegion(rect()) - QRegion(contentsRect()));
        viewport()->update(visualRect(currentIndex()));
        for (const QModelIndex& index : selectionModel()->selectedIndexes())
            viewport()->update(visualRect(index));
    }
};

class NackterFormelbereich {
  public:
    // `liste` the main window's list, `gruppe` the group box framing its formula area; `speichern`
    // the save.
    // `ohne` a control of the area left out, where another floor plays its part.
    NackterFormelbereich(QListWidget* liste, QGroupBox* gruppe, std::function<void()> speichern,
                         const QWidget* ohne = nullptr)
        : speichern_(std::move(speichern)), vorbild_gruppe_(gruppe) {
        QWidget* vorbild = gruppe->window();
        fenster_.resize(vorbild->size());
        liste_ = new Fokuszeilenliste(&fenster_);
        // Its rows are one line each, as the window's list knows of its own.
        liste_->setUniformItemSizes(true);
        nach_vorbild(liste_, liste);
        for (int i = 0; i < liste->count(); ++i) liste_->addItem(liste->item(i)->text());
        gruppe_ = new QGroupBox(&fenster_);
        nach_vorbild(gruppe_, gruppe);
        // The template's controls stand beside the group box, not in it: each named one within its
        // frame, in the order the window holds them, so that the group box stays beneath them.
        const QRect bereich(gruppe->mapTo(vorbild, QPoint(0, 0)), gruppe->size());
        for (QWidget* w : vorbild->findChildren<QWidget*>()) {
            if (w == gruppe || w == ohne || w->objectName().isEmpty() ||
                !bereich.contains(QRect(w->mapTo(vorbild, QPoint(0, 0)), w->size())))
                continue;
            QWidget* nackt = nullptr;
            if (qobject_cast<QLineEdit*>(w))
                nackt = new QLineEdit(&fenster_);
            else if (qobject_cast<QAbstractButton*>(w))
                nackt = new QRadioButton(&fenster_);
            else if (qobject_cast<QLabel*>(w))
                nackt = new QLabel(&fenster_);
            if (!nackt)
                continue;
            nach_vorbild(nackt, w);
            gezeichnet_wie(nackt, w);
            nackt->setObjectName(w->objectName());
            // Each option on its own, as the template's buttons are not grouped by their parent.
            if (auto* knopf = qobject_cast<QAbstractButton*>(nackt))
                knopf->setAutoExclusive(false);
            paare_.push_back({w, nackt});
        }
        erstes_feld_ = nackt_wie("textb_parameter_1");
        QObject::connect(liste_, &QListWidget::itemDoubleClicked, [this](QListWidgetItem* zeile) {
            const auto gemerkt = zustaende_.find(liste_->row(zeile));
            if (gemerkt != zustaende_.end()) {
                spiele_verschluss();
                zeige(gemerkt->second);
                rechne();
            }
            speichern_();
            // Then the caret into the first box, where the user types next, as the window puts it
            // after every choice: the list loses the focus and the box shows it.
            if (gemerkt != zustaende_.end() && erstes_feld_ && erstes_feld_->isVisibleTo(&fenster_))
                erstes_feld_->setFocus(Qt::OtherFocusReason);
        });
        fenster_.show();
    }

    QWidget* fenster() { return &fenster_; }

    // The shutter played on the label laid out as `vorbild` (the picture box) on every choice.
    void mit_verschluss(const QWidget* vorbild) {
        for (const auto& [v, nackt] : paare_)
            if (v == vorbild)
                verschluss_ = qobject_cast<QLabel*>(nackt);
    }
    QListWidget* liste() { return liste_; }
    // The subject's button laid out as `vorbild` (the window's), which the user clicks before the
    // title: its press and release repaint it and take the focus from the box, as the window's do.
    // Where the window's button stands on a group box, a group box laid out and titled as that one
    // lies beneath it: the button's corners show what is behind it, so each of its repaints paints
    // the group box's part there too, on the screen as in the window.
    QPushButton* mit_fachknopf(const QWidget* vorbild) {
        if (const QGroupBox* rahmen = gruppe_unter(vorbild)) {
            fachgruppe_ = new QGroupBox(rahmen->title(), &fenster_);
            nach_vorbild(fachgruppe_, rahmen);
            fachgruppe_->lower();  // beneath the area's controls too, which it may reach under
            fachgruppe_->show();
        }
        fachknopf_ = new QPushButton(vorbild->property("text").toString(), &fenster_);
        nach_vorbild(fachknopf_, vorbild);
        fachknopf_->show();
        return fachknopf_;
    }
    // The area's control laid out as the window's of that name.
    QWidget* nackt_wie(const char* name) const {
        for (const auto& [vorbild, nackt] : paare_)
            if (vorbild->objectName() == QLatin1String(name))
                return nackt;
        return nullptr;
    }
    int widgets() const {
        return static_cast<int>(paare_.size()) + 1 + (fachknopf_ ? 1 : 0) + (fachgruppe_ ? 1 : 0);
    }

    // What the main window shows now, to be shown on a double click on row `zeile`.
    void merke(int zeile) {
        Zustand z{vorbild_gruppe_->title(), {}};
        for (const auto& [vorbild, nackt] : paare_) {
            Widgetzustand w{vorbild->isVisibleTo(vorbild->window()), {}, {}, false, false};
            if (auto* l = qobject_cast<QLabel*>(vorbild)) {
                w.text = l->text();
                w.bild = l->pixmap().toImage();
            } else if (auto* e = qobject_cast<QLineEdit*>(vorbild)) {
                w.text = e->text();
                w.nur_lesen = e->isReadOnly();
            } else if (auto* b = qobject_cast<QAbstractButton*>(vorbild)) {
                w.text = b->text();
                w.an = b->isChecked();
            }
            z.widgets.push_back(w);
        }
        zustaende_[zeile] = z;
    }

  private:
    struct Widgetzustand {
        bool sichtbar;
        QString text;
        QImage bild;
        bool an;
        bool nur_lesen;  // a box the formula fills, which the style draws otherwise
    };
    struct Zustand {
        QString titel;
        std::vector<Widgetzustand> widgets;
    };

    static QRect im_fenster(const QWidget* w) {
        return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    }

    // The smallest group box shown in the window that holds all of `vorbild` (its parent or a sibling
    // beneath it, as the window lays its controls beside their group boxes); none where none does.
    static const QGroupBox* gruppe_unter(const QWidget* vorbild) {
        const QGroupBox* beste = nullptr;
        for (const QGroupBox* g : vorbild->window()->findChildren<QGroupBox*>()) {
            const QRect ort = im_fenster(g);
            if (g->isVisibleTo(vorbild->window()) && ort.contains(im_fenster(vorbild)) &&
                (!beste || ort.width() * ort.height() < beste->width() * beste->height()))
                beste = g;
        }
        return beste;
    }

    // A label or box drawn as the template draws its own: a label's frame and where its text stands
    // (the picture box's frame is drawn on each of its paints), a box's frame and where its text
    // stands; and the colours of both. Not the picture box's fill: in the window the group box
    // stands above it and paints its part over it, where here it lies beneath the controls, so a
    // filled label here would spare the group box's paint that the window makes.
    static void gezeichnet_wie(QWidget* nackt, const QWidget* vorbild) {
        if (auto* l = qobject_cast<QLabel*>(nackt)) {
            const auto* v = qobject_cast<const QLabel*>(vorbild);
            l->setFrameShape(v->frameShape());
            l->setFrameShadow(v->frameShadow());
            l->setLineWidth(v->lineWidth());
            l->setMidLineWidth(v->midLineWidth());
            l->setAlignment(v->alignment());
        } else if (auto* e = qobject_cast<QLineEdit*>(nackt)) {
            const auto* v = qobject_cast<const QLineEdit*>(vorbild);
            e->setFrame(v->hasFrame());
            e->setAlignment(v->alignment());
        } else {
            return;
        }
        nackt->setPalette(vorbild->palette());
    }

    static void nach_vorbild(QWidget* nackt, const QWidget* vorbild) {
        nackt->setFont(vorbild->font());
        nackt->setGeometry(QRect(vorbild->mapTo(vorbild->window(), QPoint(0, 0)), vorbild->size()));
    }

    // The shutter's sound looked for, then the frames 100 .. 107 .. 100 on the picture's label, each
    // a new pixmap, made once from the program's own frames at the screen's density.
    void spiele_verschluss() {
        if (!verschluss_)
            return;
        // The shutter's sound is on unless the user turns it off: its file is looked for in the
        // working folder on every choice, as one put there later plays from the next choice on.
        QFile klang(QStringLiteral("./camera.wav"));
        if (klang.open(QIODevice::ReadOnly))
            klang.read(12);
        const qreal dichte = verschluss_->devicePixelRatio();
        if (rahmen_dichte_ != dichte) {
            for (int n = erstes_effektbild; n <= letztes_effektbild; ++n)
                rahmen_[static_cast<std::size_t>(n - erstes_effektbild)] =
                    QPixmap::fromImage(effektbild(n).fuer_bildschirm(dichte));
            rahmen_dichte_ = dichte;
        }
        const int schritte = letztes_effektbild - erstes_effektbild;
        for (int schritt = 0; schritt <= 2 * schritte; ++schritt)
            verschluss_->setPixmap(
                rahmen_[static_cast<std::size_t>(schritte - std::abs(schritte - schritt))]);
    }

    // The formula on the rows shown: each row's text read as a number, rows 1 and 2 multiplied, and
    // the result's text where every row shown holds one, as the window's formula closes its run.
    void rechne() {
        std::vector<double> werte;
        bool alle = true;
        QLineEdit* ergebnis = nullptr;
        for (const auto& [vorbild, nackt] : paare_) {
            auto* box = qobject_cast<QLineEdit*>(nackt);
            if (!box || !box->isVisibleTo(&fenster_))
                continue;
            if (box->objectName() == QLatin1String("textb_ergebnis")) {
                ergebnis = box;
                continue;
            }
            werte.push_back(lies_zahl(WString(box->text())));
            alle = alle && !box->text().isEmpty();
        }
        Eingaben eingaben;
        if (werte.size() >= 2)
            eingaben = Eingaben({werte[0], werte[1]});
        const Ergebnis wert = produkt(eingaben);
        if (ergebnis && alle && wert)
            ergebnis->setText(QString::fromStdString(ergebnistext(*wert, einstellungen::ergebnis.vorgabe)));
    }

    void zeige(const Zustand& z) {
        gruppe_->setTitle(z.titel);
        for (std::size_t i = 0; i < paare_.size() && i < z.widgets.size(); ++i) {
            QWidget* nackt = paare_[i].second;
            const Widgetzustand& w = z.widgets[i];
            if (auto* l = qobject_cast<QLabel*>(nackt)) {
                if (w.bild.isNull())
                    l->setText(w.text);
                else
                    l->setPixmap(QPixmap::fromImage(w.bild));
            } else if (auto* e = qobject_cast<QLineEdit*>(nackt)) {
                e->setText(w.text);
                e->setReadOnly(w.nur_lesen);
            } else if (auto* b = qobject_cast<QAbstractButton*>(nackt)) {
                b->setText(w.text);
                b->setChecked(w.an);
            }
            nackt->setVisible(w.sichtbar);
        }
    }

    std::function<void()> speichern_;
    QGroupBox* vorbild_gruppe_;
    QWidget fenster_;
    QListWidget* liste_ = nullptr;
    QGroupBox* gruppe_ = nullptr;
    std::vector<std::pair<QWidget*, QWidget*>> paare_;
    std::map<int, Zustand> zustaende_;
    QWidget* erstes_feld_ = nullptr;  // the first parameter box, which takes the focus after a choice
    QLabel* verschluss_ = nullptr;
    QPushButton* fachknopf_ = nullptr;
    QGroupBox* fachgruppe_ = nullptr;
    std::array<QPixmap, letztes_effektbild - erstes_effektbild + 1> rahmen_;
    qreal rahmen_dichte_ = 0;
};
