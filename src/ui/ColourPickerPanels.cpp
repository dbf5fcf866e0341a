/*
 * Implements two small panels of the colour picker. The preview keeps no colour of its own: each
 * paint reads both colours from the dialog, and a click on the lower half calls back into it. The
 * swatch turns a mouse click into a button event for its parent.
 */
#include "ui/ColourPickerPanels.h"

#include <wx/dcbuffer.h>

#include "ui/ScreenScale.h"
#include "ui/VxColorPickerDialog.h"

PreviewPanel::PreviewPanel(VxColorPickerDialog* dialog, wxWindow* parent, const wxSize& size)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_SIMPLE), m_pDialog(dialog)
{
    // The buffered paint DC in OnPaint needs this style. The background is not erased separately,
    // since PaintTo fills the whole client area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &PreviewPanel::OnPaint, this);
    Bind(wxEVT_LEFT_UP, &PreviewPanel::OnClick, this);
}

void PreviewPanel::PaintTo(wxDC& dc)
{
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize size = GetClientSize();
    const int upper = size.y / 2;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_pDialog->m_colour));
    dc.DrawRectangle(origin.x, origin.y, size.x, upper);
    // An opening colour that was not set shows as the black the dialog
    // opened on.
    const wxColour initial = m_pDialog->m_initialColour.IsOk() ? m_pDialog->m_initialColour : *wxBLACK;
    dc.SetBrush(wxBrush(initial));
    // The lower half takes the remainder, so an odd height leaves no row unpainted: 25 splits into
    // 12 and 13.
    dc.DrawRectangle(origin.x, origin.y + upper, size.x, size.y - upper);
}

void PreviewPanel::OnPaint(wxPaintEvent& /*event*/)
{
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc);
}

void PreviewPanel::OnClick(wxMouseEvent& event)
{
    // Uses the same halving as PaintTo, so the first row of the lower half already counts as a
    // click on it.
    if (event.GetY() >= GetClientSize().y / 2)
        m_pDialog->RevertToInitial();
}

ColourSwatch::ColourSwatch(wxWindow* parent, int id, const wxColour& colour)
    : wxPanel(parent, id, wxDefaultPosition, wxSize(ScreenScale(24), ScreenScale(24)), wxBORDER_SIMPLE)
{
    SetBackgroundColour(colour);
    Bind(wxEVT_LEFT_UP, &ColourSwatch::OnClick, this);
}

void ColourSwatch::OnClick(wxMouseEvent& /*event*/)
{
    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    GetParent()->GetEventHandler()->ProcessEvent(event);
}
