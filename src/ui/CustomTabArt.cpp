/*
 * Gives notebook tabs their colours and border. The colours are chosen once, in the constructor,
 * so an art object made before the interface mode changes keeps its old ones, and so do its
 * clones.
 */
#include "ui/CustomTabArt.h"

#include <wx/dc.h>

#include "app/InterfaceOptions.h"
#include "ui/ScreenScale.h"

vxCustomTabArt::vxCustomTabArt()
{
    const bool dark = gInterfaceColorMode == 2;
    m_borderColour = dark ? wxColour(100, 100, 100) : wxColour(160, 160, 160);
    SetColour(dark ? wxColour(40, 40, 40) : wxColour(230, 230, 230));
    SetActiveColour(dark ? wxColour(30, 30, 30) : wxColour(250, 250, 250));
}

wxAuiTabArt* vxCustomTabArt::Clone()
{
    return new vxCustomTabArt(*this);
}

void vxCustomTabArt::DrawBorder(wxDC& dc, wxWindow* /*wnd*/, const wxRect& rect)
{
    const int x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    const int tabStrip = ScreenScale(23);

    // The background colour covers the top row and both side columns first. The side lines then
    // start below the tab strip, which leaves the border open beside the tabs.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(m_bkBrush);
    dc.DrawRectangle(x, y, w, 1);
    dc.DrawRectangle(x, y, 1, h);
    dc.DrawRectangle(x + w - 1, y, 1, h);

    dc.SetPen(wxPen(m_borderColour, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawLine(x, y + tabStrip, x, y + h);
    dc.DrawLine(x, y + h - 1, x + w - 1, y + h - 1);
    // A line leaves out its end point, so the bottom line stops short of the right corner and this
    // one, starting there, fills it.
    dc.DrawLine(x + w - 1, y + h - 1, x + w - 1, y + tabStrip);
}
