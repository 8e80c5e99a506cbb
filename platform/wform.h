#pragma once
// Forms: top-level windows made from a dialog template. The form's window holds the menu bar
// and, below it, the client area in which the template's controls lie.
//
// Events of a form: CreateEvent (synchronously inside CreateFromTemplate, after the template's
// widgets exist), ActivateEvent (the window became the active one), CloseEvent (the close box,
// the window manager's close, or a posted Close; when no handler handles it the window is
// destroyed), DestroyEvent (inside Destroy, once the window is hidden, before it goes).

#include <QFrame>
#include <QHash>
#include <QMenuBar>
#include <QScrollArea>
#include <QWindow>
#include <memory>
#include <optional>
#include <vector>

#include "platform/wbitmap.h"
#include "platform/wdialogunits.h"
#include "platform/wwindow.h"

namespace wvorlage {
struct Vorlage;
}
class WMenu;

// A widget across the foot of a window (a line of messages) that can also show itself short: a line
// for each of its messages, the rest of one a click away. The window asks for the short form where
// the whole one would leave the screen, and scrolls it where even that has no room there.
class WFuss : public QFrame {
  public:
    using QFrame::QFrame;
    virtual void zeige_kurz(bool kurz) = 0;
};

class WForm : public WWindow {
  public:
    WForm();
    ~WForm() override;

    virtual bool Initialize() { return true; }

    // Makes the window and the template's control widgets, then runs the CreateEvent. The
    // template name is compared without regard to case. False when there is no such template
    // or the window exists already.
    bool CreateFromTemplate(WWindow* parent, const WString& vorlagen_name, const void* module = nullptr);

    // Centres the window over its parent (the main form over the screen's work area), kept
    // inside the work area. A minimised window is not moved.
    bool Center();

    // Posts a close request; false and nothing done when there is no window. Posted closes run
    // in posting order once the current handler has returned.
    bool Close();

    bool SetMenu(WMenu* menue);
    bool ClearMenu();
    WMenu* GetMenu() const { return menue_; }

    bool SetIcon(const WIcon& symbol);

    WString GetText() const override;
    void SetText(const WString& text) override;
    void SetRectangle(const WRect& rechteck, bool neu_zeichnen = true) override;
    WRect GetRectangle() const override;
    void SetVisible(bool sichtbar) override;
    void SetFont(const WFont& schrift, bool neu_zeichnen = true) override;

    // The client area (below the menu bar) in which the controls lie.
    QWidget* client() const { return client_; }
    // A widget across the foot of the window, below the client area, in the template's font: the
    // window grows by its height while it shows, so that it covers no control and the controls stay
    // where they are. Where that would leave the work area, the window moves up, then the foot takes
    // the client area's rows below its lowest control (group boxes aside), then it shows short, then
    // it scrolls in the rows there are. The window keeps its menu bar and its foot on the work area: one taller
    // than the work area stands at its top while the foot shows, the foot above the work area's
    // bottom. Where even there the work area ends above the lowest control, the window is as high
    // as the work area, foot or none, and its client area scrolls in the rows above the foot, which
    // shows short there. On a work area narrower than the window and than passe_breite_an_unter's
    // width it is as wide as the work area and its client area scrolls sideways in those rows. All
    // this is fitted again when the window goes to another screen or its screen's work area changes.
    // One per window; fuss_geaendert after its content changed its height.
    void setze_fuss(WFuss* fuss);
    WFuss* fuss() const { return fuss_; }
    void fuss_geaendert();
    // The narrowest work area the window is laid out across as it is, overhanging it where it is
    // wider; on a narrower one it is fitted to the work area's width. None till this is called.
    void passe_breite_an_unter(int breite) { quer_unter_ = breite; }
    // Where the foot scrolls: brings `teil` of it (a message the user opened) into sight from its
    // top, with the buttons beside its first line.
    void zeige_im_fuss(const QWidget* teil);
    const DialogEinheiten& einheiten() const { return einheiten_; }
    // The widget of a template item, null when there is none.
    QWidget* vorlagen_widget(int dialog_id) const override { return elemente_.value(dialog_id); }
    const wvorlage::Vorlage* vorlage() const override { return vorlage_; }

    bool qt_ereignis(QObject* objekt, QEvent* ereignis) override;

  protected:
    // Destroys the window: DestroyEvent first, then the widget goes.
    bool zerstoere_fenster();
    void farben_anwenden() override;

  private:
    void lege_menue_an();

    const wvorlage::Vorlage* vorlage_ = nullptr;
    DialogEinheiten einheiten_{6, 13};
    QPointer<QWidget> client_;
    QHash<int, QPointer<QWidget>> elemente_;
    WMenu* menue_ = nullptr;
    QPointer<QMenuBar> menueleiste_;
    std::optional<WRect> wunsch_rechteck_;
    QPointer<WFuss> fuss_;
    QPointer<QScrollArea> fuss_bereich_;  // the rows it shows in, which scroll it where it is higher
    int fuss_hoehe_ = 0;                  // its height
    int fuss_platz_ = 0;                  // the height of the rows it shows in
    int unter_fuss_ = 0;                  // the window's rows below those, which lie below the work area
    int zuwachs_ = 0;                     // the height the window has grown by for it (shrunk: negative)
    int schmaler_ = 0;                    // how much narrower than its controls the work area made it
    int quer_unter_ = 0;                  // the work area's width below which that may be
    int verschiebung_ = 0;                // how far the window was moved up for it (down where negative)
    int oben_ohne_fuss_ = 0;              // the top of its frame before that
    // The rows the client area scrolls in where the work area is lower than its controls; null till then.
    QPointer<QScrollArea> steuer_bereich_;
    bool steuerung_rollt_ = false;               // the client area in those rows
    QPointer<QWindow> gefolgt_;                  // the window whose screen it follows, once shown
    std::unique_ptr<QObject> bildschirm_wache_;  // the receiver of its screen changes
    std::unique_ptr<QObject> flaechen_wache_;    // that of its screen's work area's changes
    int fuss_hoehe() const;
    int fuss_hoehe(int breite) const;
    int fuss_breite(bool rollt, int fenster_breite) const;
    int ganze_fusszeilen(int raum, int breite) const;
    int freie_zeilen(int client_hoehe) const;
    int menue_hoehe() const;
    void lege_aus();
    void lass_steuerung_rollen(bool hoch, bool quer);
    void folge_bildschirm();
    void folge_flaeche(QScreen* bildschirm);
};

class WModelessDialog : public WForm {
  public:
    // Runs the DestroyEvent and destroys the window; false when there is none. The object stays.
    bool Destroy() { return zerstoere_fenster(); }
};

// The platform's embedding of controls: nothing to do with this layer.
class WOleContainer {
  public:
    explicit WOleContainer(WWindow* = nullptr) {}
    bool InitializeContainer() { return true; }
    bool UninitializeContainer() { return true; }
    bool SetDesignMode(bool) { return true; }
};

class WOptima {
  public:
    // The window's icon; the main window's icon is the application's icon too.
    static bool SetFormIcon(WForm* form, bool hauptfenster, const WIcon& symbol);
    // Stacking and tab order: the first control on top, the tab key follows the list. Controls
    // without a tab stop take the focus only by a click.
    static bool SetInitialControlZOrder(const std::vector<WWindowHandle>& fenster);
};
