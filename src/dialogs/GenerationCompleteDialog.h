#pragma once

// "Icon Creation Complete": the notice at the end of a generation run in the
// window, with Open Folder and a check box that switches the notice off.

#include <wx/dialog.h>

class wxCheckBox;

// Control ids of the dialog.
enum {
    ID_INFOENDGEN_DONTSHOW = 1000,
    ID_INFOENDGEN_OPENFOLDER = 1001,
};

class vxInfoEndOfGenerationDialog : public wxDialog {
public:
    explicit vxInfoEndOfGenerationDialog(wxWindow* parent);

private:
    void OnOk(wxCommandEvent& event);
    void OnOpenFolder(wxCommandEvent& event);

    // Every way out stores whether the notice is still wanted.
    void Leave();

    wxCheckBox* m_pDontShowAgain = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// Shows the notice modally over `parent` (the main window when null); shows
// nothing when the notice is switched off or in a command-line run.
void InfoEndOfGeneration(wxWindow* parent = nullptr);
