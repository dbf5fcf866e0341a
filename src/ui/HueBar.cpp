/*
 * Draws a vertical hue gradient with a marker line and turns presses and drags into hues. Both go
 * through UpdateFromScreenY, which stores the hue, asks for a repaint and tells the parent at
 * once; painting reads the stored hue back to place the marker. The mouse is captured from press
 * to release so that a drag continues outside the bar, and m_bDragging decides whether a motion
 * counts.
 */
#include "ui/HueBar.h"

#include <algorithm>
#include <cmath>

#include <wx/dcbuffer.h>
#include <wx/image.h>

#include "ui/ColourConversions.h"
#include "ui/ScreenScale.h"

namespace {

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

wxBEGIN_EVENT_TABLE(HueBar, wxPanel)
wxEND_EVENT_TABLE()

namespace detail {

void DrawHueBar(wxDC& dc, const wxRect& client)
{
    // One cache serves all callers, so bars of different sizes would make each other rebuild it.
    static wxBitmap cacheBmp;
    static wxSize cacheSize;

    const int w = client.width;
    const int h = client.height;
    if (w <= 0 || h <= 0)
        return;
    if (client.GetSize() != cacheSize || !cacheBmp.IsOk()) {
        wxImage image(w, h);
        for (int i = 0; i < h; ++i) {
            // Red at 360 degrees on the top row, red at 0 on the bottom one.
            const int a = h > 1 ? Round((h - 1 - i) * 360.0 / (h - 1)) : 0;
            const double x = a / 60.0;
            // The remainder sends 360 degrees to sector 0, the same red as 0. A hue of 90 gives x
            // = 1.5, which is sector 1 with red at 128 and green at 255.
            const int sector = static_cast<int>(std::floor(x)) % 6;
            const int up = Round(255 * (x - std::floor(x)));
            const int down = Round(255 * (1 - (x - std::floor(x))));
            int r = 255, g = up, b = 0;
            switch (sector) {
            case 1: r = down; g = 255; b = 0; break;
            case 2: r = 0; g = 255; b = up; break;
            case 3: r = 0; g = down; b = 255; break;
            case 4: r = up; g = 0; b = 255; break;
            case 5: r = 255; g = 0; b = down; break;
            default: break;
            }
            image.SetRGB(wxRect(0, i, w, 1), r, g, b);
        }
        cacheBmp = wxBitmap(image);
        cacheSize = client.GetSize();
    }
    dc.DrawBitmap(cacheBmp, client.GetTopLeft());
}

int HueMarkerRow(int hue, int height)
{
    // Dividing by 359 puts hue 359 on the top row and 0 on the bottom one. At height 285, hue 180
    // gives 142 rows up from the bottom, which is row 142.
    const int ym = Round((height - 1) * hue / 359.0);
    return height - 1 - ym;
}

} // namespace detail

HueBar::HueBar(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(ScreenScale(25), ScreenScale(285)),
              wxBORDER_SIMPLE | wxCLIP_CHILDREN)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &HueBar::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &HueBar::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &HueBar::OnLeftUp, this);
    Bind(wxEVT_MOTION, &HueBar::OnMotion, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &HueBar::OnCaptureLost, this);
}

void HueBar::PaintTo(wxDC& dc)
{
    const wxRect client(GetClientAreaOrigin(), GetClientSize());
    detail::DrawHueBar(dc, client);
    const int row = client.y + detail::HueMarkerRow(m_hue, client.height);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawLine(client.x, row, client.x + client.width, row);
}

void HueBar::OnPaint(wxPaintEvent& /*event*/)
{
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc);
}

void HueBar::UpdateFromScreenY(int y)
{
    const int h = GetClientSize().y;
    // A captured drag can report positions outside the bar. The inner max keeps the upper bound
    // from falling below 0 on a bar without height, as clamp requires.
    y = std::clamp(y, 0, std::max(h - 1, 0));
    m_hue = 359 - Round(detail::PositionOnSide(y, h) * 359);
    Refresh();
    wxCommandEvent event(wxEVT_SLIDER, GetId());
    event.SetEventObject(this);
    event.SetInt(m_hue);
    // The parent's handler runs before this call returns, with m_hue already updated.
    GetParent()->GetEventHandler()->ProcessEvent(event);
}

void HueBar::OnLeftDown(wxMouseEvent& event)
{
    UpdateFromScreenY(event.GetY());
    // Each capture needs its own release, so one already held is not taken again.
    if (!HasCapture())
        CaptureMouse();
    m_bDragging = true;
}

void HueBar::OnMotion(wxMouseEvent& event)
{
    if (m_bDragging)
        UpdateFromScreenY(event.GetY());
}

void HueBar::OnLeftUp(wxMouseEvent& /*event*/)
{
    // Ignores a release whose press did not start on the bar.
    if (!m_bDragging)
        return;
    m_bDragging = false;
    if (HasCapture())
        ReleaseMouse();
}

void HueBar::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/)
{
    // The capture is already gone, so there is nothing to release; without this the bar would
    // follow the mouse with no button held.
    m_bDragging = false;
}
