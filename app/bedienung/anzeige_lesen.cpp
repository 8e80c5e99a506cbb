#include "app/bedienung/anzeige_lesen.h"

#include <QFontMetrics>
#include <QLabel>

#include "formula_core/formularzugriff.h"

namespace {

// The letters an overlay label paints: in the Symbol font its Latin text shows as Greek.
QString gemalt(const WLabel* overlay) {
    if (auto* label = qobject_cast<QLabel*>(overlay->qt_widget()))
        return label->text();
    return overlay->GetText().qt();
}

}  // namespace

// A row label with its overlay: the letter takes the place of the (up to two) blanks left for it
// where it is drawn. setze_label_mit_symbol draws it at the label's left edge; a group may draw it
// further right, which is mapped to the character under that spot.
QString zeilenlabel(Formelbereich& f, int zeile) {
    WLabel* label = label_von(f, zeile);
    WLabel* overlay = overlay_von(f, zeile);
    QString text = label->GetText().qt();
    if (!overlay->GetVisible() || overlay->GetText().qt().isEmpty())
        return text;
    const int versatz = overlay->GetLeft() - label->GetLeft();
    int stelle = 0;
    if (versatz > 0) {
        const QFontMetrics masse(label->qt_widget()->font());
        while (stelle < text.size() && masse.horizontalAdvance(text.left(stelle)) < versatz) ++stelle;
    }
    int blanks = 0;
    while (blanks < 2 && stelle + blanks < text.size() && text[stelle + blanks] == ' ') ++blanks;
    return text.left(stelle) + gemalt(overlay) + text.mid(stelle + blanks);
}

// An option caption with its overlay: setze_option_mit_symbol appends three blanks for the letter.
QString optionstext(Formelbereich& f, int option) {
    QString text = optionsknopf_von(f, option)->GetText().qt();
    WLabel* overlay = optionssymbol_von(f, option);
    if (!overlay->GetVisible() || overlay->GetText().qt().isEmpty())
        return text;
    if (text.endsWith("   "))
        text.chop(3);
    return text + gemalt(overlay);
}
