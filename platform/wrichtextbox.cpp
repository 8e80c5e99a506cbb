/*
 * Puts a rich text box's calls on a QTextEdit: contents go in and out as RTF or as cp1252 plain
 * text, and selection, search and line numbers work on its QTextDocument. Methods reach the widget
 * through qt_textedit() and test the result, so without one setters do nothing and getters return
 * an empty or fixed value. The document is the only copy of the text and of its modified flag.
 */
#include "platform/wrichtextbox.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cstring>

#include "platform/kern/cp1252.h"
#include "platform/kern/ganze_datei.h"
#include "platform/wrtf.h"
#include "platform/wtextansicht.h"
#include "platform/wumbruch.h"

QTextEdit* WRichTextBox::qt_textedit() const {
    return qobject_cast<QTextEdit*>(widget_.data());
}

bool WRichTextBox::anbinden(QWidget* widget, const char* klasse) {
    // Both must fit, the widget's type and the class name, which must not be null because strcmp
    // reads it.
    return qobject_cast<QTextEdit*>(widget) && std::strcmp(klasse, "WRichTextBox") == 0;
}

bool WRichTextBox::lade_inhalt(const QByteArray& daten, bool nur_text) {
    QTextEdit* t = qt_textedit();
    if (!t)
        return false;
    // The loaded text is where the user starts: not a step to undo, not a change of theirs.
    QTextDocument* dokument = t->document();
    // Switching undo off also drops the steps recorded so far, so undo cannot bring back the
    // previous contents.
    dokument->setUndoRedoEnabled(false);
    // Read without word wrapping, which a long run would make slow; the text then chooses.
    t->setWordWrapMode(QTextOption::WrapAnywhere);
    if (nur_text) {
        QString text = cp1252::dekodiere(daten);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t->setPlainText(text);
    } else {
        dokument->setDefaultFont(t->font());
        wrtf::lies(daten, *dokument);
    }
    wumbruch::passe_an(*t);
    dokument->setUndoRedoEnabled(true);
    // Has to follow the reading, which changes the document and can set the flag again.
    dokument->setModified(false);
    t->moveCursor(QTextCursor::Start);
    return true;
}

QByteArray WRichTextBox::GetContent(bool nur_text) const {
    QTextEdit* t = qt_textedit();
    if (!t)
        return {};
    if (nur_text) {
        QString text = t->toPlainText();
        // Reverses the line end change made in lade_inhalt: "a\nb" is written as the four bytes a,
        // CR, LF, b.
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        return cp1252::kodiere(text);
    }
    // A new default font lays the whole document out again: only when it is another font.
    if (t->document()->defaultFont() != t->font())
        t->document()->setDefaultFont(t->font());
    return wrtf::schreibe(*t->document());
}

bool WRichTextBox::Save(const WFilePath& datei, bool nur_text) const {
    // Without a widget the && stops before the file is touched; otherwise it would be replaced
    // with empty content. The modified flag is left as it was.
    return qt_textedit() && ersetze_datei_mit_ergebnis(datei.qt(), GetContent(nur_text)).gespeichert;
}

bool WRichTextBox::GetModified() const {
    return qt_textedit() && qt_textedit()->document()->isModified();
}

WString WRichTextBox::GetText() const {
    return qt_textedit() ? WString(qt_textedit()->toPlainText()) : WString("");
}

void WRichTextBox::SetText(const WString& text) {
    if (QTextEdit* t = qt_textedit())
        t->setPlainText(text.qt());
}

void WRichTextBox::SetReadOnly(bool nur_lesen) {
    if (QTextEdit* t = qt_textedit())
        t->setReadOnly(nur_lesen);
}

void WRichTextBox::nur_text_einfuegen(qsizetype zeichen, std::function<void()> abgelehnt) {
    if (auto* t = dynamic_cast<WTextAnsicht*>(qt_textedit())) {
        t->setAcceptRichText(false);
        t->begrenze_einfuegen(zeichen, std::move(abgelehnt));
    }
}

void WRichTextBox::bei_aenderung(std::function<void()> geaendert) {
    // With t as context the connection ends when the widget is destroyed. Each call adds a further
    // handler.
    if (QTextEdit* t = qt_textedit())
        QObject::connect(t->document(), &QTextDocument::contentsChanged, t, std::move(geaendert));
}

bool WRichTextBox::GetReadOnly() const {
    return qt_textedit() && qt_textedit()->isReadOnly();
}

void WRichTextBox::SetSelection(int anfang, int ende) {
    QTextEdit* t = qt_textedit();
    if (!t)
        return;
    // characterCount includes the final paragraph separator: "abc" counts 4, so the last cursor
    // position is 3.
    const int laenge = t->document()->characterCount() - 1;
    QTextCursor c(t->document());
    c.setPosition(std::clamp(anfang, 0, laenge));
    // The anchor stays at anfang and the cursor goes to ende, so (5, 2) selects backwards, while
    // GetSelectionStart still gives 2 and GetSelectionEnd 5.
    c.setPosition(std::clamp(ende, 0, laenge), QTextCursor::KeepAnchor);
    t->setTextCursor(c);
}

int WRichTextBox::GetSelectionStart() const {
    return qt_textedit() ? qt_textedit()->textCursor().selectionStart() : 0;
}

int WRichTextBox::GetSelectionEnd() const {
    return qt_textedit() ? qt_textedit()->textCursor().selectionEnd() : 0;
}

int WRichTextBox::FindText(const WString& text, int ab, bool gross_klein_beachten) const {
    if (!qt_textedit() || text.IsEmpty())
        return -1;
    const QString inhalt = qt_textedit()->toPlainText();
    if (ab < 0)
        ab = 0;
    if (ab > inhalt.size())
        return -1;
    return static_cast<int>(
        inhalt.indexOf(text.qt(), ab, gross_klein_beachten ? Qt::CaseSensitive : Qt::CaseInsensitive));
}

int WRichTextBox::LineFromChar(int position) const {
    QTextEdit* t = qt_textedit();
    if (!t)
        return 0;
    const QTextBlock block = t->document()->findBlock(std::max(0, position));
    return block.isValid() ? block.blockNumber() : std::max(0, t->document()->blockCount() - 1);
}

int WRichTextBox::GetLineCount() const {
    return qt_textedit() ? qt_textedit()->document()->blockCount() : 0;
}

void WRichTextBox::farben_anwenden() {
    faerbe({QPalette::Base}, {QPalette::Text}, false);
}
