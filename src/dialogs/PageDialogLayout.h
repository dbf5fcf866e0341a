#pragma once

// The layout shared by the page dialogs (usage, what's new): a picture on the
// left; on the right a heading, the page view and an Ok button.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>

class wxDialog;
class wxWindow;

// Lays the dialog out around the view that makeView creates (as a child of
// the dialog, after the heading so that the focus order follows the
// layout), makes Ok the default and affirmative button and gives the view
// the focus. Returns the view.
wxWindow* VxLayOutPageDialog(wxDialog* dialog, const wxString& pictureName,
                             const wxString& heading, const std::function<wxWindow*()>& makeView);
