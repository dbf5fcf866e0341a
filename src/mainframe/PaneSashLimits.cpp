// The limit of a dock's sash: the docks around the centre panes grow only
// as far as the centre panes keep their least size.

#include <algorithm>

#include "mainframe/MainFrame.h"

wxMyAuiManager::wxMyAuiManager(wxWindow* managedWindow, unsigned int flags)
    : wxAuiManager(managedWindow, flags)
{
    // Bound handlers run before the toolkit's own table, which then reads
    // the event as moved here.
    Bind(wxEVT_MOTION, &wxMyAuiManager::KeepCentreLeastSize, this);
    Bind(wxEVT_LEFT_UP, &wxMyAuiManager::KeepCentreLeastSize, this);
}

bool wxMyAuiManager::CentreRoom(bool across, int& room) const
{
    // The centre panes share one column: each keeps the column's width, and
    // the column's height is shared out above each pane's least height.
    bool found = false;
    room = 0;
    for (size_t i = 0; i < m_panes.GetCount(); ++i) {
        const wxAuiPaneInfo& pane = m_panes.Item(i);
        if (!pane.IsShown() || !pane.IsDocked() || pane.dock_direction != wxAUI_DOCK_CENTER)
            continue;
        const int least = std::max(0, across ? pane.min_size.x : pane.min_size.y);
        const int spare = (across ? pane.rect.width : pane.rect.height) - least;
        if (!found)
            room = spare;
        else
            room = across ? std::min(room, spare) : room + spare;
        found = true;
    }
    room = std::max(0, room);
    return found;
}

void wxMyAuiManager::KeepCentreLeastSize(wxMouseEvent& event)
{
    event.Skip();
    if (m_action != actionResize)
        return;
    // A live step of the drag lays the panes out anew and rebuilds the
    // parts; the toolkit finds the dragged sash again by its place in the
    // list, and so does this.
    const wxAuiDockUIPart* sash = m_actionPart;
    if (m_currentDragItem >= 0 && static_cast<size_t>(m_currentDragItem) < m_uiParts.GetCount())
        sash = &m_uiParts.Item(static_cast<size_t>(m_currentDragItem));
    if (sash == nullptr || sash->type != wxAuiDockUIPart::typeDockSizer || sash->dock == nullptr)
        return;
    const int direction = sash->dock->dock_direction;
    int room = 0;
    if (!CentreRoom(direction == wxAUI_DOCK_LEFT || direction == wxAUI_DOCK_RIGHT, room))
        return;
    // The toolkit puts the sash where the pointer is, less where on the sash
    // the drag began; the dock grows by as much as the sash moves toward
    // the centre.
    switch (direction) {
    case wxAUI_DOCK_LEFT:
        event.m_x = std::min(event.m_x, sash->rect.x + room + m_actionOffset.x);
        break;
    case wxAUI_DOCK_RIGHT:
        event.m_x = std::max(event.m_x, sash->rect.x - room + m_actionOffset.x);
        break;
    case wxAUI_DOCK_TOP:
        event.m_y = std::min(event.m_y, sash->rect.y + room + m_actionOffset.y);
        break;
    case wxAUI_DOCK_BOTTOM:
        event.m_y = std::max(event.m_y, sash->rect.y - room + m_actionOffset.y);
        break;
    default:
        break;
    }
}
