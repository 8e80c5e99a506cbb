#pragma once
// Base of every window object: forms and controls. A window object owns its Qt widget; deleting
// the object destroys the widget, and a widget that Qt deletes (with its parent) leaves the
// object without a window, never with a dangling one.
//
// A control is made in two steps, as on the original platform: the form creates the widgets of
// its dialog template, then the control object attaches to its template item by dialog id
// (Create). Geometry set by code is in pixels of the parent's client area.

#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "platform/kern/wcolor.h"
#include "platform/kern/wrect.h"
#include "platform/kern/wstring.h"
#include "platform/weventgenerator.h"
#include "platform/wfont.h"

class WWindow;
namespace wvorlage {
struct Vorlage;
}

namespace wfenster_intern {
// Carries the Qt events of a widget to its window object.
class Filter : public QObject {
  public:
    explicit Filter(WWindow* fenster) : fenster_(fenster) {}
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    WWindow* fenster_;
};
}  // namespace wfenster_intern

// The opaque handle by which a window is named to the layer (stacking order, owners).
using WWindowHandle = QWidget*;

class WWindow : public WEventGenerator {
  public:
    WWindow();
    ~WWindow() override;

    // Attaches the object to the template item `dialogId` of the parent, a form made from a
    // template whose window exists. False when there is no such item or it is of another class.
    virtual bool Create(WWindow* parent, int dialogId, const void* module = nullptr);

    // The widget of the template item `dialog_id` of a window made from a template, and that
    // template; null for any other window. A form answers (platform/wform.h).
    virtual QWidget* vorlagen_widget(int dialog_id) const;
    virtual const wvorlage::Vorlage* vorlage() const { return nullptr; }

    QWidget* qt_widget() const override { return widget_; }
    WWindowHandle GetHandle() const { return widget_; }
    bool HasWindow() const { return !widget_.isNull(); }

    bool GetVisible() const;
    virtual void SetVisible(bool sichtbar);
    bool GetEnabled() const;
    void SetEnabled(bool an);

    // The caption of a form, the content of a control.
    virtual WString GetText() const;
    virtual void SetText(const WString& text);
    int GetTextLength() const { return GetText().GetLength(); }

    void SetName(const WString& name);
    WString GetName() const;

    virtual void SetBackColor(const WColor& farbe);
    virtual void SetForeColor(const WColor& farbe);
    WColor GetBackColor() const { return hintergrund_; }
    WColor GetForeColor() const { return vordergrund_; }
    virtual void SetFont(const WFont& schrift, bool neu_zeichnen = true);
    const WFont& GetFont() const { return schrift_; }

    // Pixels of the parent's client area (for a form: the screen, frame included).
    virtual void SetRectangle(const WRect& rechteck, bool neu_zeichnen = true);
    virtual WRect GetRectangle() const;
    void SetTop(const int& oben, bool neu_zeichnen = true);
    void SetLeft(const int& links, bool neu_zeichnen = true);
    void SetWidth(const int& breite, bool neu_zeichnen = true);
    void SetHeight(const int& hoehe, bool neu_zeichnen = true);
    int GetTop() const { return GetRectangle().top; }
    int GetLeft() const { return GetRectangle().left; }
    int GetWidth() const { return GetRectangle().GetWidth(); }
    int GetHeight() const { return GetRectangle().GetHeight(); }

    bool SetFocus(bool an = true);
    bool HasFocus() const;

    bool CreateToolTip(bool, int) { return HasWindow(); }
    void SetToolTipText(const WString& text);
    WString GetToolTipText() const;

    // Paints what is pending now; marks the window for painting.
    void Update(bool nur_dieses = false);
    void Invalidate(bool hintergrund = true);

    // Called by the widget's event filter; true swallows the Qt event.
    virtual bool qt_ereignis(QObject* objekt, QEvent* ereignis);

    // Counts the changes of what a look at the control reads: whether it is shown and whether
    // read-only, and what its kind adds (a text box its text, a picture box its picture), whoever
    // made them: the user, the program, Qt itself. Whoever looked at the control and kept its count
    // knows by the same count that none of that changed since, and need not look again. A change
    // undone later still counts; a setter given the state the control is in counts nothing.
    std::uint64_t aenderungsstand() const { return aenderungsstand_; }

  protected:
    // Takes over a widget made for this object: the layer's filter goes on it.
    void uebernimm(QWidget* widget);
    // Carries the Qt events of another object (a viewport) to qt_ereignis too.
    void beobachte(QObject* objekt);
    // A control checks the class of its template item and connects to its widget.
    virtual bool anbinden(QWidget* widget, const char* klasse);
    // Re-applies colours on the widget (after a change or on attach).
    virtual void farben_anwenden();
    // Puts the object's own back and text colours on these palette roles; `fuellen` makes the
    // widget paint its background.
    void faerbe(std::initializer_list<QPalette::ColorRole> hinten,
                std::initializer_list<QPalette::ColorRole> vorn, bool fuellen);
    // The window a control was attached to by Create, null for a form.
    WWindow* eltern() const { return eltern_; }
    // A change of what its kind adds to the look at the control (aenderungsstand).
    void vermerke_aenderung() { ++aenderungsstand_; }

    QPointer<QWidget> widget_;
    WFont schrift_;
    bool eigene_schrift_ = false;
    QFont qt_schrift_;  // what the widget got from the last SetFont
    WColor hintergrund_;
    WColor vordergrund_{0, 0, 0};
    bool eigener_hintergrund_ = false;
    bool eigener_vordergrund_ = false;

  private:
    friend class wfenster_intern::Filter;
    // Counts the widget's own show, hide and read-only change, which Qt tells it by these events
    // however they were set.
    void vermerke_zustandsereignis(const QObject* objekt, const QEvent& ereignis);

    std::unique_ptr<wfenster_intern::Filter> filter_;
    WWindow* eltern_ = nullptr;
    std::uint64_t aenderungsstand_ = 0;
};

// The Qt colour of a layer colour.
QColor qt_farbe(const WColor& farbe);
