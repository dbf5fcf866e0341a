#pragma once

// The one way the windows ask the user for a colour: the program's own
// picker, or the system colour dialog when "Options/UseVendrumColorPicker"
// is off. A test responder, when installed, answers instead of any window.

#include <functional>
#include <optional>

#include <wx/colour.h>
#include <wx/string.h>

class wxWindow;

// True when the user confirmed; colour then holds the choice, otherwise it is
// left as it was. An empty title becomes "Choose color", a null parent the
// main window. The caller adds a confirmed colour to the recent colours.
bool colorPickerDialog(wxColour& colour, const wxString& title = wxString(), wxWindow* parent = nullptr);

// One call as it would have been shown.
struct vxColorPickerRequest {
    wxColour colour;            // the colour the picker would open with
    wxString title;             // after an empty title was replaced
    wxWindow* parent = nullptr; // after a null parent was replaced
    bool ownPicker = true;      // the program's picker, not the system dialog
};

// Test seam: the chosen colour, or no value for Cancel.
using vxColorPickerResponder = std::function<std::optional<wxColour>(const vxColorPickerRequest&)>;
// An empty function removes the responder.
void VxSetColorPickerResponder(vxColorPickerResponder responder);
