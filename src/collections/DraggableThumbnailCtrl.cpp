/*
 * Turns mouse presses into selections, drags and right-click events. A left press on an item arms
 * m_press, which then ends in one of two ways: enough motion starts the derived class's
 * DragSelection, or the button is released. Either way the press is disarmed before it is acted
 * on, and a selection that was held back is applied only if no drop took place.
 */
#include "collections/DraggableThumbnailCtrl.h"

wxIMPLEMENT_ABSTRACT_CLASS(vxDraggableThumbnailCtrl, wxThumbnailCtrl);

wxBEGIN_EVENT_TABLE(vxDraggableThumbnailCtrl, wxThumbnailCtrl)
    EVT_LEFT_DOWN(vxDraggableThumbnailCtrl::OnLeftClick)
    EVT_MOTION(vxDraggableThumbnailCtrl::OnMotion)
    EVT_LEFT_UP(vxDraggableThumbnailCtrl::OnLeftUp)
    EVT_RIGHT_DOWN(vxDraggableThumbnailCtrl::OnRightClick)
wxEND_EVENT_TABLE()

vxDraggableThumbnailCtrl::vxDraggableThumbnailCtrl(wxWindow* parent, wxWindowID id,
                                                   const wxPoint& pos, const wxSize& size,
                                                   long style, const wxSize& imageSize)
    : wxThumbnailCtrl(parent, id, pos, size, style, imageSize)
{
}

void vxDraggableThumbnailCtrl::OnLeftClick(wxMouseEvent& event)
{
    SetFocus();
    // A press left over from an earlier click must not start a drag with its old position and
    // index.
    m_press.Disarm();
    int index = -1;
    if (!HitTest(event.GetPosition(), index)) {
        DoSelection(-1, 0);
        return;
    }
    const int flags = wxThumbnailModifierFlags(event);
    // A press on a selected item holds its click selection back, so that a
    // group of selected items can be dragged.
    const bool wasSelected = IsSelected(index);
    // With items 2, 3 and 4 selected, a plain press on 3 leaves all three selected for dragging;
    // releasing without a drag then reduces the selection to 3.
    if (!wasSelected) {
        EnsureVisible(index);
        DoSelection(index, flags);
    }
    // Paints the new selection now, before a drag can take over event handling.
    Update();
    if (!OnItemPressed())
        return;
    // The drag itself starts once the pointer has moved far enough.
    m_press.Arm(event.GetPosition(), index, flags, wasSelected);
}

void vxDraggableThumbnailCtrl::OnMotion(wxMouseEvent& event)
{
    if (!m_press.ShouldStart(event)) {
        event.Skip();
        return;
    }
    const vxPendingDrag press = m_press;
    // Disarming before the drag keeps motion events that arrive while it runs from starting a
    // second one; the copy preserves what FinishPressWithoutDrop needs.
    m_press.Disarm();
    const wxDragResult result = DragSelection();
    // After a copy or move the dragged group stays as the drop left it, and wxDragError also
    // applies no click selection.
    if (result == wxDragNone || result == wxDragCancel)
        FinishPressWithoutDrop(press);
}

void vxDraggableThumbnailCtrl::OnLeftUp(wxMouseEvent& event)
{
    // A press that already became a drag was disarmed in OnMotion, so its selection is not applied
    // twice.
    if (m_press.armed) {
        const vxPendingDrag press = m_press;
        m_press.Disarm();
        FinishPressWithoutDrop(press);
    }
    event.Skip();
}

void vxDraggableThumbnailCtrl::FinishPressWithoutDrop(const vxPendingDrag& press)
{
    // The index is checked again because the items may have changed since the press.
    if (!press.wasSelected || press.index < 0 || press.index >= GetCount())
        return;
    EnsureVisible(press.index);
    DoSelection(press.index, press.flags);
}

void vxDraggableThumbnailCtrl::OnRightClick(wxMouseEvent& event)
{
    SetFocus();
    m_press.Disarm();
    int index = -1;
    if (HitTest(event.GetPosition(), index)) {
        if (!IsSelected(index)) {
            EnsureVisible(index);
            // Flags of 0 ignore Ctrl and Shift, so the menu acts on this item alone.
            DoSelection(index, 0);
        }
        Update();
    } else {
        // Handlers can tell a click on empty space by the index -1, whatever HitTest stored.
        index = -1;
        DoSelection(-1, 0);
    }
    SendThumbnailEvent(wxEVT_COMMAND_THUMBNAIL_RIGHT_CLICK, index, 0);
}
