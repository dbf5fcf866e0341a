#pragma once

// The pane manager's art: a sash is a line of the sash colour between two
// pixels of the pane background.

#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>

// The stretch of a sash drawn in the sash colour: inset by 1 pixel on the left
// and right of a vertical sash, at the top and bottom of any other.
wxRect VxSashLineRect(const wxRect& sash, int orientation);

class VendrumDockArtProvider : public wxAuiDefaultDockArt {
public:
    void DrawSash(wxDC& dc, wxWindow* window, int orientation, const wxRect& rect) override;
};
