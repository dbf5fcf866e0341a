#pragma once

// File and folder choosers of the windows. A test responder, when installed,
// answers instead of the toolkit's dialogs and records what was asked.

#include <functional>

#include <wx/string.h>

class wxWindow;

struct vxFileDialogRequest {
    bool chooseFolder = false;     // a folder chooser rather than a file chooser
    wxString message;
    wxString defaultDir;
    wxString defaultFile;
    wxString wildcard;             // file chooser only
    long style = 0;                // the toolkit's wxFD_... or wxDD_... bits
    wxWindow* parent = nullptr;
};

// The chosen path, or empty when the user cancelled.
wxString VxChooseFile(const wxString& message, const wxString& defaultDir,
                      const wxString& defaultFile, const wxString& wildcard, long style,
                      wxWindow* parent);
wxString VxChooseFolder(const wxString& message, const wxString& defaultDir, long style,
                        wxWindow* parent);

// Test seam; an empty function removes the responder.
using vxFileDialogResponder = std::function<wxString(const vxFileDialogRequest&)>;
void VxSetFileDialogResponder(vxFileDialogResponder responder);

// The toolkit's file and folder dialogs, installed by the window layers at
// start-up; without them every choice is cancelled.
void VxSetFileDialogFunction(vxFileDialogResponder dialogs);
