#pragma once

// The one way the program shows messages and asks questions in window mode.
// Without a don't-show-again flag it is the toolkit's standard message box;
// with one, the program's own dialog. Both are installed by the window
// layers at start-up; without them nothing is shown and the question is
// declined. A test responder, when installed, answers instead of any window.

#include <functional>

#include <wx/defs.h>
#include <wx/string.h>

class wxWindow;

// Style bits of the program's own, above every message-box bit of the toolkit.
enum : int {
    vxDONT_SHOW_AGAIN = 0x100000,   // the check box "&Don't show this message again"
    vxICON_SUCCESS = 0x200000,      // the success icon
};

// Returns the toolkit's answer code (wxYES 2, wxOK 4, wxNO 8, wxCANCEL 16).
// The standard box takes the caption as its window title; without one, the
// title, and without that the program's name.
int vxMessageBox(const wxString& message, int style = wxOK,
                 const wxString& caption = wxString(), const wxString& title = wxString(),
                 wxWindow* parent = nullptr, bool* dontShowAgain = nullptr);

// One call as it was asked.
struct vxMessageBoxRequest {
    wxString message;
    int style = 0;
    wxString caption;
    wxString title;
    wxWindow* parent = nullptr;
    bool withDontShowAgain = false;   // a flag pointer was given
};

// The program's own dialog: (request, out: don't-show-again state) -> answer.
using vxMessageDialogFunction = std::function<int(const vxMessageBoxRequest&, bool&)>;
void VxSetMessageDialogFunction(vxMessageDialogFunction function);

// The toolkit's standard message box: (message, caption, style, parent) ->
// answer.
using vxStandardMessageBoxFunction =
    std::function<int(const wxString& message, const wxString& caption, int style, wxWindow* parent)>;
void VxSetStandardMessageBoxFunction(vxStandardMessageBoxFunction function);

// The answer to a question nobody could be asked: Cancel where the style
// offers it, else No where it offers Yes and No, else OK.
int VxDeclinedAnswer(int style);

// Test seam: answers every message box without showing anything; it receives
// the request and may set the don't-show-again state. An empty function
// removes the responder.
void VxSetMessageBoxResponder(vxMessageDialogFunction responder);
