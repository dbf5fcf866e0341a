#pragma once

// A property sheet that shows one composed icon on image pages: its twenty
// copy and save buttons (ids 1006 to 1025, large then small variant) run the
// shared image commands on the sheet's own data.

#include <wx/propdlg.h>

#include "propsheets/IconImageSource.h"

class vxIconImageSheet : public wxPropertySheetDialog, public vxIconImageSource {
public:
    void OnCopy1(wxCommandEvent& event) { RunImageCommand(event); }
    void OnCopy2(wxCommandEvent& event) { RunImageCommand(event); }
    void OnCopy3(wxCommandEvent& event) { RunImageCommand(event); }
    void OnCopy4(wxCommandEvent& event) { RunImageCommand(event); }
    void OnCopy5(wxCommandEvent& event) { RunImageCommand(event); }
    void OnSave1(wxCommandEvent& event) { RunImageCommand(event); }
    void OnSave2(wxCommandEvent& event) { RunImageCommand(event); }
    void OnSave3(wxCommandEvent& event) { RunImageCommand(event); }
    void OnSave4(wxCommandEvent& event) { RunImageCommand(event); }
    void OnSave5(wxCommandEvent& event) { RunImageCommand(event); }
    void OnCopy1s(wxCommandEvent& event) { RunImageCommand(event); }
    void OnCopy2s(wxCommandEvent& event) { RunImageCommand(event); }
    void OnCopy3s(wxCommandEvent& event) { RunImageCommand(event); }
    void OnCopy4s(wxCommandEvent& event) { RunImageCommand(event); }
    void OnCopy5s(wxCommandEvent& event) { RunImageCommand(event); }
    void OnSave1s(wxCommandEvent& event) { RunImageCommand(event); }
    void OnSave2s(wxCommandEvent& event) { RunImageCommand(event); }
    void OnSave3s(wxCommandEvent& event) { RunImageCommand(event); }
    void OnSave4s(wxCommandEvent& event) { RunImageCommand(event); }
    void OnSave5s(wxCommandEvent& event) { RunImageCommand(event); }

private:
    // The button's id names the command; the sheet supplies the inputs.
    void RunImageCommand(wxCommandEvent& event);

    wxDECLARE_ABSTRACT_CLASS(vxIconImageSheet);
    wxDECLARE_EVENT_TABLE();
};
