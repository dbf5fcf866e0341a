#pragma once

// What the browser views and the collection views share of the mouse. A
// press on an item selects it at once (Ctrl toggles, Shift extends from the
// anchor) and arms a drag of the selection, which starts once the pointer
// has moved past the drag threshold with the button held. A press on an
// item that is already selected holds its click selection back, so that a
// group of selected items can be dragged, and applies it when the press ends
// without a drop. A press on empty space clears the selection. A right click
// selects the item unless it is selected already (empty space clears the
// selection) and sends the right-click event, whose handler shows the menu.
// What is dragged, and whether it may move, is each view's own.

#include <wx/dnd.h>

#include "collections/ThumbnailDrag.h"
#include "ui/ThumbnailCtrl.h"

class vxDraggableThumbnailCtrl : public wxThumbnailCtrl {
public:
    vxDraggableThumbnailCtrl() = default;
    vxDraggableThumbnailCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style, const wxSize& imageSize);

    // Event handlers (public so that tests can drive them directly).
    void OnLeftClick(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightClick(wxMouseEvent& event);

protected:
    // Run by a press on an item once its selection is made; false keeps the
    // press from becoming a drag.
    virtual bool OnItemPressed() { return true; }
    // Drags the selected items until the drag ends and returns its result;
    // wxDragError when there was nothing to drag.
    virtual wxDragResult DragSelection() = 0;

private:
    // The click selection a press held back, applied when it ended without
    // a drop.
    void FinishPressWithoutDrop(const vxPendingDrag& press);

    vxPendingDrag m_press;

    wxDECLARE_EVENT_TABLE();
    wxDECLARE_ABSTRACT_CLASS(vxDraggableThumbnailCtrl);
};
