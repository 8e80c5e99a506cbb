#include "platform/wtextbox.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <cstring>
#include <utility>

#include "platform/kern/cp1252.h"
#include "platform/kern/einzeiliger_text.h"
#include "platform/weinzeilig.h"
#include "platform/welemente.h"
#include "platform/wtastenwege.h"

// Checks what the user types or pastes; QLineEdit does not check a text that the program sets.
class WTextBox::Pruefer : public QValidator {
  public:
    explicit Pruefer(WTextBox* feld) : QValidator(nullptr), feld_(feld) {}
    State validate(QString& text, int& stelle) const override {
        feld_->kuerze_auf_grenze(text, stelle);
        return feld_->erlaubt(text) ? Acceptable : Invalid;
    }

  private:
    WTextBox* feld_;
};

WTextBox::WTextBox() {
    w_verfolge_tastendruecke();
}

WTextBox::~WTextBox() {
    if (feld())
        feld()->setValidator(nullptr);
    delete pruefer_;
}

QLineEdit* WTextBox::feld() const {
    return feld_.data();
}

bool WTextBox::anbinden(QWidget* widget, const char* klasse) {
    auto* f = qobject_cast<QLineEdit*>(widget);
    if (!f || std::strcmp(klasse, "WTextBox") != 0)
        return false;
    nur_ziffern_ = welemente::stil(widget) & wvorlage::nur_ziffern;
    pruefer_ = new Pruefer(this);
    f->setValidator(pruefer_);
    laenge_vorher_ = static_cast<int>(f->text().size());
    // Qt tells a user's edit before it tells the text changed: the edit counts at once, before the
    // handler looks at the box, and its change after the handler is the same change. A text the
    // program sets meanwhile, in the handler, counts of its own.
    QObject::connect(f, &QLineEdit::textChanged, f, [this](const QString& t) {
        laenge_vorher_ = static_cast<int>(t.size());
        if (programm_setzt_ || !std::exchange(bearbeitung_gezaehlt_, false))
            vermerke_aenderung();
    });
    QObject::connect(f, &QLineEdit::textEdited, f, [this](const QString&) {
        vermerke_aenderung();
        bearbeitung_gezaehlt_ = true;
        WEventData daten;
        CallEventHandler(WChangeEvent, &daten);
    });
    // White unless the program says otherwise.
    hintergrund_ = WColor(255, 255, 255);
    feld_ = f;
    return true;
}

void WTextBox::kuerze_auf_grenze(QString& nachher, int& stelle) const {
    if (programm_setzt_)
        return;
    // What the user inserted ends at the caret; of a paste that would pass the limit, the part
    // that fits goes in, as the original's edit control does. A text the program made longer
    // than the limit is left alone (it may only be shortened).
    const qsizetype zu_viel = nachher.size() - static_cast<qsizetype>(grenze_);
    const qsizetype eingefuegt = nachher.size() - laenge_vorher_;
    if (zu_viel <= 0 || laenge_vorher_ > static_cast<int>(grenze_) || zu_viel > eingefuegt ||
        zu_viel > stelle)
        return;
    nachher.remove(stelle - zu_viel, zu_viel);
    stelle -= static_cast<int>(zu_viel);
}

bool WTextBox::erlaubt(const QString& nachher) const {
    if (programm_setzt_)
        return true;
    const auto laenge = static_cast<unsigned long>(nachher.size());
    // A text longer than the limit (set by the program) may still be shortened.
    if (laenge > grenze_ && laenge > static_cast<unsigned long>(laenge_vorher_))
        return false;
    // Whatever way a text comes in (an input method, a paste Qt does itself), a control
    // character never gets into a box: the box's text becomes a line of a file.
    if (hat_steuerzeichen(nachher) || !cp1252::darstellbar(nachher))
        return false;
    if (nur_ziffern_)
        for (QChar z : nachher)
            if (!z.isDigit() || z.unicode() > 0x7F)
                return false;
    return true;
}

