/*
 * Draws the square and turns mouse positions into saturation and value. A press updates the
 * members, captures the mouse and starts a drag, which lasts until the button is released or the
 * capture is lost. UpdateFromScreenPos stores the rounded percentages, asks for a repaint and then
 * notifies the parent. DrawSatVal keeps one image for the whole run, so squares of different hue
 * or size painted in turn rebuild it each time; the marker rings are drawn over it and never enter
 * it.
 */
#include "ui/SatValBox.h"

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

int& ImageBuilds()
{
    static int builds = 0;
    return builds;
}

} // namespace

namespace detail {

int SatValImageBuilds()
{
    return ImageBuilds();
}

void DrawSatVal(wxDC& dc, const wxRect& client, int hue)
{
    static wxBitmap cacheBmp;
    // No hue from 0 to 359 equals -1, so the first call builds the image.
    static int cacheHue = -1;
    static wxSize cacheSize;

    const int w = client.width;
    const int h = client.height;
    if (w <= 0 || h <= 0)
        return;
    if (hue != cacheHue || client.GetSize() != cacheSize || !cacheBmp.IsOk()) {
        wxImage image(w, h);
        unsigned char* data = image.GetData();
        // One colour per 2 x 2 block.
        for (int y = 0; y < h; y += 2) {
            const int value = Round((1 - PositionOnSide(y, h)) * 100);
            for (int x = 0; x < w; x += 2) {
                const int saturation = Round(PositionOnSide(x, w) * 100);
                const RGB rgb = HSVtoRGB({hue, saturation, value});
                // At an odd width or height the last block is cut to one pixel; without the limit
                // it would write past the row or the buffer.
                for (int yy = y; yy < std::min(y + 2, h); ++yy)
                    for (int xx = x; xx < std::min(x + 2, w); ++xx) {
                        // wxImage holds rows from the top, three bytes per pixel without padding.
                        unsigned char* pixel = data + (static_cast<size_t>(yy) * w + xx) * 3;
                        pixel[0] = static_cast<unsigned char>(rgb.red);
                        pixel[1] = static_cast<unsigned char>(rgb.green);
                        pixel[2] = static_cast<unsigned char>(rgb.blue);
                    }
            }
        }
        cacheBmp = wxBitmap(image);
        cacheHue = hue;
        cacheSize = client.GetSize();
        ++ImageBuilds();
    }
    dc.DrawBitmap(cacheBmp, client.GetTopLeft());
}

} // namespace detail

SatValBox::SatValBox(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(ScreenScale(285), ScreenScale(285)),
              wxBORDER_SIMPLE | wxCLIP_CHILDREN)
{
    // wxAutoBufferedPaintDC requires this style, and it keeps the background from being erased
    // before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &SatValBox::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &SatValBox::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &SatValBox::OnLeftUp, this);
    Bind(wxEVT_MOTION, &SatValBox::OnMotion, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &SatValBox::OnCaptureLost, this);
}

void SatValBox::PaintTo(wxDC& dc)
{
    const wxRect client(GetClientAreaOrigin(), GetClientSize());
    detail::DrawSatVal(dc, client, m_hue);
    // Width minus 1 keeps the marker on the square: in a client 201 wide, saturation 50 lies at
    // offset 100 and 100 at offset 200, the last column.
    const int px = client.x + Round((client.width - 1) * m_sat / 100.0);
    const int py = client.y + Round((client.height - 1) * (1 - m_val / 100.0));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    // A black ring around a white one stays visible on light and dark colours alike.
    dc.DrawEllipse(px - 5, py - 5, 10, 10);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawEllipse(px - 4, py - 4, 8, 8);
}

void SatValBox::OnPaint(wxPaintEvent& /*event*/)
{
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc);
}

void SatValBox::UpdateFromScreenPos(int x, int y)
{
    const wxSize size = GetClientSize();
    // A captured mouse also reports positions outside the window. The inner max keeps the bounds
    // in order when the client area is empty, as std::clamp demands.
    x = std::clamp(x, 0, std::max(size.x - 1, 0));
    y = std::clamp(y, 0, std::max(size.y - 1, 0));
    m_sat = Round(detail::PositionOnSide(x, size.x) * 100);
    m_val = Round((1 - detail::PositionOnSide(y, size.y)) * 100);
    Refresh();
    wxCommandEvent event(wxEVT_SLIDER, GetId());
    event.SetEventObject(this);
    // Saturation 50 and value 80 give 12880; as the value stays below 256, division and remainder
    // by 256 recover both.
    event.SetInt(m_sat * 256 + m_val);
    GetParent()->GetEventHandler()->ProcessEvent(event);
}

void SatValBox::OnLeftDown(wxMouseEvent& event)
{
    // The parent's handler runs inside this call, before the mouse is captured and m_bDragging is
    // set.
    UpdateFromScreenPos(event.GetX(), event.GetY());
    if (!HasCapture())
        CaptureMouse();
    m_bDragging = true;
}

void SatValBox::OnMotion(wxMouseEvent& event)
{
    if (m_bDragging)
        UpdateFromScreenPos(event.GetX(), event.GetY());
}

void SatValBox::OnLeftUp(wxMouseEvent& /*event*/)
{
    if (!m_bDragging)
        return;
    m_bDragging = false;
    if (HasCapture())
        ReleaseMouse();
}

void SatValBox::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/)
{
    // The capture is already gone here, so there is nothing to release.
    m_bDragging = false;
}
