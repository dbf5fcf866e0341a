/*
 * Keeps the factory that builds the main window and the pointer to the current one; register the
 * factory before calling VxCreateMainWindow.
 */
#include "app/MainWindowHost.h"

#include <utility>

vxMainWindowHost* gpAppMainWindow = nullptr;

vxMainWindowHost::~vxMainWindowHost()
{
    // A host that has already been replaced must not clear its successor's pointer.
    if (gpAppMainWindow == this)
        gpAppMainWindow = nullptr;
}

namespace {

vxMainWindowFactory& Factory()
{
    // Built on first use, so registration works even during static initialisation.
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
}
