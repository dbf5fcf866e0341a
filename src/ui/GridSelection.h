#pragma once

// The selection arithmetic of a grid of equal cells, apart from any window:
// which items are selected (in the order they were selected), the anchor a
// shift-click extends from, the focus item, where a navigation key goes and
// how far the view scrolls to show an item. wxThumbnailCtrl keeps one of these
// and only paints and sends events.

#include <vector>

class vxGridSelection {
public:
    const std::vector<int>& Selections() const { return m_selections; }
    std::vector<int> SortedSelections() const;
    bool IsSelected(int index) const;
    int Anchor() const { return m_anchor; }
    int LastSelected() const { return m_lastSelected; }
    int Focus() const { return m_focus; }

    // Selects or deselects one item; it becomes the anchor and the focus.
    void Select(int index, bool select);
    // Empties the selection and forgets anchor and focus.
    void Clear();
    // Forgets anchor and focus, keeping the selection (after items moved).
    void ForgetPlaces();
    // Moves the focus (and the last selected item) without selecting.
    void SetFocus(int index);
    // Moves only the focus, as a right click does.
    void SetFocusOnly(int index) { m_focus = index; }
    // Replaces the selection by these indexes (after a sort), forgetting places.
    void Reset(std::vector<int> selections);

    // The click rule on a grid of `count` items: index -1 deselects all, a
    // command click toggles, a shift click selects the run from the anchor, a
    // plain click selects the item alone. Without `multiple` every click is
    // plain. Gives the items whose state may have changed, in the order the
    // grid reports them.
    std::vector<int> Click(int index, bool command, bool shift, bool multiple, int count);

    // Keeps the indexes right when an item is inserted at `pos` or removed.
    void ItemInserted(int pos);
    void ItemDeleted(int index);

private:
    std::vector<int> m_selections;
    int m_anchor = -1;
    int m_lastSelected = -1;
    int m_focus = -1;
};

// Where a navigation key moves from `current` on a grid of `count` items laid
// out `perRow` to a row with `rowsPerPage` rows showing: the target index, or
// -1 when the key goes nowhere (the first or last row, an unknown key). Keys
// are the toolkit's WXK_ codes.
int vxGridKeyTarget(int keyCode, int current, int count, int perRow, int rowsPerPage);

// What the scroll arithmetic needs to know about the view and one item, in
// pixels of the whole (unscrolled) grid.
struct vxGridScrollView {
    int itemTop = 0;
    int itemHeight = 0;
    int viewTop = 0;       // first pixel row shown
    int clientHeight = 0;  // rows shown
    int rowStep = 0;       // cell height plus spacing
    int pixelsPerUnit = 0; // the scroll unit
};

// The scroll position (in units) that shows the item, or -1 when it already
// shows. When the item sticks out on both sides, `preferTop` says which edge
// is brought in: the top for keys that move backwards, else the bottom.
int vxGridScrollPosition(const vxGridScrollView& view, bool preferTop);
