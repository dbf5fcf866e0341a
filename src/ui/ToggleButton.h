#pragma once

// The owner-drawn on/off switch of the panes: a text label followed by a
// switch picture. A press flips the switch, writes the new state into the
// caller's flag (when one is bound) and only then sends a button event with
// the switch's id, so a handler reads the new state.

#include <wx/bmpbndl.h>
#include <wx/font.h>
#include <wx/window.h>

class vxToggleButton : public wxWindow {
public:
    // The window has no style and the name "panel"; size is its minimum size
    // (owners place it with a sizer, so pos is not used).
    vxToggleButton(wxWindow* parent, wxWindowID id, const wxString& label,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // Draws the switch at once.
    void paintNow();
    // Draws the switch on any device context of the window's size: the
    // background, the label from the left edge and the picture after it.
    void Draw(wxDC& dc);

    bool pressed = false;
    wxString label;
    // The state, true = on. Owners set it and call paintNow.
    bool value = false;
    // The caller's flag that every press sets; not owned, may be null.
    bool* pValue = nullptr;

    void mouseDown(wxMouseEvent& event);
    void mouseReleased(wxMouseEvent& event);
    void mouseLeftWindow(wxMouseEvent& event);
    void paintEvent(wxPaintEvent& event);
    // Motion, right button, keys and the wheel are taken and do nothing.
    void mouseMoved(wxMouseEvent& event);
    void rightClick(wxMouseEvent& event);
    void keyPressed(wxKeyEvent& event);
    void keyReleased(wxKeyEvent& event);
    void mouseWheelMoved(wxMouseEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};

// The switches' label font: empty until the main window set the interface
// fonts, then the 12 pixel, weight 500 interface font, built once.
wxFont* GetVxToggleButtonFont();
