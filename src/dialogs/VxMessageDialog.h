#pragma once

// The program's own message box: an icon chosen by the style, an optional
// large heading, the message, an optional "Don't show this message again"
// check box and a right-aligned row of buttons. vxMessageBox (MessageBox.h)
// shows it when the caller passes a don't-show-again flag.

#include <wx/checkbox.h>
#include <wx/dialog.h>

#include "app/MessageBox.h"

class vxMessageBoxDialog : public wxDialog {
public:
    // Note the order: title before caption.
    vxMessageBoxDialog(const wxString& message, const wxString& title, const wxString& caption,
                       int style, wxWindow* parent);

    bool GetDontShowAgain() const { return m_bDontShowAgain; }
    // The art id of the icon the style chose (for the window tests).
    const wxString& GetIconArtId() const { return m_iconArtId; }

private:
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnYes(wxCommandEvent& event);
    void OnNo(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);
    void OnChar(wxKeyEvent& event);

    void EndWith(int answer);

    wxCheckBox* m_pCheckBox = nullptr;
    wxString m_message;
    wxString m_caption;
    int m_style = 0;
    bool m_bDontShowAgain = false;
    wxString m_iconArtId;

    wxDECLARE_EVENT_TABLE();
};

// Resource name of the icon for a style: "warning", "button_cancel",
// "button_question", "button_ok" or "button_info".
wxString VxMessageBoxIconName(int style);

// Builds the dialog for a request (a null parent becomes the main window),
// centres it on the screen, shows it modally and returns its answer; the
// check box state goes to `dontShowAgain`.
int VxShowMessageBoxDialog(const vxMessageBoxRequest& request, bool& dontShowAgain);
