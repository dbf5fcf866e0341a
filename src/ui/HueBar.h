#pragma once

// The colour picker's vertical hue bar: 359 at the top, 0 at the bottom. A
// press or a drag sends wxEVT_SLIDER with the hue to the parent.

#include <wx/dc.h>
#include <wx/panel.h>

class HueBar : public wxPanel {
public:
    explicit HueBar(wxWindow* parent);

    // A client coordinate, clamped to the bar.
    void UpdateFromScreenY(int y);
    // The gradient and the marker line, as the paint handler draws them.
    void PaintTo(wxDC& dc);

    int m_hue = 0;
    bool m_bDragging = false;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    wxDECLARE_EVENT_TABLE();
};

namespace detail {

// Draws the hue gradient into the client rectangle; the gradient is kept
// between calls and rebuilt only for a new size.
void DrawHueBar(wxDC& dc, const wxRect& client);

// The row, counted from the top of a bar of that height, that marks the hue.
int HueMarkerRow(int hue, int height);

} // namespace detail
