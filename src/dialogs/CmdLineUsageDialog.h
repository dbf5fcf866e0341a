#pragma once

// The command-line usage page ("usage.html" of the resources) in a web view,
// with one Ok button. Shown from the Help menu and when the command line asks
// for help.

#include <wx/dialog.h>

class wxWindow;

class vxCmdLineUsageDialog : public wxDialog {
public:
    explicit vxCmdLineUsageDialog(wxWindow* parent);

    // The page view (a web view, or a simple HTML view where no web view
    // back end exists).
    wxWindow* GetPageView() const { return m_pWebView; }

private:
    wxWindow* m_pWebView = nullptr;
};

// Path of the usage page in the resources folder.
wxString VxCmdLineUsagePagePath();

// The usage page's colours swapped for the dark interface (exact,
// case-sensitive replacements of every occurrence).
wxString VxDarkCmdLineUsagePage(wxString text);
