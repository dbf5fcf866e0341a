#pragma once

// The colour picker's small panels: the preview of the new colour over the
// opening one, and the swatch of one recent colour.

#include <wx/panel.h>

class VxColorPickerDialog;

// The upper half shows the dialog's colour, the lower half the colour it
// opened with; a click on the lower half returns to that colour.
class PreviewPanel : public wxPanel {
public:
    PreviewPanel(VxColorPickerDialog* dialog, wxWindow* parent, const wxSize& size);

    void PaintTo(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnClick(wxMouseEvent& event);

    VxColorPickerDialog* m_pDialog;
};

// Shows its colour as its background; a click sends wxEVT_BUTTON with its id
// to the parent.
class ColourSwatch : public wxPanel {
public:
    ColourSwatch(wxWindow* parent, int id, const wxColour& colour);

private:
    void OnClick(wxMouseEvent& event);
};
