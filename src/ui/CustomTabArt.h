#pragma once

// The tab art of every notebook: the toolkit's simple tab art in the light or
// dark interface's colours, with a border left open beside the tab strip.

#include <wx/aui/tabart.h>

class vxCustomTabArt : public wxAuiSimpleTabArt {
public:
    vxCustomTabArt();
    vxCustomTabArt(const vxCustomTabArt&) = default;

    wxAuiTabArt* Clone() override;
    void DrawBorder(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;

    const wxColour& GetBorderColour() const { return m_borderColour; }
    // The colours the base keeps in its brushes.
    wxColour GetNormalColour() const { return m_normalBkBrush.GetColour(); }
    wxColour GetActiveColour() const { return m_selectedBkBrush.GetColour(); }

private:
    wxColour m_borderColour;
};
