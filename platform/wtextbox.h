#pragma once
// A one-line text box. Events: ChangeEvent (the user changed the text: typing, paste, cut,
// undo), KeyDownEvent, CharacterPressEvent (a typed character after an unhandled key-down) and
// KeyUpEvent. A handler that returns true for KeyDown or CharacterPress swallows the key.
// A text that the program sets raises no event and is not cut to the text limit; the limit
// and the Windows-1252 rule only restrict what the user types or pastes. A paste or a drop puts
// in its first line (weinzeilig); the box never holds a control character.

#include "platform/wwindow.h"

class QLineEdit;

class WTextBox : public WWindow {
  public:
    WTextBox();
    ~WTextBox() override;

    WString GetText() const override;
    void SetText(const WString& text) override;

    void SetTextLimit(unsigned long grenze);
    unsigned long GetTextLimit() const { return grenze_; }
    void SetReadOnly(bool nur_lesen);
    bool GetReadOnly() const;

    void SetCaretPosition(int position, bool = true);
    int GetCaretPosition() const;
    void SetSelection(int anfang, int ende);
    bool HasSelectedText() const;

    // While one lives, setting the box to the text it already shows leaves its caret where it is.
    // For a step that puts the caret itself afterwards: moving it to the start and back would
    // only repaint the box.
    class SchreibmarkeBleibt {
      public:
        explicit SchreibmarkeBleibt(WTextBox* box);
        ~SchreibmarkeBleibt();
        SchreibmarkeBleibt(const SchreibmarkeBleibt&) = delete;
        SchreibmarkeBleibt& operator=(const SchreibmarkeBleibt&) = delete;

      private:
        WTextBox* box_;
        bool vorher_;
    };

    bool qt_ereignis(QObject* objekt, QEvent* ereignis) override;

    // Used by the input check: true when the user may turn `vorher` into `nachher`.
    bool erlaubt(const QString& nachher) const;
    // Cuts an insertion that would pass the text limit to the part that fits.
    void kuerze_auf_grenze(QString& nachher, int& stelle) const;

  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;
    void farben_anwenden() override;

  private:
    class Pruefer;
    QLineEdit* feld() const;
    // A paste or a drop into the box, as weinzeilig::fuege_ein handles it.
    bool fuege_ein(QEvent* ereignis);
    // The selected part of the text, and the text it is part of; none (laenge 0) without one.
    struct Auswahl {
        QString text;
        int anfang = 0;
        int laenge = 0;
        int schreibmarke = 0;
    };
    Auswahl auswahl() const;
    void stelle_auswahl_wieder_her(const Auswahl& vorher);
    // The bound widget as the line edit it is, known from the binding: every look at the box, a
    // key's many included, would cast it again.
    QPointer<QLineEdit> feld_;
    unsigned long grenze_ = 30000;
    int laenge_vorher_ = 0;
    bool nur_ziffern_ = false;
    bool programm_setzt_ = false;
    // The user's edit counted as Qt told it, ahead of its text's change (aenderungsstand).
    bool bearbeitung_gezaehlt_ = false;
    bool schreibmarke_bleibt_ = false;
    // The program set the text the box showed after the user had edited it: what Qt's history
    // holds from before is no step to undo, and the context menu's Undo and Redo are greyed out
    // until a text of the program's own clears that history.
    bool ruecknahme_beendet_ = false;
    int alles_waehlende_taste_ = 0;  // the key of the last Ctrl+A pressed here, until it comes up
    Pruefer* pruefer_ = nullptr;
};
