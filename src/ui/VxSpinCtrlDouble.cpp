/*
 * Wraps a borderless wxSpinCtrlDouble in a control that paints its own frame. Value calls pass
 * straight to the inner entry, which holds the only copy of the number. User changes travel the
 * other way: the entry's events are caught here and sent on to the parent as new events under the
 * wrapper's id. Colours and border width are read at each paint, so their setters only store and
 * refresh.
 */
#include "ui/VxSpinCtrlDouble.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>

#include "app/InterfaceOptions.h"
#include "platform/CompactSpinButton.h"

wxBEGIN_EVENT_TABLE(wxVxSpinCtrlDouble, wxControl)
    EVT_PAINT(wxVxSpinCtrlDouble::OnPaint)
    EVT_SIZE(wxVxSpinCtrlDouble::OnSize)
wxEND_EVENT_TABLE()

wxVxSpinCtrlDouble::wxVxSpinCtrlDouble(wxWindow* parent, wxWindowID id, const wxString& value,
                                       const wxPoint& pos, const wxSize& size, long style, double min,
                                       double max, double initial, double increment, const wxString& name)
    : wxControl(parent, id, pos, size, wxBORDER_NONE, wxDefaultValidator, name)
{
    spin = new wxSpinCtrlDouble(this, wxID_ANY, value, wxDefaultPosition, wxDefaultSize, style | wxBORDER_NONE,
                                min, max, initial, increment, name);
    // GTK gives a spin button wide arrow buttons beside the entry; slim them
    // so the number stays readable at the small design sizes.
    VxMakeSpinButtonCompact(spin->GetHandle());

    // The margins leave the painted frame visible around the entry: one pixel of border on each
    // side plus a one-pixel spacer above and below. A control 60 by 24 thus gives the entry 58 by
    // 20.
    auto* inner = new wxBoxSizer(wxVERTICAL);
    inner->AddSpacer(1);
    inner->Add(spin, 1, wxEXPAND);
    inner->AddSpacer(1);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, borderWidth);
    SetSizer(outer);

    spin->Bind(wxEVT_SPINCTRLDOUBLE, &wxVxSpinCtrlDouble::OnValueChanged, this);
    spin->Bind(wxEVT_TEXT, &wxVxSpinCtrlDouble::OnTextChanged, this);

    // The mode is read only here, and each value other than 2 gives the light colours. A later
    // mode change reaches an existing control only through the two colour setters.
    const bool dark = gInterfaceColorMode == 2;
    customBackgroundColour = dark ? wxColour(10, 10, 10) : wxColour(250, 250, 250);
    Refresh();
    borderColour = dark ? wxColour(140, 140, 140) : wxColour(160, 160, 160);
    borderWidth = 1;
    Refresh();
}

double wxVxSpinCtrlDouble::GetValue() const
{
    return spin->GetValue();
}

void wxVxSpinCtrlDouble::SetValue(double value)
{
    spin->SetValue(value);
}

void wxVxSpinCtrlDouble::SetRange(double min, double max)
{
    spin->SetRange(min, max);
}

void wxVxSpinCtrlDouble::SetIncrement(double increment)
{
    spin->SetIncrement(increment);
}

void wxVxSpinCtrlDouble::SetDigits(unsigned int digits)
{
    spin->SetDigits(digits);
}

wxString wxVxSpinCtrlDouble::GetTextValue() const
{
    return spin->GetTextValue();
}

void wxVxSpinCtrlDouble::SetCustomBackgroundColour(const wxColour& colour)
{
    customBackgroundColour = colour;
    Refresh();
}

// Changes the painted outline only; the sizer keeps the margin it was given at construction.
void wxVxSpinCtrlDouble::SetCustomBorder(const wxColour& colour, int width)
{
    borderColour = colour;
    borderWidth = width;
    Refresh();
}

void wxVxSpinCtrlDouble::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    PaintFrame(dc);
}

// The fill comes first, without a pen, because filling after the outline would cover its inner
// edge.
void wxVxSpinCtrlDouble::PaintFrame(wxDC& dc)
{
    const wxRect area(GetClientAreaOrigin(), GetClientSize());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(customBackgroundColour));
    dc.DrawRoundedRectangle(area, 2.0);
    dc.SetPen(wxPen(borderColour, borderWidth));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRoundedRectangle(area, 2.0);
}

void wxVxSpinCtrlDouble::OnSize(wxSizeEvent& event)
{
    Refresh();
    // Skipping lets the default size handling run, which lays out the sizer and so resizes the
    // entry.
    event.Skip();
}

// The inner event is not skipped, so it stops here and the parent sees one event, not a second
// with the entry's own id. Handlers must be bound on the parent, since the new event starts there
// and bypasses this control.
void wxVxSpinCtrlDouble::OnValueChanged(wxSpinDoubleEvent& /*event*/)
{
    wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, GetId(), spin->GetValue());
    event.SetEventObject(this);
    GetParent()->GetEventHandler()->ProcessEvent(event);
}

void wxVxSpinCtrlDouble::OnTextChanged(wxCommandEvent& event)
{
    // Owners bind text changes by this control's id, not the inner one's.
    wxCommandEvent text(wxEVT_TEXT, GetId());
    text.SetEventObject(this);
    text.SetString(event.GetString());
    GetParent()->GetEventHandler()->ProcessEvent(text);
}
