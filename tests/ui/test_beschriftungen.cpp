// Every caption the user reads fits the control that shows it, and no control lies over another:
// the texts of every window's template as its creation leaves them, and what the formula groups
// write into the main window (the formula's title, every option caption, the Greek letters over
// them), measured in the control's own font and rectangle where its style draws the text. The
// groups are found through the title tables and the registry, so a new group is checked as well.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "catalogue/kern/titeltabellen.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/register.h"
#include "formula_core/schritte.h"
#include "platform/wdialogtemplate.h"
#include "tests/ui/fixture.h"

namespace {

std::string name_von(const QWidget* w) {
    return w->objectName().toStdString();
}

std::string rechteck_text(const QRect& r) {
    std::ostringstream s;
    s << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return s.str();
}

// The caption of a control that shows one, as it is drawn; nullopt for a control without captions
// (boxes, lists, pictures, frames).
std::optional<QString> beschriftung(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->pixmap().isNull() ? std::optional<QString>(l->text()) : std::nullopt;
    if (const auto* k = qobject_cast<const QAbstractButton*>(w))
        return k->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return std::nullopt;
}

// The part of a control in which its style draws the caption, in the control's coordinates.
QRect textflaeche(const QWidget* w) {
    QStyleOptionButton option;
    option.initFrom(w);
    if (const auto* k = qobject_cast<const QAbstractButton*>(w))
        option.text = k->text();
    if (qobject_cast<const QRadioButton*>(w))
        return w->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, w);
    if (qobject_cast<const QCheckBox*>(w))
        return w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, w);
    if (qobject_cast<const QPushButton*>(w))
        return w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w);
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        QStyleOptionGroupBox rahmen;
        rahmen.initFrom(w);
        rahmen.text = g->title();
        rahmen.subControls = QStyle::SC_GroupBoxLabel;
        return w->style()->subControlRect(QStyle::CC_GroupBox, &rahmen, QStyle::SC_GroupBoxLabel, w);
    }
    return w->contentsRect();
}

// Empty when the caption fits; otherwise what is wrong, for the failure message.
std::string passt_nicht(const QWidget* w) {
    const std::optional<QString> text = beschriftung(w);
    if (!text || text->isEmpty())
        return "";
    const QRect flaeche = textflaeche(w);
    const QFontMetrics metrik(w->font());
    const auto* label = qobject_cast<const QLabel*>(w);
    const int umbruch = label && label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QSize bedarf = metrik.boundingRect(QRect(0, 0, flaeche.width(), 1 << 20), umbruch, *text).size();
    if (bedarf.width() <= flaeche.width() && bedarf.height() <= flaeche.height())
        return "";
    std::ostringstream s;
    s << name_von(w) << " \"" << text->toStdString() << "\" needs " << bedarf.width() << "x"
      << bedarf.height() << " in " << w->font().family().toStdString() << " " << w->font().pixelSize()
      << "px, has " << flaeche.width() << "x" << flaeche.height();
    return s.str();
}

// The caption without the blanks at its end: what the user sees of it.
QString sichtbarer_teil(const QString& beschriftung) {
    qsizetype ende = beschriftung.size();
    while (ende > 0 && beschriftung[ende - 1] == u' ') --ende;
    return beschriftung.left(ende);
}

// Empty when the Greek letter over option `option` stands in the blanks its caption leaves:
// behind the caption's last visible character, on its baseline (as the layer measures it; the
// drawing is held to that below), inside the part of the button that draws the caption.
std::string buchstabe_passt_nicht(Form1_Numarel& f, int option) {
    WLabel* symbol = optionssymbol_von(f, option);
    if (!symbol->GetVisible() || symbol->GetText().IsEmpty())
        return "";
    WOptionButton* knopf = optionsknopf_von(f, option);
    const QWidget* k = knopf->qt_widget();
    const QString beschriftung = knopf->GetText().qt();
    const int text_ende =
        k->x() + textflaeche(k).left() + k->fontMetrics().horizontalAdvance(sichtbarer_teil(beschriftung));
    const int grundlinie = knopf->GetTop() + knopf->textende(WString(beschriftung)).y;
    const QRect platz = textflaeche(k).translated(k->pos());
    const QRect box = symbol->qt_widget()->geometry();
    std::string fehler;
    if (box.left() + symbol->textanfang().x < text_ende)
        fehler = "covers the caption, which ends at x " + std::to_string(text_ende);
    else if (symbol->GetTop() + symbol->textanfang().y != grundlinie)
        fehler = "stands on the baseline y " + std::to_string(symbol->GetTop() + symbol->textanfang().y) +
                 ", the caption on " + std::to_string(grundlinie);
    else if (!platz.contains(box))
        fehler = "leaves the caption's part " + rechteck_text(platz) + " of the button";
    if (fehler.empty())
        return "";
    return "the letter \"" + symbol->GetText().qt().toStdString() + "\" at " + rechteck_text(box) + " over " +
           name_von(k) + " \"" + beschriftung.toStdString() + "\" " + fehler;
}

