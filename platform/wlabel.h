#pragma once
// A static text. Always plain text (hints contain "<"). In the Symbol font the stored Latin
// letters show as the Greek letters of that font; GetText gives back what was set. Event:
// LeftButtonDoubleEvent, unless the template says the label reports no clicks.

#include "platform/wwindow.h"

class QLabel;

class WLabel : public WWindow {
  public:
    WString GetText() const override { return text_; }
    void SetText(const WString& text) override;
    void SetFont(const WFont& schrift, bool neu_zeichnen = true) override;

    // Resizes the label to its text at every SetText.
    void SetAutoSize(bool an);
    bool GetAutoSize() const { return auto_groesse_; }
    void SetAlignment(Qt::Alignment ausrichtung);
    // Where the label draws its text, in its own coordinates: the text's left end on its baseline.
    WPoint textanfang() const;

    bool qt_ereignis(QObject* objekt, QEvent* ereignis) override;

  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;
    void farben_anwenden() override;

  private:
    QLabel* label() const;
    void zeige();
    WString text_ = "";
    bool auto_groesse_ = false;
};
