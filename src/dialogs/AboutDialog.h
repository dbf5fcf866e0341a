#pragma once

// The About box: the application's name, platform and version.

#include <wx/dialog.h>

class vxAboutDialog : public wxDialog {
public:
    explicit vxAboutDialog(wxWindow* parent);
};

// The version shown, compiled in.
constexpr int kVxVersionMajor = 2;
constexpr int kVxVersionMinor = 10;

// "Version 2.10": the minor version always with two digits.
wxString VxAboutVersionText(int major, int minor);
