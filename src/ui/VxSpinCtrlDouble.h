#pragma once

// A number entry with arrows for fractional values, framed and filled in the
// interface's light or dark colours. Its value changes reach the parent as
// wxEVT_SPINCTRLDOUBLE events carrying this control's id, and every change of
// its text as a wxEVT_TEXT event with this control's id; setting the value
// from code sends neither.

#include <wx/control.h>
#include <wx/spinctrl.h>

class wxVxSpinCtrlDouble : public wxControl {
public:
    wxVxSpinCtrlDouble(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                       const wxSize& size, long style, double min, double max, double initial,
                       double increment, const wxString& name);

    double GetValue() const;
    void SetValue(double value);
    void SetRange(double min, double max);
    void SetIncrement(double increment);
    void SetDigits(unsigned int digits);
    // The text the entry shows now, also while the user is typing.
    wxString GetTextValue() const;

    void SetCustomBackgroundColour(const wxColour& colour);
    void SetCustomBorder(const wxColour& colour, int width);
    // The filled, framed area behind the entry, drawn onto a device context.
    void PaintFrame(wxDC& dc);

    wxSpinCtrlDouble* spin = nullptr;
    wxColour customBackgroundColour;
    wxColour borderColour;
    int borderWidth = 1;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnValueChanged(wxSpinDoubleEvent& event);
    void OnTextChanged(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
