#pragma once

// The shared look of the program's small dialogs: design sizes scaled for
// the display, the light heading font, padded button labels and the
// pictures named by the dialogs.

#include <wx/bmpbndl.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

int VxDialogScale(const wxWindow* window, int designLength);
wxSize VxDialogSize(const wxWindow* window, int designWidth, int designHeight);

// The heading font: the window's font in the interface face, 24 design
// pixels high, light weight. Built once per run from the first window that
// asks.
const wxFont& VxDialogTitleFont(const wxWindow* window);
// The emphasis font: the window's font, 16 design pixels high, bold. Built
// once per run like the heading font.
const wxFont& VxDialogBoldFont(const wxWindow* window);

// The label with three blanks on each side.
wxString VxPaddedButtonLabel(const wxString& label);

// The art id standing for a dialog picture name ("warning", "button_cancel",
// "button_question", "button_ok", "button_info").
wxString VxDialogArtId(const wxString& pictureName);
// The named picture at a design size.
wxBitmapBundle VxLoadDialogPicture(const wxString& pictureName, int designSize);
