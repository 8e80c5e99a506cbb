#pragma once
// A rich text box. lade_inhalt and Save read and write the whole content, as Rich Text (second
// argument false) or as plain Windows-1252 text (true). A save replaces the file atomically: a failed
// write keeps the old file. The user's typing raises no event of the program's.

#include <QByteArray>
#include <functional>

#include "platform/kern/wfilepath.h"
#include "platform/wwindow.h"

class QTextEdit;

class WRichTextBox : public WWindow {
  public:
    // Load from a file's bytes that the caller has read already.
    bool lade_inhalt(const QByteArray& daten, bool nur_text = false);
    bool Save(const WFilePath& datei, bool nur_text = false) const;
    // The bytes that Save writes.
    QByteArray GetContent(bool nur_text = false) const;
    // True once the user changed the content after the last load (an undo back to it clears it).
    bool GetModified() const;

    // The plain text, paragraphs separated by "\n".
    WString GetText() const override;
    void SetText(const WString& text) override;
    void SetReadOnly(bool nur_lesen);
    bool GetReadOnly() const;
    // A paste or a drop goes in as plain text, so that what shows is what the plain text keeps;
    // one of more than `zeichen` characters inserts nothing and runs `abgelehnt` instead.
    void nur_text_einfuegen(qsizetype zeichen, std::function<void()> abgelehnt);
    // Runs `geaendert` after each change of the content.
    void bei_aenderung(std::function<void()> geaendert);

    // Selection and search over the plain text (character positions).
    void SetSelection(int anfang, int ende);
    int GetSelectionStart() const;
    int GetSelectionEnd() const;
    // The position of the next occurrence at or after `ab`, -1 when none.
    int FindText(const WString& text, int ab, bool gross_klein_beachten = false) const;
    // The line (paragraph) number of a character position, counted from 0.
    int LineFromChar(int position) const;
    int GetLineCount() const;

    QTextEdit* qt_textedit() const;

  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;
    void farben_anwenden() override;
};
