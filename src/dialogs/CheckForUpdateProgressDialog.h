#pragma once

// The small window shown while the update check asks the server: a turning
// spinner and "Checking for Updates, Please Wait...". Modeless, without a
// close box and without buttons, so only the check ends it; closing it
// destroys it.

#include <wx/dialog.h>

class wxAnimatedBitmapCtrl;
class wxBoxSizer;
class wxStaticText;

class CheckForUpdateProgressDialog : public wxDialog {
public:
    // Builds the window hidden; the caller shows it.
    explicit CheckForUpdateProgressDialog(wxWindow* parent);

    wxStaticText* m_pText = nullptr;
    wxAnimatedBitmapCtrl* m_pAnimation = nullptr;
    wxBoxSizer* m_pSizer = nullptr;

private:
    void OnWinClose(wxCloseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
