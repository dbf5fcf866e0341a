#pragma once

// The Find Icons dialog: the term of the icon search, typed or picked from
// the terms searched before. The rest of the program asks through
// GetFindParameters only.

#include <functional>
#include <optional>

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/string.h>

class wxComboBox;

// At most this many earlier terms are kept, most recent first.
constexpr size_t kFindHistoryLength = 30;

class vxFindDialog : public wxDialog {
public:
    vxFindDialog(wxWindow* parent, wxArrayString history);
    ~vxFindDialog() override = default;

    // After OK: the accepted term and the history with it in front.
    const wxString& GetSearchTerm() const { return m_searchTerm; }
    const wxArrayString& GetHistory() const { return m_history; }
    wxComboBox* GetComboBox() const { return m_pComboBox; }

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void handlerComboEnter(wxCommandEvent& event);

    wxArrayString m_history;
    wxString m_searchTerm;
    wxComboBox* m_pComboBox = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// What OK does with the typed text: trimmed and lower-cased it becomes the
// term, moves to the front of the history (an equal entry removed first) and
// the history keeps at most kFindHistoryLength entries. False for a blank
// text, which changes nothing.
bool VxAcceptFindTerm(const wxString& typed, wxArrayString& history, wxString& term);

// Asks for a search term with the history of "Options/FindHistory". True
// with the term when one was accepted; the history is then stored. False
// when cancelled: the term and the stored history stay as they were. A null
// parent means the main window.
bool GetFindParameters(wxWindow* parent, wxString& term);

// Test seam: answers in place of the window with the text the user would
// have typed (the history is what the dialog would offer), or no value for
// Cancel. The answer then goes through the dialog's OK rule. An empty
// function removes the responder.
using vxFindResponder = std::function<std::optional<wxString>(const wxArrayString& history)>;
void VxSetFindResponder(vxFindResponder responder);
