#pragma once

// The progress window of a download as the layers without windows see it.
// The window layer installs a maker at start-up; without one (a command-line
// run, headless tests) downloads show no progress and are never cancelled.

#include <functional>
#include <memory>

#include <wx/string.h>

class vxTransferProgress {
public:
    virtual ~vxTransferProgress() = default;

    // Shows the share received, 0..100; false when the user pressed Cancel.
    virtual bool Update(int percent) = 0;
    // Shows activity when the size is not known; false on Cancel.
    virtual bool Pulse() = 0;
    // Lets the window run on after a Cancel that the user took back.
    virtual void Resume() = 0;
};

using vxTransferProgressMaker =
    std::function<std::unique_ptr<vxTransferProgress>(const wxString& title, const wxString& message)>;

void VxSetTransferProgressMaker(vxTransferProgressMaker maker);

// A progress window with that title and message, or null when none is installed.
std::unique_ptr<vxTransferProgress> VxMakeTransferProgress(const wxString& title, const wxString& message);
