#pragma once
// A list of texts. A sorted list puts each added text at its place by the layer's one
// comparison (vergleiche_listentexte), so every sorted list and every search over it agree. Events:
// DoubleClickEvent, LeftButtonDownEvent (before the click selects), KeyDownEvent (true swallows the key). A
// selection that the program sets raises no event.

#include <vector>

#include "platform/wwindow.h"

class QListWidget;

class WListBox : public WWindow {
  public:
    // Adds a text at `position` (-1: at the end, or at its sorted place in a sorted list);
    // returns the index it got.
    int Add(const WString& text, int position = -1, void* daten = nullptr, bool neu_zeichnen = true);
    // Adds the texts as Add(text) one after the other would, without item data. Texts that come
    // in the list's order behind its last row go in at once, which a long list fills much faster.
    void AddItems(const std::vector<WString>& texte);
    // The same for texts that the caller already knows in the list's order behind its last row
    // (an order worked out with vergleiche), so that none is compared again.
    void haenge_geordnet_an(const std::vector<WString>& texte);
    bool Delete(int index);
    void Reset();

    int GetCount() const;
    WString GetText(int index) const;
    using WWindow::GetText;
    void* GetItemData(int index) const;

    // The selected index, -1 when none.
    int GetSelected() const;
    // Index -1 selects nothing; the caret then goes back to the first row.
    bool SetSelected(int index, bool ausgewaehlt = true);
    // The row at a point of the list's client area, -1 where there is none (below the last row).
    int GetIndexAt(const WPoint& punkt) const;
    int GetTopIndex() const;
    bool SetTopIndex(int index);

    bool IsSorted() const { return sortiert_; }

    // The comparison of sorted lists: < 0, 0, > 0.
    static int vergleiche(const QString& a, const QString& b);

    bool qt_ereignis(QObject* objekt, QEvent* ereignis) override;

  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;

  private:
    QListWidget* liste() const;
    // Without a selection the caret stays on the first row, so the list shows from its top.
    void caret_oben_lassen();
    bool sortiert_ = false;
};
