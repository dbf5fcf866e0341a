/*
 * Carries an item index and modifier bits from the grid to its handlers, and supplies the event
 * types and event table macros that bind them. The sender fills in both values before dispatch and
 * a handler reads them back. Being a command event underneath, it climbs the parent windows until
 * a handler takes it.
 */
#pragma once

// Notifications of the thumbnail grid: selection changes, clicks and the
// Return key, each with the item index (-1 for none) and the modifier keys.

#include <wx/event.h>

// Modifier flags of a thumbnail event.
enum {
    // Single bits that are or-ed together: Shift with Alt gives 0x05.
    wxTHUMBNAIL_SHIFT_DOWN = 0x01,
    wxTHUMBNAIL_CMD_DOWN = 0x02,
    wxTHUMBNAIL_ALT_DOWN = 0x04,
};

class wxThumbnailEvent : public wxNotifyEvent {
public:
    explicit wxThumbnailEvent(wxEventType commandType = wxEVT_NULL, int winid = 0)
        : wxNotifyEvent(commandType, winid)
    {
    }
    // Both fields must be copied here, or a cloned event would arrive with index -1 and no flags.
    wxThumbnailEvent(const wxThumbnailEvent& event)
        : wxNotifyEvent(event), m_itemIndex(event.m_itemIndex), m_flags(event.m_flags)
    {
    }

    // Queued events are delivered as clones, so this must return the full derived type.
    wxEvent* Clone() const override { return new wxThumbnailEvent(*this); }

    int GetIndex() const { return m_itemIndex; }
    void SetIndex(int index) { m_itemIndex = index; }
    int GetFlags() const { return m_flags; }
    void SetFlags(int flags) { m_flags = flags; }

private:
    int m_itemIndex = -1;
    int m_flags = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(wxThumbnailEvent);
};

typedef void (wxEvtHandler::*wxThumbnailEventFunction)(wxThumbnailEvent&);

extern const wxEventType wxEVT_COMMAND_THUMBNAIL_ITEM_SELECTED;
extern const wxEventType wxEVT_COMMAND_THUMBNAIL_ITEM_DESELECTED;
extern const wxEventType wxEVT_COMMAND_THUMBNAIL_LEFT_CLICK;
extern const wxEventType wxEVT_COMMAND_THUMBNAIL_MIDDLE_CLICK;
extern const wxEventType wxEVT_COMMAND_THUMBNAIL_RIGHT_CLICK;
extern const wxEventType wxEVT_COMMAND_THUMBNAIL_LEFT_DCLICK;
extern const wxEventType wxEVT_COMMAND_THUMBNAIL_RETURN;

#define wxThumbnailEventHandler(func) wxEVENT_HANDLER_CAST(wxThumbnailEventFunction, func)

// Pastes the suffix onto the constant's prefix, so LEFT_CLICK must match
// wxEVT_COMMAND_THUMBNAIL_LEFT_CLICK exactly.
#define wx__DECLARE_THUMBNAILEVT(type, id, fn) \
    wx__DECLARE_EVT1(wxEVT_COMMAND_THUMBNAIL_##type, id, wxThumbnailEventHandler(fn))

#define EVT_THUMBNAIL_ITEM_SELECTED(id, fn) wx__DECLARE_THUMBNAILEVT(ITEM_SELECTED, id, fn)
#define EVT_THUMBNAIL_ITEM_DESELECTED(id, fn) wx__DECLARE_THUMBNAILEVT(ITEM_DESELECTED, id, fn)
#define EVT_THUMBNAIL_LEFT_CLICK(id, fn) wx__DECLARE_THUMBNAILEVT(LEFT_CLICK, id, fn)
#define EVT_THUMBNAIL_MIDDLE_CLICK(id, fn) wx__DECLARE_THUMBNAILEVT(MIDDLE_CLICK, id, fn)
#define EVT_THUMBNAIL_RIGHT_CLICK(id, fn) wx__DECLARE_THUMBNAILEVT(RIGHT_CLICK, id, fn)
#define EVT_THUMBNAIL_LEFT_DCLICK(id, fn) wx__DECLARE_THUMBNAILEVT(LEFT_DCLICK, id, fn)
#define EVT_THUMBNAIL_RETURN(id, fn) wx__DECLARE_THUMBNAILEVT(RETURN, id, fn)
