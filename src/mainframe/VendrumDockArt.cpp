/*
 * Paints a sash in two passes: the whole rectangle in the pane background, then a narrower strip
 * in the sash colour over it. A vertical sash 4 wide at x 10 gets a strip 2 wide at x 11.
 */
#include "mainframe/VendrumDockArt.h"

#include <wx/dc.h>

#include "app/InterfaceOptions.h"

wxRect VxSashLineRect(const wxRect& sash, int orientation)
{
    if (orientation == wxVERTICAL)
        return wxRect(sash.x + 1, sash.y, sash.width - 2, sash.height);
    return wxRect(sash.x, sash.y + 1, sash.width, sash.height - 2);
}

void VendrumDockArtProvider::DrawSash(wxDC& dc, wxWindow* /*window*/, int orientation,
                                      const wxRect& rect)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(gPaneBackgroundColor));
    dc.DrawRectangle(rect);
    dc.SetBrush(wxBrush(gSashColor));
    dc.DrawRectangle(VxSashLineRect(rect, orientation));
}
