#pragma once

// The application shell's view of the main window. The shell is the lowest
// layer and cannot know the real window class, so the window implements this
// interface and registers a factory; the start-up calls the factory once.

#include <functional>

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxTopLevelWindow;
class wxWindow;

class vxMainWindowHost {
public:
    // A host that is the main window stops being it (requests that arrive
    // while the window is being torn down find no window).
    virtual ~vxMainWindowHost();

    // The frame itself (the same object as the host in the real window).
    virtual wxTopLevelWindow* GetFrame() = 0;
    // The frame as the parent of boxes: the layers below the windows do not
    // see the frame's class.
    virtual wxWindow* GetParentWindow() = 0;
    // Restores the frame when it is minimised and raises it.
    virtual void BringToFront() = 0;
    // Opens a collection document in a new page; false when it cannot be read.
    virtual bool DoFileOpen(const wxString& path) = 0;
    // Selects the page that shows exactly that file; false when none does.
    virtual bool ActivateDocument(const wxString& path) = 0;
};

// (parent, id, title, position, size, style) -> the new main window.
using vxMainWindowFactory = std::function<vxMainWindowHost*(
    wxWindow* parent, int id, const wxString& title, const wxPoint& pos, const wxSize& size,
    long style)>;

void VxSetMainFrameFactory(vxMainWindowFactory factory);
bool VxHasMainFrameFactory();

// Creates the main window through the registered factory and makes it the
// window the program posts its commands to. Null without a factory.
vxMainWindowHost* VxCreateMainWindow(wxWindow* parent, int id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style);

// The main window, or null before it exists and after its frame is destroyed.
extern vxMainWindowHost* gpAppMainWindow;

// Makes `host` the main window (the factory path does this itself); null
// forgets it. The pointer is cleared when the host is destroyed.
void VxSetMainWindow(vxMainWindowHost* host);
