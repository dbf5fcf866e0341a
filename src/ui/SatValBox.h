#pragma once

// The colour picker's saturation and brightness square: saturation grows to
// the right, brightness upwards, for the hue the picker sets. A press or a
// drag sends wxEVT_SLIDER with saturation x 256 + value to the parent.

#include <wx/dc.h>
#include <wx/panel.h>

class SatValBox : public wxPanel {
public:
    explicit SatValBox(wxWindow* parent);

    // Client coordinates, clamped to the square.
    void UpdateFromScreenPos(int x, int y);
    // The square's image and marker rings, as the paint handler draws them.
    void PaintTo(wxDC& dc);

    int m_hue = 0;   // 0 to 359
    int m_sat = 0;   // 0 to 100, left to right
    int m_val = 0;   // 0 to 100, bottom to top
    bool m_bDragging = false;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
};

namespace detail {

// Draws the square of a hue into the client rectangle. The image is kept
// between calls (for every square of the run) and rebuilt only when the hue
// or the size changes.
void DrawSatVal(wxDC& dc, const wxRect& client, int hue);
// How many times DrawSatVal has built its image in this run.
int SatValImageBuilds();

} // namespace detail