// Each getter casts the widget once: the key's checks ask every box several of these.
WString WTextBox::GetText() const {
    const QLineEdit* f = feld();
    return f ? WString(f->text()) : WString("");
}

void WTextBox::SetText(const WString& text) {
    if (QLineEdit* f = feld()) {
        // The text it already shows, unselected, is left as it is: setting it again would lay out
        // and repaint the whole box on every key, since each key's run writes its box back. A
        // text the program sets still ends the box's undo history, so that the context menu's
        // "Undo" stays greyed out as ever: where the same text finds a history (after the user
        // typed), the menu refuses its undo and redo (Ctrl+Z never reaches the line edit) rather
        // than the text being set again. Nor does a text of the program's own, such as a value
        // read from an older history, get undone. A text without control characters is taken as
        // it is: stripping makes a copy of every text set, the many unchanged ones of a title's
        // choice too.
        const QString neu = hat_steuerzeichen(text.qt()) ? ohne_steuerzeichen(text.qt()) : text.qt();
        const bool gleich = f->text() == neu && !f->hasSelectedText();
        if (!gleich) {
            programm_setzt_ = true;
            f->setText(neu);
            programm_setzt_ = false;
            ruecknahme_beendet_ = false;
        } else if (f->isUndoAvailable() || f->isRedoAvailable()) {
            ruecknahme_beendet_ = true;
        }
        if (gleich && schreibmarke_bleibt_)
            return;
        // A caret already at the start, with nothing selected, has nowhere to go.
        if (f->cursorPosition() != 0 || f->hasSelectedText())
            f->setCursorPosition(0);
    }
}

WTextBox::SchreibmarkeBleibt::SchreibmarkeBleibt(WTextBox* box)
    : box_(box), vorher_(box != nullptr && box->schreibmarke_bleibt_) {
    if (box_ != nullptr)
        box_->schreibmarke_bleibt_ = true;
}

WTextBox::SchreibmarkeBleibt::~SchreibmarkeBleibt() {
    if (box_ != nullptr)
        box_->schreibmarke_bleibt_ = vorher_;
}

void WTextBox::SetTextLimit(unsigned long grenze) {
    grenze_ = grenze == 0 ? 30000 : grenze;
}

void WTextBox::SetReadOnly(bool nur_lesen) {
    if (QLineEdit* f = feld())
        f->setReadOnly(nur_lesen);
}

bool WTextBox::GetReadOnly() const {
    const QLineEdit* f = feld();
    return f && f->isReadOnly();
}

void WTextBox::SetCaretPosition(int position, bool) {
    // A caret already there, with nothing selected, stays: a key's run puts the caret at the end
    // where the key left it, and moving it there again would tell the input method a second time.
    if (QLineEdit* f = feld(); f && (f->cursorPosition() != position || f->hasSelectedText()))
        f->setCursorPosition(position);
}

int WTextBox::GetCaretPosition() const {
    const QLineEdit* f = feld();
    return f ? f->cursorPosition() : 0;
}

bool WTextBox::HasSelectedText() const {
    const QLineEdit* f = feld();
    return f && f->hasSelectedText();
}

void WTextBox::SetSelection(int anfang, int ende) {
    if (QLineEdit* f = feld())
        f->setSelection(anfang, ende - anfang);
}

void WTextBox::farben_anwenden() {
    faerbe({QPalette::Base}, {QPalette::Text}, false);
}

