#pragma once
// The platform's common dialogs: the find dialog and the print dialog. They belong to an owner
// window and are shown on demand.
//
// WFindReplaceDialog is modeless: PromptForFind opens it (or brings the open one forward), the
// last text kept and selected. "Weitersuchen" raises FindReplaceEvent, "Abbrechen" and the close
// box raise DestroyEvent and close it.

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/kern/wstring.h"
#include "platform/weventgenerator.h"

class WWindow;
class WPrinterCanvas;

class WCommonDialog : public WEventGenerator {
  public:
    void SetOwner(WWindow* besitzer) { besitzer_ = besitzer; }
    WWindow* GetOwner() const { return besitzer_; }
    void SetTitle(const WString& titel) { titel_ = titel; }
    const WString& GetTitle() const { return titel_; }
    void SetStyle(unsigned stil) { stil_ = stil; }
    unsigned GetStyle() const { return stil_; }

  protected:
    WWindow* besitzer_ = nullptr;
    WString titel_ = "";
    unsigned stil_ = 0;
};

class WFindReplaceDialog : public WCommonDialog {
  public:
    WFindReplaceDialog();
    ~WFindReplaceDialog() override;

    bool PromptForFind();
    WString GetFindText() const;
    void SetFindText(const WString& text);
    bool IsOpen() const { return !dialog_.isNull(); }
    // Closes the dialog as "Abbrechen" does.
    void Close();

    QDialog* qt_dialog() const { return dialog_; }
    QWidget* qt_widget() const override;

  private:
    void schliesse();
    void waehle_suchtext();
    QPointer<QDialog> dialog_;
    QPointer<QLineEdit> feld_;
    WString text_ = "";
};

// The print dialog: the system's dialog, in which a printer or a PDF file can be chosen.
class WPrintDialog : public WCommonDialog {
  public:
    WPrintDialog();
    ~WPrintDialog() override;

    void SetCopies(int anzahl) { kopien_ = anzahl; }
    int GetCopies() const { return kopien_; }

    // Shows the modal dialog with that caption over `besitzer`; false when the user cancels or
    // no printer can be chosen.
    bool Prompt(WWindow* besitzer, const WString& titel);
    // A canvas on the printer chosen by the last Prompt that returned true; null before.
    // The caller owns it.
    std::unique_ptr<WPrinterCanvas> GetPrinterCanvas();

    // Test switch: while set, Prompt shows no dialog; the hook gets the dialog and its caption
    // and returns the canvas to print on, null for a cancelled dialog.
    using TestHook =
        std::function<std::unique_ptr<WPrinterCanvas>(const WPrintDialog&, const WString& titel)>;
    static void SetTestHook(TestHook hook);

  private:
    int kopien_ = 1;
    std::unique_ptr<WPrinterCanvas> gewaehlt_;
};