// The controls of a form's template that the user can see somewhere: with an area, and inside
// the client area (the template parks some below or beside it).
std::vector<QWidget*> sichtbare_vorlagenelemente(const WForm& form) {
    std::vector<QWidget*> elemente;
    const QRect client = form.client()->rect();
    for (const wvorlage::Element& e : form.vorlage()->elemente) {
        QWidget* w = form.vorlagen_widget(e.id);
        if (w && !w->geometry().isEmpty() && client.intersects(w->geometry()))
            elemente.push_back(w);
    }
    return elemente;
}

// Faults with the first place they were seen at; a fault of the frame shows on every formula.
using Befunde = std::map<std::string, std::string>;

void melde(Befunde& befunde, const std::string& fehler, const std::string& wo) {
    befunde.emplace(fehler, wo);
}

std::string zusammen(const Befunde& befunde) {
    std::string s;
    for (const auto& [fehler, wo] : befunde)
        s += "\n  " + fehler + (wo.empty() ? "" : " (first with " + wo + ")");
    return s;
}

class Beschriftungen : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        // Each choice and option click starts a history entry: a few synced whole-file writes, which on a
        // disk make this test crawl and slow every test beside it. In memory they cost nothing.
        if (im_speicher_.isValid())
            QDir::setCurrent(im_speicher_.path());
    }

    // Chooses every title of the six lists, then clicks each option of its group (whose routine
    // writes the captions again); `pruefe` sees the window after each step. A title whose routine
    // is not registered shows only its name.
    void fuer_jede_variante(Form1_Numarel& f, const std::function<void(const std::string&)>& pruefe) {
        for (int fach = 1; fach <= anzahl_fachgebiete; ++fach) {
            fuer_jede_titelzeile(fach, [&](const Titelzeile& zeile) {
                waehle_in_liste(f, fach, WString(zeile.titel));
                pruefe(zeile.titel);
                if (!finde_routine(zeile.routine))
                    return;
                ++gelandet_;
                for (int option = 1; option <= anzahl_optionen; ++option) {
                    WOptionButton* knopf = optionsknopf_von(f, option);
                    if (!knopf->GetVisible())
                        continue;
                    klicke(knopf);
                    pruefe(std::string(zeile.titel) + ", option " + std::to_string(option));
                }
            });
        }
    }

    int gelandet_ = 0;

  private:
    QTemporaryDir im_speicher_{QStringLiteral("/dev/shm/numarel-XXXXXX")};
};

TEST_F(Beschriftungen, EveryTemplateTextFitsItsControlInEveryWindow) {
    Form1_Numarel& f = hauptform();
    struct Fenster {
        const char* name;
        WMenuItem* befehl;  // opens the window; none for the main window
        WForm* form;
    };
    const Fenster fenster[] = {
        {"main window", nullptr, &f},
        {"help", f.menue_hilfe, f.fenster_hilfe},
        {"legend", f.menue_legende, f.fenster_legende},
        {"options", f.menue_optionen, f.fenster_optionen},
        {"info", f.menue_info, f.fenster_info},
    };
    Befunde fehler;
    int gemessen = 0;
    for (const Fenster& fe : fenster) {
        if (fe.befehl) {
            fe.befehl->Click();
            verarbeite_ereignisse();
        }
        ASSERT_TRUE(fe.form->HasWindow()) << fe.name;
        for (QWidget* w : sichtbare_vorlagenelemente(*fe.form)) {
            const std::optional<QString> text = beschriftung(w);
            if (!text || text->isEmpty())
                continue;
            ++gemessen;
            if (const std::string s = passt_nicht(w); !s.empty())
                melde(fehler, std::string(fe.name) + ": " + s, "");
        }
    }
    EXPECT_TRUE(fehler.empty()) << "captions that do not fit:" << zusammen(fehler);
    EXPECT_GT(gemessen, 30) << "the windows' captions were not reached";
}

TEST_F(Beschriftungen, EveryTitleAndOptionCaptionOfTheLandedGroupsFits) {
    Form1_Numarel& f = hauptform();
    Befunde fehler;
    fuer_jede_variante(f, [&](const std::string& wo) {
        if (const std::string s = passt_nicht(f.label_formelname->qt_widget()); !s.empty())
            melde(fehler, s, "");
        for (int option = 1; option <= anzahl_optionen; ++option) {
            WOptionButton* knopf = optionsknopf_von(f, option);
            if (!knopf->GetVisible())
                continue;
            if (const std::string s = passt_nicht(knopf->qt_widget()); !s.empty())
                melde(fehler, s, wo);
            if (const std::string s = buchstabe_passt_nicht(f, option); !s.empty())
                melde(fehler, s, wo);
        }
    });
    EXPECT_TRUE(fehler.empty()) << "captions that do not fit:" << zusammen(fehler);
    EXPECT_GT(gelandet_, 0) << "no formula group is registered";
}

