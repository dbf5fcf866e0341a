#pragma once

// Three controls that draw themselves completely, so that the panes look the
// same in the light and the dark interface whatever the native controls look
// like: a labelled on/off switch, a round icon button and a flat button with
// an icon and a white label.
//
// GTK never runs a paint handler of a native push button, so the two buttons
// are plain controls of their own: they capture the mouse while pressed and
// send wxEVT_BUTTON with their id when released over themselves.

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/colour.h>
#include <wx/control.h>
#include <wx/font.h>
#include <wx/validate.h>
#include <wx/window.h>

#include "ui/ToggleButton.h"

// The fonts the switch labels and the flat buttons draw with: the main
// window's pane caption font at 12 design pixels, weight 500. Empty until the
// main window has set its caption font; then built once.
wxFont* GetVxBitmapButtonFont();

// What the two buttons share: the pressed look while the mouse is captured
// and the click sent on release over the button.
class vxPushControl : public wxControl {
public:
    // The 16-pixel icon; an invalid bitmap (or an empty name) changes
    // nothing. The name is a PNG resource, loaded without a scale prefix.
    // The icon shows at the next paint.
    void SetIcon(const wxBitmap& bitmap);
    void SetIcon(const wxString& name);

    // The whole drawing onto a device context of the client size.
    virtual void DrawButton(wxDC& dc) = 0;

    wxBitmap icon;
    wxColour faceColour{75, 127, 219};
    wxColour pressedFaceColour{66, 115, 186};
    wxColour backgroundColour;   // the application background at construction

protected:
    vxPushControl();
    bool CreatePushControl(wxWindow* parent, wxWindowID id, const wxString& label,
                           const wxPoint& pos, const wxSize& size, long style,
                           const wxValidator& validator, const wxString& name);
    wxSize DoGetBestSize() const override;
    // The face colour for the current state.
    const wxColour& CurrentFaceColour() const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
};

// A filled disc with a 16-pixel icon in its middle.
class vxCircleButton : public vxPushControl {
public:
    vxCircleButton(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0,
                   const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = "button");

    void OnButtonClick(wxCommandEvent& event);
    void DrawButton(wxDC& dc) override;
};

// A face with round corners holding a 16-pixel icon and a white label,
// leaving 8 pixels free on the left and 4 at the top.
class vxBitmapButton : public vxPushControl {
public:
    vxBitmapButton(wxWindow* parent, wxWindowID id, const wxString& label,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = 0, const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = "button");

    void DrawButton(wxDC& dc) override;
};
