#include "app/MainWindowHost.h"

#include <utility>

#include <wx/event.h>
#include <wx/toplevel.h>

vxMainWindowHost* gpAppMainWindow = nullptr;

namespace {

vxMainWindowFactory& Factory()
{
    static vxMainWindowFactory factory;
    return factory;
}

} // namespace

void VxSetMainFrameFactory(vxMainWindowFactory factory)
{
    Factory() = std::move(factory);
}

bool VxHasMainFrameFactory()
{
    return static_cast<bool>(Factory());
}

vxMainWindowHost* VxCreateMainWindow(wxWindow* parent, int id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style)
{
    if (!Factory())
        return nullptr;
    vxMainWindowHost* host = Factory()(parent, id, title, pos, size, style);
    VxSetMainWindow(host);
    return host;
}

void VxSetMainWindow(vxMainWindowHost* host)
{
    gpAppMainWindow = host;
    if (!host || !host->GetFrame())
        return;
    wxTopLevelWindow* frame = host->GetFrame();
    // Requests that arrive while the window is being torn down must find no
    // window rather than a dangling one.
    frame->Bind(wxEVT_DESTROY, [frame, host](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == frame && gpAppMainWindow == host)
            gpAppMainWindow = nullptr;
        event.Skip();
    });
}

bool VxPostCommandToMainWindow(int id)
{
    if (!gpAppMainWindow || !gpAppMainWindow->GetFrame())
        return false;
    wxCommandEvent event(wxEVT_MENU, id);
    gpAppMainWindow->GetFrame()->GetEventHandler()->AddPendingEvent(event);
    return true;
}
