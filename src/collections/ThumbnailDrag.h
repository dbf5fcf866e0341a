#pragma once

// Dragging from a thumbnail view. A press on an item only arms a drag; the
// drag starts once the pointer has moved past the system's drag threshold
// with the button held, and a release before that ends the press as a drag
// that dropped nothing. Drags carry the program's clipboard format and show
// the copy, move and refused pictures.

#include <functional>

#include <wx/dnd.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxMouseEvent;
class wxWindow;

// A press that may become a drag.
struct vxPendingDrag {
    bool armed = false;
    wxPoint start;          // where the button went down (client coordinates)
    int index = -1;         // the item pressed
    int flags = 0;          // its modifier flags
    bool wasSelected = false;

    void Arm(const wxPoint& at, int item, int modifiers, bool selectedBefore);
    void Disarm() { armed = false; }
    // True when the event is motion with the left button held past the
    // threshold from the press.
    bool ShouldStart(const wxMouseEvent& event) const;
};

// How far the pointer must travel, per axis, before a drag starts: the
// system's setting, or 4 pixels when it gives none.
wxSize VxDragThreshold();

// Runs a drag of the text from the window until it ends and returns its
// result; move or copy only. Tests replace it; an empty function restores
// the toolkit's drag.
using vxDoDragDropFunction =
    std::function<wxDragResult(wxWindow* source, const wxString& text, bool allowMove)>;
void VxSetDoDragDropFunction(vxDoDragDropFunction function);
wxDragResult VxDoDragDrop(wxWindow* source, const wxString& text, bool allowMove);

// Whether Option (the Alt key) is held now, as a drop reads it. Tests
// replace it; an empty function restores the toolkit's mouse state.
using vxOptionKeyFunction = std::function<bool()>;
void VxSetOptionKeyFunction(vxOptionKeyFunction function);
bool VxIsOptionKeyDown();
