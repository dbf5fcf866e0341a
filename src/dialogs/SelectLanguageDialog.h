#pragma once

// The interface language chooser: one row per installed language. It changes
// no global; the caller takes iSelectedLanguage when ShowModal gave 4.

#include <wx/dialog.h>
#include <wx/dynarray.h>

class wxKeyEvent;
class wxListBox;

class vxSelectLanguageDialog : public wxDialog {
public:
    explicit vxSelectLanguageDialog(wxWindow* parent);

    // The language id confirmed with OK, Enter or a double click; 0 until
    // then, and after OK with no row selected.
    int iSelectedLanguage = 0;

    wxListBox* GetLanguageList() const { return m_pList; }

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnListBoxDoubleClick(wxCommandEvent& event);
    void OnListBoxChar(wxKeyEvent& event);
    void Confirm();

    wxListBox* m_pList = nullptr;
    wxArrayLong m_languageIds;

    wxDECLARE_EVENT_TABLE();
};