bool WTextBox::qt_ereignis(QObject* objekt, QEvent* ereignis) {
    if (objekt != widget_)
        return false;
    if (ereignis->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Ctrl may come up before the letter: its release is judged by this press. Select All is
        // bound to Ctrl+A alone, and asking the key bindings costs every typed key a walk through
        // the platform's whole table: a key without Ctrl is none.
        if ((taste->modifiers() & Qt::ControlModifier) && taste->matches(QKeySequence::SelectAll))
            alles_waehlende_taste_ = taste->key();
        WKeyEventData unten;
        unten.key = WVirtualKeyFromQt(taste->key());
        unten.keyState = WKeyStateFromQt(taste->modifiers(), QGuiApplication::mouseButtons());
        if (CallEventHandler(WKeyDownEvent, &unten))
            return true;
        // Tab and Shift+Tab move the focus and Delete deletes forward: they are no characters to
        // the original platform, though the X server sends them with "\t" and U+007F.
        if (taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab || taste->key() == Qt::Key_Delete)
            return false;
        char16_t zeichen = 0;
        if (!taste->text().isEmpty())
            zeichen = taste->text().at(0).unicode();
        else if ((taste->modifiers() & Qt::ControlModifier) && taste->key() >= Qt::Key_A &&
                 taste->key() <= Qt::Key_Z)
            zeichen = static_cast<char16_t>(taste->key() - Qt::Key_A + 1);
        if (zeichen != 0) {
            if (zeichen >= 0x20 && !cp1252::byte_von(zeichen))
                return true;  // cannot be stored: not typed
            WCharacterPressEventData daten;
            daten.character = zeichen;
            daten.keyState = unten.keyState;
            if (CallEventHandler(WCharacterPressEvent, &daten))
                return true;
        }
        return fuege_ein(ereignis);
    }
    if (ereignis->type() == QEvent::KeyRelease) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        // A key pressed in another window, or for a command, did nothing here.
        if (!w_loslassen_gehoert_zu(taste->key(), widget_->window()))
            return false;
        WKeyEventData oben;
        oben.key = WVirtualKeyFromQt(taste->key());
        oben.keyState = WKeyStateFromQt(taste->modifiers(), QGuiApplication::mouseButtons());
        // Tab into the box and Ctrl+A select its text; the handler of the release must not undo
        // that, nor that of Shift or Ctrl coming up after them. A selection by other keys ends
        // there as ever.
        const int k = taste->key();
        const bool waehlt = k == Qt::Key_Tab || k == Qt::Key_Backtab || k == alles_waehlende_taste_ ||
                            k == Qt::Key_Shift || k == Qt::Key_Control;
        if (k == alles_waehlende_taste_)
            alles_waehlende_taste_ = 0;
        const Auswahl vorher = waehlt ? auswahl() : Auswahl{};
        // The widget dies with the box: a handler that deleted the box leaves nothing to touch.
        const QPointer<QWidget> lebt = widget_;
        const bool geschluckt = CallEventHandler(WKeyUpEvent, &oben);
        if (lebt)
            stelle_auswahl_wieder_her(vorher);
        return geschluckt;
    }
    return fuege_ein(ereignis);
}

WTextBox::Auswahl WTextBox::auswahl() const {
    const QLineEdit* f = feld();
    if (!f || !f->hasSelectedText())
        return {};
    return {f->text(), f->selectionStart(), f->selectionLength(), f->cursorPosition()};
}

// A release handler that calculates puts the caret at the end of the box it changed, and sets
// texts there again. What Tab or Ctrl+A selected (as Tab into the result box does) stays selected
// where the text is as it was and the box kept the focus: a value typed then replaces the old one
// instead of joining it.
void WTextBox::stelle_auswahl_wieder_her(const Auswahl& vorher) {
    QLineEdit* f = feld();
    if (!f || vorher.laenge == 0 || f->text() != vorher.text || f->window()->focusWidget() != f)
        return;
    if (f->selectionStart() == vorher.anfang && f->selectionLength() == vorher.laenge)
        return;
    // Qt keeps the caret at the end of a selection it was drawn towards.
    if (vorher.schreibmarke == vorher.anfang)
        f->setSelection(vorher.anfang + vorher.laenge, -vorher.laenge);
    else
        f->setSelection(vorher.anfang, vorher.laenge);
}

// While its widget is being destroyed the box is no line edit any more (feld() gives none), yet
// the widget's destructor still sends it events.
bool WTextBox::fuege_ein(QEvent* ereignis) {
    QLineEdit* f = feld();
    return f && weinzeilig::fuege_ein(*f, ereignis, !ruecknahme_beendet_);
}
