#pragma once

// The progress dialog of a generation run as the drivers see it. The drivers
// run headless (tests, a command-line run with the progress window hidden) or
// under the toolkit's progress dialog in the window, which the window layer
// adapts to this interface; nothing here needs a display.

#include <wx/defs.h>
#include <wx/string.h>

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
