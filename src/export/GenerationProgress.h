#pragma once

// The progress dialog of a generation run as the drivers see it. The drivers
// run headless (tests, a command-line run with the progress window hidden) or
// under the toolkit's progress dialog in the window; both come through this
// interface, so nothing here needs a display.

#include <functional>

#include <wx/defs.h>
#include <wx/string.h>

class wxProgressDialog;

class vxGenerationProgress {
public:
    virtual ~vxGenerationProgress() = default;

    // Shows the counter value and the message; false when the user pressed
    // Cancel since the last update.
    virtual bool Update(int value, const wxString& message) = 0;
    // Lets the dialog run on after a Cancel that the user took back.
    virtual void Resume() = 0;
    // Asks a question with the toolkit's message-box style bits (wxYES_NO,
    // wxICON_EXCLAMATION, ...) and returns the toolkit's answer code (wxYES,
    // wxNO, ...).
    virtual int Ask(const wxString& message, long style) = 0;
};

// No window at all: every update goes on, nothing is ever cancelled.
class vxSilentProgress : public vxGenerationProgress {
public:
    bool Update(int, const wxString&) override { return true; }
    void Resume() override {}
    int Ask(const wxString&, long) override { return wxNO; }
};

// The toolkit's progress dialog. Questions go through the given function
// (the window passes vxMessageBox, so dialog tests can answer them); without
// one, through the toolkit's standard message box with no parent, caption or
// title, which is what vxMessageBox shows for these questions. The dialog is
// borrowed, not owned.
class vxProgressDialogAdapter : public vxGenerationProgress {
public:
    using AskFunction = std::function<int(const wxString& message, long style)>;

    explicit vxProgressDialogAdapter(wxProgressDialog* dialog, AskFunction ask = AskFunction());

    bool Update(int value, const wxString& message) override;
    void Resume() override;
    int Ask(const wxString& message, long style) override;

private:
    wxProgressDialog* m_dialog;
    AskFunction m_ask;
};