// The lowest row and the rightmost column with ink (dark and opaque: an overlay's ground is
// transparent) in a control's own picture, in the window's coordinates: a caption without
// descenders ends its ink on the row above its baseline.
QPoint letzte_tinte(QWidget* w) {
    const QImage bild = w->grab().toImage();
    QPoint letzte(-1, -1);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qAlpha(bild.pixel(x, y)) > 127 && qGray(bild.pixel(x, y)) < 110)
                letzte = {std::max(letzte.x(), x), y};
    return letzte + w->pos();
}

// What the layer measures is what the styles draw: the letter's ink sits on the caption's ink
// line and starts behind it, for a caption that ends later than the row was laid out for.
TEST_F(Beschriftungen, TheLetterIsDrawnOnTheCaptionsBaselineBehindItsText) {
    Form1_Numarel& f = hauptform();
    f.qt_widget()->window()->show();
    zeige_formelbereich(f);
    f.optionen_neu = true;
    bereite_optionen_vor(f, 3);
    std::string beschriftung = "A1 nach ";
    setze_option_mit_symbol(f, 3, beschriftung, "a");
    verarbeite_ereignisse();
    QWidget* knopf = optionsknopf_von(f, 3)->qt_widget();
    QWidget* buchstabe = optionssymbol_von(f, 3)->qt_widget();
    ASSERT_TRUE(buchstabe->isVisible());
    const QPoint text = letzte_tinte(knopf);
    const QPoint zeichen = letzte_tinte(buchstabe);
    EXPECT_EQ(zeichen.y(), text.y());
    EXPECT_EQ(text.y() + 1,
              optionsknopf_von(f, 3)->GetTop() + optionsknopf_von(f, 3)->textende("A1 nach ").y);
    EXPECT_GT(buchstabe->x(), text.x());
    EXPECT_GT(buchstabe->x(), knopf->x() + 50);  // the caption runs past the 50 px the row was laid out for
    EXPECT_EQ(buchstabe_passt_nicht(f, 3), "");
}

// What a control paints over the window: its rectangle; a picture box without a frame only its
// picture; nothing for a Greek-letter overlay, which is meant to lie over a caption.
std::optional<QRect> bemalte_flaeche(Form1_Numarel& f, const QWidget* w) {
    for (int zeile = 1; zeile <= anzahl_parameterzeilen + 1; ++zeile)
        if (overlay_von(f, zeile)->qt_widget() == w)
            return std::nullopt;
    for (int option = 1; option <= anzahl_optionen; ++option)
        if (optionssymbol_von(f, option)->qt_widget() == w)
            return std::nullopt;
    const auto* l = qobject_cast<const QLabel*>(w);
    if (l && !l->pixmap().isNull() && l->frameShape() == QFrame::NoFrame) {
        const QRect bild =
            QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                l->pixmap().deviceIndependentSize().toSize(), l->contentsRect());
        return bild.translated(w->pos());
    }
    return w->geometry();
}

// Group boxes and frames are lines: a control lies wholly inside them or wholly outside.
bool ist_linie(const QWidget* w) {
    return qobject_cast<const QGroupBox*>(w) || w->metaObject() == &QFrame::staticMetaObject;
}

std::set<std::string> ueberdeckungen(Form1_Numarel& f) {
    std::vector<QWidget*> sichtbar;
    for (QWidget* w : sichtbare_vorlagenelemente(f))
        if (w->isVisible())
            sichtbar.push_back(w);
    std::set<std::string> fehler;
    for (std::size_t i = 0; i < sichtbar.size(); ++i) {
        for (std::size_t j = i + 1; j < sichtbar.size(); ++j) {
            QWidget* a = sichtbar[i];
            QWidget* b = sichtbar[j];
            if (ist_linie(a) || ist_linie(b)) {
                QWidget* linie = ist_linie(a) ? a : b;
                QWidget* anderes = linie == a ? b : a;
                const std::optional<QRect> r = bemalte_flaeche(f, anderes);
                if (!r || ist_linie(anderes))
                    continue;
                if (linie->geometry().intersects(*r) && !linie->geometry().contains(*r))
                    fehler.insert("the line of " + name_von(linie) + " crosses " + name_von(anderes) +
                                  " at " + rechteck_text(*r));
                continue;
            }
            const std::optional<QRect> ra = bemalte_flaeche(f, a);
            const std::optional<QRect> rb = bemalte_flaeche(f, b);
            if (ra && rb && ra->intersects(*rb))
                fehler.insert(name_von(a) + " and " + name_von(b) + " overlap in " +
                              rechteck_text(ra->intersected(*rb)));
        }
    }
    return fehler;
}

TEST_F(Beschriftungen, NoControlLiesOverAnotherAtStartOrWithAnyLandedFormula) {
    Form1_Numarel& f = hauptform();
    Befunde fehler;
    for (const std::string& s : ueberdeckungen(f)) melde(fehler, s, "the start");
    fuer_jede_variante(f, [&](const std::string& wo) {
        for (const std::string& s : ueberdeckungen(f)) melde(fehler, s, wo);
    });
    EXPECT_TRUE(fehler.empty()) << "controls over one another:" << zusammen(fehler);
}

}  // namespace
