#pragma once

// The About box: the application's name, platform and version.

#include <wx/dialog.h>

#include "app/ProgramVersion.h"

class vxAboutDialog : public wxDialog {
public:
    explicit vxAboutDialog(wxWindow* parent);
};

// "Version 2.10": the minor version always with two digits.
wxString VxAboutVersionText(int major, int minor);
